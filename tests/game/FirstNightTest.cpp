// Level 19, the wedding night: what the player arrives with, the five objects armed one at a time in a
// fixed order (a touch on any other does nothing, the child answers where he is drawn in the zoomed room),
// a second tap during a press bounce is not taken, a drag let go short of its place flies back and stays
// armed, an item is placed during the drag as soon as its box covers its place, and the light closes the
// curtains, shows the messages and completes the level exactly once. Short screens shift the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "engine/anim/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "scenes/ceremonies/FirstNight.h"

namespace {

using Night = ceremonytest::Ceremony<FirstNight>;

// The hint that arms each object, in the script's order.
enum Hint { kCameraHint = 1, kKidHint = 2, kLightHint = 3, kGiftHint = 4, kMilkHint = 5 };

bool idleAndArmed(Night& n, int object) {
    return n.view->isArmed(object) && n.view->activeTool == 0 &&
           n.view->script().node(object - 1)->numberOfRunningActions() == 0;
}

void waitUntilArmed(Night& n, int object) {
    for (int i = 0; i < 8 * 60 && !idleAndArmed(n, object); ++i) n.step();
    ASSERT_TRUE(idleAndArmed(n, object)) << "object " << object << " never came to be armed";
}

// Drags from a hint's start to its end in small moves (the finger's path the hint shows).
void dragAlongHint(Night& n, int hint) {
    eng::Vec2 a = FirstNight::hintStart(hint), b = FirstNight::hintEnd(hint);
    std::vector<eng::Vec2> path;
    for (int k = 1; k <= 20; ++k) path.push_back(a + (b - a) * (k / 20.0f));
    n.drag(a, path);
}

// The script's order, and the hint of each object.
constexpr int kOrder[] = {FirstNight::kCamera, FirstNight::kKid, FirstNight::kGift, FirstNight::kMilk, FirstNight::kLight};
int hintOf(int object) {
    const int hints[] = {0, kKidHint, kCameraHint, kLightHint, kGiftHint, kMilkHint};
    return hints[object];
}

// Waits for the object to be armed and makes its gesture where its hint shows it.
void act(Night& n, int object) {
    waitUntilArmed(n, object);
    if (object == FirstNight::kGift || object == FirstNight::kMilk) dragAlongHint(n, hintOf(object));
    else n.tap(FirstNight::hintStart(hintOf(object)));
}

// Plays the script up to the moment `object` is armed and idle.
void playUntilArmed(Night& n, int object) {
    for (int o : kOrder) {
        if (o == object) break;
        act(n, o);
    }
    waitUntilArmed(n, object);
}

eng::Vec2 centre(const eng::Node* node) { return {node->boundingBox().midX(), node->boundingBox().midY()}; }

}  // namespace

TEST(FirstNight, EntrySetsTheBridesMehndiOnlyWhenNoneWasChosenAndAlwaysHerMakeupOfTheNight) {
    struct Case {
        int mehndiBefore, mehndiAfter;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{4, 4}, Case{10, 10}}) {
        SCOPED_TRACE("SelectedMehndi was " + std::to_string(c.mehndiBefore));
        scenetest::SceneRun<FirstNight> run(768, 1024, false);
        SelectedMehndi = c.mehndiBefore;
        for (int i = 0; i < 100; ++i) SetItem[i] = 9;
        ASSERT_NE(run.open(FirstNight::createScene()), nullptr);
        EXPECT_EQ(SelectedMehndi, c.mehndiAfter);
        EXPECT_EQ(SetItem[1], 1);
        EXPECT_EQ(SetItem[2], 3);
        EXPECT_EQ(SetItem[3], 1);
        EXPECT_EQ(SetItem[4], 5);
        EXPECT_EQ(SetItem[0], 9) << "only the entries 1 to 4 change";
        EXPECT_EQ(SetItem[5], 9) << "only the entries 1 to 4 change";
    }
}

TEST(FirstNight, OnEntryNothingIsArmedUntilTheCameraAfterOneSecond) {
    Night n(19);
    FirstNight* v = n.view;
    EXPECT_EQ(v->armedObject(), 0);
    EXPECT_FALSE(v->hintHand->isVisible());
    for (int i : {1, 2}) {
        EXPECT_FALSE(v->placedItems[i]->isVisible());
        EXPECT_GT(v->panelItem(i)->boundingBox().minX(), 768) << "the tray's items wait off the right edge";
    }
    EXPECT_FALSE(v->darkOverlay->isVisible());
    EXPECT_FLOAT_EQ(v->drainBar->percentage(), 100);
    EXPECT_EQ(v->messageLabel->opacity(), 0);
    EXPECT_EQ(v->greetingLabel->opacity(), 0);
    EXPECT_LT(v->curtains[1]->boundingBox().maxX(), 0);
    EXPECT_GT(v->curtains[2]->boundingBox().minX(), 768);

    n.seconds(0.9);
    EXPECT_EQ(v->armedObject(), 0);
    n.seconds(0.2);
    EXPECT_EQ(v->armedObject(), FirstNight::kCamera);
    EXPECT_EQ(v->cameraSprite->opacity(), FirstNight::kArmedMark);
    EXPECT_TRUE(v->hintHand->isVisible());
    EXPECT_NEAR(game::hintFingertip(v->hintHand).x, 73, 0.5f);
    EXPECT_NEAR(game::hintFingertip(v->hintHand).y, 782, 0.5f);
}

// At each step only the armed object reacts: a touch on any of the others (where it is now) does nothing,
// so the order of the script cannot be changed.
TEST(FirstNight, TouchingAnObjectThatIsNotArmedDoesNothing) {
    Night n(19);
    const double opened = eng::Director::instance().time();
    FirstNight* v = n.view;
    auto touchEveryOtherObject = [&](int armed) {
        const std::vector<std::pair<int, eng::Vec2>> others = {
            {FirstNight::kKid, FirstNight::hintStart(kKidHint)},
            {FirstNight::kCamera, FirstNight::hintStart(kCameraHint)},
            {FirstNight::kLight, FirstNight::hintStart(kLightHint)},
            {FirstNight::kGift, centre(v->panelItem(1))},
            {FirstNight::kMilk, centre(v->panelItem(2))},
        };
        for (auto [object, at] : others) {
            // Only what is on the screen can be touched (a tray item waiting beyond the edge cannot).
            if (object == armed || at.x < 0 || at.x > 768 || at.y < 0 || at.y > 1024) continue;
            SCOPED_TRACE("touching object " + std::to_string(object) + " while " + std::to_string(armed) + " is armed");
            eng::Vec2 kid = v->kidSprite->position(), camera = v->cameraSprite->position();
            eng::Vec2 gift = v->panelItem(1)->position(), milk = v->panelItem(2)->position();
            bool giftPlaced = v->placedItems[1]->isVisible(), milkPlaced = v->placedItems[2]->isVisible();
            n.down(at);
            EXPECT_EQ(v->activeTool, 0);
            n.move(at + eng::Vec2{-120, 200});
            n.up(at + eng::Vec2{-120, 200});
            // Before the first hint the touches come quickly, all inside its first second.
            if (armed != 0) n.seconds(0.5);
            EXPECT_EQ(v->kidSprite->position(), kid);
            EXPECT_EQ(v->cameraSprite->position(), camera);
            EXPECT_EQ(v->panelItem(1)->position(), gift);
            EXPECT_EQ(v->panelItem(2)->position(), milk);
            EXPECT_EQ(v->placedItems[1]->isVisible(), giftPlaced);
            EXPECT_EQ(v->placedItems[2]->isVisible(), milkPlaced);
            EXPECT_FALSE(v->darkOverlay->isVisible());
            EXPECT_EQ(v->armedObject(), armed);
        }
    };
    // Before the first hint nothing at all reacts.
    n.seconds(0.1);
    touchEveryOtherObject(0);
    ASSERT_LT(eng::Director::instance().time() - opened, 1.0) << "the touches came before the first hint";
    for (int armed : kOrder) {
        waitUntilArmed(n, armed);
        touchEveryOtherObject(armed);
        act(n, armed);
    }
}

// The child lives in the room zoomed 1.12 about the centre: he answers where he is drawn, not where his
// unzoomed box would be.
TEST(FirstNight, TheChildAnswersWhereHeIsDrawnInTheZoomedRoom) {
    struct Case {
        const char* where;
        eng::Vec2 at;
        bool takes;
    };
    const Case cases[] = {
        {"the hint's point on his feet", FirstNight::hintStart(kKidHint), true},
        {"inside the drawn child, outside the unzoomed box", {785, 240}, true},
        {"inside the unzoomed box, left of the drawn child", {612, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Night n(19);
        playUntilArmed(n, FirstNight::kKid);
        n.tap(c.at);
        EXPECT_EQ(n.view->activeTool == FirstNight::kKid, c.takes);
        EXPECT_EQ(n.view->isArmed(FirstNight::kKid), !c.takes);
    }
}

// A tap object takes one tap: a second one while its press bounce runs (0.4 s) changes nothing, and the
// object's action runs once (the camera goes exactly one window width, the child likewise).
TEST(FirstNight, ASecondTapDuringThePressBounceIsIgnored) {
    struct Case {
        int object, hint;
        float leaveBy;
    };
    for (Case c : {Case{FirstNight::kCamera, kCameraHint, -768}, Case{FirstNight::kKid, kKidHint, 768}}) {
        SCOPED_TRACE("object " + std::to_string(c.object));
        Night n(19);
        playUntilArmed(n, c.object);
        eng::Node* node = n.view->script().node(c.object - 1);
        const eng::Vec2 home = node->position();
        const float scale = node->scaleX();
        n.tap(FirstNight::hintStart(c.hint));
        EXPECT_LT(node->scaleX(), scale) << "the press bounce runs";
        n.seconds(0.15);
        n.tap(FirstNight::hintStart(c.hint));
        n.seconds(0.1);
        n.tap(FirstNight::hintStart(c.hint));
        n.seconds(1.6);
        EXPECT_FLOAT_EQ(node->position().x, home.x + c.leaveBy);
        EXPECT_FLOAT_EQ(node->position().y, home.y);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// Let go before its box covers its place, the item flies back to where the drag began in 0.25 s, cannot be
// picked while it flies, stays armed, and the hint hand stays away; the next try places it.
TEST(FirstNight, AnEarlyReleaseReturnsTheItemAndItStaysArmed) {
    struct Case {
        int object, item, hint;
    };
    for (Case c : {Case{FirstNight::kGift, 1, kGiftHint}, Case{FirstNight::kMilk, 2, kMilkHint}}) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        Night n(19);
        playUntilArmed(n, c.object);
        eng::Sprite* item = n.view->panelItem(c.item);
        const eng::Vec2 home = item->position();
        const eng::Vec2 grip = FirstNight::hintStart(c.hint);
        n.down(grip);
        EXPECT_FALSE(n.view->hintHand->isVisible());
        n.move(grip + eng::Vec2{-150, 120});
        EXPECT_EQ(item->position(), (grip + eng::Vec2{-150, 120 + FirstNight::kCarryAbove})) << "it rides above the finger";
        n.up(grip + eng::Vec2{-150, 120});
        EXPECT_NE(item->position(), home) << "it flies, it does not jump home";
        // While it flies a touch on it does not pick it.
        n.down(centre(item));
        n.move(centre(item) + eng::Vec2{0, 80});
        EXPECT_EQ(n.view->activeTool, 0);
        n.up(centre(item) + eng::Vec2{0, 80});
        n.seconds(0.3);
        EXPECT_EQ(item->position(), home);
        EXPECT_EQ(item->opacity(), FirstNight::kArmedMark);
        EXPECT_TRUE(n.view->isArmed(c.object));
        EXPECT_FALSE(n.view->placedItems[c.item]->isVisible());
        EXPECT_FALSE(n.view->hintHand->isVisible()) << "the hint is not shown again";

        n.seconds(0.5);
        dragAlongHint(n, c.hint);
        EXPECT_TRUE(n.view->placedItems[c.item]->isVisible());
        EXPECT_EQ(item->opacity(), FirstNight::kUsedMark);
    }
}

// The item is put in its place while the finger is still down, on the first move whose box covers the
// place; a box that stops just short of it places nothing.
TEST(FirstNight, AnItemIsPlacedDuringTheDragWhenItsBoxCoversItsPlace) {
    struct Case {
        int object, item, hint;
        eng::Vec2 place;
    };
    const Case items[] = {{FirstNight::kGift, 1, kGiftHint, FirstNight::kGiftPlace},
                          {FirstNight::kMilk, 2, kMilkHint, FirstNight::kMilkPlace}};
    for (const Case& c : items) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        Night n(19);
        playUntilArmed(n, c.object);
        eng::Sprite* item = n.view->panelItem(c.item);
        const eng::Size size = item->contentSize();
        // The finger that puts the item's right edge on the place's x, its middle on the place's y.
        const eng::Vec2 edge = c.place - eng::Vec2{size.width / 2, FirstNight::kCarryAbove};
        n.down(FirstNight::hintStart(c.hint));
        n.move(edge - eng::Vec2{100, 0});
        n.seconds(0.5);  // the press bounce is over: the box has its full size again
        n.move(edge - eng::Vec2{2, 0});
        EXPECT_FALSE(n.view->placedItems[c.item]->isVisible()) << "2 short of the place";
        EXPECT_EQ(n.view->activeTool, c.object);
        n.move(edge + eng::Vec2{2, 0});
        EXPECT_TRUE(n.view->placedItems[c.item]->isVisible()) << "placed with the finger still down";
        EXPECT_EQ(item->position(), game::kParkPosition);
        EXPECT_EQ(item->opacity(), FirstNight::kUsedMark);
        EXPECT_EQ(n.view->activeTool, 0);
        EXPECT_FALSE(n.view->isArmed(c.object));
        n.move(edge + eng::Vec2{200, 0});
        n.up(edge + eng::Vec2{200, 0});
        EXPECT_EQ(item->position(), game::kParkPosition) << "the rest of the drag and the release change nothing";
    }
}

// After the gift the milk slides in and is armed; after the milk the glass drains in 2 s, leaves to the
// right, the tray sinks, the gift stays on the bride's lap and 1 s after the drain the light is armed.
TEST(FirstNight, TheMilkDrainsLeavesAndThenTheLightIsArmed) {
    Night n(19);
    playUntilArmed(n, FirstNight::kMilk);
    FirstNight* v = n.view;
    EXPECT_FLOAT_EQ(v->panelItem(2)->position().x, 384);
    dragAlongHint(n, kMilkHint);
    n.seconds(1.0);
    EXPECT_GT(v->drainBar->percentage(), 25);
    EXPECT_LT(v->drainBar->percentage(), 75);
    n.seconds(1.1);
    EXPECT_FLOAT_EQ(v->drainBar->percentage(), 0);
    EXPECT_EQ(v->armedObject(), 0);
    n.seconds(1.0);
    EXPECT_EQ(v->armedObject(), FirstNight::kLight);
    EXPECT_FLOAT_EQ(v->placedItems[2]->position().x, FirstNight::kMilkPlace.x + 768);
    EXPECT_TRUE(v->placedItems[1]->isVisible());
    EXPECT_EQ(v->placedItems[1]->position(), FirstNight::kGiftPlace);
    EXPECT_LT(v->panelFront->boundingBox().maxY(), -iDiffY) << "the tray has sunk out of sight";
}

// The light: darkness at once, the curtains close in 1 s, 1 s later the messages fade in and the level
// completes; more taps on the light (or anywhere) never run it again.
TEST(FirstNight, TheLightClosesTheCurtainsAndCompletesTheLevelExactlyOnce) {
    Night n(19);
    playUntilArmed(n, FirstNight::kLight);
    FirstNight* v = n.view;
    n.tap(FirstNight::hintStart(kLightHint));
    n.seconds(0.2);
    n.tap(FirstNight::hintStart(kLightHint));
    EXPECT_FALSE(v->isArmed(FirstNight::kLight));
    n.seconds(0.3);
    EXPECT_TRUE(v->darkOverlay->isVisible());
    EXPECT_EQ(v->darkOverlay->opacity(), 200);
    n.seconds(1.0);
    EXPECT_EQ(v->curtains[1]->position(), (eng::Vec2{190, 512}));
    EXPECT_EQ(v->curtains[2]->position(), (eng::Vec2{575, 512}));
    EXPECT_EQ(v->closings(), 0) << "a pause of 1 s before the closing";
    EXPECT_EQ(v->messageLabel->opacity(), 0);
    EXPECT_GT(v->hud->levelButton->scaleX(), 0);
    n.seconds(1.1);
    EXPECT_EQ(v->closings(), 1);
    EXPECT_EQ(v->hud->levelButton->scaleX(), 0);
    EXPECT_GT(v->hud->nextButton->scaleX(), 0);
    n.seconds(1.0);
    EXPECT_EQ(v->messageLabel->opacity(), 255);
    EXPECT_EQ(v->greetingLabel->opacity(), 255);
    for (eng::Vec2 p : {FirstNight::hintStart(kLightHint), eng::Vec2{384, 512}, FirstNight::hintStart(kCameraHint)}) {
        n.tap(p);
        n.seconds(0.5);
    }
    n.seconds(3);
    EXPECT_EQ(v->closings(), 1);
    EXPECT_EQ(v->armedObject(), 0);
    EXPECT_EQ(v->curtains[1]->position(), (eng::Vec2{190, 512}));
}

// A short screen (less than 100 extra units above and below) shows the whole scene 70 lower and the HUD's
// strip and buttons 70 higher in the scene, so that they keep their place on the screen.
TEST(FirstNight, ShortScreensShiftTheSceneDownAndTheHudUp) {
    struct Case {
        int w, h;
        bool shifted;
    };
    for (Case c : {Case{768, 1024, true}, Case{1200, 1280, true}, Case{1080, 1920, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Night n(19, c.w, c.h);
        const float shift = c.shifted ? FirstNight::kShortScreenShift : 0;
        EXPECT_FLOAT_EQ(n.view->position().y, -shift);
        // the HUD built the same way on this screen, unshifted, for comparison
        CommonClass* hud = n.view->hud;
        auto reference = CommonClass::create();
        EXPECT_FLOAT_EQ(hud->levelButton->position().y, reference->levelButton->position().y + shift);
        EXPECT_FLOAT_EQ(hud->nextButton->position().y, reference->nextButton->position().y + shift);
        EXPECT_FLOAT_EQ(hud->strip->position().y, reference->strip->position().y + shift);
    }
}
