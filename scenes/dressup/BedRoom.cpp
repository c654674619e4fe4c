#include "scenes/dressup/BedRoom.h"

#include <string>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kHudZ = 1000;

// "BR%d%d.png" with (layer, item): the decoration pictures. Layers 1 to 4 are the categories; layer 5 is
// the canopy's back cloth, which always shows the item of the sheets and canopy.
const char* const kDecoration = "BR%d%d.png";  // resources: %d=1..5 %d=1..5
const char* const kThumbnail = "BRthumb%d%d.png";  // resources: %d=1..4 %d=1..5
constexpr int kCanopyBackLayer = 5;

// How a room layer is fitted to the screen.
enum class Fit {
    AsDrawn,
    FillHeight,      // the wall: stretched vertically by bgS to the visible band
    HungFromTopEdge  // the floor: hung from its top edge where it meets the wall, growing downward
};

// The room, bottom to top. A decoration row names its layer and the item it shows at entry.
struct RoomRow {
    const char* file;   // a fixed picture, or nullptr for a decoration layer
    int layer;          // 1 to 5 for a decoration layer
    int startItem;
    eng::Vec2 at;
    bool shownAtStart;
    Fit fit = Fit::AsDrawn;
};
constexpr int kWall = 4, kFloorLamps = 1, kFlowerStrings = 3;
constexpr float kFloorTopAbove = 209;  // the floor's top edge is this far above its half height
constexpr float kFloorScale = 1.3f;
const RoomRow kRoom[] = {
    {nullptr, kWall, 1, {384, 512}, true, Fit::FillHeight},
    {"BRFloor.jpg", 0, 0, {384, kFloorTopAbove}, true, Fit::HungFromTopEdge},
    {nullptr, kFloorLamps, 1, {389, 183}, false},
    {nullptr, kCanopyBackLayer, 5, {382, 588}, true},
    {"BRBack.png", 0, 0, {387, 624}, true},
    {"BRBed.png", 0, 0, {384, 443}, true},
    {"BRFlower.png", 0, 0, {383, 535}, true},
    {"BRFront.png", 0, 0, {387, 536}, true},
    {nullptr, BedRoom::kBedSheets, 5, {382, 588}, true},
    {nullptr, kFlowerStrings, 1, {400, 582}, false},
};

// The categories: what their strip shows and where a choice bursts.
const std::vector<game::ChoiceCategory> kCategoryTable = {
    {kFloorLamps, kThumbnail, {{384, 256}}},
    {BedRoom::kBedSheets, kThumbnail, {{384, 870}}},
    {kFlowerStrings, kThumbnail, {{296, 574}, {504, 574}}},
    {kWall, kThumbnail, {{384, 680}}},
};

// The tool icons on the panel, on the bottom edge (y − iDiffY); icon N opens category N.
const char* const kToolIcon = "BRTool%d.png";  // resources: %d=1..4
const eng::Vec2 kToolIconAt[BedRoom::kCategories + 1] = {{}, {298, 132}, {102, 172}, {661, 151}, {495, 143}};

// The bottom panel (the mehndi scenes' panel).
constexpr float kPanelScaleX = 1.06f;
constexpr float kPanelTopAbove = 80;
constexpr eng::Vec2 kPanelFrontAt{377, 80};

// The item strip waits 1000 below its place (y 50) with its close button (713, 300).
constexpr eng::Vec2 kStripCorner{0, -950};
constexpr float kStripInnerWidths = 1.45f;
constexpr float kFirstButtonX = 125, kButtonStepX = 220, kButtonHeightFraction = 0.2f;
constexpr eng::Size kButtonSize{100, 100};
constexpr eng::Vec2 kCloseAt{713, -700};
constexpr float kRiseSeconds = 0.5f;
constexpr float kToStartSeconds = 0.1f;
constexpr float kCompletionDelay = 1.0f;

// Short screens (iDiffY < 100): the room drops while the HUD stays, and the wall stretches to cover it.
constexpr float kCompactDrop = 70;
constexpr float kCompactWallScaleY = 1.15f;

}  // namespace

std::unique_ptr<eng::Scene> BedRoom::createScene() { return game::createSceneOf<BedRoom>(); }

bool BedRoom::init() {
    if (SelectedMehndi == 0) SelectedMehndi = 1;
    hud = addChild(CommonClass::create(), kHudZ);
    addRoom();
    addPanel();
    choices.setup(kCategoryTable,
                  {.completion = game::ChoiceStrip::Completion::AtOnceThenDelay,
                   .delay = kCompletionDelay,
                   .waitForStrips = true,
                   .startClosed = true},
                  {.burst = [this](eng::Vec2 at) { stepBurst(at, this, false); },
                   .complete = [this] { celebrate(); },
                   .doneMarker = floorSprite},
                  this);
    addScroll();

    registerTouch();
    scaleToScreen();
    if (iDiffY < 100) dropForCompactScreen(kCompactDrop, kCompactWallScaleY);
    return true;
}

void BedRoom::addRoom() {
    for (const RoomRow& row : kRoom) {
        const std::string file = row.file ? row.file : game::itemPicture(kDecoration, row.layer, row.startItem);
        eng::Sprite* s = createSprite(this, file, row.at);
        switch (row.fit) {
            case Fit::AsDrawn: break;
            case Fit::FillHeight: s->setScale(1, bgS); break;
            case Fit::HungFromTopEdge:
                s->setAnchorPoint({0.5f, 1});
                s->setPositionY(row.at.y + s->contentSize().height / 2);
                s->setScale(kFloorScale);
                break;
        }
        if (!row.shownAtStart) s->setOpacity(0);
        roomLayers.push_back(s);
        if (row.fit == Fit::HungFromTopEdge) floorSprite = s;
        if (row.layer == kCanopyBackLayer) canopyBack = s;
        else if (row.layer >= 1 && row.layer <= kCategories) categoryLayers[row.layer] = s;
    }
    background = categoryLayers[kWall];
}

void BedRoom::addPanel() {
    game::BottomPanel panel = game::addBottomPanel(this, "HMPanel.png", kPanelScaleX, kPanelTopAbove, kPanelFrontAt);
    panelBack = panel.back;
    panelFront = panel.front;
    for (int c = 1; c <= kCategories; ++c)
        toolIcons[c] = createSprite(this, game::itemPicture(kToolIcon, 0, c), {kToolIconAt[c].x, kToolIconAt[c].y - iDiffY});
}

void BedRoom::addScroll() {
    const float height = panelFront->contentSize().height;
    const float width = 768;
    game::StripLayout layout = game::acrossFrame({.corner = {kStripCorner.x, kStripCorner.y - iDiffY},
                                                  .view = {width, height},
                                                  .inner = {kStripInnerWidths * width, height},
                                                  .direction = eng::ScrollView::Direction::Horizontal,
                                                  .bounce = false,
                                                  .count = kItems,
                                                  .first = {kFirstButtonX, kButtonHeightFraction * height},
                                                  .step = {kButtonStepX, 0},
                                                  .anchor = {0.5f, 0}});
    // The strip waits out of view until a category opens and shows its thumbnails, so it starts on the
    // first category's thumbnails rather than decoding whole room layers nobody sees.
    choices.itemStrips.resize(1);
    itemStrip().build(this, layout, [](int item) { return game::itemPicture(kThumbnail, kFloorLamps, item); },
                      [this](eng::Button* b) { MainItemSelect(b); });
    for (eng::Button* b : itemStrip().buttons) b->setContentSize(kButtonSize);
    itemStrip().view->jumpToRight();
    closeButton = game::addCloseButton(this, {kCloseAt.x, kCloseAt.y - iDiffY}, kButtonSize,
                                       [this](eng::Button* b) { MainItemSelect(b); });
}

std::vector<eng::Node*> BedRoom::icons() const {
    std::vector<eng::Node*> out;
    for (int c = 1; c <= kCategories; ++c) out.push_back(toolIcons[c]);
    return out;
}

bool BedRoom::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    for (int c = 1; c <= kCategories; ++c) {
        if (!game::inside(toolIcons[c], touchPoint) || !choices.canOpen(c)) continue;
        tapSound();
        SimpleEffect(toolIcons[c]);
        choices.openMoving(c, {0, kStripRise}, kRiseSeconds, kToStartSeconds, {closeButton}, icons());
        break;
    }
    return true;
}

void BedRoom::MainItemSelect(eng::Button* sender) {
    if (!game::notBusy(sender)) return;
    if (sender->tag() == 0) {
        if (choices.current() == 0 || itemStrip().moving()) return;
        SimpleEffect(sender);
        tapSound();
        choices.closeMoving({0, kStripRise}, kRiseSeconds, {closeButton}, icons());
        return;
    }
    const int c = choices.current();
    if (c < 1 || c > kCategories) return;
    SimpleEffect(sender);
    tapSound();
    choose(c, sender->tag());
}

void BedRoom::choose(int category, int item) {
    if (category == kBedSheets) canopyBack->setTexture(game::itemPicture(kDecoration, kCanopyBackLayer, item));
    eng::Sprite* layer = categoryLayers[category];
    layer->setTexture(game::itemPicture(kDecoration, category, item));
    layer->setOpacity(255);
    choices.chosen();
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

BedRoom* runningBedRoom() { return dynamic_cast<BedRoom*>(game::runningLayer()); }

bool stripStill() {
    BedRoom* r = runningBedRoom();
    return r && !r->itemStrip().moving() && !r->itemStrip().view->isScrolling() && game::notBusy(r->closeButton);
}

// The order the script decorates in, and the item it picks in each (among the three in view without
// scrolling): the floor, the wall, the bed, then the flower strings that finish the room.
struct ScriptChoice {
    int category, item;
};
constexpr ScriptChoice kScriptChoices[] = {{1, 3}, {4, 2}, {2, 1}, {3, 2}};

}  // namespace

void registerBedRoomScript() {
    game::registerPlayScript("BedRoom", [] {
        game::PlayScript s;
        s.wait(0.5).screenshot("BedRoom-bare");
        for (const ScriptChoice& choice : kScriptChoices) {
            const int category = choice.category, item = choice.item;
            s.waitUntil(stripStill, 3);
            s.tapNode([category]() -> eng::Node* { BedRoom* r = runningBedRoom(); return r ? r->toolIcons[category] : nullptr; });
            s.wait(0.3).waitUntil(stripStill, 3);
            s.tapNode([item]() -> eng::Node* { BedRoom* r = runningBedRoom(); return r ? r->itemStrip().button(item) : nullptr; });
            s.wait(0.6).screenshot("BedRoom-category" + std::to_string(category));
            s.tapNode([]() -> eng::Node* { BedRoom* r = runningBedRoom(); return r ? r->closeButton : nullptr; });
            s.wait(0.6);
        }
        s.waitUntil([] { BedRoom* r = runningBedRoom(); return r && r->choices.completed(); }, 4);
        s.waitUntil([] { BedRoom* r = runningBedRoom(); return r && r->hud->nextButton->scaleX() > 0; }, 4);
        s.wait(1.0).screenshot("BedRoom-complete");
        s.tapNode([]() -> eng::Node* { BedRoom* r = runningBedRoom(); return r ? r->hud->nextButton : nullptr; });
        return s;
    });
}
