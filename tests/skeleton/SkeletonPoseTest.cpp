// Bone transforms and slot changes at given animation times.
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace eng;
using namespace skeltest;

namespace {

// An arm: `upper` sits 10 units right of the root, `lower` 20 further along `upper`.
const char* kArmJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "upper", "parent": "root", "x": 10, "y": 0},
    {"name": "lower", "parent": "upper", "x": 20, "y": 0, "rotation": 0}
  ],
  "slots": [
    {"name": "eyes", "bone": "root", "attachment": "open"},
    {"name": "hand", "bone": "lower", "attachment": "hand", "color": "FFFFFFFF"}
  ],
  "attachments": {
    "eyes": {"open": {"region": "dot", "width": 4, "height": 4},
             "closed": {"region": "dot", "width": 4, "height": 1}},
    "hand": {"hand": {"region": "dot", "x": 5, "y": 0, "width": 10, "height": 6}}
  },
  "animations": {
    "swing": {"bones": {
      "upper": {"rotate": [{"time": 1, "value": 90}, {"time": 0, "value": 0}]},
      "lower": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}]}}},
    "step": {"bones": {"upper": {"rotate": [{"time": 0, "value": 0, "curve": "stepped"}, {"time": 1, "value": 30}]}}},
    "late": {"bones": {"upper": {"rotate": [{"time": 0.5, "value": 20}, {"time": 1, "value": 40}]}}},
    "smooth": {"bones": {"upper": {"rotate": [{"time": 0, "value": 0, "curve": "smooth"}, {"time": 1, "value": 100}]}}},
    "grow": {"bones": {"upper": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 2}]}}},
    "blink": {"duration": 2, "slots": {
      "eyes": {"attachment": [{"time": 0.5, "name": "closed"}, {"time": 0.6, "name": "open"}, {"time": 0.8, "name": null}]},
      "hand": {"color": [{"time": 0, "color": "FFFFFFFF"}, {"time": 1, "color": "FF000000"}]}}}
  }
})";

const char* kAtlas = "page dots.png\nsize 8 8\nregion dot 0 0 4 4\n";

struct Figure {
    ResourceFolder folder{"pose"};
    std::unique_ptr<SkeletonAnimation> node;
    Figure() {
        folder.write("arm.json", kArmJson);
        folder.write("arm.atlas", kAtlas);
        folder.writePage("dots.png", 8, 8);
        node = SkeletonAnimation::create("arm.json", "arm.atlas", 1);
    }
    // Plays `anim` from its start for `t` seconds.
    void at(const std::string& anim, float t) {
        ASSERT_TRUE(node->setAnimation(0, anim, false));
        node->advance(t);
    }
};

}  // namespace

TEST(SkeletonPose, ChildFollowsParentRotationAndOwnTranslation) {
    struct Case {
        const char* anim;
        float time;
        Vec2 lowerAt;      // figure space
        float lowerTurn;   // clockwise degrees in figure space
    };
    const float r = 25 * std::numbers::sqrt2_v<float> / 2;
    const Case cases[] = {
        {"swing", 0.0f, {30, 0}, 0},          // setup pose
        {"swing", 0.5f, {10 + r, -r}, 45},    // halfway: 45 degrees clockwise, child 5 further out
        {"swing", 1.0f, {10, -30}, 90},       // pointing straight down
        {"swing", 3.0f, {10, -30}, 90},       // after the last key the last value holds
        {"step", 0.99f, {30, 0}, 0},          // stepped: holds until the next key
        {"step", 1.0f, {10 + 20 * std::cos(std::numbers::pi_v<float> / 6), -10}, 30},
        {"late", 0.25f, {30, 0}, 0},          // before the first key the setup pose shows
        {"late", 0.75f, {10 + 20 * std::cos(std::numbers::pi_v<float> / 6), -10}, 30},
        {"smooth", 0.25f, {10 + 20 * std::cos(15.625f * std::numbers::pi_v<float> / 180),
                           -20 * std::sin(15.625f * std::numbers::pi_v<float> / 180)}, 15.625f},
        {"grow", 0.5f, {10 + 30, 0}, 0},      // a parent's scale stretches the child's offset
    };
    Figure f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.anim) + " at " + std::to_string(c.time));
        f.at(c.anim, c.time);
        auto lower = f.node->boneTransform("lower");
        ASSERT_TRUE(lower);
        EXPECT_NEAR(originOf(*lower).x, c.lowerAt.x, 1e-3);
        EXPECT_NEAR(originOf(*lower).y, c.lowerAt.y, 1e-3);
        EXPECT_NEAR(clockwiseDegreesOf(*lower), c.lowerTurn, 1e-3);
    }
}

TEST(SkeletonPose, WorldTransformIncludesTheNodePlacement) {
    Figure f;
    f.node->setPosition(200, 300);
    f.node->setScale(2);
    f.node->setRotation(90);
    f.at("swing", 1.0f);  // lower at (10, -30) in figure space
    auto world = f.node->boneWorldTransform("lower");
    ASSERT_TRUE(world);
    // Scaled by 2 and turned a quarter clockwise about the origin: (x, y) -> (2y, -2x), then moved.
    EXPECT_NEAR(world->tx, 200 - 60, 1e-3);
    EXPECT_NEAR(world->ty, 300 - 20, 1e-3);
    // Half a turn in all (a quarter in the figure, a quarter from the node) at twice the size.
    EXPECT_NEAR(world->a, -2, 1e-3);
    EXPECT_NEAR(world->b, 0, 1e-3);
    EXPECT_NEAR(world->d, -2, 1e-3);
    EXPECT_FALSE(f.node->boneWorldTransform("no-such-bone"));
}

TEST(SkeletonPose, SlotAttachmentAndColourFollowTheirKeys) {
    struct Case {
        float time;
        const char* eyes;
        float handAlpha;
    };
    const Case cases[] = {
        {0.0f, "open", 1.0f},   {0.49f, "open", 0.51f},   // before the first attachment key: setup
        {0.5f, "closed", 0.5f}, {0.59f, "closed", 0.41f}, // switched exactly at its key
        {0.6f, "open", 0.4f},   {0.8f, "", 0.2f},         // null key: nothing shown
        {1.5f, "", 0.0f},
    };
    Figure f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        f.at("blink", c.time);
        EXPECT_EQ(f.node->slotAttachment("eyes"), c.eyes);
        auto colour = f.node->slotColor("hand");
        ASSERT_TRUE(colour);
        EXPECT_NEAR(colour->a, c.handAlpha, 1e-4);
        EXPECT_NEAR(colour->g, c.handAlpha, 1e-4) << "all channels interpolate";
        EXPECT_NEAR(colour->r, 1.0f, 1e-4);
    }
    f.node->clearTracks();
    EXPECT_EQ(f.node->slotAttachment("eyes"), "open") << "clearing the tracks restores the setup pose";
}

TEST(SkeletonPose, LoadScaleMultipliesPositionsSizesAndMoves) {
    Figure f;
    auto big = SkeletonAnimation::create("arm.json", "arm.atlas", 2);
    ASSERT_FALSE(big->isEmpty());
    EXPECT_NEAR(big->contentSize().width, 2 * f.node->contentSize().width, 1e-3);
    EXPECT_NEAR(big->contentSize().height, 2 * f.node->contentSize().height, 1e-3);
    ASSERT_TRUE(big->setAnimation(0, "swing", false));
    big->advance(1);
    EXPECT_NEAR(originOf(*big->boneTransform("lower")).y, -60, 1e-3) << "translate keys scale too";
    EXPECT_NEAR(clockwiseDegreesOf(*big->boneTransform("lower")), 90, 1e-3) << "angles do not";
}

TEST(SkeletonPose, ContentSizeIsTheSetupBoxAroundTheOrigin) {
    Figure f;
    // eyes: 4 x 4 around the root; hand: 10 x 6 centred 35 units right of it.
    EXPECT_EQ(f.node->setupBounds(), Rect(-2, -3, 42, 6));
    EXPECT_EQ(f.node->contentSize(), Size(42, 6));
    f.node->setPosition(100, 50);
    EXPECT_EQ(f.node->boundingBox(), Rect(98, 47, 42, 6)) << "the position is the figure's origin";
    f.node->setScale(2);
    EXPECT_EQ(f.node->boundingBox(), Rect(96, 44, 84, 12)) << "scaling happens about the origin";
    f.at("swing", 1);
    EXPECT_EQ(f.node->contentSize(), Size(42, 6)) << "the box is the setup pose's, not the animated one";
}
