#include "menus/AlertPopup.h"

#include <algorithm>

#include "app/Helpers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

namespace {

constexpr eng::Vec2 kCentre{384, 512};
constexpr float kPanelScale = 1.1f;
constexpr eng::Vec2 kYesPosition{524, 562};
constexpr eng::Vec2 kNoPosition{244, 562};
constexpr eng::Vec2 kOkPosition{384, 380};  // a notice's one button, low on the panel under its text
// Clear space between the buttons' top edge and the lowest line of the question.
constexpr float kTextGapAboveButtons = 12;
// The panel picture's dashed inner border lies this far inside its top edge (picture units).
constexpr float kPanelBorderInset = 52;

// A new menu, moved from its default place (the screen centre) to the origin so that its items'
// positions are screen positions.
eng::Menu* addMenuAtOrigin(eng::Node* parent) {
    auto menu = eng::Menu::create();
    menu->setPosition(0, 0);
    return parent->addChild(std::move(menu));
}

}  // namespace

std::unique_ptr<eng::Scene> AlertPopup::createScene() { return game::createSceneOf<AlertPopup>(); }

bool AlertPopup::init() {
    auto item = eng::MenuItemImage::create("LS_transparent.png", "LS_transparent.png",
                                           [this](eng::MenuItemImage* s) { BGMethod(s); });
    item->setPosition(kCentre);
    // Twice the design area, so it still covers the window on the tallest screens.
    item->setScale(2);
    blocker = addMenuAtOrigin(this)->addItem(std::move(item));
    return true;
}

void AlertPopup::addVeilAndPanel() {
    auto* dim = createSprite(this, "DarkBlack.png", kCentre);
    dim->setOpacity(100);
    dim->setScale(2);

    panel = createSprite(this, "NPpopup.png", kCentre);
    panel->setScale(kPanelScale);
}

void AlertPopup::createMessage(const std::string& text) {
    isExitAlert = false;
    addVeilAndPanel();
    // The tick only closes the notice, as the no button closes a question.
    auto ok = eng::MenuItemImage::create("BoxYes.png", "BoxYes.png", [this](eng::MenuItemImage* s) { NoMethod(s); });
    ok->setPosition(kOkPosition);
    addQuestion(text, ok->boundingBox().maxY());
    yesButton = addMenuAtOrigin(this)->addItem(std::move(ok));
}

void AlertPopup::createAlert(const std::string& text, bool exitAlert) {
    isExitAlert = exitAlert;
    addVeilAndPanel();

    auto yes = eng::MenuItemImage::create("BoxYes.png", "BoxYes.png", [this](eng::MenuItemImage* s) { YesMethod(s); });
    yes->setPosition(kYesPosition);
    auto no = eng::MenuItemImage::create("BoxNo.png", "BoxNo.png", [this](eng::MenuItemImage* s) { NoMethod(s); });
    no->setPosition(kNoPosition);
    float buttonsTop = std::max(yes->boundingBox().maxY(), no->boundingBox().maxY());

    addQuestion(text, buttonsTop);

    eng::Menu* menu = addMenuAtOrigin(this);
    yesButton = menu->addItem(std::move(yes));
    noButton = menu->addItem(std::move(no));
}

void AlertPopup::addQuestion(const std::string& text, float buttonsTop) {
    // The buttons stand in the middle of the panel, where a box centred at y 532 would put the text
    // behind them. So the question gets the band between the buttons' top edge and the panel's inner
    // border: as wide as 0.68 of the panel, at most 0.8 of its height, centred in the band, and shrunk
    // only when a long question would not fit there otherwise.
    eng::Size panelSize = panel->contentSize();
    float bandBottom = buttonsTop + kTextGapAboveButtons;
    float bandTop = panel->boundingBox().maxY() - kPanelBorderInset * panel->scaleY();
    float band = std::min(panelSize.height * 0.8f, bandTop - bandBottom);
    // A panel too small for a band (its picture missing) leaves the label at the text's own height.
    eng::Size box{panelSize.width * 0.68f, std::max(band, 0.0f)};

    auto q = eng::Label::create(text, "DroidSans-Bold.ttf", 50, box, eng::HAlign::Center, eng::VAlign::Center);
    q->setTextColor({255, 252, 59, 255});
    q->enableOutline({160, 26, 20, 255}, 5);
    q->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    q->setOverflow(eng::Overflow::Shrink);
    q->setAnchorPoint({0.5f, 0});
    q->setPosition(kCentre.x, bandBottom);
    label = addChild(std::move(q));
}

bool AlertPopup::answer(eng::MenuItemImage* pressed) {
    if (!blocker || blocker->opacity() != game::kArmed) return false;
    blocker->setOpacity(game::kMarker);
    SimpleEffect(pressed);
    buttonSound();
    return true;
}

void AlertPopup::YesMethod(eng::MenuItemImage* sender) {
    if (!answer(sender)) return;
    if (isExitAlert) eng::Director::instance().end();
}

void AlertPopup::NoMethod(eng::MenuItemImage* sender) {
    if (!answer(sender)) return;
    removeFromParent();
}

void AlertPopup::BGMethod(eng::MenuItemImage*) {}
