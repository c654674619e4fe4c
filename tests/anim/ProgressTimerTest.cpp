/*
 * Checks which part of a picture ProgressTimer shows, from the computed shape to the pixels on the
 * screen. barTimer builds the white test pictures, while area and expectRectNear judge the results
 * in unit coordinates, where the whole picture is 1 by 1. The bar tests go from the visible
 * rectangle to vertices and texture coordinates and then to a frame read back from the GPU. The
 * radial test measures the swept outline, and the last one steps the actions that move the
 * percentage.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimTestSupport.h"
#include "engine/anim/ProgressTimer.h"
#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

using namespace eng;
using namespace animtest;

namespace {

// Returns a timer not yet in any tree, so the caller owns it until it is added to a node. The
// radial test starts from this bar as well and switches the type afterwards.
std::unique_ptr<ProgressTimer> barTimer(Size size, Vec2 rate, Vec2 midpoint, float percent) {
    auto timer = ProgressTimer::create(Sprite::createWithTexture(
        Texture::fromImage(solid(static_cast<int>(size.width), static_cast<int>(size.height), {255, 255, 255, 255}))));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setBarChangeRate(rate);
    timer->setMidpoint(midpoint);
    timer->setPercentage(percent);
    return timer;
}

// Shoelace area of the drawn fan.
float area(const std::vector<Vec2>& pts) {
    float twice = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo pairs the last point with the first to close the outline. An empty outline
        // skips the loop and gives 0.
        const Vec2 &a = pts[i], &b = pts[(i + 1) % pts.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sum is negative for points listed clockwise, so the sign is dropped. The unit square
    // sums to 2 or -2 and gives an area of 1.
    return std::fabs(twice) / 2;
}

void expectRectNear(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-5);
    EXPECT_NEAR(got.minY(), want.minY(), 1e-5);
    EXPECT_NEAR(got.size.width, want.size.width, 1e-5);
    EXPECT_NEAR(got.size.height, want.size.height, 1e-5);
}

}  // namespace

// The rate says which axes shrink with the percentage, and the midpoint says where the bar grows
// from. At 30 % with rate (1, 0) and midpoint x = 1, the width is 0.3 and the left edge 1 - 0.3 =
// 0.7, at full height. With both rates at 1, 50 % halves each side and so shows a quarter of the
// area. On an axis with rate 0 the midpoint has no effect, as the 0.3 in the second case shows.
TEST(ProgressBar, VisibleAreaFollowsMidpointAndChangeRate) {
    Harness h({768, 1024, false, true});
    struct Case {
        const char* name;
        Vec2 rate, midpoint;
        float percent;
        Rect area;  // unit coordinates, y up
    } cases[] = {
        {"from the top down", {0, 1}, {0, 1}, 50, {0, 0.5f, 1, 0.5f}},
        {"from the top, a quarter", {0, 1}, {0.3f, 1}, 25, {0, 0.75f, 1, 0.25f}},
        {"from the bottom up", {0, 1}, {0, 0}, 25, {0, 0, 1, 0.25f}},
        {"from the left", {1, 0}, {0, 0.5f}, 30, {0, 0, 0.3f, 1}},
        {"from the right", {1, 0}, {1, 0.5f}, 30, {0.7f, 0, 0.3f, 1}},
        {"from the centre outwards", {1, 1}, {0.5f, 0.5f}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {"full", {1, 0}, {0, 0}, 100, {0, 0, 1, 1}},
        {"percent above 100 is clamped", {1, 0}, {0, 0}, 250, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = barTimer({100, 80}, c.rate, c.midpoint, c.percent);
        expectRectNear(t->visibleBarArea(), c.area);
    }
    // Zero is tested through the outline, which must hold no points at all, not just enclose no
    // area.
    auto empty = barTimer({100, 80}, {1, 0}, {0, 0}, 0);
    EXPECT_TRUE(empty->visibleOutline().empty()) << "nothing is drawn at 0 %";
}

TEST(ProgressBar, GeometryAndTextureCoordinatesCoverOnlyTheTopHalfAtFiftyPercent) {
    Harness h({768, 1024, false, true});
    auto t = barTimer({100, 80}, {0, 1}, {0, 1}, 50);
    EXPECT_EQ(t->contentSize(), Size(100, 80));
    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
    // The identity transform keeps the vertices in the picture's own units, 100 by 80, so they can
    // be compared with its size directly.
    t->buildGeometry(Affine::identity(), 255, v, idx);
    // Six indices are two triangles, one rectangle.
    ASSERT_EQ(idx.size(), 6u);
    float minY = 1e9, maxY = -1e9, minV = 1e9, maxV = -1e9;
    for (const Vertex& p : v) {
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
        minV = std::min(minV, p.v); maxV = std::max(maxV, p.v);
        // Pictures hold rows from the top: texture v = 1 - y / height.
        EXPECT_NEAR(p.v, 1 - p.y / 80, 1e-5);
        EXPECT_NEAR(p.u, p.x / 100, 1e-5);
    }
    // The upper half of an 80 high picture runs from y = 40 to 80, which is v from 0.5 down to 0.
    // A v range up to 1 would mean the whole picture squeezed into that half.
    EXPECT_FLOAT_EQ(minY, 40);
    EXPECT_FLOAT_EQ(maxY, 80);
    EXPECT_NEAR(minV, 0, 1e-6);
    EXPECT_NEAR(maxV, 0.5, 1e-6);
}

TEST(ProgressBar, DrawnPixelsShowTheUpperPartOfThePictureInPlace) {
    Harness h;
    if (!h.hasGpu()) GTEST_SKIP() << "no GL context";
    // Top half red, bottom half blue: a wrongly squeezed picture would show blue in the upper half.
    Image pic(64, 64);
    // Row 0 is the top of the image, so rows 0 to 31 make the upper, red half.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = pic.pixel(x, y);
            p[0] = y < 32 ? 255 : 0;
            p[2] = y < 32 ? 0 : 255;
            p[3] = 255;
        }
    auto scene = Scene::create();
    auto* timer = scene->addChild(ProgressTimer::create(Sprite::createWithTexture(Texture::fromImage(pic))));
    timer->setBarChangeRate({0, 1});
    timer->setMidpoint({0, 1});
    timer->setPosition(200, 300);  // the sprite spans y 268..332
    timer->setPercentage(50);
    // The harness takes over the scene here; the plain timer pointer is used further on to change
    // the percentage while the scene runs.
    h.run(std::move(scene));
    h.step();
    Image frame = h.readFrame();
    EXPECT_GT(framePixel(frame, 200, 320)[0], 200) << "upper quarter: red";
    EXPECT_LT(framePixel(frame, 200, 290)[2], 10) << "lower half hidden";
    EXPECT_LT(framePixel(frame, 200, 290)[0], 10);

    // Of 64 rows 48 are now shown, from y = 332 down to 284. The point at 292 is therefore inside
    // and the one at 276 outside.
    timer->setPercentage(75);
    h.step();
    frame = h.readFrame();
    EXPECT_GT(framePixel(frame, 200, 292)[2], 200) << "just below the middle: the blue half, in place";
    EXPECT_LT(framePixel(frame, 200, 276)[2], 10) << "the lowest quarter stays hidden";
}

TEST(ProgressRadial, SweepCoversTheExpectedShareClockwiseFromTwelve) {
    Harness h({768, 1024, false, true});
    auto t = barTimer({64, 64}, {0, 0}, {0.5f, 0.5f}, 0);
    t->setType(ProgressTimer::Type::Radial);
    // Around the centre of a square the swept share equals the percentage at multiples of 45 degrees.
    for (float percent : {12.5f, 25.f, 50.f, 75.f, 100.f}) {
        SCOPED_TRACE(percent);
        t->setPercentage(percent);
        // The outline is in unit coordinates with a total area of 1, so the area is the share
        // itself.
        EXPECT_NEAR(area(t->visibleOutline()), percent / 100, 1e-4);
    }
    t->setPercentage(25);
    for (Vec2 p : t->visibleOutline()) EXPECT_GE(p.x, 0.5f - 1e-5) << "a quarter clockwise is the top-right";
    t->setReverseDirection(true);
    for (Vec2 p : t->visibleOutline()) EXPECT_LE(p.x, 0.5f + 1e-5) << "reversed it is the top-left";
    // Both directions start at twelve, so the reversed quarter must lie in the upper half too.
    for (Vec2 p : t->visibleOutline()) EXPECT_GE(p.y, 0.5f - 1e-5);
    t->setPercentage(0);
    EXPECT_TRUE(t->visibleOutline().empty());
}

TEST(ProgressActions, ProgressToRunsFromTheCurrentValueAndFromToFromItsOwnStart) {
    Harness h({768, 1024, false, true});
    Node root;
    root.enterTree();
    auto* timer = root.addChild(barTimer({10, 10}, {1, 0}, {0, 0}, 20));
    auto run = [&](std::unique_ptr<Action> a, int steps) {
        timer->runAction(std::move(a));
        for (int i = 0; i <= steps; ++i) Node::stepTree(&root, 1.0f / 60);  // first step shows t = 0
    };
    // The action gets no start value and picks up the timer's 20. After 30 steps, half of its 1 s,
    // the value is 20 + 80 * 0.5 = 60.
    run(ProgressTo::create(1.0, 100), 30);
    EXPECT_NEAR(timer->percentage(), 60, 0.01) << "half way from 20 to 100";
    for (int i = 0; i < 30; ++i) Node::stepTree(&root, 1.0f / 60);
    EXPECT_FLOAT_EQ(timer->percentage(), 100);
    EXPECT_EQ(timer->numberOfRunningActions(), 0u);

    // The timer stands at 100, yet this action begins at its own 10: 15 steps are half of 0.5 s,
    // giving 10 + 20 * 0.5 = 20.
    run(ProgressFromTo::create(0.5, 10, 30), 15);
    EXPECT_NEAR(timer->percentage(), 20, 0.01);
    for (int i = 0; i < 30; ++i) Node::stepTree(&root, 1.0f / 60);
    EXPECT_FLOAT_EQ(timer->percentage(), 30);
    // root is a local node that was entered by hand, so it leaves the tree by hand before it is
    // destroyed.
    root.exitTree();
}
