/*
 * Supplies what sets the bride's dress-up apart from the shared DressUpScene: a table of pictures,
 * positions, timings and completion rules, and the figure that the choices change. The constructor
 * hands the table to the base class, and createBody later reads it back to link each category
 * number to a sprite. The picks are kept in SetItem, which the table names and which createBody
 * reads for the dress shown at entry. The play script at the end drives the scene through its
 * buttons, looking up the running layer afresh at each step.
 */
#include "scenes/dressup/DressUp.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/beauty/BrideFace.h"

namespace {

// The face layers stand left of the window by 1.2 window widths inside a face layer scaled to 0.32, which
// brings them over the dress at the top of the stage.
constexpr eng::Vec2 kFaceLayerAt{310, 342};
constexpr float kFaceLayerScale = 0.32f;
// This is -921.6 in the face layer's own units, or about -295 on the stage once scaled by 0.32, so
// changing the scale also moves the face sideways.
constexpr float kFaceShift = -1.2f * 768;
constexpr eng::Vec2 kCarpetAt{385, 96}, kDressAt{414, 423};
// Index of the dress in SetItem. The face layers end at index 8, so createBody also uses this
// number to tell the dress from the accessories.
constexpr int kDressSlot = 12;

}  // namespace

// The table is a function-local static, built on the first call and kept until the program ends,
// so the returned reference stays valid. The last number of each category is its slot, which is
// not the category number: categories 1 to 5 have slots 12, 1, 6, 7 and 8.
const DressDesign& brideDressDesign() {
    static const DressDesign d{
        .background = "DVbg.jpg",
        .backgroundOnBottomEdge = false,
        .panels = {{"MVPanel2.png", {80, 556}, {-1, 1}}, {"MVPanel2.png", {687, 556}}},
        .categories =
            {
                {{1, "DVthumb%d.png", {{397, 584}}},  // resources: %d=1..10
                 "DVuse%d.png", kDressSlot},          // resources: %d=0..10 picked
                {{2, "MVthumb1%d.png", {{374, 1024}}},  // resources: %d=1..10
                 "MVuse1%d.png", 1},                    // resources: %d=0..10 picked
                {{3, "MVthumb6%d.png", {{374, 898}}},  // resources: %d=1..10
                 "MVuse6%d.png", 6},                   // resources: %d=0..10 picked
                {{4, "MVthumb7%d.png", {{378, 978}}},  // resources: %d=1..10
                 "MVuse7%d.png", 7},                   // resources: %d=0..10 picked
                {{5, "MVthumb8%d.png", {{375, 900}}},  // resources: %d=1..10
                 "MVuse8%d.png", 8},                   // resources: %d=0..10 picked
            },
        .table = SetItem,
        .categoriesInStrip = true,
        .categoryLayout = {.corner = {-320, 247}, .inner = {0.95f, 800}, .count = 5, .first = {0.5f, 700},
                           .step = {0, -155}},
        .categoryViewFraction = {1, 0.918f},
        .categoryEntrance = {.afterJump = 0.11f, .slide = {300, 0}, .slideSeconds = 1.0f, .scrollSeconds = 0.5f},
        .categoryButtons = "DVtool%d.png",  // resources: %d=1..5
        .currentMarker = "DVcurrent.png",
        .stripPerCategory = false,
        .itemLayout = {.corner = {900, 247}, .inner = {0.95f, 1770}, .first = {0.5f, 90}, .step = {0, 175}},
        .itemViewFraction = {1, 0.918f},
        .itemWidthsInPanels = true,
        .itemEntrance = {.slide = {-300, 0}, .slideSeconds = 0.5f, .scrollSeconds = 1.0f},
        .stripSlide = 300,
        .stripOutSeconds = 0.3f,
        .stripPause = 0,
        .stripInSeconds = 0.3f,
        .stripScrollSeconds = 0.1f,
        .rules = {.completion = game::ChoiceStrip::Completion::TestAfterEachChoice, .delay = 2.0f,
                  .reopenCurrent = true},
        .stageFits = {{100.001f, 1.16f, {0, -60}}, {-1e9f, 0.88f, {0, 40}}},
        .stageShiftX = 0,
        .compactDrop = 100,
        .compactBackgroundScale = 1.2f,
        .shareEvent = "Dressup_Share",
        .shareStageScale = 0.9f,
        .shareStageOffset = {0, 0},
    };
    return d;
}

DressUp::DressUp() : DressUpScene(brideDressDesign()) {}

std::unique_ptr<eng::Scene> DressUp::createScene() { return game::createSceneOf<DressUp>(); }

// The order of creation sets the drawing order: the dress covers the carpet and the face comes
// over the dress.
void DressUp::createBody() {
    createSprite(stageLayer, "DVcarpet.png", kCarpetAt);
    // resources: %d=0..10 picked
    dressSprite = createSprite(stageLayer, game::itemPicture("DVuse%d.png", 0, SetItem[kDressSlot]), kDressAt);
    faceLayer = stageLayer->addChild(eng::Layer::create());
    faceLayer->setPosition(kFaceLayerAt);
    faceLayer->setScale(kFaceLayerScale);
    faceLayers = bride::createFace(faceLayer, {.withBody = false, .allCategoriesShown = true, .shiftX = kFaceShift});
    // The dress has its own sprite outside the face layers, so category 1 is linked by hand.
    categoryLayers[1] = dressSprite;
    // The accessories find their sprite by slot: category 3 has slot 6 and takes faceLayers[6].
    // The dress must be skipped, because faceLayers has nine elements and index 12 would run past
    // its end.
    for (const DressCategory& c : design().categories)
        if (c.slot != kDressSlot) categoryLayers[c.choice.number] = faceLayers[c.slot];
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

// Gives null while a layer of another type is running, which is why each step checks the result
// before using it.
DressUp* runningDressUp() { return dynamic_cast<DressUp*>(game::runningLayer()); }

bool atRest() {
    DressUp* d = runningDressUp();
    return d && d->stripsAtRest();
}

}  // namespace

void registerDressUpScript() {
    game::registerPlayScript("DressUp", [] {
        game::PlayScript s;
        s.wait(0.5).waitUntil(atRest, 5);
        for (int c = 1; c <= 5; ++c) {
            if (c == 5) {
                // The last category button is below the strip's window: drag the strip up and hold.
                s.drag({{54, 400}, {54, 700}, {54, 700}}, 1.0);
                s.waitUntil(atRest, 3);
            }
            if (c > 1) {
                // The lambda runs when the script is played, after this loop has ended, so c is
                // captured by value.
                s.tapNode([c]() -> eng::Node* { DressUp* d = runningDressUp(); return d ? d->categoryStrip.button(c) : nullptr; });
                s.wait(0.3).waitUntil(atRest, 3);
            }
            // Gives items 9, 10, 8, 9 and 10 for categories 1 to 5. One item strip serves all the
            // categories here, so the tap below always asks for strip 1.
            int item = 8 + c % 3;
            s.tapNode([item]() -> eng::Node* { DressUp* d = runningDressUp(); return d ? d->itemStrip(1).button(item) : nullptr; });
            s.wait(0.5);
        }
        s.waitUntil([] { DressUp* d = runningDressUp(); return d && d->choices.completed(); }, 4);
        s.wait(1.0).screenshot("DressUp-complete");
        s.tapNode([]() -> eng::Node* { DressUp* d = runningDressUp(); return d ? d->shareButton : nullptr; });
        s.wait(2.5).tapNode([]() -> eng::Node* { DressUp* d = runningDressUp(); return d ? d->hud->nextButton : nullptr; });
        return s;
    });
}
