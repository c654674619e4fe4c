// The face spa: a close-up of a face and a tool panel at the bottom whose pages offer the tools of a
// beauty routine one after the other. Masks go on and are washed off by rubbing (the reveal steps of
// BrushCoverage), a towel wipes the drops the shower or the steamer leaves, cucumber slices rest on the
// closed eyes, stray hairs are plucked one by one, and a spray held over the face ends the level.
//
// The bride's spa (FaceSpa) and the groom's (GroomSpa) are one machine, SpaScene, fed with a SpaDesign
// table each: the tools, the pages of the panel, the hint demonstrations, the face rectangle and the
// drops. Each level adds only its face layers, what its snapshots draw and the few steps that are its own.
//
// State between touches lives in the panel sprites' opacity (255 usable, 254 a decoration on show, 150
// used or not yet usable, 0 hidden), the counters, the check points, the canvas and panelPage.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/BrushCoverage.h"
#include "app/PasteHost.h"
#include "app/SceneKit.h"
#include "app/ToolPanel.h"

namespace eng {
class ParticleSystem;
class RenderTexture;
class Sprite;
}  // namespace eng

namespace game {
class PlayScript;
}

class PasteBowl;
class SpaScene;

namespace spa {

enum class Role {
    Decoration,  // a bowl or plate beside the tools; never picked
    MaskBrush,   // spreads a mask (a reveal step)
    Shower,      // washes the mask off (a reveal step) and leaves drops on the skin
    Towel,       // wipes the drops
    Steamer,     // held over the face until drops form
    Cucumber,    // dropped onto a closed eye
    Plucker,     // plucks stray hairs one by one
    Spray,       // held over the face; ends the level
    Trimmer,     // shaves the stubble (a reveal step)
};

// One tool of the panel. Offsets are from the finger; home is the design point before layoutOffsetY.
struct Tool {
    const char* panelFile = nullptr;
    eng::Vec2 home;
    Role role = Role::Decoration;
    const char* heldFile = nullptr;  // the picture that follows the finger (none for decorations)
    eng::Vec2 heldAnchor{0.5f, 0.5f};
    float heldRotation = 0;
    eng::Vec2 pickOffset;   // where the held copy appears on the pick
    eng::Vec2 moveOffset;   // where it follows on every move
    eng::Vec2 probeOffset;  // the hit box of the tool
    eng::Vec2 stampOffset;  // reveal tools: where the strokes erase
    bool closesEyes = false;       // the eye lids close while it is picked
    bool hidesHintOnPick = false;
    const char* loopSound = nullptr;  // plays looped while held
    const char* rubSound = nullptr;   // throttled by playSound while it moves
    float rubGuard = 0;
    // Reveal tools.
    const std::vector<eng::Vec2>* checkPoints = nullptr;
    int bowl = -1;  // the decoration dimmed with it when its step is done
    int next = -1;  // the tool made usable when its step is done

    bool reveals() const { return role == Role::MaskBrush || role == Role::Shower || role == Role::Trimmer; }
};

// The four tools both spas open with, in panel slots 0-3: the paste bowl (a decoration), the first mask
// brush, the shower and the towel. They differ only in where the shower rests and which points the
// mask and its wash measure.
std::vector<Tool> openingTools(float showerHomeX, const std::vector<eng::Vec2>* points);

// A tool that slides onto the panel when a page arrives.
struct SlideIn {
    int tool = 0;
    bool fromNextPage = false;  // first placed a page slide right of where it stops (it left with an earlier page)
    bool fadeIn = false;        // fades in to 255 once it has arrived
    float stopShiftX = 0;       // with fromNextPage: where it stops, from its home
};

// The change away from one page: the tools that slide out, the ones that slide in 1 s later, and what
// happens once the last fading tool has faded in (at once when none fades).
struct PageChange {
    std::vector<int> out;
    std::vector<SlideIn> in;
    std::function<void(SpaScene&)> arrived;
};


struct SpaDesign {
    std::vector<Tool> tools;  // by tool index
    int firstPage = 0;
    std::vector<PageChange> pages;  // by the page being left, from firstPage on
    eng::Rect faceRect;             // the steamer and the spray count while their hit point is inside
    int threshold = 0;              // check points a reveal step may leave
    std::vector<eng::Vec2> drops;   // design points of the water drops on the skin
};

// Reveal parameters shared by both spas.
inline constexpr float kStampScale = 1.5f;
inline constexpr float kProbeScale = 1.5f;
inline constexpr int kHintZ = 90;
inline constexpr int kSteamLimit = 161;  // the count rises by 2 a frame until it passes this
inline constexpr int kSteamFirstDrops = 80;
inline constexpr int kSteamAllDrops = 140;

}  // namespace spa

class SpaScene : public game::GameLayer, public game::PasteHost {
public:
    explicit SpaScene(const spa::SpaDesign& design);

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    // Draws the look before the current reveal step into the canvas, loads its check points and
    // switches the real layers to the look after it.
    virtual void visitAll() = 0;
    // Stroke, measure and completion of the reveal steps.
    void masking();
    // Per frame while the steamer or the spray is in use.
    void steaming();
    // The rub sound of a moving tool, restarted at most once per `t` seconds.
    void playSound(const char* name, float t);
    // A panel page change: the current page slides out, and 1 s later the next one slides in.
    void toolsMoving();
    void toolsMoving1();

    const spa::SpaDesign& design() const { return design_; }
    const spa::Tool& tool(int index) const { return design_.tools[index]; }
    int toolCount() const { return static_cast<int>(design_.tools.size()); }
    // The tool index of the first tool with this role (-1 when there is none).
    int toolWith(spa::Role role) const;

    PasteBowl* pasteBowl = nullptr;
    CommonClass* hud = nullptr;
    int layoutOffsetY = 0;
    eng::Sprite* character = nullptr;
    eng::Sprite* maskLayer = nullptr;
    eng::RenderTexture* maskCanvas = nullptr;
    eng::Sprite* eyeLids = nullptr;
    eng::Sprite* eyeCucumbers[2] = {};  // left, right
    eng::Sprite* probe = nullptr;
    std::vector<eng::Sprite*> waterDrops;
    eng::Sprite* panel = nullptr;
    eng::ParticleSystem* showerParticle = nullptr;
    eng::ParticleSystem* steamParticle = nullptr;
    eng::ParticleSystem* sprayParticle = nullptr;

    game::BrushCoverage coverage;  // the canvas, the probe, the check points and where the last stroke ended
    game::ToolPanel tools;
    eng::Sprite* panelTool(int index) const { return tools.panelSprite(index); }
    eng::Sprite* heldTool(int index) const { return tools.heldSprite(index); }
    eng::Vec2 home(int index) const { return tools.home(index); }
    const std::vector<eng::Vec2>& tracePoints() const { return coverage.tracePoints; }

    int activeTool = 0;
    int panelPage = 0;
    bool needSnapshot = true;
    int stepCount = 0;  // drops left to wipe in a towel step; hairs plucked
    int steamCount = 0;
    unsigned soundId = 0;
    bool soundGuard = false;

    // Starts a hint demonstration (stopping whatever the hand was doing), raised by layoutOffsetY.
    void showHint(const game::HintGesture& demo);

protected:
    // Building blocks of init, in the order the levels use them.
    void addPasteBowl();
    void addHud();
    // After the layers the canvas covers: the canvas and the probe.
    void attachCoverage();
    void addDrops(const std::vector<eng::Vec2>& points);
    void computeLayoutOffset();
    void addPanel();
    // Every tool at its home; the held copies parked; the tool particles on their held copies.
    void addTools();
    void addToolParticles();
    // Every panel tool dimmed to 150; from `firstOffscreen` on they wait a screen width to the right.
    void stowTools(int firstOffscreen);
    // On a short screen the scene moves down 100 under a taller background; the HUD stays put.
    void adjustShortScreen();
    // The tool panel after the body: layout offset, panel, tools, their particles, all stowed.
    void buildPanel(int firstOffscreen);
    // The last steps of init: screen scale, short-screen layout, the touch listener.
    void finishSetup();

    // What a level adds to the shared steps.
    virtual std::vector<eng::Sprite*>& pluckableHairs() = 0;
    virtual void pluckDone() = 0;
    virtual void revealFollowUp(int tool) { (void)tool; }
    virtual void bothCucumbersPlaced() {}

    // The snapshot of a reveal step: the check points, then the listed layers drawn as they look now.
    void takeSnapshot(const std::vector<eng::Node*>& layers, int tool);
    eng::Vec2 slid(int tool, float dx) const;
    // How far a page of tools slides: the frame's width, side bands included.
    static float pageSlideX();

private:
    void pick(int index);
    void putDown();
    void revealDropUnderProbe();
    void revealDone(int tool);
    void wipe();
    void towelDone();
    void steamDone();
    void dropCucumber();
    void cucumbersAway();
    void pluck();
    void slideOut(int tool);
    void showAllDrops();
    void stopToolSound();
    const spa::PageChange* pageChange(int fromPage) const;

    const spa::SpaDesign& design_;
    std::vector<int> pickOrder_;
};

namespace spa {

// The running spa scene, or null.
SpaScene* runningSpa();

// Play script steps, in the running layer's layout coordinates.
// Waits until tool `index` can be picked: at rest on the panel, armed, nothing held, touches open.
void waitForTool(game::PlayScript& s, int index, double timeout = 15);
// Presses on the tool at `pressAt` and moves it so that its hit box passes over every target, `passes`
// times, `secondsPerTarget` each; lifts at the end.
void rubOver(game::PlayScript& s, const SpaScene& scene, int index, eng::Vec2 pressAt,
             const std::vector<eng::Vec2>& targets, int passes = 2, double secondsPerTarget = 0.08);
// Presses on the tool and holds its hit box over the middle of the face rectangle for `seconds`.
void holdOverFace(game::PlayScript& s, const SpaScene& scene, int index, eng::Vec2 pressAt, double seconds);
// The water drops' places on the screen now.
std::vector<eng::Vec2> dropPlaces(const SpaScene& scene);
// Waits for the completion celebration and presses the HUD's next button.
void finishThroughNext(game::PlayScript& s);

}  // namespace spa
