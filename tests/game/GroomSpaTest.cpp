// The groom's face spa as the player meets it: the trimmer and the ear hairs first, then the paste and
// six pages. Touches go through the real input path in the scene layer's layout coordinates.
#include <cmath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "SpaFixture.h"
#include "SpaTools.h"
#include "scenes/beauty/GroomSpa.h"
#include "scenes/beauty/PasteBowl.h"

namespace {

using Groom = spatest::Spa<GroomSpa>;

using namespace groomtools;

// Rubs the held reveal tool over `targets` (its hit box on each in turn) until its step is complete.
void rubUntilDone(Groom& m, int tool, const std::vector<eng::Vec2>& targets) {
    // The hit box rides at the finger plus probeOffset, so moving the finger to p - offset puts
    // the box itself on p.
    eng::Vec2 offset = m.spa->tool(tool).probeOffset;
    // Five rounds are a ceiling: a step that never completes ends the loop here and fails the
    // caller's check on activeTool instead of hanging the test.
    for (int round = 0; round < 5 && m.spa->activeTool == tool; ++round)
        for (eng::Vec2 p : targets) {
            // The step may complete in the middle of the list. Returning leaves both loops, so no
            // move is sent once the tool is gone.
            if (m.spa->activeTool != tool) return;
            m.move(p - offset);
        }
}

// True while p is still to be rubbed. Points are compared exactly, so p must be a value taken from
// the list and not a computed neighbour.
bool hasPoint(const Groom& m, eng::Vec2 p) {
    return std::find(m.spa->tracePoints().begin(), m.spa->tracePoints().end(), p) != m.spa->tracePoints().end();
}

// Counts the particle systems among the layer's direct children at z order 10. Callers compare two
// counts, before and after a stroke, so other children at that depth do no harm.
int clippingBursts(const Groom& m) {
    int n = 0;
    for (eng::Node* c : m.spa->children())
        n += c->localZOrder() == 10 && std::strcmp(c->className(), "ParticleSystem") == 0;
    return n;
}

// The hint's fingertip stands at its listed point (plus the layout offset), and the whole hand lies on
// the screen (near the bottom edge it turns about its fingertip rather than leave the tool).
void expectHintStandsAt(const Groom& m, eng::Vec2 listed) {
    // Only y gets the layout offset below; x is compared as listed. The limits are those of a 768
    // by 1024 screen with half a unit of slack, so this helper does not suit a scene of another
    // size.
    eng::Rect hand = m.spa->hintHand->worldBoundingBox();
    eng::Vec2 tip = game::hintFingertip(m.spa->hintHand);
    EXPECT_NEAR(tip.x, listed.x, 0.01);
    EXPECT_NEAR(tip.y, listed.y + m.spa->layoutOffsetY, 0.01);
    EXPECT_GE(hand.minY(), -0.5f);
    EXPECT_LE(hand.maxY(), 1024.5f);
    EXPECT_GE(hand.minX(), -0.5f);
    EXPECT_LE(hand.maxX(), 768.5f);
}

// The routine up to the paste: the panel's first page is in and the paste is ready.
void toThePaste(Groom& m) {
    // Stands in for playing the shave and the ear hairs: both tools go one page width (768) to the
    // left, where the real page turn leaves them, and the stubble is hidden as picking the trimmer
    // would hide it.
    m.spa->panelTool(kTrimmer)->setPosition(m.spa->home(kTrimmer) - eng::Vec2{768, 0});
    m.spa->panelTool(kEarRemover)->setPosition(m.spa->home(kEarRemover) - eng::Vec2{768, 0});
    m.spa->beard->setVisible(false);
    m.skipPaste();
    // The page needs about a second to slide in, and the mask brush is armed only after it has
    // arrived. A test that presses a tool earlier would miss it.
    m.g.seconds(1.1);
}

}  // namespace

// ---------------------------------------------------------------- the start

TEST(GroomSpaStart, OnlyTheTrimmerIsUsableAndTheClosedPasteBowlCannotBeTouched) {
    Groom m(8);
    ASSERT_NE(m.spa, nullptr);
    EXPECT_EQ(m.spa->panelPage, 0);
    for (int i = 0; i < m.spa->toolCount(); ++i) {
        SCOPED_TRACE(i);
        // home(i) is a tool's resting place once its page is in. At the start the two tools of
        // page 0 stand there, and the others wait 768 to the right.
        bool onPage = i == kTrimmer || i == kEarRemover;
        EXPECT_EQ(m.tool(i)->position().x, m.spa->home(i).x + (onPage ? 0 : 768));
        // The ear-hair remover is already on the page but dimmed: opacity, not position, tells
        // which tool is usable.
        EXPECT_EQ(m.tool(i)->opacity(), i == kTrimmer ? game::kArmed : game::kDone);
    }
    EXPECT_TRUE(m.spa->hintHand->isVisible());
    // Visibility alone does not show the hint is up, since it is visible while still parked. Its
    // position has to be checked too.
    EXPECT_EQ(m.spa->hintHand->position(), game::kParkPosition) << "the beard hint waits 2 s";
    m.g.seconds(2.1);
    expectHintStandsAt(m, {181, 172});

    PasteBowl* bowl = findPasteBowl();
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->scale(), 0.f);
    m.g.seconds(2);
    EXPECT_EQ(bowl->scale(), 0.f) << "it stays closed until the ear hairs are done";
    // Two numberings meet here: design().tools counts from 0, bowlTool from 1, and an activeTool
    // of 0 means that nothing is held.
    for (int t = 0; t < PasteBowl::kToolCount; ++t) {
        eng::Vec2 at = bowl->design().tools[t].resolve();
        m.down(at);
        m.move(at + eng::Vec2{0, 300});
        m.up(at + eng::Vec2{0, 300});
        EXPECT_EQ(bowl->activeTool, 0);
        EXPECT_TRUE(bowl->bowlTool(t + 1)->isVisible());
    }
    m.down(m.spa->home(kEarRemover));
    EXPECT_EQ(m.spa->activeTool, 0) << "the ear-hair remover waits for the shave";
    m.up(m.spa->home(kEarRemover));
    m.g.seconds(0.3);
    m.down(m.spa->home(kTrimmer));
    EXPECT_EQ(m.spa->activeTool, kTrimmer);
    EXPECT_EQ(m.spa->tracePoints(), spa::groomBeardPoints());
    EXPECT_FALSE(m.spa->beard->isVisible()) << "the stubble now lives only on the canvas";
}

// ---------------------------------------------------------------- shaving

TEST(GroomSpaBeard, TheHitBoxRides40AboveTheTrailSoOnlyTheBoxTakesAPoint) {
    const eng::Vec2 chin{386, 442};  // a beard check point
    struct Case {
        const char* what;
        float fingerBelow;  // the finger's height under the point
        bool erased, taken;
    } cases[] = {
        // trail centred 60 below the point, box centred 20 below it: the box takes it, the canvas stays
        {"box over the point", 140, false, true},
        // trail centred 40 above the point, box 80 above it: erased around it but not taken
        {"trail over the point", 40, true, false},
    };
    // A fresh scene for each case, because erased canvas and taken points would carry over into
    // the next one.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Groom m(8);
        m.down(m.spa->home(kTrimmer));
        uint8_t before = m.canvasAlpha(chin);
        ASSERT_GT(before, 200);
        int bursts = clippingBursts(m);
        // Three passes from 40 left to 40 right of the point, ending on the right. In the first
        // case the finger is at y 442 - 140 = 302 and the box at 302 + 120 = 422, which is 20
        // below the point; in the second they are at 402 and 522.
        for (int pass = 0; pass < 3; ++pass)
            for (float dx : {-40.f, 40.f}) m.move({chin.x + dx, chin.y - c.fingerBelow});
        EXPECT_EQ(m.spa->probe->position(), (eng::Vec2{chin.x + 40, chin.y - c.fingerBelow + 120}));
        EXPECT_EQ(!hasPoint(m, chin), c.taken);
        // Taking a point and erasing the canvas are separate effects, so each is checked alone:
        // the first case takes the point with the canvas whole, the second does the reverse.
        if (c.erased) EXPECT_LT(m.canvasAlpha(chin), before / 2);
        else EXPECT_GT(m.canvasAlpha(chin), 200);
        if (c.taken) EXPECT_GT(clippingBursts(m), bursts) << "the clippings fly where a point goes";
    }
}

TEST(GroomSpaBeard, TheShaveEndsAtFourPointsAndHandsOverToTheEarHairs) {
    Groom m(8);
    m.down(m.spa->home(kTrimmer));
    size_t removed = 0;
    eng::Vec2 offset = m.spa->tool(kTrimmer).probeOffset;
    for (int round = 0; round < 4 && m.spa->activeTool == kTrimmer; ++round)
        for (eng::Vec2 p : spa::groomBeardPoints()) {
            // Leaves only the inner loop; the outer one stops by its own condition.
            if (m.spa->activeTool != kTrimmer) break;
            // The count is read before every move, so the difference after it is what that single
            // move took: none or one.
            size_t left = m.spa->tracePoints().size();
            m.move(p - offset);
            if (m.spa->activeTool == kTrimmer) {
                EXPECT_LE(left - m.spa->tracePoints().size(), 1u);
                removed += left - m.spa->tracePoints().size();
            } else {
                // The move that ends the step also drops the tool, so the list is no longer
                // compared and the move counts as one point. The total is 21 differences plus this
                // one, 22.
                ++removed;
            }
        }
    EXPECT_EQ(removed, 22u) << "26 points, 4 may stay";
    EXPECT_EQ(m.tool(kTrimmer)->opacity(), game::kDone);
    EXPECT_EQ(m.tool(kEarRemover)->opacity(), game::kArmed);
    EXPECT_TRUE(m.spa->hintHand->isVisible());
    m.g.step(2);
    expectHintStandsAt(m, {600, 160});  // the ear hint
}

// ---------------------------------------------------------------- ear hairs, then the paste

TEST(GroomSpaEars, TwoEarHairsOpenThePasteBowlWhoseReadyPasteBringsTheFirstPage) {
    Groom m(8);
    m.arm(kEarRemover);
    m.down(m.spa->home(kEarRemover));
    ASSERT_EQ(m.spa->activeTool, kEarRemover);
    EXPECT_FALSE(m.spa->hintHand->isVisible());
    eng::Vec2 offset = m.spa->tool(kEarRemover).probeOffset;
    m.move(m.spa->earHairs[0]->position() - offset);
    EXPECT_EQ(m.spa->stepCount, 1);
    // A shift of 2 keeps the box on the same hair while still sending a new move, so a second
    // count would show up here.
    m.move(m.spa->earHairs[0]->position() - offset + eng::Vec2{2, 0});
    EXPECT_EQ(m.spa->stepCount, 1) << "a plucked hair counts once";
    m.move(m.spa->earHairs[1]->position() - offset);
    EXPECT_EQ(m.spa->activeTool, 0);
    // The counter goes back to 0 when the step ends, so the second hair is seen by the tool being
    // dropped and not by a count of 2.
    EXPECT_EQ(m.spa->stepCount, 0);
    EXPECT_EQ(m.tool(kEarRemover)->opacity(), game::kDone);
    m.up({400, 400});

    PasteBowl* bowl = findPasteBowl();
    ASSERT_NE(bowl, nullptr);
    m.g.seconds(2.2);
    EXPECT_EQ(m.spa->panelPage, 1);
    EXPECT_EQ(bowl->scale(), 0.f);
    m.g.seconds(0.5);
    EXPECT_FLOAT_EQ(bowl->scale(), 1.f) << "the popup pops open once the page has gone";
    EXPECT_EQ(m.tool(kTrimmer)->position().x, m.spa->home(kTrimmer).x - 768);

    // The paste is ready: the first page slides in, and the brush is usable once it has arrived.
    m.skipPaste();
    // The loop relies on kMaskBowl to kTowel being consecutive numbers. The bound is 700 and not
    // the full 768, which leaves room for a slide that has just begun.
    for (int i = kMaskBowl; i <= kTowel; ++i) EXPECT_GT(m.tool(i)->position().x, m.spa->home(i).x + 700);
    EXPECT_EQ(m.tool(kMaskBrush)->opacity(), game::kDone);
    m.g.seconds(1.05);
    for (int i = kMaskBowl; i <= kTowel; ++i) EXPECT_EQ(m.tool(i)->position(), m.spa->home(i));
    EXPECT_EQ(m.tool(kMaskBowl)->opacity(), game::kMarker);
    EXPECT_EQ(m.tool(kMaskBrush)->opacity(), game::kArmed);
    EXPECT_EQ(m.tool(kShower)->opacity(), game::kDone);
    EXPECT_TRUE(m.spa->hintHand->isVisible());
}

// ---------------------------------------------------------------- the three masks

TEST(GroomSpaMasks, EachMaskHasItsPointsAndLookButEveryWashUsesTheWholeFace) {
    Groom m(8);
    toThePaste(m);
    struct Step {
        int brush, bowl;
        const char* picture;
        float maskY;
        const std::vector<eng::Vec2>* points;
    } steps[] = {
        {kMaskBrush, kMaskBowl, "GSMask1.png", 662, &spa::groomFacePoints()},
        {kClayBrush, kClayBowl, "GSMask2.png", 642, &spa::groomUpperPoints()},
        {kThirdBrush, kThirdBowl, "GSMask3.png", 642, &spa::groomUpperPoints()},
    };
    // All three rounds share one scene, so each has to leave the tools as the next one expects
    // them.
    for (auto& s : steps) {
        SCOPED_TRACE(s.picture);
        // The bowl is set to the marker opacity by hand, so that finding it dimmed after the
        // rubbing is a change made by this step.
        m.tool(s.bowl)->setOpacity(game::kMarker);
        m.arm(s.brush);
        m.down(m.spa->home(s.brush));
        ASSERT_EQ(m.spa->activeTool, s.brush);
        EXPECT_EQ(m.spa->tracePoints(), *s.points);
        EXPECT_EQ(m.spa->maskLayer->fileName(), s.picture);
        EXPECT_EQ(m.spa->maskLayer->position().y, s.maskY);
        EXPECT_TRUE(m.spa->maskLayer->isVisible());
        rubUntilDone(m, s.brush, *s.points);
        EXPECT_EQ(m.spa->activeTool, 0);
        EXPECT_EQ(m.tool(s.bowl)->opacity(), game::kDone);
        EXPECT_EQ(m.tool(kShower)->opacity(), game::kArmed);
        m.up({384, 300});
        m.settle();

        m.arm(kShower);
        m.down(m.spa->home(kShower));
        ASSERT_EQ(m.spa->activeTool, kShower);
        // The second and third masks load only the upper points, yet their wash loads the full
        // face list, as after the first mask.
        EXPECT_EQ(m.spa->tracePoints(), spa::groomFacePoints());
        EXPECT_FALSE(m.spa->maskLayer->isVisible());
        rubUntilDone(m, kShower, spa::groomFacePoints());
        EXPECT_EQ(m.spa->activeTool, 0);
        EXPECT_EQ(m.visibleDrops(), 26);
        EXPECT_EQ(m.tool(kTowel)->opacity(), game::kArmed);
        m.up({384, 300});
        m.settle();
        // The towel is not played. Both tools are dimmed by hand, so that finding them armed in
        // the next round is that round's own doing and not left over from this one.
        m.tool(kShower)->setOpacity(game::kDone);
        m.tool(kTowel)->setOpacity(game::kDone);
        m.spa->needSnapshot = true;  // as the towel's end leaves it
    }
}

TEST(GroomSpaMasks, TheSecondAndThirdBrushesJump35LeftOnTheFirstMove) {
    for (int brush : {kClayBrush, kThirdBrush}) {
        SCOPED_TRACE(brush);
        Groom m(8);
        toThePaste(m);
        // toThePaste leaves the mask brush armed. Dimming it makes the brush under test the only
        // armed one.
        m.tool(kMaskBrush)->setOpacity(game::kDone);
        m.arm(brush);
        eng::Vec2 home = m.spa->home(brush);
        m.down(home);
        ASSERT_EQ(m.spa->activeTool, brush);
        EXPECT_EQ(m.spa->heldTool(brush)->position(), (home + eng::Vec2{0, 45}));
        // The finger does not move at all, so the whole change in position is the jump: from (0,
        // 45) off the finger to (-35, 45), with the hit box at (-95, 130).
        m.move(home);
        EXPECT_EQ(m.spa->heldTool(brush)->position(), (home + eng::Vec2{-35, 45}));
        EXPECT_EQ(m.spa->probe->position(), (home + eng::Vec2{-95, 130}));
    }
}

// ---------------------------------------------------------------- cucumbers

TEST(GroomSpaCucumber, BothSlicesOnTheEyesClearTheDarkShadowsAtOnce) {
    Groom m(8);
    toThePaste(m);
    m.tool(kMaskBrush)->setOpacity(game::kDone);
    m.arm(kSliceLeft);
    m.arm(kSliceRight);
    m.holdOver(kSliceLeft, m.spa->eyeCucumbers[0]->position());
    // The first slice has to be let go before the second can be picked.
    m.up({300, 300});
    EXPECT_TRUE(m.spa->eyeDust->isVisible()) << "one slice is not enough";
    m.holdOver(kSliceRight, m.spa->eyeCucumbers[1]->position());
    EXPECT_TRUE(m.spa->eyeCucumbers[1]->isVisible());
    EXPECT_FALSE(m.spa->eyeDust->isVisible());
}

// The four points bracket the rectangle: its lower edge lies between y 480 and 491, and its right
// edge between x 400 and 540.
TEST(GroomSpaSteam, TheGroomsFaceRectangleDecidesWhereTheSprayCounts) {
    struct Case {
        eng::Vec2 hitPoint;
        bool counts;
    } cases[] = {
        {{400, 640}, true},
        {{266, 491}, true},   // just inside the lower left corner
        {{400, 480}, false},  // under the rectangle, which starts 20 higher than the bride's
        {{540, 640}, false},  // right of it
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hitPoint.x << "," << c.hitPoint.y);
        Groom m(8);
        m.tool(kTrimmer)->setOpacity(game::kDone);
        m.arm(kSpray);
        m.holdOver(kSpray, c.hitPoint);
        // Read after the spray is in place, so anything counted on the way there is left out. Over
        // the face, four frames then add 8, two a frame.
        int before = m.spa->steamCount;
        m.g.step(4);
        EXPECT_EQ(m.spa->steamCount - before, c.counts ? 8 : 0);
    }
}
