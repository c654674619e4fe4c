// The bride's face: one layered figure for the makeup level (a close-up with her body) and the bride
// dress-up (the same layers at a third of the size above her dress). Eight makeup categories each own
// one layer, showing "MVuse<category><item>.png" with the item stored in SetItem.
#pragma once
#include <array>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace bride {

inline constexpr int kMakeupCategories = 8;

struct FaceOptions {
    bool withBody = true;          // the makeup level draws her shoulders and blouse too
    bool allCategoriesShown = false;  // the dress-up shows every category; the makeup level hides 4, 5, 7, 8
    float shiftX = 0;              // moves every layer (the dress-up's face layer moves them left)
};

// The layers of the face, bottom to top, under `parent`; returns the category layers by category number
// (index 0 is unused).
std::array<eng::Sprite*, kMakeupCategories + 1> createFace(eng::Node* parent, const FaceOptions& options);

// The picture of item `item` of makeup category `category`.
void showItem(eng::Sprite* layer, int category, int item);

}  // namespace bride
