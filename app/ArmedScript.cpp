/*
 * Holds the routine's state in the opacity of the controls' nodes, with no separate record of
 * which one is armed. Arming rests whatever else carries its armed mark before marking the new
 * control, and a touch is then tested against the armed control alone. The node pointers are
 * borrowed, so the nodes must outlive the calls made here.
 */
#include "app/ArmedScript.h"

#include "app/SceneKit.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace game {

int ArmedScript::add(eng::Node* control, Marks marks, std::optional<eng::Rect> area) {
    if (!control) eng::log::warn("ArmedScript: a control without a node was added; it never reacts");
    // A null control still takes a slot, so the numbers follow the order of the calls: with the
    // second of three null, the others are still 0 and 2, and valid() turns number 1 away.
    controls_.push_back({control, marks, area});
    if (control) control->setOpacity(marks.resting);
    return size() - 1;
}

void ArmedScript::arm(int control) {
    if (!valid(control)) return;
    // Tests marked() and not isArmed(), so that a tool hidden while it is carried goes back to
    // rest too.
    for (int c = 0; c < size(); ++c)
        if (c != control && marked(c)) disarm(c);
    controls_[control].node->setOpacity(controls_[control].marks.armed);
}

void ArmedScript::arm(int control, const HintGesture& g) {
    if (!valid(control)) return;
    arm(control);
    hint(g);
}

void ArmedScript::hint(const HintGesture& g) const { showHint(hand_, g); }

void ArmedScript::disarm(int control) {
    if (valid(control)) controls_[control].node->setOpacity(controls_[control].marks.resting);
}

void ArmedScript::disarm(int control, uint8_t mark) {
    if (valid(control)) controls_[control].node->setOpacity(mark);
}

bool ArmedScript::isArmed(int control) const {
    if (!valid(control)) return false;
    const Control& c = controls_[control];
    return c.node->isVisible() && c.node->opacity() == c.marks.armed;
}

bool ArmedScript::marked(int control) const {
    return valid(control) && controls_[control].node->opacity() == controls_[control].marks.armed;
}

int ArmedScript::armedControl() const {
    for (int c = 0; c < size(); ++c)
        if (isArmed(c)) return c;
    return -1;
}

int ArmedScript::hit(eng::Vec2 p, bool mustBeIdle) const {
    int c = armedControl();
    if (c < 0) return -1;
    const Control& ctl = controls_[c];
    bool in = ctl.area ? ctl.area->containsPoint(p) : inside(ctl.node, p);
    if (!in || (mustBeIdle && !notBusy(ctl.node))) return -1;
    return c;
}

eng::Node* ArmedScript::node(int control) const { return valid(control) ? controls_[control].node : nullptr; }

}  // namespace game
