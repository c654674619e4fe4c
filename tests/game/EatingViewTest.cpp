// Level 20's dinner: each dish fits only its own place and the pairs come in two by two; then each plate
// goes only to the mouth on its side, a plate that is not pulsing cannot be picked, eaten plates never
// count twice (bowls stay on the table empty, small dishes vanish), and eight eaten end the level.
#include <gtest/gtest.h>

#include <functional>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "app/Helpers.h"
#include "engine/anim/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/EatingView.h"

namespace {

using Dinner = ceremonytest::Ceremony<EatingView>;
using Side = EatingView::Side;

// Dish 1 and plate 3 are both let go here. The point must match no table place and no mouth, or
// the tests of the flight home would serve or feed instead.
constexpr eng::Vec2 kAway{384, 880};

// Polls before each step, so a condition that already holds costs no frame. The limit is counted
// in steps at 60 per second: 5 seconds allow 300 of them.
bool waitFor(Dinner& d, const std::function<bool()>& cond, double seconds) {
    for (int f = 0; f < seconds * 60; ++f) {
        if (cond()) return true;
        d.step();
    }
    // The loop ends right after a step, so the result of that last step still has to be looked at.
    return cond();
}
// The position must match exactly and no action may be left running. A dish whose flight is just
// ending can already stand on the spot while its action still counts.
bool inStrip(Dinner& d, int k) {
    eng::Sprite* s = d.view->stripItems[k];
    return s->position() == EatingView::stripPlaceOf(k) && s->numberOfRunningActions() == 0;
}
// The finger that carries a dish (50 above it) onto a point.
eng::Vec2 fingerFor(eng::Vec2 target) { return target - EatingView::kHeldOffset; }
// Waits up to 5 s for the dish to come to rest, then carries it over its place. A failed ASSERT
// leaves this helper but not the calling test, so later checks may fail as a consequence; look at
// the first failure.
void serve(Dinner& d, int k) {
    ASSERT_TRUE(waitFor(d, [&] { return inStrip(d, k); }, 5)) << "dish " << k << " never came";
    const eng::Vec2 from = EatingView::stripPlaceOf(k);
    // The finger first goes 30 up from the start and then jumps to the target. Subtracting the
    // held offset there puts the dish itself, not the finger, on its place.
    d.drag(from, {from + eng::Vec2{0, 30}, fingerFor(EatingView::tablePlaceOf(k))});
}
// Ascending order matters: a later pair stays outside the frame until the pair before it is
// served, so starting with dish 3 would run into the wait limit in serve.
void serveAll(Dinner& d) {
    for (int k = 1; k <= EatingView::kDishCount; ++k) serve(d, k);
}
// The plate's number gives its side, the side gives the mouth, and the held offset turns the
// mouth's point into the finger's point.
eng::Vec2 mouthFinger(int k) { return fingerFor(EatingView::mouthOf(EatingView::sideOf(k))); }
eng::Vec2 otherMouthFinger(int k) {
    return fingerFor(EatingView::mouthOf(EatingView::sideOf(k) == Side::Boy ? Side::Girl : Side::Boy));
}
// Works once the feeding has begun. It waits for the plate to pulse because a plate that does not
// pulse ignores the touch, and the drag would then carry nothing.
void feed(Dinner& d, int k) {
    ASSERT_TRUE(waitFor(d, [&] { return d.view->waitingToBeEaten(k); }, 5)) << "plate " << k << " never waited";
    const eng::Vec2 from = EatingView::tablePlaceOf(k);
    d.drag(from, {from + eng::Vec2{0, 30}, mouthFinger(k)});
}

}  // namespace

TEST(EatingView, EachDishFitsOnlyItsOwnPlaceAndThePairsComeTwoByTwo) {
    Dinner d(20);
    // Numbers in arrival order. The row index p also finds the next pair, which must still be
    // waiting while this one is served; the last row has no next one, hence the p < 3 checks.
    const int pairs[4][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (int p = 0; p < 4; ++p) {
        for (int k : pairs[p]) {
            SCOPED_TRACE("dish " + std::to_string(k));
            ASSERT_TRUE(waitFor(d, [&] { return inStrip(d, k); }, 5));
            if (p < 3)
                for (int later : pairs[p + 1])
                    EXPECT_GT(d.view->stripItems[later]->boundingBox().minX(), frameRight()) << later << " came too soon";
            const eng::Vec2 from = EatingView::stripPlaceOf(k);
            d.down(from);
            EXPECT_EQ(d.view->activeItem, k);
            EXPECT_EQ(d.view->tablePlates[k]->opacity(), EatingView::kFaintTarget) << "its place shows faintly";
            for (int other = 1; other <= EatingView::kDishCount; ++other) {
                // Compares places rather than numbers, so it skips dish k itself and also any dish
                // that shares its place, where a drop would be right.
                if (EatingView::tablePlaceOf(other) == EatingView::tablePlaceOf(k)) continue;
                // The other place may be unserved, served or finished by now, so its opacity is
                // compared with its own earlier value instead of a constant.
                const uint8_t before = d.view->tableFood[other]->opacity();
                d.move(fingerFor(EatingView::tablePlaceOf(other)));
                EXPECT_EQ(d.view->activeItem, k) << "dropped on the place of " << other;
                EXPECT_EQ(d.view->tableFood[other]->opacity(), before);
            }
            // Reaching the right place is enough: the dish is served by the move, with the finger
            // still down. The checks stand before the release to prove that.
            d.move(fingerFor(EatingView::tablePlaceOf(k)));
            EXPECT_EQ(d.view->activeItem, EatingView::kNoItem);
            EXPECT_EQ(d.view->tablePlates[k]->opacity(), EatingView::kServed);
            EXPECT_EQ(d.view->stripItems[k]->position(), game::kParkPosition);
            d.up(fingerFor(EatingView::tablePlaceOf(k)));
        }
        if (p < 3) EXPECT_EQ(d.view->tableFood[pairs[p][0]]->opacity(), EatingView::kPairDone);
    }
    EXPECT_TRUE(d.view->feeding());
}

TEST(EatingView, ADishLetGoAwayFliesHomeAndItsPlaceFadesAgain) {
    Dinner d(20);
    ASSERT_TRUE(waitFor(d, [&] { return inStrip(d, 1); }, 5));
    d.drag(EatingView::stripPlaceOf(1), {kAway});
    EXPECT_EQ(d.view->tableFood[1]->opacity(), EatingView::kUnserved);
    EXPECT_EQ(d.view->tablePlates[1]->opacity(), EatingView::kUnserved);
    // After 0.1 s the 0.25 s flight is still under way; 0.6 s more brings the total to 0.7 s, well
    // past its end.
    d.seconds(0.1);
    EXPECT_FALSE(inStrip(d, 1));
    d.seconds(0.6);
    EXPECT_TRUE(inStrip(d, 1)) << "home in its 0.25 s";
    // Serving the same dish afterwards shows that a failed drop leaves it usable.
    serve(d, 1);
    EXPECT_EQ(d.view->tablePlates[1]->opacity(), EatingView::kServed);
}

TEST(EatingView, TheFeedingStartsWithTheEighthAndEveryPlatePulses) {
    Dinner d(20);
    serveAll(d);
    ASSERT_TRUE(d.view->feeding());
    for (int k = 1; k <= EatingView::kDishCount; ++k) {
        SCOPED_TRACE("plate " + std::to_string(k));
        EXPECT_TRUE(d.view->waitingToBeEaten(k));
        if (EatingView::isBowl(k)) {
            // For a bowl the progress bar takes over from the food sprite: the bar is opaque and
            // full at 100 percent while the sprite goes to 0, so the food is not drawn twice.
            EXPECT_EQ(d.view->foodBars[k]->opacity(), 255) << "the bar shows the bowl's food now";
            EXPECT_EQ(d.view->tableFood[k]->opacity(), 0);
            EXPECT_FLOAT_EQ(d.view->foodBars[k]->percentage(), 100);
        }
    }
}

TEST(EatingView, APlateGoesOnlyToTheMouthOnItsSide) {
    Dinner d(20);
    serveAll(d);
    for (int k : {1, 2, 5, 6}) {
        SCOPED_TRACE("plate " + std::to_string(k));
        // Feeding one plate stops the pulse of the others, so the next one has to be waited for
        // before it can be picked.
        ASSERT_TRUE(waitFor(d, [&] { return d.view->waitingToBeEaten(k); }, 5));
        const int before = d.view->eatenCount;
        const eng::Vec2 from = EatingView::tablePlaceOf(k);
        d.down(from);
        // While feeding, activeItem holds kFeeding plus the plate's number; while serving it holds
        // the bare number. The offset tells the two phases apart.
        ASSERT_EQ(d.view->activeItem, EatingView::kFeeding + k);
        const eng::Vec2 tip = game::hintFingertip(d.view->hintHand);
        EXPECT_NEAR(tip.x, mouthFinger(k).x, 0.5f) << "the hint shows where the finger goes";
        EXPECT_NEAR(tip.y, mouthFinger(k).y, 0.5f);
        for (int other = 1; other <= EatingView::kDishCount; ++other)
            if (other != k) EXPECT_FALSE(d.view->waitingToBeEaten(other)) << "the others wait still while one is held";
        d.move(otherMouthFinger(k));
        EXPECT_EQ(d.view->eatenCount, before) << "fed to the wrong mouth";
        EXPECT_EQ(d.view->tablePlates[k]->opacity(), EatingView::kNotEaten);
        d.move(mouthFinger(k));
        // The plate counts as soon as it reaches the mouth, before the finger lifts, and by
        // exactly one.
        EXPECT_EQ(d.view->eatenCount, before + 1);
        EXPECT_EQ(d.view->tablePlates[k]->opacity(), EatingView::kEaten);
        EXPECT_FALSE(d.view->hintHand->isVisible());
        d.up(mouthFinger(k));
    }
}

TEST(EatingView, APlateThatIsNotPulsingCannotBePicked) {
    Dinner d(20);
    serveAll(d);
    // Plate 3 let go away: flying home it has its pulse and its flight, and cannot be picked.
    ASSERT_TRUE(waitFor(d, [&] { return d.view->waitingToBeEaten(3); }, 5));
    d.drag(EatingView::tablePlaceOf(3), {kAway});
    for (int other = 1; other <= EatingView::kDishCount; ++other)
        if (other != 3) EXPECT_TRUE(d.view->waitingToBeEaten(other)) << "plate " << other << " pulses again at the release";
    d.seconds(0.1);
    // Touches the plate where it is at this moment of its flight. A touch at its table place could
    // simply miss and would prove nothing.
    const eng::Vec2 flying = d.view->tablePlates[3]->position();
    d.down(flying);
    EXPECT_EQ(d.view->activeItem, EatingView::kNoItem) << "picked while flying home";
    d.up(flying);
    d.seconds(0.5);
    EXPECT_EQ(d.view->tablePlates[3]->position(), EatingView::tablePlaceOf(3));
    EXPECT_TRUE(d.view->waitingToBeEaten(3)) << "back home it pulses again";
    // Eaten plates: the bowl is home again, empty, and the small dish is gone.
    feed(d, 5);
    feed(d, 1);
    // Gives the eating animations time to finish, so the checks below see the final state: bowl 5
    // back and empty, plate 1 shrunk to nothing.
    d.seconds(2.5);
    struct Case {
        int k;
        const char* what;
    };
    for (const Case& c : {Case{5, "an eaten bowl"}, Case{1, "an eaten plate"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(d.view->waitingToBeEaten(c.k));
        d.down(EatingView::tablePlaceOf(c.k));
        EXPECT_EQ(d.view->activeItem, EatingView::kNoItem);
        d.up(EatingView::tablePlaceOf(c.k));
    }
    EXPECT_EQ(d.view->tablePlates[5]->position(), EatingView::tablePlaceOf(5)) << "the bowl stays on the table";
    EXPECT_TRUE(d.view->tablePlates[5]->isVisible());
    EXPECT_FLOAT_EQ(d.view->tablePlates[5]->scaleX(), 1);
    EXPECT_FLOAT_EQ(d.view->foodBars[5]->percentage(), 0) << "and it is empty";
    EXPECT_FLOAT_EQ(d.view->tablePlates[1]->scaleX(), 0) << "the biryani has been eaten whole";
}

TEST(EatingView, EatenPlatesNeverCountTwiceAndTheEighthEndsTheLevel) {
    Dinner d(20);
    CommonClass* hud = d.view->hud;
    serveAll(d);
    // A mixed order, so the count cannot depend on plates being eaten in the order they were
    // served.
    const int order[] = {8, 3, 6, 1, 7, 2, 5, 4};
    int eaten = 0;
    for (int k : order) {
        SCOPED_TRACE("plate " + std::to_string(k));
        feed(d, k);
        EXPECT_EQ(d.view->eatenCount, ++eaten);
        d.seconds(2.5);
        // Carrying it (or any eaten one) to the mouth again counts nothing.
        for (int done : order) {
            // An eaten plate is told by its opacity. After the third round this lets 8, 3 and 6
            // through, and each of them is dragged to its mouth again.
            if (d.view->tablePlates[done]->opacity() != EatingView::kEaten) continue;
            d.drag(EatingView::tablePlaceOf(done), {mouthFinger(done)});
        }
        EXPECT_EQ(d.view->eatenCount, eaten);
        // Left out after the eighth plate, because the celebration may already have brought the
        // button in during the 2.5 s wait.
        if (eaten < EatingView::kDishCount) EXPECT_EQ(hud->nextButton->scaleX(), 0) << "ended early";
    }
    d.seconds(1);
    EXPECT_EQ(d.view->celebrations(), 1);
    EXPECT_GT(hud->nextButton->scaleX(), 0) << "the next button shows";
    // The level has already ended by itself, so this second call must leave the celebration count
    // at 1.
    d.view->ViewDone();
    EXPECT_EQ(d.view->celebrations(), 1) << "the celebration runs once";
}

TEST(EatingView, TheRoomFillsEveryFrameShapeAndTheWaitingDishesStayBeyondIt) {
    for (const ceremonytest::FrameShape& c : ceremonytest::kEveryFrameShape) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Dinner d(20, c.w, c.h);
        // The corners of the 768 by 1024 world area are turned into the view's own space, where
        // the bounding boxes of its children are measured. The half unit of slack below absorbs
        // rounding.
        const eng::Vec2 bottomLeft = d.view->convertToNodeSpace({0, 0});
        const eng::Vec2 topRight = d.view->convertToNodeSpace({768, 1024});
        const eng::Rect wall = d.view->background->boundingBox();
        EXPECT_LE(wall.minX(), bottomLeft.x + 0.5f);
        EXPECT_GE(wall.maxX(), topRight.x - 0.5f);
        EXPECT_LE(wall.minY(), bottomLeft.y + 0.5f);
        EXPECT_GE(wall.maxY(), topRight.y - 0.5f);
        for (int k = 1; k <= EatingView::kDishCount; ++k)
            EXPECT_GT(d.view->stripItems[k]->boundingBox().minX(), topRight.x) << "dish " << k << " shows before it comes";
        EXPECT_GT(d.view->stripBack->boundingBox().minX(), topRight.x);
    }
}
