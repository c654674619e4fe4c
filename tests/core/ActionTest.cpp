/*
 * Drives actions and scheduled callbacks by stepping a small node tree by hand at 60 frames per
 * second, with no window or real clock. Each test enters a root node into the tree, attaches
 * actions to a child or callbacks to the root, steps, and takes the root out again before it goes
 * out of scope. A table covers the values of actions over time. The other tests cover order within
 * a frame, and actions that remove, stop or outlive the nodes they work on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/actions/Action.h"
#include "engine/platform/Harness.h"

using namespace eng;

namespace {

// Runs an action on a fresh node and samples a property after a given number of seconds.
struct Sample {
    const char* name;
    std::function<std::unique_ptr<Action>()> make;
    // May be left empty when the node's default state is the right starting point.
    std::function<void(Node&)> setup;
    double seconds;
    std::function<float(const Node&)> read;
    float expected;
};

float stepAndRead(const Sample& s) {
    Node root;
    root.enterTree();
    // The tree owns the child; n is only a borrowed pointer and is valid as long as the root
    // lives.
    auto* n = root.addChild(Node::create());
    // Has to come before runAction, because relative actions such as MoveBy build on the value
    // they find when they start.
    if (s.setup) s.setup(*n);
    n->runAction(s.make());
    // First step shows t = 0, then each step adds 1/60 s.
    int frames = static_cast<int>(std::lround(s.seconds * 60));
    // The <= adds the step that shows t = 0: 0.5 s is 30 frames and takes 31 steps, and a sample
    // at 0 s still gets one. The frame count is rounded because a product such as 0.2 * 60 need
    // not come out as a whole number.
    for (int i = 0; i <= frames; ++i) Node::stepTree(&root, 1.0f / 60);
    float v = s.read(*n);
    root.exitTree();
    return v;
}

auto X = [](const Node& n) { return n.position().x; };
auto Y = [](const Node& n) { return n.position().y; };
auto SX = [](const Node& n) { return n.scaleX(); };
auto SY = [](const Node& n) { return n.scaleY(); };
auto ROT = [](const Node& n) { return n.rotation(); };
auto OP = [](const Node& n) { return static_cast<float>(n.opacity()); };
// Visibility is read as 1 or 0 so that it fits the same float comparison as the other properties.
auto VIS = [](const Node& n) { return n.isVisible() ? 1.f : 0.f; };

}  // namespace

TEST(Actions, ValuesOverTime) {
    // Some expected values worked out: two jumps in 1 s take 0.5 s each, so the first peaks at
    // 0.25 s. From 0 the short way to 350 degrees is -10. Three moves of 0.5 s have done two and a
    // half rounds at 1.25 s, giving 25. EaseSineOut at half time is sin(45 degrees), or 70.71.
    // EaseExponentialIn is 2^-5 - 0.001, or 3.025, and EaseExponentialOut is 1 - 2^-5, or 96.875.
    // EaseElasticOut at 0.2 is 1 + 2^-2 * sin(150 degrees), or 112.5.
    const Sample table[] = {
        {"MoveTo half", [] { return MoveTo::create(1, {100, 0}); }, nullptr, 0.5, X, 50},
        {"MoveTo end", [] { return MoveTo::create(1, {100, 0}); }, nullptr, 1.0, X, 100},
        {"MoveTo past end stays", [] { return MoveTo::create(1, {100, 0}); }, nullptr, 2.0, X, 100},
        {"MoveBy from start value", [] { return MoveBy::create(1, {10, 20}); }, [](Node& n) { n.setPosition(5, 5); }, 1.0, Y, 25},
        {"MoveTo zero duration", [] { return MoveTo::create(0, {7, 0}); }, nullptr, 0.0, X, 7},
        {"Place", [] { return Place::create({3, 4}); }, nullptr, 0.0, Y, 4},
        {"JumpBy peak at quarter", [] { return JumpBy::create(1, {0, 0}, 50, 2); }, nullptr, 0.25, Y, 50},
        {"JumpBy lands", [] { return JumpBy::create(1, {100, 0}, 50, 2); }, nullptr, 1.0, Y, 0},
        {"JumpTo x", [] { return JumpTo::create(1, {80, 0}, 30, 1); }, nullptr, 1.0, X, 80},
        {"RotateBy", [] { return RotateBy::create(1, 90); }, nullptr, 0.5, ROT, 45},
        {"RotateTo short way", [] { return RotateTo::create(1, 350); }, nullptr, 1.0, ROT, -10},
        {"ScaleTo uniform", [] { return ScaleTo::create(1, 2); }, nullptr, 0.5, SX, 1.5},
        {"ScaleTo xy", [] { return ScaleTo::create(1, 1, 3); }, nullptr, 1.0, SY, 3},
        {"ScaleBy relative", [] { return ScaleBy::create(1, 2); }, [](Node& n) { n.setScale(0.5f); }, 1.0, SX, 1},
        {"FadeOut", [] { return FadeOut::create(1); }, nullptr, 0.5, OP, 127},
        {"FadeIn from 0", [] { return FadeIn::create(2); }, [](Node& n) { n.setOpacity(0); }, 2.0, OP, 255},
        {"FadeTo", [] { return FadeTo::create(1, 100); }, nullptr, 1.0, OP, 100},
        {"Hide", [] { return Hide::create(); }, nullptr, 0.0, VIS, 0},
        {"Show", [] { return Show::create(); }, [](Node& n) { n.setVisible(false); }, 0.0, VIS, 1},
        {"Blink restores visibility", [] { return Blink::create(1, 3); }, nullptr, 1.5, VIS, 1},
        {"Delay then move", [] { return Sequence::create(DelayTime::create(1), MoveBy::create(1, {60, 0})); }, nullptr, 1.5, X, 30},
        {"Spawn scales and moves", [] { return Spawn::create(MoveTo::create(1, {10, 0}), ScaleTo::create(2, 3)); }, nullptr, 1.0, SX, 2},
        {"Repeat of moves", [] { return Repeat::create(MoveBy::create(0.5, {10, 0}), 3); }, nullptr, 1.25, X, 25},
        {"RepeatForever wraps", [] { return RepeatForever::create(Sequence::create(ScaleTo::create(1, 0.95f), ScaleTo::create(1, 1))); }, nullptr, 2.5, SX, 0.975f},
        {"EaseSineOut half", [] { return EaseSineOut(MoveTo::create(1, {100, 0})); }, nullptr, 0.5, X, 70.7107f},
        {"EaseExponentialIn half", [] { return EaseExponentialIn(MoveTo::create(1, {100, 0})); }, nullptr, 0.5, X, 3.025f},
        {"EaseExponentialOut half", [] { return EaseExponentialOut(MoveTo::create(1, {100, 0})); }, nullptr, 0.5, X, 96.875f},
        {"EaseElasticOut overshoots", [] { return EaseElasticOut(MoveTo::create(1, {100, 0}), 0.3); }, nullptr, 0.2, X, 112.5f},
        {"EaseElasticOut ends exact", [] { return EaseElasticOut(MoveTo::create(1, {100, 0}), 0.3); }, nullptr, 1.0, X, 100},
        {"EaseSineInOut half", [] { return EaseSineInOut(MoveTo::create(1, {100, 0})); }, nullptr, 0.5, X, 50},
    };
    // The tolerance absorbs the rounding error of adding up many steps of 1/60 s. The name tells
    // which row failed.
    for (const auto& s : table) EXPECT_NEAR(stepAndRead(s), s.expected, 0.6f) << s.name;
}

TEST(Actions, SequenceOfInstantActionsRunsInOneFrame) {
    Node root;
    root.enterTree();
    auto* n = root.addChild(Node::create());
    std::vector<int> calls;
    n->runAction(Sequence::create(CallFunc::create([&] { calls.push_back(1); }), Place::create({5, 5}),
                                  CallFunc::create([&] { calls.push_back(2); }), Hide::create(),
                                  CallFunc::create([&] { calls.push_back(3); })));
    // A single step must run all five: an instant action takes no time, so the sequence has to go
    // on to the next one within the same step.
    Node::stepTree(&root, 1.0f / 60);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(n->isVisible());
    // The finished sequence is dropped in the step that ends it, not one step later.
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    root.exitTree();
}

TEST(Actions, CallbackAfterDelayFiresOnceAtTheRightFrame) {
    Node root;
    root.enterTree();
    auto* n = root.addChild(Node::create());
    int fired = 0, frameFired = -1;
    n->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([&] { ++fired; })));
    // 120 frames are 2 s, well past the 0.5 s delay, so a callback that fired again would be
    // counted.
    for (int f = 0; f < 120; ++f) {
        Node::stepTree(&root, 1.0f / 60);
        // Keeps only the first frame on which the callback had run.
        if (fired && frameFired < 0) frameFired = f;
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(frameFired, 30);  // frame 0 shows t = 0; 30 frames of 1/60 s later the delay is over
    root.exitTree();
}

TEST(Actions, RepeatWithHugeCountKeepsRunningAndCounting) {
    Node root;
    root.enterTree();
    auto* n = root.addChild(Node::create());
    // The count is the largest 32-bit unsigned value, so adding even 1 to it would wrap to 0 and
    // end the repeat at once. At 2 s a round, the whole would last about 8.6 billion seconds.
    auto rep = Repeat::create(Sequence::create(ScaleTo::create(1, 0.95f), ScaleTo::create(1, 1.0f)), 4294967295u);
    // Taken before ownership moves to the node. It stays valid because the repeat is still running
    // when it is read.
    Repeat* r = rep.get();
    n->runAction(std::move(rep));
    for (int i = 0; i <= 60 * 9; ++i) Node::stepTree(&root, 1.0f / 60);  // 9 s = 4.5 cycles
    EXPECT_EQ(r->completed(), 4u);
    // After 9 s four rounds of 2 s are complete and the fifth is 1 s in, just where the shrinking
    // half ends at 0.95.
    EXPECT_NEAR(n->scaleX(), 0.95f, 0.002f);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    root.exitTree();
}

TEST(Actions, NodeRemovingItselfFromItsOwnCallback) {
    Node root;
    root.enterTree();
    auto* n = root.addChild(Node::create());
    int after = 0;
    // The node leaves the tree while its own action list is being stepped, so the stepping code
    // must cope with the list's owner going away in the middle of the loop.
    n->runAction(Sequence::create(CallFunc::create([n] { n->removeFromParent(); }),
                                  CallFunc::create([&] { ++after; })));
    // A second action on the same node, so there is still something left in the list after the
    // removal.
    n->runAction(MoveBy::create(1, {10, 0}));
    Node::stepTree(&root, 1.0f / 60);
    // The child is unlinked at once, before purgeRemoved is called.
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(after, 0) << "actions die with their node";
    Node::purgeRemoved();
    // One more step after the purge shows that the tree holds no leftover reference to the node.
    Node::stepTree(&root, 1.0f / 60);
    root.exitTree();
}

TEST(Actions, StopAllFromInsideACallbackStopsTheRest) {
    Node root;
    root.enterTree();
    auto* n = root.addChild(Node::create());
    int later = 0;
    // Both callbacks would normally run in the same step, so the sequence has to notice between
    // two of its parts that it has been stopped.
    n->runAction(Sequence::create(CallFunc::create([n] { n->stopAllActions(); }), CallFunc::create([&] { ++later; })));
    for (int i = 0; i < 3; ++i) Node::stepTree(&root, 1.0f / 60);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    root.exitTree();
}

TEST(Actions, TargetedActionEndsQuietlyWhenItsTargetIsFreed) {
    Node root;
    root.enterTree();
    auto* runner = root.addChild(Node::create());
    auto* other = root.addChild(Node::create());
    // The action runs on one node but moves another, so the target can disappear while the action
    // lives on.
    runner->runAction(TargetedAction::create(other, MoveTo::create(1, {100, 0})));
    for (int i = 0; i < 10; ++i) Node::stepTree(&root, 1.0f / 60);
    // Shows that the action really was moving its target before the target is taken away.
    EXPECT_GT(other->position().x, 0);
    other->removeFromParent();
    Node::purgeRemoved();
    // With the ten steps above this makes 80, past the 60 that the move needs, so the action has
    // had time to end on the runner.
    for (int i = 0; i < 70; ++i) Node::stepTree(&root, 1.0f / 60);  // must not touch freed memory
    EXPECT_EQ(runner->numberOfRunningActions(), 0u);
    root.exitTree();
}

TEST(Scheduling, OnceEveryAndUnschedule) {
    Node root;
    root.enterTree();
    int once = 0, every = 0;
    // The name is the key by which a callback is later queried or cancelled.
    root.scheduleOnce([&] { ++once; }, 0.5f, "once");
    root.schedule([&](float) { ++every; }, "tick", 0.25f);
    for (int i = 0; i < 60; ++i) Node::stepTree(&root, 1.0f / 60);
    EXPECT_EQ(once, 1);
    // In one second a 0.25 s interval fits four times, but the fourth falls right at the last
    // step, so rounding decides whether it is still counted.
    EXPECT_GE(every, 3);
    EXPECT_LE(every, 4);
    root.unschedule("tick");
    int before = every;
    for (int i = 0; i < 60; ++i) Node::stepTree(&root, 1.0f / 60);
    EXPECT_EQ(every, before);
    // A one-time callback gives up its name after firing, with no unschedule needed.
    EXPECT_FALSE(root.isScheduled("once"));
    root.exitTree();
}
