/*
 * Draws a rectangle of a texture as one quad. Setting a texture resets the rectangle to the full
 * picture, which in turn sets the content size; draw() then has buildQuad() turn rectangle, flips,
 * colour and opacity into four vertices for the renderer.
 */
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

void Sprite::draw(Renderer& r, const Affine& world, uint8_t a) {
    if (!tex_ || a == 0) return;
    Vertex v[4];
    buildQuad(world, a, v);
    r.quad(tex_->handle(), blend_, v);
}

}  // namespace eng
