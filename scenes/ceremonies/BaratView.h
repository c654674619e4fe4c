// Barat welcome (level 15). The groom's party has arrived: four guests stand at the back, the groom waits
// in front of them and a ribbon is stretched across. A column of five tools on the left gives five
// welcome effects in any order: party poppers (1), a garland that swings in (2), a flower shower (3),
// the scissors that cut the ribbon (4) and a second swinging garland (5). A tool rests at 255 while it is
// available and is dimmed to 150 the moment its effect starts; a dimmed tool does nothing. When all five
// are spent, the next ToolDone runs the completion celebration.
//
// The scissors are the one carried tool: they follow the finger, a release before the cut point sends
// them home with the tool still available, and over the cut point they snip the ribbon under a 3 s lock.
#pragma once
#include <array>
#include <memory>

#include "app/DragToPlace.h"
#include "app/SceneKit.h"

namespace eng {
class ParticleSystem;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class CommonClass;

class BaratView : public game::GameLayer {
public:
    // Tools by their number on the panel (index 0 is unused, so the numbers read as in the level).
    static constexpr int kPoppers = 1, kSwingOne = 2, kShower = 3, kScissors = 4, kSwingTwo = 5;
    static constexpr int kToolCount = 5, kNoTool = 0;
    static constexpr int kGuestCount = 4, kPartyBurstCount = 3;
    // Where the scissors' blades must reach (their bounding box holds it) to cut the ribbon.
    static constexpr eng::Vec2 kCutPoint{433, 386};
    static constexpr float kCutLockSeconds = 3;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "BaratView"; }
    bool init() override;

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    // Celebrates once every tool is spent; otherwise (and ever after) does nothing.
    void ToolDone();

    bool spent(int tool) const;
    bool celebrated() const { return celebrated_; }
    eng::Vec2 home(int tool) const;

    // Scene fields: non-owning references into this layer's tree.
    CommonClass* hud = nullptr;
    std::array<eng::Sprite*, kGuestCount> guests{};
    std::array<eng::Sprite*, kGuestCount> guestEyes{};
    eng::SkeletonAnimation* groom = nullptr;
    eng::Sprite* ribbon = nullptr;
    eng::Sprite* ribbonRightHalf = nullptr;
    eng::Sprite* ribbonLeftHalf = nullptr;
    std::array<eng::Sprite*, kToolCount + 1> panelTools{};   // 1..5
    eng::Sprite* heldScissors = nullptr;
    std::array<eng::Sprite*, kToolCount + 1> swingItems{};   // 2 and 5
    eng::ParticleSystem* flowerShower = nullptr;
    std::array<eng::ParticleSystem*, kPartyBurstCount> partyBursts{};
    int activeTool = kNoTool;

private:
    void addGuests();
    void addGroom();
    void addRibbon();
    void addTools();
    void addEffects();
    void startHintLoop();

    void firePoppers();
    void showerFlowers();
    void swing(int tool);
    void pickScissors();
    void cutRibbon();
    void spend(int tool);
    // Cancels a pending ToolDone and schedules one after `seconds`.
    void toolDoneAfter(double seconds);

    game::DragToPlace drag_{this};
    int scissorsItem_ = game::DragToPlace::kNone;
    bool celebrated_ = false;
};

// The built-in player's script: pops, showers, swings both garlands, cuts the ribbon, taps next.
void registerBaratViewScript();
