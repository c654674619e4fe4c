// Drag to place: an item resting in its place is picked up, a held copy of it follows the finger at an
// offset, each move of the finger tests the held copy against the item's targets, and an item that is
// let go (or whose work is done) flies back home in a given time, optionally under the touch lock.
//
// The scene decides what a hit means; this class only answers "is the held copy over the target now".
// Drops are tested only while the finger moves: lifting the finger over a target does nothing.
#pragma once
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}

namespace game {

class GameLayer;

// Where an item may be put down.
struct DropTarget {
    enum class Kind { Area, Point };
    Kind kind = Kind::Area;
    eng::Rect area;     // Area: the held copy's position lies in this rectangle
    eng::Vec2 point;    // Point: the held copy's bounding box holds this point

    static DropTarget inArea(eng::Rect r) { return {Kind::Area, r, {}}; }
    static DropTarget atPoint(eng::Vec2 p) { return {Kind::Point, {}, p}; }
    bool heldOver(const eng::Sprite* held) const;
};

class DragToPlace {
public:
    struct Item {
        eng::Sprite* resting = nullptr;  // in its place; the touch picks it
        eng::Sprite* held = nullptr;     // follows the finger; parked while idle
        eng::Vec2 offset;                // held copy = finger + offset
        eng::Vec2 home;                  // where the held copy flies back to
        // The item itself is carried (`held` is `resting`, no copy): it is not parked when added, it
        // stays where it is when picked (its home becomes that place) until the finger moves, and it
        // stays at home when its flight ends; its own actions (a press bounce) go on during the flight.
        bool carriedItself = false;
    };
    static constexpr int kNone = -1;

    // `owner` runs the touch lock of flyHome.
    explicit DragToPlace(GameLayer* owner = nullptr) : owner_(owner) {}
    void setOwner(GameLayer* owner) { owner_ = owner; }

    // Adds an item (its held copy parked) and returns its number.
    int add(const Item& item);
    Item& item(int i) { return items_[i]; }
    const Item& item(int i) const { return items_[i]; }
    int size() const { return static_cast<int>(items_.size()); }

    // Idle: neither the resting sprite nor the held copy runs an action (a bounce, a flight home).
    bool idle(int i) const;
    // Picks item i if it is idle: it becomes the active item and its held copy goes under the finger.
    bool pick(int i, eng::Vec2 finger);
    int active() const { return active_; }

    // The active item's held copy follows the finger. Returns false when nothing is held.
    bool follow(eng::Vec2 finger);
    // Whether the active item's held copy is over the target now.
    bool over(const DropTarget& target) const;

    // The active item ends without a flight: its held copy is parked (the item was used up in place).
    int drop();
    // The active item is let go: its held copy flies from where it is (or from `from`) to the item's
    // home in `seconds`, is parked, then `landed` runs. With lockSeconds > 0 the owner's touch lock
    // holds that long. Returns the item that was let go, or kNone.
    int release(float seconds, float lockSeconds = 0, std::function<void()> landed = {});
    // The same flight for an item that is not (or no longer) the active one.
    void flyHome(int i, float seconds, float lockSeconds = 0, std::function<void()> landed = {},
                 const eng::Vec2* from = nullptr);

private:
    bool valid(int i) const { return i >= 0 && i < size(); }
    std::vector<Item> items_;
    int active_ = kNone;
    GameLayer* owner_ = nullptr;
};

}  // namespace game
