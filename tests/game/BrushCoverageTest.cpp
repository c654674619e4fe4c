/*
 * Exercises the brush outside any level: strokes lay stamps that erase a snapshot canvas, and a
 * probe takes trace points off a list until few enough are left. A test starts a stroke with begin
 * and extends it with stroke, or loads points, places the probe and calls measure. Results are
 * read from the return values, from lastPoint and tracePoints, and from the alpha of pixels read
 * back from the canvas.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/BrushCoverage.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "GameFixture.h"

using gametest::Game;

namespace {

struct CoverageScene {
    Game g;
    eng::Layer* layer = nullptr;
    eng::Sprite* face = nullptr;
    game::BrushCoverage brush;

    CoverageScene() {
        auto scene = eng::Scene::create();
        layer = scene->addChild(eng::Layer::create());
        face = layer->addChild(eng::Sprite::create("uiNext.png"));  // any opaque-centred picture
        face->setPosition(300, 400);
        face->setScale(3);
        brush.attach(layer, 1.0f);
        eng::Director::instance().runWithScene(std::move(scene));
        g.step();
    }
    // Image rows run down from the top while design y runs up, so y is flipped over the canvas
    // height of 1024: y 400 reads row 623.
    uint8_t canvasAlpha(eng::Vec2 p) {
        eng::Image img = brush.maskCanvas->readPixels();
        return img.pixel(static_cast<int>(p.x), 1023 - static_cast<int>(p.y))[3];
    }
};

}  // namespace

TEST(BrushCoverage, OneStampPerWholeUnitWithoutTheEndPoint) {
    CoverageScene s;
    struct Case { eng::Vec2 from, to; int stamps; };
    const Case cases[] = {
        {{100, 100}, {100, 100}, 0},     // no displacement: nothing laid
        {{100, 100}, {110, 100}, 10},    // k = 0..9, the end point is left to the next stroke
        {{100, 100}, {110.5f, 100}, 11}, // k = 0..10
        {{0, 0}, {3, 4}, 5},
    };
    // begin sets a new start, so the cases can share one brush. The last one is a 3-4-5 triangle:
    // stamps follow the length of the slope, k = 0..4, not the x or y distance.
    for (auto& c : cases) {
        s.brush.begin(c.from);
        EXPECT_EQ(s.brush.stroke(c.to, {1, false, {}}), c.stamps);
        EXPECT_EQ(s.brush.lastPoint, c.to);
    }
}

TEST(BrushCoverage, StrokesEraseTheSnapshotAlongTheFingerOnly) {
    CoverageScene s;
    s.brush.snapshot({s.face});
    ASSERT_GT(s.canvasAlpha({300, 400}), 200) << "the snapshot covers the face";
    s.brush.begin({270, 400});
    s.brush.stroke({330, 400}, {1, true, {}});
    EXPECT_LT(s.canvasAlpha({300, 400}), 30);
    EXPECT_GT(s.canvasAlpha({300, 470}), 200) << "away from the stroke the canvas stays";
    s.brush.finish();
    EXPECT_EQ(s.canvasAlpha({300, 470}), 0);
}

TEST(BrushCoverage, OneRemovalPerMoveInListOrderUntilTheThreshold) {
    CoverageScene s;
    s.brush.load({{50, 50}, {100, 100}, {102, 100}, {500, 500}, {104, 100}}, 2);
    s.brush.placeProbe({600, 900});
    EXPECT_EQ(s.brush.measure(), game::BrushCoverage::Result::Nothing);
    s.brush.placeProbe({102, 100});  // the box holds three points; only the first in order goes
    EXPECT_EQ(s.brush.measure(), game::BrushCoverage::Result::Removed);
    EXPECT_EQ(s.brush.tracePoints, (std::vector<eng::Vec2>{{50, 50}, {102, 100}, {500, 500}, {104, 100}}));
    EXPECT_EQ(s.brush.measure(), game::BrushCoverage::Result::Removed);
    EXPECT_EQ(s.brush.tracePoints, (std::vector<eng::Vec2>{{50, 50}, {500, 500}, {104, 100}}));
    // This call takes {104, 100}, the last point in the box. That brings the count from 3 to 2,
    // and at the threshold the two points outside the box are dropped as well.
    EXPECT_EQ(s.brush.measure(), game::BrushCoverage::Result::Finished);  // 2 left = the threshold
    EXPECT_TRUE(s.brush.tracePoints.empty());
}

TEST(BrushCoverage, AFarJumpCostsABoundedNumberOfStampsAndStillErasesItsWholePath) {
    CoverageScene s;
    auto* sheet = s.layer->addChild(eng::LayerColor::create({200, 40, 40, 255}, {768, 1024}));
    s.brush.snapshot({sheet});
    const int most = game::BrushCoverage::kMaxStampsPerStroke;
    struct Case { eng::Vec2 from, to; int stamps; };
    const Case cases[] = {
        {{0, 512}, {1000, 512}, 1000},        // wider than the window: still one per unit
        {{0, 0}, {1e6f, 0}, most},            // beyond any screen: spread out
        {{0, 0}, {1e30f, 1e30f}, most},       // a replay line's absurd finger
        {{-3e38f, 0}, {3e38f, 0}, most},      // a length a float cannot hold
        {{20, 20}, {740, 1000}, 1217},        // corner to corner, checked below
    };
    // The corner case is 720 by 980, a length of about 1216.06, so k = 0..1216 gives 1217 stamps.
    // It has to stay last, because the samples below read its path.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        s.brush.begin(c.from);
        ASSERT_EQ(s.brush.stroke(c.to, {1, false, {}}), c.stamps);
        EXPECT_EQ(s.brush.lastPoint, c.to);
    }
    // Spread or not, a stroke leaves no gap: every point along the last one is erased.
    for (float k = 0.05f; k < 0.95f; k += 0.05f) {
        eng::Vec2 p = eng::Vec2{20, 20} + (eng::Vec2{740, 1000} - eng::Vec2{20, 20}) * k;
        SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_LT(s.canvasAlpha(p), 40);
    }
    // The nearest stroke ran along y = 0, 100 units below this point.
    EXPECT_GT(s.canvasAlpha({700, 100}), 200) << "away from every stroke the canvas stays";
}

TEST(BrushCoverage, AStrokeWithNoPlaceLaysNothingAndKeepsItsStart) {
    CoverageScene s;
    s.brush.begin({100, 100});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares unequal to everything, so a stored NaN would fail the lastPoint check; the next
    // stroke's 10 stamps confirm that it still starts from {100, 100}.
    EXPECT_EQ(s.brush.stroke({nan, 100}, {1, false, {}}), 0);
    EXPECT_EQ(s.brush.lastPoint, (eng::Vec2{100, 100}));
    EXPECT_EQ(s.brush.stroke({110, 100}, {1, false, {}}), 10);
}
