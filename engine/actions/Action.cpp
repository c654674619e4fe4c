/*
 * Turns frame time into node changes. ActionInterval::step() converts elapsed seconds to a
 * progress t, and update(t) applies it to the target. Containers such as Sequence, Spawn and
 * Repeat drive their children through startWithTarget(), update() and stop(), not through step().
 * A callback in a child may stop the container in mid-update, which is why target_ is checked
 * again after a child's update(1.0). easeValue() holds the curves that reshape progress, some of
 * which leave the range 0 to 1.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

void ActionInterval::step(float dt) {
    // The first step reports t = 0 and ignores dt, so an action added before a long frame still
    // begins at its start. A zero duration gives t = 1 at once and avoids a division by zero.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    double t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0, 1.0) : 1.0;
    update(t);
}

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    auto a = std::make_unique<CallFunc>();
    a->fn_ = std::move(fn);
    return a;
}

std::unique_ptr<Place> Place::create(Vec2 p) {
    auto a = std::make_unique<Place>();
    a->p_ = p;
    return a;
}

void RelativeMove::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    start_ = previous_ = t->position();
}
// Shifts start_ by whatever else displaced the node since the last call, so several moves on one
// node add up. With start_ at 0, if this action left x at 10 and something moved it to 13, start_
// becomes 3 and an offset of 20 gives 23.
void RelativeMove::placeAt(Vec2 offsetFromStart) {
    start_ += target_->position() - previous_;
    Vec2 p = start_ + offsetFromStart;
    target_->setPosition(p);
    previous_ = p;
}
void MoveTo::startWithTarget(Node* t) {
    MoveBy::startWithTarget(t);
    delta_ = to_ - t->position();
}

// Each jump is a parabola over its share of t, peaking at height_ where frac is 0.5: with two
// jumps, at t = 0.25 and 0.75. At t = 1 frac is forced to 0, so the arc adds nothing to delta_.
void JumpBy::update(double t) {
    double frac = std::fmod(t * jumps_, 1.0);
    if (t >= 1.0) frac = 0;
    double y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    double x = delta_.x * t;
    placeAt({static_cast<float>(x), static_cast<float>(y)});
}
void JumpTo::startWithTarget(Node* t) {
    JumpBy::startWithTarget(t);
    delta_ = to_ - t->position();
}

void RotateTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    start_ = std::fmod(t->rotation(), 360.f);
    // From 370 degrees to 350, start_ is 10 and diff_ 340, which becomes -20: a short turn back,
    // not almost a full one.
    diff_ = to_ - start_;
    // the short way round
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void ScaleTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startX_ = t->scaleX();
    startY_ = t->scaleY();
    dx_ = endX_ - startX_;
    dy_ = endY_ - startY_;
}
void ScaleTo::update(double t) {
    target_->setScale(static_cast<float>(startX_ + dx_ * t), static_cast<float>(startY_ + dy_ * t));
}
void ScaleBy::startWithTarget(Node* t) {
    ScaleTo::startWithTarget(t);
    // Replaces the deltas the base call has just set. Scale 2 by a factor of 3 gives a delta of 4
    // and ends at 6.
    dx_ = startX_ * byX_ - startX_;
    dy_ = startY_ * byY_ - startY_;
}

void FadeTo::update(double t) {
    double o = from_ + (static_cast<double>(to_) - from_) * t;
    // An overshooting ease can push o outside 0 to 255, and converting such a value to uint8_t is
    // undefined, so it is clamped first.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(o, 0.0, 255.0)));
}

void Blink::update(double t) {
    if (isDone() && t >= 1.0) return;
    // Each slice begins hidden and ends shown. With two blinks a slice is 0.5: hidden up to t =
    // 0.25, then shown until the next slice. stop() sets the final visibility.
    double slice = 1.0 / times_;
    double m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}
void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions) {
    std::vector<ActionPtr> v;
    for (auto& a : actions) v.push_back(a->cloneFinite());
    return v;
}

// ---- Sequence ----
Sequence::Sequence(std::vector<ActionPtr> a) : ActionInterval(0), actions_(std::move(a)) {
    double t = 0;
    for (auto& x : actions_) {
        starts_.push_back(t);
        t += x->duration();
    }
    duration_ = t;
}
std::unique_ptr<Sequence> Sequence::create(std::vector<ActionPtr> actions) {
    std::erase_if(actions, [](const ActionPtr& p) { return !p; });
    return std::unique_ptr<Sequence>(new Sequence(std::move(actions)));
}
void Sequence::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    current_ = 0;
    currentStarted_ = false;
}
// Runs each child whose time has come, in order, even several in one call. With children of 1, 0
// and 2 s, a jump to t = 0.5 (1.5 s) completes the first two and gives the third 0.25. current_
// only moves forward, so a t that falls back replays no finished child.
void Sequence::update(double t) {
    double now = duration_ > 0 ? t * duration_ : std::numeric_limits<double>::infinity();
    // Infinity lets the remaining children finish at t = 1, however the sums of durations were
    // rounded.
    if (t >= 1.0) now = std::numeric_limits<double>::infinity();
    Node* target = target_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_].get();
        double start = starts_[current_], end = start + a->duration();
        if (!currentStarted_) {
            if (now < start) break;
            a->startWithTarget(target);
            currentStarted_ = true;
        }
        if (now >= end) {
            a->update(1.0);
            if (!target_) return;  // a callback stopped us
            a->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        a->update(a->duration() > 0 ? (now - start) / a->duration() : 1.0);
        break;
    }
}
void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    ActionInterval::stop();
}

// ---- Spawn ----
Spawn::Spawn(std::vector<ActionPtr> a) : ActionInterval(0), actions_(std::move(a)) {
    for (auto& x : actions_) duration_ = std::max(duration_, x->duration());
}
std::unique_ptr<Spawn> Spawn::create(std::vector<ActionPtr> actions) {
    std::erase_if(actions, [](const ActionPtr& p) { return !p; });
    return std::unique_ptr<Spawn>(new Spawn(std::move(actions)));
}
void Spawn::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(t);
}
// Rescales t for each child: beside a 2 s child, a 1 s child reaches local 1 at t = 0.5, is
// finished there once and is then skipped through finished_.
void Spawn::update(double t) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        auto& a = actions_[i];
        double local = a->duration() > 0 ? t * duration_ / a->duration() : 1.0;
        if (local >= 1.0) {
            a->update(1.0);
            if (!target_) return;
            a->stop();
            finished_[i] = true;
        } else {
            a->update(local);
            if (!target_) return;
        }
    }
}
void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

// ---- Repeat ----
Repeat::Repeat(ActionPtr inner, uint32_t times)
    : ActionInterval(inner->duration() * static_cast<double>(times)), inner_(std::move(inner)), times_(times) {}
std::unique_ptr<Repeat> Repeat::create(ActionPtr inner, uint32_t times) {
    return std::unique_ptr<Repeat>(new Repeat(std::move(inner), times));
}
void Repeat::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    completed_ = 0;
    done_ = times_ == 0;
    if (!done_) inner_->startWithTarget(t);
}
void Repeat::update(double t) {
    if (done_) return;
    // Instant inner actions: one round per step, so a huge count cannot stall a frame.
    if (inner_->duration() <= 0) {
        inner_->update(1.0);
        if (!target_) return;
        inner_->stop();
        if (++completed_ >= times_) { done_ = true; return; }
        inner_->startWithTarget(target_);
        return;
    }
    // Three rounds at t = 0.5 give 1.5: one round completes, the next gets 0.5. At t = 1 the exact
    // count is used, so rounding cannot drop the last round.
    double rounds = t >= 1.0 ? static_cast<double>(times_) : t * times_;
    while (completed_ < times_ && rounds >= static_cast<double>(completed_) + 1.0) {
        inner_->update(1.0);
        if (!target_) return;
        inner_->stop();
        ++completed_;
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ >= times_) { done_ = true; return; }
    inner_->update(rounds - completed_);
}
void Repeat::stop() {
    if (!done_ && inner_->target()) inner_->stop();
    ActionInterval::stop();
}

// ---- RepeatForever ----
std::unique_ptr<RepeatForever> RepeatForever::create(ActionPtr inner) {
    return std::unique_ptr<RepeatForever>(new RepeatForever(std::move(inner)));
}
void RepeatForever::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    // -1 marks an action not yet stepped: the first step() makes it 0 rather than adding dt, as
    // ActionInterval does.
    innerElapsed_ = -1;
    inner_->startWithTarget(t);
}
void RepeatForever::step(float dt) {
    innerElapsed_ = innerElapsed_ < 0 ? 0 : innerElapsed_ + dt;
    double d = inner_->duration();
    // One round per step; with d = 0 the loop below would never end.
    if (d <= 0) {
        inner_->update(1.0);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    // Time beyond a round carries over: with d = 1, 0.9 plus 0.25 finishes the round, restarts it
    // and goes on at 0.15, so the loop does not drift.
    while (innerElapsed_ >= d) {
        inner_->update(1.0);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        innerElapsed_ -= d;
    }
    inner_->update(innerElapsed_ / d);
}
void RepeatForever::stop() {
    if (inner_->target()) inner_->stop();
    Action::stop();
}

// ---- TargetedAction ----
TargetedAction::TargetedAction(Node* other, ActionPtr a) : ActionInterval(a->duration()), other_(other), action_(std::move(a)) {}
std::unique_ptr<TargetedAction> TargetedAction::create(Node* other, ActionPtr action) {
    return std::unique_ptr<TargetedAction>(new TargetedAction(other, std::move(action)));
}
void TargetedAction::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    if (Node* o = other_.get()) action_->startWithTarget(o);
}
// When other_ yields no node the updates are dropped, but the duration set at construction stays,
// so a surrounding Sequence keeps its timing.
void TargetedAction::update(double t) {
    if (other_.get() && action_->target()) action_->update(t);
}
void TargetedAction::stop() {
    if (other_.get() && action_->target()) action_->stop();
    ActionInterval::stop();
}

// ---- eases ----
namespace {
constexpr double kPi = std::numbers::pi;

// Four pieces of one parabola, shifted so that they join at 1 and have their low points at 0,
// 0.75, 0.9375 and 0.984375. 7.5625 is 2.75 squared, which brings the first piece to 1 at t =
// 1/2.75.
double bounceTime(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
}  // namespace

// p is the exponent for In, Out and InOut and the period for the elastic kinds, where 0 or less
// picks a default; the other kinds ignore it. InOut doubles t and joins two half-size curves: with
// p = 2, t = 0.25 gives 0.125.
double easeValue(EaseKind k, double t, double p) {
    switch (k) {
        case EaseKind::In: return std::pow(t, p);
        case EaseKind::Out: return std::pow(t, 1.0 / p);
        case EaseKind::InOut:
            t *= 2;
            return t < 1 ? 0.5 * std::pow(t, p) : 1.0 - 0.5 * std::pow(2.0 - t, p);
        case EaseKind::SineIn: return 1.0 - std::cos(t * kPi / 2);
        case EaseKind::SineOut: return std::sin(t * kPi / 2);
        case EaseKind::SineInOut: return -0.5 * (std::cos(kPi * t) - 1);
        case EaseKind::ExponentialIn: return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1)) - 0.001;
        // The formula alone ends at about 0.999, so t = 1 is answered exactly.
        case EaseKind::ExponentialOut: return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case EaseKind::ExponentialInOut:
            if (t == 0 || t == 1) return t;
            t *= 2;
            return t < 1 ? 0.5 * std::pow(2.0, 10 * (t - 1)) : 0.5 * (2 - std::pow(2.0, -10 * (t - 1)));
        case EaseKind::ElasticIn: {
            if (t == 0 || t == 1) return t;
            double period = p > 0 ? p : 0.3, s = period / 4;
            t -= 1;
            return -std::pow(2.0, 10 * t) * std::sin((t - s) * 2 * kPi / period);
        }
        case EaseKind::ElasticOut: {
            if (t == 0 || t == 1) return t;
            double period = p > 0 ? p : 0.3, s = period / 4;
            return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
        }
        case EaseKind::ElasticInOut: {
            if (t == 0 || t == 1) return t;
            double period = p > 0 ? p : 0.3 * 1.5, s = period / 4;
            t = t * 2 - 1;
            if (t < 0) return -0.5 * std::pow(2.0, 10 * t) * std::sin((t - s) * 2 * kPi / period);
            return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5 + 1;
        }
        case EaseKind::BackIn: {
            const double o = 1.70158;
            // Dips below 0 before rising: t = 0.5 gives about -0.088. BackOut mirrors it, with
            // about 1.088.
            return t * t * ((o + 1) * t - o);
        }
        case EaseKind::BackOut: {
            const double o = 1.70158;
            t -= 1;
            return t * t * ((o + 1) * t + o) + 1;
        }
        case EaseKind::BackInOut: {
            const double o = 1.70158 * 1.525;
            t *= 2;
            if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
            t -= 2;
            return (t * t * ((o + 1) * t + o)) / 2 + 1;
        }
        case EaseKind::BounceIn: return 1 - bounceTime(1 - t);
        case EaseKind::BounceOut: return bounceTime(t);
        case EaseKind::BounceInOut:
            // BounceIn's curve at half size up to t = 0.5, then BounceOut's in the upper half.
            return t < 0.5 ? (1 - bounceTime(1 - t * 2)) * 0.5 : bounceTime(t * 2 - 1) * 0.5 + 0.5;
        case EaseKind::QuadIn: return t * t;
        case EaseKind::QuadOut: return -t * (t - 2);
        case EaseKind::QuadInOut:
            t *= 2;
            if (t < 1) return 0.5 * t * t;
            t -= 1;
            return -0.5 * (t * (t - 2) - 1);
        case EaseKind::CubicIn: return t * t * t;
        case EaseKind::CubicOut: t -= 1; return t * t * t + 1;
        case EaseKind::CubicInOut:
            t *= 2;
            if (t < 1) return 0.5 * t * t * t;
            t -= 2;
            return 0.5 * (t * t * t + 2);
    }
    // A kind without a case leaves the progress linear.
    return t;
}

// The base class is initialised before inner_, so inner->duration() is read before std::move
// empties inner, which must not be null.
EaseAction::EaseAction(EaseKind k, ActionPtr inner, double p)
    : ActionInterval(inner->duration()), kind_(k), inner_(std::move(inner)), param_(p) {}
std::unique_ptr<EaseAction> EaseAction::create(EaseKind kind, ActionPtr inner, double param) {
    return std::unique_ptr<EaseAction>(new EaseAction(kind, std::move(inner), param));
}

}  // namespace eng
