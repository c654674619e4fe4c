/*
 * Tracks a panel's tools in three parallel vectors indexed by slot: the panel sprite, the held
 * copy and the home position. set() fills a slot, and a use then runs pick(), take(), follow() and
 * finally flyBack() or park(). Apart from set(), which grows the vectors, calls with an unknown
 * slot do nothing or answer with null, -1 or the park position.
 */
#include "app/ToolPanel.h"

#include "app/SceneKit.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace game {

// The three vectors must change size together, since valid() checks only panelTools. Slot 5 on an
// empty panel makes size() 6, with slots 0 to 4 null.
void ToolPanel::grow(int index) {
    if (index < size()) return;
    panelTools.resize(index + 1, nullptr);
    heldTools.resize(index + 1, nullptr);
    homePositions.resize(index + 1);
}

void ToolPanel::set(int index, eng::Sprite* onPanel, eng::Sprite* held) {
    if (index < 0) {
        eng::log::warn("ToolPanel: a tool was given the negative slot " + std::to_string(index) + "; left out");
        return;
    }
    grow(index);
    panelTools[index] = onPanel;
    heldTools[index] = held;
    if (onPanel) homePositions[index] = onPanel->position();
    if (held) held->setPosition(kParkPosition);
}

void ToolPanel::recordHomes() {
    for (int i = 0; i < size(); ++i)
        if (panelTools[i]) homePositions[i] = panelTools[i]->position();
}

int ToolPanel::pick(eng::Vec2 p, const std::vector<int>& order, bool idleOnly) const {
    for (int i : order) {
        // Earlier entries of order win where sprites overlap; numbers beyond the panel are
        // skipped.
        if (!valid(i) || !heldTools[i]) continue;
        eng::Sprite* s = panelTools[i];
        if (inside(s, p) && armed(s) && (!idleOnly || notBusy(s))) return i;
    }
    return -1;
}

void ToolPanel::take(int index, eng::Vec2 heldAt) {
    if (!valid(index)) return;
    if (panelTools[index]) panelTools[index]->setVisible(false);
    if (heldTools[index]) heldTools[index]->setPosition(heldAt);
}

void ToolPanel::follow(int index, eng::Vec2 heldAt) {
    if (valid(index) && heldTools[index]) heldTools[index]->setPosition(heldAt);
}

// Without a held copy nothing runs, not even done. The home is read now, so a later recordHomes()
// does not redirect a flight under way.
void ToolPanel::flyBack(int index, float seconds, std::function<void()> done) {
    if (!valid(index) || !heldTools[index]) return;
    eng::Sprite* held = heldTools[index];
    eng::Sprite* onPanel = panelTools[index];
    held->runAction(eng::Sequence::create(
        eng::MoveTo::create(seconds, homePositions[index]), eng::Place::create(kParkPosition),
        eng::CallFunc::create([onPanel, done = std::move(done)] {
            if (onPanel) onPanel->setVisible(true);
            if (done) done();
        })));
}

void ToolPanel::park(int index) {
    if (valid(index) && heldTools[index]) heldTools[index]->setPosition(kParkPosition);
}

void ToolPanel::dim(int index) {
    if (valid(index) && panelTools[index]) panelTools[index]->setOpacity(kDone);
}

eng::Sprite* ToolPanel::panelSprite(int index) const { return valid(index) ? panelTools[index] : nullptr; }
eng::Sprite* ToolPanel::heldSprite(int index) const { return valid(index) ? heldTools[index] : nullptr; }
eng::Vec2 ToolPanel::home(int index) const { return valid(index) ? homePositions[index] : kParkPosition; }

}  // namespace game
