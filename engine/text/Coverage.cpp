/*
 * Builds a text picture's layers as alpha masks and composites them onto an image. Glyph surfaces
 * are merged into a mask, which can then be shifted for a shadow, blurred in place and painted in
 * one colour; a surface with its own colours skips the mask and is painted directly. Both painting
 * routes end in the same per-pixel blend, which relies on them to skip transparent source pixels.
 */
#include "engine/text/Coverage.h"

#include <algorithm>

namespace eng::text {

void addSurface(Coverage& mask, const SDL_Surface& surface, int x, int y) {
    // Clipping is done in mask coordinates, so the surface is read at (px - x, py - y). With x =
    // -3 the loop starts at mask column 0 and reads surface column 3.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(mask.width, x + surface.w), y1 = std::min(mask.height, y + surface.h);
    const auto* pixels = static_cast<const uint8_t*>(surface.pixels);
    for (int py = y0; py < y1; ++py) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(py - y) * surface.pitch);
        for (int px = x0; px < x1; ++px) {
            uint8_t a = static_cast<uint8_t>(row[px - x] >> 24);
            uint8_t& dst = mask.at(px, py);
            dst = std::max(dst, a);
        }
    }
}

// Works backwards from each output pixel to its source; pixels whose source falls outside stay 0.
// With dx = 2, column 2 reads column 0, and columns 0 and 1 stay empty. `b` is indexed with the
// bounds of `a`, so it must have the same size.
Coverage shiftedUnion(const Coverage& a, const Coverage* b, int dx, int dy) {
    Coverage out(a.width, a.height);
    for (int y = 0; y < a.height; ++y) {
        int sy = y - dy;
        if (sy < 0 || sy >= a.height) continue;
        for (int x = 0; x < a.width; ++x) {
            int sx = x - dx;
            if (sx < 0 || sx >= a.width) continue;
            out.at(x, y) = std::max(a.at(sx, sy), b ? b->at(sx, sy) : uint8_t(0));
        }
    }
    return out;
}

namespace {

// One direction of the box blur over `count` samples spaced by `stride`, through a running sum.
void blurLine(uint8_t* data, int count, int stride, int radius, std::vector<uint8_t>& scratch) {
    // The line is overwritten in place, while the running sum still needs the old values of
    // samples already passed.
    scratch.resize(count);
    for (int i = 0; i < count; ++i) scratch[i] = data[static_cast<size_t>(i) * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < count) ? scratch[i] : 0;
    for (int i = 0; i < count; ++i) {
        // Samples beyond the ends count as 0 but the divisor stays the full window, so coverage
        // fades at the borders. With radius 1 a lone 255 becomes (255 + 1) / 3 = 85 on three
        // samples.
        data[static_cast<size_t>(i) * stride] = static_cast<uint8_t>((sum + window / 2) / window);
        int leaving = i - radius, entering = i + radius + 1;
        if (leaving >= 0) sum -= scratch[leaving];
        if (entering < count) sum += scratch[entering];
    }
}

}  // namespace

void boxBlur(Coverage& mask, int radius) {
    if (radius <= 0 || mask.alpha.empty()) return;
    std::vector<uint8_t> scratch;
    for (int y = 0; y < mask.height; ++y) blurLine(&mask.at(0, y), mask.width, 1, radius, scratch);
    for (int x = 0; x < mask.width; ++x) blurLine(&mask.at(x, 0), mask.height, mask.width, radius, scratch);
}

namespace {

// One straight-alpha pixel `src` (sa in 0..1) over `d`.
void blendOver(uint8_t* d, float r, float g, float b, float sa) {
    // `outA` is a divisor, so `sa` must be above 0 wherever the destination is transparent.
    // Dividing by it turns the weighted colours back into straight alpha: white at 0.5 over opaque
    // black gives 128 with alpha 255.
    float da = d[3] / 255.f;
    float outA = sa + da * (1 - sa);
    float keep = da * (1 - sa);
    d[0] = static_cast<uint8_t>((r * sa + d[0] * keep) / outA + 0.5f);
    d[1] = static_cast<uint8_t>((g * sa + d[1] * keep) / outA + 0.5f);
    d[2] = static_cast<uint8_t>((b * sa + d[2] * keep) / outA + 0.5f);
    d[3] = static_cast<uint8_t>(outA * 255.f + 0.5f);
}

}  // namespace

// The mask is read at image coordinates, so it must be at least as large as the image.
void paintOver(Image& image, const Coverage& mask, Color4B color) {
    if (color.a == 0) return;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint8_t coverage = mask.at(x, y);
            if (coverage == 0) continue;
            blendOver(image.pixel(x, y), color.r, color.g, color.b, coverage * color.a / (255.f * 255.f));
        }
    }
}

void paintSurfaceOver(Image& image, const SDL_Surface& surface, int x, int y, uint8_t opacity) {
    if (opacity == 0) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(image.width, x + surface.w), y1 = std::min(image.height, y + surface.h);
    const auto* pixels = static_cast<const uint8_t*>(surface.pixels);
    for (int py = y0; py < y1; ++py) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(py - y) * surface.pitch);
        for (int px = x0; px < x1; ++px) {
            uint32_t p = row[px - x];
            if ((p >> 24) == 0) continue;
            blendOver(image.pixel(px, py), (p >> 16) & 255, (p >> 8) & 255, p & 255,
                      (p >> 24) * opacity / (255.f * 255.f));
        }
    }
}

}  // namespace eng::text
