/*
 * Moves a scrolling view by calls, drags and flings, on a plain scene and inside a squashed layer,
 * and checks its offset, its buttons' events and the touches that get past it. Strip builds the
 * view and its buttons under a given parent, and StripScene puts one in a ready scene. The strip's
 * offset runs from 0 at the left end down to 300 - 900 = -600 at the right end. A button hears a
 * press first and loses it once the finger has moved far enough along the scroll direction to
 * count as a drag.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "ui/WidgetTestSupport.h"

using namespace eng;
using namespace widget_test;
using E = TouchEventType;

namespace {

// A horizontal strip: the view's corner at (100, 400), 300 x 200, over 900 units of content holding nine
// 80 x 40 buttons centred at content (50 + 100 i, 100). At rest button i is centred on screen at
// (150 + 100 i, 500); buttons 0..2 show, the rest lie to the right of the view.
struct Strip {
    ScrollView* view = nullptr;
    std::vector<Button*> buttons;
    std::vector<ButtonEvents> events = std::vector<ButtonEvents>(9);

    explicit Strip(Node* parent) {
        view = parent->addChild(ScrollView::create(ScrollView::Direction::Horizontal, {300, 200}));
        view->setPosition(100, 400);
        view->setInnerContainerSize({900, 200});
        for (int i = 0; i < 9; ++i) {
            // Content children are placed in content coordinates and move with the offset: button
            // 3 at content x 350 shows at 100 + 350 = 450 at rest, and at 100 - 200 + 350 = 250
            // when the offset is -200.
            Button* b = view->addContentChild(Button::create("btn.png", "btn_on.png"));
            b->setContentSize({80, 40});
            b->setPosition(50.f + 100.f * static_cast<float>(i), 100);
            events[static_cast<size_t>(i)].attach(b);
            buttons.push_back(b);
        }
    }
    // Sums over the whole strip, so a press that lands on the wrong button is noticed too.
    int pressesBegun() const {
        int n = 0;
        for (auto& e : events) n += e.count(E::Began);
        return n;
    }
    float offset() const { return view->contentOffset().x; }
};

struct StripScene : UiScene {
    // The base class is built before this member, so scene already exists when the strip is added
    // to it.
    Strip strip{scene};
    explicit StripScene(Harness::Options o = {768, 1024, false, true}) : UiScene(o) {}
};

}  // namespace

TEST(ScrollView, ScrollToRightGetsThereAfterTheGivenTime) {
    for (bool attenuated : {false, true}) {
        StripScene t;
        t.strip.view->scrollToRight(1.0f, attenuated);
        t.h.stepSeconds(0.5);
        float half = t.strip.offset();
        EXPECT_LT(half, -10) << attenuated;
        EXPECT_GT(half, -590) << attenuated;
        // At constant speed, half the time gives half of -600. At 60 frames a second the strip
        // moves 10 units a frame, so the tolerance of 15 allows for one frame either way.
        if (attenuated) EXPECT_LT(half, -400) << "eases out: well past the middle at half time";
        else EXPECT_NEAR(half, -300, 15);
        EXPECT_TRUE(t.strip.view->isScrolling());
        t.h.stepSeconds(0.5);
        EXPECT_FLOAT_EQ(t.strip.offset(), -600) << attenuated;
        EXPECT_FALSE(t.strip.view->isScrolling());
        // Further frames must not carry the strip past the end or pull it back.
        t.h.step(10);
        EXPECT_FLOAT_EQ(t.strip.offset(), -600) << "stays at the end";
    }
}

TEST(ScrollView, ScrollRequestsStayInRangeAndPercentagesMapToTheEnds) {
    StripScene t;
    // Percentages are shares of the 600 units that can be scrolled: 50 gives -300, and 250 is held
    // at 100, giving -600.
    t.strip.view->jumpToPercentHorizontal(50);
    EXPECT_FLOAT_EQ(t.strip.offset(), -300);
    t.strip.view->jumpToPercentHorizontal(250);
    EXPECT_FLOAT_EQ(t.strip.offset(), -600);
    t.strip.view->jumpToLeft();
    EXPECT_FLOAT_EQ(t.strip.offset(), 0);
    t.strip.view->jumpToTop();  // nothing to scroll vertically
    EXPECT_FLOAT_EQ(t.strip.view->contentOffset().y, 0);

    auto* column = t.scene->addChild(ScrollView::create(ScrollView::Direction::Vertical, {200, 300}));
    column->setInnerContainerSize({200, 1000});
    EXPECT_FLOAT_EQ(column->contentOffset().y, -700) << "a vertical view starts at the top of its content";
    // Counted from the top down: 0 percent is offset 300 - 1000 = -700, and 100 percent is the
    // bottom of the content at offset 0.
    column->jumpToPercentVertical(100);
    EXPECT_FLOAT_EQ(column->contentOffset().y, 0);
    // Each side is raised to the view's own: 100 becomes 200 across and 300 up.
    column->setInnerContainerSize({100, 100});
    EXPECT_EQ(column->innerContainerSize(), Size(200, 300)) << "never smaller than the view";
}

TEST(ScrollView, DragPastTheThresholdCancelsTheButtonPress) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // after pressing button 1 at (250, 500); released at the last point
        const char* events;
        float offset;
    };
    // Moving 5 units from the press is still a wobble, 30 is a drag. In the second case 245 gives
    // Moved, 220 gives Canceled, and 200 sends the button nothing more but leaves the offset at
    // 200 - 250 = -50. Coming back to 250 returns the offset to 0 without reviving the press. The
    // 18 units upwards in the last case do not count, as this view scrolls sideways, and y 518 is
    // still on the button, which reaches up to 520.
    const Case cases[] = {
        {"a wobble is still a tap", {{246, 500}, {253, 502}}, "Began Moved Moved Ended", 0},
        {"a drag scrolls and cancels", {{245, 500}, {220, 500}, {200, 500}}, "Began Moved Canceled", -50},
        {"back onto the button after the drag", {{220, 500}, {250, 500}}, "Began Canceled", 0},
        {"across the scroll direction: no scroll", {{250, 515}, {251, 518}}, "Began Moved Moved Ended", 0},
    };
    for (const Case& c : cases) {
        StripScene t;
        // Without coasting, the offset after the release is exactly the distance the finger moved.
        t.strip.view->setInertiaScrollEnabled(false);
        t.h.touchDown({250, 500});
        for (Vec2 p : c.moves) t.h.touchMove(p);
        t.h.touchUp(c.moves.back());
        EXPECT_EQ(describe(t.strip.events[1].seen), c.events) << c.what;
        EXPECT_FLOAT_EQ(t.strip.offset(), c.offset) << c.what;
        EXPECT_EQ(t.strip.pressesBegun(), 1) << c.what;
        EXPECT_FALSE(t.strip.buttons[1]->isPressed()) << c.what;
    }
}

TEST(ScrollView, ContentFollowsTheFingerOnceTheDragStarts) {
    StripScene t;
    t.h.touchDown({300, 450});
    t.h.touchMove({295, 450});
    EXPECT_FLOAT_EQ(t.strip.offset(), 0) << "under the threshold nothing moves";
    t.h.touchMove({280, 450});
    // The offset counts from the press point, 280 - 300 = -20, so the few units spent below the
    // threshold are made up once the drag starts.
    EXPECT_FLOAT_EQ(t.strip.offset(), -20);
    t.h.touchMove({170, 450});
    EXPECT_FLOAT_EQ(t.strip.offset(), -130);
    t.h.touchUp({170, 450});
}

TEST(ScrollView, TouchesInsideTheViewNeverReachWhatLiesBehind) {
    struct Case {
        const char* what;
        std::function<void(StripScene&)> act;
        int behind;
        bool scrolls;
    };
    // The place of the press decides who owns the touch. The drag from (450, 500) starts beyond
    // the view's right edge at 400, so it goes to what lies behind and scrolls nothing, even after
    // it has crossed into the view.
    const Case cases[] = {
        {"tap between buttons", [](StripScene& t) { t.h.tap({200, 420}); }, 0, false},
        {"drag between buttons", [](StripScene& t) { t.drag({350, 420}, {150, 420}); }, 0, true},
        {"drag from a button that lets touches through",
         [](StripScene& t) {
             // The button now lets the touch through, but the view below it still takes it, so
             // nothing gets as far as what lies behind.
             t.strip.buttons[1]->setSwallowTouches(false);
             t.drag({250, 500}, {120, 500});
         },
         0, true},
        {"tap outside the view", [](StripScene& t) { t.h.tap({50, 500}); }, 1, false},
        {"drag from outside into the view", [](StripScene& t) { t.drag({450, 500}, {200, 500}); }, 1, false},
        {"touch-disabled view lets touches through",
         [](StripScene& t) {
             t.strip.view->setTouchEnabled(false);
             t.drag({350, 420}, {150, 420});
         },
         1, false},
    };
    for (const Case& c : cases) {
        StripScene t;
        c.act(t);
        EXPECT_EQ(t.behind, c.behind) << c.what;
        // Scrolling towards later content makes the offset negative, so the sign tells whether the
        // strip moved.
        EXPECT_EQ(t.strip.offset() < 0, c.scrolls) << c.what;
    }
}

TEST(ScrollView, ContentOutsideTheViewCannotBeTouched) {
    StripScene t;
    int menuFired = 0;
    auto* menu = t.strip.view->addContentChild(
        Menu::create(MenuItemImage::create("btn.png", "", [&](MenuItemImage*) { ++menuFired; })));
    // Menus do their own touch handling, so the clipping has to hold for them as well as for
    // buttons.
    menu->setPosition(650, 160);  // above button 6; on screen (750, 560) at rest, right of the view

    t.h.tap({450, 500});  // button 3, beyond the right edge
    t.h.tap({750, 560});  // the menu item
    EXPECT_EQ(t.strip.pressesBegun(), 0);
    EXPECT_EQ(menuFired, 0);
    EXPECT_EQ(t.behind, 2) << "outside the view the touch goes on to what is behind";

    // The percentage is the wanted distance over the scrollable range: 200 of 600 units.
    t.strip.view->jumpToPercentHorizontal(100.f * 200 / 600);  // offset -200
    ASSERT_FLOAT_EQ(t.strip.offset(), -200);
    // Button 1 is at 100 - 200 + 150 = 50, left of the view's edge at 100.
    t.h.tap({50, 500});   // button 1 now lies left of the view
    EXPECT_EQ(t.strip.pressesBegun(), 0);
    t.h.tap({250, 500});  // button 3 scrolled in
    // The item has moved from 750 to 750 - 200 = 550, still beyond the right edge at 400.
    t.h.tap({550, 560});  // the menu item, still outside
    EXPECT_EQ(describe(t.strip.events[3].seen), "Began Ended");
    EXPECT_EQ(menuFired, 0);

    t.strip.view->jumpToRight();
    t.h.tap({150, 560});  // offset -600: the menu item at screen 150
    EXPECT_EQ(menuFired, 1);
}

// On a 1080 x 2340 screen, inside a layer scaled (1, 0.615385) about the screen centre, the view spans
// screen y 443.08 .. 566.15; the strip's buttons are drawn at y 504.62 +- 12.31. A button placed below
// the view (content y -20) is drawn at y 430.77, inside the view's unscaled rectangle but outside the view.
TEST(ScrollView, OnATallScreenInAScaledLayerTouchesHitWhatIsDrawn) {
    UiScene t({1080, 2340, false, true});
    auto* layer = t.scene->addChild(Layer::create());
    // A height y is drawn at 512 + (y - 512) * 0.615385, so the view's lower edge at 400 goes to
    // 443.08. The design area is stretched 1080 / 768 = 1.40625 across and 2340 / 1024 = 2.28516
    // up, and the factor is the ratio of the two, which gives shapes in the layer their
    // proportions back.
    layer->setScale(1, 0.615385f);
    Strip strip(layer);
    Button* below = strip.view->addContentChild(Button::create("btn.png"));
    below->setContentSize({80, 30});
    below->setPosition(150, -20);
    ButtonEvents belowEvents;
    belowEvents.attach(below);

    struct Probe {
        Vec2 at;
        int button;  // -1: none
    };
    // The buttons are drawn from y 492.31 to 516.92. The probes at 493.0 and 516.3 lie just inside
    // and must hit; those at 491.5 and 518.0 lie just outside, yet within the unscaled 480..520,
    // so they would hit if the layer's scale were left out of the touch test.
    const Probe probes[] = {
        {{250, 504.6f}, 1}, {{250, 493.0f}, 1}, {{250, 516.3f}, 1}, {{250, 491.5f}, -1},
        {{250, 518.0f}, -1}, {{250, 500.0f}, 1}, {{250, 430.8f}, -1},  // `below`: clipped away
        {{250, 520.0f}, -1}, {{350, 504.6f}, 2},
    };
    for (const Probe& p : probes) {
        // The logs are emptied before each tap, so the counts below belong to one probe.
        for (auto& e : strip.events) e.seen.clear();
        belowEvents.seen.clear();
        t.h.tap(p.at);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(strip.events[static_cast<size_t>(i)].count(E::Ended), i == p.button ? 1 : 0)
                << "button " << i << " at " << p.at.x << ", " << p.at.y;
        EXPECT_TRUE(belowEvents.seen.empty()) << p.at.x << ", " << p.at.y;
    }

    // Dragging in the squashed layer: 60 screen units along x are 60 view units (x is not scaled).
    t.h.touchDown({300, 460});
    t.h.touchMove({280, 460});
    t.h.touchMove({240, 460});
    EXPECT_FLOAT_EQ(strip.offset(), -60);
    t.h.touchUp({240, 460});
}

TEST(ScrollView, FlingCoastsAndComesToRestInsideTheContent) {
    StripScene t;
    t.h.touchDown({380, 450});
    for (float x : {350.f, 310.f, 270.f, 230.f}) t.h.touchMove({x, 450});
    t.h.touchUp({190, 450});
    // The drag itself gives 190 - 380 = -190; what is checked next is the distance added after the
    // release.
    float released = t.strip.offset();
    EXPECT_LE(released, -190) << "the content went with the finger to the end";
    t.h.stepSeconds(0.3);
    EXPECT_LT(t.strip.offset(), released - 100) << "keeps going after the finger lifts";
    // Long enough for the coasting to die out; the range checks below hold wherever it stops.
    t.h.stepSeconds(5);
    EXPECT_FALSE(t.strip.view->isScrolling());
    EXPECT_GE(t.strip.offset(), -600);
    EXPECT_LE(t.strip.offset(), 0);

    // A finger that stops before lifting does not fling.
    t.strip.view->jumpToLeft();
    t.h.touchDown({380, 450});
    for (float x : {340.f, 300.f, 260.f}) t.h.touchMove({x, 450});
    // Twenty frames without a move let the earlier speed lapse, so the release leaves the strip at
    // 260 - 380 = -120.
    t.h.step(20);
    t.h.touchUp({260, 450});
    t.h.stepSeconds(1);
    EXPECT_FLOAT_EQ(t.strip.offset(), -120);

    t.strip.view->setInertiaScrollEnabled(false);
    t.strip.view->jumpToLeft();
    // As far as the first fling, but with inertia off the strip stays exactly where the finger
    // left it.
    t.drag({380, 450}, {190, 450}, 4);
    t.h.stepSeconds(1);
    EXPECT_FLOAT_EQ(t.strip.offset(), -190);
}

TEST(ScrollView, PullingPastAnEndSpringsBackOnlyWithBounce) {
    struct Case {
        bool bounce;
        Vec2 from, to;
        float end;  // the end being pulled past
    };
    const Case cases[] = {
        {true, {150, 450}, {350, 450}, 0},
        {false, {150, 450}, {350, 450}, 0},
        {true, {350, 450}, {110, 450}, -600},  // from the right end, pulled left
        {false, {350, 450}, {110, 450}, -600},
    };
    for (const Case& c : cases) {
        StripScene t;
        t.strip.view->setBounceEnabled(c.bounce);
        // Pulling left goes past an end only when the strip already stands at the right one.
        if (c.end < 0) t.strip.view->jumpToRight();
        t.h.touchDown(c.from);
        for (int i = 1; i <= 5; ++i) t.h.touchMove(c.from + (c.to - c.from) * (i / 5.f));
        // Distance beyond the end: positive past the left end, negative past the right one, hence
        // the abs below. Of a pull of 200 or more only 50 is required, which leaves room for the
        // view to resist.
        float pulled = t.strip.offset() - c.end;
        if (c.bounce) EXPECT_GT(std::abs(pulled), 50) << "over-scrolls while dragged";
        else EXPECT_FLOAT_EQ(pulled, 0) << "stops hard at the end";
        t.h.touchUp(c.to);
        t.h.stepSeconds(2);
        EXPECT_FLOAT_EQ(t.strip.offset(), c.end) << c.bounce;
        EXPECT_FALSE(t.strip.view->isScrolling());
    }
}

TEST(ScrollView, ViewTakenOutMidDragWorksWhenAddedAgain) {
    StripScene t;
    t.h.touchDown({350, 450});
    t.h.touchMove({300, 450});
    // Ownership passes to held, which keeps the view alive; the strip's raw pointer goes on
    // pointing at the same object and works again once the view is back in the scene.
    auto held = detach(t.strip.view);
    t.h.touchMove({200, 450});
    t.h.touchUp({200, 450});
    // The release came while the view was out of the scene, so it has to end its drag on removal;
    // otherwise it would come back still dragging.
    EXPECT_FALSE(held->isDragging());
    t.scene->addChild(std::move(held));
    t.h.stepSeconds(1);
    // Measured after a second of frames, so movement left over from the broken drag is not
    // mistaken for the new one.
    float before = t.strip.offset();
    t.drag({350, 450}, {250, 450});
    t.h.stepSeconds(2);
    EXPECT_LT(t.strip.offset(), before - 50);
    t.h.tap({250, 500});
    // Covers the whole test, including the move and the release sent while the view was out.
    EXPECT_EQ(t.behind, 0);
}

// Drawn on the GPU into a 1080 x 2340 frame through the squashed layer: the strip shows only inside the
// view. Set VELMORA_UI_SNAPSHOTS to a folder to keep the frame as scroll-strip.png.
TEST(ScrollView, ContentIsDrawnOnlyInsideTheViewUnderAScaledParent) {
    UiScene t({1080, 2340, true, true});
    if (!t.h.hasGpu()) GTEST_SKIP() << "no GL context";
    // An opaque backdrop below everything gives the clipped places a known colour to compare with.
    t.scene->addChild(LayerColor::create({20, 30, 80, 255}, designSize()), -10);
    auto* layer = t.scene->addChild(Layer::create());
    layer->setScale(1, 0.615385f);
    Strip strip(layer);
    Button* below = strip.view->addContentChild(Button::create("btn_on.png"));
    below->setContentSize({80, 30});
    below->setPosition(150, -20);
    strip.view->jumpToPercentHorizontal(100.f * 70 / 600);  // offset -70: button 0 cut by the left edge
    t.h.step();
    Image frame = t.h.readFrame();
    if (const char* dir = std::getenv("VELMORA_UI_SNAPSHOTS")) savePng(frame, std::string(dir) + "/scroll-strip.png");

    ASSERT_EQ(frame.width, 1080);
    auto at = [&](Vec2 design) {
        // Design points become pixels by the frame's two different scales, with y turned over
        // because rows count from the top: (110, 504.6) gives column 154 and row 1186.
        int x = static_cast<int>(design.x * 1080 / 768), y = static_cast<int>((1024 - design.y) * 2340 / 1024);
        const uint8_t* p = frame.pixel(x, y);
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    const Color4B green{40, 200, 60, 255}, backdrop{20, 30, 80, 255};
    // Allows a difference of up to 7 in each colour channel and leaves alpha out. The bytes are
    // widened to int before the subtraction, so a negative difference comes out right.
    auto near = [](Color4B a, Color4B b) {
        return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
    };
    // Screen x of content x: 100 - 70 + content x. Button 0 spans content 10..90 -> screen 40..120.
    EXPECT_TRUE(near(at({110, 504.6f}), green)) << "button 0, the part inside the view";
    // Within button 0's span of 40..120 but left of the view's edge at 100, so a button colour
    // here would mean that the clipping failed.
    EXPECT_TRUE(near(at({90, 504.6f}), backdrop)) << "button 0, the part left of the view";
    EXPECT_TRUE(near(at({280, 504.6f}), green)) << "button 2";
    // Button 4 spans content 410..490, which is 440..520 on screen, wholly past the right edge at
    // 400.
    EXPECT_TRUE(near(at({480, 504.6f}), backdrop)) << "button 4, right of the view";
    // The middle of that button: content x 150 is at 30 + 150 = 180.
    EXPECT_TRUE(near(at({180, 430.8f}), backdrop)) << "the button below the view";
    // Button 1 ends at 220 and button 2 begins at 240; the view has no fill of its own here, so
    // the backdrop shows through.
    EXPECT_TRUE(near(at({230, 504.6f}), backdrop)) << "between buttons";
}
