/*
 * Renders node subtrees into a texture and shows the result through a child sprite. create() ties
 * a blank texture to a device target; begin() and end() push and pop that target on the renderer,
 * with drawing_ marking an open session. The visit methods, clear() and readPixels() open and
 * close a session of their own when none is open, and otherwise join the current one.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

std::unique_ptr<RenderTexture> RenderTexture::create(int w, int h) {
    std::unique_ptr<RenderTexture> rt(new RenderTexture());
    // A zero or negative side becomes 1, so create(0, -5) makes a 1 x 1 texture.
    rt->w_ = std::max(1, w);
    rt->h_ = std::max(1, h);
    rt->tex_ = Texture::blank(rt->w_, rt->h_);
    // Makes Sprite::buildQuad turn the v coordinates over, since a render target holds its rows
    // from the bottom.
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
    // Sessions don't nest: a second begin() pushes nothing, so a single end() closes the session.
    if (drawing_) return;
    drawing_ = true;
    Renderer::instance().pushTarget({target_, w_, h_, {static_cast<float>(w_), static_cast<float>(h_)}});
}

void RenderTexture::beginWithClear(Color4F c) {
    begin();
    RenderDevice::current().clear(c);
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    bool own = !drawing_;
    if (own) begin();
    Affine parentWorld = node->parent() ? node->parent()->worldTransform() : Affine::identity();
    node->visit(Renderer::instance(), parentWorld, 255, false);
    if (own) end();
}

void RenderTexture::visitNodeIn(Node* node, const Node* ancestor) {
    if (!node) return;
    bool own = !drawing_;
    if (own) begin();
    Affine m = Affine::identity();
    // Each ancestor goes on the left: for a node in A, in B, in `ancestor`, m ends as B * A.
    for (const Node* p = node->parent(); p && p != ancestor; p = p->parent()) m = p->localTransform() * m;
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
    // Quads still queued must reach the target first, or they would be drawn over the cleared
    // picture.
    Renderer::instance().flush();
    RenderDevice::current().clear(c);
    if (own) end();
}

Image RenderTexture::readPixels() {
    bool own = !drawing_;
    if (own) begin();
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
