// The two shared ceremony mechanisms on plain sprites: the armed script (one armed control, marked in
// its opacity, the only one that reacts, shown by the hint hand) and drag to place (pick, follow,
// drop tests while moving, the flight home under the touch lock).
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/ArmedScript.h"
#include "app/DragToPlace.h"
#include "app/SceneKit.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

// A layer with three 110 x 110 badges in a row and a hint hand; the null device is enough.
struct Board {
    gametest::Game g{768, 1024, false};
    game::GameLayer* layer = nullptr;
    eng::Sprite* badges[3]{};
    eng::Sprite* hand = nullptr;
    game::ArmedScript script;

    Board() {
        auto scene = eng::Scene::create();
        layer = scene->addChild(std::make_unique<game::GameLayer>());
        const eng::Vec2 at[] = {{100, 100}, {300, 100}, {500, 100}};
        for (int i = 0; i < 3; ++i) badges[i] = createSprite(layer, "uiNext.png", at[i]);
        hand = createSprite(layer, "commonHint.png", game::kParkPosition);
        hand->setVisible(false);
        script.setHintHand(hand);
        eng::Director::instance().runWithScene(std::move(scene));
        g.step();
    }
};

const game::ArmedScript::Marks kSwitch{254, 255};  // armed at 254, rests at 255
const game::ArmedScript::Marks kTool{255, 150};    // armed at 255, rests dimmed

}  // namespace

TEST(ArmedScript, ExactlyOneControlIsArmedAndItsMarkIsTheOpacity) {
    Board b;
    int a = b.script.add(b.badges[0], kSwitch);
    int t1 = b.script.add(b.badges[1], kTool);
    int t2 = b.script.add(b.badges[2], kTool);
    EXPECT_EQ(b.badges[0]->opacity(), 255);
    EXPECT_EQ(b.badges[1]->opacity(), 150);
    EXPECT_EQ(b.script.armedControl(), -1);

    b.script.arm(a);
    EXPECT_EQ(b.badges[0]->opacity(), 254);
    b.script.arm(t1);
    EXPECT_EQ(b.badges[0]->opacity(), 255) << "arming another control puts the first back to rest";
    EXPECT_EQ(b.badges[1]->opacity(), 255);
    EXPECT_EQ(b.script.armedControl(), t1);

    // A carried tool hides its resting sprite but keeps its mark; arming the next still disarms it.
    b.badges[1]->setVisible(false);
    EXPECT_FALSE(b.script.isArmed(t1));
    EXPECT_TRUE(b.script.marked(t1));
    b.script.arm(t2);
    EXPECT_EQ(b.badges[1]->opacity(), 150);

    b.script.disarm(t2, 0);
    EXPECT_EQ(b.badges[2]->opacity(), 0) << "a used-up control can be given its own mark";
    EXPECT_EQ(b.script.armedControl(), -1);
}

TEST(ArmedScript, OnlyTheArmedControlUnderTheTouchReactsWhateverTheOthersHold) {
    Board b;
    int gas = b.script.add(b.badges[0], kSwitch);
    int oven = b.script.add(b.badges[1], kSwitch);
    int boxed = b.script.add(b.badges[2], kTool, eng::Rect{600, 600, 100, 100});
    b.script.arm(oven);
    struct Case {
        const char* what;
        eng::Vec2 at;
        int expected;
    };
    // The gas switch is on (tag 1) and the oven off (tag 0): tags mean nothing to the script.
    b.badges[0]->setTag(1);
    const Case cases[] = {
        {"the armed control", {300, 100}, oven},
        {"the armed control's edge", {350, 150}, oven},
        {"an unarmed switch that is on", {100, 100}, -1},
        {"an unarmed tool", {500, 100}, -1},
        {"nothing", {700, 900}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(b.script.hit(c.at), c.expected) << c.what;

    // The opacity is the state: whatever puts the gas switch at 254 arms it, and arming the oven again
    // takes that back.
    b.badges[0]->setOpacity(254);
    EXPECT_EQ(b.script.hit({100, 100}), gas);
    b.script.arm(oven);
    EXPECT_EQ(b.badges[0]->opacity(), 255);
    EXPECT_EQ(b.script.hit({100, 100}), -1);

    // A control with an area answers there and not on its picture.
    b.script.arm(boxed);
    EXPECT_EQ(b.script.hit({500, 100}), -1);
    EXPECT_EQ(b.script.hit({650, 650}), boxed);

    // Hidden, or busy when asked for an idle one, it does not react.
    b.script.arm(oven);
    SimpleEffect(b.badges[1]);
    EXPECT_EQ(b.script.hit({300, 100}, true), -1);
    EXPECT_EQ(b.script.hit({300, 100}), oven);
    b.badges[1]->setVisible(false);
    EXPECT_EQ(b.script.hit({300, 100}), -1);
}

TEST(ArmedScript, TheHintHandShowsTheArmedGestureAndArmingAloneLeavesItAlone) {
    Board b;
    int c = b.script.add(b.badges[0], kTool);
    b.script.arm(c);
    EXPECT_FALSE(b.hand->isVisible()) << "arming without a gesture does not touch the hand";

    b.script.arm(c, game::HintGesture::tap({120, 80}));
    b.g.seconds(0.1);
    EXPECT_TRUE(b.hand->isVisible());
    EXPECT_EQ(b.hand->position(), (eng::Vec2{120, 80}));
    EXPECT_GT(b.hand->numberOfRunningActions(), 0u);

    b.script.hint(game::HintGesture::drag({100, 100}, {300, 300}));
    b.g.seconds(0.3);
    EXPECT_EQ(b.hand->position(), (eng::Vec2{100, 100})) << "the drag waits 0.5 s at its start";
    b.g.step(71);  // 1.48 s in: the jump is nearly over
    EXPECT_NEAR(b.hand->position().x, 300, 10);
    EXPECT_NEAR(b.hand->position().y, 300, 12);

    game::parkHint(b.hand);
    EXPECT_FALSE(b.hand->isVisible());
    EXPECT_EQ(b.hand->position(), game::kParkPosition);
    EXPECT_EQ(b.hand->numberOfRunningActions(), 0u);
}

TEST(DragToPlace, PicksOnlyAnIdleItemAndHoldsItAtItsOffset) {
    Board b;
    eng::Sprite* held = createSprite(b.layer, "uiNext.png", {0, 0});
    game::DragToPlace drag(b.layer);
    int i = drag.add({b.badges[0], held, {0, 50}, b.badges[0]->position()});
    EXPECT_EQ(held->position(), game::kParkPosition);

    SimpleEffect(b.badges[0]);
    EXPECT_FALSE(drag.pick(i, {100, 100})) << "a bouncing item cannot be picked";
    EXPECT_EQ(drag.active(), game::DragToPlace::kNone);
    b.g.seconds(0.5);
    ASSERT_TRUE(drag.pick(i, {100, 100}));
    EXPECT_EQ(held->position(), (eng::Vec2{100, 150}));
    drag.follow({200, 300});
    EXPECT_EQ(held->position(), (eng::Vec2{200, 350}));

    // While its held copy flies home it cannot be picked again either.
    drag.release(0.25f);
    EXPECT_FALSE(drag.pick(i, {100, 100}));
    b.g.seconds(0.4);
    EXPECT_TRUE(drag.pick(i, {100, 100}));
}

TEST(DragToPlace, TargetsTestTheHeldCopyNotTheFinger) {
    Board b;
    eng::Sprite* held = createSprite(b.layer, "uiNext.png", {0, 0});  // 110 x 110
    game::DragToPlace drag(b.layer);
    int i = drag.add({b.badges[0], held, {0, 50}, b.badges[0]->position()});
    ASSERT_TRUE(drag.pick(i, {100, 100}));
    const auto area = game::DropTarget::inArea({95, 325, 190, 70});
    const auto point = game::DropTarget::atPoint({400, 700});
    struct Case {
        const char* what;
        eng::Vec2 finger;
        bool inArea, onPoint;
    };
    const Case cases[] = {
        {"finger in the area, held copy above it", {150, 350}, false, false},
        {"finger 50 below the area", {150, 280}, true, false},
        {"held copy's box holds the point", {380, 630}, false, true},
        {"held copy's box just misses the point", {460, 650}, false, false},
    };
    for (const Case& c : cases) {
        drag.follow(c.finger);
        EXPECT_EQ(drag.over(area), c.inArea) << c.what;
        EXPECT_EQ(drag.over(point), c.onPoint) << c.what;
    }
    drag.drop();
    EXPECT_FALSE(drag.over(area)) << "nothing held, nothing over";
    EXPECT_EQ(held->position(), game::kParkPosition);
}

TEST(DragToPlace, ReleaseFliesHomeInItsTimeUnderTheTouchLockThenLands) {
    Board b;
    b.layer->touchListener = b.layer->addTouchListener(eng::TouchListener::create());
    eng::Sprite* held = createSprite(b.layer, "uiNext.png", {0, 0});
    game::DragToPlace drag(b.layer);
    int i = drag.add({b.badges[1], held, {0, 0}, {300, 100}});
    ASSERT_TRUE(drag.pick(i, {300, 500}));
    bool landed = false;
    EXPECT_EQ(drag.release(0.3f, 0.32f, [&] { landed = true; }), i);
    EXPECT_EQ(drag.active(), game::DragToPlace::kNone);
    EXPECT_FALSE(b.layer->touchListener->isEnabled());
    b.g.seconds(0.15);
    EXPECT_GT(held->position().y, 100);
    EXPECT_LT(held->position().y, 500);
    EXPECT_FALSE(landed);
    b.g.seconds(0.2);
    EXPECT_TRUE(landed);
    EXPECT_EQ(held->position(), game::kParkPosition);
    b.g.seconds(0.1);
    EXPECT_TRUE(b.layer->touchListener->isEnabled());

    // From a given point, and with nothing active the release does nothing.
    const eng::Vec2 from{211, 393};
    drag.flyHome(i, 0.25f, 0, {}, &from);
    EXPECT_EQ(held->position(), from);
    b.g.step(3);
    EXPECT_LT(held->position().distance({300, 100}), from.distance({300, 100}));
    EXPECT_EQ(drag.release(0.25f), game::DragToPlace::kNone);
}

TEST(DragToPlace, AnItemCarriedItselfStaysInPlaceWhenAddedAndRestsWhereItWasPicked) {
    Board b;
    game::DragToPlace drag(b.layer);
    int i = drag.add({.resting = b.badges[2], .carriedItself = true});
    EXPECT_EQ(b.badges[2]->position(), (eng::Vec2{500, 100})) << "no copy, so nothing is parked";

    b.badges[2]->setPosition(520, 140);  // it slid on since it was added
    ASSERT_TRUE(drag.pick(i, {530, 150}));
    EXPECT_EQ(b.badges[2]->position(), (eng::Vec2{520, 140})) << "picking does not jump it under the finger";
    EXPECT_EQ(drag.item(i).home, (eng::Vec2{520, 140}));
    drag.follow({200, 600});
    EXPECT_EQ(b.badges[2]->position(), (eng::Vec2{200, 600}));
    EXPECT_TRUE(drag.over(game::DropTarget::inArea({150, 550, 100, 100})));

    drag.release(0.3f);
    EXPECT_FALSE(drag.pick(i, {200, 600})) << "flying home, it is busy";
    b.g.seconds(0.5);
    EXPECT_EQ(b.badges[2]->position(), (eng::Vec2{520, 140})) << "it rests at home, not parked";
    EXPECT_TRUE(drag.pick(i, {520, 140}));
    EXPECT_EQ(drag.drop(), i);
    EXPECT_EQ(b.badges[2]->position(), game::kParkPosition) << "an item used up in place is parked";
}
