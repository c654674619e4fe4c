// Frames wider than 3:4 narrow the scene's layer and leave bands at the left and right. The scene's
// background continues into them as its mirror image, so the bands look like the picture beside them:
// no black bars, and a veil over the background stays a veil there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "GameFixture.h"
#include "engine/base/Image.h"

namespace {

// Mean colour distance between the two columns that mirror each other about the band's edge, over the
// frame's height, and the band column's mean brightness.
struct BandProbe {
    double meanDifference = 0;
    double bandBrightness = 0;
};

BandProbe probeLeftBand(const eng::Image& img, int edge, int d) {
    BandProbe p;
    int rows = 0;
    for (int y = 0; y < img.height; y += 8, ++rows) {
        const uint8_t* band = img.pixel(edge - d, y);
        const uint8_t* inside = img.pixel(edge + d - 1, y);
        for (int c = 0; c < 3; ++c) {
            p.meanDifference += std::abs(band[c] - inside[c]) / 3.0;
            p.bandBrightness += band[c] / 3.0;
        }
    }
    p.meanDifference /= rows;
    p.bandBrightness /= rows;
    return p;
}

}  // namespace

TEST(SideBands, AWideFrameShowsTheBackgroundMirroredIntoTheBands) {
    // 1200 x 1280: the layer is narrowed to 0.8, each band is 120 pixels wide.
    for (int code : {100, 0, 50, 10}) {
        SCOPED_TRACE("level code " + std::to_string(code));
        gametest::Game g(1200, 1280);
        if (!g.h.hasGpu()) GTEST_SKIP() << "no GL context";
        g.start(code);
        g.seconds(0.5);
        eng::Image img = g.h.readFrame();
        BandProbe p = probeLeftBand(img, 120, 3);
        EXPECT_GT(p.bandBrightness, 40) << "a black bar";
        EXPECT_LT(p.meanDifference, 25) << "the band does not continue the picture beside it";
    }
}
