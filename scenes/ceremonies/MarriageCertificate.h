// The nikah (level 16). The ceremony plays by itself: first the bride's side (the qazi asks three times,
// she accepts three times), then the groom's side, then both sides give way to the marriage certificate.
// The couple sign it: the groom's pen drawn along the groom's line rubs his name into view, then the
// bride's pen along hers. A picture of the bare certificate lies over the name labels and every stroke
// of the pen erases it (the brush coverage measure); seven checkpoints lie along each line and any six of
// them, one per move of the finger, complete a signature. Progress stays when the finger lifts.
//
// The pens are items of the drag model, each carried itself: a pen can be picked while it is armed
// (opacity 255) and runs nothing but its pulse. When both have signed, the share button takes the HUD
// level button's place and shares a picture of the signed certificate.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/BrushCoverage.h"
#include "app/ChoiceStrip.h"
#include "app/DragToPlace.h"

namespace eng {
class Label;
class Node;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class MarriageCertificate : public game::ChoiceScene {
public:
    // Pens and signature lines by number (index 0 is unused, so the numbers read as in the level).
    static constexpr int kNoPen = 0, kGroomPen = 1, kBridePen = 2, kPenCount = 2;
    static constexpr int kCheckpointsPerLine = 7;
    // A signature is complete when at most this many checkpoints remain.
    static constexpr int kCheckpointsLeftAtMost = 1;
    // The name labels' box, and the bytes from which a name sits higher.
    static constexpr float kNameBoxWidth = 135, kNameBoxHeight = 66;
    static constexpr size_t kRaisedNameBytes = 8;
    static constexpr float kNameY = 165, kRaisedNameY = 185;
    // Where the pen tip writes, from the finger (the stamps and the probe).
    static constexpr eng::Vec2 kNibFromFinger{-28, -68};

    enum class Stage { Ceremony, GroomSigning, GroomSigned, BrideSigning, BrideSigned, Complete };

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "MarriageCertificate"; }
    bool init() override;

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    Stage stage() const { return stage_; }
    // Whether the pen can be picked up now: armed and running nothing but its pulse.
    bool penReady(int pen) const;
    // The checkpoints of a line, in list order.
    static const std::array<eng::Vec2, kCheckpointsPerLine>& checkpoints(int pen);
    // Where the finger holds the pen for its nib to touch `nib`.
    static eng::Vec2 fingerFor(eng::Vec2 nib) { return nib - kNibFromFinger; }
    // Where a name's label stands: its box's bottom centre, higher for a name of 8 bytes or more.
    static eng::Vec2 nameLabelAt(int pen, const std::string& name);
    // The date as the certificate prints it (the form's day, month and year; blanks left blank).
    static std::string dateText(const std::string& day, const std::string& month, const std::string& year);

    // Scene fields: non-owning references into this layer's tree.
    eng::Node* boyLayer = nullptr;
    eng::Node* girlLayer = nullptr;
    eng::SkeletonAnimation* nikahFigure = nullptr;
    eng::Sprite* certificate = nullptr;
    eng::Label* groomName = nullptr;
    eng::Label* brideName = nullptr;
    eng::Label* dateLabel = nullptr;
    std::array<eng::Sprite*, kPenCount + 1> pens{};
    game::BrushCoverage coverage;
    int selectedPen = kNoPen;

private:
    void createBoyLayer();
    void createGirlLayer();
    void createMainLayer();
    void addCeremonyLayer(eng::Node* layer, const char* backdrop);
    void addTableFront(eng::Node* layer);
    void startCeremony();
    void armPen(int pen);
    void pulse(eng::Sprite* pen);
    void showPenHint(int pen);
    void pickPen(int pen);
    void sign();
    void signatureDone(int pen);
    void groomSigned();
    void brideSigned();
    void share();

    game::DragToPlace drag_{this};
    std::array<int, kPenCount + 1> penItems_{};
    Stage stage_ = Stage::Ceremony;
};

// The built-in player's script: waits out the ceremony, signs both lines, shares, taps next.
void registerMarriageCertificateScript();
