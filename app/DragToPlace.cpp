/*
 * Keeps a numbered list of items and at most one active item, and moves their sprites as the scene
 * asks. pick() or hold() makes an item active through begin(), follow() moves it, over() tests it,
 * and drop(), leave() or release() ends the drag and returns its number. release() and flyHome()
 * both build their flight with homeFlight(), which a scene may also run itself. Numbers are list
 * positions checked by valid(), so these calls ignore one that is out of range.
 */
#include "app/DragToPlace.h"

#include <string>

#include "app/SceneKit.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace game {

bool DropTarget::heldOver(const eng::Sprite* held) const {
    if (!held) return false;
    if (kind == Kind::Area) return area.containsPoint(held->position());
    return inside(held, point);
}

// A missing sprite counts as not acting, so an empty slot passes as idle here; itemAt() passes it
// over because it has nothing to carry.
bool DragToPlace::eitherSpriteActs(const Item& it) {
    return (it.resting && !notBusy(it.resting)) || (it.held && !notBusy(it.held));
}

bool DragToPlace::restingSpriteActs(const Item& it) { return it.resting && !notBusy(it.resting); }

DragToPlace::BusyRule DragToPlace::unlessRunning(size_t n) {
    // The count must match exactly. With n = 1 an item that only wobbles can be picked, but a
    // bounce on top makes two actions and the item is busy.
    return [n](const Item& it) { return !it.resting || it.resting->numberOfRunningActions() != n; };
}

DragToPlace::BusyRule DragToPlace::unlessOnlyRunning(int actionTag) {
    return [actionTag](const Item& it) {
        return !it.resting || it.resting->numberOfRunningActions() != 1 || !it.resting->actionByTag(actionTag);
    };
}

int DragToPlace::add(const Item& item) {
    put(size(), item);
    return size() - 1;
}

bool DragToPlace::put(int i, const Item& item) {
    if (i < 0) {
        eng::log::warn("DragToPlace: an item was given the negative number " + std::to_string(i) + "; left out");
        return false;
    }
    // The list only grows: putting item 5 into a list of two makes six slots, with 2 to 4 left
    // empty. Growing can move the items, so don't keep a reference from item() across add() or
    // put().
    if (i >= size()) items_.resize(i + 1);
    items_[i] = item;
    // Pointing held at the resting sprite lets the code that moves or flies an item use held
    // alone. Such an item is not parked, as that would take it off its place.
    if (item.carriedItself) items_[i].held = item.resting;
    else if (item.held) item.held->setPosition(kParkPosition);
    return true;
}

bool DragToPlace::idle(int i) const { return valid(i) && !busy_(items_[i]); }

// The sequence of `order` decides between overlapping items. One that fails a test doesn't block
// the touch; the search goes on to the next.
int DragToPlace::itemAt(eng::Vec2 p, const std::vector<int>& order, bool mustBeIdle) const {
    for (int i : order) {
        if (!valid(i)) continue;
        const Item& it = items_[i];
        const bool carries = it.held || it.carriedItself;
        if (!carries || !inside(it.resting, p)) continue;
        if (it.pickMark && !armed(it.resting, *it.pickMark)) continue;
        if (mustBeIdle && !idle(i)) continue;
        return i;
    }
    return kNone;
}

bool DragToPlace::pick(int i, eng::Vec2 finger) {
    if (!idle(i)) return false;
    begin(i);
    // An item carried itself waits for the finger to move; a copy appears under the finger.
    if (!items_[i].carriedItself) place(i, finger + items_[i].offset);
    return true;
}

int DragToPlace::pickAt(eng::Vec2 finger, const std::vector<int>& order) {
    int i = itemAt(finger, order);
    if (i != kNone) pick(i, finger);
    return i;
}

// Callers check the number first. An item that was already active is simply replaced, neither
// parked nor sent home.
void DragToPlace::begin(int i) {
    active_ = i;
    Item& it = items_[i];
    if ((it.homeAtPick || it.carriedItself) && it.resting) it.home = it.resting->position();
    if (it.hidesWhileHeld && !it.carriedItself && it.resting) it.resting->setVisible(false);
}

void DragToPlace::hold(int i, eng::Vec2 at) {
    if (!valid(i)) return;
    // begin() has to run before place(): for an item carried itself, place() moves the very sprite
    // whose position begin() records as home.
    begin(i);
    place(i, at);
}

bool DragToPlace::follow(eng::Vec2 finger) {
    if (!valid(active_)) return false;
    place(active_, finger + items_[active_].offset);
    return true;
}

void DragToPlace::place(int i, eng::Vec2 at) {
    if (!valid(i)) return;
    if (eng::Sprite* s = items_[i].held) s->setPosition(at);
}

bool DragToPlace::over(const DropTarget& target) const {
    return valid(active_) && target.heldOver(items_[active_].held);
}

int DragToPlace::drop() {
    // The number is copied first because park() clears active_. With nothing held, park() ignores
    // kNone and kNone is returned.
    int i = active_;
    park(i);
    return i;
}

void DragToPlace::park(int i) {
    if (!valid(i)) return;
    if (i == active_) active_ = kNone;
    if (eng::Sprite* held = items_[i].held) held->setPosition(kParkPosition);
}

int DragToPlace::leave() {
    int i = active_;
    active_ = kNone;
    return valid(i) ? i : kNone;
}

int DragToPlace::release(float seconds, float lockSeconds, std::function<void()> landed) {
    int i = active_;
    // Cleared before the flight starts, so follow() can't pull the sprite off its way home.
    active_ = kNone;
    if (valid(i)) flyHome(i, seconds, lockSeconds, std::move(landed));
    return i;
}

void DragToPlace::flyHome(int i, float seconds, float lockSeconds, std::function<void()> landed,
                          const eng::Vec2* from) {
    if (!valid(i)) return;
    // Without an owner lockSeconds has no effect. The lock is taken even if the item turns out to
    // have nothing to fly.
    if (lockSeconds > 0 && owner_) owner_->touchStop(lockSeconds);
    const Item& it = items_[i];
    eng::Sprite* flying = it.held;
    if (!flying) {
        homeFlight(i, seconds, std::move(landed));  // nothing flies: it lands at once
        return;
    }
    if (from) flying->setPosition(*from);
    // A carried item may still be in its press bounce; it finishes on the way.
    if (!it.carriedItself) flying->stopAllActions();
    flying->runAction(homeFlight(i, seconds, std::move(landed)));
}

eng::ActionPtr DragToPlace::homeFlight(int i, float seconds, std::function<void()> landed) {
    if (!valid(i)) return eng::DelayTime::create(0);
    if (i == active_) active_ = kNone;
    const Item& it = items_[i];
    eng::Sprite* toShow = it.hidesWhileHeld && !it.carriedItself ? it.resting : nullptr;
    // The landing runs later, when the list may have grown, so it captures the sprite pointer and
    // the callback rather than a reference to the item.
    auto land = [toShow, landed = std::move(landed)] {
        if (toShow) toShow->setVisible(true);
        if (landed) landed();
    };
    if (!it.held) {
        land();
        return eng::DelayTime::create(0);
    }
    const bool parks = !it.carriedItself && it.landing == Landing::Park;
    // The target is copied now; changing home later doesn't bend a flight under way. A parked copy
    // jumps away only after reaching home, and `landed` runs last, with the sprite in its final
    // place.
    return eng::Sequence::create(eng::MoveTo::create(seconds, it.home),
                                 parks ? eng::Place::create(kParkPosition) : eng::Place::create(it.home),
                                 eng::CallFunc::create(std::move(land)));
}

// Call this while carried items are at rest: their resting sprite is the one being dragged, so a
// call during a drag would record the finger's spot as home.
void DragToPlace::recordHomes() {
    for (Item& it : items_)
        if (it.resting) it.home = it.resting->position();
}

void DragToPlace::dim(int i) {
    // Only the opacity changes. An item without a pickMark can still be picked after this.
    if (valid(i) && items_[i].resting) items_[i].resting->setOpacity(kDone);
}

}  // namespace game
