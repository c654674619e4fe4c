// The bride's face spa as the player meets it: the paste first, then the five pages of tools. Touches go
// through the real input path in the scene layer's layout coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "SpaFixture.h"
#include "SpaTools.h"
#include "engine/audio/Audio.h"
#include "scenes/beauty/FaceSpa.h"
#include "scenes/beauty/PasteBowl.h"

namespace {

using Bride = spatest::Spa<FaceSpa>;

using namespace bridetools;

const std::vector<eng::Vec2>& points() { return spa::faceSpaCheckPoints(); }

// Rubs with the held tool along the check points (one move event each) until `enough` removals happened.
void rubPoints(Bride& b, int tool, size_t removals) {
    // The tool touches the face at its probe, which lies probeOffset away from the finger. Moving
    // the finger to p minus that offset puts the probe on p.
    eng::Vec2 offset = b.spa->tool(tool).probeOffset;
    // Removals are counted as the shrinking of the point list since this moment. The list must not
    // grow meanwhile, because the unsigned subtraction would wrap to a huge number and end the
    // rubbing at once.
    size_t start = b.spa->tracePoints().size();
    // Up to four passes, since one pass may not remove enough. It also stops when the tool is no
    // longer active: completing a step drops the tool, and further moves would do nothing.
    for (int round = 0; round < 4 && start - b.spa->tracePoints().size() < removals && b.spa->activeTool == tool; ++round)
        for (eng::Vec2 p : points()) {
            if (start - b.spa->tracePoints().size() >= removals || b.spa->activeTool != tool) break;
            b.move(p - offset);
        }
}

// Tools without a held picture are skipped, so their visibility does not affect the answer. A
// hidden panel tool means that its held picture has taken over, or that a slice lies on an eye.
bool anyPanelToolHidden(const Bride& b) {
    for (int i = 0; i < b.spa->toolCount(); ++i)
        if (b.spa->tool(i).heldFile && !b.spa->panelTool(i)->isVisible()) return true;
    return false;
}

// The first page done and gone: its tools slid out to the left, dimmed.
void pastPageOne(Bride& b) {
    // Tools of later pages are picked at their own homes in these tests. Moving page one a layout
    // width to the left and dimming it keeps its tools from being in the way or answering a touch.
    for (int i = kMaskBowl; i <= kTowel; ++i) {
        b.tool(i)->setPosition(b.spa->home(i) - eng::Vec2{768, 0});
        b.tool(i)->setOpacity(game::kDone);
    }
}

// Counts plays by exact file name in the engine's list of recent calls. A test that wants its own
// plays alone has to clear that list first.
int callsOf(const std::string& name) {
    int n = 0;
    for (auto& c : eng::AudioEngine::get().recentCalls()) n += c.name == name;
    return n;
}

}  // namespace

// ---------------------------------------------------------------- the paste comes first

TEST(FaceSpaStart, ThePopupOpensFirstAndNothingOnThePanelAnswersUntilThePasteIsReady) {
    Bride b(10);
    ASSERT_NE(b.spa, nullptr);
    PasteBowl* bowl = findPasteBowl();
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->scale(), 0.f);
    // The popup lies below the HUD, 90 against 100, so the HUD's buttons stay above it.
    EXPECT_EQ(bowl->localZOrder(), 90);
    EXPECT_EQ(b.spa->hud->localZOrder(), 100);
    // The popup waits 1 s and grows for 0.3 s, so 1.4 s is just past the end and the scale must be
    // exactly full.
    b.g.seconds(1.4);
    EXPECT_FLOAT_EQ(bowl->scale(), 1.f) << "pops open after 1 s over 0.3 s";

    EXPECT_EQ(b.tool(kMaskBowl)->opacity(), 0);
    EXPECT_EQ(b.tool(kMaskBrush)->opacity(), 0);
    for (int i = 0; i < b.spa->toolCount(); ++i) {
        SCOPED_TRACE(i);
        if (i > kMaskBrush) EXPECT_EQ(b.tool(i)->opacity(), game::kDone);
        // Tools from kRoseBowl on start 768, one layout width, to the right of their homes. The
        // touches below still go to those homes, where nothing may react yet.
        if (i >= kRoseBowl) EXPECT_EQ(b.tool(i)->position().x, b.spa->home(i).x + 768) << "waits off screen";
        b.down(b.spa->home(i));
        b.move(b.spa->home(i) + eng::Vec2{0, 200});
        b.up(b.spa->home(i) + eng::Vec2{0, 200});
        EXPECT_EQ(b.spa->activeTool, 0);
        EXPECT_FALSE(anyPanelToolHidden(b));
    }

    b.skipPaste();
    EXPECT_EQ(b.tool(kMaskBowl)->opacity(), game::kArmed);
    EXPECT_EQ(b.tool(kMaskBrush)->opacity(), game::kArmed);
    EXPECT_TRUE(b.spa->hintHand->isVisible());
    b.down(b.spa->home(kMaskBrush));
    EXPECT_EQ(b.spa->activeTool, kMaskBrush);
    // Picking hides the picture on the panel because the held copy takes its place; without that
    // the tool would show twice.
    EXPECT_FALSE(b.tool(kMaskBrush)->isVisible());
    EXPECT_TRUE(b.spa->eyeLids->isVisible());
}

TEST(FaceSpaStart, TheMaskHintStandsWhollyOnScreenOnEveryFrameShape) {
    struct Frame { int w, h; };
    for (Frame f : {Frame{768, 1024}, Frame{1080, 1920}, Frame{1200, 1280}, Frame{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
        Bride b(10, f.w, f.h, false);
        b.skipPaste();
        b.g.seconds(0.45);  // the first wait, then the hand stands at its start
        // The fingertip stays on the brush (its listed point, raised with the panel); near the bottom edge
        // the hand turns about it instead of being lifted off the tool.
        eng::Rect hand = b.spa->hintHand->worldBoundingBox();
        EXPECT_GE(hand.minY(), -0.5f) << "the hand's cuff below the screen's edge";
        EXPECT_LE(hand.maxY(), 1024.5f);
        EXPECT_GE(hand.minX(), -0.5f);
        EXPECT_LE(hand.maxX(), 768.5f);
        eng::Vec2 tip = game::hintFingertip(b.spa->hintHand);
        // The listed point is (219, 205). Only its y follows the panel's offset, so a layout
        // offset of -110 would put the fingertip at y 95.
        EXPECT_NEAR(tip.x, 219, 0.01);
        EXPECT_NEAR(tip.y, 205.f + b.spa->layoutOffsetY, 0.01);
    }
}

// ---------------------------------------------------------------- picking

TEST(FaceSpaPick, OnlyAVisibleToolAt255IsPickedAndAFailedPickMakesTheWholeTouchInert) {
    // Picking needs both full opacity and visibility, so the cases change one of the two at a
    // time. The marker case matters because such a sprite is visible and yet is no usable tool.
    struct Case {
        const char* name;
        uint8_t opacity;
        bool visible;
        bool picked;
    } cases[] = {
        {"armed", game::kArmed, true, true},
        {"dimmed", game::kDone, true, false},
        {"decoration marker", game::kMarker, true, false},
        {"hidden", game::kArmed, false, false},
        {"transparent", 0, true, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bride b(10);
        b.skipPaste();
        b.arm(kTowel);
        // Overrides what arm has just set, so the tool stands ready at its home and differs from
        // an armed one in nothing but the tested values.
        b.tool(kTowel)->setOpacity(c.opacity);
        b.tool(kTowel)->setVisible(c.visible);
        eng::Vec2 home = b.spa->home(kTowel);
        b.down(home);
        EXPECT_EQ(b.spa->activeTool, c.picked ? kTowel : 0);
        b.move(home + eng::Vec2{-100, 300});
        eng::Vec2 held = b.spa->heldTool(kTowel)->position();
        if (c.picked) {
            // A held tool rides 70 above the finger. The finger went 300 up, so the tool and the
            // probe stand 370 above the home.
            EXPECT_EQ(held, (home + eng::Vec2{-100, 370}));
            EXPECT_EQ(b.spa->probe->position(), (home + eng::Vec2{-100, 370}));
        } else {
            EXPECT_EQ(held, game::kParkPosition);
            EXPECT_EQ(b.spa->probe->position(), game::kParkPosition) << "the move did nothing";
        }
        b.up(home + eng::Vec2{-100, 300});
        // Putting a tool down locks touches while it flies home. A touch that picked nothing has
        // no flight to wait for, so the listener stays on.
        EXPECT_EQ(b.spa->touchListener->isEnabled(), !c.picked) << "only a put-down locks touches";
    }
}

TEST(FaceSpaPick, TheMaskBowlAt255IsNeverPickedEvenWhereNoOtherToolLies) {
    Bride b(10);
    b.skipPaste();
    ASSERT_EQ(b.tool(kMaskBowl)->opacity(), game::kArmed);
    // Bowl and brush overlap, so the point must lie on the bowl alone. The two asserts below prove
    // that it does; otherwise a changed layout could turn this into a test of the brush.
    eng::Vec2 bowlOnly = b.spa->home(kMaskBowl) + eng::Vec2{-50, 0};  // left of the brush
    ASSERT_TRUE(game::inside(b.tool(kMaskBowl), bowlOnly));
    ASSERT_FALSE(game::inside(b.tool(kMaskBrush), bowlOnly));
    b.down(bowlOnly);
    EXPECT_EQ(b.spa->activeTool, 0);
    EXPECT_TRUE(b.tool(kMaskBowl)->isVisible());
}

// ---------------------------------------------------------------- reveal steps

TEST(FaceSpaReveal, AToolPutDownHalfWayKeepsItsCanvasAndPointsAndGoesOnWithoutANewSnapshot) {
    Bride b(10);
    b.skipPaste();
    b.down(b.spa->home(kMaskBrush));
    // The first pick fills the list with all 36 check points and takes the snapshot, which clears
    // needSnapshot.
    ASSERT_EQ(b.spa->tracePoints().size(), 36u);
    EXPECT_FALSE(b.spa->needSnapshot);
    EXPECT_TRUE(b.spa->maskLayer->isVisible());
    eng::Vec2 spot = {371, 652};  // on the nose, a check point
    EXPECT_GT(b.canvasAlpha(spot), 200) << "the snapshot covers the face";
    // Ten removals leave 36 - 10 = 26 points, far above the eight at which the step would complete
    // by itself.
    rubPoints(b, kMaskBrush, 10);
    size_t left = b.spa->tracePoints().size();
    EXPECT_EQ(left, 26u);
    b.up(points()[9]);
    EXPECT_EQ(b.spa->activeTool, 0);
    EXPECT_FALSE(b.spa->eyeLids->isVisible());
    b.settle();
    EXPECT_TRUE(b.tool(kMaskBrush)->isVisible());
    EXPECT_EQ(b.spa->heldTool(kMaskBrush)->position(), game::kParkPosition);
    EXPECT_EQ(b.spa->tracePoints().size(), left);
    // Read before the second pick and compared after it. A fresh snapshot would make this spot
    // opaque again.
    uint8_t rubbed = b.canvasAlpha(points()[0]);
    EXPECT_LT(rubbed, 60) << "the first check point was rubbed";

    b.down(b.spa->home(kMaskBrush));
    EXPECT_EQ(b.spa->activeTool, kMaskBrush);
    EXPECT_EQ(b.spa->tracePoints().size(), left) << "no new check points";
    EXPECT_EQ(b.canvasAlpha(points()[0]), rubbed) << "no new snapshot over the rubbed canvas";
    // Asks for more than are left on purpose: rubPoints ends as soon as the step completes and the
    // tool is dropped, which happens with some points still unrubbed.
    rubPoints(b, kMaskBrush, 36);
    EXPECT_EQ(b.spa->activeTool, 0) << "the step completed";
}

TEST(FaceSpaReveal, MaskThenShowerThenTowelAsTheStepsHandOver) {
    Bride b(10);
    b.skipPaste();
    b.down(b.spa->home(kMaskBrush));
    // 36 - 28 leaves 8 points, exactly the limit, so the last of these moves completes the step
    // and the remaining points are thrown away.
    rubPoints(b, kMaskBrush, 28);
    // At most eight points left: the step is complete.
    EXPECT_TRUE(b.spa->tracePoints().empty());
    EXPECT_EQ(b.spa->activeTool, 0);
    EXPECT_TRUE(b.spa->needSnapshot);
    EXPECT_EQ(b.canvasAlpha({371, 652}), 0) << "the canvas is cleared: the whole mask shows";
    EXPECT_EQ(b.tool(kMaskBrush)->opacity(), game::kDone);
    EXPECT_EQ(b.tool(kMaskBowl)->opacity(), game::kDone);
    EXPECT_EQ(b.tool(kShower)->opacity(), game::kArmed);
    EXPECT_FALSE(b.spa->eyeLids->isVisible());
    // The step ended while the finger was still down. This release must come before settle so that
    // the next touch starts fresh.
    b.up(points()[0]);
    b.settle();
    EXPECT_TRUE(b.tool(kMaskBrush)->isVisible());

    // The shower washes the mask off and reveals at most one drop per move.
    b.down(b.spa->home(kShower));
    ASSERT_EQ(b.spa->activeTool, kShower);
    EXPECT_FALSE(b.spa->maskLayer->isVisible());
    EXPECT_TRUE(b.spa->showerParticle->isVisible());
    int before = b.visibleDrops();
    eng::Vec2 offset = b.spa->tool(kShower).probeOffset;
    for (eng::Vec2 p : points()) {
        if (b.spa->activeTool != kShower) break;
        b.move(p - offset);
        int now = b.visibleDrops();
        // Checked only while the shower is still active. The move that completes the wash shows
        // all missing drops at once and may add more than one.
        if (b.spa->activeTool == kShower) EXPECT_LE(now - before, 1);
        before = now;
    }
    // One pass over the points need not finish the wash, so up to three more follow. Moves made
    // after the tool has been dropped change nothing.
    for (int round = 0; round < 3 && b.spa->activeTool == kShower; ++round)
        for (eng::Vec2 p : points()) b.move(p - offset);
    EXPECT_EQ(b.spa->activeTool, 0);
    EXPECT_EQ(b.visibleDrops(), 26) << "the wash ends with every drop shown";
    // The drop count is handed to the towel, which counts it down as it wipes.
    EXPECT_EQ(b.spa->stepCount, 26);
    EXPECT_EQ(b.tool(kTowel)->opacity(), game::kArmed);
    EXPECT_FALSE(b.spa->showerParticle->isVisible());
}

// ---------------------------------------------------------------- towel

TEST(FaceSpaTowel, TheStepCompletesOnTheWipeThatLeavesTwoDropsAndThenTurnsThePage) {
    Bride b(10);
    b.skipPaste();
    // Builds by hand the state the shower leaves behind: 26 visible drops and a stepCount of 26.
    // The two must agree, because the towel's checks compare them after each wipe.
    for (eng::Sprite* d : b.spa->waterDrops) d->setOpacity(255);
    b.spa->stepCount = 26;
    b.arm(kTowel);
    b.down(b.spa->home(kTowel));
    ASSERT_EQ(b.spa->activeTool, kTowel);
    int wipes = 0;
    eng::Vec2 offset = b.spa->tool(kTowel).probeOffset;
    for (int round = 0; round < 3 && b.spa->activeTool == kTowel; ++round) {
        for (eng::Sprite* d : b.spa->waterDrops) {
            if (b.spa->activeTool != kTowel) break;
            int shown = b.visibleDrops();
            b.move(d->position() - offset);
            if (b.spa->activeTool == kTowel) {
                EXPECT_GE(shown - b.visibleDrops(), 0);
                EXPECT_LE(shown - b.visibleDrops(), 1) << "one drop per move";
                wipes += shown - b.visibleDrops();
                EXPECT_EQ(b.spa->stepCount, b.visibleDrops());
            } else {
                // The completing wipe clears three drops: the one under the towel and the last
                // two. It counts as a single wipe, so 23 ordinary ones and this one make the 24
                // expected below.
                ++wipes;
            }
        }
    }
    EXPECT_EQ(wipes, 24);
    EXPECT_EQ(b.spa->activeTool, 0);
    EXPECT_EQ(b.visibleDrops(), 0) << "the last two go with the rest";
    EXPECT_EQ(b.spa->stepCount, 0);
    EXPECT_EQ(b.tool(kTowel)->opacity(), game::kDone);
    EXPECT_TRUE(b.spa->needSnapshot);
    b.up({384, 600});
    EXPECT_EQ(b.spa->panelPage, 1);
    // The sum is the 2.3 s until the new page plus 0.1 s of slack. The check before it shows that
    // the page does not change at the wipe itself.
    b.g.seconds(0.3 + 1 + 1 + 0.1);
    EXPECT_EQ(b.spa->panelPage, 2) << "the page changed 2.3 s after the last wipe";
}

// ---------------------------------------------------------------- steamer and spray

TEST(FaceSpaSteam, CountsOnlyWhileHeldWithItsHitPointInsideTheFaceAndKeepsTheCountOnRelease) {
    for (int tool : {kSteamer, kSpray}) {
        SCOPED_TRACE(tool);
        Bride b(10);
        b.skipPaste();
        pastPageOne(b);
        b.arm(tool);
        eng::Rect face = b.spa->design().faceRect;
        eng::Vec2 inside = {face.midX(), face.midY()};
        // The steps run in order on one tool and carry its count along. The two edge cases put the
        // hit point 1 unit inside the face's top right corner and 1 unit below its bottom edge.
        struct Step {
            const char* what;
            eng::Vec2 hitPoint;  // where the tool's hit point is moved while held
            bool held;
            bool counts;
        } steps[] = {
            {"held over the face", inside, true, true},
            {"held beside the face", {face.minX() - 60, face.midY()}, true, false},
            {"held just inside the edge", {face.maxX() - 1, face.maxY() - 1}, true, true},
            {"held just under the face", {face.midX(), face.minY() - 1}, true, false},
            {"put down over the face", inside, false, false},
            {"picked again over the face", inside, true, true},
        };
        bool holding = false;
        int counted = 0;
        for (auto& s : steps) {
            SCOPED_TRACE(s.what);
            // Picks the tool up only if the last step put it down, after waiting out its flight
            // home, during which touches are locked.
            if (s.held && !holding) {
                b.settle();
                b.down(b.spa->home(tool));
                ASSERT_EQ(b.spa->activeTool, tool);
                holding = true;
            }
            if (s.held) {
                b.move(s.hitPoint - b.spa->tool(tool).probeOffset);
            } else {
                // The tool is first brought over the face and then released there, so it is the
                // missing hold, not the place, that stops the counting.
                b.move(s.hitPoint - b.spa->tool(tool).probeOffset);
                b.up(s.hitPoint - b.spa->tool(tool).probeOffset);
                holding = false;
            }
            int before = b.spa->steamCount;
            EXPECT_GE(before, counted) << "a release keeps the count";
            b.g.step(5);
            // A counting frame adds 2, so five frames add 10. The count was read after the move,
            // which keeps the moves themselves out of the difference.
            EXPECT_EQ(b.spa->steamCount, before + (s.counts ? 10 : 0));
            counted = b.spa->steamCount;
        }
    }
}

TEST(FaceSpaSteam, DropsFormAt80And140AndTheStepEndsOnThe82ndCountingFrame) {
    Bride b(10);
    b.skipPaste();
    pastPageOne(b);
    b.arm(kSteamer);
    eng::Rect face = b.spa->design().faceRect;
    b.holdOver(kSteamer, {face.midX(), face.midY()});
    while (b.spa->steamCount < 80) b.g.step();
    int even = 0, odd = 0;
    // At 80 the drops with an even index appear, 13 of the 26; the odd ones follow at 140. Two
    // stages let the face get wet gradually.
    for (size_t i = 0; i < b.spa->waterDrops.size(); ++i) (i % 2 ? odd : even) += b.spa->waterDrops[i]->opacity() == 255;
    EXPECT_EQ(even, 13);
    EXPECT_EQ(odd, 0);
    while (b.spa->steamCount < 140) b.g.step();
    EXPECT_EQ(b.visibleDrops(), 26);
    while (b.spa->steamCount < 162) b.g.step();
    // At 2 per frame, 162 is reached after 81 counting frames and the tool is still held. One more
    // frame, the 82nd, ends the step.
    EXPECT_EQ(b.spa->activeTool, kSteamer);
    b.g.step();
    EXPECT_EQ(b.spa->activeTool, 0);
    EXPECT_EQ(b.spa->steamCount, 0);
    EXPECT_EQ(b.tool(kSteamer)->opacity(), game::kDone);
    EXPECT_FALSE(b.spa->touchListener->isEnabled());
    // The towel is armed a moment after the step ends, not in the same frame. It gets stepCount 26
    // again, one for each drop the steam has formed.
    b.g.seconds(0.35);
    EXPECT_EQ(b.tool(kTowel)->opacity(), game::kArmed);
    EXPECT_EQ(b.spa->stepCount, 26);
    EXPECT_TRUE(b.tool(kSteamer)->isVisible());
}

TEST(FaceSpaSteam, TheSprayEndsTheLevelAndNothingIsUsableAfterwards) {
    Bride b(10);
    b.skipPaste();
    pastPageOne(b);
    b.arm(kTweezers);
    // The tweezers are left dimmed, as their own finished step leaves them, so that the spray is
    // the one tool of the pair still to be used.
    b.tool(kTweezers)->setOpacity(game::kDone);
    b.arm(kSpray);
    eng::Rect face = b.spa->design().faceRect;
    b.holdOver(kSpray, {face.midX(), face.midY()});
    ASSERT_TRUE(b.spa->sprayParticle->isActive());
    EXPECT_LT(b.spa->sprayParticle->duration(), 0) << "the mist has no end";
    // The step ends on the 82nd counting frame, so 83 frames are just enough. The celebration
    // comes later, which is why the next button still has scale 0 here.
    b.g.step(83);
    EXPECT_EQ(b.spa->activeTool, 0);
    EXPECT_EQ(b.spa->hud->nextButton->scaleX(), 0.f);
    b.g.seconds(0.35);
    EXPECT_GT(b.spa->hud->nextButton->scaleX(), 0.f) << "the celebration shows the next button";
    b.up({384, 600});
    // Lets the tools finish sliding out. The touches below go to their homes, and the last check
    // finds the spray 768 to the left of its own.
    b.g.seconds(1.2);
    for (int i = kMaskBrush; i < b.spa->toolCount(); ++i) {
        SCOPED_TRACE(i);
        b.down(b.spa->home(i));
        EXPECT_EQ(b.spa->activeTool, 0);
        b.up(b.spa->home(i));
    }
    EXPECT_EQ(b.tool(kSpray)->position().x, b.spa->home(kSpray).x - 768);
}

// ---------------------------------------------------------------- cucumbers

TEST(FaceSpaCucumber, ASliceAwayFromTheEyesFliesBackAndAnEyeTakesOnlyOneSlice) {
    Bride b(10);
    b.skipPaste();
    b.arm(kSliceLeft);
    b.arm(kSliceRight);
    // Read before anything moves: the slices slide off the eyes at the end, and the last checks
    // need the starting place.
    eng::Vec2 leftEye = b.spa->eyeCucumbers[0]->position(), rightEye = b.spa->eyeCucumbers[1]->position();

    b.holdOver(kSliceLeft, {384, 900});  // over the towel: no eye
    EXPECT_TRUE(b.spa->eyeLids->isVisible());
    b.up({384, 800});
    EXPECT_FALSE(b.spa->eyeLids->isVisible());
    b.settle();
    EXPECT_TRUE(b.tool(kSliceLeft)->isVisible());

    // The slice settles as soon as it is over the eye, without a release. The tool is dropped and
    // its held copy parked while the finger is still down.
    b.holdOver(kSliceLeft, leftEye);
    EXPECT_TRUE(b.spa->eyeCucumbers[0]->isVisible());
    EXPECT_EQ(b.spa->activeTool, 0);
    // This is where it differs from a slice put down beside the eyes, which flies back and shows
    // on the panel again.
    EXPECT_FALSE(b.tool(kSliceLeft)->isVisible()) << "it lies on the eye now";
    EXPECT_EQ(b.spa->heldTool(kSliceLeft)->position(), game::kParkPosition);
    b.up(leftEye);
    EXPECT_TRUE(b.spa->eyeLids->isVisible()) << "the eyes stay closed under the slice";

    // A taken eye does not accept the second slice, but the tool stays in hand. The same touch can
    // go on to the free eye.
    b.holdOver(kSliceRight, leftEye);  // that eye already has one
    EXPECT_EQ(b.spa->activeTool, kSliceRight);
    EXPECT_FALSE(b.spa->eyeCucumbers[1]->isVisible());
    b.move(rightEye - b.spa->tool(kSliceRight).probeOffset);
    EXPECT_TRUE(b.spa->eyeCucumbers[1]->isVisible());
    b.up(rightEye);

    // Times run from the second slice. At 2.4 s the slices are moving and the lids still closed,
    // at 2.6 s the lids are open, and by 3.7 s the next page is there.
    int page = b.spa->panelPage;
    b.g.seconds(2.4);
    EXPECT_TRUE(b.spa->eyeLids->isVisible());
    EXPECT_LT(b.spa->eyeCucumbers[0]->position().y, leftEye.y) << "they slide away";
    b.g.seconds(0.2);
    EXPECT_FALSE(b.spa->eyeLids->isVisible());
    b.g.seconds(1.1);
    EXPECT_EQ(b.spa->panelPage, page + 1);
}

// ---------------------------------------------------------------- tweezers

TEST(FaceSpaPluck, EightHairsOneByOneThenTheSpray) {
    Bride b(10);
    b.skipPaste();
    pastPageOne(b);
    b.arm(kTweezers);
    b.down(b.spa->home(kTweezers));
    eng::Vec2 offset = b.spa->tool(kTweezers).probeOffset;
    for (size_t i = 0; i < b.spa->strayHairs.size(); ++i) {
        SCOPED_TRACE(i);
        eng::Sprite* hair = b.spa->strayHairs[i];
        // The earlier hairs are gone, so this one is the first under the box in list order.
        b.move(hair->position() - offset);
        EXPECT_EQ(hair->opacity(), game::kDone);
        // The count follows the plucked hairs, 1 after the first and 7 after the seventh. The
        // eighth completes the step, which resets it to 0 instead of leaving 8.
        EXPECT_EQ(b.spa->stepCount, i + 1 < b.spa->strayHairs.size() ? static_cast<int>(i) + 1 : 0);
    }
    EXPECT_EQ(b.spa->activeTool, 0);
    EXPECT_EQ(b.tool(kTweezers)->opacity(), game::kDone);
    EXPECT_FALSE(b.spa->touchListener->isEnabled());
    // Arming the spray is delayed: it is not ready when the last hair goes, but is 0.3 s later,
    // while touches are locked.
    EXPECT_NE(b.tool(kSpray)->opacity(), game::kArmed);
    b.g.seconds(0.3);
    EXPECT_EQ(b.tool(kSpray)->opacity(), game::kArmed);
    EXPECT_TRUE(b.tool(kTweezers)->isVisible());
    b.g.seconds(0.8);
    EXPECT_LT(b.spa->strayHairs[0]->position().y, 0) << "plucked hairs fall off the screen";
}

TEST(FaceSpaPluck, AHairAlreadyPluckedNeverCountsAgain) {
    Bride b(10);
    b.skipPaste();
    pastPageOne(b);
    b.arm(kTweezers);
    auto& hairs = b.spa->strayHairs;
    // Starts from seven plucked hairs and the matching stepCount of 7. Only hair 0 is left, so a
    // single wrong count would end the step too early.
    for (size_t i = 1; i < hairs.size(); ++i) hairs[i]->setOpacity(game::kDone);
    b.spa->stepCount = 7;
    b.down(b.spa->home(kTweezers));
    eng::Vec2 offset = b.spa->tool(kTweezers).probeOffset;
    for (size_t i = 1; i < hairs.size(); ++i) {
        SCOPED_TRACE(i);
        // The box over plucked hair i, pushed 40 away from hair 0 so that one stays outside.
        eng::Vec2 away = hairs[i]->position() - hairs[0]->position();
        // Scales the direction from hair 0 to hair i to a length of 40 and adds it to hair i. The
        // two hairs must not share a position, or the length would be 0.
        eng::Vec2 target = hairs[i]->position() + away * (40 / away.length());
        b.move(target - offset);
        // These two asserts guard the setup: the probe must really cover the plucked hair and miss
        // the fresh one, or an unchanged count would mean nothing.
        ASSERT_TRUE(b.spa->probe->boundingBox().containsPoint(hairs[i]->position()));
        ASSERT_FALSE(b.spa->probe->boundingBox().containsPoint(hairs[0]->position()));
        EXPECT_EQ(b.spa->stepCount, 7);
    }
    EXPECT_EQ(b.spa->activeTool, kTweezers);
    b.move(hairs[0]->position() - offset);
    EXPECT_EQ(b.spa->activeTool, 0) << "the eighth hair ends the step";
}

// ---------------------------------------------------------------- sounds

TEST(FaceSpaSound, ARubSoundRestartsAtMostOncePerGuardAndALoopStopsOnRelease) {
    Bride b(10);
    b.skipPaste();
    auto& audio = eng::AudioEngine::get();
    // Drops the sounds played while the paste was skipped, so the counts below start from zero.
    audio.clearRecentCalls();
    b.down(b.spa->home(kMaskBrush));
    for (int i = 0; i < 30; ++i) b.move({300.f + i, 300});  // half a second of rubbing below the face
    EXPECT_EQ(callsOf("Mask Spread.mp3"), 1);
    // Half a second of rubbing and this 0.6 s make 1.1 s, just over the guard. The sound does not
    // restart by itself; it takes the next move.
    b.g.seconds(0.6);
    b.move({340, 300});
    EXPECT_EQ(callsOf("Mask Spread.mp3"), 2) << "the 1 s guard has run out";
    b.up({340, 300});
    b.settle();

    audio.clearRecentCalls();
    b.arm(kShower);
    b.down(b.spa->home(kShower));
    // Works on a copy of the list. The iterator found in it is used again after the release, when
    // the engine's own list may have changed.
    auto calls = audio.recentCalls();
    auto loop = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.name == "Shower.mp3"; });
    ASSERT_NE(loop, calls.end());
    EXPECT_TRUE(loop->loop);
    EXPECT_EQ(b.spa->soundId, loop->id);
    b.up(b.spa->home(kShower));
    // Checked by the id of this one play, which is also the id the scene keeps in soundId to stop
    // the loop.
    EXPECT_FALSE(audio.isEffectPlaying(loop->id));
}

// ---------------------------------------------------------------- layout

TEST(FaceSpaLayout, TheShortScreenMovesTheSceneDownUnderATallerBackgroundAndKeepsTheHudInPlace) {
    struct Screen {
        int w, h;
        bool compact;
        // The tall screen moves its layout by 60 - 170 = -110, so the panel stands at 226 - 110 =
        // 116 and the towel's home at 195 - 110 = 85. The compact one keeps the listed values and
        // moves the whole scene down by 100.
        int offset;
    } screens[] = {{768, 1024, true, 0}, {1080, 1920, false, 60 - 170}};
    for (auto& s : screens) {
        SCOPED_TRACE(s.h);
        Bride b(10, s.w, s.h);
        EXPECT_EQ(b.spa->layoutOffsetY, s.offset);
        EXPECT_EQ(b.spa->position().y, s.compact ? -100.f : 0.f);
        EXPECT_FLOAT_EQ(b.spa->background->scaleY(), s.compact ? 1.2f : bgS);
        EXPECT_EQ(b.spa->panel->position().y, 226.f + s.offset);
        EXPECT_EQ(b.spa->home(kTowel), (eng::Vec2{654, 195.f + s.offset}));
        // The HUD's buttons are where a HUD on an unshifted layer puts them.
        CommonClass* hud = b.spa->hud;
        for (eng::Sprite* button : {hud->levelButton, hud->nextButton}) {
            eng::Size size = button->contentSize();
            float k = s.compact ? 0.42f : 0.52f;
            // The expected height is worked out without the scene's shift: a margin from the top
            // edge, less the button's scaled height. A HUD that moved down with a compact scene
            // would miss it by far more than the tolerance.
            float y = iDiffYBtn - (s.compact ? 110 : 120) + 1024 - k * size.height;
            eng::Vec2 world = hud->convertToWorldSpace(button->position());
            // The world height is the layout height stretched by iSy about the middle, 512, so a
            // point at 512 stays put and others move away from it or towards it in proportion.
            EXPECT_NEAR(world.y, 512 + (y - 512) * iSy, 0.01);
        }
    }
}
