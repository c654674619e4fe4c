// The couple at tea: the sofa, the girl and the boy as skeletal figures idling in a shy conversation,
// and the tea table in front of them. The main menu and the proposal scene show the same room.
#pragma once
#include "engine/base/Geometry.h"

namespace eng {
class Node;
class SkeletonAnimation;
}  // namespace eng

namespace game {

struct CoupleAtTea {
    eng::SkeletonAnimation* bride = nullptr;
    eng::SkeletonAnimation* groom = nullptr;
};

// Where the plate of toast stands on the table (the proposal's place; the menu moves it clear of its
// play button).
inline constexpr eng::Vec2 kTeaPlateAt{360, 364};

// Adds the sofa, the figures (at `figureScale`) and the table with the tea set to `room`, in that
// order, so the table hides the figures' legs. The figures play their two clips again and again.
CoupleAtTea addCoupleAtTea(eng::Node* room, float figureScale = 1.0f, eng::Vec2 plateAt = kTeaPlateAt);

}  // namespace game
