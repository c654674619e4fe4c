/*
 * Draws node subtrees into an offscreen texture that a child sprite then shows. Drawing happens
 * between begin() and end(), which push and pop the render target; the visit, clear and read calls
 * open and close that span themselves when none is open. Each draw also widens the texture's
 * visible_ box and each clear resets it. The sprite is clipped to that box, so one that is too
 * small would hide pixels.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// An empty box adds nothing or is replaced outright, so its origin never stretches the result.
// (0,0,10,10) with (20,5,10,10) gives (0,0,30,15).
void unite(Rect& box, const Rect& more) {
    if (more.size.width <= 0 || more.size.height <= 0) return;
    if (box.size.width <= 0 || box.size.height <= 0) {
        box = more;
        return;
    }
    float x0 = std::min(box.minX(), more.minX()), y0 = std::min(box.minY(), more.minY());
    float x1 = std::max(box.maxX(), more.maxX()), y1 = std::max(box.maxY(), more.maxY());
    box = Rect(x0, y0, x1 - x0, y1 - y0);
}

// Adds to `box` where drawing the subtree can leave colour. False when a node in it draws in a way this
// does not know (text, particles, skeletons, other canvases): then only the whole canvas is safe to say.
bool addDrawnBox(const Node* n, const Affine& parent, Rect& box) {
    if (!n->isVisible()) return true;
    const Affine m = parent * n->localTransform();
    // The exact type is compared, so a class derived from Sprite or Node yields false: its draw()
    // may paint outside its content size.
    const std::type_info& kind = typeid(*n);
    const Size s = n->contentSize();
    if (kind == typeid(Sprite)) {
        // An erasing stamp only takes colour away.
        if (!(static_cast<const Sprite*>(n)->blendFunc() == BlendFunc::erase())) unite(box, m.applyToRect({0, 0, s.width, s.height}));
    } else if (kind == typeid(LayerColor)) {
        unite(box, m.applyToRect({0, 0, s.width, s.height}));
    } else if (kind != typeid(Node) && kind != typeid(Layer) && kind != typeid(Scene)) {
        return false;
    }
    for (const Node* c : n->children())
        if (!addDrawnBox(c, m, box)) return false;
    return true;
}

}  // namespace

std::unique_ptr<RenderTexture> RenderTexture::create(int w, int h) {
    std::unique_ptr<RenderTexture> rt(new RenderTexture());
    rt->w_ = std::max(1, w);
    rt->h_ = std::max(1, h);
    rt->tex_ = Texture::blank(rt->w_, rt->h_);
    // Render targets hold rows from the bottom; this flag makes Sprite::buildQuad() turn its v
    // coordinates over.
    rt->tex_->flippedY_ = true;
    rt->target_ = RenderDevice::current().createTarget(rt->tex_->handle());
    if (!rt->target_) log::warn("cannot create a render texture; drawing into it does nothing");
    rt->setContentSize({static_cast<float>(rt->w_), static_cast<float>(rt->h_)});
    rt->setAnchorPoint({0.5f, 0.5f});
    auto s = Sprite::createWithTexture(rt->tex_);
    s->setAnchorPoint({0, 0});
    rt->sprite_ = rt->addChild(std::move(s));
    return rt;
}

RenderTexture::~RenderTexture() {
    if (target_ && RenderDevice::hasDevice() && tex_ && tex_->isCurrent()) RenderDevice::current().deleteTarget(target_);
}

void RenderTexture::begin() {
    // Begins do not nest: a second one is ignored, and the first end() closes the span.
    if (drawing_) return;
    drawing_ = true;
    Renderer::instance().pushTarget({target_, w_, h_, {static_cast<float>(w_), static_cast<float>(h_)}});
}

void RenderTexture::beginWithClear(Color4F c) {
    begin();
    RenderDevice::current().clear(c);
    noteCleared(c);
}

void RenderTexture::noteDrawn(const Node* node, const Affine& parentTransform) {
    const Rect whole(0, 0, static_cast<float>(w_), static_cast<float>(h_));
    // Starts from the present box, since earlier drawing stays until a clear. If addDrawnBox()
    // gives up halfway, its partial box is dropped for the whole canvas.
    Rect box = tex_->visible_;
    if (!addDrawnBox(node, parentTransform, box)) box = whole;
    tex_->visible_ = box;
}

void RenderTexture::noteCleared(Color4F c) {
    tex_->visible_ = c.a <= 0 ? Rect() : Rect(0, 0, static_cast<float>(w_), static_cast<float>(h_));
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    bool own = !drawing_;
    if (own) begin();
    // Only the parent's transform is passed on, because noteDrawn() applies the node's own on top.
    Affine parentWorld = node->parent() ? node->parent()->worldTransform() : Affine::identity();
    noteDrawn(node, parentWorld);
    node->visit(Renderer::instance(), parentWorld, 255, false);
    if (own) end();
}

void RenderTexture::visitNodeIn(Node* node, const Node* ancestor) {
    if (!node) return;
    bool own = !drawing_;
    if (own) begin();
    Affine m = Affine::identity();
    // Each step up multiplies on the left: with parent P inside G inside `ancestor`, m goes from P
    // to G * P.
    for (const Node* p = node->parent(); p && p != ancestor; p = p->parent()) m = p->localTransform() * m;
    noteDrawn(node, m);
    node->visit(Renderer::instance(), m, 255, false);
    if (own) end();
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    Renderer::instance().popTarget();
}

void RenderTexture::clear(Color4F c) {
    bool own = !drawing_;
    if (own) begin();
    // Quads already queued must land before the clear; left queued, they would be drawn over it.
    Renderer::instance().flush();
    RenderDevice::current().clear(c);
    noteCleared(c);
    if (own) end();
}

Image RenderTexture::readPixels() {
    bool own = !drawing_;
    if (own) begin();
    // Quads still queued are not on the texture yet and would be absent from the picture.
    Renderer::instance().flush();
    Image img = RenderDevice::current().readPixels(0, 0, w_, h_);
    if (own) end();
    return img;
}

std::string RenderTexture::saveToFile(const std::string& name) {
    std::string path = FileUtils::instance().writablePath() + name;
    if (!savePng(readPixels(), path)) return {};
    return path;
}

}  // namespace eng
