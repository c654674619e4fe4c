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
    // Declared first, so it is built before the constructor body creates sprites and, as members
    // are destroyed in reverse order, goes last, after the script that refers to those sprites.
    gametest::Game g{768, 1024, false};
    // The layer, badges and hand are plain pointers into the scene's tree. They own nothing and
    // are usable only while that scene lives.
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
        // The hand starts hidden and parked, so a test that finds it visible knows that a gesture
        // showed it.
        hand->setVisible(false);
        script.setHintHand(hand);
        // Handing over the scene moves its owning pointer, not the scene itself, so the layer and
        // sprite pointers taken above stay good.
        eng::Director::instance().runWithScene(std::move(scene));
        g.step();
    }
};

// The same opacity means opposite things for the two kinds: 255 is a switch at rest but a tool
// that is armed. A sprite's opacity can therefore only be judged against the marks its own control
// was added with.
const game::ArmedScript::Marks kSwitch{254, 255};  // armed at 254, rests at 255
const game::ArmedScript::Marks kTool{255, 150};    // armed at 255, rests dimmed

}  // namespace

TEST(ArmedScript, ExactlyOneControlIsArmedAndItsMarkIsTheOpacity) {
    Board b;
    // Adding a control also puts its sprite at its resting mark, which is why the tools read 150
    // below before anything has been armed.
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
    // Being armed takes both the mark and a visible sprite, while marked() looks at the opacity
    // alone. The difference lets a scene tell a tool that is being carried from one that was put
    // back to rest.
    EXPECT_FALSE(b.script.isArmed(t1));
    EXPECT_TRUE(b.script.marked(t1));
    b.script.arm(t2);
    EXPECT_EQ(b.badges[1]->opacity(), 150);

    // The second argument replaces the resting mark for this one call: the tool goes to 0 instead
    // of its usual 150.
    b.script.disarm(t2, 0);
    EXPECT_EQ(b.badges[2]->opacity(), 0) << "a used-up control can be given its own mark";
    EXPECT_EQ(b.script.armedControl(), -1);
}

TEST(ArmedScript, OnlyTheArmedControlUnderTheTouchReactsWhateverTheOthersHold) {
    Board b;
    int gas = b.script.add(b.badges[0], kSwitch);
    int oven = b.script.add(b.badges[1], kSwitch);
    // The area covers x and y from 600 to 700, far from the badge's own place at (500, 100), so a
    // hit can come from only one of the two.
    int boxed = b.script.add(b.badges[2], kTool, eng::Rect{600, 600, 100, 100});
    b.script.arm(oven);
    struct Case {
        const char* what;
        eng::Vec2 at;
        int expected;
    };
    // The gas switch is on (tag 1) and the oven off (tag 0): tags mean nothing to the script.
    b.badges[0]->setTag(1);
    // A badge is 110 wide and placed by its centre, so the oven covers x 245 to 355 and y 45 to
    // 155. The edge case at (350, 150) is just 5 inside both limits.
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
    // Gas and oven both carry the armed mark at this moment, and the script was never told about
    // the gas switch: hit() reads the sprites, not a remembered number.
    EXPECT_EQ(b.script.hit({100, 100}), gas);
    b.script.arm(oven);
    // Arming works from the sprites too. It puts the gas switch back to 255 although that switch
    // was not armed through the script.
    EXPECT_EQ(b.badges[0]->opacity(), 255);
    EXPECT_EQ(b.script.hit({100, 100}), -1);

    // A control with an area answers there and not on its picture.
    b.script.arm(boxed);
    EXPECT_EQ(b.script.hit({500, 100}), -1);
    EXPECT_EQ(b.script.hit({650, 650}), boxed);

    // Hidden, or busy when asked for an idle one, it does not react.
    b.script.arm(oven);
    // The bounce is a running action on the sprite. It matters only to the call that passes true
    // for an idle control; the plain call still answers during the bounce.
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
    // 71 frames at 60 a second are 1.18 s, which with the 0.3 s above makes 1.48 s since the drag
    // hint began.
    b.g.step(71);  // 1.48 s in: the jump is nearly over
    EXPECT_NEAR(b.hand->position().x, 300, 10);
    EXPECT_NEAR(b.hand->position().y, 300, 12);

    game::parkHint(b.hand);
    EXPECT_FALSE(b.hand->isVisible());
    EXPECT_EQ(b.hand->position(), game::kParkPosition);
    // Parking has to end the gesture's actions as well, or they would move the hand away from its
    // parking place on the next frame.
    EXPECT_EQ(b.hand->numberOfRunningActions(), 0u);
}

TEST(DragToPlace, PicksOnlyAnIdleItemAndHoldsItAtItsOffset) {
    Board b;
    eng::Sprite* held = createSprite(b.layer, "uiNext.png", {0, 0});
    game::DragToPlace drag(b.layer);
    // The fields are the resting sprite, the copy that is carried, the copy's offset from the
    // finger and the home it flies back to. Adding the item parks the copy at once, wherever it
    // stood.
    int i = drag.add({b.badges[0], held, {0, 50}, b.badges[0]->position()});
    EXPECT_EQ(held->position(), game::kParkPosition);

    SimpleEffect(b.badges[0]);
    EXPECT_FALSE(drag.pick(i, {100, 100})) << "a bouncing item cannot be picked";
    EXPECT_EQ(drag.active(), game::DragToPlace::kNone);
    // Long enough for the bounce to end. The refused pick left nothing active, so the same item
    // can simply be asked for again.
    b.g.seconds(0.5);
    ASSERT_TRUE(drag.pick(i, {100, 100}));
    // The copy goes to the finger plus the offset at the pick itself, without waiting for a move:
    // (100, 100) + (0, 50) = (100, 150).
    EXPECT_EQ(held->position(), (eng::Vec2{100, 150}));
    drag.follow({200, 300});
    EXPECT_EQ(held->position(), (eng::Vec2{200, 350}));

    // While its held copy flies home it cannot be picked again either.
    drag.release(0.25f);
    // The resting badge is still here; it is the copy that moves. The default busy rule therefore
    // has to look at both sprites, or a second pick would seize a copy in mid-flight.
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
    // The area spans x 95 to 285 and y 325 to 395, and it is the held copy's position that must
    // lie in it. An area target and a point target work the other way round from each other: the
    // point has to lie inside the copy's box.
    const auto area = game::DropTarget::inArea({95, 325, 190, 70});
    const auto point = game::DropTarget::atPoint({400, 700});
    struct Case {
        const char* what;
        eng::Vec2 finger;
        bool inArea, onPoint;
    };
    // With the offset of 50, a finger at (150, 350) holds the copy at (150, 400), 5 above the
    // area, though its box still overlaps it. A finger at (380, 630) gives a box of x 325 to 435
    // and y 625 to 735, which holds (400, 700); at (460, 650) the box starts at x 405 and misses
    // by 5.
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
    // The touch lock works by disabling the layer's own listener, so the layer needs one here for
    // the lock to be observed.
    b.layer->touchListener = b.layer->addTouchListener(eng::TouchListener::create());
    eng::Sprite* held = createSprite(b.layer, "uiNext.png", {0, 0});
    game::DragToPlace drag(b.layer);
    int i = drag.add({b.badges[1], held, {0, 0}, {300, 100}});
    // Picking by number does not test where the touch is: this point is 400 above the badge.
    // Choosing an item by position is the work of itemAt() and pickAt().
    ASSERT_TRUE(drag.pick(i, {300, 500}));
    bool landed = false;
    EXPECT_EQ(drag.release(0.3f, 0.32f, [&] { landed = true; }), i);
    // The item stops being active as soon as it is released, not when it lands. During the flight
    // it is the busy rule and the touch lock that keep it from being taken again.
    EXPECT_EQ(drag.active(), game::DragToPlace::kNone);
    EXPECT_FALSE(b.layer->touchListener->isEnabled());
    b.g.seconds(0.15);
    EXPECT_GT(held->position().y, 100);
    EXPECT_LT(held->position().y, 500);
    EXPECT_FALSE(landed);
    // 0.35 s have now passed, beyond the 0.3 s flight, so the callback has run and the copy has
    // gone from home to its parking place.
    b.g.seconds(0.2);
    EXPECT_TRUE(landed);
    EXPECT_EQ(held->position(), game::kParkPosition);
    b.g.seconds(0.1);
    EXPECT_TRUE(b.layer->touchListener->isEnabled());

    // From a given point, and with nothing active the release does nothing.
    const eng::Vec2 from{211, 393};
    // The optional start point places the copy there at once, before any frame runs. The flight is
    // asked for by the item's number and needs no item to be held.
    drag.flyHome(i, 0.25f, 0, {}, &from);
    EXPECT_EQ(held->position(), from);
    b.g.step(3);
    EXPECT_LT(held->position().distance({300, 100}), from.distance({300, 100}));
    // A flight started with flyHome() does not make its item active, so there is nothing for this
    // release to act on and it returns kNone.
    EXPECT_EQ(drag.release(0.25f), game::DragToPlace::kNone);
}

TEST(DragToPlace, AnItemCarriedItselfStaysInPlaceWhenAddedAndRestsWhereItWasPicked) {
    Board b;
    game::DragToPlace drag(b.layer);
    // Neither a copy nor a home is given: the sprite itself is moved, and its home is read from
    // its position when it is picked.
    int i = drag.add({.resting = b.badges[2], .carriedItself = true});
    EXPECT_EQ(b.badges[2]->position(), (eng::Vec2{500, 100})) << "no copy, so nothing is parked";

    b.badges[2]->setPosition(520, 140);  // it slid on since it was added
    ASSERT_TRUE(drag.pick(i, {530, 150}));
    EXPECT_EQ(b.badges[2]->position(), (eng::Vec2{520, 140})) << "picking does not jump it under the finger";
    // The home is the place it had slid to, not the (500, 100) it had when added, so a failed drop
    // brings it back to where the player took it.
    EXPECT_EQ(drag.item(i).home, (eng::Vec2{520, 140}));
    // The distance between finger and sprite at the pick is not kept. It was picked 10 to the side
    // of its centre, yet the first move puts it exactly at the finger (plus the offset, here
    // zero).
    drag.follow({200, 600});
    EXPECT_EQ(b.badges[2]->position(), (eng::Vec2{200, 600}));
    EXPECT_TRUE(drag.over(game::DropTarget::inArea({150, 550, 100, 100})));

    drag.release(0.3f);
    EXPECT_FALSE(drag.pick(i, {200, 600})) << "flying home, it is busy";
    b.g.seconds(0.5);
    EXPECT_EQ(b.badges[2]->position(), (eng::Vec2{520, 140})) << "it rests at home, not parked";
    EXPECT_TRUE(drag.pick(i, {520, 140}));
    // With no copy to put away, drop() parks the sprite itself. A scene that wants it to stay
    // where it was put has to use leave() instead.
    EXPECT_EQ(drag.drop(), i);
    EXPECT_EQ(b.badges[2]->position(), game::kParkPosition) << "an item used up in place is parked";
}

TEST(ArmedScript, AControlInAZoomedSubLayerAnswersWhereItIsSeen) {
    Board b;
    // A picture zoomed to twice its size and moved: the badge at (50, 50) inside it is seen at (300, 400).
    eng::Node* zoomed = b.layer->addChild(std::make_unique<eng::Node>());
    zoomed->setScale(2);
    zoomed->setPosition({200, 300});
    // Its place on the layer is 2 x 50 + 200 = 300 across and 2 x 50 + 300 = 400 up. Its doubled
    // box runs there from 190 to 410 and from 290 to 510, so (405, 505) is inside and (415, 515)
    // outside.
    eng::Sprite* inZoom = createSprite(zoomed, "uiNext.png", {50, 50});  // 110 x 110, seen 220 x 220
    int c = b.script.add(inZoom, kTool);
    b.script.arm(c);
    b.g.step();
    struct Case {
        const char* what;
        eng::Vec2 at;
        int expected;
    };
    // Until a touch space is set, a point is compared directly with the sprite's box in its
    // parent's coordinates. That fits only when touches are given in that parent's space.
    const Case unset[] = {{"points taken in the sub-layer's own space", {50, 50}, c}, {"where it is seen", {300, 400}, -1}};
    for (const Case& k : unset) EXPECT_EQ(b.script.hit(k.at), k.expected) << k.what;
    b.script.setTouchSpace(b.layer);
    const Case seen[] = {
        {"where it is seen", {300, 400}, c},
        {"inside the zoomed picture's edge", {405, 505}, c},
        {"outside it", {415, 515}, -1},
        {"its unzoomed place", {50, 50}, -1},
    };
    for (const Case& k : seen) EXPECT_EQ(b.script.hit(k.at), k.expected) << k.what;
    // A control of the layer itself is still tested as before.
    int flat = b.script.add(b.badges[0], kTool);
    b.script.arm(flat);
    EXPECT_EQ(b.script.hit({100, 100}), flat);
}

TEST(ArmedScript, AFreeOrderGroupIsUsableInAnyOrderUntilEachIsUsed) {
    Board b;
    int first = b.script.add(b.badges[0], kTool);
    int second = b.script.add(b.badges[1], kTool);
    int third = b.script.add(b.badges[2], kTool);
    b.script.arm(first);
    // The group is armed as a whole: its members get their armed marks together, and a control
    // outside it, here the first, loses its own.
    b.script.armGroup({second, third});
    EXPECT_EQ(b.badges[0]->opacity(), 150) << "arming a group puts the rest back";
    EXPECT_EQ(b.script.armedControls(), (std::vector<int>{second, third}));
    EXPECT_EQ(b.script.hit({500, 100}), third) << "the later one first";
    EXPECT_EQ(b.script.hit({300, 100}), second);
    EXPECT_EQ(b.script.hit({100, 100}), -1);

    // Disarming one member touches that member only, whereas arm() below ends the whole group by
    // putting the second back to rest.
    b.script.disarm(third);
    EXPECT_EQ(b.script.hit({500, 100}), -1) << "used, it no longer reacts";
    EXPECT_EQ(b.script.hit({300, 100}), second) << "the other stays usable";
    b.script.arm(first);
    EXPECT_EQ(b.script.armedControls(), (std::vector<int>{first}));
}

TEST(ArmedScript, HintKindsSlideAndDemonstrationMoveTheFingertipAlongTheirPoints) {
    Board b;
    // Slide: at A at once, then a steady move to B over a second.
    game::showHint(b.hand, game::HintGesture::slide({200, 300}, {400, 300}));
    b.g.step();
    EXPECT_NEAR(b.hand->position().x, 200, 5);
    b.g.seconds(0.5);
    EXPECT_NEAR(b.hand->position().x, 300, 10) << "half way after half the time";
    EXPECT_EQ(b.hand->position().y, 300);
    b.g.seconds(0.55);
    // 1.05 s and a frame have passed, so the one-second move is over and the finger stands exactly
    // at its end.
    EXPECT_EQ(b.hand->position(), (eng::Vec2{400, 300}));

    // Demonstration: nothing before its first wait, then the start, the jump and the moves.
    game::showHint(b.hand, game::HintGesture::demo({150, 200}, {300, 600}, {{500, 600}}, 1, eng::Vec2{150, 200}));
    b.g.seconds(0.9);
    // A new gesture replaces the old one without moving the hand: it keeps the slide's end point
    // until the first wait of 1 s is over.
    EXPECT_EQ(b.hand->position(), (eng::Vec2{400, 300})) << "still where it was during the first wait";
    b.g.seconds(0.3);
    EXPECT_EQ(b.hand->position(), (eng::Vec2{150, 200})) << "standing at the start";
    b.g.seconds(1.0);  // 0.5 s standing and 0.8 s jumping are over
    EXPECT_NEAR(b.hand->position().x, 300, 60);
    EXPECT_GT(b.hand->position().y, 300) << "on its way along the moves";
    // The waits so far add up to 2.65 s. Taking off the first wait of 1 s, 0.5 s standing and 0.8
    // s jumping leaves 0.35 s for the move.
    b.g.seconds(0.45);  // 0.35 s into the move to (500, 600)
    EXPECT_GT(b.hand->position().x, 400);
    EXPECT_NEAR(b.hand->position().y, 600, 1);
    b.g.seconds(0.3);
    EXPECT_EQ(b.hand->position(), (eng::Vec2{150, 200})) << "the next round stands at the start again";

    // Raising the start moves only the start.
    game::HintGesture raised = game::HintGesture::demo({150, 200}, {300, 600}).startRaisedBy(40);
    EXPECT_EQ(raised.from, (eng::Vec2{150, 240}));
    EXPECT_EQ(raised.to, (eng::Vec2{300, 600}));
}

TEST(DragToPlace, TheItemsOptionsDecideWhatFollowsWhatHidesAndHowTheFlightEnds) {
    using Landing = game::DragToPlace::Landing;
    struct Case {
        const char* what;
        bool itself;
        bool hides;
        Landing landing;
        bool copyFollows;       // else the resting sprite itself follows
        bool restingShownHeld;  // while held
        bool copyParkedAfter;   // after the flight (else it stands at home)
    };
    const Case cases[] = {
        {"a copy, the item stays", false, false, Landing::Park, true, true, true},
        {"a copy, the item hides until it lands", false, true, Landing::Park, true, false, true},
        {"a copy that stays standing at home", false, true, Landing::Stand, true, false, false},
        {"the item itself", true, false, Landing::Park, false, true, false},
        {"the item itself (hiding means nothing)", true, true, Landing::Stand, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh board for each case, because the previous one leaves its badge and copy moved
        // and possibly hidden.
        Board b;
        eng::Sprite* resting = b.badges[1];
        eng::Sprite* copy = createSprite(b.layer, "uiNext.png", {0, 0});
        game::DragToPlace drag(b.layer);
        int i = drag.add({.resting = resting, .held = c.itself ? nullptr : copy, .offset = {0, 50},
                          .home = {300, 100}, .carriedItself = c.itself, .hidesWhileHeld = c.hides,
                          .landing = c.landing});
        ASSERT_TRUE(drag.pick(i, {400, 400}));
        eng::Sprite* follows = c.copyFollows ? copy : resting;
        // Only a copy is checked here: it jumps to the finger plus the offset when picked, while
        // an item carried itself stays put until the first move.
        if (c.copyFollows) EXPECT_EQ(follows->position(), (eng::Vec2{400, 450}));
        drag.follow({420, 500});
        // From the first move on the offset counts for both kinds: (420, 500) + (0, 50) = (420,
        // 550).
        EXPECT_EQ(follows->position(), (eng::Vec2{420, 550}));
        EXPECT_EQ(resting->isVisible(), c.restingShownHeld);
        EXPECT_TRUE(drag.over(game::DropTarget::inArea({400, 530, 40, 40})));

        bool landed = false;
        drag.release(0.3f, 0, [&] { landed = true; });
        b.g.seconds(0.4);
        EXPECT_TRUE(landed);
        EXPECT_TRUE(resting->isVisible()) << "shown again when it lands";
        if (c.copyFollows) {
            // A copy that stands is left at (300, 100), the same place as the resting sprite,
            // which is visible again by then. A scene that chooses this landing has two sprites
            // there.
            EXPECT_EQ(copy->position(), (c.copyParkedAfter ? game::kParkPosition : eng::Vec2{300, 100}));
        } else {
            EXPECT_EQ(resting->position(), (eng::Vec2{300, 100})) << "the item stands where it was picked";
        }
    }
}

TEST(DragToPlace, DroppedInPlaceAHiddenItemStaysHidden) {
    Board b;
    eng::Sprite* copy = createSprite(b.layer, "uiNext.png", {0, 0});
    game::DragToPlace drag(b.layer);
    int hidden = drag.add({.resting = b.badges[0], .held = copy, .home = {100, 100}, .hidesWhileHeld = true});
    ASSERT_TRUE(drag.pick(hidden, {200, 600}));
    // Unlike release(), drop() does not bring the resting sprite back. The half second that
    // follows makes sure nothing shows it later either.
    EXPECT_EQ(drag.drop(), hidden);
    b.g.seconds(0.5);
    EXPECT_EQ(copy->position(), game::kParkPosition);
    EXPECT_FALSE(b.badges[0]->isVisible()) << "used up where it was put";
    EXPECT_EQ(drag.active(), game::DragToPlace::kNone);
}

TEST(DragToPlace, HomeTakenAtThePickFollowsAnItemThatSlidIn) {
    for (bool atPick : {false, true}) {
        SCOPED_TRACE(atPick ? "home taken at the pick" : "home as added");
        Board b;
        eng::Sprite* copy = createSprite(b.layer, "uiNext.png", {0, 0});
        game::DragToPlace drag(b.layer);
        // The home given here is the old place in both rounds. With homeAtPick the pick overwrites
        // it, so item(i).home must not be read as the value that was added.
        int i = drag.add({.resting = b.badges[2], .held = copy, .home = {500, 100}, .homeAtPick = atPick});
        b.badges[2]->setPosition({500, 300});  // slid up after it was added
        ASSERT_TRUE(drag.pick(i, {400, 600}));
        drag.release(0.2f);
        b.g.seconds(0.1);
        const eng::Vec2 home = atPick ? eng::Vec2{500, 300} : eng::Vec2{500, 100};
        EXPECT_EQ(drag.item(i).home, home);
        EXPECT_LT(copy->position().distance(home), (eng::Vec2{400, 600}.distance(home))) << "on its way there";
    }
}

TEST(DragToPlace, APickByTouchTakesTheFirstInOrderThatCarriesItsMarkAndIsNotBusy) {
    Board b;
    game::DragToPlace drag(b.layer);
    // Two overlapping items at (300, 100) and (360, 100); the second asks for the armed mark.
    eng::Sprite* left = b.badges[1];
    // The boxes run from 245 to 355 and from 305 to 415 across, so a touch at x 330 lies in both
    // and the order of the list decides.
    eng::Sprite* right = createSprite(b.layer, "uiNext.png", {360, 100});
    int l = drag.add({.resting = left, .held = createSprite(b.layer, "uiNext.png", {0, 0})});
    int r = drag.add({.resting = right, .held = createSprite(b.layer, "uiNext.png", {0, 0}), .pickMark = game::kArmed});
    // It has neither a copy nor carriedItself, so it can be listed among the candidates but never
    // answers.
    int bare = drag.add({.resting = b.badges[0]});  // nothing to carry: a decoration
    struct Case {
        const char* what;
        eng::Vec2 at;
        std::vector<int> order;
        uint8_t leftOpacity, rightOpacity;
        bool leftBounces;
        int expected;
    };
    const uint8_t on = game::kArmed, dim = game::kDone;
    // The two conditions are separate: the mark is asked only of an item that names one, so the
    // left item answers even when dimmed, while a running action rules an item out whatever its
    // opacity. Numbers outside the added items are passed over instead of ending the search.
    const Case cases[] = {
        {"overlap, left first", {330, 100}, {l, r}, on, on, false, l},
        {"overlap, right first", {330, 100}, {r, l}, on, on, false, r},
        {"right dimmed: the left answers", {330, 100}, {r, l}, on, dim, false, l},
        {"left asks for no mark: picked dimmed too", {330, 100}, {l, r}, dim, on, false, l},
        {"left bouncing: the right answers", {330, 100}, {l, r}, on, on, true, r},
        {"a decoration is never picked", {100, 100}, {bare, l}, on, on, false, game::DragToPlace::kNone},
        {"numbers that hold nothing", {330, 100}, {-1, 9, r}, on, on, false, r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        left->setOpacity(c.leftOpacity);
        right->setOpacity(c.rightOpacity);
        left->stopAllActions();
        if (c.leftBounces) SimpleEffect(left);
        // Asking does not pick: no item becomes active, so the cases can share one board.
        EXPECT_EQ(drag.itemAt(c.at, c.order), c.expected);
    }
    left->stopAllActions();
    // The last case left both items at their armed opacity, and the bounce has been stopped, so
    // the right one, first in the order, is taken.
    EXPECT_EQ(drag.pickAt({330, 100}, {r, l}), r);
    EXPECT_EQ(drag.active(), r);
    EXPECT_EQ(drag.item(r).held->position(), (eng::Vec2{330, 100}));
}

TEST(DragToPlace, TheSceneMayReplaceTheBusyRule) {
    Board b;
    game::DragToPlace drag(b.layer);
    eng::Sprite* copy = createSprite(b.layer, "uiNext.png", {0, 0});
    int i = drag.add({.resting = b.badges[0], .held = copy});
    // The item sways for ever; only when it also bounces is it busy.
    b.badges[0]->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 5)));
    EXPECT_FALSE(drag.idle(i)) << "by default any action makes it busy";
    // The rule wants exactly one running action: two, as with sway and bounce, are too many, and
    // none is too few.
    drag.setBusyRule(game::DragToPlace::unlessRunning(1));
    EXPECT_TRUE(drag.idle(i)) << "its sway alone";
    SimpleEffect(b.badges[0]);
    EXPECT_FALSE(drag.idle(i)) << "swaying and bouncing";
    b.badges[0]->stopAllActions();
    EXPECT_FALSE(drag.idle(i)) << "standing still is not the state this rule picks in";

    drag.setBusyRule(game::DragToPlace::restingSpriteActs);
    copy->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 5)));
    EXPECT_TRUE(drag.idle(i)) << "the copy's own actions do not count";
    // The function answers whether the item is busy, so true refuses the pick. At opacity 150 the
    // item is refused, at 255 it can be taken.
    drag.setBusyRule([](const game::DragToPlace::Item& it) { return it.resting->opacity() != 255; });
    b.badges[0]->setOpacity(150);
    EXPECT_FALSE(drag.pick(i, {0, 0}));
    b.badges[0]->setOpacity(255);
    EXPECT_TRUE(drag.pick(i, {0, 0}));
}

TEST(DragToPlace, ABusyRuleByTagPicksOnlyWhileTheTaggedActionRunsAlone) {
    Board b;
    game::DragToPlace drag(b.layer);
    eng::Sprite* plate = b.badges[0];
    int i = drag.add({.resting = plate, .carriedItself = true});
    // Counting actions would not be enough here: a flight home alone is also a single action. The
    // rule therefore looks at the tag as well, and refuses the tagged action when another runs
    // beside it.
    drag.setBusyRule(game::DragToPlace::unlessOnlyRunning(7));
    auto pulse = [plate](int tag) {
        eng::Action* a = plate->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 5)));
        a->setTag(tag);
    };
    struct Case {
        const char* what;
        bool tagged, untagged, flight;
        bool idle;
    };
    const Case cases[] = {
        {"standing still", false, false, false, false},
        {"its pulse alone", true, false, false, true},
        {"another action alone (a flight home)", false, false, true, false},
        {"an action of the same kind with another tag", false, true, false, false},
        {"its pulse while flying home", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plate->stopAllActions();
        if (c.tagged) pulse(7);
        if (c.untagged) pulse(8);
        if (c.flight) plate->runAction(eng::MoveTo::create(1, {50, 50}));
        EXPECT_EQ(drag.idle(i), c.idle);
        EXPECT_EQ(drag.pick(i, {0, 0}), c.idle);
        // Lets go of the plate without starting a flight or parking it, so the next case begins
        // with nothing held. Where the pick was refused this does nothing.
        drag.leave();
    }
}

TEST(DragToPlace, AnItemLeftWhereItStandsIsNeitherFlownHomeNorParked) {
    Board b;
    game::DragToPlace drag(b.layer);
    eng::Sprite* plate = b.badges[0];
    const eng::Vec2 home = plate->position();
    // No home is given, so it comes from the pick below, and the offset first shows when the
    // finger moves.
    int i = drag.add({.resting = plate, .offset = {0, 50}, .carriedItself = true});
    EXPECT_EQ(drag.leave(), game::DragToPlace::kNone) << "nothing is held";
    ASSERT_TRUE(drag.pick(i, home));
    drag.follow({300, 300});
    EXPECT_EQ(drag.leave(), i);
    EXPECT_EQ(drag.active(), game::DragToPlace::kNone);
    // follow() reports whether it moved anything. After leave() it returns false and the plate
    // stays at (300, 300) + (0, 50).
    EXPECT_FALSE(drag.follow({10, 10})) << "no longer under the finger";
    b.g.seconds(1);
    EXPECT_EQ(plate->position(), (eng::Vec2{300, 350})) << "it stays where it was left";
    EXPECT_EQ(plate->numberOfRunningActions(), 0u);
    // Leaving the item did not erase the home stored at its pick, so its number is all that is
    // needed to send it back.
    drag.flyHome(i, 0.25f);
    b.g.seconds(0.5);
    EXPECT_EQ(plate->position(), home) << "and may still be sent home later";
}
