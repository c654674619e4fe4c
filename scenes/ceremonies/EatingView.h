// Dinner (level 20, after the cooking). The groom sits on the left and the bride on the right of a table.
// First the player serves eight dishes, two at a time, from the strip at the bottom to their places on
// the table; then the player feeds the couple: each dish on the table is dragged to the mouth of the one
// on whose side it stands. Eight dishes eaten end the level with the completion celebration.
//
// State lives in opacities, as the whole game keeps it: the background is 255 while serving and 254
// while feeding; a dish's food and plate are 0 until served, 150 while their dish is held over the table
// (a faint target), 255 once served; the first food of a pair is set to 254 when the next pair comes in.
// A plate is 255 until eaten and 254 after. A plate waiting to be picked pulses; it can be picked only
// while it runs that pulse and nothing else (not while held, flying home, or eaten).
#pragma once
#include <array>
#include <memory>

#include "app/DragToPlace.h"
#include "app/SceneKit.h"

namespace eng {
class ProgressTimer;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class CommonClass;

class EatingView : public game::GameLayer {
public:
    static constexpr int kDishCount = 8;
    static constexpr int kNoItem = 0;
    static constexpr int kFeeding = 10;  // activeItem = kFeeding + k while dish k is carried to a mouth
    static constexpr uint8_t kServing = 255, kFeedingPhase = 254;
    static constexpr uint8_t kUnserved = 0, kFaintTarget = 150, kServed = 255, kPairDone = 254;
    static constexpr uint8_t kNotEaten = 255, kEaten = 254;
    static constexpr int kPulseTag = 4201;
    static constexpr float kWindowWidth = 768;
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr eng::Vec2 kHeldOffset{0, 50};  // a dish rides this far above the finger

    enum class Side { Boy, Girl };

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "EatingView"; }
    bool init() override;

    // 2: the tap loop at the groom's mouth; 3: at the bride's; 1: at the table; any other n only shows it.
    void ShowHint(int n);
    // Ends the level with the celebration once all eight are eaten; otherwise does nothing.
    void ViewDone();

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    static Side sideOf(int k);
    static eng::Vec2 mouthOf(Side s);
    static bool isBowl(int k);
    // Where dish k waits in the strip and where its plate stands on the table.
    static eng::Vec2 stripPlaceOf(int k);
    static eng::Vec2 tablePlaceOf(int k);
    bool feeding() const;
    // The plate runs its pulse and nothing else: it can be picked.
    bool waitingToBeEaten(int k) const;
    int celebrations() const { return celebrations_; }

    // Scene fields: non-owning references into this layer's tree (arrays indexed by dish, 1..8).
    CommonClass* hud = nullptr;
    eng::Sprite* groomSprite = nullptr;
    eng::Sprite* eyeLids = nullptr;
    eng::Sprite* groomMouth = nullptr;  // his open mouth, shown while he eats
    eng::SkeletonAnimation* bride = nullptr;
    eng::Sprite* stripBack = nullptr;
    std::array<eng::Sprite*, kDishCount + 1> stripItems{};
    std::array<eng::Sprite*, kDishCount + 1> tableFood{};
    std::array<eng::Sprite*, kDishCount + 1> tablePlates{};
    std::array<eng::ProgressTimer*, kDishCount + 1> foodBars{};  // 5..8
    int activeItem = kNoItem;
    int eatenCount = 0;

private:
    void addCouple();
    void addTableAndStrip();
    void addDishes();

    void pickFromStrip(int k);
    void serve(int k);
    void nextPair();
    void startFeeding();
    void pickPlate(int k);
    void eat(int k);
    void eatWhole(int k);
    void eatFromBowl(int k);
    void eaten(eng::Vec2 burstAt);
    void openMouth(Side s, float seconds);
    // Every plate still to be eaten that stands at rest starts its pulse (one pulse each, never two).
    void pulseWaitingPlates();
    void stopPulses();
    void scheduleViewDone(float seconds);

    game::DragToPlace strip_{this};   // serving: the strip's dishes, carried themselves
    game::DragToPlace plates_{this};  // feeding: the plates on the table, picked only while pulsing
    eng::Node* viewDoneClock_ = nullptr;
    int celebrations_ = 0;
};

// The built-in player's script: every pair served, every dish fed to its side, then the HUD's next.
void registerEatingViewScript();
