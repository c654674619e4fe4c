// The shared press bounce: a node dips by 0.1 and comes back to the scale it rests at, also when the
// bounce is restarted many times before it has finished (quick repeated taps on a tool or button).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace {

struct Bench {
    eng::Node root;
    eng::Node* node = nullptr;

    explicit Bench(float sx, float sy) {
        root.enterTree();
        node = root.addChild(eng::Node::create());
        node->setScale(sx, sy);
    }
    ~Bench() { root.exitTree(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Node::stepTree(&root, 1.0f / 60);
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
};

TEST(PressBounce, DipsByATenthAndReturnsInPointFourSeconds) {
    struct Case { float sx, sy; };
    for (Case c : std::vector<Case>{{1, 1}, {0.8f, 0.8f}, {1.2f, 0.9f}}) {
        Bench b(c.sx, c.sy);
        SimpleEffect(b.node);
        b.frames(1);  // the first step shows the start
        b.seconds(0.2);
        EXPECT_NEAR(b.node->scaleX(), c.sx - 0.1f, 1e-3) << c.sx;
        EXPECT_NEAR(b.node->scaleY(), c.sy - 0.1f, 1e-3) << c.sy;
        b.seconds(0.2);
        EXPECT_NEAR(b.node->scaleX(), c.sx, 1e-4);
        EXPECT_NEAR(b.node->scaleY(), c.sy, 1e-4);
        EXPECT_EQ(b.node->numberOfRunningActions(), 0u);
    }
}

TEST(PressBounce, RestartedMidwayStillReturnsToRest) {
    // Six picks 0.1 s apart: each restarts the bounce from a dipped scale, yet the node ends at rest and
    // never dips below rest - 0.1.
    for (int gapFrames : {1, 6, 12, 20}) {
        Bench b(0.81f, 0.81f);
        float lowest = 10;
        for (int tap = 0; tap < 6; ++tap) {
            SimpleEffect(b.node);
            for (int f = 0; f < gapFrames; ++f) {
                b.frames(1);
                lowest = std::min(lowest, b.node->scaleX());
            }
        }
        b.seconds(0.5);
        EXPECT_NEAR(b.node->scaleX(), 0.81f, 1e-4) << "gap " << gapFrames;
        EXPECT_NEAR(b.node->scaleY(), 0.81f, 1e-4) << "gap " << gapFrames;
        EXPECT_GE(lowest, 0.71f - 1e-3) << "gap " << gapFrames;
        EXPECT_EQ(b.node->numberOfRunningActions(), 0u);
    }
}

TEST(PressBounce, StoppedByTheSceneLeavesTheNodeAtRest) {
    Bench b(1, 1);
    SimpleEffect(b.node);
    b.seconds(0.15);
    ASSERT_LT(b.node->scaleX(), 0.95f);
    b.node->stopAllActions();
    EXPECT_FLOAT_EQ(b.node->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(b.node->scaleY(), 1.0f);
}

TEST(PressBounce, RunsBesideOtherActions) {
    // A node that also moves keeps moving; the bounce only touches the scale.
    Bench b(1, 1);
    b.node->runAction(eng::MoveBy::create(0.4, {40, 0}));
    SimpleEffect(b.node);
    SimpleEffect(b.node);
    EXPECT_EQ(b.node->numberOfRunningActions(), 2u);
    b.seconds(0.5);
    EXPECT_NEAR(b.node->position().x, 40, 1e-3);
    EXPECT_NEAR(b.node->scaleX(), 1.0f, 1e-4);
}

}  // namespace
