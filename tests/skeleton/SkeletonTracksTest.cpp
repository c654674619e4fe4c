// Tracks: setting, queueing, looping, unknown names, and stepping through the director.
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/platform/Harness.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace eng;
using namespace skeltest;

namespace {

// "1" lasts 1 s, "2" 0.5 s, "loop" 0.4 s; "over" keys the same bone as "1" on another track.
const char* kJson = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 50}],
  "slots": [{"name": "face", "bone": "head", "attachment": "face"}],
  "attachments": {"face": {"face": {"region": "dot", "width": 10, "height": 10}}},
  "animations": {
    "1": {"bones": {"head": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}}},
    "2": {"duration": 0.5, "bones": {"head": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 5, "y": 0}]}}},
    "loop": {"duration": 0.4, "bones": {"head": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 2, "y": 1}]}}},
    "over": {"bones": {"head": {"rotate": [{"time": 0, "value": -30}]}}}
  }
})";

// The folder is declared before the node, so the node is destroyed first and the files it was
// created from outlive it. All three files are written before create() is called with their names.
struct Figure {
    ResourceFolder folder;
    std::unique_ptr<SkeletonAnimation> node;
    explicit Figure(const std::string& name = "tracks") : folder(name) {
        folder.write(name + ".json", kJson);
        folder.write(name + ".atlas", "page dot.png\nregion dot 0 0 2 2\n");
        folder.writePage("dot.png", 2, 2);
        node = SkeletonAnimation::create(name + ".json", name + ".atlas", 1);
    }
    // Steps like the game does, in 1/60 s frames.
    void play(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame. A product that lands a hair under 66 for
        // 1.1 s still gives 66 steps, where plain truncation would give 65.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) node->advance(1.0f / 60);
    }
};

constexpr float kFrame = 1.0f / 60;

}  // namespace

TEST(SkeletonTracks, QueuedAnimationStartsWhenTheOneBeforeEndsPlusDelay) {
    struct Case {
        float delay;
        // Kept on whole frames so that play() stops where the case says: 1.3 s is 78 frames.
        float checkAt;      // seconds after setAnimation("1")
        const char* playing;
        float playedFor;    // trackTime of what plays
    };
    const Case cases[] = {
        {0.0f, 0.9f, "1", 0.9f},
        {0.0f, 1.1f, "2", 0.1f},  // handed over at 1 s exactly, the overshoot carried over
        {0.0f, 2.0f, "2", 1.0f},  // "2" ended and keeps its last pose
        {0.25f, 1.2f, "1", 1.2f}, // "1" ended; waiting out the delay
        {0.25f, 1.3f, "2", 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + " at " + std::to_string(c.checkAt));
        Figure f;
        ASSERT_TRUE(f.node->setAnimation(1, "1", false));
        ASSERT_TRUE(f.node->addAnimation(1, "2", false, c.delay));
        f.play(c.checkAt);
        // With a delay of 0.25 s the hand-over is due at 1 + 0.25 = 1.25 s, so at 1.3 s "2" has
        // played for 0.05 s. The 2.0 s case expects 1.0 although "2" lasts 0.5 s: track time goes
        // on counting after an animation has ended.
        EXPECT_EQ(f.node->currentAnimation(1), c.playing);
        // The tolerance is far below one frame (about 0.017 s), so a start that is a whole step
        // off fails while summed rounding errors pass.
        EXPECT_NEAR(f.node->trackTime(1), c.playedFor, 1e-3);
    }
}

TEST(SkeletonTracks, ChainPlaysInOrderWithExactHandOvers) {
    Figure f;
    f.node->setAnimation(1, "1", false);
    f.node->addAnimation(1, "2", false, 0);
    f.node->addAnimation(1, "1", false, 0);
    f.node->addAnimation(1, "2", false, 0);
    std::vector<std::string> seen;
    // The chain lasts 1 + 0.5 + 1 + 0.5 = 3 s. Running for 4 s leaves a second in which a wrongly
    // repeated or restarted entry would show up.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        f.node->advance(kFrame);
        std::string now = f.node->currentAnimation(1);
        // Only changes of name are recorded. The same animation twice in a row would look like one
        // entry, which is why the chain alternates.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "1", "2"}));
    EXPECT_NEAR(f.node->trackTime(1), 4.0f - 2.5f, 1e-3) << "the last \"2\" started at 2.5 s and holds";
    EXPECT_EQ(f.node->queuedCount(1), 0u);
}

TEST(SkeletonTracks, LoopingOrIdleTrackStartsTheQueuedOneAfterTheDelay) {
    struct Case {
        const char* name;
        const char* first;  // nullptr: the track is empty
        bool firstLoops;
        float runBefore;    // seconds played before queueing "1"
        float delay;
    };
    const Case cases[] = {
        {"looping, delay 0.3", "loop", true, 1.0f, 0.3f},   // not held until the loop's end
        {"looping, no delay", "loop", true, 0.1f, 0.0f},
        {"empty track", nullptr, false, 0.5f, 0.5f},
        {"ended long ago", "2", false, 2.0f, 0.0f},         // no overshoot from before the call
        {"ended, delay 0.2", "2", false, 2.0f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f;
        // A null name leaves track 1 untouched, so the queued animation is the first thing it is
        // ever given.
        if (c.first) ASSERT_TRUE(f.node->setAnimation(1, c.first, c.firstLoops));
        f.play(c.runBefore);
        ASSERT_TRUE(f.node->addAnimation(1, "1", false, c.delay));
        if (c.delay > 0) {
            // One long step stops 0.01 s short of the start and the next goes 0.02 s past it. For
            // a delay of 0.3 that is 0.29, then 0.32. Both branches therefore end 0.02 s after the
            // due start and share the checks below.
            f.node->advance(c.delay - 0.01f);
            EXPECT_NE(f.node->currentAnimation(1), "1") << "still waiting";
            f.node->advance(0.03f);
        } else {
            f.node->advance(0.02f);
        }
        EXPECT_EQ(f.node->currentAnimation(1), "1");
        // In "ended long ago", "2" finished 1.5 s before the call. Counting from that end would
        // give 1.52 here instead of 0.02.
        EXPECT_NEAR(f.node->trackTime(1), 0.02f, 1e-3) << "started exactly `delay` after the call";
    }
}

TEST(SkeletonTracks, SetAnimationDropsTheQueueAndRestarts) {
    Figure f;
    f.node->setAnimation(1, "1", false);
    f.node->addAnimation(1, "2", false, 0);
    f.play(0.5f);
    f.node->setAnimation(1, "loop", true);
    EXPECT_EQ(f.node->queuedCount(1), 0u);
    // An exact comparison works because nothing has advanced since the call.
    EXPECT_EQ(f.node->trackTime(1), 0.0f);
    f.play(2.1f);
    // "1" had 0.5 s left when it was replaced, so after 2.1 s a "2" that was still queued would
    // have taken over.
    EXPECT_EQ(f.node->currentAnimation(1), "loop");
    // 2.1 s into a 0.4 s loop is 0.1 s into its sixth round: a quarter of the way from 1 to 2.
    EXPECT_NEAR(f.node->skeleton().bone(f.node->data().findBone("head")).scaleX, 1.25f, 1e-3);
}

TEST(SkeletonTracks, HigherTrackOverridesWhatItKeys) {
    Figure f;
    f.node->setAnimation(0, "1", false);
    f.node->setAnimation(3, "over", false);
    f.node->addAnimation(0, "2", false, 0);
    // Track 0 hands over at 1 s, so "2" is 0.25 s into its 0.5 s and has moved the head half of
    // the 5 units.
    f.play(1.25f);
    auto head = f.node->boneTransform("head");
    ASSERT_TRUE(head);
    EXPECT_NEAR(clockwiseDegreesOf(*head), -30, 1e-3) << "track 3's rotation wins";
    // "2" moves 10 units per second, so a timing error of 1e-3 s becomes 1e-2 units, hence the
    // wider tolerance.
    EXPECT_NEAR(head->tx, 2.5f, 1e-2) << "track 0's \"2\" still moves what track 3 leaves alone";
    f.node->clearTrack(3);
    // A step of zero length refreshes the pose without moving track 0 on.
    f.node->advance(0);
    // "1" had turned the head to 10 degrees by its end. Zero shows that neither this nor track 3's
    // -30 lingers.
    EXPECT_NEAR(clockwiseDegreesOf(*f.node->boneTransform("head")), 0, 1e-3) << "\"2\" keys no rotation";
}

TEST(SkeletonTracks, UnknownAnimationIsIgnoredWithOneWarning) {
    Figure f("unknown-name");
    f.node->setAnimation(1, "1", false);
    f.play(0.5f);
    // Created after the set-up, so it counts only what the three calls below log.
    WarningLog warnings;
    EXPECT_FALSE(f.node->setAnimation(1, "3", false));
    EXPECT_FALSE(f.node->addAnimation(1, "3", false, 0));
    EXPECT_FALSE(f.node->setAnimation(1, "3", true));
    EXPECT_EQ(warnings.count(), 1u) << "one line per unknown name, however often it is asked for";
    // at() throws if nothing was logged, which fails the test instead of reading past the end.
    EXPECT_NE(warnings.lines.at(0).find("\"3\""), std::string::npos) << warnings.lines.at(0);
    EXPECT_EQ(f.node->currentAnimation(1), "1");
    EXPECT_NEAR(f.node->trackTime(1), 0.5f, 1e-3) << "what played goes on undisturbed";
    EXPECT_EQ(f.node->queuedCount(1), 0u);
}

TEST(SkeletonTracks, StepsWithTheDirectorAndPausesWithIt) {
    Harness h({768, 1024, false, true});
    Figure f;
    auto scene = Scene::create();
    // The scene takes over the node and f.node is empty from here on, so the test goes through the
    // raw pointer. The Figure itself stays in scope and keeps the folder.
    auto* figure = scene->addChild(std::move(f.node));
    figure->setAnimation(1, "1", false);
    figure->addAnimation(1, "2", false, 0);
    h.run(std::move(scene));
    h.stepSeconds(0.5);
    // The tolerance of 0.02 s allows for one frame more or less.
    EXPECT_NEAR(figure->trackTime(1), 0.5f, 0.02f);
    h.director().pause();
    h.stepSeconds(1.0);
    EXPECT_NEAR(figure->trackTime(1), 0.5f, 0.02f) << "a paused director freezes the figure";
    h.director().resume();
    h.stepSeconds(0.75);
    EXPECT_EQ(figure->currentAnimation(1), "2");
    // Only unpaused time counts: 0.5 + 0.75 = 1.25 s, which is 0.25 s into "2". Had the paused
    // second counted, this would be 1.25.
    EXPECT_NEAR(figure->trackTime(1), 0.25f, 0.02f);
    h.director().reset();
}
