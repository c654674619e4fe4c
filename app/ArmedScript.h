// A scripted routine of controls: at any moment one control is armed (or one free-order group of them,
// usable in any order), its opacity carries the mark, the hint hand shows the gesture it wants (a
// HintGesture of the scene kit), and no other control reacts to a touch.
//
// Each control has two opacity marks of its own: the one that means "armed" and the one it rests at
// (a switch may rest at 255 and be armed at 254, a tool rest at 254 or dimmed at 150 and be armed at
// 255). The node's opacity is the state, so a scene that tests a control's opacity and the script
// always agree.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "app/SceneKit.h"
#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace game {

class ArmedScript {
public:
    struct Marks {
        uint8_t armed;
        uint8_t resting;
    };

    // The hint hand that arm() shows (may be null: no hint).
    void setHintHand(eng::Sprite* hand) { hand_ = hand; }
    // The node whose space hit() points are given in (the scene's layer). Once set, each control is
    // tested in its own parent's space, so a control inside a zoomed or moved sub-layer answers where it
    // is seen. Unset, points are taken to be in every control's parent space already.
    void setTouchSpace(const eng::Node* space) { space_ = space; }

    // Adds a control at its resting mark and returns its number. `area`, when given, is the rectangle
    // (in the control's parent space) that answers to touches instead of the node's bounding box.
    int add(eng::Node* control, Marks marks, std::optional<eng::Rect> area = std::nullopt);

    // Arms one control (every other armed control goes back to rest); the hint hand is left alone.
    void arm(int control);
    // The same, and the hint hand shows the gesture.
    void arm(int control, const HintGesture& hint);
    // Arms a free-order group: every control of it at once (every other goes back to rest), each used
    // and disarmed on its own, in whatever order the player likes.
    void armGroup(const std::vector<int>& controls);
    // Only shows a hint; which control is armed does not change.
    void hint(const HintGesture& g) const;
    // The control goes back to its resting mark (a used-up control may be given another mark, e.g. 150).
    void disarm(int control);
    void disarm(int control, uint8_t mark);

    // Armed: visible and at its armed mark.
    bool isArmed(int control) const;
    // At its armed mark, shown or not (a tool being carried hides its resting sprite but stays armed).
    bool marked(int control) const;
    // The armed control (the first of a group), or -1.
    int armedControl() const;
    // Every armed control, in the order they were added.
    std::vector<int> armedControls() const;
    // The control that takes a touch at p: an armed one, when p lies in its area, it is visible and (if
    // asked) it runs no action (the first such in the order they were added). Any other control,
    // whatever its state, gives -1.
    int hit(eng::Vec2 p, bool mustBeIdle = false) const;

    eng::Node* node(int control) const;
    int size() const { return static_cast<int>(controls_.size()); }

private:
    struct Control {
        eng::Node* node;
        Marks marks;
        std::optional<eng::Rect> area;
    };
    bool valid(int c) const { return c >= 0 && c < size() && controls_[c].node; }
    // p (in the touch space) in the space the control's area and bounding box are in.
    eng::Vec2 inControlSpace(const Control& c, eng::Vec2 p) const;
    std::vector<Control> controls_;
    eng::Sprite* hand_ = nullptr;
    const eng::Node* space_ = nullptr;
};

}  // namespace game
