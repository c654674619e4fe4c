/*
 * Cuts a sprite to the part that a percentage leaves visible and draws it as a triangle fan. The
 * outline is first worked out in the unit square, as a rectangle for a bar or as a centre, passed
 * corners and end point for a radial sweep. buildGeometry() then maps those points onto the
 * sprite's quad, which gives positions and texture coordinates together, and draw() submits the
 * result. The progress actions at the end only change the percentage over time.
 */
#include "engine/anim/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace eng {
namespace {

// Infinity and NaN both become 0; infinity is not clamped to 1.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

// One axis of a bar: the interval of length `extent` centred on `mid`, pushed back inside [0, 1].
void barInterval(float mid, float extent, float& lo, float& hi) {
    // For mid 0 and extent 0.3 this gives -0.15..0.15, which the shift below turns into 0..0.3, so
    // the bar grows from that edge. For mid 1 the result is 0.7..1.
    lo = mid - extent / 2;
    hi = mid + extent / 2;
    if (lo < 0) { hi -= lo; lo = 0; }
    if (hi > 1) { lo -= hi - 1; hi = 1; }
    // The shift from the upper end can leave lo a rounding error below 0.
    lo = std::max(lo, 0.f);
}

// Angle of `d` measured from straight up, turning clockwise (or counter-clockwise), in [0, 2pi).
double sweepAngle(Vec2 d, bool counterClockwise) {
    // x and y are swapped compared with the usual atan2 call, which puts zero at straight up and
    // makes clockwise positive. d = (1, 0) gives pi/2 clockwise; counter-clockwise it gives -pi/2,
    // raised to 3pi/2.
    double a = std::atan2(counterClockwise ? -d.x : d.x, d.y);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

// Where the ray from `m` (inside the unit square) along `d` leaves the square.
Vec2 exitPoint(Vec2 m, Vec2 d) {
    // Each wall the ray heads for gives a distance, and the smallest is the wall met first.
    // Components near zero are skipped to avoid dividing by them. From (0.5, 0.5) along (0, 1), t
    // is 0.5 and the exit is (0.5, 1).
    double t = 1e9;
    if (d.x > 1e-9) t = std::min(t, (1.0 - m.x) / d.x);
    if (d.x < -1e-9) t = std::min(t, -m.x / static_cast<double>(d.x));
    if (d.y > 1e-9) t = std::min(t, (1.0 - m.y) / d.y);
    if (d.y < -1e-9) t = std::min(t, -m.y / static_cast<double>(d.y));
    return {static_cast<float>(m.x + d.x * t), static_cast<float>(m.y + d.y * t)};
}

// The inverse of sweepAngle(): angle 0 points up, and both must agree on the turning sense.
Vec2 direction(double angle, bool counterClockwise) {
    float s = static_cast<float>(std::sin(angle)), c = static_cast<float>(std::cos(angle));
    return {counterClockwise ? -s : s, c};
}

const std::vector<Vec2> kWholeSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }
ProgressTimer::~ProgressTimer() = default;

std::unique_ptr<ProgressTimer> ProgressTimer::create(std::unique_ptr<Sprite> sprite) {
    auto p = std::make_unique<ProgressTimer>();
    p->setSprite(std::move(sprite));
    return p;
}

std::unique_ptr<ProgressTimer> ProgressTimer::create(const std::string& pictureFile) {
    return create(Sprite::create(pictureFile));
}

void ProgressTimer::setSprite(std::unique_ptr<Sprite> sprite) {
    if (!sprite) log::warn("ProgressTimer: no sprite given; it draws nothing");
    sprite_ = std::move(sprite);
    // The size is copied at this moment; a later change to the sprite's size does not reach the
    // timer.
    setContentSize(sprite_ ? sprite_->contentSize() : Size{});
}

void ProgressTimer::setPercentage(float percent) {
    percent_ = std::isfinite(percent) ? std::clamp(percent, 0.f, 100.f) : 0.f;
}

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = {clamp01(m.x), clamp01(m.y)}; }
void ProgressTimer::setBarChangeRate(Vec2 rate) { rate_ = {clamp01(rate.x), clamp01(rate.y)}; }

Rect ProgressTimer::visibleBarArea() const {
    const float alpha = percent_ / 100;
    // An axis that follows the percentage shows `alpha` of the sprite; one that does not shows all of it.
    const float extentX = (1 - rate_.x) + rate_.x * alpha;
    // With a rate of 0.5 at 40 percent, the extent is 0.5 + 0.5 * 0.4 = 0.7.
    const float extentY = (1 - rate_.y) + rate_.y * alpha;
    float x0, x1, y0, y1;
    barInterval(midpoint_.x, extentX, x0, x1);
    barInterval(midpoint_.y, extentY, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Vec2> ProgressTimer::radialOutline() const {
    if (percent_ <= 0) return {};
    // At a full turn the end of the sweep falls on its start, so the plain square is returned.
    if (percent_ >= 100) return kWholeSquare;
    const double sweep = percent_ / 100.0 * 2 * std::numbers::pi;
    const Vec2 m = midpoint_;
    // At 25 percent around (0.5, 0.5) the finished fan is (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5).
    std::vector<Vec2> fan{m, exitPoint(m, direction(0, reverse_))};
    // Corners the sweep has passed, in the order the hand reaches them.
    std::vector<std::pair<double, Vec2>> corners;
    for (Vec2 c : kWholeSquare) {
        Vec2 d = c - m;
        if (d.length() < 1e-6f) continue;  // the centre sits on this corner
        double a = sweepAngle(d, reverse_);
        // Corners exactly at the start or end angle are left out, because the exit points already
        // supply them.
        if (a > 0 && a < sweep) corners.emplace_back(a, c);
    }
    // The corners were visited in the square's own order; unsorted, the fan's triangles could
    // overlap.
    std::sort(corners.begin(), corners.end(), [](auto& l, auto& r) { return l.first < r.first; });
    for (auto& c : corners) fan.push_back(c.second);
    fan.push_back(exitPoint(m, direction(sweep, reverse_)));
    return fan;
}

std::vector<Vec2> ProgressTimer::visibleOutline() const {
    if (type_ == Type::Radial) return radialOutline();
    Rect r = visibleBarArea();
    if (r.size.width <= 0 || r.size.height <= 0) return {};
    return {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
}

void ProgressTimer::buildGeometry(const Affine& world, uint8_t a, std::vector<Vertex>& vertices,
                                  std::vector<uint16_t>& indices) const {
    vertices.clear();
    indices.clear();
    if (!sprite_ || !sprite_->texture()) return;
    std::vector<Vec2> outline = visibleOutline();
    if (outline.size() < 3) return;

    Vertex q[4];  // bottom-left, bottom-right, top-left, top-right
    sprite_->buildQuad(world, a, q);
    // Both the sprite's tint and the timer's own colour apply.
    Color3B own = color(), spr = sprite_->color();
    // Scales by opacity as well as by both colours, in integer steps that round down: 255 and 128
    // at opacity 128 give 128, then 64.
    auto tint = [a](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x * y / 255 * a / 255); };
    const uint8_t r = tint(own.r, spr.r), g = tint(own.g, spr.g), b = tint(own.b, spr.b);
    // The sprite quad is a parallelogram, so positions and texture coordinates are affine in (s, t).
    auto at = [&](Vec2 st) {
        auto mix = [&](float bl, float br, float tl) { return bl + st.x * (br - bl) + st.y * (tl - bl); };
        return Vertex{mix(q[0].x, q[1].x, q[2].x), mix(q[0].y, q[1].y, q[2].y),
                      mix(q[0].u, q[1].u, q[2].u), mix(q[0].v, q[1].v, q[2].v), r, g, b, a};
    };
    for (Vec2 p : outline) vertices.push_back(at(p));
    // All triangles share point 0, so 4 points give 0, 1, 2 and 0, 2, 3.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<uint16_t>(i));
        indices.push_back(static_cast<uint16_t>(i + 1));
    }
}

void ProgressTimer::draw(Renderer& r, const Affine& world, uint8_t a) {
    if (a == 0 || !sprite_ || !sprite_->texture()) return;
    buildGeometry(world, a, vertices_, indices_);
    if (indices_.empty()) return;
    r.triangles(sprite_->texture()->handle(), sprite_->blendFunc(), vertices_.data(), vertices_.size(),
                indices_.data(), indices_.size());
}

// ---- actions ----

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Looked up on every start. If the cast fails, timer_ is null and update() does nothing while
    // the time still runs.
    timer_ = dynamic_cast<ProgressTimer*>(target);
    if (!timer_) {
        log::warnOnce("progress:not-timer", std::string("a progress action runs on a ") +
                                                (target ? target->className() : "null") + ", not a ProgressTimer");
        return;
    }
    from_ = timer_->percentage();
}

void ProgressTo::update(double t) {
    // An ease may push this value outside 0..100; setPercentage() clamps it.
    if (timer_) timer_->setPercentage(static_cast<float>(from_ + (to_ - from_) * t));
}

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    // Must follow the base call, which has just set from_ to the timer's current percentage.
    from_ = start_;
}

}  // namespace eng
