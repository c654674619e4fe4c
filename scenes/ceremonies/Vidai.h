// The vidai (level 17), the bride's farewell. The family stands in front of the house, weeping and
// blinking, while the decorated car drives in from the right. Once it has stopped the hint hand taps on
// it; each tap pushes the car a little way to the left, a tap during a push is not taken, and the tap
// after the car has passed the far mark sends it off the screen and ends the level. The scene plays its
// own tune; the HUD gives the main music back on the way out (the level row says the level has its own).
#pragma once
#include <array>
#include <memory>

#include "app/SceneKit.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;

class Vidai : public game::GameLayer {
public:
    static constexpr int kFamily = 6;
    // Where the car stands once it has driven in, and the mark it must have passed for the last tap.
    static constexpr float kCarStopX = 452, kLastPushX = -450;
    static constexpr float kPushDistance = 100;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "Vidai"; }
    bool init() override;

    // n = 1: the hand taps on the car (the only hint of the scene).
    void ShowHint(int n);
    // Where the finger pushes the car standing at `carX`: its front wing, or once that has been
    // pushed off the left edge, the part of the car still on the screen.
    static eng::Vec2 pushPointFor(float carX);

    bool onTouchBegan(const eng::Touch& t) override;

    // Each family member's rhythm, drawn once when the scene is built: the tear's wait and slide time,
    // and the wait between two blinks (seconds).
    struct Rhythm {
        float tearWait = 0, tearSlide = 0, blinkWait = 0;
    };
    const std::array<Rhythm, kFamily>& rhythms() const { return rhythms_; }
    // Whether the car waits for the finger: it has stopped, the hint is up and no push is running.
    bool waitsForPush() const;
    bool isComplete() const { return complete_; }

    // Scene fields: non-owning references into this layer's tree.
    CommonClass* hud = nullptr;
    eng::Sprite* characters = nullptr;
    std::array<eng::Sprite*, kFamily> tears{};
    std::array<eng::Sprite*, kFamily> eyeBlinks{};
    eng::Sprite* car = nullptr;
    eng::Sprite* carShadow = nullptr;
    eng::Sprite* frontTyre = nullptr;
    eng::Sprite* rearTyre = nullptr;

private:
    void addFamily();
    void weep(int member);
    void blink(int member);
    void addCar();
    void driveIn();
    void push();
    void showPushHint(float carX);
    void aimHintFor(float carX);
    void driveOff();
    void rollTyres(float degrees, float seconds, bool forever);

    std::array<Rhythm, kFamily> rhythms_{};
    bool complete_ = false;
};

// The built-in player's script: waits for the car to stop, pushes it until it has gone, then next.
void registerVidaiScript();
