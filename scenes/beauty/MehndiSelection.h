// The first scene of the mehndi levels (11: the hand, 12: the feet; isHandMehndi picks the row of
// MehndiBody.h). Ten designs wait in a strip at the bottom; a tap shows the design in red on the body
// and makes the scene's next button pulse; the next button hands over to MehndiView at once. The chosen
// design travels in SelectedMehndi.
#pragma once
#include <memory>

#include "app/ChoiceStrip.h"
#include "app/SceneKit.h"

namespace eng {
class Button;
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;
struct MehndiBody;

class MehndiSelection : public game::GameLayer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "MehndiSelection"; }
    bool init() override;

    // The handler of every design button (touch-ended only).
    void MainItemSelect(eng::Button* sender);
    void ViewScale();
    bool onTouchBegan(const eng::Touch& t) override;

    CommonClass* hud = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Node* bodyLayer = nullptr;
    eng::Sprite* designPreview = nullptr;
    eng::Sprite* designPart0Preview = nullptr;  // the foot's toe part; null for the hand
    eng::Sprite* thumbPanel = nullptr;
    eng::Sprite* thumbPanelBack = nullptr;
    game::ButtonStrip thumbStrip;  // thumbScroll and the ten thumbButtons (tags 1..10)

private:
    void addBody();
    void addThumbStrip();
    const MehndiBody* body_ = nullptr;
};

void registerMehndiSelectionScript();
