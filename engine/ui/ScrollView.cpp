#include "engine/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

// Coasting loses speed exponentially; past an end it brakes much harder and a spring pulls it back.
constexpr float kFriction = 4.f;          // per second
constexpr float kOverscrollBrake = 20.f;  // per second
constexpr float kSpring = 12.f;           // per second
constexpr float kRestSpeed = 8.f;         // view units per second
constexpr float kMaxFlingSpeed = 6000.f;
constexpr double kVelocityWindow = 0.1;   // seconds of finger movement a fling speed is taken from

float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Length in scene units of a vector given in a node's space (parents may scale it).
float sceneLength(const Node& n, Vec2 local) {
    Affine m = n.worldTransform();
    return Vec2(m.a * local.x + m.c * local.y, m.b * local.x + m.d * local.y).length();
}

}  // namespace

// First in the view's drawing: starts clipping to the view, in the units of whatever is being drawn into.
class ScrollView::ClipStart : public Node {
public:
    explicit ClipStart(ScrollView* view) : view_(view) {}
    void draw(Renderer& r, const Affine& world, uint8_t) override {
        Size s = view_->viewSize();
        r.pushClip(world.applyToRect(Rect(0, 0, s.width, s.height)));
    }
private:
    ScrollView* view_;
};

// Last in the view's drawing (so first to hear a touch): ends the clip and follows touches in the view
// without hiding them from the content.
class ScrollView::Watcher : public Node {
public:
    explicit Watcher(ScrollView* view) {
        auto l = TouchListener::create();
        l->swallowTouches = false;
        l->onBegan = [view](const Touch& t) { return view->watchBegan(t); };
        l->onMoved = [view](const Touch& t) { view->watchMoved(t); };
        l->onEnded = [view](const Touch& t) { view->watchEnded(t); };
        l->onCancelled = [view](const Touch& t) { view->watchEnded(t); };
        addTouchListener(std::move(l));
    }
    void draw(Renderer& r, const Affine&, uint8_t) override { r.popClip(); }
};

ScrollView::ScrollView() {
    addChild(std::make_unique<ClipStart>(this), std::numeric_limits<int>::min());
    inner_ = addChild(Node::create(), 0);
    addChild(std::make_unique<Watcher>(this), std::numeric_limits<int>::max());
    scheduleUpdate();
}

ScrollView::~ScrollView() = default;

std::unique_ptr<ScrollView> ScrollView::create(Direction d, Size view) {
    auto v = std::make_unique<ScrollView>();
    v->setDirection(d);
    v->setViewSize(view);
    return v;
}

void ScrollView::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
}

// ---- geometry ----

void ScrollView::setViewSize(Size s) {
    Node::setContentSize(s);
    setInnerContainerSize(innerWanted_);
    viewResized();
}

void ScrollView::setInnerContainerSize(Size s) {
    innerWanted_ = s;
    Size view = viewSize();
    Size now = inner_->contentSize();
    Size next{std::max(s.width, view.width), std::max(s.height, view.height)};
    // Keep the top edge where it was: a vertical list that grows still shows the same first rows.
    Vec2 off = contentOffset();
    off.y += now.height - next.height;
    inner_->setContentSize(next);
    setOffset(clampToRange(off));
}

Size ScrollView::innerContainerSize() const { return inner_->contentSize(); }

Vec2 ScrollView::contentOffset() const { return inner_->position(); }

Vec2 ScrollView::minOffset() const {
    Size view = viewSize(), in = inner_->contentSize();
    return {std::min(0.f, view.width - in.width), std::min(0.f, view.height - in.height)};
}

Vec2 ScrollView::clampToRange(Vec2 offset) const {
    Vec2 lo = minOffset();
    return {std::clamp(offset.x, lo.x, 0.f), std::clamp(offset.y, lo.y, 0.f)};
}

void ScrollView::setOffset(Vec2 offset) { inner_->setPosition(offset); }

bool ScrollView::canScroll(int axis) const {
    if (direction_ == Direction::Both) return true;
    return axis == 0 ? direction_ == Direction::Horizontal : direction_ == Direction::Vertical;
}

bool ScrollView::isScrolling() const { return dragging_ || coasting_ || auto_.active; }

// ---- scrolling by request ----

void ScrollView::scrollTo(Vec2 offset, float seconds, bool attenuated) {
    stopMotion();
    Vec2 target = clampToRange(offset);
    if (seconds <= 0) {
        setOffset(target);
        return;
    }
    auto_ = {true, contentOffset(), target, seconds, 0, attenuated};
}

void ScrollView::scrollToTop(float s, bool att) { scrollTo({contentOffset().x, minOffset().y}, s, att); }
void ScrollView::scrollToBottom(float s, bool att) { scrollTo({contentOffset().x, 0}, s, att); }
void ScrollView::scrollToLeft(float s, bool att) { scrollTo({0, contentOffset().y}, s, att); }
void ScrollView::scrollToRight(float s, bool att) { scrollTo({minOffset().x, contentOffset().y}, s, att); }

void ScrollView::scrollToPercentHorizontal(float percent, float s, bool att) {
    float p = std::clamp(percent, 0.f, 100.f) / 100.f;
    scrollTo({minOffset().x * p, contentOffset().y}, s, att);
}

void ScrollView::scrollToPercentVertical(float percent, float s, bool att) {
    float p = std::clamp(percent, 0.f, 100.f) / 100.f;
    scrollTo({contentOffset().x, minOffset().y * (1 - p)}, s, att);
}

void ScrollView::stopMotion() {
    auto_.active = false;
    coasting_ = false;
    velocity_ = {};
}

// ---- touches ----

bool ScrollView::touchBegan(const Touch& t) { return acceptsTouches() && touchLandsOn(*this, t.location); }

bool ScrollView::watchBegan(const Touch& t) {
    if (touchId_ >= 0 || !acceptsTouches() || !touchLandsOn(*this, t.location)) return false;
    stopMotion();  // a finger on the view catches a fling or a requested scroll
    touchId_ = t.id;
    dragging_ = false;
    samples_.clear();
    recordSample(toView(t.location));
    return true;
}

float ScrollView::travelAlongScrollAxes(const Touch& t) const {
    Vec2 d = toView(t.location) - toView(t.start);
    Vec2 along{canScroll(0) ? d.x : 0, canScroll(1) ? d.y : 0};
    return sceneLength(*this, along);
}

void ScrollView::watchMoved(const Touch& t) {
    if (t.id != touchId_) return;
    if (dragging_) dragBy(toView(t.location) - toView(t.previous));
    else if (travelAlongScrollAxes(t) >= kDragThreshold) takeOver(t);
    recordSample(toView(t.location));
}

void ScrollView::takeOver(const Touch& t) {
    dragging_ = true;
    cancelTouchAround(*this, t.id, this);
    if (touchId_ != t.id) return;  // a cancel handler ended this view's touch too
    dragBy(toView(t.location) - toView(t.start));  // the content catches up with the finger
}

void ScrollView::watchEnded(const Touch& t) {
    if (t.id != touchId_) return;
    if (dragging_) dragBy(toView(t.location) - toView(t.previous));  // the lift may land elsewhere
    recordSample(toView(t.location));
    Vec2 v = dragging_ ? releaseVelocity() : Vec2{};
    touchId_ = -1;
    dragging_ = false;
    settle(v);
}

void ScrollView::cancelTouch(int touchId) {
    if (touchId != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    settle({});
}

void ScrollView::resetTouchState() {
    if (touchId_ < 0) return;
    touchId_ = -1;
    dragging_ = false;
    settle({});
}

void ScrollView::dragBy(const Vec2 delta) {
    Vec2 off = contentOffset();
    const Vec2 lo = minOffset();
    for (int a = 0; a < 2; ++a) {
        if (!canScroll(a)) continue;
        float& p = axisOf(off, a);
        float next = p + axisOf(delta, a);
        bool outside = next > 0 || next < axisOf(lo, a);
        if (!outside) p = next;
        else if (bounce_) p += axisOf(delta, a) * 0.5f;  // pulling past an end feels heavier
        else p = std::clamp(next, axisOf(lo, a), 0.f);
    }
    setOffset(off);
}

void ScrollView::recordSample(Vec2 viewPoint) {
    double now = Director::instance().time();
    samples_.push_back({now, viewPoint});
    while (samples_.size() > 2 && samples_.front().time < now - kVelocityWindow) samples_.pop_front();
}

Vec2 ScrollView::releaseVelocity() const {
    // Only the last moments count: a finger that stopped before lifting does not fling.
    double now = Director::instance().time();
    const Sample* first = nullptr;
    for (const Sample& s : samples_)
        if (s.time >= now - kVelocityWindow) { first = &s; break; }
    if (!first) return {};
    const Sample& last = samples_.back();
    double dt = last.time - first->time;
    if (dt <= 1e-4) return {};
    Vec2 v = (last.point - first->point) / static_cast<float>(dt);
    if (!canScroll(0)) v.x = 0;
    if (!canScroll(1)) v.y = 0;
    float speed = v.length();
    return speed > kMaxFlingSpeed ? v * (kMaxFlingSpeed / speed) : v;
}

void ScrollView::settle(Vec2 velocity) {
    velocity_ = inertia_ ? velocity : Vec2{};
    coasting_ = true;  // stepCoasting stops at once when there is nothing to do
}

// ---- motion ----

void ScrollView::update(float dt) {
    if (auto_.active) stepAutoScroll(dt);
    else if (coasting_ && !dragging_) stepCoasting(dt);
}

void ScrollView::stepAutoScroll(float dt) {
    auto_.elapsed += dt;
    float t = auto_.elapsed >= auto_.seconds - 1e-4f ? 1.f : auto_.elapsed / auto_.seconds;
    float eased = auto_.attenuated ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    setOffset(auto_.from + (auto_.to - auto_.from) * eased);
    if (t >= 1) auto_.active = false;
}

void ScrollView::stepCoasting(float dt) {
    Vec2 off = contentOffset();
    const Vec2 lo = minOffset();
    bool moving = false;
    for (int a = 0; a < 2; ++a) {
        float& p = axisOf(off, a);
        float& v = axisOf(velocity_, a);
        float low = axisOf(lo, a);
        if (!canScroll(a)) { v = 0; continue; }
        if (p > 0 || p < low) {
            float end = p > 0 ? 0 : low;
            if (!bounce_) { p = end; v = 0; continue; }
            v *= std::exp(-kOverscrollBrake * dt);
            p += v * dt;
            p += (end - p) * (1 - std::exp(-kSpring * dt));
            if (std::fabs(end - p) < 0.5f && std::fabs(v) < kRestSpeed * 4) { p = end; v = 0; }
            else moving = true;
            continue;
        }
        p += v * dt;
        v *= std::exp(-kFriction * dt);
        if (!bounce_ && (p > 0 || p < low)) { p = std::clamp(p, low, 0.f); v = 0; }
        if (std::fabs(v) < kRestSpeed) v = 0;
        moving = moving || v != 0 || p > 0 || p < low;
    }
    setOffset(off);
    coasting_ = moving;
}

}  // namespace eng
