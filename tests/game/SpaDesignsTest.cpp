// What both spa designs share, run over each: the panel's page changes and the whole level played by
// its script.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "SpaFixture.h"
#include "SpaTools.h"
#include "app/Helpers.h"
#include "scenes/beauty/FaceSpa.h"
#include "scenes/beauty/GroomSpa.h"

namespace {

// Drives the bride's and the groom's spa through their common SpaScene base, so one set of checks
// covers both levels. The page tests put a panel into a chosen state by hand, call toolsMoving and
// let time pass, then look at where the tools rest and which are armed. The last test sets nothing
// up by hand: the registered scripts play each level through touches until it hands over to the
// map.
constexpr int kBrideLevel = 10, kGroomLevel = 8;

// Runs `check` on a fresh spa of the level: the bride's (10) or the groom's (8).
void withSpa(int level, int w, int h, bool gpu, const std::function<void(gametest::Game&, SpaScene&)>& check) {
    // The two fixtures are unrelated template types, so a generic lambda takes either and passes
    // on the shared base. The scene lives only as long as the fixture, so a check must not keep
    // its references.
    auto run = [&](auto& fixture) { check(fixture.g, *fixture.spa); };
    if (level == kBrideLevel) {
        spatest::Spa<FaceSpa> b(level, w, h, gpu);
        b.skipPaste();  // the bride's bowl opens first
        run(b);
    } else {
        spatest::Spa<GroomSpa> m(level, w, h, gpu);
        run(m);
    }
}

void arm(SpaScene& spa, int i) {
    eng::Sprite* t = spa.panelTool(i);
    // Actions stop first, or a slide or fade still running would overwrite the pose set below.
    t->stopAllActions();
    t->setPosition(spa.home(i));
    t->setOpacity(game::kArmed);
    t->setVisible(true);
}

}  // namespace

TEST(SpaPages, EachPageChangeSlidesItsToolsAndArmsTheNextStep) {
    struct Arrival {
        int tool;
        float dx;  // where it rests, from its home
        uint8_t opacity;
    };
    // One page change: `from` is the page left, `out` the tools standing on it, `in` the tools
    // expected at rest afterwards. A tool may be in both lists, as the towel is when it ends 60
    // left of its home.
    struct Case {
        int level, from;
        std::vector<int> out;
        std::vector<Arrival> in;
        bool hint, snapshot;
    } cases[] = {
        {kBrideLevel, 1, {0, 1, 2, 3}, {{bridetools::kShower, 0, game::kDone}, {bridetools::kTowel, 0, game::kDone}, {bridetools::kRoseBowl, 0, game::kMarker}, {bridetools::kRoseBrush, 0, game::kArmed}}, true, false},
        {kBrideLevel, 2, {2, 3, 4, 5}, {{bridetools::kTowel, -60, game::kDone}, {bridetools::kSteamer, 0, game::kArmed}}, false, false},
        {kBrideLevel, 3, {6, 3}, {{bridetools::kCucumberPlate, 0, game::kMarker}, {bridetools::kSliceLeft, 0, game::kArmed}, {bridetools::kSliceRight, 0, game::kArmed}}, false, false},
        {kBrideLevel, 4, {7, 8, 9}, {{bridetools::kSpray, 0, game::kDone}, {bridetools::kTweezers, 0, game::kArmed}}, false, false},
        {kGroomLevel, 1, {0, 1, 2, 3}, {{groomtools::kShower, 0, game::kDone}, {groomtools::kTowel, 0, game::kDone}, {groomtools::kClayBowl, 0, game::kMarker}, {groomtools::kClayBrush, 0, game::kArmed}}, true, false},
        {kGroomLevel, 2, {2, 3, 4, 5}, {{groomtools::kTowel, -60, game::kDone}, {groomtools::kSteamer, 0, game::kArmed}}, false, false},
        {kGroomLevel, 3, {6, 3}, {{groomtools::kCucumberPlate, 0, game::kMarker}, {groomtools::kSliceLeft, 0, game::kArmed}, {groomtools::kSliceRight, 0, game::kArmed}}, false, false},
        {kGroomLevel, 4, {7, 8, 9}, {{groomtools::kShower, 0, game::kDone}, {groomtools::kTowel, 0, game::kDone}, {groomtools::kThirdBowl, 0, game::kMarker}, {groomtools::kThirdBrush, 0, game::kArmed}}, true, true},
        {kGroomLevel, 5, {12, 13, 2, 3}, {{groomtools::kSpray, 0, game::kArmed}}, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", page " << c.from);
        withSpa(c.level, 768, 1024, true, [&](gametest::Game& run, SpaScene& spa) {
            // The hand starts hidden and still, so if it shows at the end the page change brought
            // it back.
            spa.hintHand->stopAllActions();
            spa.hintHand->setVisible(false);
            spa.panelPage = c.from;
            spa.needSnapshot = false;
            // A count other than zero makes a reset visible: leaving page 3 must give 0, the other
            // pages must keep 5.
            spa.stepCount = 5;
            // The tools that leave stand on the panel; the ones that arrive wait off to the right.
            for (int i : c.out) {
                arm(spa, i);
                spa.panelTool(i)->setOpacity(game::kDone);
            }
            for (auto& a : c.in)
                if (std::find(c.out.begin(), c.out.end(), a.tool) == c.out.end()) {
                    // A tool that is in both lists keeps its place on the panel; the rest start
                    // one layer width to the right.
                    spa.panelTool(a.tool)->setPosition(spa.home(a.tool) + eng::Vec2{768, 0});
                    spa.panelTool(a.tool)->setOpacity(game::kDone);
                }
            std::vector<eng::Vec2> before;
            // Taken before the change starts, as the leaving tools are measured against these
            // places.
            for (int i : c.out) before.push_back(spa.panelTool(i)->position());
            spa.toolsMoving();
            // The change runs in two stages. After 1.05 s the old tools are out and the page
            // number has moved on; the arrivals need the further 1.2 s to settle.
            run.seconds(1.05);
            // Tools that are also expected back are left out here, since they do not end a full
            // width to the left.
            for (size_t k = 0; k < c.out.size(); ++k)
                if (std::none_of(c.in.begin(), c.in.end(), [&](const Arrival& a) { return a.tool == c.out[k]; }))
                    EXPECT_EQ(spa.panelTool(c.out[k])->position().x, before[k].x - 768) << "tool " << c.out[k] << " leaves";
            EXPECT_EQ(spa.panelPage, c.from + 1);
            run.seconds(1.2);
            for (auto& a : c.in) {
                SCOPED_TRACE(a.tool);
                EXPECT_NEAR(spa.panelTool(a.tool)->position().x, spa.home(a.tool).x + a.dx, 0.01);
                EXPECT_EQ(spa.panelTool(a.tool)->opacity(), a.opacity);
            }
            EXPECT_EQ(spa.hintHand->isVisible(), c.hint) << "the mask hints come back with the mask pages";
            EXPECT_EQ(spa.needSnapshot, c.snapshot);
            EXPECT_EQ(spa.stepCount, c.from == 3 ? 0 : 5) << "the cucumber page starts its count afresh";
        });
    }
}

// A wide frame shows the layer beyond x 0..768 in its side bands: the tools waiting for a later page lie
// wholly beyond the frame's right edge, the ones gone with their page wholly beyond its left edge, and
// the arriving ones still come to rest at their homes.
TEST(SpaPages, OnAWideFrameNoToolWaitsOrLingersInTheSideBands) {
    for (int level : {kBrideLevel, kGroomLevel}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        withSpa(level, 1200, 1280, false, [&](gametest::Game& run, SpaScene& spa) {
            // Without bands the checks below would prove little, so the test stops here if the
            // frame has none.
            ASSERT_GT(sideBand(), 90.f);
            run.seconds(1.1);  // whatever the opening slides in has arrived
            int waiting = 0;
            for (int i = 0; i < spa.tools.size(); ++i) {
                // A tool exactly at its home belongs to the open page; the others count as
                // waiting.
                if (spa.panelTool(i)->position() == spa.home(i)) continue;
                ++waiting;
                // The box is compared, not the position, so no part of the picture may show. One
                // layer width is not always enough: a home at x = 60 plus 768 gives 828, still
                // inside a right band that ends at 864.
                EXPECT_GT(spa.panelTool(i)->boundingBox().minX(), frameRight()) << "tool " << i << " waits in view";
            }
            // Keeps the loop from passing merely because it found no waiting tools.
            EXPECT_GT(waiting, 4);

            spa.hintHand->stopAllActions();
            spa.panelPage = 1;
            for (int i : {0, 1, 2, 3}) arm(spa, i);
            spa.toolsMoving();
            run.seconds(1.05);
            // The same holds on the left: a tool at x = 700 moved by 768 would stop at -68, within
            // a 96 unit band.
            for (int i : {0, 1}) EXPECT_LT(spa.panelTool(i)->boundingBox().maxX(), frameLeft()) << "tool " << i;
            run.seconds(1.2);
            for (int i : {2, 3, 4, 5}) EXPECT_NEAR(spa.panelTool(i)->position().x, spa.home(i).x, 0.01) << "tool " << i;
        });
    }
}

TEST(SpaAutoplay, ScriptPlaysTheLevelThroughTheCelebrationAndPressesNext) {
    // Both scripts are registered before playScript creates the player that needs them.
    registerFaceSpaScript();
    registerGroomSpaScript();
    struct Case {
        int level;
        int w, h;
        const char* name;
        // The last page is one more than the page changes in the table above: four for the bride
        // end on 5, five for the groom end on 6.
        int pageAtEnd;
        double maxSeconds;
    } cases[] = {
        {kBrideLevel, 768, 1024, "bride", 5, 200},
        {kGroomLevel, 1080, 1920, "groom", 6, 260},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        int level = c.level;
        // An ASSERT in here returns from the lambda only, so the loop still goes on to the next
        // level.
        auto open = [&](auto& fixture) {
            SpaScene* spa = fixture.spa;
            ASSERT_NE(spa, nullptr);
            CommonClass* hud = spa->hud;
            int pageAtEnd = 0;
            bool celebrated = false;
            // The scene goes once next is pressed, so it is only looked at until the celebration.
            bool left = scenetest::playScript(fixture.g, c.name, [&] {
                // The HUD's next button growing from scale 0 marks the celebration. Once it has
                // been seen, the flag short-circuits the test, so `hud` and `spa` are not touched
                // after the scene is gone.
                if (!celebrated && hud->nextButton->scaleX() > 0) {
                    celebrated = true;
                    pageAtEnd = spa->panelPage;
                }
                // A global, so it can still be read when the scene has been replaced; 0 is the
                // map's code.
                return tempNext == 0;
            }, c.maxSeconds);
            EXPECT_TRUE(celebrated);
            EXPECT_EQ(pageAtEnd, c.pageAtEnd);
            EXPECT_TRUE(left) << "the script presses the HUD's next button";
        };
        if (level == kBrideLevel) {
            // Pixels are asked for only when screenshots are wanted; otherwise the level runs on
            // the null device.
            spatest::Spa<FaceSpa> b(level, c.w, c.h, scenetest::wantShots());
            open(b);
        } else {
            spatest::Spa<GroomSpa> m(level, c.w, c.h, scenetest::wantShots());
            open(m);
        }
    }
}
