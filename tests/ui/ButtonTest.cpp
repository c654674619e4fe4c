/*
 * Drives a button with simulated touches and checks which events its listener hears, how it looks
 * meanwhile and which touches go on to what lies behind it. Each test builds a fresh scene, whose
 * event recorder is attached to the button and whose counter tells how many touches got past it.
 * Touches go in through the harness, so hit testing, swallowing and delivery run together. Later
 * tests change the button's parent, scale or size first and then repeat the same taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/Button.h"
#include "ui/WidgetTestSupport.h"

using namespace eng;
using namespace widget_test;
using E = TouchEventType;

namespace {

// A 100 x 40 button centred at (384, 512): x 334..434, y 492..532.
struct ButtonScene : UiScene {
    // The scene owns the button. This pointer stays good while the button is moved between
    // parents, but not once it has been removed and destroyed.
    Button* button;
    ButtonEvents events;
    explicit ButtonScene(Harness::Options o = {768, 1024, false, true}) : UiScene(o) {
        button = scene->addChild(Button::create("btn.png", "btn_on.png", "btn_off.png"));
        button->setPosition(384, 512);
        events.attach(button);
    }
};

}  // namespace

TEST(Button, PressEndsWithEndedOnlyWhenReleasedOnTheButton) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down, moves..., up
        std::vector<E> expected;
    };
    // Edges count as inside, hence the tap on the exact corner (334, 492). At x = 435, one past
    // the right edge, the touch is released without a move before it, so the release has to be
    // hit-tested by its own position.
    const Case cases[] = {
        {"tap in the middle", {{384, 512}, {384, 512}}, {E::Began, E::Ended}},
        {"tap on the corner", {{334, 492}, {334, 492}}, {E::Began, E::Ended}},
        {"released outside", {{384, 512}, {384, 600}, {384, 600}}, {E::Began, E::Moved, E::Canceled}},
        {"released just past the edge", {{384, 512}, {435, 512}}, {E::Began, E::Canceled}},
        {"out and back in", {{384, 512}, {600, 512}, {390, 515}, {390, 515}}, {E::Began, E::Moved, E::Moved, E::Ended}},
        {"started outside", {{384, 540}, {384, 512}, {384, 512}}, {}},
    };
    for (const Case& c : cases) {
        ButtonScene t;
        t.h.touchDown(c.path.front());
        // Only the points between first and last are moves. Four points give two moves and two
        // points give none; writing i + 1 < size avoids subtracting from an unsigned size.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) t.h.touchMove(c.path[i]);
        t.h.touchUp(c.path.back());
        EXPECT_EQ(describe(t.events.seen), describe(c.expected)) << c.what;
        EXPECT_FALSE(t.button->isPressed()) << c.what;
    }
}

TEST(Button, PressedLookFollowsTheFinger) {
    ButtonScene t;
    t.h.touchDown({384, 512});
    EXPECT_TRUE(t.button->isHighlighted());
    t.h.touchMove({384, 700});
    // The two states part here: the highlight needs the finger over the button, while the press
    // lasts until the finger lifts, wherever it is.
    EXPECT_FALSE(t.button->isHighlighted());
    EXPECT_TRUE(t.button->isPressed());
    t.h.touchMove({384, 520});
    EXPECT_TRUE(t.button->isHighlighted());
    t.h.touchUp({384, 520});
    EXPECT_FALSE(t.button->isHighlighted());
}

TEST(Button, ZoomGrowsFromTheCurrentScaleWhilePressed) {
    ButtonScene t;
    t.button->setScale(2.f, 0.5f);
    t.button->setZoomScale(0.1f);
    t.h.touchDown({384, 512});
    // The zoom is a share of the resting scale on each axis: 2 * (1 + 0.1) = 2.2 and 0.5 * 1.1 =
    // 0.55. Adding 0.1 outright would give 2.1 and 0.6.
    EXPECT_FLOAT_EQ(t.button->scaleX(), 2.2f);
    EXPECT_FLOAT_EQ(t.button->scaleY(), 0.55f);
    t.h.touchMove({384, 700});  // off the button: back to rest
    EXPECT_FLOAT_EQ(t.button->scaleX(), 2.f);
    t.h.touchMove({384, 512});
    // Again 2.2, not 2.42: re-entering zooms from the resting scale and does not build on an
    // earlier zoom.
    EXPECT_FLOAT_EQ(t.button->scaleX(), 2.2f);
    t.h.touchUp({384, 512});
    EXPECT_FLOAT_EQ(t.button->scaleX(), 2.f);
    EXPECT_FLOAT_EQ(t.button->scaleY(), 0.5f);

    // The zoomed button is wider than the resting one; lifting between the two edges is still outside.
    t.events.seen.clear();
    t.button->setScale(1);
    t.button->setZoomScale(0.5f);  // resting x 334..434, zoomed 309..459
    t.h.touchDown({384, 512});
    // 450 lies between the resting edge at 434 and the zoomed one at 459, so Canceled shows that
    // the release is judged against the resting area.
    t.h.touchUp({450, 512});
    EXPECT_EQ(describe(t.events.seen), "Began Canceled");
    EXPECT_FLOAT_EQ(t.button->scaleX(), 1.f);

    t.button->setZoomScale(0);
    t.h.touchDown({384, 512});
    EXPECT_FLOAT_EQ(t.button->scaleX(), 1.f);
    t.h.touchUp({384, 512});
}

TEST(Button, ButtonThatCannotBeSeenOrUsedIsNotHitAndLetsTheTouchThrough) {
    struct Case {
        const char* what;
        std::function<void(ButtonScene&)> spoil;
    };
    const Case cases[] = {
        {"disabled", [](ButtonScene& t) { t.button->setEnabled(false); }},
        {"touch disabled", [](ButtonScene& t) { t.button->setTouchEnabled(false); }},
        {"hidden", [](ButtonScene& t) { t.button->setVisible(false); }},
        {"parent hidden",
         [](ButtonScene& t) {
             // Detaching hands over ownership, so the button survives the change of parent and
             // t.button still points to it. The button's own flag stays visible; only its parent
             // is hidden.
             auto holder = detach(t.button);
             auto* parent = t.scene->addChild(Node::create());
             parent->addChild(std::move(holder));
             parent->setVisible(false);
         }},
        {"scaled to nothing", [](ButtonScene& t) { t.button->setScale(0); }},
        {"flat in y", [](ButtonScene& t) { t.button->setScaleY(0); }},
        {"parent scaled to nothing",
         [](ButtonScene& t) {
             auto holder = detach(t.button);
             auto* parent = t.scene->addChild(Node::create());
             parent->addChild(std::move(holder));
             // A zero scale has no inverse, so a screen point cannot be mapped back into the
             // button's space in the usual way.
             parent->setScale(0);
         }},
    };
    for (const Case& c : cases) {
        ButtonScene t;
        c.spoil(t);
        t.h.tap({384, 512});
        t.h.tap({0, 0});  // where a flattened button's whole area would collapse to, in its own space
        EXPECT_TRUE(t.events.seen.empty()) << c.what;
        // Both taps must get through, the one at the button's place and the one at the origin.
        EXPECT_EQ(t.behind, 2) << c.what;
    }
}

TEST(Button, SwallowFlagDecidesWhetherNodesBehindHearTheTouch) {
    ButtonScene t;
    t.h.tap({384, 512});
    EXPECT_EQ(t.behind, 0) << "swallows by default";
    t.button->setSwallowTouches(false);
    t.h.tap({384, 512});
    EXPECT_EQ(t.behind, 1);
    // Two Ended events: with swallowing off the button still hears its own tap, and the node
    // behind hears it too.
    EXPECT_EQ(t.events.count(E::Ended), 2);
}

TEST(Button, RemovedButtonHearsNothingAndReaddedButtonWorksFromRest) {
    ButtonScene t;
    t.button->setZoomScale(0.2f);
    t.h.touchDown({384, 512});
    // Holding the detached button keeps it alive, so its state can be read after the removal.
    auto held = detach(t.button);  // mid-press
    EXPECT_FALSE(held->isPressed());
    EXPECT_FLOAT_EQ(held->scaleX(), 1.f) << "the zoom does not stick";
    t.h.touchMove({384, 520});
    t.h.touchUp({384, 520});
    t.h.tap({384, 512});
    // A removal in mid-press sends no Canceled. Code that waits for an end event after Began will
    // not get one in this case.
    EXPECT_EQ(describe(t.events.seen), "Began");

    t.events.seen.clear();
    Button* back = t.scene->addChild(std::move(held));
    t.h.tap({384, 512});
    EXPECT_EQ(describe(t.events.seen), "Began Ended");

    t.events.seen.clear();
    back->removeFromParent();
    t.h.tap({384, 512});
    EXPECT_TRUE(t.events.seen.empty());
    // Counts the two full taps made while the button was out of the scene. The move and release
    // left over from the interrupted press are not among them.
    EXPECT_EQ(t.behind, 2) << "the taps after the removals went to what lies behind";
}

TEST(Button, CallbackRemovingItsButtonIsSafe) {
    ButtonScene t;
    int calls = 0;
    t.button->addTouchEventListener([&](Button* b, E type) {
        ++calls;
        // The button leaves the scene while its own listener is still running. The single call
        // counted below shows that the later release is not reported to it.
        if (type == E::Began) b->removeFromParent();
    });
    t.h.touchDown({384, 512});
    t.h.touchUp({384, 512});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.scene->childCount(), 0u);
}

TEST(Button, GivenContentSizeIsTheHitArea) {
    ButtonScene t;
    t.button->setContentSize({200, 100});  // centred: x 284..484, y 462..562
    // (290, 555) lies outside the original 100 x 40 area and inside the 200 x 100 one. So does
    // (480, 470), tapped after the texture change, while (280, 512) misses the left edge by 4.
    t.h.tap({290, 555});
    t.button->loadTextures("btn_on.png");  // a new picture keeps the given size
    t.h.tap({480, 470});
    t.h.tap({280, 512});
    EXPECT_EQ(t.events.count(E::Ended), 2);
    EXPECT_EQ(t.behind, 1);
}

// On a 1080 x 2340 screen the 768 x 1024 design area is stretched; the game's layer undoes the vertical
// stretch with a 0.615385 scale about the screen centre. The button at (384, 800) inside that layer is
// drawn over y = 512 + (800 +- 20 - 512) * 0.615385, i.e. 676.92 .. 701.54, and x 334 .. 434.
TEST(Button, TouchesOnATallScreenHitWhereAScaledLayerDrawsTheButton) {
    ButtonScene t({1080, 2340, false, true});
    auto holder = detach(t.button);
    auto* layer = t.scene->addChild(Layer::create());
    // 0.615385 is (1080 / 768) / (2340 / 1024), or 1.40625 / 2.28516. With it the button covers
    // about 140.6 x 56.3 screen pixels, the same 2.5 to 1 shape as 100 x 40.
    layer->setScale(1, 0.615385f);
    Button* b = layer->addChild(std::move(holder));
    b->setPosition(384, 800);
    struct Probe {
        Vec2 at;
        bool hits;
    };
    // The drawn centre is 512 + 288 * 0.615385 = 689.23. The probes at 677.5 and 701.0 lie about
    // half a unit inside the bottom and top edges, those at 675.5 and 703.0 about one and a half
    // outside, so a small error in the mapping shows up.
    const Probe probes[] = {
        {{384, 689.2f}, true},  {{335, 677.5f}, true},   {{433, 701.0f}, true},
        {{384, 675.5f}, false}, {{384, 703.0f}, false},  {{332, 689.2f}, false},
        {{436, 689.2f}, false}, {{384, 800.0f}, false},  // where the unscaled button would be
    };
    for (const Probe& p : probes) {
        t.events.seen.clear();
        t.h.tap(p.at);
        EXPECT_EQ(t.events.count(E::Ended), p.hits ? 1 : 0) << p.at.x << ", " << p.at.y;
    }
}
