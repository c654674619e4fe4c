// 8-bit coverage masks for the layers of a text picture (shadow, outline, fill) and how they are
// blurred, combined and coloured into the final straight-alpha picture.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"

namespace eng::text {

struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;

    Coverage() = default;
    Coverage(int w, int h) : width(w), height(h), alpha(static_cast<size_t>(w) * h, 0) {}
    uint8_t at(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
    uint8_t& at(int x, int y) { return alpha[static_cast<size_t>(y) * width + x]; }
};

// Adds the alpha of an ARGB8888 surface at (x, y), clipped to the mask. Overlaps keep the stronger
// coverage, so neighbouring runs never add up to a darker seam.
void addSurface(Coverage& mask, const SDL_Surface& surface, int x, int y);

// max(a, b) shifted by (dx, dy): the silhouette a shadow is cast from.
Coverage shiftedUnion(const Coverage& a, const Coverage* b, int dx, int dy);

// Separable box blur of the given radius (0 leaves the mask as it is).
void boxBlur(Coverage& mask, int radius);

// Paints `mask` in `color` over `image` (straight alpha, "over" compositing).
void paintOver(Image& image, const Coverage& mask, Color4B color);

// Draws an ARGB8888 picture in its own colours over `image` at (x, y), its alpha scaled by `opacity`.
void paintSurfaceOver(Image& image, const SDL_Surface& surface, int x, int y, uint8_t opacity);

}  // namespace eng::text
