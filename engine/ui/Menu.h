// Picture menu items and the menu that holds them. The menu's listener (on the menu node) takes a touch
// that starts on one of its enabled items and hides it from everything behind; a touch that misses every
// item passes on. The item's callback fires when the finger lifts on the item it went down on; lifting
// elsewhere fires nothing.
//
// A full-window item with a transparent picture and an empty callback makes a blocker: the touches on it
// never reach the nodes behind (popups put one under their buttons).
//
// Like the rest of the screen layout, a new menu sits at the centre of the design area, so items placed
// at (0, 0) show in the middle of the screen.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace eng {

class Texture;

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage* sender)>;

    MenuItemImage();
    ~MenuItemImage() override;
    // Pictures by bare file name; the selected and disabled ones are optional (the normal one stands in).
    static std::unique_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 Callback callback);
    static std::unique_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, Callback callback);
    const char* className() const override { return "MenuItemImage"; }

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // A disabled item is not hit: touches on it pass through the menu.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool on) { selected_ = on; }
    void activate();

    // The given size becomes the hit area and the drawn size (a small picture stretched over the window).
    void setContentSize(Size s) override;
    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;

private:
    void load(const std::string& normal, const std::string& selected, const std::string& disabled);
    std::shared_ptr<Texture> normalPic_, selectedPic_, disabledPic_;
    Callback callback_;
    bool enabled_ = true, selected_ = false, customSize_ = false;
};

class Menu : public Widget {
public:
    Menu();
    ~Menu() override;
    static std::unique_ptr<Menu> create();
    template <class... Items>
    static std::unique_ptr<Menu> create(std::unique_ptr<Items>... items) {
        auto m = create();
        (m->addItem(std::move(items)), ...);
        return m;
    }
    const char* className() const override { return "Menu"; }

    MenuItemImage* addItem(std::unique_ptr<MenuItemImage> item, int z = 0);
    // Items in a column (first on top) or a row (first on the left), centred on the menu's origin.
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontallyWithPadding(float padding);

    // The item under a press going on, if any.
    MenuItemImage* selectedItem() const;
    void cancelTouch(int touchId) override;

protected:
    bool touchBegan(const Touch& t) override;
    void touchMoved(const Touch& t) override;
    void touchEnded(const Touch& t) override;
    void touchCancelled(const Touch& t) override;
    void resetTouchState() override;

private:
    std::vector<MenuItemImage*> items() const;
    MenuItemImage* itemAt(Vec2 world) const;
    bool stillOnSelected(Vec2 world) const;
    void deselect();

    NodeRef selected_;  // the item may be removed mid-press
    int touchId_ = -1;
};

}  // namespace eng
