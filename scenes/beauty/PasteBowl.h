// The paste bowl: a full-screen popup in which the player pours a powder into a bowl, pours water onto
// it, puts a spoon in and stirs until the paste is ready. Then the popup tells its host (the scene that
// opened it) through HaldiDone() and removes itself.
//
// One implementation, PasteBowl, is laid out from a PasteBowlDesign table; the two twins only pick their
// table: SpaHaldiMaker (the mask paste of the face spas) and HaldiMaker (the haldi paste).
//
// Tool state lives in node opacity: a bowl tool at 255 can be picked, at 150 it is not yet usable or
// used up. A held copy at 255 may still pour, at 0 its pour pose stands in for it, at 254 its pour is
// done.
#pragma once
#include <memory>

#include "app/SceneKit.h"
#include "app/ToolPanel.h"

namespace eng {
class Sprite;
class ParticleSystem;
}  // namespace eng

namespace game {
class PasteHost;
class PlayScript;
}  // namespace game

// A layout point; `fromBottom` points keep their height above the screen's bottom edge, so they move
// down by iDiffY on tall screens.
struct BowlPoint {
    float x = 0, y = 0;
    bool fromBottom = false;
    eng::Vec2 resolve() const;
};

// One picture of the frame behind the bowl.
struct BowlFramePiece {
    const char* file = nullptr;
    BowlPoint at;
    float scaleX = 1, scaleY = 1;
    // Anchored at its top edge, and raised by half its height so the top edge stays where the centre
    // would have put it.
    bool hangFromTop = false;
    // The texture rectangle grows 2 x iDiffY taller (200 more on a compact screen), so the piece reaches
    // the bottom edge of any screen.
    bool stretchToBottom = false;
    // A panel across the screen: on wide frames it goes on to the frame's left and right edges.
    bool reachFrameEdges = false;
};

// Everything in which the twins differ. Tool, drop and hint entries are indexed by tool number - 1.
struct PasteBowlDesign {
    const char* background = nullptr;
    float compactBackgroundScaleY = 0;  // scale Y of the background when iDiffY < 100; 0 keeps bgS
    BowlFramePiece frame[3];            // drawn in order; a piece without a file is left out

    eng::Vec2 bowlBack, pasteLayers, mixerStart, bowlFront;
    float stirHeight = 0;               // the mixer's fixed y while it is stirred
    BowlPoint tools[3];
    float toolScale = 1;
    eng::Vec2 pourPose1, pourStream, pourPose2, waterParticle;
    eng::Vec2 dropPoints[3];            // a held copy whose box holds this point is over the bowl
    BowlPoint hintStarts[3];
    eng::Vec2 hintStirRight, hintStirLeft;  // fingertip points; a tool's hint ends over its drop point
};

// The mask paste of the bride's and the groom's face spa.
extern const PasteBowlDesign kSpaBowlDesign;
// The haldi paste of the haldi scene.
extern const PasteBowlDesign kHaldiBowlDesign;

class PasteBowl : public game::GameLayer {
public:
    static constexpr int kToolCount = 3;
    static constexpr int kStirring = 4;        // activeTool while the mixer is held
    static constexpr int kStirMoves = 151;     // move events of stirring until the paste is done
    static constexpr int kPasteDone = 1000;    // mixCount once the paste is done

    // The host is asked for the stirring sound's HUD and told when the paste is ready; the parent that
    // adds the popup is usually the host.
    PasteBowl(const PasteBowlDesign& design, game::PasteHost* host);
    const char* className() const override { return "PasteBowl"; }
    bool init() override;

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    // Starts demonstration n: 1-3 carry tool n to the bowl, 4 stirs.
    void HintShow(int n);

    const PasteBowlDesign& design() const { return design_; }

    eng::Sprite* bowlBack = nullptr;
    eng::Sprite* pasteLayers[2] = {};  // the dry powder, the wet paste
    eng::Sprite* mixer = nullptr;      // the spoon standing in the bowl
    eng::Sprite* bowlFront = nullptr;
    // The tools by their number, 1-3: on the bowl's table, and the copy held while carried.
    eng::Sprite* bowlTool(int n) const { return tools.panelSprite(n); }
    eng::Sprite* heldTool(int n) const { return tools.heldSprite(n); }
    game::ToolPanel tools;
    eng::Sprite* pourPose1 = nullptr;
    eng::Sprite* pourStream = nullptr;
    eng::Sprite* pourPose2 = nullptr;
    eng::ParticleSystem* waterParticle = nullptr;
    int activeTool = 0;  // 0 none, 1-3 that bowl tool is held, 4 stirring
    int mixCount = 0;

private:
    void addBackdrop();
    void addBowl();
    void addTools();
    void addPourPoses();

    bool pickMixer();
    bool pickTool();
    void stir(eng::Vec2 p);
    void moveHeldTool(eng::Vec2 p);
    void startPour(int tool);
    void finishPour(int tool);
    void putSpoonIn();
    void pasteDone();
    void returnHeldTool(int tool);


    const PasteBowlDesign& design_;
    game::PasteHost* host_;
};

class SpaHaldiMaker : public PasteBowl {
public:
    explicit SpaHaldiMaker(game::PasteHost* host) : PasteBowl(kSpaBowlDesign, host) {}
    const char* className() const override { return "SpaHaldiMaker"; }
};

class HaldiMaker : public PasteBowl {
public:
    explicit HaldiMaker(game::PasteHost* host) : PasteBowl(kHaldiBowlDesign, host) {}
    const char* className() const override { return "HaldiMaker"; }
};

// The paste bowl inside the running scene (null when there is none).
PasteBowl* findPasteBowl();

// The built-in player's moves for the bowl, for the scripts of the scenes that open it: waits until the
// popup can be used, drags the powder, the water and the spoon onto the bowl (waiting out each pour),
// stirs 160 moves and waits until the popup is gone.
game::PlayScript& addPasteBowlSteps(game::PlayScript& script, const PasteBowlDesign& design);
