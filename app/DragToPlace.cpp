#include "app/DragToPlace.h"

#include "app/SceneKit.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace game {

bool DropTarget::heldOver(const eng::Sprite* held) const {
    if (!held) return false;
    if (kind == Kind::Area) return area.containsPoint(held->position());
    return inside(held, point);
}

int DragToPlace::add(const Item& item) {
    items_.push_back(item);
    if (item.carriedItself) items_.back().held = item.resting;
    else if (item.held) item.held->setPosition(kParkPosition);
    return size() - 1;
}

bool DragToPlace::idle(int i) const {
    if (!valid(i)) return false;
    const Item& it = items_[i];
    return (!it.resting || notBusy(it.resting)) && (!it.held || notBusy(it.held));
}

bool DragToPlace::pick(int i, eng::Vec2 finger) {
    if (!valid(i) || !idle(i)) return false;
    active_ = i;
    Item& it = items_[i];
    if (it.carriedItself) {
        if (it.resting) it.home = it.resting->position();
    } else if (it.held) {
        it.held->setPosition(finger + it.offset);
    }
    return true;
}

bool DragToPlace::follow(eng::Vec2 finger) {
    if (!valid(active_)) return false;
    if (items_[active_].held) items_[active_].held->setPosition(finger + items_[active_].offset);
    return true;
}

bool DragToPlace::over(const DropTarget& target) const {
    return valid(active_) && target.heldOver(items_[active_].held);
}

int DragToPlace::drop() {
    int i = active_;
    active_ = kNone;
    if (valid(i) && items_[i].held) items_[i].held->setPosition(kParkPosition);
    return i;
}

int DragToPlace::release(float seconds, float lockSeconds, std::function<void()> landed) {
    int i = active_;
    active_ = kNone;
    if (valid(i)) flyHome(i, seconds, lockSeconds, std::move(landed));
    return i;
}

void DragToPlace::flyHome(int i, float seconds, float lockSeconds, std::function<void()> landed,
                          const eng::Vec2* from) {
    if (!valid(i)) return;
    if (i == active_) active_ = kNone;
    eng::Sprite* held = items_[i].held;
    if (lockSeconds > 0 && owner_) owner_->touchStop(lockSeconds);
    if (!held) {
        if (landed) landed();
        return;
    }
    if (from) held->setPosition(*from);
    // A carried item may still be in its press bounce; it finishes on the way.
    if (!items_[i].carriedItself) held->stopAllActions();
    const eng::Vec2 restsAt = items_[i].carriedItself ? items_[i].home : kParkPosition;
    held->runAction(eng::Sequence::create(eng::MoveTo::create(seconds, items_[i].home),
                                          eng::Place::create(restsAt),
                                          eng::CallFunc::create([landed = std::move(landed)] {
                                              if (landed) landed();
                                          })));
}

}  // namespace game
