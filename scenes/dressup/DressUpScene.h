// The dress-ups of the bride (level 14, DressUp) and of the groom (level 9, DressUp2): one scene on the
// choice strip with their differences as data. A figure stands on a stage layer in the middle; the
// categories sit on the left (buttons in a strip, or icons on a panel), their items on the right (one
// strip that swaps its thumbnails, or a strip per category). Each choice changes one layer of the figure
// and is written to the shared table of that figure (SetItem or MenSetItem). Once every category has
// been used in this visit the level completes after the design's delay, and the share button offers a
// picture of the figure.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/ChoiceStrip.h"

namespace eng {
class Button;
class Sprite;
}  // namespace eng

struct DressCategory {
    game::ChoiceCategory choice;  // number, thumbnails, burst points (in the stage layer)
    const char* layerFormat;      // the layer's picture for item n, filled like the thumbnails
    int slot;                     // the entry of the figure's table that remembers the choice
};

struct PanelPlacement {
    const char* file;
    eng::Vec2 at;
    eng::Vec2 scale{1, 1};
};

// How the stage layer fits a screen: used when iDiffY >= fromDiffY (the first match of the list wins).
struct StageFit {
    float fromDiffY;
    float scale;
    eng::Vec2 offset;
};

struct DressDesign {
    const char* background;
    bool backgroundOnBottomEdge;     // anchored at its bottom centre on the screen's bottom edge
    std::vector<PanelPlacement> panels;
    std::vector<DressCategory> categories;
    int* table;                      // SetItem or MenSetItem

    // Categories: buttons in a vertical strip (with `categoryButtons` pictures), or icon sprites.
    bool categoriesInStrip;
    game::StripLayout categoryLayout;  // container width and buttons' x in "MVPanel2.png" widths
    eng::Size categoryViewFraction;    // the view, as a fraction of "MVPanel2.png"
    game::StripEntrance categoryEntrance;
    const char* categoryButtons;       // "%d" = the category's number
    std::vector<eng::Vec2> iconPositions;
    // A glow behind the open category's button or icon, so the player sees from the first frame which
    // category the item strip shows and that the buttons beside it choose another.
    const char* currentMarker;

    // Items: one strip for all categories (swapped out and in) or one strip per category.
    bool stripPerCategory;
    game::StripLayout itemLayout;
    eng::Size itemViewFraction;      // the view, as a fraction of "MVPanel2.png"
    bool itemWidthsInPanels;         // the container's width and the buttons' x are in its widths too
    game::StripEntrance itemEntrance;
    float stripSlide, stripOutSeconds, stripPause, stripInSeconds;
    float stripScrollSeconds;        // a category's own strip, once in, scrolls back to its first items

    game::ChoiceStrip::Rules rules;
    std::vector<StageFit> stageFits;
    float stageShiftX;
    float compactDrop;               // screens with iDiffY < 100: the layer drops, the HUD stays (0 = none)
    float compactBackgroundScale;

    const char* shareEvent;
    // The stage in the share picture (the design window at scale 1): the whole figure from the carpet to
    // the top of the head, turban or hair with room above, whatever the screen.
    float shareStageScale;
    eng::Vec2 shareStageOffset;
};

class DressUpScene : public game::ChoiceScene {
public:
    static constexpr int kHudZ = 1000, kShareZ = 1000;

    bool init() override;
    bool onTouchBegan(const eng::Touch& t) override;
    // Handlers of the category buttons and of the item buttons.
    void MItem(eng::Button* sender);
    void SelectItem(eng::Button* sender);

    const DressDesign& design() const { return *design_; }
    game::ButtonStrip& itemStrip(int category) { return *choices.stripOf(category); }
    // No strip is sliding or scrolling (the built-in player waits for this before it taps).
    bool stripsAtRest() const;

    eng::Node* stageLayer = nullptr;
    game::ButtonStrip categoryStrip;
    std::vector<eng::Sprite*> toolIcons;
    eng::Sprite* currentMarker = nullptr;
    // The button or icon of a category (nullptr for an unknown number).
    eng::Node* categoryNode(int number) const;
    std::vector<eng::Sprite*> categoryLayers;  // by category number (index 0 unused)

protected:
    explicit DressUpScene(const DressDesign& d) : design_(&d) {}
    // The figure on the stage layer: fills categoryLayers.
    virtual void createBody() = 0;

private:
    void addCategories();
    void addCurrentMarker();
    void markCurrentCategory();
    void addItemStrips();
    void fitStage();
    void openCategory(int number);
    void share();

    const DressDesign* design_;
};
