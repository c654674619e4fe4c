// Drag to place: an item resting at home is picked up, a held copy of it (or the item itself) follows
// the finger at an offset, each move of the finger tests what is held against the item's targets, and
// an item that is let go (or whose work is done) flies back home in a given time, optionally under the
// touch lock.
//
// The items differ only in data (the options of Item): whether the finger carries a copy or the item
// itself, whether the resting sprite hides while its copy is out, whether the flight ends with the copy
// parked or standing at home, whether home is taken from where the item stands at the pick (items that
// slide in), and the opacity mark a pick by touch asks of the resting sprite. What makes an item too busy
// to be picked is a rule the scene may replace (by default: either sprite runs an action).
//
// The scene decides what a hit means; this class only answers "is the held item over the target now".
// Drops are tested only while the finger moves: lifting the finger over a target does nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"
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
    eng::Rect area;     // Area: the held sprite's position lies in this rectangle
    eng::Vec2 point;    // Point: the held sprite's bounding box holds this point

    static DropTarget inArea(eng::Rect r) { return {Kind::Area, r, {}}; }
    static DropTarget atPoint(eng::Vec2 p) { return {Kind::Point, {}, p}; }
    bool heldOver(const eng::Sprite* held) const;
};

class DragToPlace {
public:
    // How a held copy's flight home ends.
    enum class Landing {
        Park,   // the copy is parked (the resting sprite stands for the item at home)
        Stand,  // the copy stays standing at home
    };
    struct Item {
        eng::Sprite* resting = nullptr;  // at home; the touch picks it
        eng::Sprite* held = nullptr;     // the copy that follows the finger; parked while idle
        eng::Vec2 offset;                // held sprite = finger + offset
        eng::Vec2 home;                  // where the held sprite flies back to
        // The item itself is carried (`held` is `resting`, no copy): it is not parked when added, it
        // stays where it is when picked (its home becomes that place) until the finger moves, and it
        // stays at home when its flight ends; its own actions (a press bounce) go on during the flight.
        bool carriedItself = false;
        bool hidesWhileHeld = false;     // a copy's resting sprite hides from the pick until the flight lands
        Landing landing = Landing::Park;
        bool homeAtPick = false;         // home is where the resting sprite stands when it is picked
        std::optional<uint8_t> pickMark; // a pick by touch asks the resting sprite to be visible at this opacity
    };
    // Whether an item is too busy to be picked now.
    using BusyRule = std::function<bool(const Item&)>;
    static constexpr int kNone = -1;

    // The rules the game's scenes use.
    static bool eitherSpriteActs(const Item& item);   // the default: a bounce, a flight, a slide
    static bool restingSpriteActs(const Item& item);  // only the resting sprite counts (its press bounce)
    // Busy unless the resting sprite runs exactly `n` actions (e.g. its idle wobble and nothing else).
    static BusyRule unlessRunning(size_t n);
    // Busy unless the resting sprite runs exactly one action and it is the one tagged `actionTag` (a
    // pulse that marks the item as waiting; a flight or a bounce beside it, or no action, is busy).
    static BusyRule unlessOnlyRunning(int actionTag);

    // `owner` runs the touch lock of flyHome.
    explicit DragToPlace(GameLayer* owner = nullptr) : owner_(owner) {}
    void setOwner(GameLayer* owner) { owner_ = owner; }
    void setBusyRule(BusyRule rule) { busy_ = rule ? std::move(rule) : BusyRule(eitherSpriteActs); }

    // Adds an item (its held copy parked) and returns its number.
    int add(const Item& item);
    // Puts an item at number i (numbers below it that were never given stay empty and are never picked).
    // A negative number is refused with a log line; returns whether the item was put.
    bool put(int i, const Item& item);
    Item& item(int i) { return items_[i]; }
    const Item& item(int i) const { return items_[i]; }
    int size() const { return static_cast<int>(items_.size()); }
    // Null for a number that holds no item.
    const Item* find(int i) const { return valid(i) ? &items_[i] : nullptr; }

    // Idle: the busy rule lets the item be picked.
    bool idle(int i) const;
    // The first item of `order` whose resting sprite holds p, which has something to carry, carries its
    // pick mark (if it asks for one) and (with mustBeIdle) is idle; kNone if there is none.
    int itemAt(eng::Vec2 p, const std::vector<int>& order, bool mustBeIdle = true) const;
    // Picks item i if it is idle: it becomes the active item and what it carries goes under the finger.
    bool pick(int i, eng::Vec2 finger);
    // Picks the item itemAt finds under the finger; returns it or kNone.
    int pickAt(eng::Vec2 finger, const std::vector<int>& order);
    // Item i becomes the active one whatever it is doing, its held sprite put at `at` (no offset).
    void hold(int i, eng::Vec2 at);
    int active() const { return active_; }

    // The active item follows the finger. Returns false when nothing is held.
    bool follow(eng::Vec2 finger);
    // What item i carries is put at `at` (no offset), active or not.
    void place(int i, eng::Vec2 at);
    // Whether the active item's held sprite is over the target now.
    bool over(const DropTarget& target) const;

    // The active item ends without a flight: its held sprite (the item itself, if carried itself) is
    // parked; a resting sprite that hid stays hidden (the item was used up in place).
    int drop();
    // The same for item i, active or not.
    void park(int i);
    // The active item ends where it stands now: no flight and not parked (its work goes on there, e.g.
    // shrinking away where it was used). Returns it, or kNone.
    int leave();
    // The active item is let go: what it carries flies from where it is (or from `from`) to the item's
    // home in `seconds`, lands (see Landing; a resting sprite that hid shows again), then `landed` runs.
    // With lockSeconds > 0 the owner's touch lock holds that long. Returns the item let go, or kNone.
    int release(float seconds, float lockSeconds = 0, std::function<void()> landed = {});
    // The same flight for an item that is not (or no longer) the active one.
    void flyHome(int i, float seconds, float lockSeconds = 0, std::function<void()> landed = {},
                 const eng::Vec2* from = nullptr);
    // The same flight as an action for the held sprite, for a scene that chains it after its own work
    // on that sprite (a tool that pours or knocks, then goes home): run it on item(i).held. An item with
    // nothing to carry lands at once and gets an empty action.
    eng::ActionPtr homeFlight(int i, float seconds, std::function<void()> landed = {});

    // Every item's home becomes where its resting sprite stands now (after a panel slid in).
    void recordHomes();
    // The resting sprite is dimmed (kDone): used, or not yet usable; a pick asking for kArmed passes it over.
    void dim(int i);

private:
    bool valid(int i) const { return i >= 0 && i < size(); }
    // Item i becomes the active one: its home taken if it asks, its resting sprite hidden if it asks.
    void begin(int i);
    std::vector<Item> items_;
    int active_ = kNone;
    GameLayer* owner_ = nullptr;
    BusyRule busy_ = eitherSpriteActs;
};

}  // namespace game
