/*
 * Draws a picture as a grid of 16 vertices whose inner lines follow four insets. The insets are
 * kept in picture pixels and fitted to the picture when set; each draw fits a copy of them to the
 * node's current size, so a node that shrinks and grows again gets its full corners back.
 * Positions come from the fitted copy and texture coordinates from the stored insets.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// Two triangles for each of the nine cells of the 4 x 4 grid.
constexpr std::array<uint16_t, 54> kGridIndices = [] {
    std::array<uint16_t, 54> idx{};
    size_t n = 0;
    for (uint16_t row = 0; row < 3; ++row)
        for (uint16_t col = 0; col < 3; ++col) {
            // Vertices are numbered row by row from the bottom left, four to a row. The cell at
            // row 1, column 2 has corners 6, 7, 10 and 11 and gives the triangles 6-7-10 and
            // 7-11-10.
            uint16_t bl = row * 4 + col, br = bl + 1, tl = bl + 4, tr = tl + 1;
            for (uint16_t i : {bl, br, tl, br, tr, tl}) idx[n++] = i;
        }
    return idx;
}();

float nonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.f; }

// Two insets along one side, cut so that together they never exceed it.
void fitPair(float& a, float& b, float side) {
    a = nonNegative(a);
    b = nonNegative(b);
    if (a + b > side && a + b > 0) {
        // Both shrink by one factor, which keeps their ratio: 30 and 60 on a side of 45 become 15
        // and 30.
        float k = side / (a + b);
        a *= k;
        b *= k;
    }
}

}  // namespace

NineSlice::NineSlice() { setAnchorPoint({0.5f, 0.5f}); }
NineSlice::~NineSlice() = default;

std::unique_ptr<NineSlice> NineSlice::create(const std::string& picture, Size size) {
    return createWithTexture(TextureCache::instance().get(picture), size);
}

std::unique_ptr<NineSlice> NineSlice::createWithTexture(std::shared_ptr<Texture> texture, Size size) {
    auto n = std::make_unique<NineSlice>();
    n->setTexture(std::move(texture));
    n->setContentSize(size);
    return n;
}

NineSlice::Insets NineSlice::thirds(Size picture) {
    return {picture.width / 3, picture.width / 3, picture.height / 3, picture.height / 3};
}

void NineSlice::setTexture(std::shared_ptr<Texture> texture) {
    tex_ = std::move(texture);
    // A new texture puts the insets back to thirds, so custom insets have to be set after it.
    insets_ = tex_ ? thirds(tex_->size()) : Insets{};
}

void NineSlice::setInsets(const Insets& insets) {
    insets_ = insets;
    Size pic = tex_ ? tex_->size() : Size{};
    fitPair(insets_.left, insets_.right, pic.width);
    fitPair(insets_.top, insets_.bottom, pic.height);
}

void NineSlice::buildGrid(const Affine& world, uint8_t a, Vertex (&out)[16]) const {
    const Size s = contentSize();
    const float tw = tex_ ? std::max(1, tex_->width()) : 1.f, th = tex_ ? std::max(1, tex_->height()) : 1.f;
    // One picture pixel is one design unit at the corners, unless the node is too small for them.
    float left = insets_.left, right = insets_.right, top = insets_.top, bottom = insets_.bottom;
    // Only the local copies shrink. The texture coordinates below use the stored insets, so a
    // small node shows whole corners scaled down, not cropped ones.
    fitPair(left, right, s.width);
    fitPair(top, bottom, s.height);
    const float xs[4] = {0, left, s.width - right, s.width};
    const float ys[4] = {0, bottom, s.height - top, s.height};
    const float us[4] = {0, insets_.left / tw, 1 - insets_.right / tw, 1};
    // Pictures hold rows from the top; render targets from the bottom.
    float vs[4] = {1, 1 - insets_.bottom / th, insets_.top / th, 0};
    // A texture stored the other way up has its v values mirrored, and the positions stay as they
    // are.
    if (tex_ && tex_->flippedY())
        for (float& v : vs) v = 1 - v;
    Color3B c = color();
    // Colour is multiplied by opacity here, so 255 at opacity 128 becomes 128.
    auto pm = [a](uint8_t x) { return static_cast<uint8_t>(x * a / 255); };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            Vec2 p = world.apply({xs[col], ys[row]});
            out[row * 4 + col] = {p.x, p.y, us[col], vs[row], pm(c.r), pm(c.g), pm(c.b), a};
        }
}

void NineSlice::draw(Renderer& r, const Affine& world, uint8_t a) {
    if (!tex_ || a == 0) return;
    Vertex grid[16];
    buildGrid(world, a, grid);
    r.triangles(tex_->handle(), blend_, grid, 16, kGridIndices.data(), kGridIndices.size());
}

}  // namespace eng
