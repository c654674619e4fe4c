// Input no player could make: a finger flung to x = 1e30 through a replay line or a raw event. It
// lands on the frame's edge and a brush level carries on.
#include <gtest/gtest.h>

#include <cmath>

#include "app/InputScript.h"
#include "SpaFixture.h"
#include "scenes/beauty/GroomSpa.h"

namespace {
constexpr int kTrimmer = 14;  // the groom spa's first reveal tool, usable at the start
}

TEST(HostileInput, AReplayLineFarOutsideTheWindowStaysANumber) {
    auto in = game::parseReplay(
        R"({"t":1,"touch":"move","x":1e30,"y":-1e300})" "\n"
        R"({"t":2,"touch":"move","x":-1e30,"y":1e30})" "\n"
        R"({"t":3,"touch":"move","x":374,"y":305})" "\n");
    ASSERT_EQ(in.size(), 3u);
    for (auto& e : in) {
        EXPECT_TRUE(std::isfinite(e.design.x) && std::isfinite(e.design.y)) << e.t;
    }
    EXPECT_GT(in[0].design.x, 768);
    EXPECT_LT(in[0].design.y, 0);
    EXPECT_LT(in[1].design.x, 0);
    EXPECT_EQ(in[2].design, (eng::Vec2{374, 305})) << "ordinary points are untouched";
}

TEST(HostileInput, AHugeMoveWithTheGroomsTrimmerEndsOnTheFrameEdgeAndTheLevelGoesOn) {
    struct Frame { int w, h; };
    for (Frame f : {Frame{768, 1024}, Frame{1080, 1920}, Frame{1200, 1280}}) {
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        spatest::Spa<GroomSpa> m(8, f.w, f.h);
        ASSERT_NE(m.spa, nullptr);
        m.down(m.spa->home(kTrimmer));
        ASSERT_EQ(m.spa->activeTool, kTrimmer);
        eng::Director::instance().queueInput({eng::InputEvent::Type::TouchMove, 0, {1e30f, f.h / 2.f}});
        m.step();
        EXPECT_EQ(m.spa->activeTool, kTrimmer) << "still held";
        eng::Vec2 finger = m.spa->convertToWorldSpace(m.spa->touchPoint);
        EXPECT_NEAR(finger.x, 768, 0.01) << "the right edge of the window";
        EXPECT_NEAR(finger.y, 512, 0.01);
        m.move(m.spa->home(kTrimmer));
        m.up(m.spa->home(kTrimmer));
        m.seconds(1);
        EXPECT_EQ(m.g.scene(), "GroomSpa");
    }
}
