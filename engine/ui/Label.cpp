/*
 * Turns a string and its style into one textured quad, in two steps that each wait until they are
 * needed. Setters edit a single layout request and raise the dirty flag; a size query or a draw
 * then runs the layout, which leaves a picture in memory and marks it for upload. Only drawing or
 * asking for the texture moves that picture to the texture, so measuring text costs no upload.
 * Both steps clear their own flag, so repeated calls without changes return at once.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }
Label::~Label() = default;

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& fontFile, float fontSize, Size box,
                                     HAlign h, VAlign v) {
    // Goes through the setters for size and box so that unusable values are screened: a bad font
    // size leaves the default in place, and a bad box side becomes 0.
    auto label = std::make_unique<Label>();
    label->request_.utf8 = text;
    label->request_.style.fontFile = fontFile;
    label->setFontSize(fontSize);
    label->setDimensions(box);
    label->setAlignment(h, v);
    return label;
}

void Label::setString(const std::string& text) {
    // Setting the same text again every frame is cheap: without a change no new layout is asked
    // for.
    if (text == request_.utf8) return;
    request_.utf8 = text;
    markDirty();
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile == request_.style.fontFile) return;
    request_.style.fontFile = fontFile;
    markDirty();
}

void Label::setFontSize(float size) {
    // NaN must be caught here, since it never compares equal to itself and would get past the
    // unchanged test below on each call.
    if (!std::isfinite(size) || size <= 0) {
        log::warn("label: font size " + std::to_string(size) + " is not usable; keeping " +
                  std::to_string(request_.style.fontSize));
        return;
    }
    if (size == request_.style.fontSize) return;
    request_.style.fontSize = size;
    markDirty();
}

void Label::setTextColor(Color4B c) {
    if (c == request_.style.color) return;
    request_.style.color = c;
    markDirty();
}

void Label::enableOutline(Color4B c, int width) {
    request_.style.outlineColor = c;
    // A negative width counts as 0, the same value disableEffects() uses for no outline.
    request_.style.outlineWidth = static_cast<float>(std::max(0, width));
    markDirty();
}

void Label::enableShadow(Color4B c, Vec2 offset, int blur) {
    request_.style.shadow = true;
    request_.style.shadowColor = c;
    request_.style.shadowOffset = offset;
    request_.style.shadowBlur = static_cast<float>(std::max(0, blur));
    markDirty();
}

void Label::disableEffects() {
    request_.style.outlineWidth = 0;
    request_.style.shadow = false;
    markDirty();
}

void Label::setDimensions(Size box) {
    // Each side is cleaned on its own: a box of (200, -5) becomes (200, 0), which wraps at 200 and
    // leaves the height free.
    auto usable = [](float side) { return std::isfinite(side) && side > 0 ? side : 0.f; };
    Size clean{usable(box.width), usable(box.height)};
    if (clean == request_.box) return;
    request_.box = clean;
    markDirty();
}

void Label::setAlignment(HAlign h, VAlign v) {
    if (h == request_.h && v == request_.v) return;
    request_.h = h;
    request_.v = v;
    markDirty();
}

void Label::setOverflow(Overflow o) {
    if (o == request_.overflow) return;
    request_.overflow = o;
    markDirty();
}

void Label::updateContent() {
    if (!dirty_) return;
    // Cleared before the work, so a call that comes back here during the layout returns at once.
    dirty_ = false;
    // Nothing to lay out: no font is needed and nothing is drawn (a box keeps its size).
    if (request_.utf8.empty()) {
        // Results of the previous text are reset as well, including a picture still waiting for
        // upload. The texture itself is kept for the next text that needs one.
        textSize_ = {};
        fontSizeUsed_ = request_.style.fontSize;
        lineCount_ = 0;
        hasPicture_ = false;
        uploadPending_ = false;
        picture_ = Image();
        Node::setContentSize(request_.box);
        return;
    }
    RenderedText rendered = renderText(request_);
    textSize_ = rendered.contentSize;
    fontSizeUsed_ = rendered.fontSizeUsed;
    lineCount_ = rendered.lineCount;
    hasPicture_ = !rendered.image.empty();
    // The size is read from the picture before the picture is moved away below.
    Node::setContentSize(hasPicture_ ? Size(float(rendered.image.width), float(rendered.image.height)) : request_.box);
    picture_ = std::move(rendered.image);
    uploadPending_ = hasPicture_;
}

// The texture is made on first use and refilled afterwards, so nodes holding it keep a valid handle.
void Label::uploadPending() {
    // The layout has to come first, as it decides whether there is a picture to upload.
    updateContent();
    if (!uploadPending_) return;
    uploadPending_ = false;
    if (texture_) texture_->replaceImage(picture_);
    else texture_ = Texture::fromImage(picture_);
    // The pixels now live in the texture, so the copy in memory is let go.
    picture_ = Image();
}

// Size queries may come from const code before the label has been drawn; laying out does not change
// anything a caller can observe other than making the answer current. Labels are never const objects
// (they are always created on the heap by create()).
void Label::refreshContent() const { self()->updateContent(); }

Size Label::textSize() const {
    self()->updateContent();
    return textSize_;
}

float Label::fontSizeUsed() const {
    self()->updateContent();
    return fontSizeUsed_;
}

int Label::lineCount() const {
    self()->updateContent();
    return lineCount_;
}

const std::shared_ptr<Texture>& Label::texture() {
    uploadPending();
    // The result is a reference, so the null answer needs an object that outlives the call. An
    // emptied label answers with it even though it still holds its old texture.
    static const std::shared_ptr<Texture> none;
    return hasPicture_ ? texture_ : none;
}

void Label::draw(Renderer& r, const Affine& world, uint8_t a) {
    uploadPending();
    if (!hasPicture_ || !texture_ || a == 0) return;
    const Size s = Node::contentSize();
    float x0 = 0, y0 = 0, x1 = s.width, y1 = s.height;
    // The quad is cut to the overlap of label and window. For a label 100 wide and a window from x
    // = 20 to 80, the corners sit at 20 and 80 and u runs from 0.2 to 0.8, so the text is cropped
    // and not squeezed.
    if (window_.size.width > 0 && window_.size.height > 0) {
        x0 = std::max(x0, window_.minX());
        y0 = std::max(y0, window_.minY());
        x1 = std::min(x1, window_.maxX());
        y1 = std::min(y1, window_.maxY());
        if (x1 <= x0 || y1 <= y0) return;
    }
    // The picture holds rows from the top: v runs opposite to y.
    auto u = [&](float x) { return x / s.width; };
    auto v = [&](float y) { return 1 - y / s.height; };
    Color3B c = color();
    // Colour is multiplied by opacity up front: a channel of 200 at opacity 128 gives 100.
    auto pm = [a](uint8_t x) { return static_cast<uint8_t>(x * a / 255); };
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    Vertex q[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = world.apply(corners[i]);
        q[i] = {p.x, p.y, u(corners[i].x), v(corners[i].y), pm(c.r), pm(c.g), pm(c.b), a};
    }
    r.quad(texture_->handle(), BlendFunc::normal(), q);
}

}  // namespace eng
