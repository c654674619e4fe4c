// The haldi ceremony (level 5: the bride seated on her bed; level 6: the groom seated on a carpet; the
// global isBoy picks the variant before the scene is built, and the scene never changes it).
//
// The paste bowl pops open first. When the paste is ready the bowl and a brush slide in from the left;
// rubbing the brush over the figure paints haldi on its skin. When enough of it is covered the brush
// leaves, a towel slides in and rubbing it wipes the haldi off again; then the level is complete.
//
// Both rubbing steps are reveal steps of the brush coverage (app/BrushCoverage.h): the canvas over the
// figure first holds the bare figure (the coat lies underneath), then the coat (over the bare figure),
// and each stroke erases the canvas along the finger. Tool state lives in opacity: a tool at 255 can
// be picked, a tool whose step is done is dimmed to 150.
#pragma once
#include <memory>
#include <vector>

#include "app/BrushCoverage.h"
#include "app/PasteHost.h"
#include "app/SceneKit.h"
#include "app/ToolPanel.h"

namespace eng {
class RenderTexture;
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;
class HaldiMaker;

// Everything in which the bride's and the groom's haldi differ (design-space points).
struct HaldiVariant {
    const char* background;
    struct Prop {
        const char* file;
        eng::Vec2 at;
    };
    Prop props[2];  // furniture under the figure, drawn in order (a prop without a file is left out)
    const char* character;
    eng::Vec2 characterAt;
    const char* haldiLayer;  // the same figure's coat, drawn exactly over the character
    eng::Vec2 haldiLayerAt;
    const char* eyeBlink;
    eng::Vec2 eyeBlinkAt, eyeBlinkAtCompact;
    float blinkEvery;  // seconds between blinks
    const char* panel;
    eng::Vec2 panelAt;
    // Tools start 500 to the left of these working places.
    eng::Vec2 bowlAt, brushAt, towelAt;
    eng::Vec2 bursts[2];  // where a finished step bursts
    // The check points of both rubbing steps; the compact set follows the figure once it is scaled
    // by 0.9 and lowered by 50 on screens with iDiffY < 100.
    std::vector<eng::Vec2> points, compactPoints;
};

const HaldiVariant& brideHaldi();
const HaldiVariant& groomHaldi();

class HaldiView : public game::GameLayer, public game::PasteHost {
public:
    static constexpr int kNoTool = 0, kBrush = 1, kTowel = 2;
    static constexpr int kThreshold = 4;       // points a step may leave untouched
    static constexpr float kSlide = 500;       // how far the tools slide on and off the screen
    static constexpr float kFigureDrop = 50;   // the figure's drop on compact screens
    static constexpr float kCompactScale = 0.9f;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "HaldiView"; }
    bool init() override;

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    // Appends the check points of the current variant and screen shape (callers empty the list first).
    void addDummyPoint();
    // The paste is ready: the bowl and the brush slide onto the screen.
    void HaldiDone() override;
    CommonClass* stirSoundHud() override { return hud; }

    const HaldiVariant& variant() const { return *variant_; }

    // Scene fields: non-owning references into this layer's tree.
    HaldiMaker* pasteBowl = nullptr;
    CommonClass* hud = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* haldiLayer = nullptr;
    eng::Sprite* eyeBlink = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Sprite* haldiBowl = nullptr;   // never pickable
    eng::Sprite* haldiBrush = nullptr;  // tool 1
    eng::Sprite* towel = nullptr;       // tool 2
    eng::Sprite* heldBrush = nullptr;
    eng::Sprite* heldTowel = nullptr;
    int activeTool = kNoTool;
    // The canvas (maskCanvas), the probe, the check points (tracePoints) and lastPoint of the steps.
    game::BrushCoverage coverage;

private:
    void addFigure();
    void startBlinking();
    void fitFigureToCompactScreen();
    void addTools();

    // One move of the held tool: follow the finger, erase along the stroke, measure.
    void rub(int tool);
    void haldiApplied();
    void haldiWiped();
    void stepBursts();
    void slide(eng::Node* n, float dx, float delay = 0);

    const HaldiVariant* variant_ = nullptr;
    game::ToolPanel tools_;  // slots kBrush and kTowel
};

// The built-in player's script: mixes the paste, paints the haldi over every check point, wipes it off
// and presses next once the level is complete.
void registerHaldiViewScript();
