// Level 1's proposal: the couple at tea while the picture zooms in and out twice, then the celebration;
// touches change nothing; the figures shrink a little on short screens.
#include <gtest/gtest.h>

#include "CeremonyFixture.h"
#include "app/CommonClass.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "scenes/ceremonies/ProposalView.h"

using Proposal = ceremonytest::Ceremony<ProposalView>;

TEST(ProposalView, ZoomsTwiceAndCelebratesAfter26SecondsWhateverIsTouched) {
    Proposal p(1);
    ASSERT_NE(p.view, nullptr);
    EXPECT_EQ(p.view->bride->currentAnimation(1), "1");
    EXPECT_EQ(p.view->groom->currentAnimation(1), "1");
    p.seconds(3.1);
    EXPECT_NEAR(p.view->contentLayer->scaleX(), 1.35f, 0.01f);
    EXPECT_NEAR(p.view->contentLayer->position().y, -170, 0.5f);
    // These taps land around the first zoom; had one of them shifted the timeline, the timed
    // checks below would miss.
    for (eng::Vec2 at : {eng::Vec2{384, 512}, eng::Vec2{176, 300}, eng::Vec2{700, 100}}) p.tap(at);
    // 3.1 + 22.5 puts the next checks at about 25.6 s, just before the celebration; 0.6 s more
    // reaches about 26.2 s, where the level button has given way to the next button.
    p.seconds(22.5);
    EXPECT_GT(p.view->hud->levelButton->scaleX(), 0);
    EXPECT_NEAR(p.view->contentLayer->scaleX(), 1.0f, 0.01f);
    p.seconds(0.6);
    EXPECT_EQ(p.view->hud->levelButton->scaleX(), 0);
    EXPECT_GT(p.view->hud->nextButton->scaleX(), 0);
    EXPECT_EQ(p.scenes, (std::vector<std::string>{"ProposalView"}));
}

TEST(ProposalView, TheFiguresKeepScaleOneOnTallScreensAndShrinkOnShortOnes) {
    struct Case {
        int w, h;
        float scale;
    };
    // Height over width is 1.33, 1.78 and 1.07. The last screen has more pixels both ways than the
    // first yet shrinks too, so pixel height alone does not decide.
    for (const Case& c : {Case{768, 1024, 0.9f}, Case{1080, 1920, 1.0f}, Case{1200, 1280, 0.9f}}) {
        Proposal p(1, c.w, c.h);
        EXPECT_FLOAT_EQ(p.view->bride->scaleX(), c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(p.view->groom->scaleX(), c.scale) << c.w << "x" << c.h;
    }
}

// The room fills every frame shape: up to the ceiling of the tallest phone and past the curtains on wide
// frames: the picture drawn for that shape covers the frame by itself (a continuation of its edge columns
// would not count in its box).
TEST(ProposalView, TheRoomFillsEveryFrameShape) {
    for (const ceremonytest::FrameShape& c : ceremonytest::kEveryFrameShape) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Proposal p(1, c.w, c.h);
        eng::Vec2 bottomLeft = p.view->convertToNodeSpace({0, 0});
        eng::Vec2 topRight = p.view->convertToNodeSpace({768, 1024});
        // Until the zoom begins the picture's layer stands unscaled at the scene layer's origin.
        ASSERT_EQ(p.view->contentLayer->position(), (eng::Vec2{0, 0}));
        ASSERT_FLOAT_EQ(p.view->contentLayer->scaleX(), 1);
        eng::Rect room = p.view->background->boundingBox();
        EXPECT_LE(room.minX(), bottomLeft.x + 0.5f);
        EXPECT_GE(room.maxX(), topRight.x - 0.5f);
        EXPECT_LE(room.minY(), bottomLeft.y + 0.5f);
        EXPECT_GE(room.maxY(), topRight.y - 0.5f);
    }
}
