/*
 * Checks node geometry, child order, the mapping between frame pixels and design points, the
 * delivery of touches and keys, scene replacement and the tracking of background state. Frame
 * pixels count y downwards and design points count it upwards, so expected values flip between the
 * two. The input tests run a scene in a Harness, step once so that it is up, then send events and
 * compare what the listener callbacks recorded. Raw events put in with queueInput are handled by
 * the next step, so a check has to come after one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/actions/Action.h"
#include "engine/events/Listeners.h"
#include "engine/platform/Harness.h"
#include "engine/platform/Window.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {
// Compares the lower-left corner and the size, with a small tolerance because rotation and scaling
// are done in floating point.
void expectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 1e-3);
    EXPECT_NEAR(r.minY(), y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}
}  // namespace

TEST(SceneGraph, BoundingBoxUnderAnchorScaleRotationAndParentScale) {
    Node parent;
    auto* n = parent.addChild(Node::create());
    n->setContentSize({100, 50});
    n->setPosition(200, 300);

    // The position is where the anchor lands: half of 100 x 50 taken off (200,300) gives the
    // corner (150,275).
    n->setAnchorPoint({0.5f, 0.5f});
    expectRect(n->boundingBox(), 150, 275, 100, 50);

    // Anchored at its top-left corner, the box hangs below the position: 300 - 50 = 250.
    n->setAnchorPoint({0, 1});
    expectRect(n->boundingBox(), 200, 250, 100, 50);

    n->setAnchorPoint({0.5f, 0.5f});
    // Scaling happens about the anchor, so the box becomes 200 x 25 and its corner (200 - 100, 300
    // - 12.5).
    n->setScale(2, 0.5f);
    expectRect(n->boundingBox(), 100, 287.5f, 200, 25);

    n->setScale(1);
    // Width and height trade places around the same centre: (200 - 25, 300 - 50).
    n->setRotation(90);  // clockwise: the wide box stands up
    expectRect(n->boundingBox(), 175, 250, 50, 100);

    n->setRotation(0);
    parent.setScale(2);  // the parent's scale is not part of the box in the parent's space...
    expectRect(n->boundingBox(), 150, 275, 100, 50);
    expectRect(n->worldBoundingBox(), 300, 550, 200, 100);  // ...but is of the world box
}

// The expected point also fixes the pivot: a plain Node turns about its own lower-left corner.
// About the middle of the 10 x 10 box, (10,0) would land on (0,0) instead of (0,-10).
TEST(SceneGraph, ClockwiseRotationAndNodeSpaceRoundTrip) {
    Node n;
    n.setContentSize({10, 10});
    n.setRotation(90);
    Vec2 p = n.convertToWorldSpace({10, 0});  // local +x turns to screen -y when turning clockwise
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
    Vec2 back = n.convertToNodeSpace(p);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

// Unlike a plain Node, a Layer pivots on its middle, so the centre maps to itself and the top edge
// comes down to 512 + 384 = 896.
TEST(SceneGraph, LayerScalesAboutItsCentre) {
    Layer layer;  // design size 768 x 1024
    layer.setScale(1.0f, 0.75f);
    Vec2 centre = layer.convertToWorldSpace({384, 512});
    EXPECT_NEAR(centre.x, 384, 1e-3);
    EXPECT_NEAR(centre.y, 512, 1e-3);
    Vec2 top = layer.convertToWorldSpace({384, 1024});
    EXPECT_NEAR(top.y, 512 + 512 * 0.75f, 1e-3);
}

TEST(SceneGraph, ZOrderTiesKeepInsertionOrderAndReorderMoves) {
    Node root;
    auto* a = root.addChild(Node::create(), 1);
    auto* b = root.addChild(Node::create(), 0);
    auto* c = root.addChild(Node::create(), 1);
    auto* d = root.addChild(Node::create(), -1);
    // Sorted by z, with a before c because both have z 1 and a was added first.
    EXPECT_EQ(root.children(), (std::vector<Node*>{d, b, a, c}));
    a->setLocalZOrder(5);
    EXPECT_EQ(root.children().back(), a);
    std::vector<Node*> drawn;
    // The parent takes its turn between its children below zero and the rest, so d, at -1, is
    // drawn behind root.
    root.forEachInDrawOrder([&](Node* n) { drawn.push_back(n); });
    EXPECT_EQ(drawn, (std::vector<Node*>{d, &root, b, c, a}));
}

// Each axis is scaled on its own, with no bars and no kept aspect ratio: x = px * 768 / fw and y =
// 1024 - py * 1024 / fh. Pixel (540,480) of a 1080 x 1920 frame gives 384 and 1024 - 256 = 768.
TEST(SceneGraph, FrameToDesignMappingStretchesOverWholeFrame) {
    struct Case { float fw, fh, px, py, dx, dy; };
    const Case cases[] = {
        {768, 1024, 0, 0, 0, 1024},         // top-left pixel is the design's top-left
        {768, 1024, 384, 512, 384, 512},
        {1080, 1920, 1080, 1920, 768, 0},   // bottom-right
        {1080, 1920, 540, 480, 384, 768},
        {1080, 2340, 270, 2340, 192, 0},
        {1080, 2340, 1080, 1170, 768, 512},
        {1200, 1280, 600, 320, 384, 768},
        {1200, 1280, 300, 1280, 192, 0},
    };
    for (auto& c : cases) {
        Vec2 d = frameToDesign({c.px, c.py}, {c.fw, c.fh}, {768, 1024});
        EXPECT_NEAR(d.x, c.dx, 1e-3) << c.fw << "x" << c.fh;
        EXPECT_NEAR(d.y, c.dy, 1e-3) << c.fw << "x" << c.fh;
        // The way back has a looser tolerance, because going from design to a larger frame also
        // enlarges the rounding error.
        Vec2 back = designToFrame(d, {c.fw, c.fh}, {768, 1024});
        EXPECT_NEAR(back.x, c.px, 1e-2);
        EXPECT_NEAR(back.y, c.py, 1e-2);
    }
}

// The last Harness flag is off here, which leaves the design resolution unset until the test sets
// it.
TEST(SceneGraph, WindowSizeIsTheFrameUntilTheDesignResolutionIsSet) {
    Harness h({1080, 1920, false, false});
    EXPECT_EQ(h.director().windowSize(), Size(1080, 1920));
    h.director().setDesignResolution({768, 1024});
    EXPECT_EQ(h.director().windowSize(), Size(768, 1024));
}

// ---- touches ----
namespace {

// A running, empty scene with a log that listeners on different nodes share, so a test can check
// the order between them as well as who was called. The callbacks capture this, so the object must
// not be moved or copied once listen() has been used.
struct TouchScene {
    Harness h{{768, 1024, false, true}};
    Scene* scene = nullptr;
    std::vector<std::string> log;

    // The claim argument is what onBegan returns, that is, whether the listener wants the rest of
    // the touch. The returned pointer lets a test change the listener later; the node owns it.
    TouchListener* listen(Node* n, const std::string& name, bool claim, bool swallow) {
        auto l = TouchListener::create();
        l->swallowTouches = swallow;
        l->onBegan = [this, name, claim](const Touch&) { log.push_back(name + ":began"); return claim; };
        l->onMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        l->onEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        return n->addTouchListener(std::move(l));
    }
    TouchScene() {
        auto s = Scene::create();
        // The pointer is taken before the move, which leaves s empty.
        scene = s.get();
        h.run(std::move(s));
        h.step();
    }
};

}  // namespace

// Both listeners claim the touch, so whatever the back one misses is due to the front one
// swallowing it. Without swallowing, both hear each phase, front first. A disabled listener is
// passed over and swallows nothing, even if it is in front.
TEST(Touch, FrontNodeFirstSwallowStopsAndEnabledFlagGates) {
    TouchScene t;
    auto* back = t.scene->addChild(Node::create(), 0);
    auto* front = t.scene->addChild(Node::create(), 10);
    t.listen(back, "back", true, false);
    auto* fl = t.listen(front, "front", true, true);

    t.h.tap({10, 10});
    EXPECT_EQ(t.log, (std::vector<std::string>{"front:began", "front:ended"}));

    t.log.clear();
    fl->swallowTouches = false;
    t.h.tap({10, 10});
    EXPECT_EQ(t.log, (std::vector<std::string>{"front:began", "back:began", "front:ended", "back:ended"}));

    t.log.clear();
    fl->setEnabled(false);  // the touch lock
    t.h.tap({10, 10});
    EXPECT_EQ(t.log, (std::vector<std::string>{"back:began", "back:ended"}));
}

// Returning false from onBegan gives up the whole touch, not just its first event.
TEST(Touch, UnclaimedBeganBringsNoMoveOrEnd) {
    TouchScene t;
    t.listen(t.scene, "s", false, false);
    t.h.touchDown({5, 5});
    t.h.touchMove({6, 6});
    t.h.touchUp({6, 6});
    EXPECT_EQ(t.log, (std::vector<std::string>{"s:began"}));
}

TEST(Touch, RemovedNodeNeverHearsAgainAndReaddedNodeDoes) {
    TouchScene t;
    auto* n = t.scene->addChild(Node::create());
    t.listen(n, "n", true, false);
    t.h.touchDown({5, 5});
    // Ownership comes back to the test, so the node and its listener live on outside the scene.
    // That is why adding the node again is enough to make it hear touches, with no new listener.
    auto owned = n->detachFromParent();  // mid-touch
    t.h.touchMove({6, 6});
    t.h.touchUp({6, 6});
    EXPECT_EQ(t.log, (std::vector<std::string>{"n:began"}));

    t.log.clear();
    t.scene->addChild(std::move(owned));
    t.h.tap({5, 5});
    EXPECT_EQ(t.log, (std::vector<std::string>{"n:began", "n:ended"}));

    t.log.clear();
    // The node is not kept this time, so n must not be used after this line.
    n->removeFromParent();
    t.h.tap({5, 5});
    EXPECT_TRUE(t.log.empty());
}

TEST(Touch, HandlerRemovingItsOwnNodeIsSafe) {
    TouchScene t;
    auto* n = t.scene->addChild(Node::create());
    auto l = TouchListener::create();
    int ended = 0;
    // Removes the node that owns the very listener now being called, so dispatch must not rely on
    // either once the callback returns. Although the touch is claimed, no end may follow.
    l->onBegan = [n](const Touch&) { n->removeFromParent(); return true; };
    l->onEnded = [&](const Touch&) { ++ended; };
    n->addTouchListener(std::move(l));
    t.h.tap({1, 1});
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(t.scene->childCount(), 0u);
}

TEST(Touch, LocationArrivesInDesignCoordinatesOnATallFrame) {
    Harness h({1080, 2340, false, true});
    auto s = Scene::create();
    Vec2 got{-1, -1};
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch& t) { got = t.location; return true; };
    s->addTouchListener(std::move(l));
    h.run(std::move(s));
    h.step();
    // 1080 x 2340 pixels: the bottom-left quarter point of the screen
    h.director().queueInput({InputEvent::Type::TouchDown, 0, {270, 1755}});
    h.step();
    // The event was given in frame pixels: 270 * 768 / 1080 = 192, and 1024 - 1755 * 1024 / 2340 =
    // 256.
    EXPECT_NEAR(got.x, 192, 1e-3);
    EXPECT_NEAR(got.y, 256, 1e-3);
}

TEST(Touch, PointsOutsideTheFrameArriveOnItsEdgeAndNonNumbersNever) {
    // A 1080 x 1920 frame over the 768 x 1024 design: frame pixels (x right, y down) to design points.
    Harness h({1080, 1920, false, true});
    auto s = Scene::create();
    std::vector<std::pair<std::string, Vec2>> seen;
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch& t) { seen.push_back({"began", t.location}); return true; };
    l->onMoved = [&](const Touch& t) { seen.push_back({"moved", t.location}); };
    l->onEnded = [&](const Touch& t) { seen.push_back({"ended", t.location}); };
    s->addTouchListener(std::move(l));
    h.run(std::move(s));
    h.step();
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { InputEvent::Type type; Vec2 px; const char* phase; Vec2 design; };
    // One touch runs through all the cases, so their order matters: it begins first and is
    // released last. Coordinates are clamped to the frame before mapping: (-5, -1e30) becomes
    // pixel (0,0), the design's (0,1024), and an infinity counts as the edge on its side. A move
    // that is not a number is dropped, but a release must still arrive or the touch would never
    // end, so it reuses the last good place, (192,0).
    const Case cases[] = {
        {InputEvent::Type::TouchDown, {540, 960}, "began", {384, 512}},
        {InputEvent::Type::TouchMove, {1e30f, 960}, "moved", {768, 512}},
        {InputEvent::Type::TouchMove, {-5, -1e30f}, "moved", {0, 1024}},
        {InputEvent::Type::TouchMove, {inf, -inf}, "moved", {768, 1024}},
        {InputEvent::Type::TouchMove, {nan, 960}, nullptr, {}},  // no place at all: dropped
        {InputEvent::Type::TouchMove, {270, 5000}, "moved", {192, 0}},
        {InputEvent::Type::TouchUp, {nan, nan}, "ended", {192, 0}},  // ends where the finger last was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px.x << "," << c.px.y);
        seen.clear();
        h.director().queueInput({c.type, 0, c.px});
        h.step();
        // No phase means that no callback at all may have run for this event.
        if (!c.phase) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].first, c.phase);
        EXPECT_NEAR(seen[0].second.x, c.design.x, 1e-3);
        EXPECT_NEAR(seen[0].second.y, c.design.y, 1e-3);
    }
}

TEST(Keys, BackKeyFromEscapeAndBackspace) {
    TouchScene t;
    std::vector<KeyCode> released;
    auto k = KeyListener::create();
    k->onKeyReleased = [&](KeyCode c) { released.push_back(c); };
    t.scene->addKeyListener(std::move(k));
    t.h.director().queueInput({InputEvent::Type::KeyUp, 0, {}, KeyCode::Escape});
    t.h.director().queueInput({InputEvent::Type::KeyUp, 0, {}, KeyCode::Backspace});
    t.h.step();
    // Counts only Back, so the test says nothing about whether the original key codes are reported
    // as well.
    int backs = static_cast<int>(std::count(released.begin(), released.end(), KeyCode::Back));
    EXPECT_EQ(backs, 2);
}

TEST(Director, SceneReplacementLeavesNothingOfTheOldSceneAlive) {
    Harness h({768, 1024, false, true});
    auto old = Scene::create();
    Scene* oldPtr = old.get();
    auto* child = oldPtr->addChild(Node::create());
    int calls = 0, touches = 0;
    // Two sources of calls, a repeating action and a scheduled function, because the old scene has
    // to take both with it.
    child->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { ++calls; }))));
    child->schedule([&](float) { ++calls; }, "tick");
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch&) { ++touches; return true; };
    child->addTouchListener(std::move(l));
    // Turns false once the node is destroyed, so it can be asked after the swap, when the plain
    // pointer child would dangle.
    NodeRef watch(child);
    h.run(std::move(old));
    h.step(10);
    // Left pressed on purpose: the touch is still claimed by the old scene when that scene goes.
    h.touchDown({1, 1});
    EXPECT_GT(calls, 0);
    EXPECT_EQ(touches, 1);

    auto next = Scene::create();
    // Stays -1 if the probe never enters, which keeps that apart from 0 (old node already freed)
    // and 1 (still alive).
    int enteredWhileOldRunning = -1;
    // Runs a function at the moment its scene enters, the only point where the order of freeing
    // and entering can be seen.
    struct Probe : Node {
        std::function<void()> fn;
        void onEnter() override { Node::onEnter(); fn(); }
    };
    auto probe = std::make_unique<Probe>();
    probe->fn = [&] { enteredWhileOldRunning = watch ? 1 : 0; };
    next->addChild(std::move(probe));
    h.director().replaceScene(std::move(next));
    EXPECT_TRUE(watch) << "the swap waits for the frame's fixed point";
    h.step();
    EXPECT_EQ(enteredWhileOldRunning, 0) << "the old scene exits and is freed before the new one enters";
    EXPECT_FALSE(watch);
    int before = calls;
    // The release belongs to a touch whose listener is gone, and the tap that follows is a new
    // one; neither may reach the old callback. The thirty steps after them give a leftover timer
    // the time to show itself.
    h.touchUp({1, 1});
    h.tap({1, 1});
    h.step(30);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(touches, 1);
}

// Looks at three moments of a one-second fade. If a step is a sixtieth of a second, ten steps are
// before the middle, forty are past it with the new scene running but deaf to touches, and seventy
// are past the end, when a tap counts again.
TEST(Director, FadeTransitionSwapsHalfWayAndIgnoresInputMeanwhile) {
    Harness h({768, 1024, false, true});
    h.run(Scene::create());
    h.step();
    auto next = Scene::create();
    Scene* nextPtr = next.get();
    int touches = 0;
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch&) { ++touches; return true; };
    nextPtr->addTouchListener(std::move(l));
    h.director().replaceScene(std::move(next), 1.0f);
    h.step(10);
    EXPECT_NE(h.director().runningScene(), nextPtr);
    h.step(30);
    EXPECT_EQ(h.director().runningScene(), nextPtr);
    h.tap({1, 1});
    EXPECT_EQ(touches, 0);
    h.step(30);
    h.tap({1, 1});
    EXPECT_EQ(touches, 1);
}

TEST(Touch, GoingToTheBackgroundLetsGoOfAHeldTouchOnce) {
    TouchScene t;
    auto* n = t.scene->addChild(Node::create());
    n->setContentSize({768, 1024});
    TouchListener* l = t.listen(n, "n", true, true);
    // Added here because listen() sets up only began, moved and ended; an ending by cancellation
    // would otherwise leave no trace in the log.
    l->onCancelled = [&](const Touch&) { t.log.push_back("n:cancelled"); };
    int backgrounds = 0;
    t.h.director().onBackground = [&] { ++backgrounds; };
    t.h.touchDown({100, 100});
    t.h.step();
    t.h.director().queueInput({InputEvent::Type::Background});
    t.h.step();
    // The release that never came, arriving late (a window getting the button-up back), and a move: the
    // touch is over, so neither reaches the listener.
    t.h.touchMove({120, 120});
    t.h.touchUp({120, 120});
    t.h.step();
    // The callback refers to a local that is destroyed before t, so it is taken off while that
    // local still exists.
    t.h.director().onBackground = nullptr;
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(t.log, (std::vector<std::string>{"n:began", "n:cancelled"}));
}

// Being minimised and lacking focus are separate conditions, and the app is in the background
// while either holds. Losing focus, minimising, restoring and regaining focus therefore gives
// Background at the first step, nothing at the next two and Foreground at the last. A new tracker
// starts in the foreground, so an opening FocusGained or Restored says nothing.
TEST(Window, BackgroundAndForegroundAreSaidOnceEachCrossing) {
    using C = BackgroundTracker::Change;
    using T = InputEvent::Type;
    struct Case { const char* name; std::vector<C> changes; std::vector<T> said; };
    const Case cases[] = {
        {"minimised and restored", {C::Minimised, C::Restored}, {T::Background, T::Foreground}},
        {"covered and uncovered", {C::FocusLost, C::FocusGained}, {T::Background, T::Foreground}},
        {"minimising takes the focus too", {C::FocusLost, C::Minimised, C::Restored, C::FocusGained},
         {T::Background, T::Foreground}},
        {"restored but still covered", {C::Minimised, C::FocusLost, C::Restored}, {T::Background}},
        {"focus back while minimised", {C::Minimised, C::FocusLost, C::FocusGained}, {T::Background}},
        {"repeated news changes nothing", {C::FocusGained, C::Restored, C::FocusLost, C::FocusLost},
         {T::Background}},
    };
    for (const Case& c : cases) {
        BackgroundTracker tracker;
        std::vector<T> said;
        for (C change : c.changes)
            if (auto e = tracker.apply(change)) said.push_back(*e);
        EXPECT_EQ(said, c.said) << c.name;
        // The tracker's state must agree with the last event it gave out; with no event yet, that
        // means the foreground.
        EXPECT_EQ(tracker.inBackground(), !said.empty() && said.back() == T::Background) << c.name;
    }
}
