// Level 18: decorating the bridal room. Four tool icons on the bottom panel each open the one strip of
// five choices for a part of the room (the lamps on the floor, the bed's sheets and canopy, the flower
// strings, the wall); the strip rises into view with its close button while the icons sink away, and a
// choice changes its part of the room at once. The sheets and canopy change two layers: the drapes in front
// of the bed and the canopy's back cloth behind it. Once all four parts have been chosen in this visit the
// level completes (there is no share picture here). The room's layers are the wedding night's room too.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "app/ChoiceStrip.h"
#include "app/SceneKit.h"

namespace eng {
class Button;
class Scene;
class Sprite;
}  // namespace eng

class BedRoom : public game::ChoiceScene {
public:
    static constexpr int kCategories = 4;
    static constexpr int kItems = 5;
    static constexpr int kBedSheets = 2;  // the category with a companion layer behind the bed
    static constexpr float kStripRise = 1000;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "BedRoom"; }
    bool init() override;
    void addScroll();
    void ViewScale() {}

    // The handler of the item buttons and of the close button (tag 0), touch-ended only.
    void MainItemSelect(eng::Button* sender);
    bool onTouchBegan(const eng::Touch& t) override;

    eng::Sprite* floorSprite = nullptr;                  // its marker opacity: the level is complete
    std::array<eng::Sprite*, kCategories + 1> categoryLayers{};  // by category (1 to 4)
    eng::Sprite* canopyBack = nullptr;                   // the companion of the sheets and canopy
    std::vector<eng::Sprite*> roomLayers;                // every layer of the room, bottom to top
    std::array<eng::Sprite*, kCategories + 1> toolIcons{};       // by category (1 to 4)
    eng::Sprite* panelBack = nullptr;
    eng::Sprite* panelFront = nullptr;
    eng::Button* closeButton = nullptr;

    game::ButtonStrip& itemStrip() { return choices.itemStrips.front(); }

private:
    void addRoom();
    void addPanel();
    void choose(int category, int item);
    std::vector<eng::Node*> icons() const;
};

void registerBedRoomScript();
