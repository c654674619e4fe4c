// Level 20's cooking: the eleven tools come one at a time and each shows its own effect in the pan, a
// tool let go outside the pan flies back, a tool still sliding in cannot be picked, only the first pour
// turns on the sizzle and the steam, and the plate opens the dinner once, without the interlude.
#include <gtest/gtest.h>

#include <functional>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "app/Helpers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/Cooking.h"

namespace {

using Cook = ceremonytest::Ceremony<Cooking>;

// The tool rides 50 above the finger: this finger puts it in the middle of the pan.
constexpr eng::Vec2 kPanFinger{290, 445};
constexpr eng::Vec2 kAway{500, 800};

eng::Sprite* tool(Cook& t, int k) { return t.view->tool(k); }
bool inSlot(Cook& t, int k) {
    return tool(t, k)->position() == Cooking::slotOf(k) && tool(t, k)->numberOfRunningActions() == 0;
}
// Steps until the condition holds, at most `seconds`.
bool waitFor(Cook& t, const std::function<bool()>& cond, double seconds) {
    for (int f = 0; f < seconds * 60; ++f) {
        if (cond()) return true;
        t.step();
    }
    return cond();
}
bool waitForSlot(Cook& t, int k) { return waitFor(t, [&] { return inSlot(t, k); }, 12); }
void intoThePan(Cook& t, int k) {
    const eng::Vec2 slot = Cooking::slotOf(k);
    t.drag(slot, {slot + eng::Vec2{-40, 30}, kPanFinger});
}
// Every tool before `k` used in its turn.
void cookUpTo(Cook& t, int k) {
    for (int i = 1; i < k; ++i) {
        ASSERT_TRUE(waitForSlot(t, i)) << "tool " << i << " never came";
        intoThePan(t, i);
    }
}

}  // namespace

TEST(Cooking, EachToolWaitsForThePreviousEffectAndShowsItsOwnInThePan) {
    Cook t(20);
    struct Case {
        int k;
        double effectSeconds;  // until the next tool starts to slide in
        // what shows once the effect is under way, and once it is over
        std::function<bool(Cooking*)> during, after;
    };
    auto opacity = [](eng::Sprite* s) { return static_cast<int>(s->opacity()); };
    const Case cases[] = {
        {1, 5.5, [&](Cooking* c) { return c->useSprites[1]->isVisible() && opacity(c->oilLayers[0]) == 0; },
         [&](Cooking* c) {
             return c->useSprites[1]->opacity() == 0 && c->useSprites[1]->scaleX() < 0.52f && opacity(c->oilLayers[2]) == 255;
         }},
        {2, 0, [](Cooking* c) { return c->useSprites[2]->isVisible(); }, [](Cooking* c) { return c->useSprites[2]->isVisible(); }},
        {3, 0, [](Cooking* c) { return c->useSprites[3]->isVisible(); }, [](Cooking* c) { return c->useSprites[3]->isVisible(); }},
        {4, 3, [&](Cooking* c) { return c->useSprites[4]->isVisible() && opacity(c->sauceLayers[4]) < 255; },
         [&](Cooking* c) { return !c->useSprites[4]->isVisible() && opacity(c->sauceLayers[4]) == 255; }},
        {5, 3, [&](Cooking* c) { return c->useSprites[5]->isVisible(); },
         [&](Cooking* c) { return !c->useSprites[5]->isVisible() && opacity(c->sauceLayers[5]) == 255; }},
        {6, 3, [&](Cooking* c) { return c->useSprites[6]->isVisible(); },
         [&](Cooking* c) { return !c->useSprites[6]->isVisible() && opacity(c->sauceLayers[6]) == 255; }},
        {7, 3, [&](Cooking* c) { return c->useSprites[7]->isVisible(); },
         [&](Cooking* c) { return !c->useSprites[7]->isVisible() && opacity(c->panWater) == 255; }},
        {8, 3, [](Cooking* c) { return c->useSprites[8]->isVisible() && c->saltParticle->scaleX() == 1; },
         [](Cooking* c) { return !c->useSprites[8]->isVisible() && c->saltParticle->scaleX() == 0; }},
        {9, 0.6, [](Cooking* c) { return c->useSprites[9]->isVisible(); },
         [&](Cooking* c) { return !c->useSprites[9]->isVisible() && opacity(c->sauceLayers[9]) == 255; }},
        {10, 0, [](Cooking* c) { return c->useSprites[10]->isVisible(); }, [](Cooking* c) { return c->useSprites[10]->isVisible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(c.k));
        ASSERT_TRUE(waitForSlot(t, c.k));
        EXPECT_GT(tool(t, c.k + 1)->boundingBox().minX(), frameRight()) << "the next tool waits off screen";
        intoThePan(t, c.k);
        EXPECT_EQ(tool(t, c.k)->opacity(), Cooking::kUsed);
        EXPECT_EQ(tool(t, c.k)->position(), game::kParkPosition);
        EXPECT_TRUE(c.during(t.view));
        if (c.effectSeconds > 0.2) {
            t.seconds(c.effectSeconds - 0.2);
            EXPECT_EQ(tool(t, c.k + 1)->numberOfRunningActions(), 0u) << "the next tool moved before the effect ended";
        }
        t.seconds(0.3);
        EXPECT_TRUE(c.after(t.view));
        EXPECT_GT(tool(t, c.k + 1)->numberOfRunningActions(), 0u) << "the next tool slides in";
    }
    // The spoon: the panel leaves, the pan cooks for 3 s, then the plate comes and the hint taps it.
    ASSERT_TRUE(waitForSlot(t, 11));
    intoThePan(t, 11);
    EXPECT_TRUE(t.view->cookingPot->isVisible());
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(t.view->useSprites[k]->isVisible()) << "use " << k;
    EXPECT_EQ(t.view->oilLayers[0]->opacity(), 0);
    EXPECT_EQ(t.view->sauceLayers[4]->opacity(), 0);
    t.seconds(2.8);
    EXPECT_FALSE(t.view->plateWaiting());
    EXPECT_TRUE(t.view->useSprites[11]->isVisible());
    t.seconds(1.0);
    EXPECT_TRUE(t.view->plateWaiting());
    EXPECT_FALSE(t.view->useSprites[11]->isVisible());
    EXPECT_EQ(t.view->cookingPot->numberOfRunningActions(), 0u) << "the dish stops cooking on its last frame";
    EXPECT_GT(t.view->toolPanel->boundingBox().minX(), frameRight()) << "the panel has left";
    EXPECT_TRUE(t.view->hintHand->isVisible());
    EXPECT_TRUE(game::inside(t.view->plate, game::hintFingertip(t.view->hintHand)));
}

TEST(Cooking, AToolLetGoOutsideThePanFliesBackAndCanBePickedAgainOnceItStops) {
    Cook t(20);
    ASSERT_TRUE(waitForSlot(t, 1));
    const eng::Vec2 slot = Cooking::slotOf(1);
    t.down(slot);
    EXPECT_EQ(t.view->activeTool, 1);
    t.move(kAway);
    EXPECT_EQ(tool(t, 1)->position(), kAway + Cooking::kHeldOffset) << "the tool itself follows the finger";
    t.up(kAway);
    EXPECT_EQ(t.view->activeTool, Cooking::kNoTool);
    EXPECT_EQ(tool(t, 1)->opacity(), Cooking::kUsable) << "nothing was applied";
    t.seconds(0.1);
    const eng::Vec2 midway = tool(t, 1)->position();
    EXPECT_NE(midway, slot);
    t.down(midway);
    EXPECT_EQ(t.view->activeTool, Cooking::kNoTool) << "picked while flying back";
    t.up(midway);
    t.seconds(0.5);
    EXPECT_EQ(tool(t, 1)->position(), slot) << "home in its 0.25 s";
    t.down(slot);
    EXPECT_EQ(t.view->activeTool, 1);
    t.move(kPanFinger);
    EXPECT_EQ(tool(t, 1)->opacity(), Cooking::kUsed);
}

TEST(Cooking, AToolStillSlidingInCannotBePicked) {
    Cook t(20);
    t.seconds(1.0);  // tool 1 waits 0.5 s, then slides for 1 s
    ASSERT_GT(tool(t, 1)->numberOfRunningActions(), 0u);
    const eng::Vec2 sliding = tool(t, 1)->position();
    t.down(sliding);
    EXPECT_EQ(t.view->activeTool, Cooking::kNoTool);
    t.move(kPanFinger);
    EXPECT_EQ(tool(t, 1)->opacity(), Cooking::kUsable) << "a drag that never picked applied the tool";
    t.up(kPanFinger);
    ASSERT_TRUE(waitForSlot(t, 1));
    t.down(Cooking::slotOf(1));
    EXPECT_EQ(t.view->activeTool, 1);
}

TEST(Cooking, OnlyTheFirstPourTurnsOnTheSizzleAndTheSteam) {
    Cook t(20);
    cookUpTo(t, 4);
    EXPECT_EQ(t.view->panParticle->scaleX(), 0) << "melting and frying bring no sizzle of their own";
    EXPECT_EQ(t.view->steamParticle->scaleX(), 0);
    ASSERT_TRUE(waitForSlot(t, 4));
    intoThePan(t, 4);
    EXPECT_FLOAT_EQ(t.view->panParticle->scaleX(), 0.7f);
    EXPECT_FLOAT_EQ(t.view->steamParticle->scaleX(), 1.0f);
    // The later pours find the pan already on: a changed steam stays as it was.
    t.view->steamParticle->setScale(0.5f);
    for (int k = 5; k <= 9; ++k) {
        SCOPED_TRACE("tool " + std::to_string(k));
        ASSERT_TRUE(waitForSlot(t, k));
        intoThePan(t, k);
        EXPECT_TRUE(t.view->useSprites[k]->isVisible());
        EXPECT_FLOAT_EQ(t.view->panParticle->scaleX(), 0.7f);
        EXPECT_FLOAT_EQ(t.view->steamParticle->scaleX(), 0.5f);
    }
}

TEST(Cooking, ThePlateOpensTheDinnerOnceWithoutTheInterlude) {
    Cook t(20);
    CommonClass* hud = t.view->hud;
    cookUpTo(t, 12);
    ASSERT_TRUE(waitFor(t, [&] { return t.view->plateWaiting(); }, 5));
    EXPECT_EQ(hud->nextButton->scaleX(), 0) << "the cooking ends with its hand-over, not the celebration";
    // Two taps within one frame, handed to the scene's listener as the dispatcher would: the first
    // marks the plate, so the second finds nothing to open.
    eng::Touch touch;
    touch.location = t.world(t.view->plate->position());
    for (int i = 0; i < 2; ++i) {
        t.view->touchListener->onBegan(touch);
        t.view->touchListener->onEnded(touch);
    }
    EXPECT_EQ(t.view->plate->opacity(), Cooking::kPlateTapped);
    EXPECT_EQ(t.view->handOvers(), 1);
    t.step();
    t.seconds(1);
    EXPECT_EQ(t.scenes, (std::vector<std::string>{"Cooking", "EatingView"}));
}

TEST(Cooking, TheKitchenFillsEveryFrameShapeAndWhatWaitsStaysBeyondIt) {
    for (const ceremonytest::FrameShape& c : ceremonytest::kEveryFrameShape) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Cook t(20, c.w, c.h);
        const eng::Vec2 bottomLeft = t.view->convertToNodeSpace({0, 0});
        const eng::Vec2 topRight = t.view->convertToNodeSpace({768, 1024});
        const eng::Rect wall = t.view->background->boundingBox();
        EXPECT_LE(wall.minX(), bottomLeft.x + 0.5f);
        EXPECT_GE(wall.maxX(), topRight.x - 0.5f);
        EXPECT_LE(wall.minY(), bottomLeft.y + 0.5f);
        EXPECT_GE(wall.maxY(), topRight.y - 0.5f);
        for (int k = 1; k <= Cooking::kToolCount; ++k)
            EXPECT_GT(tool(t, k)->boundingBox().minX(), topRight.x) << "tool " << k << " shows before it comes";
        EXPECT_GT(t.view->plate->boundingBox().minX(), topRight.x) << "the plate shows before it comes";
    }
}
