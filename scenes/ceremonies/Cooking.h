// Cooking (level 20, first scene). A pan on a gas stove: eleven ingredients and utensils come one at a
// time into the slot on the right, and the player drags each into the pan, where it shows its effect
// (butter melting into oil, pieces dropped in, sauces poured, salt shaken, a spoon circling). After the
// last one the pan cooks for 3 s and a plate slides in; tapping the plate hands over to the dinner
// (EatingView) without the interlude and without a celebration.
//
// Only the tool in the slot is on screen; the others wait one window width to the right. A tool is used
// while its opacity is 255; a used tool is parked at 254. The pan's particles are off at scale 0, so
// the first pour is the one that finds the sizzle at scale 0 and turns it on.
#pragma once
#include <array>
#include <memory>

#include "app/DragToPlace.h"
#include "app/SceneKit.h"

namespace eng {
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;

class Cooking : public game::GameLayer {
public:
    static constexpr int kToolCount = 11;
    static constexpr int kNoTool = 0;
    static constexpr uint8_t kUsable = 255, kUsed = 254;
    static constexpr uint8_t kPlateReady = 255, kPlateTapped = 254;
    static constexpr float kWindowWidth = 768;
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr float kCookSeconds = 3;
    static constexpr eng::Vec2 kHeldOffset{0, 50};  // the tool rides this far above the finger

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "Cooking"; }
    bool init() override;

    // 2: the tap loop on the plate; 1: the tap loop at the pan; any other n only shows the hand.
    void ShowHint(int n);

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    // Where a held tool counts as in the pan (its position, design units).
    static eng::Rect panArea();
    // Tool k's place in the slot.
    static eng::Vec2 slotOf(int k);
    eng::Sprite* tool(int k) const { return drag_.item(k).resting; }
    const game::DragToPlace& drag() const { return drag_; }
    // The plate has come in and waits for its tap.
    bool plateWaiting() const;
    // How many times the hand-over to the dinner has been asked for (once, whatever the taps).
    int handOvers() const { return handOvers_; }

    // Scene fields: non-owning references into this layer's tree (arrays indexed by tool, 1..11).
    CommonClass* hud = nullptr;
    std::array<eng::Sprite*, kToolCount + 1> useSprites{};
    eng::Sprite* oilLayers[3] = {};    // "EVoil3.png", "EVoil2.png", "EVoil.png"
    eng::Sprite* panWater = nullptr;
    std::array<eng::Sprite*, kToolCount + 1> sauceLayers{};  // by the tool that pours it
    eng::Sprite* cookingPot = nullptr;
    eng::Sprite* toolPanel = nullptr;
    eng::Sprite* plate = nullptr;
    eng::ParticleSystem* saltParticle = nullptr;
    eng::ParticleSystem* panParticle = nullptr;
    eng::ParticleSystem* steamParticle = nullptr;
    std::array<eng::ParticleSystem*, kToolCount + 1> pourParticles{};  // 4..7 and 9 (the white pour)
    int activeTool = kNoTool;

private:
    void addStoveAndPan();
    void addPanContents();
    void addMovingUses();
    void addPouringUses();
    void addTools();

    void pickTool(int k);
    void applyTool(int k);
    void meltButter();
    void pour(int k);
    void shakeSalt();
    void startCooking();
    void cookingDone();
    // The step burst, the praise and the next tool sliding into the slot.
    void stepDone(int next);
    void tapPlate();

    game::DragToPlace drag_{this};
    int handOvers_ = 0;
};

// The built-in player's script: every tool into the pan in its order, then the plate.
void registerCookingScript();
