// Level 17, the vidai: the car drives in and stops, the hint taps on it, each tap pushes it once (a tap
// during a push is not taken), the tap after it has passed the far mark sends it away and celebrates, and
// nothing is taken after that; the family's tears and blinks keep their own rhythms; the farewell tune
// gives way to the main music on every way out; the waiting car is never seen in a wide frame's bands.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CeremonyFixture.h"
#include "GameFixture.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/Vidai.h"

namespace {

using Farewell = ceremonytest::Ceremony<Vidai>;

constexpr eng::Vec2 kDoor{275, 237};        // where the hint first taps: the front wing
constexpr eng::Vec2 kOnTheRoad{384, 40};    // the street below the car
constexpr eng::Vec2 kOnTheFamily{384, 700};

float carX(const Farewell& f) { return f.view->car->position().x; }

// Lets the car arrive (it starts moving after 1 s and drives for 8 s).
void arrive(Farewell& f) {
    for (int i = 0; i < 12 * 60 && !f.view->waitsForPush(); ++i) f.step();
    ASSERT_TRUE(f.view->waitsForPush());
}

// Taps where the hint's fingertip is and lets the push run out; returns the frames of the push on which
// the fingertip was not on the car.
int pushOnce(Farewell& f) {
    f.tap(game::hintFingertip(f.view->hintHand));
    int offTheCar = 0;
    for (int i = 0; i < 3 * 60 && !f.view->waitsForPush(); ++i) {
        f.step();
        if (!f.view->car->boundingBox().containsPoint(game::hintFingertip(f.view->hintHand))) ++offTheCar;
    }
    return offTheCar;
}

}  // namespace

TEST(Vidai, TapsDoNothingUntilTheCarHasStoppedThenEachPushesItOnce) {
    Farewell f(17);
    ASSERT_NE(f.view, nullptr);
    EXPECT_FLOAT_EQ(carX(f), 1452);
    EXPECT_FALSE(f.view->hintHand->isVisible());

    // While it drives in, a tap where the car is (or will stop) does nothing.
    f.seconds(6);
    float front = f.view->car->boundingBox().minX();
    ASSERT_LT(front, 700) << "the car is on the screen by now";
    f.tap({front + 60, 265});
    f.tap(kDoor);
    EXPECT_FALSE(f.view->hintHand->isVisible());

    arrive(f);
    EXPECT_FLOAT_EQ(carX(f), Vidai::kCarStopX);
    EXPECT_EQ(f.view->frontTyre->numberOfRunningActions(), 0u) << "the tyres stop with the car";
    EXPECT_NEAR(game::hintFingertip(f.view->hintHand).x, kDoor.x, 0.5f);
    EXPECT_NEAR(game::hintFingertip(f.view->hintHand).y, kDoor.y, 0.5f);

    // Off the car: nothing.
    f.tap(kOnTheRoad);
    f.tap(kOnTheFamily);
    EXPECT_EQ(f.view->car->numberOfRunningActions(), 0u);

    // A push, and taps during it are not taken: after it the car has gone exactly one push.
    f.tap(kDoor);
    EXPECT_GT(f.view->car->numberOfRunningActions(), 0u);
    EXPECT_GT(f.view->rearTyre->numberOfRunningActions(), 0u) << "the tyres roll with the push";
    for (double t : {0.3, 0.5, 0.5}) {  // the last one a little before the push's 1.5 s are up
        f.seconds(t);
        f.tap(kDoor);
    }
    f.seconds(0.3);
    ASSERT_TRUE(f.view->waitsForPush());
    EXPECT_FLOAT_EQ(carX(f), Vidai::kCarStopX - Vidai::kPushDistance);
    EXPECT_FALSE(f.view->isComplete());
}

// From the stop ten pushes take the car to x = −548 (the tenth starts at −448, still short of the mark);
// only the eleventh tap ends the level, and after it nothing more is taken.
TEST(Vidai, TenPushesThenTheEleventhTapSendsTheCarAwayAndCelebrates) {
    Farewell f(17);
    arrive(f);
    for (int push = 1; push <= 10; ++push) {
        SCOPED_TRACE("push " + std::to_string(push));
        EXPECT_EQ(pushOnce(f), 0) << "the hint's fingertip stays on the car while it rolls";
        ASSERT_TRUE(f.view->waitsForPush());
        EXPECT_FLOAT_EQ(carX(f), Vidai::kCarStopX - push * Vidai::kPushDistance);
        // The hint still taps on the car, inside the visible frame, for the next push.
        eng::Vec2 tip = game::hintFingertip(f.view->hintHand);
        EXPECT_TRUE(f.view->car->boundingBox().containsPoint(tip)) << tip.x;
        EXPECT_GT(tip.x, 0);
        EXPECT_GT(f.view->hud->levelButton->scaleX(), 0) << "not complete yet";
    }
    EXPECT_FLOAT_EQ(carX(f), -548);

    f.tap(game::hintFingertip(f.view->hintHand));
    EXPECT_TRUE(f.view->isComplete());
    EXPECT_FALSE(f.view->hintHand->isVisible());
    EXPECT_EQ(f.view->hintHand->position(), game::kParkPosition);
    EXPECT_GT(f.view->frontTyre->numberOfRunningActions(), 0u);
    f.seconds(1);
    EXPECT_EQ(f.view->hud->levelButton->scaleX(), 0);
    EXPECT_GT(f.view->hud->nextButton->scaleX(), 0);

    // While it drives off and once it has gone, taps anywhere on it or where it was change nothing.
    f.seconds(1);
    f.tap({carX(f), 265});
    f.tap(kDoor);
    f.seconds(3.5);
    EXPECT_FLOAT_EQ(carX(f), -548 - 768);
    EXPECT_LT(f.view->car->boundingBox().maxX(), 0) << "gone off the left edge";
    f.tap(kDoor);
    f.seconds(0.5);
    EXPECT_FLOAT_EQ(carX(f), -548 - 768);
}

// Each member keeps one tear wait, one slide time and one blink wait, drawn once in their spans, and the
// six are not in step. Watched over several rounds, every blink of a member comes one blink wait (plus the
// blink itself) after the last, and the tear swells again one wait and one slide after it last began.
TEST(Vidai, EachFamilyMemberWeepsAndBlinksOnItsOwnFixedRhythm) {
    Farewell f(17);
    const auto& rhythms = f.view->rhythms();
    std::set<float> blinkWaits, tearWaits;
    for (const Vidai::Rhythm& r : rhythms) {
        EXPECT_GE(r.tearWait, 0.7f);
        EXPECT_LE(r.tearWait, 1.5f);
        EXPECT_GE(r.tearSlide, 1.0f);
        EXPECT_LE(r.tearSlide, 2.0f);
        EXPECT_GE(r.blinkWait, 2.2f);
        EXPECT_LE(r.blinkWait, 3.7f);
        blinkWaits.insert(r.blinkWait);
        tearWaits.insert(r.tearWait);
    }
    EXPECT_EQ(blinkWaits.size(), 6u);
    EXPECT_EQ(tearWaits.size(), 6u);

    // Frames at which each member's closed eyes show up, and at which each tear starts to swell.
    std::vector<std::vector<int>> blinkStarts(Vidai::kFamily), tearStarts(Vidai::kFamily);
    std::vector<bool> eyesShut(Vidai::kFamily, false), tearShown(Vidai::kFamily, false);
    for (int frame = 1; frame <= 14 * 60; ++frame) {
        f.step();
        for (int i = 0; i < Vidai::kFamily; ++i) {
            bool shut = f.view->eyeBlinks[i]->isVisible();
            if (shut && !eyesShut[i]) blinkStarts[i].push_back(frame);
            eyesShut[i] = shut;
            bool shown = f.view->tears[i]->scaleX() > 0;
            if (shown && !tearShown[i]) tearStarts[i].push_back(frame);
            tearShown[i] = shown;
        }
    }
    for (int i = 0; i < Vidai::kFamily; ++i) {
        SCOPED_TRACE("member " + std::to_string(i + 1));
        const Vidai::Rhythm& r = rhythms[i];
        ASSERT_GE(blinkStarts[i].size(), 3u);
        for (size_t k = 1; k < blinkStarts[i].size(); ++k)
            EXPECT_NEAR((blinkStarts[i][k] - blinkStarts[i][k - 1]) / 60.0, r.blinkWait + 0.2, 0.05);
        ASSERT_GE(tearStarts[i].size(), 3u);
        for (size_t k = 1; k < tearStarts[i].size(); ++k)
            EXPECT_NEAR((tearStarts[i][k] - tearStarts[i][k - 1]) / 60.0, r.tearWait + 0.3 + r.tearSlide, 0.05);
    }
}

// The tear hangs from its top edge: where it appears is where the picture was placed, its top at the eye.
TEST(Vidai, TearsGrowFromUnderTheEyeWhereTheyArePlaced) {
    Farewell f(17);
    const eng::Vec2 placed[] = {{32, 814}, {151, 794}, {284, 792}, {446, 790}, {597, 790}, {733, 820}};
    for (int i = 0; i < Vidai::kFamily; ++i) {
        eng::Sprite* tear = f.view->tears[i];
        float half = tear->contentSize().height / 2;
        EXPECT_FLOAT_EQ(tear->anchorPoint().y, 1);
        EXPECT_FLOAT_EQ(tear->position().x, placed[i].x);
        EXPECT_FLOAT_EQ(tear->position().y, placed[i].y + half);
    }
}

// The farewell plays its own tune, and every way out of the level (the level button, the back key, the
// next button once the car has gone) starts the main music again.
TEST(Vidai, TheFarewellTuneGivesWayToTheMainMusicOnEveryWayOut) {
    auto& audio = eng::AudioEngine::get();
    enum class Way { LevelButton, BackKey, NextButton };
    for (Way way : {Way::LevelButton, Way::BackKey, Way::NextButton}) {
        SCOPED_TRACE(static_cast<int>(way));
        gametest::Game g(768, 1024, false);
        g.start(17);
        ASSERT_EQ(g.scene(), "Vidai");
        EXPECT_EQ(audio.currentMusic(), "VidaiBgMusic.mp3");
        auto* v = dynamic_cast<Vidai*>(g.layer());
        g.seconds(2.5);  // the back key listens from 2 s on
        if (way == Way::LevelButton) {
            g.tapLayout(v->hud->levelButton->position());
        } else if (way == Way::BackKey) {
            g.h.keyRelease(eng::KeyCode::Back);
        } else {
            for (int i = 0; i < 12 * 60 && !v->waitsForPush(); ++i) g.step();
            for (int push = 0; push <= 10; ++push) {
                g.tapLayout(Vidai::pushPointFor(v->car->position().x));
                g.step();
                for (int i = 0; i < 3 * 60 && !v->waitsForPush() && !v->isComplete(); ++i) g.step();
            }
            ASSERT_TRUE(v->isComplete());
            g.seconds(0.5);
            EXPECT_EQ(audio.currentMusic(), "VidaiBgMusic.mp3") << "the tune plays on through the celebration";
            g.tapLayout(v->hud->nextButton->position());
        }
        g.step();
        EXPECT_EQ(audio.currentMusic(), "BgMusic.mp3");
        g.seconds(1);
        EXPECT_EQ(g.scene(), "Loading");
    }
}

// On frames wider than 3:4 the car waits wholly beyond the frame's right edge, so nothing of it shows in
// the band before it drives in; once it has driven in, it stands where it stops on every frame.
TEST(Vidai, OnWideFramesTheWaitingCarIsBeyondTheBand) {
    for (auto [w, h] : {std::pair{1200, 1280}, std::pair{1280, 1280}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Farewell f(17, w, h);
        EXPECT_GT(f.view->car->boundingBox().minX(), frameRight());
        f.seconds(0.9);
        EXPECT_GT(f.view->car->boundingBox().minX(), frameRight()) << "still waiting";
        arrive(f);
        EXPECT_FLOAT_EQ(carX(f), Vidai::kCarStopX);
    }
}
