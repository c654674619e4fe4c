/*
 * Keeps a panel's tools as items of a DragToPlace, which holds all the state; the methods here
 * translate slot numbers into its calls and lookups.
 */
#include "app/ToolPanel.h"

#include "app/SceneKit.h"
#include "engine/scene/Sprite.h"

namespace game {

ToolPanel::ToolPanel() { drag_.setBusyRule(DragToPlace::restingSpriteActs); }

void ToolPanel::set(int index, eng::Sprite* onPanel, eng::Sprite* held) {
    // A slot without a panel sprite gets the zero vector as home, whereas home() answers
    // kParkPosition for a slot that does not exist.
    DragToPlace::Item tool{.resting = onPanel, .held = held, .home = onPanel ? onPanel->position() : eng::Vec2{}};
    tool.hidesWhileHeld = true;
    tool.pickMark = kArmed;
    drag_.put(index, tool);
}

int ToolPanel::pick(eng::Vec2 p, const std::vector<int>& order, bool idleOnly) const {
    return drag_.itemAt(p, order, idleOnly);
}

void ToolPanel::flyBack(int index, float seconds, std::function<void()> done) {
    // Without a held copy nothing flies and `done` is dropped, never called.
    if (heldSprite(index)) drag_.flyHome(index, seconds, 0, std::move(done));
}

eng::Sprite* ToolPanel::panelSprite(int index) const {
    const DragToPlace::Item* tool = drag_.find(index);
    return tool ? tool->resting : nullptr;
}
eng::Sprite* ToolPanel::heldSprite(int index) const {
    const DragToPlace::Item* tool = drag_.find(index);
    return tool ? tool->held : nullptr;
}
eng::Vec2 ToolPanel::home(int index) const {
    const DragToPlace::Item* tool = drag_.find(index);
    return tool ? tool->home : kParkPosition;
}

}  // namespace game
