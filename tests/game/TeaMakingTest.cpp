// Level 1's tea: the one armed control at each step and what each gesture does, the switches that do
// nothing unless armed, drops tested on the held copy while the finger moves, the pot's liquid, the
// short-screen adjustment, and the hand-over to the proposal without the interlude or a celebration.
#include <gtest/gtest.h>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/ProposalView.h"
#include "scenes/ceremonies/TeaMaking.h"

namespace {

using Tea = ceremonytest::Ceremony<TeaMaking>;

constexpr eng::Vec2 kPotFinger{246, 280};   // the held copy lands at (246, 330), in the pot's area
constexpr eng::Vec2 kOvenFinger{630, 240};  // the held copy lands at (630, 290), in the oven's area
constexpr eng::Vec2 kAway{400, 600};        // over neither

eng::Vec2 home(int tool) { return TeaMaking::toolHomeOf(tool); }

// The control armed now (-1: none), and that no other one is.
int armedNow(Tea& t) { return t.view->script().armedControl(); }

void tapControl(Tea& t, int control) { t.tap(t.view->script().node(control)->position()); }

// Carries a tool from its shelf to where the finger ends and lets go.
void carry(Tea& t, int tool, eng::Vec2 finger) { t.drag(home(tool), {home(tool) + eng::Vec2{0, -20}, finger}); }

// A tap on a node's centre through the real input path, as a finger on the screen would give it.
void tapOnScreen(Tea& t, eng::Node* n) {
    eng::Size s = n->contentSize();
    eng::Vec2 at = n->convertToWorldSpace({s.width / 2, s.height / 2});
    t.g.h.touchDown(at);
    t.step();
    t.g.h.touchUp(at);
    t.step();
}

// The routine in its one order, up to the gas going off: the control each step needs, the tool (0: a
// switch), where the finger ends and how long the step then works.
struct Step {
    int control;
    int tool;
    eng::Vec2 finger;
    double work;
};
const Step kRoutine[] = {
    {TeaMaking::kGasControl, 0, {}, 0.2},
    {TeaMaking::toolControl(1), 1, kPotFinger, 3.6},
    {TeaMaking::toolControl(2), 2, kPotFinger, 3.6},
    {TeaMaking::toolControl(3), 3, kPotFinger, 2.6},
    {TeaMaking::toolControl(4), 4, kPotFinger, 2.6},
    {TeaMaking::toolControl(5), 5, kPotFinger, 3.3},
    {TeaMaking::kOvenControl, 0, {}, 0.2},
    {TeaMaking::toolControl(6), 6, kOvenFinger, 3.3},
    {TeaMaking::kOvenControl, 0, {}, 4.3},  // 1 s, the oven slides out, the liquid rises in 2 s
};
constexpr size_t kStepsBeforeGasOff = sizeof kRoutine / sizeof kRoutine[0];

void play(Tea& t, const Step& s) {
    if (s.tool == 0) tapControl(t, s.control);
    else carry(t, s.tool, s.finger);
}
// Plays the first `count` steps of the routine.
void playSteps(Tea& t, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        ASSERT_EQ(armedNow(t), kRoutine[i].control) << "step " << i;
        play(t, kRoutine[i]);
        t.seconds(kRoutine[i].work);
    }
}

}  // namespace

TEST(TeaMaking, StartsWithOnlyTheGasSwitchArmedAndTheHandOnIt) {
    Tea t(1);
    ASSERT_NE(t.view, nullptr);
    EXPECT_EQ(t.view->gasSwitch->opacity(), 254);
    EXPECT_EQ(t.view->ovenSwitch->opacity(), 255);
    for (int i = 1; i <= TeaMaking::kToolCount; ++i) EXPECT_EQ(t.view->drag().item(i).resting->opacity(), 254) << "tool " << i;
    EXPECT_EQ(armedNow(t), TeaMaking::kGasControl);
    EXPECT_TRUE(t.view->hintHand->isVisible());
    t.seconds(0.2);
    EXPECT_TRUE(t.view->gasSwitch->boundingBox().containsPoint(game::hintFingertip(t.view->hintHand)))
        << "the fingertip is on the gas switch";
    EXPECT_EQ(t.view->gasSwitch->tag(), 0);
    EXPECT_EQ(t.view->ovenSwitch->tag(), 0);
}

TEST(TeaMaking, EachStepArmsExactlyTheNextControlInTheOneOrder) {
    Tea t(1);
    for (const Step& s : kRoutine) {
        SCOPED_TRACE(s.control);
        ASSERT_EQ(armedNow(t), s.control);
        play(t, s);
        // A switched-on switch hints the next step at once; a tool's work comes first.
        if (s.tool != 0) EXPECT_EQ(armedNow(t), -1) << "nothing is armed while a tool works";
        t.seconds(s.work);
    }
    EXPECT_EQ(armedNow(t), TeaMaking::kGasControl) << "the last step switches the gas off";
    EXPECT_EQ(t.view->gasSwitch->tag(), 1);
    EXPECT_EQ(t.view->ovenSwitch->tag(), 1);
    EXPECT_TRUE(t.view->gasFlame->isVisible());
    EXPECT_EQ(t.view->trayIn->position(), (eng::Vec2{617, 180}));
    EXPECT_EQ(t.view->ovenToast->fileName(), "TMOvenTost2.png");
}

TEST(TeaMaking, ASwitchThatIsNotArmedDoesNothingWhateverItsTag) {
    Tea t(1);
    struct Case {
        const char* what;
        int control;
        int tag;
    };
    const Case cases[] = {
        {"oven switch off", TeaMaking::kOvenControl, 0},
        {"oven switch on", TeaMaking::kOvenControl, 1},
        {"gas switch off", TeaMaking::kGasControl, 0},
        {"gas switch on", TeaMaking::kGasControl, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* sw = static_cast<eng::Sprite*>(t.view->script().node(c.control));
        sw->setOpacity(255);
        sw->setTag(c.tag);
        std::string picture = sw->fileName();
        bool flame = t.view->gasFlame->isVisible();
        tapControl(t, c.control);
        t.seconds(1.2);
        EXPECT_EQ(sw->tag(), c.tag);
        EXPECT_EQ(sw->fileName(), picture);
        EXPECT_EQ(sw->opacity(), 255);
        EXPECT_EQ(t.view->gasFlame->isVisible(), flame);
        EXPECT_EQ(t.view->oven->position(), (eng::Vec2{617, 225})) << "the oven never leaves";
        EXPECT_EQ(t.view->potContent->numberOfRunningActions(), 0u);
    }
    // Tools resting at 254 cannot be picked either.
    t.down(home(3));
    EXPECT_EQ(t.view->activeTool, TeaMaking::kNoTool);
    t.up(home(3));
}

TEST(TeaMaking, AToolOverTheWrongTargetDoesNothingAndFliesHomeWhenLetGo) {
    struct Case {
        const char* what;
        int tool;
        eng::Vec2 finger;
    };
    const Case cases[] = {
        {"water over the oven", 1, kOvenFinger},
        {"bread over the pot", 6, kPotFinger},
        {"sugar over nothing", 3, kAway},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tea t(1);
        t.view->ShowHint(c.tool == 6 ? 7 : c.tool == 1 ? 3 : 4);
        eng::Sprite* shelf = t.view->drag().item(c.tool).resting;
        std::string picture = shelf->fileName();
        t.down(home(c.tool));
        t.move(c.finger + eng::Vec2{5, 0});
        t.move(c.finger);
        EXPECT_EQ(t.view->activeTool, c.tool) << "still held";
        EXPECT_FALSE(t.view->ovenToast->isVisible());
        for (int i = 1; i < TeaMaking::kToolCount; ++i) EXPECT_FALSE(t.view->useSprites[i]->isVisible());
        t.up(c.finger);
        t.seconds(0.4);
        EXPECT_EQ(t.view->activeTool, TeaMaking::kNoTool);
        EXPECT_EQ(t.view->drag().item(c.tool).held->position(), game::kParkPosition);
        EXPECT_TRUE(shelf->isVisible());
        EXPECT_EQ(shelf->fileName(), picture);
        EXPECT_EQ(shelf->opacity(), 255) << "it stays armed and can be picked again";
        t.down(home(c.tool));
        EXPECT_EQ(t.view->activeTool, c.tool);
    }
}

TEST(TeaMaking, TheDropIsTestedOnTheHeldCopyAndOnlyWhileTheFingerMoves) {
    Tea t(1);
    t.view->ShowHint(3);  // tool 1 armed
    // The finger at the top of the pot's area holds the copy 50 above it, outside: nothing.
    eng::Rect pot = TeaMaking::potArea();
    eng::Vec2 fingerAtTop{pot.midX(), pot.maxY() - 10};
    ASSERT_TRUE(pot.containsPoint(fingerAtTop));
    t.down(home(1));
    t.move(fingerAtTop);
    EXPECT_EQ(t.view->activeTool, 1);
    EXPECT_FALSE(t.view->useSprites[1]->isVisible());
    // Lifting the finger where the copy would be over the pot ends the drag without a drop.
    t.up(kPotFinger);
    t.seconds(0.4);
    EXPECT_FALSE(t.view->useSprites[1]->isVisible());
    EXPECT_EQ(t.view->drag().item(1).resting->opacity(), 255);
    // Moving into the area applies it.
    t.down(home(1));
    t.move(kPotFinger);
    EXPECT_TRUE(t.view->useSprites[1]->isVisible());
    EXPECT_EQ(t.view->drag().item(1).resting->opacity(), 254);
    EXPECT_EQ(t.view->activeTool, TeaMaking::kNoTool);
    EXPECT_EQ(t.view->drag().item(1).held->position(), game::kParkPosition);
    t.up(kPotFinger);
}

// Where the held jug pours: wherever it looks to be over the pot, its foot on the rim included, and
// nowhere beside, above or below it. Points are given from the pot's rim as drawn.
TEST(TeaMaking, TheJugPoursWhereverItIsHeldOverThePot) {
    struct Case {
        const char* what;
        eng::Vec2 fromRim;  // where the held copy's centre is, from the middle of the rim
        bool pours;
    };
    constexpr float kJugHalfHeight = 65;  // the held jug's foot is this far below its centre
    const Case cases[] = {
        {"its foot resting on the middle of the rim", {0, kJugHalfHeight}, true},
        {"its foot on the rim's left part", {-70, kJugHalfHeight - 10}, true},
        {"leaning in from the right over the rim", {95, 30}, true},
        {"low in front of the pot's body", {90, -70}, true},
        {"well above the pot", {0, kJugHalfHeight + 70}, false},
        {"beside the pot on the counter", {200, 0}, false},
        {"left of the pot", {-150, 20}, false},
        {"below the pot, at the stove", {0, -130}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tea t(1);
        t.view->ShowHint(3);  // the water jug armed
        eng::Rect pot = t.view->potFront->boundingBox();
        eng::Vec2 rim{pot.midX(), pot.maxY() - 37};  // the rim ellipse's centre, 37 below the picture's top
        eng::Vec2 finger = rim + c.fromRim - TeaMaking::kHeldOffset;
        t.down(home(1));
        t.move(finger + eng::Vec2{4, 0});
        t.move(finger);
        EXPECT_EQ(t.view->useSprites[1]->isVisible(), c.pours);
        EXPECT_EQ(t.view->activeTool, c.pours ? TeaMaking::kNoTool : 1);
        t.up(finger);
    }
}

TEST(TeaMaking, TheLiquidRisesWithTheMilkBoilsAfterTheLeavesAndStopsWhenTheGasGoesOff) {
    Tea t(1);
    playSteps(t, 2);
    EXPECT_FALSE(t.view->potContent->isVisible());
    carry(t, 2, kPotFinger);
    t.seconds(1.0);
    EXPECT_FALSE(t.view->potContent->isVisible()) << "shown 1.5 s into the pour";
    t.seconds(0.7);
    EXPECT_TRUE(t.view->potContent->isVisible());
    t.seconds(2.5);
    EXPECT_FLOAT_EQ(t.view->potContent->scaleY(), 1);
    carry(t, 3, kPotFinger);
    t.seconds(2.6);
    carry(t, 4, kPotFinger);
    t.seconds(2.6);
    // Boiling: the two frames alternate.
    const eng::Texture* a = t.view->potContent->texture().get();
    t.step(6);
    const eng::Texture* b = t.view->potContent->texture().get();
    EXPECT_NE(a, b);
    for (const eng::Texture* frame : {a, b})
        EXPECT_TRUE(frame == eng::TextureCache::instance().get("TMPot7.png").get() ||
                    frame == eng::TextureCache::instance().get("TMPot8.png").get());

    for (size_t i = 5; i < kStepsBeforeGasOff; ++i) {
        play(t, kRoutine[i]);
        t.seconds(kRoutine[i].work);
    }
    ASSERT_EQ(armedNow(t), TeaMaking::kGasControl);
    float y = t.view->potContent->position().y;
    tapControl(t, TeaMaking::kGasControl);
    EXPECT_FALSE(t.view->gasFlame->isVisible());
    t.seconds(1.0);
    EXPECT_EQ(t.scenes.back(), "TeaMaking");
    t.seconds(1.1);
    EXPECT_NEAR(t.view->potContent->position().y, y - 20, 0.01);
    EXPECT_EQ(t.view->potContent->fileName(), "TMPot6.png");
    t.step(10);
    EXPECT_EQ(t.view->potContent->fileName(), "TMPot6.png") << "the boiling has stopped";
}

TEST(TeaMaking, GasOffHandsOverToTheProposalWithoutInterludeOrCelebration) {
    Tea t(1);
    playSteps(t, kStepsBeforeGasOff);
    ASSERT_EQ(t.view->gasSwitch->tag(), 1);
    CommonClass* hud = t.view->hud;
    tapControl(t, TeaMaking::kGasControl);
    bool celebrated = false;
    for (int f = 0; f < 60 * 4 && t.scenes.back() == "TeaMaking"; ++f) {
        celebrated = celebrated || hud->levelButton->scaleX() == 0 || hud->nextButton->scaleX() != 0;
        t.step();
    }
    EXPECT_FALSE(celebrated) << "the tea ends with its hand-over, not with the completion celebration";
    EXPECT_EQ(t.scenes, (std::vector<std::string>{"TeaMaking", "ProposalView"}));
    auto* proposal = dynamic_cast<ProposalView*>(t.g.layer());
    ASSERT_NE(proposal, nullptr);
    EXPECT_GT(proposal->hud->levelButton->scaleX(), 0);
}

TEST(TeaMaking, ShortScreensMoveThePictureDownAndTheHudUp) {
    struct Case {
        const char* what;
        int w, h;
        bool adjusted;
    };
    const Case cases[] = {{"3:4", 768, 1024, true}, {"9:16", 1080, 1920, false}, {"wide", 1200, 1280, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tea t(1, c.w, c.h);
        float shift = c.adjusted ? 60 : 0;
        EXPECT_FLOAT_EQ(t.view->position().y, -shift);
        EXPECT_FLOAT_EQ(t.view->background->scaleY(), c.adjusted ? 1.15f : bgS);
        // The HUD's buttons stay where they would be on the screen.
        auto fresh = CommonClass::create();
        for (auto [moved, original] : {std::pair{t.view->hud->levelButton, fresh->levelButton},
                                       std::pair{t.view->hud->nextButton, fresh->nextButton},
                                       std::pair{t.view->hud->strip, fresh->strip}})
            EXPECT_FLOAT_EQ(moved->position().y, original->position().y + shift);
    }
}

// The tea hand-over: the player who presses the level button during the last second before the
// proposal asked for the map and gets it, however close to the hand-over the tap comes; without a tap
// the proposal opens.
TEST(TeaMaking, TheLevelButtonPressedDuringTheWaitBeforeTheProposalOpensTheMapInstead) {
    struct Case {
        const char* what;
        double tapAfter;  // seconds into the wait that follows the tea's last sink; < 0: no tap
        std::vector<std::string> scenes;
    };
    const std::vector<std::string> toTheMap{"TeaMaking", "Loading", "LevelScreen"};
    const Case cases[] = {
        {"early in the wait", 0.2, toTheMap},
        {"0.4 s before the hand-over", 0.6, toTheMap},
        {"in the wait's last moments", 0.9, toTheMap},
        {"just before the hand-over", 0.98, toTheMap},
        {"no tap", -1, {"TeaMaking", "ProposalView"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tea t(1);
        playSteps(t, kStepsBeforeGasOff);
        tapControl(t, TeaMaking::kGasControl);
        // The wait begins when the liquid has sunk and shows the finished tea.
        for (int f = 0; f < 60 * 3 && t.view->potContent->fileName() != "TMPot6.png"; ++f) t.step();
        ASSERT_EQ(t.view->potContent->fileName(), "TMPot6.png");
        if (c.tapAfter >= 0) {
            t.seconds(c.tapAfter);
            ASSERT_EQ(t.scenes.back(), "TeaMaking");
            tapOnScreen(t, t.view->hud->levelButton);
        }
        for (int f = 0; f < 60 * 8 && t.scenes.back() != "LevelScreen" && t.scenes.back() != "ProposalView"; ++f)
            t.step();
        t.seconds(1.5);  // long enough for a late hand-over to show itself
        EXPECT_EQ(t.scenes, c.scenes);
    }
}

// Every frame shape sees the kitchen to its edges: the wall behind and the counter, down to the bottom of
// the tallest phone and out into a wide frame's side bands; the tray that slides in at the end waits
// beyond the frame, so no band shows it before it comes.
TEST(TeaMaking, TheKitchenFillsEveryFrameShapeAndTheTrayWaitsBeyondIt) {
    for (const ceremonytest::FrameShape& c : ceremonytest::kEveryFrameShape) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Tea t(1, c.w, c.h);
        // The frame's corners in the layer's space.
        eng::Vec2 bottomLeft = t.view->convertToNodeSpace({0, 0});
        eng::Vec2 topRight = t.view->convertToNodeSpace({768, 1024});
        eng::Rect wall = t.view->background->boundingBox();
        EXPECT_LE(wall.minX(), bottomLeft.x + 0.5f);
        EXPECT_GE(wall.maxX(), topRight.x - 0.5f);
        EXPECT_LE(wall.minY(), bottomLeft.y + 0.5f);
        EXPECT_GE(wall.maxY(), topRight.y - 0.5f);
        eng::Rect counter = t.view->counter->boundingBox();
        EXPECT_LE(counter.minX(), bottomLeft.x + 0.5f) << "the counter stops short of the left edge";
        EXPECT_GE(counter.maxX(), topRight.x - 0.5f) << "the counter stops short of the right edge";
        EXPECT_LE(counter.minY(), bottomLeft.y + 0.5f) << "the counter ends above the bottom edge";
        EXPECT_GT(t.view->trayIn->boundingBox().minX(), topRight.x) << "the tray shows before it slides in";
    }
}
