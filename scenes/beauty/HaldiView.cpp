/*
 * Runs a two-step rubbing scene for a bride or a groom, chosen once in init() from a table of
 * pictures, places and check points. The paste popup calls back when it is done, and that brings
 * the brush on screen. From then on touches pick a tool, moves go through rub(), and the coverage
 * result decides when the step ends. The brush step's end swaps the canvas picture and sends in
 * the towel; the towel step's end leads to the celebration and the HUD. The last part registers a
 * script that plays the scene by polling the same sprites and coverage.
 */
#include "scenes/beauty/HaldiView.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/PasteBowl.h"

namespace {

// Draw order: the held tools ride above the blink picture, the paste popup covers both, and the
// HUD stays above the popup.
constexpr int kPasteBowlZ = 90;
constexpr int kHudZ = 1000;
constexpr int kEyeBlinkZ = 3;
constexpr int kHeldToolZ = 5;
constexpr float kProbeScale = 1.5f;
constexpr float kBowlScale = 0.7f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDelay = 0.2f;      // after a tool's return, before the panel changes
constexpr float kReturnSeconds = 0.25f;  // a held tool flying back to its place
constexpr float kCelebrationDelay = 1.0f;
constexpr double kBlinkSeconds = 0.2;

// How each tool rubs: where its held sprite rides, how it erases, what it sounds like.
struct RubTool {
    // Added to the finger's position to place the held sprite; the stamp has its own offset, so
    // the picture and the erased spot can be set apart.
    eng::Vec2 heldOffset;
    game::Stamp stamp;
    const char* sound;
    float soundGuard;
};
// The sprite rides at (-70, -25) and the stamp at (-70, -40), so the brush erases 15 below its
// sprite's position. The towel uses (0, 80) for both and erases right where it is drawn.
const RubTool kBrushRub{{-70, -25}, {1.5f, false, {-70, -40}}, "Mask Spread.mp3", 1.0f};
const RubTool kTowelRub{{0, 80}, {2.0f, false, {0, 80}}, "towel rub.mp3", 0.75f};

// The play script repeats this test when it picks its points, so a new limit has to be set in both
// places.
bool compactScreen() { return iDiffY < 100; }

}  // namespace

// The table is built on the first call and lives until the program ends, so the pointer kept in
// variant_ stays valid. The designated initializers must keep the order of the struct's fields.
const HaldiVariant& brideHaldi() {
    static const HaldiVariant v{
        .background = "HaldiBG.jpg",
        .props = {{"HaldiBed.png", {384, 342}}, {"HaldiPillow.png", {408, 49}}},
        .character = "HaldiGirl.png",
        .characterAt = {397, 513},
        .haldiLayer = "HaldiGirlHaldi.png",
        .haldiLayerAt = {404, 494},
        .eyeBlink = "HaldiEyeBlink.png",
        .eyeBlinkAt = {373, 880},
        .eyeBlinkAtCompact = {376, 795},
        .blinkEvery = 2.5f,
        .panel = "HaldiPanel.png",
        .panelAt = {82, 504},
        .bowlAt = {79, 546},
        .brushAt = {104, 560},
        .towelAt = {87, 540},
        .bursts = {{322, 585}, {529, 603}},
        // face, hands, then the two feet
        .points = {{375, 907}, {333, 855}, {344, 817}, {375, 794}, {408, 817}, {411, 854}, {287, 590},
                   {314, 574}, {363, 561}, {463, 584}, {454, 550}, {349, 221}, {350, 189}, {349, 158},
                   {342, 120}, {334, 80},  {480, 221}, {475, 191}, {479, 155}, {479, 118}, {494, 85}},
        .compactPoints = {{359, 820}, {396, 816}, {377, 779}, {339, 768}, {352, 739}, {395, 731}, {418, 763},
                          {294, 531}, {318, 527}, {334, 506}, {366, 517}, {399, 488}, {445, 526}, {462, 504},
                          {436, 481}, {339, 198}, {369, 163}, {338, 126}, {364, 98},  {328, 74},  {457, 210},
                          {480, 184}, {458, 155}, {485, 118}, {461, 88},  {494, 74}},
    };
    return v;
}

// The second prop has a null file because the groom has one piece of furniture; addFigure() skips
// it.
const HaldiVariant& groomHaldi() {
    static const HaldiVariant v{
        .background = "HaldiBG2.jpg",
        .props = {{"HaldiCarpet.png", {379, 266}}, {nullptr, {}}},
        .character = "HaldiBoy.png",
        .characterAt = {371, 590},
        .haldiLayer = "HaldiBoyHaldi.png",
        .haldiLayerAt = {388, 572},
        .eyeBlink = "HaldiEyeBlink2.png",
        .eyeBlinkAt = {383, 861},
        .eyeBlinkAtCompact = {382, 785},
        .blinkEvery = 3.0f,
        .panel = "HaldiMPanel.png",
        .panelAt = {89, 98},
        .bowlAt = {97, 207},
        .brushAt = {111, 219},
        .towelAt = {97, 202},
        .bursts = {{237, 550}, {521, 550}},
        // face first, then around the arms and the chest
        .points = {{318, 834}, {325, 788}, {357, 821}, {406, 823}, {444, 835}, {444, 795}, {338, 705}, {412, 706},
                   {384, 685}, {353, 647}, {389, 625}, {413, 646}, {277, 685}, {258, 658}, {244, 622}, {239, 569},
                   {227, 513}, {224, 453}, {256, 410}, {296, 374}, {355, 337}, {435, 355}, {484, 396}, {531, 437},
                   {535, 483}, {526, 524}, {517, 578}, {505, 627}, {488, 678}},
        .compactPoints = {{329, 757}, {356, 739}, {332, 721}, {404, 762}, {444, 760}, {432, 731}, {344, 650},
                          {355, 600}, {397, 594}, {411, 648}, {380, 624}, {284, 624}, {246, 589}, {278, 544},
                          {226, 512}, {271, 488}, {228, 453}, {265, 423}, {243, 384}, {289, 373}, {302, 325},
                          {350, 336}, {344, 287}, {420, 337}, {452, 349}, {481, 386}, {503, 399}, {541, 420},
                          {499, 440}, {526, 467}, {480, 489}, {522, 532}, {478, 557}, {510, 589}, {477, 613}},
    };
    return v;
}

std::unique_ptr<eng::Scene> HaldiView::createScene() { return game::createSceneOf<HaldiView>(); }

bool HaldiView::init() {
    // Must come first: the background, figure, tools and check points below are all read through
    // variant_, which is null until here.
    variant_ = isBoy ? &groomHaldi() : &brideHaldi();

    // The popup gets this scene as its host and reports back through HaldiDone(). The layer's tree
    // takes ownership on addChild, and pasteBowl is just a reference.
    auto bowl = std::make_unique<HaldiMaker>(this);
    bowl->init();
    pasteBowl = addChild(std::move(bowl), kPasteBowlZ);
    hud = addChild(CommonClass::create(), kHudZ);
    addBackground(variant_->background);

    addFigure();
    startBlinking();
    // Has to run after addFigure(), which creates the sprites, and before the snapshot below, so
    // that the canvas captures the figure at its final size and place.
    if (compactScreen()) fitFigureToCompactScreen();

    // The canvas starts as the bare figure over the real figure and its coat.
    coverage.attach(this, kProbeScale);
    // The coat is visible from the start and hidden just by this picture of the bare figure on top
    // of it. Erasing the canvas therefore looks like painting haldi on.
    coverage.snapshot({character});
    addDummyPoint();

    addTools();
    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

void HaldiView::addFigure() {
    for (const HaldiVariant::Prop& prop : variant_->props)
        if (prop.file) createSprite(this, prop.file, prop.at);
    // The coat is created after the character with no z of its own, so it is drawn over it.
    character = createSprite(this, variant_->character, variant_->characterAt);
    haldiLayer = createSprite(this, variant_->haldiLayer, variant_->haldiLayerAt);
    eyeBlink = createSprite(this, variant_->eyeBlink, variant_->eyeBlinkAt, kEyeBlinkZ);
    eyeBlink->setVisible(false);
}

// One cycle lasts blinkEvery plus the blink itself: 2.5 + 0.2 = 2.7 seconds for the bride.
void HaldiView::startBlinking() {
    // Blink starts and ends hidden, so each blink shows the closed eyes for a moment.
    eyeBlink->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(variant_->blinkEvery), eng::Blink::create(kBlinkSeconds, 1))));
}

// The eyes need their own place because scaling the figure also pulls them towards its position.
// For the groom, 590 + (861 - 590) * 0.9 - 50 is about 784, close to the table's 785, while a
// plain drop of 50 would give 811.
void HaldiView::fitFigureToCompactScreen() {
    for (eng::Sprite* s : {character, haldiLayer, eyeBlink}) s->setScale(kCompactScale);
    eyeBlink->setPosition(variant_->eyeBlinkAtCompact);
    for (eng::Sprite* s : {character, haldiLayer}) s->setPositionY(s->position().y - kFigureDrop);
}

// The panel is placed on screen at once, but the tools wait 500 to the left: the bride's brush
// starts at x 104 - 500 = -396. Being out of reach there is what keeps the towel from being used
// before the brush step is done. The bowl gets no slot in tools_.
void HaldiView::addTools() {
    const eng::Vec2 offScreen{-kSlide, 0};
    panel = createSprite(this, variant_->panel, variant_->panelAt);
    haldiBowl = createSprite(this, "HaldiTool1.png", variant_->bowlAt + offScreen);
    haldiBowl->setScale(kBowlScale);
    haldiBrush = createSprite(this, "HaldiTool11.png", variant_->brushAt + offScreen);
    towel = createSprite(this, "HaldiTool2.png", variant_->towelAt + offScreen);
    heldBrush = createSprite(this, "HaldiTool12.png", game::kParkPosition, kHeldToolZ);
    heldTowel = createSprite(this, "HaldiTool2.png", game::kParkPosition, kHeldToolZ);
    tools_.set(kBrush, haldiBrush, heldBrush);
    tools_.set(kTowel, towel, heldTowel);
}

// Copies the points already listed, adds the variant's set and loads the whole list again, so
// points still in tracePoints would count towards the new step as well. Both steps use the same
// set, since they rub the same figure.
void HaldiView::addDummyPoint() {
    const std::vector<eng::Vec2>& set = compactScreen() ? variant_->compactPoints : variant_->points;
    std::vector<eng::Vec2> points = coverage.tracePoints;
    points.insert(points.end(), set.begin(), set.end());
    coverage.load(std::move(points), kThreshold);
}

void HaldiView::HaldiDone() {
    // The popup removes itself right after this call.
    pasteBowl = nullptr;
    // Sliding by the same 500 that addTools() subtracted brings the sprites exactly to their
    // working places, which the play script checks to within 1 unit.
    slide(haldiBowl, kSlide);
    slide(haldiBrush, kSlide);
}

void HaldiView::slide(eng::Node* n, float dx, float delay) { game::slideBy(n, dx, kSlideSeconds, delay); }

// The stroke is started at the finger before a tool is looked for, and the touch is accepted even
// when none is hit. A negative result from pick means no tool, and activeTool then stays as it
// was.
bool HaldiView::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    coverage.begin(touchPoint);
    int tool = tools_.pick(touchPoint, {kBrush, kTowel});
    if (tool < 0) return true;
    tapSound();
    SimpleEffect(tools_.panelSprite(tool));
    activeTool = tool;
    tools_.take(tool, touchPoint);
    return true;
}

void HaldiView::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    // A finished step resets activeTool in the middle of a drag, so the rest of that drag does
    // nothing until a new touch picks a tool.
    if (activeTool == kBrush || activeTool == kTowel) rub(activeTool);
}

void HaldiView::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    // When the step ended during the drag, haldiApplied() or haldiWiped() has already sent the
    // tool back; returning here avoids starting a second flight without their follow-up.
    if (activeTool != kBrush && activeTool != kTowel) return;
    int tool = activeTool;
    activeTool = kNoTool;
    // Homes are recorded right before the flight because the panel sprites have slid since
    // addTools() placed them off screen.
    tools_.recordHomes();
    tools_.flyBack(tool, kReturnSeconds);
}

void HaldiView::rub(int tool) {
    const RubTool& r = tool == kBrush ? kBrushRub : kTowelRub;
    tools_.follow(tool, touchPoint + r.heldOffset);

    // The probe rests on the last stamp of the stroke (with no displacement it stays where it was).
    eng::Vec2 from = coverage.lastPoint;
    // The start point and distance are taken before stroke() runs, so the sum below does not
    // depend on what it does to lastPoint. Stamps lie 1 unit apart from the start: moving from
    // (300, 500) to (310, 500) with 10 laid puts the last at x 300 + 10 * 9 / 10 = 309, and the
    // brush's offset moves the probe to (239, 460).
    float d = touchPoint.distance(from);
    int laid = coverage.stroke(touchPoint, r.stamp);
    if (laid > 0) coverage.placeProbe(from + (touchPoint - from) * ((laid - 1) / d) + r.stamp.offset);

    game::BrushCoverage::Result result = coverage.measure();
    // A move that clears nothing makes no sound; one that makes progress does, including the one
    // that finishes the step.
    if (result == game::BrushCoverage::Result::Nothing) return;
    hud->playRepetSound(r.sound, r.soundGuard);
    if (result != game::BrushCoverage::Result::Finished) return;
    if (tool == kBrush) haldiApplied();
    else haldiWiped();
}

void HaldiView::stepBursts() {
    for (eng::Vec2 at : variant_->bursts) stepBurst(at, this, false);
    appriciation();
    particleSound();
}

void HaldiView::haldiApplied() {
    // Clearing the tool first stops further moves from rubbing, and the dimming keeps the brush
    // from being picked again. The rest waits until the brush has landed: the towel arrives 0.25 +
    // 0.2 + 0.5 = 0.95 seconds after the last stroke.
    activeTool = kNoTool;
    haldiBowl->setOpacity(game::kDone);
    haldiBrush->setOpacity(game::kDone);
    tools_.recordHomes();
    tools_.flyBack(kBrush, kReturnSeconds, [this] {
        slide(haldiBowl, -kSlide, kSlideDelay);
        slide(haldiBrush, -kSlide, kSlideDelay);
        slide(towel, kSlide, kSlideDelay);
        stepBursts();
        // The canvas now holds the coat alone, over the bare figure; the towel wipes it off.
        coverage.snapshot({haldiLayer});
        // The coat may be hidden only after the snapshot has drawn it into the canvas. Hiding it
        // leaves the bare character underneath, so the towel uncovers skin; left visible, it would
        // show through the wiped places. The snapshot holds the full coat, including spots the
        // brush missed.
        haldiLayer->setVisible(false);
        addDummyPoint();
    });
}

void HaldiView::haldiWiped() {
    activeTool = kNoTool;
    // Gives the next button its full size before the endless pulse between 1.0 and 0.9 starts, one
    // second per cycle.
    hud->nextButton->setScale(1, 1);
    hud->nextButton->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5, 0.9f), eng::ScaleTo::create(0.5, 1.0f))));
    stepBursts();
    towel->setOpacity(game::kDone);
    tools_.recordHomes();
    // The panel leaves together with the towel, as no tool follows. The celebration starts 0.25 +
    // 1.0 = 1.25 seconds after the last wipe, and its callback tells the HUD that the level is
    // complete.
    tools_.flyBack(kTowel, kReturnSeconds, [this] {
        slide(towel, -kSlide, kSlideDelay);
        slide(panel, -kSlide, kSlideDelay);
        runAction(eng::Sequence::create(eng::DelayTime::create(kCelebrationDelay),
                                        eng::CallFunc::create([this] { completionCelebration([this] { hud->ViewComplete(); }); })));
    });
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

// Null while another kind of layer is running, so callers test the result on each use.
HaldiView* runningHaldi() { return dynamic_cast<HaldiView*>(game::runningLayer()); }

// The tool rests at its working place, can be picked and its step has its check points.
std::function<bool()> whenToolReady(eng::Sprite* HaldiView::*tool, eng::Vec2 HaldiVariant::*place) {
    // Member pointers let one check serve both tools, and the scene is looked up anew at each
    // poll, so no pointer to it is kept. The distance test fails while the tool is still waiting
    // off screen or sliding in.
    return [tool, place] {
        HaldiView* v = runningHaldi();
        if (!v) return false;
        eng::Sprite* s = v->*tool;
        return game::notBusy(s) && game::armed(s) && s->position().distance(v->variant().*place) < 1 &&
               v->coverage.armed() && v->activeTool == HaldiView::kNoTool;
    };
}

// From the tool over every check point (with the finger placed so that the tool's hit box lands on the
// point) and back again, one move event per frame.
std::vector<eng::Vec2> rubPath(eng::Vec2 tool, const std::vector<eng::Vec2>& points, eng::Vec2 fingerOffset) {
    std::vector<eng::Vec2> path{tool};
    for (eng::Vec2 p : points) path.push_back(p + fingerOffset);
    // The way back gives points missed on the way out a second chance. The path has 2n + 1
    // entries: the bride's 21 points make 43.
    for (auto it = points.rbegin(); it != points.rend(); ++it) path.push_back(*it + fingerOffset);
    return path;
}

// Multiplied by the path length to get the drag's duration: 43 entries take 5.16 seconds.
constexpr double kSecondsPerPoint = 0.12;
// The brush paints 70 left of and 40 below the finger; the towel's box sits 80 above the finger, so the
// finger stays 50 below each point (keeping it on a short screen for the lowest toes).
constexpr eng::Vec2 kBrushFinger{70, 40};
// With the stamp's offset of 80 the towel erases 30 above the point aimed at. Aiming dead centre
// would take -80 and put the finger at y 0 for the bride's toe at (334, 80); with -50 it stays at
// y 30.
constexpr eng::Vec2 kTowelFinger{0, -50};

}  // namespace

void registerHaldiViewScript() {
    game::registerPlayScript("HaldiView", [] {
        game::PlayScript s;
        addPasteBowlSteps(s, kHaldiBowlDesign);
        // isBoy is read when the script is built, not when it is registered, and must then match
        // the variant the scene was built with, or the paths would miss the figure.
        const HaldiVariant& v = isBoy ? groomHaldi() : brideHaldi();
        const std::vector<eng::Vec2>& points = iDiffY < 100 ? v.compactPoints : v.points;

        s.waitUntil(whenToolReady(&HaldiView::haldiBrush, &HaldiVariant::brushAt), 5);
        auto brushPath = rubPath(v.brushAt, points, kBrushFinger);
        s.drag(brushPath, kSecondsPerPoint * brushPath.size());

        s.waitUntil(whenToolReady(&HaldiView::towel, &HaldiVariant::towelAt), 5);
        auto towelPath = rubPath(v.towelAt, points, kTowelFinger);
        s.drag(towelPath, kSecondsPerPoint * towelPath.size());

        // The level is complete once the HUD has hidden its level button.
        s.waitUntil([] {
            // The next button alone is no proof of completion, because haldiWiped() shows it
            // before the celebration; the hidden level button is the later sign.
            HaldiView* view = runningHaldi();
            return view && view->hud->levelButton->scaleX() == 0 && view->hud->nextButton->scaleX() > 0;
        }, 6);
        s.wait(0.5).tapNode([]() -> eng::Node* {
            HaldiView* view = runningHaldi();
            return view ? view->hud->nextButton : nullptr;
        });
        return s;
    });
}
