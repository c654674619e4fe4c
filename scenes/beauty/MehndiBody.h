// The bride's hand (level 11) and her feet (level 12) as two rows of data for the three mehndi scenes:
// the selection, the application and the ornaments. Everything in which the hand and the foot differ
// lives here (files, places, check points, drops, work areas, bursts, ornament categories); the scenes
// read the row that isHandMehndi picks and have no second code path.
#pragma once
#include <string>
#include <vector>

#include "app/ChoiceStrip.h"
#include "engine/base/Geometry.h"

struct MehndiPlace {
    const char* file;
    eng::Vec2 at;
};

struct MehndiOrnament {
    int category;
    const char* icon;
    eng::Vec2 iconAt;  // before the bottom edge's iDiffY is taken off
    const char* layerStart;  // the layer's picture until the first choice (invisible until then)
    eng::Vec2 layerAt;
};

struct MehndiBody {
    const char* background;
    MehndiPlace shadow, body;
    // Design n is the format with n; the foot's fixed toe part is number 0 of the same formats.
    const char* pasteFormat;
    const char* stainFormat;
    const char* thumbFormat;
    eng::Vec2 designAt;
    bool hasToePart;
    eng::Vec2 toePartAt;
    MehndiPlace nail;   // no file for the hand
    MehndiPlace cloth;  // no file for the hand; anchored at its bottom centre

    // Selection: where a choice bursts.
    std::vector<eng::Vec2> choiceBursts;

    // Application.
    std::vector<eng::Vec2> tracePoints;  // the cone's check points, the same for every design
    int traceThreshold;                  // the cone's step ends when no more than this many remain
    std::vector<eng::Vec2> dropPositions;
    eng::Rect workA, workB;              // where the rub tool and the shower count
    std::vector<eng::Vec2> toolBursts;

    // Ornaments.
    std::vector<MehndiOrnament> ornaments;
    std::vector<game::ChoiceCategory> categories;
    const char* ornamentFormat;  // with (category, item)
};

const MehndiBody& handMehndi();
const MehndiBody& footMehndi();
// The row of the running level (isHandMehndi).
const MehndiBody& mehndiBody();

// The strip of ten buttons on the mehndi panel (the design choice and the ornaments' items): a view
// `height` high with its lower-left corner at `corner`, as wide as the screen, its container 1.95 times
// as wide, buttons 150 apart from 90. On a frame wider than 3:4 the view reaches into both side bands and
// its container grows by as much, so at either end of the scroll the buttons stand where they do on a 3:4
// screen.
game::StripLayout mehndiStrip(float height, eng::Vec2 corner);

// "HMMehndi%d.png" with 3 -> "HMMehndi3.png".
std::string mehndiPicture(const char* format, int n);

