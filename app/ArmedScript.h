// A scripted routine of controls: at any moment at most one control is armed, its opacity carries the
// mark, the hint hand shows the gesture it wants, and no other control reacts to a touch.
//
// Each control has two opacity marks of its own: the one that means "armed" and the one it rests at
// (a switch may rest at 255 and be armed at 254, a tool rest at 254 or dimmed at 150 and be armed at
// 255). The node's opacity is the state, so a scene that tests a control's opacity and the script
// always agree.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace game {

// A looping demonstration of the next gesture by the hint hand (its fingertip is the picture's centre).
struct HintGesture {
    enum class Kind { None, Tap, Drag, Rub };
    Kind kind = Kind::None;
    eng::Vec2 from, to;   // tap: `from` only
    float stay = 0.7f;    // tap: how long the hand stays after fading in
    float dragJump = 100; // drag: the height of the jump from `from` to `to`

    static HintGesture tap(eng::Vec2 at, float stay = 0.7f) { return {Kind::Tap, at, at, stay}; }
    static HintGesture drag(eng::Vec2 from, eng::Vec2 to) { return {Kind::Drag, from, to}; }
    static HintGesture rub(eng::Vec2 a, eng::Vec2 b) { return {Kind::Rub, a, b}; }
};

// Stops the hand, shows it at full opacity and starts the gesture's loop (Kind::None: only shown where
// it is).
//   tap:  fade in 0.15 s, stay, vanish at once, wait 0.2 s
//   drag: rotation 0, place at `from`, wait 0.5 s, jump to `to` in 1 s (one jump) while rotating to 0
//         over 0.8 s
//   rub:  place at `from`, move to `to` in 0.5 s and back in 0.5 s
void showHint(eng::Sprite* hand, const HintGesture& g);
// Stops the hand, hides it and parks it.
void parkHint(eng::Sprite* hand);

class ArmedScript {
public:
    struct Marks {
        uint8_t armed;
        uint8_t resting;
    };

    // The hint hand that arm() shows (may be null: no hint).
    void setHintHand(eng::Sprite* hand) { hand_ = hand; }

    // Adds a control at its resting mark and returns its number. `area`, when given, is the rectangle
    // (in the control's parent space) that answers to touches instead of the node's bounding box.
    int add(eng::Node* control, Marks marks, std::optional<eng::Rect> area = std::nullopt);

    // Arms one control (every other armed control goes back to rest); the hint hand is left alone.
    void arm(int control);
    // The same, and the hint hand shows the gesture.
    void arm(int control, const HintGesture& hint);
    // Only shows a hint; which control is armed does not change.
    void hint(const HintGesture& g) const;
    // The control goes back to its resting mark (a used-up control may be given another mark, e.g. 150).
    void disarm(int control);
    void disarm(int control, uint8_t mark);

    // Armed: visible and at its armed mark.
    bool isArmed(int control) const;
    // At its armed mark, shown or not (a tool being carried hides its resting sprite but stays armed).
    bool marked(int control) const;
    // The armed control, or -1.
    int armedControl() const;
    // The control that takes a touch at p: the armed one, when p lies in its area, it is visible and (if
    // asked) it runs no action. Any other control, whatever its state, gives -1.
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
    std::vector<Control> controls_;
    eng::Sprite* hand_ = nullptr;
};

}  // namespace game
