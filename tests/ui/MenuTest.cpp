/*
 * Drives menus with simulated touches and checks when an item fires, when it looks selected and
 * which touches go on to what lies behind. MenuScene puts one item at a known place; its callback
 * counts into fired, while behind counts the touches that the menu let through. The press decides
 * whether the item takes part at all, moves switch its selected look, and the release decides
 * whether the callback runs. The alignment test sends no touches and only reads positions.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "ui/WidgetTestSupport.h"

using namespace eng;
using namespace widget_test;

namespace {

// A menu (at the screen centre) with one 100 x 40 item at (0, 100): x 334..434, y 592..632 on screen.
struct MenuScene : UiScene {
    Menu* menu;
    MenuItemImage* item;
    int fired = 0;
    MenuScene() {
        // The callback captures this, so a MenuScene must stay where it was built and not be
        // copied or moved.
        menu = scene->addChild(Menu::create(MenuItemImage::create("btn.png", "btn_on.png", [this](MenuItemImage*) {
            ++fired;
        })));
        // The item was handed over to the menu, so its pointer is fetched back as the menu's only
        // child.
        item = static_cast<MenuItemImage*>(menu->children().front());
        item->setPosition(0, 100);
    }
};

}  // namespace

TEST(Menu, ItemFiresOnReleaseOnTheItemOnly) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down, moves..., up
        int fires;
    };
    // Leaving the item does not end the press: (600, 612) is outside, but (340, 630) lies within x
    // 334..434 and y 592..632, so that release fires. A press at y 660 starts above the item, and
    // sliding onto it later does not count.
    const Case cases[] = {
        {"tap", {{384, 612}, {384, 612}}, 1},
        {"released outside", {{384, 612}, {384, 700}, {384, 700}}, 0},
        {"out and back in", {{384, 612}, {600, 612}, {340, 630}, {340, 630}}, 1},
        {"pressed outside, released on it", {{384, 660}, {384, 612}, {384, 612}}, 0},
    };
    for (const Case& c : cases) {
        MenuScene t;
        t.h.touchDown(c.path.front());
        EXPECT_EQ(t.fired, 0) << c.what << ": not on the press";
        // Sends just the points between the first and the last; a two-point path skips the loop.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) t.h.touchMove(c.path[i]);
        t.h.touchUp(c.path.back());
        EXPECT_EQ(t.fired, c.fires) << c.what;
        EXPECT_FALSE(t.item->isSelected()) << c.what;
    }
}

TEST(Menu, SelectedLookShowsWhileTheFingerIsOnTheItem) {
    MenuScene t;
    t.h.touchDown({384, 612});
    EXPECT_TRUE(t.item->isSelected());
    EXPECT_EQ(t.fired, 0);
    t.h.touchMove({384, 800});
    EXPECT_FALSE(t.item->isSelected());
    t.h.touchUp({384, 800});
}

TEST(Menu, SwallowsTouchesOnEnabledItemsOnly) {
    MenuScene t;
    t.h.tap({384, 612});
    EXPECT_EQ(t.behind, 0);
    t.h.tap({384, 512});  // the menu's origin, no item there
    EXPECT_EQ(t.behind, 1);
    t.item->setEnabled(false);
    t.h.tap({384, 612});
    EXPECT_EQ(t.behind, 2);
    t.item->setEnabled(true);
    t.menu->setEnabled(false);
    // The item is enabled again here, so this shows that the menu's own switch is enough to let
    // the touch through.
    t.h.tap({384, 612});
    EXPECT_EQ(t.behind, 3);
    EXPECT_EQ(t.fired, 1);
}

TEST(Menu, ItemRemovedMidPressFiresNothing) {
    MenuScene t;
    t.h.touchDown({384, 612});
    // The menu holds this item as the pressed one and has to forget it on removal, or the release
    // would go to an item that is no longer in the menu.
    t.item->removeFromParent();
    t.h.touchUp({384, 612});
    EXPECT_EQ(t.fired, 0);
    EXPECT_EQ(t.menu->selectedItem(), nullptr);
}

// A popup's blocker: a menu whose only item is a full-window transparent picture with an empty callback,
// above a button and a plain listener. Nothing behind may hear a touch anywhere on the screen.
TEST(Menu, FullScreenBlockerSwallowsEverythingBehindIt) {
    struct Case {
        const char* what;
        const char* picture;
        bool stretch;  // a small picture given the window's size
    };
    const Case cases[] = {{"window-sized picture", "window.png", false}, {"stretched picture", "clear.png", true}};
    const Vec2 taps[] = {{384, 512}, {0, 0}, {767, 1023}, {1, 1020}, {760, 3}, {384, 100}};
    for (const Case& c : cases) {
        UiScene t;
        Button* under = t.scene->addChild(Button::create("btn.png"));
        under->setPosition(384, 100);
        ButtonEvents events;
        events.attach(under);
        auto item = MenuItemImage::create(c.picture, "", [](MenuItemImage*) {});
        if (c.stretch) item->setContentSize(designSize());
        // Order 10 puts the menu above the button, which was added earlier with the default order.
        t.scene->addChild(Menu::create(std::move(item)), 10);

        for (Vec2 p : taps) t.h.tap(p);
        t.drag({100, 100}, {600, 900});
        EXPECT_EQ(t.behind, 0) << c.what;
        EXPECT_TRUE(events.seen.empty()) << c.what;
    }
}

TEST(Menu, AlignsItemsInAColumnAroundItsOrigin) {
    UiScene t;
    auto* menu = t.scene->addChild(Menu::create(MenuItemImage::create("btn.png", "", nullptr),
                                                MenuItemImage::create("btn.png", "", nullptr),
                                                MenuItemImage::create("btn.png", "", nullptr)));
    menu->alignItemsVerticallyWithPadding(10);
    auto& items = menu->children();
    ASSERT_EQ(items.size(), 3u);
    // Items are 40 high with 10 between them, so centres are 50 apart and the first item is on
    // top: 50, 0, -50.
    EXPECT_FLOAT_EQ(items[0]->position().y, 50);
    EXPECT_FLOAT_EQ(items[1]->position().y, 0);
    EXPECT_FLOAT_EQ(items[2]->position().y, -50);
    menu->alignItemsHorizontallyWithPadding(20);
    // The step is now the width plus the padding, 100 + 20 = 120, with the first item on the left.
    EXPECT_FLOAT_EQ(items[0]->position().x, -120);
    EXPECT_FLOAT_EQ(items[2]->position().x, 120);
}
