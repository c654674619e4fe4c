// A panel of tools. Each tool has a sprite on the panel and, when it can be used, a held copy that
// follows the finger while the tool is in use (often a different picture of the tool at work). State
// lives in the panel sprite's opacity (see SceneKit.h): only a visible tool at 255 can be picked, a used
// or not yet usable tool is dimmed to 150.
//
// Slots are addressed by the scene's own tool numbers; a slot without a held copy (a decoration) is
// never picked.
#pragma once
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}

namespace game {

class ToolPanel {
public:
    // Puts a tool into slot `index`. Its home (where the held copy flies back to) is the panel sprite's
    // position now; the held copy is parked.
    void set(int index, eng::Sprite* onPanel, eng::Sprite* held);
    // Records every panel sprite's current position as its home.
    void recordHomes();

    // The first slot of `order` whose panel sprite contains p and is armed (visible, opacity 255), or -1.
    // With `idleOnly`, a panel sprite that runs an action (its press bounce, a slide) is passed over too.
    int pick(eng::Vec2 p, const std::vector<int>& order, bool idleOnly = false) const;
    // The picked tool leaves the panel: its panel sprite hides and the held copy appears at `heldAt`.
    void take(int index, eng::Vec2 heldAt);
    void follow(int index, eng::Vec2 heldAt);
    // The held copy flies home over `seconds`, is parked, the panel sprite shows again, then `done` runs.
    void flyBack(int index, float seconds, std::function<void()> done = {});
    // The held copy vanishes at once; the panel sprite stays hidden (the tool has been used up in place).
    void park(int index);
    void dim(int index);

    // Null where the slot has no such sprite (or no slot).
    eng::Sprite* panelSprite(int index) const;
    eng::Sprite* heldSprite(int index) const;
    eng::Vec2 home(int index) const;
    int size() const { return static_cast<int>(panelTools.size()); }

private:
    // By slot; null where a slot has no sprite.
    std::vector<eng::Sprite*> panelTools;
    std::vector<eng::Sprite*> heldTools;
    std::vector<eng::Vec2> homePositions;

    void grow(int index);
    bool valid(int index) const { return index >= 0 && index < size(); }
};

}  // namespace game
