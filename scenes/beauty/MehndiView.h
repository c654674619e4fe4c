// The application scene of the mehndi levels, opened by the selection's next button. The body shows the
// chosen design (SelectedMehndi) as a faint outline, and four tools wait on the panel in turn:
//
//   1 the cone: tracing darkens the design where the tip passes (a reveal step of the brush coverage:
//     the canvas holds the body with the faint design over the full-strength design); the step ends
//     when enough of the fixed check points have been passed, and the whole design shows;
//   3 the rub tool: rubbed over the work areas for a while;
//   4 the shower: over the work areas it cross-fades the dark design into the red stain, and drops
//     appear where the water passes;
//   5 the towel: wipes the drops one by one; then the ornaments scene follows at once.
//
// Tool state lives in the panel icons' opacity: only an icon at 255 can be picked; 150 is used or not
// yet available, and the cone's icon is marked 254 the moment its step ends.
#pragma once
#include <memory>
#include <vector>

#include "app/BrushCoverage.h"
#include "app/SceneKit.h"
#include "app/ToolPanel.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;
struct MehndiBody;

class MehndiView : public game::GameLayer {
public:
    // The tools, numbered after their pictures.
    static constexpr int kNoTool = 0, kCone = 1, kRub = 3, kShower = 4, kTowel = 5;
    static constexpr int kRubDone = 255;
    static constexpr int kDropsLeftAtEnd = 6;  // the wipe made with this many left ends the towel step

    static std::unique_ptr<eng::Scene> createScene();
    // Where a tool's icon is picked on this frame (the towel's, once the others have made way for it).
    static eng::Vec2 iconAt(int tool);
    const char* className() const override { return "MehndiView"; }
    bool init() override;

    // Refills the cone's check points and appends one drop per drop position, then (re)starts the drip
    // loop on every drop.
    void DummyPushBack();

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    CommonClass* hud = nullptr;
    eng::Node* bodyLayer = nullptr;
    eng::Sprite* bodySprite = nullptr;
    eng::Sprite* designSprite = nullptr;
    eng::Sprite* redDesignSprite = nullptr;
    eng::Sprite* designPart0Sprite = nullptr;  // the foot's toe part; null for the hand
    eng::Sprite* nailSprite = nullptr;         // null for the hand
    std::vector<eng::Sprite*> dropSprites;
    int dropsLeft = 0;
    int rubCount = 0;
    int activeTool = kNoTool;
    // The canvas (maskCanvas), the probe, the check points (tracePoints) and lastPoint.
    game::BrushCoverage coverage;
    game::ToolPanel tools;  // panel icons and held tools by tool number

    const MehndiBody& body() const { return *body_; }

private:
    void addBody();
    void takeSnapshot();
    void addPanel();
    void startDrip(eng::Sprite* drop);

    void trace();
    void rub();
    void shower();
    void wipe();
    void coneDone();
    void rubDone();
    void showerDone();
    void towelDone();
    void bursts();
    // A finished step: the listener is off while the held tool flies home over `seconds`; then its icon
    // is dimmed, `next` (if any) is armed, and the listener comes back a moment later.
    void putBack(int tool, float seconds, int next);
    // The tool's sound (the shower's loop or the last throttled rub, trace or towel sound) in onSound.
    void stopToolSound();
    bool inWorkArea(eng::Vec2 p) const;

    const MehndiBody* body_ = nullptr;
};

void registerMehndiViewScript();
