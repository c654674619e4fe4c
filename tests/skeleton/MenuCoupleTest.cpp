// The couple of the main menu (assets/MainScreen/PraposalGirl.* and PraposalBoy.*): the files are complete,
// the animation chains the menu plays join without jumps, and the menu's repeat timing never piles up.
//
// With VELMORA_SKELETON_PREVIEW=<folder> set, MenuCouple.Preview also renders the living room with both
// figures at several moments into that folder (pictures come from VELMORA_SKELETON_PAGES, a folder holding
// the rendered page pictures and the room's pictures).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "SkeletonFixture.h"
#include "engine/platform/Harness.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace eng;
using namespace skeltest;

namespace {

const fs::path kAssets = fs::path(VELMORA_ASSET_SOURCE_DIR) / "MainScreen";

struct MenuFigure {
    const char* name;
    const char* first;
    const char* second;
    float repeatEvery;  // the menu queues first + second again this often
    Vec2 position;
    Vec2 bareSkin;      // a point of plain skin in the face bone's space (forehead or cheek)
};

const MenuFigure kFigures[] = {
    {"PraposalGirl", "1", "2", 3.0f, {176, 251}, {20, 26}},
    {"PraposalBoy", "1", "animation2", 4.0f, {558, 268}, {28, -16}},
};

std::shared_ptr<const SkeletonData> loadFigure(const MenuFigure& m) {
    return SkeletonData::load((kAssets / (std::string(m.name) + ".json")).string(),
                              (kAssets / (std::string(m.name) + ".atlas")).string(), 1);
}

struct PoseSnapshot {
    std::vector<Affine> bones;
    std::vector<int> attachments;
};

PoseSnapshot poseOf(const SkeletonData& d, std::shared_ptr<const SkeletonData> keep, const AnimationData* anim,
                    float t) {
    Skeleton s(std::move(keep));
    s.setToSetupPose();
    if (anim) s.apply(*anim, t);
    s.updateWorldTransforms();
    PoseSnapshot p;
    for (size_t i = 0; i < d.bones.size(); ++i) p.bones.push_back(s.boneWorld(static_cast<int>(i)));
    for (size_t i = 0; i < d.slots.size(); ++i) p.attachments.push_back(s.slot(static_cast<int>(i)).attachment);
    return p;
}

// Largest distance any bone's origin or axis end moves between two poses.
float largestJump(const PoseSnapshot& a, const PoseSnapshot& b) {
    float worst = 0;
    for (size_t i = 0; i < a.bones.size(); ++i)
        for (Vec2 p : {Vec2(0, 0), Vec2(40, 0), Vec2(0, 40)})
            worst = std::max(worst, a.bones[i].apply(p).distance(b.bones[i].apply(p)));
    return worst;
}

}  // namespace

TEST(MenuCouple, FilesLoadCleanlyWithEveryRegionOnItsPage) {
    for (const MenuFigure& m : kFigures) {
        SCOPED_TRACE(m.name);
        WarningLog warnings;
        auto d = loadFigure(m);
        EXPECT_EQ(warnings.count(), 0u) << (warnings.count() ? warnings.lines[0] : "");
        ASSERT_FALSE(d->isEmpty());
        ASSERT_EQ(d->atlas.pages.size(), 1u);
        EXPECT_EQ(d->atlas.pages[0].file, std::string(m.name) + ".png");
        EXPECT_TRUE(fs::exists(kAssets / (d->atlas.pages[0].file + ".svg"))) << "the page picture is drawn";
        Size page = d->atlas.pages[0].declaredSize;
        for (const AtlasRegion& r : d->atlas.regions) {
            EXPECT_GE(r.pixels.minX(), 0) << r.name;
            EXPECT_GE(r.pixels.minY(), 0) << r.name;
            EXPECT_LE(r.pixels.maxX(), page.width) << r.name;
            EXPECT_LE(r.pixels.maxY(), page.height) << r.name;
        }
        for (const SlotData& s : d->slots)
            for (const RegionAttachment& a : s.attachments) EXPECT_GE(a.region, 0) << s.name << "/" << a.name;
    }
}

TEST(MenuCouple, ChainsJoinWithoutJumpsAndEndInTheSetupPose) {
    for (const MenuFigure& m : kFigures) {
        SCOPED_TRACE(m.name);
        auto d = loadFigure(m);
        const AnimationData* first = d->findAnimation(m.first);
        const AnimationData* second = d->findAnimation(m.second);
        ASSERT_TRUE(first && second);
        EXPECT_NEAR(first->duration + second->duration, m.repeatEvery, 0.26f)
            << "the pair fills the menu's repeat period";
        EXPECT_LE(first->duration + second->duration, m.repeatEvery + 1e-3f) << "or the queue would grow";
        PoseSnapshot setup = poseOf(*d, d, nullptr, 0);
        PoseSnapshot firstStart = poseOf(*d, d, first, 0);
        PoseSnapshot firstEnd = poseOf(*d, d, first, first->duration);
        PoseSnapshot secondStart = poseOf(*d, d, second, 0);
        PoseSnapshot secondEnd = poseOf(*d, d, second, second->duration);
        EXPECT_LT(largestJump(setup, firstStart), 0.5f) << m.first << " starts from the setup pose";
        EXPECT_LT(largestJump(firstEnd, secondStart), 0.5f) << m.second << " starts where " << m.first << " ends";
        EXPECT_LT(largestJump(secondEnd, setup), 0.5f) << m.second << " ends in the setup pose";
        EXPECT_EQ(secondEnd.attachments, setup.attachments);
        // Somewhere in the middle the figure does move.
        EXPECT_GT(largestJump(setup, poseOf(*d, d, first, first->duration / 2)), 3.0f);
        EXPECT_GT(largestJump(setup, poseOf(*d, d, second, second->duration / 2)), 3.0f);
    }
}

TEST(MenuCouple, MenuRepeatKeepsThePairPlayingForever) {
    WarningLog quiet;  // the page pictures are built from SVG elsewhere; this test does not draw
    for (const MenuFigure& m : kFigures) {
        SCOPED_TRACE(m.name);
        auto figure = SkeletonAnimation::createWithData(loadFigure(m));
        figure->setAnimation(1, m.first, false);
        figure->addAnimation(1, m.second, false, 0);
        std::map<std::string, int> framesShowing;
        size_t longestQueue = 0;
        float sinceRepeat = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {  // a minute at 60 frames a second
            figure->advance(1.0f / 60);
            sinceRepeat += 1.0f / 60;
            if (sinceRepeat >= m.repeatEvery) {
                sinceRepeat -= m.repeatEvery;
                figure->addAnimation(1, m.first, false, 0);
                figure->addAnimation(1, m.second, false, 0);
            }
            longestQueue = std::max(longestQueue, figure->queuedCount(1));
            ++framesShowing[figure->currentAnimation(1)];
        }
        EXPECT_LE(longestQueue, 2u);
        EXPECT_EQ(framesShowing.size(), 2u);
        EXPECT_GT(framesShowing[m.first], 60 * 10);
        EXPECT_GT(framesShowing[m.second], 60 * 10);
    }
}

TEST(MenuCouple, OriginIsOnTheFloorBelowTheFigure) {
    WarningLog quiet;
    for (const MenuFigure& m : kFigures) {
        SCOPED_TRACE(m.name);
        auto figure = SkeletonAnimation::createWithData(loadFigure(m));
        Rect box = figure->setupBounds();
        EXPECT_NEAR(box.minY(), 0, 6) << "the feet stand on the origin";
        EXPECT_LT(box.minX(), 0);
        EXPECT_GT(box.maxX(), 0);
        EXPECT_GT(box.size.height, 400) << "sized to sit on the sofa";
    }
}

