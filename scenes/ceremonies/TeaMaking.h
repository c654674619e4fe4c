// Tea making (level 1). A kitchen: the player lights the gas, drags five things one after another from
// the cupboard to the pot (water, milk, sugar, tea leaves, the masala spoon), switches the oven on,
// puts the bread in, switches the oven off and finally the gas. There is no free order: the armed
// script keeps exactly one control armed and the hint hand on it. Switching the gas off hands over to
// the proposal scene without the interlude and without a celebration.
//
// State lives in the controls' opacity (a switch is armed at 254 and rests at 255, a tool is armed at
// 255 and rests at 254) and in the switches' tags (0 off, 1 on).
#pragma once
#include <array>
#include <memory>

#include "app/ArmedScript.h"
#include "app/DragToPlace.h"
#include "app/SceneKit.h"

namespace eng {
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;

class TeaMaking : public game::GameLayer {
public:
    static constexpr int kToolCount = 6;
    static constexpr int kNoTool = 0;
    static constexpr int kBread = 6;  // the one tool that goes into the oven
    // Controls of the armed script.
    static constexpr int kGasControl = 0, kOvenControl = 1;  // tools are 1..6 after these
    static int toolControl(int tool) { return kOvenControl + tool; }

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "TeaMaking"; }
    bool init() override;

    // Arms the control of step n and starts the hint hand's loop for it.
    void ShowHint(int n);

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    // Where the held copy is tested against the pot and the oven (design rectangles).
    static eng::Rect potArea();
    static eng::Rect ovenArea();
    static eng::Vec2 toolHomeOf(int tool);
    static constexpr eng::Vec2 kHeldOffset{0, 50};  // a tool is held this far above the finger

    // Scene fields: non-owning references into this layer's tree (tool arrays are indexed 1..6).
    CommonClass* hud = nullptr;
    eng::Sprite* counter = nullptr;  // "TMPanel.png", the worktop and cupboards under the stove and the oven
    eng::Sprite* oven = nullptr;
    eng::Sprite* ovenToast = nullptr;
    eng::Sprite* ovenSwitch = nullptr;
    eng::Sprite* gasStove = nullptr;
    eng::Sprite* gasFlame = nullptr;
    eng::Sprite* gasSwitch = nullptr;
    eng::Sprite* potBase = nullptr;
    eng::Sprite* potContent = nullptr;
    eng::Sprite* potFront = nullptr;
    std::array<eng::Sprite*, kToolCount> useSprites{};  // 1..5
    std::array<eng::ParticleSystem*, kToolCount> useParticle{};  // 3..5
    eng::Sprite* trayIn = nullptr;
    int activeTool = kNoTool;
    unsigned boilSound = 0;

    const game::ArmedScript& script() const { return script_; }
    // The tools on the shelf and their held copies (items 1..6).
    const game::DragToPlace& drag() const { return drag_; }

private:
    void addKitchen();
    void addStoveAndPot();
    void addTools();
    void addUseSprites();
    void fitShortScreen();

    void tapGasSwitch();
    void tapOvenSwitch();
    void pickTool(int tool);
    void applyTool(int tool);
    void toolWorked(int tool);
    void breadInOven();
    void putToolBack(int tool);
    void startBoiling();
    void ovenExit();
    void teaDone();

    game::ArmedScript script_;
    game::DragToPlace drag_{this};
};

// The built-in player's script: the whole routine in its one order.
void registerTeaMakingScript();
