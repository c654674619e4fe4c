// Level 3's ring repair: the tools armed in turn, the rub counts of dirt and cracks (first spot only for
// the cloth, both cracks for the welder), the hammer's one strike per dent under the touch lock, the
// piece's drop on its mark, and the scene's own next button that hands over to the ring exchange.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/Angagement.h"
#include "scenes/ceremonies/RingView.h"

namespace {

using Ring = ceremonytest::Ceremony<RingView>;

// The finger that puts the tool's probe on a spot, and a small wiggle around it.
eng::Vec2 fingerFor(int tool, eng::Vec2 spot) { return spot - RingView::probeOffset(tool); }
eng::Vec2 wiggle(eng::Vec2 p, int i) { return p + eng::Vec2{i % 2 ? 3.0f : -3.0f, 0}; }

void pick(Ring& r, int tool) { r.down(r.view->home(tool)); }

// Rubs `moves` move events over the spot with the picked tool.
void rub(Ring& r, int tool, eng::Vec2 spot, int moves) {
    for (int i = 0; i < moves; ++i) r.move(wiggle(fingerFor(tool, spot), i));
}

void cleanAll(Ring& r) {
    pick(r, RingView::kCloth);
    for (eng::Sprite* d : r.view->dirt) rub(r, RingView::kCloth, d->position(), 70);
    r.seconds(0.5);
}
void hammerAll(Ring& r) {
    for (eng::Sprite* d : r.view->dents) {
        pick(r, RingView::kHammer);
        r.move(fingerFor(RingView::kHammer, d->position()));
        r.seconds(1.5);
        r.up({0, 0});
    }
}
void weldAll(Ring& r) {
    pick(r, RingView::kWelder);
    for (eng::Sprite* c : r.view->cracks) rub(r, RingView::kWelder, c->position(), 70);
    r.seconds(0.5);
}
void placePiece(Ring& r) {
    pick(r, RingView::kPiece);
    r.move(r.view->ringMarker->position() - RingView::heldOffset(RingView::kPiece) + eng::Vec2{0, -100});
    r.move(r.view->ringMarker->position() - RingView::heldOffset(RingView::kPiece));
    r.up({0, 0});
}

std::vector<int> opacities(Ring& r) {
    std::vector<int> o;
    for (int i = 0; i < r.view->drag().size(); ++i) o.push_back(r.view->drag().item(i).resting->opacity());
    return o;
}

}  // namespace

TEST(RingView, TheToolsAreArmedOneAtATimeClothHammerWelderPiece) {
    Ring r(3);
    ASSERT_NE(r.view, nullptr);
    EXPECT_EQ(opacities(r), (std::vector<int>{150, 255, 150, 150}));
    EXPECT_FALSE(r.view->hintHand->isVisible()) << "no hint at the start";
    // An unarmed tool cannot be picked.
    pick(r, RingView::kHammer);
    EXPECT_EQ(r.view->activeTool, RingView::kNoTool);
    r.up({0, 0});

    cleanAll(r);
    EXPECT_EQ(opacities(r), (std::vector<int>{150, 150, 255, 150}));
    hammerAll(r);
    EXPECT_EQ(opacities(r), (std::vector<int>{150, 150, 150, 255}));
    weldAll(r);
    EXPECT_EQ(opacities(r), (std::vector<int>{255, 150, 150, 150}));
    placePiece(r);
    EXPECT_EQ(opacities(r), (std::vector<int>{150, 150, 150, 150}));
    EXPECT_EQ(r.view->ringMarker->opacity(), 255);
    EXPECT_EQ(r.view->ringOld->position(), game::kParkPosition);
}

TEST(RingView, ADirtSpotTakes62QualifyingMovesAndTheClothRubsOnlyTheFirstSpotUnderIt) {
    Ring r(3);
    pick(r, RingView::kCloth);
    EXPECT_TRUE(r.view->hintHand->isVisible()) << "picking shows the next spot";
    // Between spots 1 and 2 the probe covers both; only spot 1 is rubbed.
    eng::Vec2 between = (r.view->dirt[0]->position() + r.view->dirt[1]->position()) * 0.5f;
    ASSERT_TRUE(r.view->probe->boundingBox().size.width > 0);
    rub(r, RingView::kCloth, between, 61);
    ASSERT_TRUE(r.view->probe->boundingBox().intersects(r.view->dirt[1]->boundingBox()));
    EXPECT_EQ(r.view->dirt[0]->opacity(), 255 - 4 * 61);
    EXPECT_EQ(r.view->dirt[1]->opacity(), 255);
    EXPECT_FALSE(r.view->hintHand->isVisible()) << "rubbing hides the hand";

    // Lifting the finger keeps the progress.
    r.up(between);
    r.seconds(0.5);
    EXPECT_EQ(r.view->dirt[0]->opacity(), 11);
    pick(r, RingView::kCloth);
    rub(r, RingView::kCloth, between, 1);
    EXPECT_EQ(r.view->dirt[0]->opacity(), 7) << "11 is not below 11: one more step of 4";
    EXPECT_EQ(r.view->doneCount, 0);
    rub(r, RingView::kCloth, between, 1);
    EXPECT_EQ(r.view->dirt[0]->opacity(), 0);
    EXPECT_EQ(r.view->doneCount, 1);
    EXPECT_EQ(r.view->dirt[1]->opacity(), 255);
    // Now spot 2 is the first one left under the cloth.
    rub(r, RingView::kCloth, between, 1);
    EXPECT_EQ(r.view->dirt[1]->opacity(), 251);
}

TEST(RingView, TheWelderClosesBothCracksUnderItInTheSameMove) {
    Ring r(3);
    cleanAll(r);
    hammerAll(r);
    ASSERT_EQ(r.view->drag().item(RingView::kWelder).resting->opacity(), 255);
    // The ring's two cracks lie far apart; put the second beside the first to see both rubbed at once.
    eng::Sprite* c1 = r.view->cracks[0];
    eng::Sprite* c2 = r.view->cracks[1];
    c2->setPosition(c1->position() + eng::Vec2{30, 0});
    pick(r, RingView::kWelder);
    EXPECT_TRUE(r.view->weldSparks->isVisible());
    rub(r, RingView::kWelder, c1->position(), 10);
    EXPECT_EQ(c1->opacity(), 255 - 40);
    EXPECT_EQ(c2->opacity(), 255 - 40);
    rub(r, RingView::kWelder, c1->position(), 53);
    EXPECT_EQ(c1->opacity(), 0);
    EXPECT_EQ(c2->opacity(), 0);
    EXPECT_EQ(r.view->activeTool, RingView::kNoTool) << "both done: the welder goes home";
    EXPECT_FALSE(r.view->weldSparks->isVisible());
    EXPECT_FALSE(r.view->touchListener->isEnabled()) << "under the touch lock while it flies";
    r.seconds(0.4);
    EXPECT_TRUE(r.view->touchListener->isEnabled());
    EXPECT_EQ(opacities(r), (std::vector<int>{255, 150, 150, 150}));
}

TEST(RingView, AStruckDentIsNeverStruckAgainAndTouchesWaitForTheHammer) {
    Ring r(3);
    cleanAll(r);
    eng::Sprite* dent = r.view->dents[0];
    pick(r, RingView::kHammer);
    r.move(fingerFor(RingView::kHammer, dent->position()));
    EXPECT_EQ(dent->opacity(), 254);
    EXPECT_FALSE(r.view->touchListener->isEnabled());
    EXPECT_EQ(r.view->drag().item(RingView::kHammer).held->position(), (eng::Vec2{373, 560}));
    r.seconds(0.3);
    EXPECT_FLOAT_EQ(dent->scaleX(), 0.5f);
    r.up({0, 0});
    // A tap while it strikes reaches nothing.
    r.tap(r.view->home(RingView::kHammer));
    EXPECT_EQ(r.view->activeTool, RingView::kNoTool);
    r.seconds(1.2);
    EXPECT_FLOAT_EQ(dent->scaleX(), 0);
    EXPECT_TRUE(r.view->touchListener->isEnabled());
    EXPECT_EQ(r.view->doneCount, 1);
    EXPECT_TRUE(r.view->drag().item(RingView::kHammer).resting->isVisible());

    // Picked again over the same dent: nothing is struck.
    pick(r, RingView::kHammer);
    r.move(fingerFor(RingView::kHammer, dent->position()));
    EXPECT_TRUE(r.view->touchListener->isEnabled());
    EXPECT_EQ(r.view->activeTool, RingView::kHammer);
    EXPECT_EQ(r.view->doneCount, 1);
}

TEST(RingView, TheNextButtonCountsOnlyAfterThePieceAndHandsOverWithoutInterludeOrCelebration) {
    Ring r(3);
    eng::Vec2 next = r.view->nextButton->position();
    EXPECT_EQ(next, r.view->hud->nextButton->position());
    r.tap(next);
    r.seconds(0.6);
    EXPECT_EQ(r.scenes.back(), "RingView") << "at scale 0 the button cannot be tapped";
    EXPECT_TRUE(r.view->touchListener->isEnabled());

    cleanAll(r);
    hammerAll(r);
    weldAll(r);
    placePiece(r);
    r.seconds(1.4);
    EXPECT_EQ(r.view->nextButton->scaleX(), 0);
    r.seconds(0.2);
    EXPECT_GT(r.view->nextButton->scaleX(), 0.8f);
    EXPECT_EQ(r.view->hud->levelButton->scaleX(), 0);
    CommonClass* hud = r.view->hud;
    EXPECT_EQ(hud->nextButton->scaleX(), 0) << "the HUD's own next button stays hidden: no celebration";
    r.tap(next);
    r.seconds(0.3);
    EXPECT_EQ(r.scenes.back(), "RingView");
    r.seconds(0.2);
    EXPECT_EQ(r.scenes, (std::vector<std::string>{"RingView", "Angagement"}));
}

TEST(RingView, TheHammerOverTwoDentsStrikesOnlyTheFirst) {
    Ring r(3);
    cleanAll(r);
    eng::Sprite* d2 = r.view->dents[1];
    eng::Sprite* d3 = r.view->dents[2];
    // Between dents 2 and 3 the probe covers both.
    eng::Vec2 between = (d2->position() + d3->position()) * 0.5f;
    pick(r, RingView::kHammer);
    r.move(fingerFor(RingView::kHammer, between));
    ASSERT_TRUE(r.view->probe->boundingBox().intersects(d3->boundingBox()));
    EXPECT_EQ(d2->opacity(), 254);
    EXPECT_EQ(d3->opacity(), 255) << "one dent per pick of the hammer";
    EXPECT_EQ(r.view->drag().item(RingView::kHammer).held->position(), (eng::Vec2{199, 556}));
    r.seconds(1.6);
    EXPECT_EQ(r.view->doneCount, 1);
    EXPECT_FLOAT_EQ(d3->scaleX(), 1);
}

// Tall phones move the tool tray down with the bottom edge and show more of the table above it: that is
// the table's top with its green mat all the way down to the tray, never the brown front of the table.
TEST(RingView, OnTallPhonesTheTableTopRunsDownToTheTray) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Ring r(3, w, h, true);
        if (!r.g.h.hasGpu()) GTEST_SKIP() << "no GL context";
        r.seconds(0.2);
        const float tableTop = 232, trayTop = 200 - iDiffY;
        ASSERT_LT(trayTop, 100) << "a tall frame";
        for (float x : {60.0f, 384.0f, 700.0f})
            for (float y : {trayTop + 12, (tableTop + trayTop) / 2, tableTop - 24}) {
                SCOPED_TRACE("layer point " + std::to_string(x) + ", " + std::to_string(y));
                eng::Vec2 world = r.view->convertToWorldSpace({x, y});
                auto [red, green, blue] = r.frameColour({world.x * w / 768, world.y * h / 1024});
                EXPECT_GT(green, red + 20) << "the green mat, not brown wood";
                EXPECT_GT(blue, red) << "the green mat, not brown wood";
            }
    }
}
