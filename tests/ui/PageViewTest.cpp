/*
 * Drives a three-page view by calls and by swipes, and checks which page it settles on and who
 * gets the touches. Page i rests at a content offset of -600 i, so the index tells where the view
 * is heading and the offset whether it has arrived. Each page's button logs its events, behind
 * counts touches that the view did not take, and changes lists the pages reported by the callback.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "ui/WidgetTestSupport.h"

using namespace eng;
using namespace widget_test;
using E = TouchEventType;

namespace {

// Three 600 x 400 pages in a view whose corner is at (84, 300); each page has a button in its middle, so
// the button of the page shown is at (384, 500) on screen. The pages are a plain node, a layer and a
// centre-anchored node, to show that each lands on its slot whatever its anchor.
struct Pages : UiScene {
    PageView* view;
    std::vector<ButtonEvents> events = std::vector<ButtonEvents>(3);
    std::vector<int> changes;

    Pages() {
        view = scene->addChild(PageView::create({600, 400}));
        view->setPosition(84, 300);
        std::unique_ptr<Node> pages[3] = {Node::create(), Layer::create(), Node::create()};
        pages[2]->setAnchorPoint({0.5f, 0.5f});
        for (size_t i = 0; i < 3; ++i) {
            Node* page = view->addPage(std::move(pages[i]));
            Button* b = page->addChild(Button::create("btn.png"));
            b->setPosition(300, 200);
            events[i].attach(b);
        }
        // Set after the pages are added, so changes holds only what a test itself causes. It
        // captures this, so a Pages object must not be copied or moved.
        view->setPageChangedCallback([this](PageView*, int page) { changes.push_back(page); });
    }
    float offset() const { return view->contentOffset().x; }
    void swipe(Vec2 from, float dx, int steps) {
        h.touchDown(from);
        // Evenly spaced moves, the last one at the full distance: dx -80 in 16 steps moves 5 units
        // a frame. Fewer steps for the same dx make a faster swipe.
        for (int i = 1; i <= steps; ++i) h.touchMove({from.x + dx * static_cast<float>(i) / steps, from.y});
        h.touchUp({from.x + dx, from.y});
        // Gives the page time to turn or spring back before the caller compares offsets.
        h.stepSeconds(1);
    }
};

}  // namespace

TEST(PageView, ScrollToPageLandsOnThePageAndItsButtonsWork) {
    Pages t;
    ASSERT_EQ(t.view->pageCount(), 3);
    t.view->scrollToPage(2, 0.5f);
    EXPECT_EQ(t.view->currentPageIndex(), 2) << "the page it is heading to";
    t.h.stepSeconds(0.25);
    EXPECT_LT(t.offset(), -10);
    EXPECT_GT(t.offset(), -1190);
    t.h.stepSeconds(0.25);
    EXPECT_FLOAT_EQ(t.offset(), -1200);
    t.h.tap({384, 500});
    EXPECT_EQ(describe(t.events[2].seen), "Began Ended");
    EXPECT_TRUE(t.events[0].seen.empty() && t.events[1].seen.empty()) << "the other pages are clipped away";

    t.view->scrollToPage(1, 0);
    // A duration of 0 lands at once, without a frame being stepped.
    EXPECT_FLOAT_EQ(t.offset(), -600);
    t.h.tap({384, 500});
    EXPECT_EQ(describe(t.events[1].seen), "Began Ended");
    // One report for each request: page 1, passed on the way to page 2, is not reported then.
    EXPECT_EQ(t.changes, (std::vector<int>{2, 1}));
}

TEST(PageView, RequestForAPageThatDoesNotExistIsIgnored) {
    // -1 and 3 are the nearest values outside the valid range 0..2.
    for (int bad : {-1, 3, 42}) {
        Pages t;
        t.view->scrollToPage(1, 0);
        std::vector<std::string> warnings;
        auto old = log::setSink([&](log::Level l, std::string_view m) {
            if (l == log::Level::Warn) warnings.emplace_back(m);
        });
        t.view->scrollToPage(bad, 0.3f);
        // The sink refers to the local list of warnings, so the old one must be back before that
        // list goes out of scope.
        log::setSink(old);
        t.h.stepSeconds(0.5);
        EXPECT_EQ(t.view->currentPageIndex(), 1) << bad;
        EXPECT_FLOAT_EQ(t.offset(), -600) << bad;
        EXPECT_EQ(warnings.size(), 1u) << bad;
        EXPECT_EQ(t.changes, (std::vector<int>{1})) << bad;
    }
    UiScene t;
    auto* empty = t.scene->addChild(PageView::create({300, 300}));
    int warned = 0;
    auto old = log::setSink([&](log::Level l, std::string_view) { warned += l == log::Level::Warn; });
    empty->scrollToPage(0, 0);
    log::setSink(old);
    EXPECT_EQ(warned, 1) << "a view without pages has no page 0";
    EXPECT_EQ(empty->currentPageIndex(), 0);
    EXPECT_FLOAT_EQ(empty->contentOffset().x, 0);
}

TEST(PageView, SwipesIgnoredWhileTouchIsOffButtonsStillWork) {
    Pages t;
    t.view->setTouchEnabled(false);
    t.swipe({600, 400}, -400, 8);
    EXPECT_EQ(t.view->currentPageIndex(), 0);
    EXPECT_FLOAT_EQ(t.offset(), 0);
    t.h.tap({384, 500});
    EXPECT_EQ(describe(t.events[0].seen), "Began Ended");

    EXPECT_EQ(t.behind, 1) << "with its touch off the view does not take the swipe at all";

    // The tap above left an Ended in the log, which would spoil the count of 0 below.
    t.events[0].seen.clear();
    t.behind = 0;
    t.view->setTouchEnabled(true);
    t.swipe({384, 500}, -200, 4);  // starting on the button
    EXPECT_EQ(t.view->currentPageIndex(), 1);
    EXPECT_FLOAT_EQ(t.offset(), -600);
    // The button had the press first; once the view takes the drag, the button gets Canceled in
    // place of Ended, so the swipe does not click it.
    EXPECT_EQ(t.events[0].count(E::Canceled), 1);
    EXPECT_EQ(t.events[0].count(E::Ended), 0);
    EXPECT_EQ(t.changes, (std::vector<int>{1}));
    EXPECT_EQ(t.behind, 0);
}

TEST(PageView, SwipeTurnsThePageOnlyWhenPulledFarOrFlicked) {
    struct Case {
        const char* what;
        int startPage;
        float dx;
        int steps;  // one step per frame: speed = dx / steps * 60
        int page;
    };
    // The first two pulls have the same speed, 80 / 16 * 60 = 150 / 30 * 60 = 300 units a second,
    // so distance alone separates them. The flick covers only 60 units but at 60 / 2 * 60 = 1800 a
    // second, so there speed decides.
    const Case cases[] = {
        {"slow short pull springs back", 0, -80, 16, 0},
        {"slow long pull turns", 0, -150, 30, 1},
        {"quick flick turns", 0, -60, 2, 1},
        {"pull back from the middle page", 1, 150, 30, 0},
        {"nothing before the first page", 0, 200, 10, 0},
        {"nothing after the last page", 2, -200, 10, 2},
        {"dragged across two pages", 0, -520, 40, 1},
    };
    for (const Case& c : cases) {
        Pages t;
        t.view->scrollToPage(c.startPage, 0);
        t.swipe({384, 450}, c.dx, c.steps);
        EXPECT_EQ(t.view->currentPageIndex(), c.page) << c.what;
        EXPECT_FLOAT_EQ(t.offset(), -600.f * static_cast<float>(c.page)) << c.what;
    }
}

// A vertical list on the first page: an up-and-down drag scrolls the list and leaves the page alone, a
// sideways swipe turns the page and leaves the list alone, whichever of the two views hears it first.
TEST(PageView, NestedListAndPagesShareDragsByDirection) {
    Pages t;
    auto* list = t.view->page(0)->addChild(ScrollView::create(ScrollView::Direction::Vertical, {400, 300}));
    list->setPosition(100, 50);  // on screen x 184..584, y 350..650
    list->setInnerContainerSize({400, 1000});
    const float listTop = list->contentOffset().y;
    // With y running up, the top of the content shows at 300 - 1000 = -700; offset 0 would show
    // the bottom.
    ASSERT_FLOAT_EQ(listTop, -700);

    t.h.touchDown({300, 400});
    // Goes 18 units across and 150 up in all, so the drag is clearly vertical despite its sideways
    // drift.
    for (int i = 1; i <= 6; ++i) t.h.touchMove({300.f + 3.f * static_cast<float>(i), 400.f + 25.f * static_cast<float>(i)});
    t.h.touchUp({318, 550});
    t.h.stepSeconds(1);
    EXPECT_GT(list->contentOffset().y, listTop + 100);
    EXPECT_FLOAT_EQ(t.offset(), 0);
    EXPECT_EQ(t.view->currentPageIndex(), 0);

    float listAfter = list->contentOffset().y;
    // Starts inside the list, so the list has to leave this sideways drag to the pages.
    t.swipe({300, 450}, -200, 4);
    EXPECT_EQ(t.view->currentPageIndex(), 1);
    EXPECT_FLOAT_EQ(t.offset(), -600);
    EXPECT_FLOAT_EQ(list->contentOffset().y, listAfter);
}
