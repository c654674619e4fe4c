// Counting the pixels a draw covers: each triangle is taken to target pixels through the same projection
// the devices use, clipped to the viewport (and the scissor box when it is on), and its area summed.
#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"

namespace eng {
namespace {

// One Sutherland-Hodgman pass: keeps the part of the polygon where inside(p) >= 0.
template <class Inside, class Cross>
int clipPolygon(const Vec2* in, int n, Vec2* out, Inside inside, Cross cross) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2& a = in[i];
        const Vec2& b = in[(i + 1) % n];
        float da = inside(a), db = inside(b);
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) out[m++] = cross(a, b, da / (da - db));
    }
    return m;
}

Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

double clippedTriangleArea(const Vec2 (&corners)[3], float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return 0;
    // A triangle clipped by four edges has at most seven corners.
    Vec2 a[8], b[8];
    int n = 3;
    std::copy(std::begin(corners), std::end(corners), a);
    n = clipPolygon(a, n, b, [x0](const Vec2& p) { return p.x - x0; }, lerp);
    n = clipPolygon(b, n, a, [x1](const Vec2& p) { return x1 - p.x; }, lerp);
    n = clipPolygon(a, n, b, [y0](const Vec2& p) { return p.y - y0; }, lerp);
    n = clipPolygon(b, n, a, [y1](const Vec2& p) { return y1 - p.y; }, lerp);
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2& p = a[i];
        const Vec2& q = a[(i + 1) % n];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

void RenderDevice::noteTarget(int pixelW, int pixelH, Size units) {
    targetW_ = pixelW;
    targetH_ = pixelH;
    units_ = units;
}

void RenderDevice::noteScissor(int x, int y, int w, int h) {
    scissorOn_ = w >= 0 && h >= 0;
    scissorX_ = x;
    scissorY_ = y;
    scissorW_ = w;
    scissorH_ = h;
}

namespace {
bool& countingFillRef() { static bool on = false; return on; }
}  // namespace

void RenderDevice::setCountingFill(bool on) { countingFillRef() = on; }
bool RenderDevice::countingFill() { return countingFillRef(); }

void RenderDevice::countDraw(const Vertex* v, size_t vertexCount, const uint16_t* idx, size_t indexCount) {
    if (!countingFillRef()) return;
    if (targetW_ <= 0 || targetH_ <= 0 || units_.width <= 0 || units_.height <= 0) return;
    float x0 = 0, y0 = 0, x1 = static_cast<float>(targetW_), y1 = static_cast<float>(targetH_);
    if (scissorOn_) {
        x0 = std::max(x0, static_cast<float>(scissorX_));
        y0 = std::max(y0, static_cast<float>(scissorY_));
        x1 = std::min(x1, static_cast<float>(scissorX_ + scissorW_));
        y1 = std::min(y1, static_cast<float>(scissorY_ + scissorH_));
    }
    const float sx = targetW_ / units_.width, sy = targetH_ / units_.height;
    double area = 0;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        Vec2 c[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            size_t at = idx[i + k];
            if (at >= vertexCount) { valid = false; break; }
            c[k] = {v[at].x * sx, v[at].y * sy};
        }
        if (valid) area += clippedTriangleArea(c, x0, y0, x1, y1);
    }
    stats_.pixelsFilled += static_cast<uint64_t>(std::llround(area));
}

}  // namespace eng
