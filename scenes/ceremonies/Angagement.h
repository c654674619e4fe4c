// The ring exchange (level 3, after the repair). Two taps: the groom's hand comes in from the left and
// puts the first ring on the bride's finger; then the hands change for a second pair and the bride's
// hand puts the second ring on the groom's finger. Each giver hand answers to one tap while it is
// armed (opacity 255; 254 before it has arrived and after its tap). The second ring ends the level.
#pragma once
#include <memory>

#include "app/ArmedScript.h"
#include "app/SceneKit.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;

class Angagement : public game::GameLayer {
public:
    static constexpr int kFirstExchange = 0, kSecondExchange = 1;
    static const eng::Rect kFirstArea, kSecondArea;  // where the giver hands answer to a tap

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "Angagement"; }
    bool init() override;

    // n = 0 / 1: the hint hand taps at the first / the second giver hand.
    void ShowHint(int n);

    bool onTouchBegan(const eng::Touch& t) override;

    // Scene fields: non-owning references into this layer's tree.
    CommonClass* hud = nullptr;
    eng::Sprite* giverHand1 = nullptr;
    eng::Sprite* giverRing1 = nullptr;
    eng::Sprite* takerHand1 = nullptr;
    eng::Sprite* ringSlot1 = nullptr;
    eng::Sprite* ringOn1 = nullptr;
    eng::Sprite* takerHand2 = nullptr;
    eng::Sprite* ringSlot2 = nullptr;
    eng::Sprite* giverHand2 = nullptr;
    eng::Sprite* giverRing2 = nullptr;
    eng::Sprite* ringOn2 = nullptr;

    const game::ArmedScript& script() const { return script_; }

private:
    void firstExchange();
    void secondPairArrives();
    void secondExchange();
    void ringPlaced(eng::Sprite* ring);

    game::ArmedScript script_;
};

// The built-in player's script: taps each giver hand once it is armed, then presses next.
void registerAngagementScript();
