// Frames wider than 3:4 show a band at each side of the narrowed layer. The bands must continue the scene:
// no black bar, no mirror image of the picture beside them (a pillar or a curtain seen twice), no smear of
// stretched edge pixels over a whole background, and the scene's panels and strips run on to the frame's
// edge instead of stopping at the layer's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/Helpers.h"
#include "engine/base/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/DecorationView.h"
#include "scenes/beauty/MehndiView.h"
#include "scenes/ceremonies/Angagement.h"
#include "scenes/ceremonies/EatingView.h"
#include "scenes/ceremonies/ProposalView.h"

namespace {

// 1200 x 1280: the layer is narrowed to 0.8 and each band is 120 pixels (96 layer units) wide.
constexpr int kFrameW = 1200, kFrameH = 1280, kBand = 120;

double colourDistance(const uint8_t* a, const uint8_t* b) {
    return (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / 3.0;
}

// What one band shows. `edge` is the first pixel column of the layer beside it; `outward` is -1 for the
// left band, +1 for the right one.
struct BandLook {
    double brightness = 0;         // mean over the band
    double mirrorDifference = 0;   // mean distance between each band pixel and its mirror image inside
    double rowsWithDetail = 0;     // share of rows whose pixels differ across the band (not one stretched colour)
};

BandLook lookAtBand(const eng::Image& img, int edge, int outward) {
    BandLook look;
    int rows = 0, detailed = 0;
    long samples = 0;
    for (int y = 0; y < img.height; y += 4, ++rows) {
        double lo = 255, hi = 0;
        for (int d = 1; d <= kBand; d += 2, ++samples) {
            const uint8_t* band = img.pixel(outward < 0 ? edge - d : edge + d - 1, y);
            const uint8_t* mirror = img.pixel(outward < 0 ? edge + d - 1 : edge - d, y);
            double v = (band[0] + band[1] + band[2]) / 3.0;
            look.brightness += v;
            look.mirrorDifference += colourDistance(band, mirror);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if (hi - lo > 10) ++detailed;
    }
    look.brightness /= samples;
    look.mirrorDifference /= samples;
    look.rowsWithDetail = static_cast<double>(detailed) / rows;
    return look;
}

// A scene opened by its level code, or a level's follow-up scene opened by its class.
struct BandCase {
    const char* scene;
    int code;                                    // 0 map, 50 names form, 100 menu, 1-20 a level; -1: `open`
    std::unique_ptr<eng::Scene> (*open)();       // the follow-up scenes
    double wait;                                 // seconds after the scene opens, once everything has slid in
    bool sidesDrawn;                             // its background is drawn with side parts
    std::vector<float> panelRows;                // layer y of panels and strips that must reach the frame's edges
};

void openCase(gametest::Game& g, const BandCase& c) {
    if (c.code >= 0) {
        g.start(c.code);
        return;
    }
    isHandMehndi = true;
    SelectedMehndi = 1;
    eng::Director::instance().runWithScene(c.open());
    g.step();
}

}  // namespace

TEST(SideBands, WideFramesContinueTheSceneIntoTheBands) {
    const BandCase cases[] = {
        {"MainScreen", 100, nullptr, 1.0, true, {}},
        {"LevelScreen", 0, nullptr, 1.0, true, {}},
        {"NamePopup", 50, nullptr, 1.0, true, {}},
        {"TeaMaking", 1, nullptr, 3.0, true, {}},
        {"ProposalView", -1, &ProposalView::createScene, 1.0, true, {}},
        {"SagunView", 2, nullptr, 3.0, true, {100, 400}},  // the gift strip's plain lower part, the table
        {"RingView", 3, nullptr, 3.0, true, {60, 140, 216}},  // its tray and the table above it
        {"CardView", 4, nullptr, 3.0, true, {0}},  // the strip's plain panel under the cushions
        {"Angagement", -1, &Angagement::createScene, 1.0, true, {}},
        {"HaldiView", 5, nullptr, 3.0, true, {}},
        {"UpharView", 7, nullptr, 3.0, true, {100, 400}},
        {"GroomSpa", 8, nullptr, 3.0, true, {}},
        {"DressUp2", 9, nullptr, 3.0, true, {}},
        {"FaceSpa", 10, nullptr, 3.0, true, {}},
        {"MehndiSelection", 11, nullptr, 3.0, true, {}},
        {"MehndiView", -1, &MehndiView::createScene, 3.0, true, {}},
        {"DecorationView", -1, &DecorationView::createScene, 3.0, true, {}},
        {"MakeUp", 13, nullptr, 3.0, true, {}},
        {"DressUp", 14, nullptr, 3.0, true, {}},
        {"BaratView", 15, nullptr, 3.0, true, {445}},  // the ribbon across the gate
        {"MarriageCertificate", 16, nullptr, 3.0, true, {200}},  // the table in front of the bride's side
        {"Vidai", 17, nullptr, 10.0, true, {}},
        {"BedRoom", 18, nullptr, 3.0, true, {40}},  // the bottom panel's plain lower part
        {"FirstNight", 19, nullptr, 3.0, true, {}},
        {"Cooking", 20, nullptr, 3.0, true, {}},
        {"EatingView", -1, &EatingView::createScene, 3.0, true, {150}},  // the dishes' strip
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.scene);
        gametest::Game g(kFrameW, kFrameH);
        if (!g.h.hasGpu()) GTEST_SKIP() << "no GL context";
        openCase(g, c);
        g.seconds(c.wait);
        ASSERT_EQ(g.scene(), c.scene);
        ASSERT_NEAR(sideBand(), 96, 0.01);
        eng::Image img = g.h.readFrame();
        for (int outward : {-1, +1}) {
            SCOPED_TRACE(outward < 0 ? "left band" : "right band");
            BandLook look = lookAtBand(img, outward < 0 ? kBand : kFrameW - kBand, outward);
            EXPECT_GT(look.brightness, 40) << "a black bar";
            EXPECT_GT(look.mirrorDifference, 12) << "the band is the mirror image of the picture beside it";
            if (c.sidesDrawn)
                EXPECT_GT(look.rowsWithDetail, 0.4) << "the band is one stretched colour per row, not the room";
        }
        for (float layerY : c.panelRows) {
            SCOPED_TRACE("panel at layer y " + std::to_string(layerY));
            float worldY = g.layer()->convertToWorldSpace({384, layerY}).y;
            int row = std::clamp(static_cast<int>((1024 - worldY) * kFrameH / 1024), 0, kFrameH - 1);
            // The panel's colour at its end inside the layer goes on to the frame's edge.
            EXPECT_LT(colourDistance(img.pixel(1, row), img.pixel(kBand + 3, row)), 30) << "left";
            EXPECT_LT(colourDistance(img.pixel(kFrameW - 2, row), img.pixel(kFrameW - kBand - 4, row)), 30) << "right";
        }
    }
}

TEST(SideBands, APanelContinuesToTheFrameEdgesAndMovesWithIt) {
    gametest::Game g(kFrameW, kFrameH);
    g.start(0);
    g.seconds(0.2);
    eng::Node* layer = g.layer();
    ASSERT_NE(layer, nullptr);
    // A picture in the layer's middle, inside a shifted holder: it reaches the frame's edges after.
    auto* holder = layer->addChild(eng::Node::create());
    holder->setPosition(30, 0);
    auto* strip = createSprite(holder, "LevelBack.png", {354, 500});
    float halfWidth = 0.5f * strip->contentSize().width;
    extendToFrameEdges(strip);
    // What the strip draws, in the layer's space.
    float left = strip->boundingBox().minX(), right = strip->boundingBox().maxX();
    for (auto* child : strip->children()) {
        eng::Rect r = strip->localTransform().applyToRect(child->boundingBox());
        left = std::min(left, r.minX());
        right = std::max(right, r.maxX());
    }
    left += 30;
    right += 30;
    EXPECT_LE(left, frameLeft());
    EXPECT_GE(right, frameRight());
    EXPECT_GT(left, frameLeft() - 4) << "far wider than the frame";
    EXPECT_LT(right, frameRight() + 4) << "far wider than the frame";
    // Its own box, which touches answer to, stays the picture's.
    EXPECT_NEAR(strip->boundingBox().size.width, 2 * halfWidth, 0.01);
    // Where a picture already covers the frame nothing is added.
    auto* wide = createSprite(layer, "LevelBack.png", {384, 300});
    wide->setScaleX((frameRight() - frameLeft() + 10) / wide->contentSize().width);
    extendToFrameEdges(wide);
    EXPECT_TRUE(wide->children().empty());
}

TEST(SideBands, FramesNotWiderThanThreeToFourHaveNoBands) {
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}}) {
        gametest::Game g(w, h, false);
        EXPECT_EQ(sideBand(), 0);
        EXPECT_EQ(frameLeft(), 0);
        EXPECT_EQ(frameRight(), 768);
    }
}
