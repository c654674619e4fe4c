/*
 * Steps Animate actions by hand and checks which texture the sprite shows. The fixture hangs one
 * sprite under a root node that it puts into the tree itself; steps moves time on, and shownFrame
 * turns the sprite's texture back into an index. The tests go from the timing of single frames
 * through looping and restoring to frames loaded by name, and end with a target and an animation
 * that the action can't use. Tests that collect warnings swap the log sink and put the old one
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AnimTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

using namespace eng;
using namespace animtest;

namespace {

constexpr float kFrame = 1.0f / 60;

// Four frames told apart by their texture; a 0.1 s delay is six 1/60 s steps.
class AnimateTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the textures and the nodes and destroyed after them.
    Harness harness{{768, 1024, false, true}};
    Node root;
    Sprite* sprite = nullptr;
    std::vector<std::shared_ptr<Texture>> frames;
    std::shared_ptr<Texture> original = Texture::fromImage(solid(2, 2, {9, 9, 9, 255}));

    void SetUp() override {
        // The widths 8, 9, 10 and 11 let a test recognise a frame by its content size as well; the
        // original picture is 2 wide.
        for (int i = 0; i < 4; ++i) frames.push_back(Texture::fromImage(solid(8 + i, 8, {255, 255, 255, 255})));
        root.enterTree();
        sprite = root.addChild(Sprite::createWithTexture(original));
    }
    void TearDown() override { root.exitTree(); }

    // The first step of a new action shows t = 0; each further step adds 1/60 s.
    void steps(int n) {
        for (int i = 0; i < n; ++i) Node::stepTree(&root, kFrame);
    }
    int shownFrame() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->texture() == frames[i]) return static_cast<int>(i);
        // Means a texture outside the list, such as the original picture or a placeholder.
        return -1;
    }
};

TEST_F(AnimateTest, FrameKShowsFromKTimesTheDelayUntilTheNext) {
    auto anim = Animation::createWithTextures(frames, 0.1f);
    EXPECT_NEAR(anim->duration(), 0.4, 1e-6);
    sprite->runAction(Animate::create(anim));
    steps(1);
    EXPECT_EQ(shownFrame(), 0);
    int elapsedSteps = 0;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        // Checks both edges of each 0.1 s slot. For k = 1 five steps have passed, so one more
        // reaches step 6, exactly 0.1 s, and the next five reach step 11, still inside the slot.
        steps(6 * k - elapsedSteps);  // exactly k * delay
        elapsedSteps = 6 * k;
        EXPECT_EQ(shownFrame(), k);
        EXPECT_EQ(sprite->contentSize().width, 8 + k) << "the content size follows the frame's picture";
        steps(5);  // just before the next frame is due
        elapsedSteps += 5;
        EXPECT_EQ(shownFrame(), k);
    }
    // The loop ends at step 23, and 30 more make about 0.88 s, well past the animation's 0.4 s.
    steps(30);
    EXPECT_EQ(shownFrame(), 3) << "the last frame stays after the end";
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsUnderRepeatForeverAndWithinOneAnimate) {
    sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithTextures(frames, 0.1f))));
    steps(1);
    // Twelve rounds of six steps are 72 steps or 1.2 s, three cycles of 0.4 s. Any time lost or
    // gained at a restart would add up and show in the later cycles.
    for (int cycle = 0; cycle < 3; ++cycle)
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE("cycle " + std::to_string(cycle) + " frame " + std::to_string(k));
            EXPECT_EQ(shownFrame(), k);
            steps(6);
        }
    EXPECT_EQ(shownFrame(), 0) << "back to the first frame after three full cycles";
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);

    // The endless action has to go first, or two animations would set the texture of the same
    // sprite.
    sprite->stopAllActions();
    auto twice = Animation::createWithTextures(frames, 0.1f, 2);
    EXPECT_NEAR(twice->duration(), 0.8, 1e-6);
    sprite->runAction(Animate::create(twice));
    steps(1 + 6 * 5);  // 0.5 s: second loop, frame 1
    EXPECT_EQ(shownFrame(), 1);
}

TEST_F(AnimateTest, RestoresTheOriginalPictureWhenAskedAndOtherwiseKeepsTheLastFrame) {
    for (bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restoring" : "keeping");
        // Each round starts from the original picture again, because the action is expected to
        // bring back what the sprite showed when it began.
        sprite->setTexture(original);
        auto anim = Animation::createWithTextures(frames, 0.1f);
        anim->setRestoreOriginalFrame(restore);
        sprite->runAction(Animate::create(anim));
        // After the step for t = 0, 30 steps make 0.5 s, so the 0.4 s animation has ended.
        steps(1 + 30);
        if (restore) EXPECT_EQ(sprite->texture(), original);
        else EXPECT_EQ(shownFrame(), 3);
    }
    // Stopping half way restores as well.
    auto anim = Animation::createWithTextures(frames, 0.1f);
    anim->setRestoreOriginalFrame(true);
    sprite->setTexture(original);
    sprite->runAction(Animate::create(anim));
    // Twelve steps are 0.2 s, the start of frame 2, so the action is still running when it is
    // stopped.
    steps(1 + 12);
    EXPECT_EQ(shownFrame(), 2);
    sprite->stopAllActions();
    EXPECT_EQ(sprite->texture(), original);
}

TEST_F(AnimateTest, FramesByFileNameLoadThroughTheCacheAndAMissingOneShowsThePlaceholder) {
    // Must stay alive while the files are being loaded: its destructor restores the search paths
    // and deletes the folder.
    PictureFolder pics;
    pics.add("walk0.png", solid(5, 5, {255, 0, 0, 255}));
    pics.add("walk1.png", solid(6, 6, {0, 255, 0, 255}));
    std::vector<std::string> warnings;
    auto old = log::setSink([&](log::Level l, std::string_view m) {
        if (l == log::Level::Warn) warnings.emplace_back(m);
    });
    // A name never asked for before in this process, so that the cache has a reason to warn.
    static int run = 0;
    // The counter is static, so a test repeated within one process asks for walk-gone-2.png the
    // second time, which the cache hasn't met yet.
    const std::string gone = "walk-gone-" + std::to_string(++run) + ".png";
    sprite->runAction(Animate::create(Animation::createWithFiles({"walk0.png", "walk1.png", gone}, 0.1f)));
    steps(1);
    // Compares texture pointers, not pixels: a frame loaded apart from the cache would fail even
    // with the same picture.
    EXPECT_EQ(sprite->texture(), TextureCache::instance().get("walk0.png"));
    steps(6);
    EXPECT_EQ(sprite->texture(), TextureCache::instance().get("walk1.png"));
    steps(6);
    // The temporary sink writes to the local warnings list, so it must be replaced before that
    // list goes away.
    log::setSink(old);
    EXPECT_TRUE(sprite->texture()->isPlaceholder());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(AnimateTest, WithoutASpriteOrWithoutAnAnimationItDoesNothingAndSaysSoOnce) {
    std::vector<std::string> warnings;
    auto old = log::setSink([&](log::Level l, std::string_view m) {
        if (l == log::Level::Warn) warnings.emplace_back(m);
    });
    auto* plain = root.addChild(Node::create());
    plain->runAction(RepeatForever::create(Animate::create(Animation::createWithTextures(frames, 0.1f))));
    sprite->runAction(Animate::create(nullptr));
    // The first step shows t = 0 and 39 more make 0.65 s, so the 0.4 s animation is in its second
    // round.
    steps(40);  // the repeating one has started again meanwhile
    log::setSink(old);
    EXPECT_EQ(plain->numberOfRunningActions(), 1u);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u) << "an empty animation ends at once";
    EXPECT_EQ(sprite->texture(), original);
    auto said = [&](const std::string& part) {
        return std::count_if(warnings.begin(), warnings.end(),
                             [&](const std::string& w) { return w.find(part) != std::string::npos; });
    };
    // The repeated action has met the plain node at least twice by now, so a count of 1 shows that
    // the warning isn't given again on each restart.
    EXPECT_EQ(said("not a Sprite"), 1);
    EXPECT_EQ(said("no animation"), 1);
}

}  // namespace
