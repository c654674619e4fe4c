// The last scene of the mehndi levels: the body with its finished red design, and ornaments to put on.
// Category icons at the bottom (four for the hand, three for the feet) each open the one strip of ten
// items, which rises into view with its close button while the icons sink away; choosing an item shows
// that ornament at once. Once every category has received an item in this visit the level completes.
// The categories, icons and ornament layers are data (MehndiBody.h); the strip is the shared choice
// strip of app/.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "app/ChoiceStrip.h"
#include "app/SceneKit.h"

namespace eng {
class Button;
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;
struct MehndiBody;

class DecorationView : public game::GameLayer {
public:
    static constexpr float kStripRise = 1000;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "DecorationView"; }
    bool init() override;
    void addScroll();
    void ViewScale();

    // The handler of the item buttons and of the close button (tag 0), touch-ended only.
    void MainItemSelect(eng::Button* sender);
    bool onTouchBegan(const eng::Touch& t) override;

    CommonClass* hud = nullptr;
    eng::Node* bodyLayer = nullptr;
    eng::Sprite* redDesignSprite = nullptr;
    std::map<int, eng::Sprite*> ornamentLayers;  // by category
    std::map<int, eng::Sprite*> toolIcons;       // by category
    eng::Sprite* panelBack = nullptr;
    eng::Sprite* panelFront = nullptr;
    eng::Button* closeButton = nullptr;
    game::ChoiceStrip choices;  // currentCategory, categoryUsed, itemScroll with its buttons

    game::ButtonStrip& itemStrip() { return choices.itemStrips.front(); }
    const MehndiBody& body() const { return *body_; }

private:
    void addBody();
    void addPanel();
    std::vector<eng::Node*> icons() const;
    const MehndiBody* body_ = nullptr;
};

void registerDecorationViewScript();
