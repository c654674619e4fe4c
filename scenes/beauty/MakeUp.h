// The bride's makeup (level 13). Her face and shoulders fill the screen; eight makeup categories sit in a
// strip at the bottom and the current category's ten items in a strip on the right. Each choice changes
// one layer of the face at once and is stored in SetItem (index = category), so the dress-up shows her
// made up. Two seconds after the latest choice, once all eight categories have been used in this visit,
// the level completes and a share button offers a picture of the bride.
#pragma once
#include <array>
#include <memory>

#include "app/ChoiceStrip.h"
#include "scenes/beauty/BrideFace.h"

class MakeUp : public game::ChoiceScene {
public:
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "MakeUp"; }
    bool init() override;
    void createBody();

    // Handlers of the category buttons and of the item buttons.
    void MainItemSelect(eng::Button* sender);
    void SelectItem(eng::Button* sender);
    void ViewScale();
    bool onTouchBegan(const eng::Touch& t) override;

    eng::Node* bodyLayer = nullptr;
    std::array<eng::Sprite*, bride::kMakeupCategories + 1> categorySprites{};
    eng::Sprite* itemPanel = nullptr;
    eng::Sprite* bottomPanel = nullptr;
    eng::Sprite* bottomPanelBack = nullptr;
    eng::Sprite* vanityTray = nullptr;  // the dressing-table top under the strip on tall screens
    game::ButtonStrip categoryStrip;

    game::ButtonStrip& itemStrip() { return choices.itemStrips.front(); }

private:
    float panelTopOn34 = 0;  // the bottom panel's top before tall screens lower it
    void addItemStrip();
    void addCategoryStrip();
    void share();
};

// The built-in player's script: every category once, share, next.
void registerMakeUpScript();
