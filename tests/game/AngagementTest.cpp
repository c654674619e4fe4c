// Level 3's ring exchange: two taps, each on its giver hand once it has arrived, each taken once, and
// the celebration after the second ring.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "app/Helpers.h"
#include "engine/base/Image.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/Angagement.h"

namespace {

using Exchange = ceremonytest::Ceremony<Angagement>;
eng::Vec2 centre(const eng::Rect& r) { return {r.midX(), r.midY()}; }

}  // namespace

TEST(Angagement, TheTwoTapsWorkInOrderAndEachOnce) {
    Exchange e(3);
    ASSERT_NE(e.view, nullptr);
    e.seconds(0.2);
    EXPECT_TRUE(Angagement::kFirstArea.containsPoint(game::hintFingertip(e.view->hintHand)));

    // Elsewhere, or the second hand first: nothing.
    e.tap({700, 900});
    e.tap(centre(Angagement::kSecondArea));
    EXPECT_EQ(e.view->giverHand2->numberOfRunningActions(), 0u);
    EXPECT_EQ(e.view->giverHand1->numberOfRunningActions(), 0u);

    e.tap(centre(Angagement::kFirstArea));
    EXPECT_EQ(e.view->giverHand1->opacity(), 254);
    EXPECT_FALSE(e.view->hintHand->isVisible());
    e.seconds(0.5);
    e.tap(centre(Angagement::kFirstArea));  // a second tap on the first hand is not taken
    e.seconds(0.6);
    EXPECT_TRUE(e.view->ringOn1->isVisible());
    EXPECT_EQ(e.view->giverRing1->opacity(), 0);
    EXPECT_EQ(e.view->ringSlot1->fileName(), "AVring12.png");

    // The second pair is on its way: its giver hand is not armed yet.
    e.seconds(1.5);
    e.tap(centre(Angagement::kSecondArea));
    EXPECT_EQ(e.view->giverHand2->opacity(), 254);
    EXPECT_FALSE(e.view->ringOn2->isVisible());
    e.seconds(1.3);
    ASSERT_EQ(e.view->giverHand2->opacity(), 255) << "armed about 3.7 s after the first tap";
    EXPECT_EQ(e.view->giverHand2->position(), (eng::Vec2{802, 466}));
    EXPECT_TRUE(Angagement::kSecondArea.containsPoint(game::hintFingertip(e.view->hintHand)));

    e.tap(centre(Angagement::kSecondArea));
    EXPECT_EQ(e.view->giverHand2->opacity(), 254);
    e.seconds(0.5);
    e.tap(centre(Angagement::kSecondArea));
    e.seconds(0.6);
    EXPECT_TRUE(e.view->ringOn2->isVisible());
    EXPECT_EQ(e.view->ringSlot2->opacity(), 0);
    EXPECT_GT(e.view->hud->levelButton->scaleX(), 0);
    e.seconds(1.7);
    EXPECT_EQ(e.view->hud->levelButton->scaleX(), 0) << "celebrated once the second giver hand has left";
    EXPECT_GT(e.view->hud->nextButton->scaleX(), 0);
    EXPECT_EQ(e.view->giverHand2->position(), (eng::Vec2{802 + 768, 466}));
}

namespace {

// A picture's pixels as the built resource holds them.
eng::Image pictureOf(const eng::Sprite* s) {
    auto img = eng::loadImageFile(eng::FileUtils::instance().fullPath(s->fileName()));
    return img ? *img : eng::Image{};
}

// `local` (a point in the node's picture, from its bottom left) in the layer's space.
eng::Vec2 inLayer(const Angagement* a, const eng::Node* n, eng::Vec2 local) {
    return a->convertToNodeSpace(n->convertToWorldSpace(local));
}

// The giver's fingertips: the outermost opaque pixel of the hand's picture towards the taker (+1: the hand
// points right, −1: left), in the layer's space.
eng::Vec2 fingertip(const Angagement* a, const eng::Sprite* hand, int towards) {
    eng::Image img = pictureOf(hand);
    int bestX = towards > 0 ? -1 : img.width, bestY = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.pixel(x, y)[3] > 128 && (towards > 0 ? x > bestX : x < bestX)) bestX = x, bestY = y;
    return inLayer(a, hand, {bestX + 0.5f, img.height - bestY - 0.5f});
}

// The alpha of a node's picture under a layer point.
int alphaUnder(const Angagement* a, const eng::Sprite* s, eng::Vec2 layerPoint) {
    eng::Image img = pictureOf(s);
    eng::Vec2 p = s->convertToNodeSpace(a->convertToWorldSpace(layerPoint));
    int x = static_cast<int>(p.x), y = img.height - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
    return img.pixel(x, y)[3];
}

}  // namespace

// Each ring goes on where the giver's fingertips hold it, onto the taker's finger: the held ring touches
// the giver's fingertips (within the ring's own radius), the ring on the finger appears exactly where
// the held one was, and the taker's picture is solid under it.
TEST(Angagement, EachRingGoesOnAtTheGiversFingertipsOntoTheTakersFinger) {
    constexpr float kRingRadius = 28;  // the held ring's outer edge, from its centre
    constexpr float kSamePlace = 3;
    Exchange e(3);
    ASSERT_NE(e.view, nullptr);
    Angagement* a = e.view;
    struct Pair {
        const char* name;
        eng::Rect area;
        int exchange;
        eng::Sprite* giver;
        eng::Sprite* heldRing;
        eng::Sprite* ringOn;
        eng::Sprite* taker;
        int towards;
    };
    const Pair pairs[] = {
        {"first pair", Angagement::kFirstArea, Angagement::kFirstExchange, a->giverHand1, a->giverRing1, a->ringOn1,
         a->takerHand1, +1},
        {"second pair", Angagement::kSecondArea, Angagement::kSecondExchange, a->giverHand2, a->giverRing2, a->ringOn2,
         a->takerHand2, -1},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        for (int i = 0; i < 8 * 60 && !a->script().isArmed(p.exchange); ++i) e.step();
        ASSERT_TRUE(a->script().isArmed(p.exchange));
        e.tap(centre(p.area));
        for (int i = 0; i < 3 * 60 && !p.ringOn->isVisible(); ++i) e.step();
        ASSERT_TRUE(p.ringOn->isVisible());
        eng::Vec2 held = inLayer(a, p.giver, p.heldRing->position());
        EXPECT_LT(held.distance(fingertip(a, p.giver, p.towards)), kRingRadius);
        EXPECT_LT(held.distance(p.ringOn->position()), kSamePlace);
        EXPECT_GT(alphaUnder(a, p.taker, p.ringOn->position()), 200) << "the ring goes onto a finger";
    }
}

// On frames wider than 3:4 (a band at each side, the widest on a square frame) the hands that wait to come
// in wait wholly beyond the frame, and no sleeve ever ends inside a band: while a hand is on screen its
// sleeve side reaches past the frame's edge, through both exchanges and after the hands have left.
TEST(Angagement, OnWideFramesHandsWaitBeyondTheFrameAndTheirSleevesRunPastItsEdges) {
    for (auto [w, h] : {std::pair{1200, 1280}, std::pair{1280, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Exchange e(3, w, h);
        Angagement* a = e.view;
        ASSERT_GT(sideBand(), 90);
        auto outside = [](const eng::Node* n) {
            eng::Rect r = n->boundingBox();
            return r.maxX() < frameLeft() || r.minX() > frameRight();
        };
        for (const eng::Node* waiting : {(eng::Node*)a->takerHand2, (eng::Node*)a->ringSlot2, (eng::Node*)a->giverHand2})
            EXPECT_TRUE(outside(waiting)) << waiting->boundingBox().minX() << ".." << waiting->boundingBox().maxX();
        // The sleeve of each hand: at its left (−1) or its right (+1).
        const std::pair<eng::Sprite*, int> hands[] = {
            {a->giverHand1, -1}, {a->takerHand1, +1}, {a->takerHand2, -1}, {a->giverHand2, +1}};
        auto checkSleeves = [&](const char* when) {
            for (auto [hand, side] : hands) {
                if (outside(hand)) continue;
                eng::Rect r = hand->boundingBox();
                if (side < 0) EXPECT_LE(r.minX(), frameLeft()) << when << ": " << hand->fileName();
                else EXPECT_GE(r.maxX(), frameRight()) << when << ": " << hand->fileName();
            }
        };
        checkSleeves("at the start");
        const std::pair<eng::Rect, int> taps[] = {{Angagement::kFirstArea, Angagement::kFirstExchange},
                                                  {Angagement::kSecondArea, Angagement::kSecondExchange}};
        for (auto [area, exchange] : taps) {
            for (int i = 0; i < 8 * 60 && !a->script().isArmed(exchange); ++i) e.step();
            ASSERT_TRUE(a->script().isArmed(exchange));
            e.tap(centre(area));
            for (int i = 0; i < 4 * 60; ++i) {
                e.step();
                checkSleeves("during an exchange");
            }
        }
        for (const eng::Node* gone : {(eng::Node*)a->giverHand1, (eng::Node*)a->takerHand1, (eng::Node*)a->takerHand2,
                                      (eng::Node*)a->giverHand2})
            EXPECT_TRUE(outside(gone)) << "every hand has left the frame";
    }
}

// The groom's thumb over the first ring is its own picture, which lets go of the ring and is then hidden
// while the hand goes on: the thumb that has let go is exactly the thumb of the hand's picture beneath it,
// so that hiding it leaves the hand whole.
TEST(Angagement, TheThumbThatLetsGoIsTheHandsOwnSoHidingItLeavesTheHandWhole) {
    Exchange e(3);
    Angagement* a = e.view;
    eng::Image hand = pictureOf(a->giverHand1);
    a->ringSlot1->setTexture("AVring12.png");
    eng::Image thumb = pictureOf(a->ringSlot1);
    ASSERT_FALSE(hand.empty());
    ASSERT_FALSE(thumb.empty());
    // The thumb picture's top left in the hand picture's pixels (rows from the top).
    eng::Vec2 offset = a->ringSlot1->position() - a->giverHand1->position();
    int left = static_cast<int>(std::lround(offset.x + hand.width / 2.0 - thumb.width / 2.0));
    int top = static_cast<int>(std::lround(hand.height / 2.0 - offset.y - thumb.height / 2.0));
    long solid = 0, differing = 0;
    for (int y = 0; y < thumb.height; ++y)
        for (int x = 0; x < thumb.width; ++x) {
            const uint8_t* t = thumb.pixel(x, y);
            int hx = left + x, hy = top + y;
            if (t[3] < 255 || hx < 0 || hy < 0 || hx >= hand.width || hy >= hand.height) continue;
            const uint8_t* h = hand.pixel(hx, hy);
            ++solid;
            if (h[3] < 250 || std::abs(h[0] - t[0]) + std::abs(h[1] - t[1]) + std::abs(h[2] - t[2]) > 24) ++differing;
        }
    EXPECT_GT(solid, 1000) << "the thumb picture lies on the hand";
    EXPECT_LT(differing, solid / 50) << "the hand's own thumb differs from the one that is hidden";
}
