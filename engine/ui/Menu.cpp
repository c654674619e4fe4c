/*
 * Follows one finger at a time from press to release and turns it into at most one item callback.
 * A press that lands on an enabled item stores the item and the touch id; moves only switch the
 * highlight, and a release calls the item if the finger is still on it. Every way a press can end
 * goes through deselect(), which frees the menu for the next touch. The stored item is looked up
 * again at each step, because it may leave the menu during the press.
 */
#include "engine/ui/Menu.h"

#include "engine/render/Texture.h"

namespace eng {

// ---- MenuItemImage ----

MenuItemImage::MenuItemImage() { setAnchorPoint({0.5f, 0.5f}); }
MenuItemImage::~MenuItemImage() = default;

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     Callback callback) {
    return create(normal, selected, "", std::move(callback));
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, Callback callback) {
    auto item = std::make_unique<MenuItemImage>();
    item->load(normal, selected, disabled);
    item->callback_ = std::move(callback);
    return item;
}

void MenuItemImage::load(const std::string& normal, const std::string& selected, const std::string& disabled) {
    auto& cache = TextureCache::instance();
    normalPic_ = cache.get(normal);
    // An empty name leaves the pointer null, which draw() takes as a sign to fall back to another
    // picture.
    selectedPic_ = selected.empty() ? nullptr : cache.get(selected);
    disabledPic_ = disabled.empty() ? nullptr : cache.get(disabled);
    // A size set by the caller wins over the picture's own size.
    if (!customSize_) Node::setContentSize(normalPic_->size());
}

void MenuItemImage::setContentSize(Size s) {
    customSize_ = true;
    Node::setContentSize(s);
}

void MenuItemImage::activate() {
    auto cb = callback_;  // the callback may replace itself or remove the item
    if (enabled_ && cb) cb(this);
}

void MenuItemImage::draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) {
    const Texture* tex = normalPic_.get();
    // A disabled item without a disabled picture falls through to the next test, so it can still
    // show its selected or normal picture.
    if (!enabled_ && disabledPic_) tex = disabledPic_.get();
    else if (selected_ && selectedPic_) tex = selectedPic_.get();
    if (tex) drawPicture(r, world, *tex, contentSize(), color(), displayedOpacity);
}

// ---- Menu ----

Menu::Menu() {
    Size d = designSize();
    setPosition(d.width / 2, d.height / 2);
}
Menu::~Menu() = default;

std::unique_ptr<Menu> Menu::create() { return std::make_unique<Menu>(); }

MenuItemImage* Menu::addItem(std::unique_ptr<MenuItemImage> item, int z) { return addChild(std::move(item), z); }

std::vector<MenuItemImage*> Menu::items() const {
    std::vector<MenuItemImage*> out;
    for (Node* c : children())
        if (auto* item = dynamic_cast<MenuItemImage*>(c)) out.push_back(item);
    return out;
}

// Positions are item centres, which fits the middle anchor items start with. Heights 40, 60 and 40
// with padding 10 make a total of 160, so the top edge is at 80 and the centres land at 60, 0 and
// -60.
void Menu::alignItemsVerticallyWithPadding(float padding) {
    auto list = items();
    float total = 0;
    for (auto* item : list) total += item->boundingBox().size.height;
    if (!list.empty()) total += padding * static_cast<float>(list.size() - 1);
    float top = total / 2;
    for (auto* item : list) {
        float h = item->boundingBox().size.height;
        item->setPosition(0, top - h / 2);
        top -= h + padding;
    }
}

// The same walk from left to right: widths 50 and 100 with padding 10 total 160, so the centres
// land at -55 and 30.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
    auto list = items();
    float total = 0;
    for (auto* item : list) total += item->boundingBox().size.width;
    if (!list.empty()) total += padding * static_cast<float>(list.size() - 1);
    float left = -total / 2;
    for (auto* item : list) {
        float w = item->boundingBox().size.width;
        item->setPosition(left + w / 2, 0);
        left += w + padding;
    }
}

MenuItemImage* Menu::selectedItem() const {
    Node* n = selected_.get();
    // An item moved to another parent no longer counts as selected. The cast is sound because
    // selected_ is only ever filled from itemAt().
    return n && n->parent() == this ? static_cast<MenuItemImage*>(n) : nullptr;
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
    auto list = items();
    for (auto it = list.rbegin(); it != list.rend(); ++it)  // the item drawn last is on top
        if ((*it)->isEnabled() && touchLandsOn(**it, world)) return *it;
    return nullptr;
}

bool Menu::stillOnSelected(Vec2 world) const {
    MenuItemImage* item = selectedItem();
    return item && item->isEnabled() && touchLandsOn(*item, world);
}

void Menu::deselect() {
    if (MenuItemImage* item = selectedItem()) item->setSelected(false);
    selected_ = NodeRef();
    touchId_ = -1;
}

bool Menu::touchBegan(const Touch& t) {
    // A non-negative touchId_ means a press is going on, so a second finger is refused until the
    // first is done.
    if (touchId_ >= 0 || !acceptsTouches()) return false;
    MenuItemImage* item = itemAt(t.location);
    if (!item) return false;
    item->setSelected(true);
    selected_ = NodeRef(item);
    touchId_ = t.id;
    return true;
}

void Menu::touchMoved(const Touch& t) {
    if (t.id != touchId_) return;
    // Sliding off clears the highlight but keeps the item stored, so sliding back on lights it up
    // again.
    if (MenuItemImage* item = selectedItem()) item->setSelected(stillOnSelected(t.location));
}

void Menu::touchEnded(const Touch& t) {
    if (t.id != touchId_) return;
    // The item is picked before deselect() forgets it, and called last, when the menu is already
    // free for a new press and no member is used afterwards.
    MenuItemImage* item = stillOnSelected(t.location) ? selectedItem() : nullptr;
    deselect();
    if (item) item->activate();
}

void Menu::touchCancelled(const Touch& t) {
    if (t.id == touchId_) deselect();
}

void Menu::cancelTouch(int touchId) {
    if (touchId == touchId_) deselect();
}

// Ends whatever press is going on, whichever finger it belongs to, without firing a callback.
void Menu::resetTouchState() { deselect(); }

}  // namespace eng
