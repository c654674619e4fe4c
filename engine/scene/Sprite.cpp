#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(file);
    return s;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> tex) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(std::move(tex));
    return s;
}

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    setTexture(TextureCache::instance().get(file));
    // The other overload has just cleared file_, so the name is put back.
    file_ = file;
}

void Sprite::setTexture(std::shared_ptr<Texture> tex) {
    tex_ = std::move(tex);
    file_.clear();
    // A null texture leaves the old rectangle and content size in place; draw() then skips the
    // sprite.
    if (tex_) setTextureRect(Rect(0, 0, tex_->size().width, tex_->size().height));
}

void Sprite::setTextureRect(const Rect& pixels) {
    rect_ = pixels;
    setContentSize(pixels.size);
}

void Sprite::buildQuad(const Affine& world, uint8_t a, Vertex (&v)[4]) const {
    Size s = contentSize();
    float tw = tex_ ? static_cast<float>(tex_->width()) : 1, th = tex_ ? static_cast<float>(tex_->height()) : 1;
    float u0 = rect_.minX() / tw, u1 = rect_.maxX() / tw;
    float v0 = rect_.minY() / th, v1 = rect_.maxY() / th;  // v0 = top row of the rectangle
    // Pictures hold rows from the top; render targets from the bottom.
    float vBottom = v1, vTop = v0;
    // For a rectangle with v0 = 0 and v1 = 0.25, the top edge becomes 1 and the bottom edge 0.75.
    if (tex_ && tex_->flippedY()) { vBottom = 1 - v1; vTop = 1 - v0; }
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(vBottom, vTop);
    Color3B c = color();
    // Colours are multiplied by alpha here: 200 at opacity 128 gives 100.
    auto pm = [a](uint8_t x) { return static_cast<uint8_t>(x * a / 255); };
    const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {vBottom, vBottom, vTop, vTop};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = world.apply(corners[i]);
        v[i] = {p.x, p.y, us[i], vs[i], pm(c.r), pm(c.g), pm(c.b), a};
    }
}

namespace {

// A transparent source leaves the pixel under it as it was: true of every blend that keeps the
// destination whole where the source's alpha (or colour) is 0.
bool transparentLeavesPixel(BlendFunc b) {
    return b.dst == blend::ONE || b.dst == blend::ONE_MINUS_SRC_ALPHA || b.dst == blend::ONE_MINUS_SRC_COLOR;
}

// Below this many texels a sprite is drawn whole: a clip of its own would cost more than it saves.
constexpr float kLeastTrimmedTexels = 128 * 128;
// Trimmed only when what holds something is at most this share of the quad.
constexpr float kMostTrimmedShare = 0.7f;

}  // namespace

std::optional<Rect> Sprite::reach(const Affine& world) const {
    if (!tex_ || !transparentLeavesPixel(blend_)) return std::nullopt;
    const Size s = contentSize();
    const float tw = static_cast<float>(tex_->width()), th = static_cast<float>(tex_->height());
    // A canvas holds rows from the bottom; its sprite shows it whole.
    if (tex_->flippedY() && !(rect_ == Rect(0, 0, tw, th))) return std::nullopt;
    // A rectangle reaching past the picture stretches its edge texels; those are left whole.
    if (s.width <= 0 || s.height <= 0 || rect_.size.width <= 0 || rect_.size.height <= 0 || rect_.minX() < 0 ||
        rect_.minY() < 0 || rect_.maxX() > tw || rect_.maxY() > th)
        return std::nullopt;
    if (rect_.size.width * rect_.size.height < kLeastTrimmedTexels) return std::nullopt;
    const Rect shown = tex_->visibleTexels();
    if (shown.size.width <= 0 || shown.size.height <= 0) return Rect();
    // The linear filter reads the texels within one of a sample: one texel around what holds something.
    const float c0 = std::max(rect_.minX(), shown.minX() - 1), c1 = std::min(rect_.maxX(), shown.maxX() + 1);
    const float r0 = std::max(rect_.minY(), shown.minY() - 1), r1 = std::min(rect_.maxY(), shown.maxY() + 1);
    if (c1 <= c0 || r1 <= r0) return Rect();
    if ((c1 - c0) * (r1 - r0) > kMostTrimmedShare * rect_.size.width * rect_.size.height) return std::nullopt;
    // Texel columns and rows (rows from the top) to the sprite's own units, flips included.
    auto x = [&](float column) {
        float k = (column - rect_.minX()) / rect_.size.width;
        return (flipX_ ? 1 - k : k) * s.width;
    };
    auto y = [&](float row) {
        float k = tex_->flippedY() ? row / th : (rect_.maxY() - row) / rect_.size.height;
        return (flipY_ ? 1 - k : k) * s.height;
    };
    const float x0 = std::min(x(c0), x(c1)), x1 = std::max(x(c0), x(c1));
    const float y0 = std::min(y(r0), y(r1)), y1 = std::max(y(r0), y(r1));
    return world.applyToRect(Rect(x0, y0, x1 - x0, y1 - y0));
}

void Sprite::draw(Renderer& r, const Affine& world, uint8_t a) {
    if (!tex_ || a == 0) return;
    std::optional<Rect> within = r.leavesOutUnseen() ? reach(world) : std::nullopt;
    if (within && (within->size.width <= 0 || within->size.height <= 0)) return;  // nothing of it shows
    Vertex v[4];
    buildQuad(world, a, v);
    if (within) r.quadWithin(tex_->handle(), blend_, v, *within);
    else r.quad(tex_->handle(), blend_, v, tex_->isOpaque());
}

}  // namespace eng
