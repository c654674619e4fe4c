/*
 * Keeps a list of controls whose armed state lives solely in each node's opacity, so arming,
 * disarming and testing all write or read the node itself. add() gives out list positions as
 * control numbers, arm() and armGroup() rest the others before raising the chosen ones, and hit()
 * searches the armed controls for the one that takes a touch. Nodes are held as bare pointers, so
 * they must stay alive as long as the script is used.
 */
#include "app/ArmedScript.h"

#include <algorithm>

#include "app/SceneKit.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace game {

int ArmedScript::add(eng::Node* control, Marks marks, std::optional<eng::Rect> area) {
    // The entry is stored even without a node, so the numbers of later controls do not shift;
    // valid() then turns it away.
    if (!control) eng::log::warn("ArmedScript: a control without a node was added; it never reacts");
    controls_.push_back({control, marks, area});
    if (control) control->setOpacity(marks.resting);
    return size() - 1;
}

void ArmedScript::arm(int control) {
    if (!valid(control)) return;
    // Testing marked() rather than isArmed() also rests a control that is armed but hidden.
    // Controls at some other mark, such as a used-up 150, keep it.
    for (int c = 0; c < size(); ++c)
        if (c != control && marked(c)) disarm(c);
    controls_[control].node->setOpacity(controls_[control].marks.armed);
}

void ArmedScript::arm(int control, const HintGesture& g) {
    // Checked here too, because arm(control) returns quietly on a bad number and the hand would
    // still show the gesture.
    if (!valid(control)) return;
    arm(control);
    hint(g);
}

void ArmedScript::armGroup(const std::vector<int>& group) {
    auto inGroup = [&group](int c) { return std::find(group.begin(), group.end(), c) != group.end(); };
    for (int c = 0; c < size(); ++c)
        if (!inGroup(c) && marked(c)) disarm(c);
    for (int c : group)
        if (valid(c)) controls_[c].node->setOpacity(controls_[c].marks.armed);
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

std::vector<int> ArmedScript::armedControls() const {
    std::vector<int> all;
    for (int c = 0; c < size(); ++c)
        if (isArmed(c)) all.push_back(c);
    return all;
}

eng::Vec2 ArmedScript::inControlSpace(const Control& c, eng::Vec2 p) const {
    const eng::Node* parent = c.node->parent();
    if (!space_ || !parent || parent == space_) return p;
    return parent->convertToNodeSpace(space_->convertToWorldSpace(p));
}

int ArmedScript::hit(eng::Vec2 p, bool mustBeIdle) const {
    // A busy control does not end the search: with mustBeIdle, another armed control under the
    // same point can still take the touch.
    for (int c : armedControls()) {
        const Control& ctl = controls_[c];
        eng::Vec2 at = inControlSpace(ctl, p);
        bool in = ctl.area ? ctl.area->containsPoint(at) : inside(ctl.node, at);
        if (in && (!mustBeIdle || notBusy(ctl.node))) return c;
    }
    return -1;
}

eng::Node* ArmedScript::node(int control) const { return valid(control) ? controls_[control].node : nullptr; }

}  // namespace game
