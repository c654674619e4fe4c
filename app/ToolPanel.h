// A panel of tools: drag to place (DragToPlace.h) with the panel's options. Each tool has a sprite on
// the panel and, when it can be used, a held copy that follows the finger while the tool is in use
// (often a different picture of the tool at work). The panel sprite hides while its copy is out, and
// state lives in its opacity (see SceneKit.h): only a visible tool at 255 can be picked, a used or not
// yet usable tool is dimmed to 150.
//
// Slots are addressed by the scene's own tool numbers; a slot without a held copy (a decoration) is
// never picked.
#pragma once
#include <functional>
#include <vector>

#include "app/DragToPlace.h"
#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}

namespace game {

class ToolPanel {
public:
    ToolPanel();

    // Puts a tool into slot `index`. Its home (where the held copy flies back to) is the panel sprite's
    // position now; the held copy is parked.
    void set(int index, eng::Sprite* onPanel, eng::Sprite* held);
    // Records every panel sprite's current position as its home.
    void recordHomes() { drag_.recordHomes(); }

    // The first slot of `order` whose panel sprite contains p and is armed (visible, opacity 255), or -1.
    // With `idleOnly`, a panel sprite that runs an action (its press bounce, a slide) is passed over too.
    int pick(eng::Vec2 p, const std::vector<int>& order, bool idleOnly = false) const;
    // The picked tool leaves the panel: its panel sprite hides and the held copy appears at `heldAt`.
    void take(int index, eng::Vec2 heldAt) { drag_.hold(index, heldAt); }
    void follow(int index, eng::Vec2 heldAt) { drag_.place(index, heldAt); }
    // The held copy flies home over `seconds`, is parked, the panel sprite shows again, then `done` runs.
    void flyBack(int index, float seconds, std::function<void()> done = {});
    // The held copy vanishes at once; the panel sprite stays hidden (the tool has been used up in place).
    void park(int index) { drag_.park(index); }
    void dim(int index) { drag_.dim(index); }

    // Null where the slot has no such sprite (or no slot).
    eng::Sprite* panelSprite(int index) const;
    eng::Sprite* heldSprite(int index) const;
    eng::Vec2 home(int index) const;
    int size() const { return drag_.size(); }

    // The drag model underneath.
    DragToPlace& drag() { return drag_; }
    const DragToPlace& drag() const { return drag_; }

private:
    DragToPlace drag_;
};

}  // namespace game
