// Ring repair (level 3). A damaged ring lies on the jeweller's table: the cloth rubs off three dirt
// spots, the hammer knocks out three dents (each its own pick), the welder closes two cracks, and the
// last piece is dragged to its place on top of the ring. Four tools lie in a row at the bottom and the
// armed script keeps one of them armed (255; the others rest dimmed at 150). When the piece is in place
// the scene shows its own next button, which opens the ring exchange without the interlude.
//
// Each defect keeps its progress in a property: dirt and cracks in their opacity (255 down to 0, 4 a
// qualifying move), dents in their scale (1, 0.5 while struck, 0) and opacity (254 once struck).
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

class RingView : public game::GameLayer {
public:
    static constexpr int kPiece = 0, kCloth = 1, kHammer = 2, kWelder = 3, kToolCount = 4;
    static constexpr int kNoTool = 100;
    static constexpr int kDirtCount = 3, kDentCount = 3, kCrackCount = 2;
    static constexpr uint8_t kRubStep = 4;     // opacity a qualifying move takes off
    static constexpr uint8_t kRubFinish = 11;  // below this the spot is finished at once
    static constexpr float kLockSeconds = 0.32f, kReturnSeconds = 0.3f;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "RingView"; }
    bool init() override;

    // The hint for tool n at the first unfinished defect of its kind.
    void ShowHint(int n);

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    // Where each tool's held copy and hit probe ride relative to the finger.
    static eng::Vec2 heldOffset(int tool);
    static eng::Vec2 probeOffset(int tool);

    // Scene fields: non-owning references into this layer's tree.
    CommonClass* hud = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* ringMarker = nullptr;
    eng::Sprite* ringOld = nullptr;
    std::array<eng::Sprite*, kDirtCount> dirt{};
    std::array<eng::Sprite*, kDentCount> dents{};
    std::array<eng::Sprite*, kCrackCount> cracks{};
    eng::Sprite* probe = nullptr;
    eng::ParticleSystem* weldSparks = nullptr;
    // Where a tool rests on the panel (and its held copy flies back to).
    eng::Vec2 home(int tool) const { return drag_.item(tool).home; }
    int activeTool = kNoTool;
    int doneCount = 0;

    const game::ArmedScript& script() const { return script_; }
    // The tools on the tray and their held copies, by tool number.
    const game::DragToPlace& drag() const { return drag_; }

private:
    void addRing();
    void addTools();

    void pickTool(int tool);
    void movePiece();
    void rubDirt();
    void strikeDent();
    void weldCracks();
    void strike(int dent);
    // Rubs one spot (dirt or crack): true when this move finished it.
    bool rubSpot(eng::Sprite* spot);
    // The tool's work is done: it flies home under the touch lock, dims, and the next tool is armed.
    void toolDone(int tool, int next);
    void showEndDisplay();
    void stopWelding();

    game::ArmedScript script_;
    game::DragToPlace drag_{this};
};

// The built-in player's script: cleans, hammers, welds, places the piece and taps the scene's next.
void registerRingViewScript();
