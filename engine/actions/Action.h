// Timed actions. An action belongs to the node that runs it and dies with it. An interval action is a
// function of normalised time t in [0, 1]; its first step shows t = 0 (the frame it starts in), a
// zero-duration action completes on its first step, and a sequence of instant actions runs them all in
// the same frame. Relative actions (MoveBy, ScaleBy, ...) work from the value at the action's start.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {

class Action {
public:
    // Virtual because ActionPtr and the other owners delete actions through a base pointer;
    // without it a derived action's members would not be destroyed.
    virtual ~Action() = default;
    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Clears the pointer that startWithTarget() set. An override that still needs target_ must use
    // it before calling this base version.
    virtual void stop() { target_ = nullptr; }
    // The clones in this header rebuild the action from its creation parameters, so the tag, the
    // stopped flag and the progress of a running action are not carried over.
    virtual std::unique_ptr<Action> clone() const = 0;
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    // Set when the action was stopped by its node; it is then freed after the current step.
    bool stopped = false;

protected:
    // Not owned. It is null before the first start and again after stop(), so code that uses it
    // must run between the two.
    Node* target_ = nullptr;
    int tag_ = -1;
};

class FiniteTimeAction : public Action {
public:
    double duration() const { return duration_; }
    // Normalised time, 0..1 (eases may overshoot).
    virtual void update(double t) = 0;
    // clone() returns the general Action type, so the pointer is cast back down. The cast is
    // unchecked: each clone() override below FiniteTimeAction must really return a
    // FiniteTimeAction. release() gives up the old ownership in the same expression, which leaves
    // exactly one owner.
    std::unique_ptr<FiniteTimeAction> cloneFinite() const {
        return std::unique_ptr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(clone().release()));
    }

protected:
    // Stays 0 for the instant actions; ActionInterval's constructor sets it for the others.
    double duration_ = 0;
};

using ActionPtr = std::unique_ptr<FiniteTimeAction>;

class ActionInstant : public FiniteTimeAction {
public:
    // Ignores the frame time and goes straight to the end state with t = 1. A wrapper that drives
    // an instant action through update() alone, as EaseAction does, bypasses this method, so done_
    // stays false there.
    void step(float) override { update(1); done_ = true; }
    bool isDone() const override { return done_; }
    // Clearing done_ lets the same object run again when it is restarted.
    void startWithTarget(Node* t) override { FiniteTimeAction::startWithTarget(t); done_ = false; }
private:
    bool done_ = false;
};

class ActionInterval : public FiniteTimeAction {
public:
    // Resets all timing, so one object can be run many times. Overrides call this version as well
    // as reading their own start values; one that left it out would begin with the elapsed time of
    // the previous run.
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        elapsed_ = 0;
        firstTick_ = true;
    }
    void step(float dt) override;
    // The firstTick_ test matters for a duration of 0: 0 >= 0 holds straight after the start, and
    // without the test the action would count as done before it had been stepped and shown its
    // result.
    bool isDone() const override { return !firstTick_ && elapsed_ >= duration_; }
    double elapsed() const { return elapsed_; }
protected:
    // A negative duration is stored as 0, so create(-1) behaves like a zero-length action.
    explicit ActionInterval(double d) { duration_ = d < 0 ? 0 : d; }
    double elapsed_ = 0;
    bool firstTick_ = true;
};

// ---- instant ----
class CallFunc : public ActionInstant {
public:
    static std::unique_ptr<CallFunc> create(std::function<void()> fn);
    // Calling an empty std::function throws, so a CallFunc made without a function does nothing
    // instead.
    void update(double) override { if (fn_) fn_(); }
    // Copies the function object: values it captured are duplicated, while pointers and references
    // still lead to the same objects.
    std::unique_ptr<Action> clone() const override { return create(fn_); }
private:
    std::function<void()> fn_;
};
class Show : public ActionInstant {
public:
    static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }
    // Uses target_ without a check, as Hide, Place and RemoveSelf do, so startWithTarget() must
    // have been called with a real node first.
    void update(double) override { target_->setVisible(true); }
    std::unique_ptr<Action> clone() const override { return create(); }
};
class Hide : public ActionInstant {
public:
    static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }
    void update(double) override { target_->setVisible(false); }
    std::unique_ptr<Action> clone() const override { return create(); }
};
class Place : public ActionInstant {
public:
    static std::unique_ptr<Place> create(Vec2 p);
    void update(double) override { target_->setPosition(p_); }
    std::unique_ptr<Action> clone() const override { return create(p_); }
private:
    Vec2 p_;
};
class RemoveSelf : public ActionInstant {
public:
    static std::unique_ptr<RemoveSelf> create() { return std::make_unique<RemoveSelf>(); }
    void update(double) override { target_->removeFromParent(); }
    std::unique_ptr<Action> clone() const override { return create(); }
};

// ---- interval ----
class DelayTime : public ActionInterval {
public:
    static std::unique_ptr<DelayTime> create(double d) { return std::unique_ptr<DelayTime>(new DelayTime(d)); }
    // Nothing to change on the node; the duration alone is the effect, because it holds back
    // whatever waits for this action to finish.
    void update(double) override {}
    std::unique_ptr<Action> clone() const override { return create(duration_); }
private:
    explicit DelayTime(double d) : ActionInterval(d) {}
};

// Moves that add their change since the previous step, so several moves on one node combine: what
// others moved the node by meanwhile carries the start point along.
class RelativeMove : public ActionInterval {
public:
    void startWithTarget(Node* t) override;
protected:
    RelativeMove(double d, Vec2 delta) : ActionInterval(d), delta_(delta) {}
    // Takes the whole offset since the start, not the change since the last step. A MoveBy of
    // (100, 0) passes (25, 0) at t = 0.25 and (50, 0) at t = 0.5.
    void placeAt(Vec2 offsetFromStart);
    Vec2 delta_, start_, previous_;
};

class MoveBy : public RelativeMove {
public:
    static std::unique_ptr<MoveBy> create(double d, Vec2 delta) { return std::unique_ptr<MoveBy>(new MoveBy(d, delta)); }
    // t is not clamped, so an ease that overshoots carries the node past the end for a while: with
    // a delta of 100, t = 1.1 asks for an offset of 110.
    void update(double t) override { placeAt(delta_ * static_cast<float>(t)); }
    std::unique_ptr<Action> clone() const override { return create(duration_, delta_); }
protected:
    MoveBy(double d, Vec2 delta) : RelativeMove(d, delta) {}
};
class MoveTo : public MoveBy {
public:
    static std::unique_ptr<MoveTo> create(double d, Vec2 to) { return std::unique_ptr<MoveTo>(new MoveTo(d, to)); }
    void startWithTarget(Node* t) override;
    // Hands on to_ and not delta_, so a copy aims for the same point from wherever its own node
    // stands when it starts.
    std::unique_ptr<Action> clone() const override { return create(duration_, to_); }
private:
    // The distance depends on where the node is at the start, which is unknown here, so the base
    // gets a zero delta. MoveTo inherits update(), which reads only delta_; startWithTarget() is
    // therefore the place where to_ has to be turned into a delta.
    MoveTo(double d, Vec2 to) : MoveBy(d, {}), to_(to) {}
    Vec2 to_;
};

class JumpBy : public RelativeMove {
public:
    static std::unique_ptr<JumpBy> create(double d, Vec2 delta, float height, int jumps) {
        return std::unique_ptr<JumpBy>(new JumpBy(d, delta, height, jumps));
    }
    void update(double t) override;
    std::unique_ptr<Action> clone() const override { return create(duration_, delta_, height_, jumps_); }
protected:
    JumpBy(double d, Vec2 delta, float h, int j) : RelativeMove(d, delta), height_(h), jumps_(j) {}
    float height_;
    int jumps_;
};
class JumpTo : public JumpBy {
public:
    static std::unique_ptr<JumpTo> create(double d, Vec2 to, float height, int jumps) {
        return std::unique_ptr<JumpTo>(new JumpTo(d, to, height, jumps));
    }
    void startWithTarget(Node* t) override;
    // Needed although JumpBy has a clone(): the inherited one would build a plain JumpBy with a
    // fixed offset and lose the destination.
    std::unique_ptr<Action> clone() const override { return create(duration_, to_, height_, jumps_); }
private:
    // Zero delta for the same reason as in MoveTo: the offset is not known until the start.
    JumpTo(double d, Vec2 to, float h, int j) : JumpBy(d, {}, h, j), to_(to) {}
    Vec2 to_;
};

class RotateTo : public ActionInterval {
public:
    static std::unique_ptr<RotateTo> create(double d, float deg) { return std::unique_ptr<RotateTo>(new RotateTo(d, deg)); }
    void startWithTarget(Node* t) override;
    // Writes an absolute angle worked out from the start, so rounding does not build up over the
    // steps. With start_ 30 and diff_ 60, t = 0.5 gives 60 and t = 1 gives 90.
    void update(double t) override { target_->setRotation(static_cast<float>(start_ + diff_ * t)); }
    std::unique_ptr<Action> clone() const override { return create(duration_, to_); }
private:
    RotateTo(double d, float deg) : ActionInterval(d), to_(deg) {}
    float to_, start_ = 0, diff_ = 0;
};
class RotateBy : public ActionInterval {
public:
    static std::unique_ptr<RotateBy> create(double d, float deg) { return std::unique_ptr<RotateBy>(new RotateBy(d, deg)); }
    // Reads the rotation afresh on each start, so repeated runs add up: turning by 90 from 0 ends
    // at 90, and the next run goes from 90 to 180.
    void startWithTarget(Node* t) override { ActionInterval::startWithTarget(t); start_ = t->rotation(); }
    // Sets start plus change as an absolute value. Unlike the relative moves, this overwrites any
    // rotation given to the node by others during the run.
    void update(double t) override { target_->setRotation(static_cast<float>(start_ + by_ * t)); }
    std::unique_ptr<Action> clone() const override { return create(duration_, by_); }
private:
    RotateBy(double d, float deg) : ActionInterval(d), by_(deg) {}
    float by_, start_ = 0;
};

class ScaleTo : public ActionInterval {
public:
    static std::unique_ptr<ScaleTo> create(double d, float s) { return create(d, s, s); }
    static std::unique_ptr<ScaleTo> create(double d, float sx, float sy) {
        return std::unique_ptr<ScaleTo>(new ScaleTo(d, sx, sy));
    }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    std::unique_ptr<Action> clone() const override { return create(duration_, endX_, endY_); }
protected:
    ScaleTo(double d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    float endX_, endY_, startX_ = 1, startY_ = 1, dx_ = 0, dy_ = 0;
};
class ScaleBy : public ScaleTo {
public:
    static std::unique_ptr<ScaleBy> create(double d, float s) { return create(d, s, s); }
    static std::unique_ptr<ScaleBy> create(double d, float sx, float sy) {
        return std::unique_ptr<ScaleBy>(new ScaleBy(d, sx, sy));
    }
    void startWithTarget(Node* t) override;
    std::unique_ptr<Action> clone() const override { return create(duration_, byX_, byY_); }
private:
    // The factors go to the base as its end values and are also kept in byX_ and byY_, so clone()
    // can pass on the original factors whatever a run does to endX_ and endY_.
    ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    float byX_, byY_;
};

class FadeTo : public ActionInterval {
public:
    static std::unique_ptr<FadeTo> create(double d, uint8_t to) { return std::unique_ptr<FadeTo>(new FadeTo(d, to)); }
    // The fade begins at the node's present opacity, whatever that is; the 255 in from_ is only a
    // placeholder until then.
    void startWithTarget(Node* t) override { ActionInterval::startWithTarget(t); from_ = t->opacity(); }
    void update(double t) override;
    std::unique_ptr<Action> clone() const override { return create(duration_, to_); }
protected:
    FadeTo(double d, uint8_t to) : ActionInterval(d), to_(to) {}
    uint8_t to_, from_ = 255;
};
class FadeIn : public FadeTo {
public:
    static std::unique_ptr<FadeIn> create(double d) { return std::unique_ptr<FadeIn>(new FadeIn(d)); }
    std::unique_ptr<Action> clone() const override { return create(duration_); }
private:
    // Sets only the goal of 255. The start value still comes from the node, so a node that is to
    // appear from nothing must have opacity 0 before this runs.
    explicit FadeIn(double d) : FadeTo(d, 255) {}
};
class FadeOut : public FadeTo {
public:
    static std::unique_ptr<FadeOut> create(double d) { return std::unique_ptr<FadeOut>(new FadeOut(d)); }
    std::unique_ptr<Action> clone() const override { return create(duration_); }
private:
    explicit FadeOut(double d) : FadeTo(d, 0) {}
};

class Blink : public ActionInterval {
public:
    static std::unique_ptr<Blink> create(double d, int times) { return std::unique_ptr<Blink>(new Blink(d, times)); }
    // The visibility has to be read here, before the first update(): later on the flag may hold a
    // state that the blinking itself has set.
    void startWithTarget(Node* t) override { ActionInterval::startWithTarget(t); wasVisible_ = t->isVisible(); }
    void update(double t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override { return create(duration_, times_); }
private:
    Blink(double d, int times) : ActionInterval(d), times_(times) {}
    int times_;
    bool wasVisible_ = true;
};

// Calls fn(t) with the normalised time: for timed changes of properties that have no action of their own.
class ActionTween : public ActionInterval {
public:
    static std::unique_ptr<ActionTween> create(double d, std::function<void(double)> fn) {
        return std::unique_ptr<ActionTween>(new ActionTween(d, std::move(fn)));
    }
    // fn_ gets t as it comes, which under an overshooting ease can lie outside 0..1. It is not
    // given the node, so whatever it captures by pointer or reference must outlive the action.
    void update(double t) override { if (fn_) fn_(t); }
    std::unique_ptr<Action> clone() const override { return create(duration_, fn_); }
private:
    ActionTween(double d, std::function<void(double)> fn) : ActionInterval(d), fn_(std::move(fn)) {}
    std::function<void(double)> fn_;
};

// ---- composition ----
// The actions given to a Sequence or Spawn, as one list.
template <class... A>
std::vector<ActionPtr> actionList(A&&... a) {
    // Filled by push_back because an initializer list would have to copy its elements and a
    // unique_ptr can't be copied. The fold keeps the argument order, so (a, b, c) becomes [a, b,
    // c]. Arguments must be temporaries or moved, and must be finite actions; a RepeatForever does
    // not convert and fails to compile.
    std::vector<ActionPtr> v;
    (v.push_back(ActionPtr(std::forward<A>(a))), ...);
    return v;
}
// Sequence and Spawn give the result to create(), which takes ownership, so the list must hold new
// objects and not share any with the source.
std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions);

class Sequence : public ActionInterval {
public:
    static std::unique_ptr<Sequence> create(std::vector<ActionPtr> actions);
    // The vector from actionList() fits both overloads equally well. The language then prefers the
    // one that is not a template, so the call ends there instead of recursing.
    template <class... A>
    static std::unique_ptr<Sequence> create(A&&... a) { return create(actionList(std::forward<A>(a)...)); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    // Each child has its own target_, which the base stop() does not reach; Spawn and Repeat
    // override it for the same reason.
    void stop() override;
    // Only the list is copied. A clone taken half-way through a run has current_ at 0 and so
    // begins with the first action.
    std::unique_ptr<Action> clone() const override { return create(cloneAll(actions_)); }
private:
    explicit Sequence(std::vector<ActionPtr> a);
    std::vector<ActionPtr> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;      // first action not yet finished
    bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
public:
    static std::unique_ptr<Spawn> create(std::vector<ActionPtr> actions);
    template <class... A>
    static std::unique_ptr<Spawn> create(A&&... a) { return create(actionList(std::forward<A>(a)...)); }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override { return create(cloneAll(actions_)); }
private:
    explicit Spawn(std::vector<ActionPtr> a);
    std::vector<ActionPtr> actions_;
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    static std::unique_ptr<Repeat> create(ActionPtr inner, uint32_t times);
    void startWithTarget(Node* t) override;
    void update(double t) override;
    void stop() override;
    // There are two ways to finish: the total time running out, or done_ being set before that.
    bool isDone() const override { return ActionInterval::isDone() || done_; }
    // The inner action holds run state and has a single owner, so every copy needs an inner action
    // of its own.
    std::unique_ptr<Action> clone() const override { return create(inner_->cloneFinite(), times_); }
    uint32_t completed() const { return completed_; }
private:
    Repeat(ActionPtr inner, uint32_t times);
    ActionPtr inner_;
    uint32_t times_, completed_ = 0;
    bool done_ = false;
};

// Derives from Action directly because it has no duration. It therefore can't become an ActionPtr,
// and the compiler keeps it out of sequences, spawns, repeats and eases, which all need a finite
// length.
class RepeatForever : public Action {
public:
    static std::unique_ptr<RepeatForever> create(ActionPtr inner);
    void startWithTarget(Node* t) override;
    void step(float dt) override;
    // It does not end by itself; it runs until it is stopped or its node goes away.
    bool isDone() const override { return false; }
    void stop() override;
    std::unique_ptr<Action> clone() const override { return create(inner_->cloneFinite()); }
private:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    ActionPtr inner_;
    double innerElapsed_ = 0;
};

// Runs an action on another node, from this node's action list. It ends early if that node is freed.
class TargetedAction : public ActionInterval {
public:
    static std::unique_ptr<TargetedAction> create(Node* other, ActionPtr action);
    void startWithTarget(Node* t) override;
    void update(double t) override;
    void stop() override;
    // The copy acts on the same other node as the original, not on the node that runs the copy.
    std::unique_ptr<Action> clone() const override { return create(other_.get(), action_->cloneFinite()); }
private:
    TargetedAction(Node* other, ActionPtr a);
    // The other node can go away while this action is still running, since the action belongs to a
    // different node; a plain pointer could not tell.
    NodeRef other_;
    ActionPtr action_;
};

// ---- eases ----
enum class EaseKind {
    In, Out, InOut,  // power curves with a rate
    SineIn, SineOut, SineInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    ElasticIn, ElasticOut, ElasticInOut,  // parameter = period
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
};
// Maps linear time to eased time. param is the rate for In, Out and InOut and the period for the
// elastic kinds.
double easeValue(EaseKind kind, double t, double param);

class EaseAction : public ActionInterval {
public:
    static std::unique_ptr<EaseAction> create(EaseKind kind, ActionPtr inner, double param = 0);
    // Both parts must be started: this object keeps the time, while the inner action needs the
    // target and its start values.
    void startWithTarget(Node* t) override { ActionInterval::startWithTarget(t); inner_->startWithTarget(t); }
    // The inner action is driven through update() alone. Its step() is not called, so its own
    // elapsed time stands still, and its isDone() must not be used to tell whether the ease has
    // finished.
    void update(double t) override { inner_->update(easeValue(kind_, t, param_)); }
    // The inner action goes first, so that one with clean-up of its own, such as Blink, is stopped
    // while the wrapper is still intact.
    void stop() override { inner_->stop(); ActionInterval::stop(); }
    std::unique_ptr<Action> clone() const override { return create(kind_, inner_->cloneFinite(), param_); }
private:
    EaseAction(EaseKind k, ActionPtr inner, double p);
    EaseKind kind_;
    ActionPtr inner_;
    double param_;
};

// Short names for the common eases.
inline ActionPtr EaseElasticOut(ActionPtr a, double period = 0.3) { return EaseAction::create(EaseKind::ElasticOut, std::move(a), period); }
// The period has a default here because create() would otherwise supply 0.
inline ActionPtr EaseElasticIn(ActionPtr a, double period = 0.3) { return EaseAction::create(EaseKind::ElasticIn, std::move(a), period); }
inline ActionPtr EaseExponentialIn(ActionPtr a) { return EaseAction::create(EaseKind::ExponentialIn, std::move(a)); }
inline ActionPtr EaseExponentialOut(ActionPtr a) { return EaseAction::create(EaseKind::ExponentialOut, std::move(a)); }
inline ActionPtr EaseExponentialInOut(ActionPtr a) { return EaseAction::create(EaseKind::ExponentialInOut, std::move(a)); }
inline ActionPtr EaseSineIn(ActionPtr a) { return EaseAction::create(EaseKind::SineIn, std::move(a)); }
inline ActionPtr EaseSineOut(ActionPtr a) { return EaseAction::create(EaseKind::SineOut, std::move(a)); }
inline ActionPtr EaseSineInOut(ActionPtr a) { return EaseAction::create(EaseKind::SineInOut, std::move(a)); }
inline ActionPtr EaseBackOut(ActionPtr a) { return EaseAction::create(EaseKind::BackOut, std::move(a)); }
inline ActionPtr EaseBounceOut(ActionPtr a) { return EaseAction::create(EaseKind::BounceOut, std::move(a)); }
// The rate has no default in these three, so the caller must choose the strength of the curve.
inline ActionPtr EaseIn(ActionPtr a, double rate) { return EaseAction::create(EaseKind::In, std::move(a), rate); }
inline ActionPtr EaseOut(ActionPtr a, double rate) { return EaseAction::create(EaseKind::Out, std::move(a), rate); }
inline ActionPtr EaseInOut(ActionPtr a, double rate) { return EaseAction::create(EaseKind::InOut, std::move(a), rate); }

}  // namespace eng
