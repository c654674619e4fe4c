// Level 15's barat welcome: five welcome tools usable in any order, each spent (150) as its effect starts
// and dead to touches from then on; the scissors carried to the cut point, sent home and still available
// when let go early, and cutting under a 3 s touch lock; the hint hand only while they are held; the
// celebration once, at the first ToolDone after the fifth tool.
#include <gtest/gtest.h>

#include <vector>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "app/Helpers.h"
#include "app/SceneKit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/BaratView.h"

namespace {

using Barat = ceremonytest::Ceremony<BaratView>;
constexpr int kTapTools[] = {BaratView::kPoppers, BaratView::kSwingOne, BaratView::kShower, BaratView::kSwingTwo};

// Whether a tap tool's effect is under way: its bursts emit, or its garland moves.
bool effectRuns(BaratView* v, int tool) {
    switch (tool) {
        case BaratView::kPoppers: {
            for (eng::ParticleSystem* p : v->partyBursts)
                if (!p->isActive()) return false;
            return true;
        }
        case BaratView::kShower: return v->flowerShower->isActive();
        default: return v->swingItems[tool]->numberOfRunningActions() > 0;
    }
}

bool hintShows(BaratView* v) {
    const eng::Sprite* h = v->hintHand;
    return h->isVisible() && h->scaleX() > 0 && h->position().x < 10000;
}

std::vector<int> opacities(BaratView* v) {
    std::vector<int> o;
    for (int tool = 1; tool <= BaratView::kToolCount; ++tool) o.push_back(v->panelTools[tool]->opacity());
    return o;
}

// Carries the scissors from the panel onto the cut point.
void cut(Barat& b) {
    b.down(b.view->home(BaratView::kScissors));
    b.move({300, 500});
    b.move(BaratView::kCutPoint);
}

}  // namespace

TEST(BaratView, EachTapToolIsSpentAsItsEffectStartsAndThenDoesNothing) {
    for (int tool : kTapTools) {
        SCOPED_TRACE(tool);
        Barat b(15);
        ASSERT_NE(b.view, nullptr);
        EXPECT_EQ(opacities(b.view), (std::vector<int>{255, 255, 255, 255, 255}));
        EXPECT_FALSE(effectRuns(b.view, tool));
        b.tap(b.view->home(tool));
        EXPECT_EQ(b.view->panelTools[tool]->opacity(), game::kDone);
        EXPECT_TRUE(effectRuns(b.view, tool));
        // The others are untouched.
        for (int other = 1; other <= BaratView::kToolCount; ++other)
            if (other != tool) EXPECT_EQ(b.view->panelTools[other]->opacity(), game::kArmed) << other;

        b.seconds(6);  // every effect has run its course
        ASSERT_FALSE(effectRuns(b.view, tool));
        const eng::Vec2 garland2 = b.view->swingItems[BaratView::kSwingOne]->position();
        const eng::Vec2 garland5 = b.view->swingItems[BaratView::kSwingTwo]->position();
        b.tap(b.view->home(tool));
        b.seconds(0.3);
        EXPECT_FALSE(effectRuns(b.view, tool)) << "a spent tool starts its effect again";
        EXPECT_EQ(b.view->panelTools[tool]->opacity(), game::kDone);
        EXPECT_EQ(b.view->swingItems[BaratView::kSwingOne]->position(), garland2);
        EXPECT_EQ(b.view->swingItems[BaratView::kSwingTwo]->position(), garland5);
    }
}

TEST(BaratView, TheGarlandsWaitBeyondTheFrameAndComeBackThere) {
    Barat b(15, 1200, 1280);  // a wide frame: bands at both sides
    for (int tool : {BaratView::kSwingOne, BaratView::kSwingTwo}) {
        SCOPED_TRACE(tool);
        eng::Sprite* item = b.view->swingItems[tool];
        const eng::Vec2 start = item->position();
        EXPECT_GT(item->boundingBox().minX(), frameRight()) << "seen in the band before it swings in";
        b.tap(b.view->home(tool));
        b.seconds(1.1);
        EXPECT_LT(item->boundingBox().maxX(), frameRight()) << "swung in, it is in view";
        b.seconds(5);
        EXPECT_EQ(item->position(), start);
        EXPECT_EQ(item->rotation(), 0);
    }
}

TEST(BaratView, ScissorsLetGoBeforeTheCutPointGoHomeAndCanBePickedAgain) {
    Barat b(15);
    ASSERT_NE(b.view, nullptr);
    EXPECT_FALSE(hintShows(b.view)) << "no hint before the scissors are held";
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        b.down(b.view->home(BaratView::kScissors));
        EXPECT_EQ(b.view->activeTool, BaratView::kScissors);
        EXPECT_FALSE(b.view->panelTools[BaratView::kScissors]->isVisible());
        EXPECT_TRUE(hintShows(b.view)) << "the hint shows while the scissors are held";
        EXPECT_EQ(game::hintFingertip(b.view->hintHand), BaratView::kCutPoint);
        b.move({300, 560});
        EXPECT_EQ(b.view->heldScissors->position(), eng::Vec2(300, 560)) << "the scissors follow the finger";
        b.up({300, 560});
        EXPECT_FALSE(hintShows(b.view)) << "let go, the hint goes";
        EXPECT_EQ(b.view->activeTool, BaratView::kNoTool);
        b.seconds(0.4);
        EXPECT_EQ(b.view->heldScissors->position(), game::kParkPosition);
        EXPECT_TRUE(b.view->panelTools[BaratView::kScissors]->isVisible());
        EXPECT_EQ(b.view->panelTools[BaratView::kScissors]->opacity(), game::kArmed) << "still available";
        EXPECT_TRUE(b.view->ribbon->isVisible());
    }
}

TEST(BaratView, TheCutLocksTouchesForThreeSecondsAndOpensTheRibbon) {
    Barat b(15);
    ASSERT_NE(b.view, nullptr);
    const float rightX = b.view->ribbonRightHalf->position().x, leftX = b.view->ribbonLeftHalf->position().x;
    cut(b);
    EXPECT_EQ(b.view->heldScissors->position(), BaratView::kCutPoint) << "snapped to the cut point";
    EXPECT_EQ(b.view->panelTools[BaratView::kScissors]->opacity(), game::kDone);
    EXPECT_FALSE(hintShows(b.view));
    EXPECT_FALSE(b.view->touchListener->isEnabled());
    b.up(BaratView::kCutPoint);

    // Locked: a tap on an available tool does nothing, the HUD's own listener still works.
    b.seconds(1);
    b.tap(b.view->home(BaratView::kPoppers));
    EXPECT_EQ(b.view->panelTools[BaratView::kPoppers]->opacity(), game::kArmed) << "a tap got through the lock";
    EXPECT_TRUE(b.view->hud->touchListener->isEnabled());

    b.seconds(1);  // 2 s after the cut: the whole ribbon is gone, its halves on their way out
    EXPECT_FALSE(b.view->ribbon->isVisible());
    b.seconds(1.2);  // past 3 s
    EXPECT_TRUE(b.view->touchListener->isEnabled());
    EXPECT_GT(b.view->ribbonRightHalf->position().x, rightX + 700);
    EXPECT_LT(b.view->ribbonLeftHalf->position().x, leftX - 700);
    EXPECT_EQ(b.view->heldScissors->position(), game::kParkPosition);
    EXPECT_EQ(b.view->heldScissors->opacity(), game::kDone);
    EXPECT_TRUE(b.view->panelTools[BaratView::kScissors]->isVisible());

    // The spent scissors cannot be picked again; the other tools work again.
    b.down(b.view->home(BaratView::kScissors));
    EXPECT_EQ(b.view->activeTool, BaratView::kNoTool);
    EXPECT_FALSE(hintShows(b.view));
    b.up(b.view->home(BaratView::kScissors));
    b.tap(b.view->home(BaratView::kPoppers));
    EXPECT_EQ(b.view->panelTools[BaratView::kPoppers]->opacity(), game::kDone);
}

TEST(BaratView, TheLevelIsCelebratedOnceAfterTheFifthToolInAnyOrder) {
    const std::vector<std::vector<int>> orders = {{1, 2, 3, 5, 4}, {4, 5, 3, 2, 1}, {3, 4, 1, 5, 2}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2] << order[3] << order[4]);
        Barat b(15);
        ASSERT_NE(b.view, nullptr);
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i] == BaratView::kScissors) {
                cut(b);
                b.up(BaratView::kCutPoint);
                b.seconds(3.1);
            } else {
                b.tap(b.view->home(order[i]));
                b.seconds(0.5);
            }
            if (i + 1 < order.size()) {
                b.seconds(6);  // every ToolDone of the tools so far has come and gone
                EXPECT_FALSE(b.view->celebrated()) << "celebrated with " << i + 1 << " tools spent";
                EXPECT_EQ(b.view->hud->nextButton->scaleX(), 0);
            }
        }
        b.seconds(6);
        EXPECT_TRUE(b.view->celebrated());
        EXPECT_GT(b.view->hud->nextButton->scaleX(), 0);
        // Later calls change nothing.
        b.view->ToolDone();
        EXPECT_TRUE(b.view->celebrated());
    }
}
