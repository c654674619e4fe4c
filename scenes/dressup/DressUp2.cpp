/*
 * Supplies the groom's version of the shared DressUpScene: a table for two categories, outfit and
 * turban, and the figure they change. The constructor passes the table to the base class, and
 * createBody builds a blinking face and registers the two clothing sprites under their category
 * numbers. The picks are kept in MenSetItem, though only the outfit is restored from it at entry.
 * The play script at the end picks one item from each strip, then shares and moves on.
 */
#include "scenes/dressup/DressUp2.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

constexpr eng::Vec2 kFaceAt{375.48f, 863.76f};
constexpr eng::Vec2 kClosedEyesAt{65, 167};  // in the face's own space
constexpr float kBlinkEvery = 3.0f, kBlinkSeconds = 0.2f;
constexpr eng::Vec2 kOutfitAt{389, 420}, kTurbanAt{374, 960};
// The turban layer therefore opens on picture 1, while the outfit may open on any picture from 0
// to 10.
constexpr int kTurbanAtEntry = 1;  // whatever MenSetItem[2] holds

}  // namespace

// Built once, on the first call, and kept until the program ends. Unlike the bride's table, each
// slot equals its category number, and each category has an item strip of its own. Item heights
// start at 85 and rise by 160, so item 10 stands at 85 + 9 x 160 = 1525, near the top of the 1610
// high strip.
const DressDesign& groomDressDesign() {
    static const DressDesign d{
        .background = "BDBg.jpg",
        .backgroundOnBottomEdge = true,
        .panels = {{"BDPanel.png", {112, 512}, {-1, 1}}, {"MVPanel2.png", {688, 412}}},
        .categories =
            {
                {{1, "BDThumb%d%d.png", {{380, 625}}},  // resources: %d=1 %d=1..10
                 "BDUse%d%d.png", 1},                   // resources: %d=1 %d=0..10 picked
                {{2, "BDThumb%d%d.png", {{380, 956}}},  // resources: %d=2 %d=1..10
                 "BDUse%d%d.png", 2},                   // resources: %d=2 %d=0..10 picked
            },
        .table = MenSetItem,
        .categoriesInStrip = false,
        .categoryButtons = "BDTool%d.png",  // resources: %d=1..2
        .iconPositions = {{114, 549}, {114, 228}},
        .currentMarker = "BDcurrent.png",
        .stripPerCategory = true,
        .itemLayout = {.corner = {941, 105}, .inner = {115, 1610}, .first = {57, 85}, .step = {0, 160}},
        .itemViewFraction = {0.95f, 0.91f},
        .itemWidthsInPanels = false,
        .itemEntrance = {.wait = 0.2f, .afterJump = 0.21f, .slide = {-300, 0}, .slideSeconds = 0.5f, .scrollSeconds = 1.0f},
        .stripSlide = 300,
        .stripOutSeconds = 0.3f,
        .stripPause = 0,
        .stripInSeconds = 0.3f,
        .stripScrollSeconds = 0.1f,
        .rules = {.completion = game::ChoiceStrip::Completion::AtOnceThenDelay, .delay = 3.0f, .waitForStrips = true},
        .stageFits = {{200, 1.2f, {0, 0}}, {100, 1.1f, {0, -40}}, {-1e9f, 0.88f, {0, -40}}},
        .stageShiftX = 33,
        .compactDrop = 0,
        .compactBackgroundScale = 1,
        .shareEvent = "BoyDressup_Share",
        .shareStageScale = 0.9f,
        .shareStageOffset = {0, 0},
    };
    return d;
}

DressUp2::DressUp2() : DressUpScene(groomDressDesign()) {}

std::unique_ptr<eng::Scene> DressUp2::createScene() { return game::createSceneOf<DressUp2>(); }

// The face is added first, so the outfit and the turban are drawn over it.
void DressUp2::createBody() {
    faceSprite = createSprite(stageLayer, "BDFace.png", kFaceAt);
    // A child of the face, so it follows the face's position and scale, and its coordinates are
    // not stage coordinates.
    eng::Sprite* closedEyes = createSprite(faceSprite, "BDFace2.png", kClosedEyesAt);
    // Must come before the action starts: the cycle opens with a 3 second delay, during which the
    // closed eyes would otherwise be seen. A full cycle lasts 3.2 seconds.
    closedEyes->setVisible(false);
    // Blink starts and ends hidden, so each blink shows the closed eyes for a moment.
    closedEyes->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(kBlinkEvery), eng::Blink::create(kBlinkSeconds, 1))));
    // resources: %d=0..10 picked
    categoryLayers[1] = createSprite(stageLayer, game::itemPicture("BDUse1%d.png", 0, MenSetItem[1]), kOutfitAt);
    // resources: %d=1 picked
    categoryLayers[2] = createSprite(stageLayer, game::itemPicture("BDUse2%d.png", 0, kTurbanAtEntry), kTurbanAt);
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

// Looked up at each step rather than kept, since the script is registered apart from any scene.
// The result is null while a layer of another type is running.
DressUp2* runningDressUp2() { return dynamic_cast<DressUp2*>(game::runningLayer()); }

bool atRest() {
    DressUp2* d = runningDressUp2();
    return d && d->stripsAtRest();
}

}  // namespace

void registerDressUp2Script() {
    game::registerPlayScript("DressUp2", [] {
        game::PlayScript s;
        s.wait(0.5).waitUntil(atRest, 5);
        s.tapNode([]() -> eng::Node* { DressUp2* d = runningDressUp2(); return d ? d->itemStrip(1).button(9) : nullptr; });
        s.wait(0.6);
        // Opens the turban's strip. The wait after it lets the strips finish sliding, so that the
        // next tap meets a button standing still.
        s.tapNode([]() -> eng::Node* { DressUp2* d = runningDressUp2(); return d ? d->toolIcons[1] : nullptr; });
        s.wait(0.3).waitUntil(atRest, 3);
        s.tapNode([]() -> eng::Node* { DressUp2* d = runningDressUp2(); return d ? d->itemStrip(2).button(10) : nullptr; });
        // Waits for the share button itself to grow from zero scale, not just for the choices to
        // be complete, because the button is tapped next. The limit of 5 leaves room for the 3
        // second completion delay in the table.
        s.waitUntil([] { DressUp2* d = runningDressUp2(); return d && d->shareButton->scaleX() > 0; }, 5);
        s.wait(1.0).screenshot("DressUp2-complete");
        s.tapNode([]() -> eng::Node* { DressUp2* d = runningDressUp2(); return d ? d->shareButton : nullptr; });
        s.wait(2.5).tapNode([]() -> eng::Node* { DressUp2* d = runningDressUp2(); return d ? d->hud->nextButton : nullptr; });
        return s;
    });
}
