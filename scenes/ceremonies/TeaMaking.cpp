#include "scenes/ceremonies/TeaMaking.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/ProposalView.h"

namespace {

using game::HintGesture;

constexpr int kHudZ = 1100;
constexpr int kHeldZ = 2;
constexpr int kHintZ = 100;
constexpr float kWindowWidth = 768;
constexpr float kReturnSeconds = 0.25f;
constexpr float kToastSeconds = 3;
constexpr float kOvenOffDelay = 1;
constexpr float kSlideSeconds = 1;
constexpr float kLiquidRiseSeconds = 2, kLiquidRise = 20, kLiquidRiseJump = 15;
constexpr float kHandOverDelay = 1;
constexpr float kFrameSeconds = 0.1f;
constexpr eng::Vec2 kBurstAt{190, 350};
// Over the pot, as the player sees it: across its opening, from low over its body up to a held jug whose
// foot rests on the rim (the pot stands at (155, 367), its rim's middle at y 400).
constexpr eng::Rect kPotArea{50, 325, 235, 165};
constexpr eng::Rect kOvenArea{550, 260, 160, 70};

// The two marks are one step of opacity apart, so arming a switch or a tool makes no difference
// the player could notice.
const game::ArmedScript::Marks kSwitchMarks{game::kMarker, game::kArmed};  // armed at 254, rests at 255
const game::ArmedScript::Marks kToolMarks{game::kArmed, game::kMarker};    // armed at 255, rests at 254

// A tool on the cupboard and what it does at the pot.
enum class AtThePot {
    Pours,       // its picture pours at the pot, then the held copy flies home from there
    FillsThePot, // pours, and the pot's liquid rises meanwhile
    Shakes,      // shakes grains in, then flies home
    StartsBoil,  // shakes grains in; once home, the pot starts to boil
    Stirs,       // stirs with grains falling; stays at the pot and goes back to the shelf at once
    Toasts,      // not at the pot: it goes into the oven
};
// The bread's row has no sound and no work time. Neither is read, because onTouchMoved sends a
// Toasts tool to breadInOven and not to applyTool.
struct TeaTool {
    const char* shelf;          // its picture on the shelf
    eng::Vec2 home;
    const char* held;           // the copy that follows the finger
    const char* shelfWhileAway; // left on the shelf while it is held (null: the shelf sprite hides)
    const char* heldGoingHome;  // the held copy's picture on its way back after working (null: unchanged)
    const char* sound;          // loops while it works
    float workSeconds;
    // An index into kHints, not a tool number: water has 2, which is the milk's hint, and milk has
    // 4, which is the sugar's.
    int nextHint;
    AtThePot work;
};
// Row 0 is an empty placeholder, so a tool's number is its index.
const TeaTool kTools[TeaMaking::kToolCount + 1] = {
    {},
    {"TMTool1.png", {553, 693}, "TMTool1.png", nullptr, nullptr, "pour.mp3", 3, 2, AtThePot::Pours},  // water
    {"TMTool2.png", {232, 693}, "TMTool2.png", nullptr, nullptr, "pour.mp3", 3, 4, AtThePot::FillsThePot},  // milk
    {"TMTool3.png", {245, 879}, "TMUse3.png", "TMTool31.png", "TMUse31.png", "SaltShaker.mp3", 2, 5,
     AtThePot::Shakes},  // sugar
    {"TMTool4.png", {565, 875}, "TMUse4.png", "TMTool41.png", "TMUse41.png", "SaltShaker.mp3", 2, 6,
     AtThePot::StartsBoil},  // tea leaves
    {"TMTool5.png", {233, 512}, "TMTool5.png", nullptr, nullptr, "SaltShaker.mp3", 3, 0, AtThePot::Stirs},  // masala
    {"TMTool6.png", {548, 490}, "TMUse61.png", "TMTool61.png", nullptr, nullptr, 0, 0, AtThePot::Toasts},  // bread
};

// What each hint arms and shows. The points are where the finger goes: on the switch's knob, on the tool,
// and where the held copy (50 above the finger) lies over the pot's or the oven's area.
struct TeaHint {
    int control;
    HintGesture gesture;
};
constexpr eng::Vec2 kPotDrop{206, 326};
// The knobs as drawn inside the switch pictures (TMOvenOff at (643, 203), TMGasOff at (204, 166)).
constexpr eng::Vec2 kOvenKnob{662, 195}, kGasKnob{226, 137};
const TeaHint kHints[] = {
    {TeaMaking::kOvenControl, HintGesture::tap(kOvenKnob)},
    {TeaMaking::kGasControl, HintGesture::tap(kGasKnob)},
    {TeaMaking::toolControl(2), HintGesture::drag({235, 693}, kPotDrop)},
    {TeaMaking::toolControl(1), HintGesture::drag({553, 694}, kPotDrop)},
    {TeaMaking::toolControl(3), HintGesture::drag({251, 878}, kPotDrop)},
    {TeaMaking::toolControl(4), HintGesture::drag({581, 874}, kPotDrop)},
    {TeaMaking::toolControl(5), HintGesture::drag({238, 489}, kPotDrop)},
    {TeaMaking::toolControl(6), HintGesture::drag({594, 480}, {646, 266})},
};
constexpr int kHintCount = static_cast<int>(sizeof kHints / sizeof kHints[0]);

// The pictures a working tool shows at the pot, and the pouring streams' frames.
struct UseSprite {
    const char* file;
    eng::Vec2 at;
};
// Holds entries 0 to 5 only, since the bread has no picture at the pot. Indexing it, or
// useSprites, with kBread would run past the end.
const UseSprite kUses[TeaMaking::kToolCount] = {
    {}, {"TMUse1.png", {355, 440}}, {"TMUse2.png", {348, 430}}, {"TMUse3.png", {211, 393}},
    {"TMUse4.png", {211, 393}}, {"TMUse5.png", {240, 449}},
};
const std::vector<std::string> kWaterStream = {"TMUse16.png", "TMUse17.png", "TMUse18.png", "TMUse19.png"};
const std::vector<std::string> kMilkStream = {"TMUse26.png", "TMUse27.png", "TMUse28.png", "TMUse29.png"};
const std::vector<std::string> kBoiling = {"TMPot7.png", "TMPot8.png"};

// The shakers' grains: where they leave the shaker (in its picture) and their colour (null: the file's).
struct Grains {
    eng::Vec2 at;
    float rotation;
    const eng::Color4F* colour;
};
constexpr eng::Color4F kTeaLeafColour{0.227f, 0.227f, 0.227f, 1};
constexpr eng::Color4F kMasalaColour{0.345f, 0.164f, 0.08f, 1};
// The masala's 72 degrees cancel the spoon's -72: the grains are a child of the turned spoon and
// would otherwise fall at a slant.
const Grains kGrains[TeaMaking::kToolCount] = {
    {}, {}, {}, {{75, 61}, 0, nullptr}, {{71, 73}, 0, &kTeaLeafColour}, {{0, 10}, 72, &kMasalaColour},
};
constexpr float kSpoonRotation = -72, kSpoonSwing = 90, kSpoonBob = -10, kSpoonBobSeconds = 0.8f;

// Layout that is drawn but never touched.
constexpr eng::Vec2 kCupboardAt{391, 706};
constexpr eng::Vec2 kPanelCreatedAt{706, 299};
constexpr float kPanelTop = 299;
constexpr eng::Vec2 kOvenAt{617, 225}, kToastAt{619, 225}, kOvenSwitchAt{643, 203};
constexpr eng::Vec2 kGasAt{205, 210}, kFlameAt{202, 209}, kGasSwitchAt{204, 166};
constexpr eng::Vec2 kPotAt{155, 367};
// Where the tray comes to rest. It is created one window width further right, at x 768 + 617 =
// 1385, and ovenExit slides it back by 768.
constexpr eng::Vec2 kTrayEnd{617, 180};
// Short screens: the picture moves down and the HUD's buttons up by this much.
constexpr float kShortScreenShift = 60, kShortScreenBgScale = 1.15f;

// At an iDiffY of 99 the screen counts as short, at 100 it does not.
bool shortScreen() { return iDiffY < 100; }

eng::AudioEngine& audio() { return eng::AudioEngine::get(); }

}  // namespace

eng::Rect TeaMaking::potArea() { return kPotArea; }
eng::Rect TeaMaking::ovenArea() { return kOvenArea; }
eng::Vec2 TeaMaking::toolHomeOf(int tool) { return kTools[tool].home; }

std::unique_ptr<eng::Scene> TeaMaking::createScene() { return game::createSceneOf<TeaMaking>(); }

bool TeaMaking::init() {
    hud = addChild(CommonClass::create(), kHudZ);
    addKitchen();
    addStoveAndPot();
    addTools();
    addUseSprites();
    potFront = createSprite(this, "TMPot2.png", kPotAt);
    trayIn = createSprite(this, "TMUse6.png", {kWindowWidth + kTrayEnd.x, kTrayEnd.y});
    for (int i = 1; i < kToolCount; ++i) useSprites[i]->setVisible(false);
    // The hand has to be known to the script before ShowHint(1) below, which arms the gas switch
    // and starts the first gesture.
    script_.setHintHand(createHintHand(kHintZ));
    ShowHint(1);

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    // Comes after scaleToScreen because it shifts the layer relative to the position it has by
    // then.
    fitShortScreen();
    return true;
}

void TeaMaking::addKitchen() {
    addBackground("TMBg.jpg");
    createSprite(this, "TMcupboard.png", kCupboardAt);
    counter = createSprite(this, "TMPanel.png", kPanelCreatedAt);
    counter->setPosition(kWindowWidth / 2, kPanelTop);
    // Hung from its top edge; the picture itself runs to the frame's edges on every shape (wide frames'
    // side bands, the tallest phones' bottom), so nothing of it needs stretching.
    counter->setAnchorPoint({0.5f, 1});

    oven = createSprite(this, "TMOven.png", kOvenAt);
    ovenToast = createSprite(this, "TMOvenTost1.png", kToastAt);
    ovenToast->setVisible(false);
    ovenSwitch = createSprite(this, "TMOvenOff.png", kOvenSwitchAt);
    ovenSwitch->setTag(0);
}

void TeaMaking::addStoveAndPot() {
    gasStove = createSprite(this, "TMGas.png", kGasAt);
    gasFlame = createSprite(this, "TMGasFire.png", kFlameAt);
    gasFlame->setVisible(false);
    gasSwitch = createSprite(this, "TMGasOff.png", kGasSwitchAt);
    gasSwitch->setTag(0);

    potBase = createSprite(this, "TMPot1.png", kPotAt);
    potContent = createSprite(this, "TMPot5.png", kPotAt);
    potContent->setVisible(false);
    // Moving the anchor from the centre to the bottom edge would lift the picture by half its
    // height. The new y takes that half off again, so at full scale the liquid lies over the pot
    // at kPotAt.
    potContent->setAnchorPoint({0.5f, 0});
    // The liquid grows upwards from the pot's bottom edge.
    potContent->setPositionY(kPotAt.y - potContent->contentSize().height / 2);
    potContent->setScale(1, 0);
}

void TeaMaking::addTools() {
    script_.add(gasSwitch, kSwitchMarks);
    script_.add(ovenSwitch, kSwitchMarks);
    drag_.add({});  // tools count from 1
    std::array<eng::Sprite*, kToolCount + 1> onShelf{};
    for (int i = 1; i <= kToolCount; ++i) {
        onShelf[i] = createSprite(this, kTools[i].shelf, kTools[i].home);
        script_.add(onShelf[i], kToolMarks);
    }
    // Home is where the tool stands at each pick, so a tool moved since it was added flies back there.
    for (int i = 1; i <= kToolCount; ++i)
        drag_.add({.resting = onShelf[i],
                   .held = createSprite(this, kTools[i].held, game::kParkPosition, kHeldZ),
                   .offset = kHeldOffset,
                   .home = kTools[i].home,
                   .hidesWhileHeld = kTools[i].shelfWhileAway == nullptr,
                   .homeAtPick = true});
}

void TeaMaking::addUseSprites() {
    auto addStream = [this](int tool, const std::vector<std::string>& frames) {
        eng::Size s = useSprites[tool]->contentSize();
        eng::Sprite* stream = createSprite(useSprites[tool], frames.front(), {s.width / 2, s.height / 2});
        // The stream loops from the start inside its parent picture. Showing or hiding the parent
        // is all that applyTool and toolWorked need to do.
        stream->runAction(eng::RepeatForever::create(
            eng::Animate::create(eng::Animation::createWithFiles(frames, kFrameSeconds))));
    };
    auto addGrains = [this](int tool, int z) {
        const Grains& g = kGrains[tool];
        auto p = eng::ParticleSystem::create("saltParticle.plist");
        p->setPosition(g.at);
        p->setRotation(g.rotation);
        // Start and end get the same colour, so the grains keep it for their whole life. A null
        // colour leaves the particle file's own.
        if (g.colour) {
            p->setStartColor(*g.colour);
            p->setEndColor(*g.colour);
        }
        // The sprite takes ownership of the particle system; useParticle keeps only a plain
        // pointer to it.
        useParticle[tool] = useSprites[tool]->addChild(std::move(p), z);
    };
    for (int i = 1; i < kToolCount; ++i) useSprites[i] = createSprite(this, kUses[i].file, kUses[i].at);
    addStream(1, kWaterStream);
    addStream(2, kMilkStream);
    addGrains(3, 0);
    addGrains(4, 0);

    // The spoon stirs: it swings across the pot and bobs while it does.
    eng::Sprite* spoon = useSprites[5];
    spoon->setRotation(kSpoonRotation);
    // Both loops are relative and sum to zero, 90 left and 90 right here and a dip of 10 and back
    // below, so the spoon does not drift while they run.
    spoon->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(1, {-kSpoonSwing, 0}), eng::MoveBy::create(1, {kSpoonSwing, 0}))));
    spoon->runAction(eng::RepeatForever::create(eng::JumpBy::create(kSpoonBobSeconds, {0, 0}, kSpoonBob, 1)));
    addGrains(5, -1);
    // Scale 0 keeps the masala grains out of sight until applyTool sets it to 1; toolWorked sets
    // it back.
    useParticle[5]->setScale(0);
}

void TeaMaking::fitShortScreen() {
    if (!shortScreen()) return;
    background->setScaleY(kShortScreenBgScale);
    setPositionY(position().y - kShortScreenShift);
    // The HUD is a child of this layer and sinks with it, so these three are raised by the same
    // 60.
    for (eng::Sprite* s : {hud->strip, hud->levelButton, hud->nextButton})
        s->setPositionY(s->position().y + kShortScreenShift);
}

// A number outside 0 to 7 arms no control and passes an empty gesture to the script.
void TeaMaking::ShowHint(int n) {
    if (n < 0 || n >= kHintCount) {
        script_.hint({});
        return;
    }
    script_.arm(kHints[n].control, kHints[n].gesture);
}

// ------------------------------------------------------------------------------------------------ touches

bool TeaMaking::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    // There is no separate check here that the control is armed; the touch relies on script_.hit
    // for that. Tool controls start at 2, so subtracting kOvenControl gives the tool number.
    int control = script_.hit(touchPoint);
    if (control == kOvenControl) tapOvenSwitch();
    else if (control == kGasControl) tapGasSwitch();
    else if (control > kOvenControl && drag_.idle(control - kOvenControl)) pickTool(control - kOvenControl);
    return true;
}

// The first tap finds tag 0, switches on and asks for the bread. The tag then stays 1, so the next
// tap, once breadInOven has armed the switch again, switches off and sends the oven away.
void TeaMaking::tapOvenSwitch() {
    game::parkHint(hintHand);
    buttonSound();
    script_.disarm(kOvenControl);
    if (ovenSwitch->tag() == 0) {
        ovenSwitch->setTag(1);
        ovenSwitch->setTexture("TMOvenOn.png");
        ShowHint(7);
        return;
    }
    ovenSwitch->setTexture("TMOvenOff.png");
    runAction(eng::Sequence::create(eng::DelayTime::create(kOvenOffDelay), eng::CallFunc::create([this] { ovenExit(); })));
}

void TeaMaking::tapGasSwitch() {
    game::parkHint(hintHand);
    buttonSound();
    // Disarmed before anything else happens, because the closing steps take seconds and a further
    // tap must not start them again.
    script_.disarm(kGasControl);
    if (gasSwitch->tag() == 0) {
        gasSwitch->setTag(1);
        gasFlame->setVisible(true);
        gasSwitch->setTexture("TMGasOn.png");
        playSound("gasOn.mp3");
        ShowHint(3);
        return;
    }
    gasFlame->setVisible(false);
    gasSwitch->setTexture("TMGasOff.png");
    audio().stopEffect(boilSound);
    // Lowers the liquid by the 20 that ovenExit raised it, in a straight line since the jump
    // height is 0. teaDone follows after those 2 seconds.
    potContent->runAction(eng::Sequence::create(eng::JumpBy::create(kLiquidRiseSeconds, {0, -kLiquidRise}, 0, 1),
                                                eng::CallFunc::create([this] { teaDone(); })));
}

void TeaMaking::pickTool(int tool) {
    game::parkHint(hintHand);
    eng::Sprite* shelf = drag_.item(tool).resting;
    drag_.pick(tool, touchPoint);
    tapSound();
    SimpleEffect(shelf);
    activeTool = tool;
    if (kTools[tool].shelfWhileAway) shelf->setTexture(kTools[tool].shelfWhileAway);
}

void TeaMaking::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    if (activeTool == kNoTool) return;
    drag_.follow(touchPoint);
    // Still armed: a tool is disarmed only by being used, which also ends the drag.
    if (!script_.marked(toolControl(activeTool))) return;
    bool toOven = kTools[activeTool].work == AtThePot::Toasts;
    // The test runs on each move, so a tool starts working as soon as it is over its target,
    // without the finger being lifted.
    if (!toOven && drag_.over(game::DropTarget::inArea(kPotArea))) applyTool(activeTool);
    else if (toOven && drag_.over(game::DropTarget::inArea(kOvenArea))) breadInOven();
}

void TeaMaking::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    if (activeTool == kNoTool) return;
    int tool = activeTool;
    // Cleared before the release, with the number kept in a local for the callback. The tool is
    // not disarmed, so after a miss it can be picked up again.
    activeTool = kNoTool;
    drag_.release(kReturnSeconds, 0, [this, tool] { putToolBack(tool); });
}

void TeaMaking::putToolBack(int tool) {
    if (kTools[tool].shelfWhileAway) drag_.item(tool).resting->setTexture(kTools[tool].shelf);
}

// ------------------------------------------------------------------------------------------------ the steps

void TeaMaking::applyTool(int tool) {
    activeTool = kNoTool;
    script_.disarm(toolControl(tool));
    drag_.drop();
    useSprites[tool]->setVisible(true);
    onSound = audio().playEffect(kTools[tool].sound, true, 1.0f, 0.0f, 1.0f);
    if (kTools[tool].work == AtThePot::FillsThePot) {
        // The liquid grows from height 0 to full in 3 seconds but is shown only after 1.5, when it
        // is about half way up. The milk's work time is also 3, so both end together.
        potContent->runAction(eng::Spawn::create(
            eng::Sequence::create(eng::DelayTime::create(1.5), eng::Show::create()), eng::ScaleTo::create(3, 1, 1)));
    } else if (kTools[tool].work == AtThePot::Stirs) {
        useParticle[tool]->setScale(1);
    }
    useSprites[tool]->runAction(eng::Sequence::create(eng::DelayTime::create(kTools[tool].workSeconds),
                                                      eng::CallFunc::create([this, tool] { toolWorked(tool); })));
}

void TeaMaking::toolWorked(int tool) {
    const TeaTool& t = kTools[tool];
    if (t.work == AtThePot::Stirs) {
        audio().stopEffect(onSound);
        useSprites[tool]->setVisible(false);
        drag_.item(tool).resting->setVisible(true);  // the spoon was put down in the pot
        useParticle[tool]->setScale(0);
        stepBurst(kBurstAt);
        ShowHint(t.nextHint);
        return;
    }
    stepBurst(kBurstAt);
    audio().stopEffect(onSound);
    useSprites[tool]->setVisible(false);
    if (t.heldGoingHome) drag_.item(tool).held->setTexture(t.heldGoingHome);
    eng::Vec2 from = useSprites[tool]->position();
    drag_.flyHome(tool, kReturnSeconds, 0, [this, tool] {
        putToolBack(tool);
        ShowHint(kTools[tool].nextHint);
        if (kTools[tool].work == AtThePot::StartsBoil) startBoiling();
    }, &from);
}

void TeaMaking::startBoiling() {
    potContent->setTexture(kBoiling.front());
    potContent->runAction(eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::createWithFiles(kBoiling, kFrameSeconds))));
    // Kept apart from onSound because the boiling goes on through the masala and oven steps until
    // tapGasSwitch stops it.
    boilSound = audio().playEffect("boiling.mp3", true, 1.0f, 0.0f, 1.0f);
}

// The bread never comes back: putToolBack is not called, so the shelf keeps the picture set by
// pickTool. The oven switch is armed again after 3 seconds of toasting.
void TeaMaking::breadInOven() {
    activeTool = kNoTool;
    script_.disarm(toolControl(kBread));
    drag_.drop();
    ovenToast->setVisible(true);
    ovenToast->runAction(eng::Sequence::create(eng::DelayTime::create(kToastSeconds), eng::CallFunc::create([this] {
        ovenToast->setTexture("TMOvenTost2.png");
        ShowHint(0);
    })));
}

// A chain in which each part starts when the last has ended: the tray slides in for 1 second, the
// tea rises for 2, and only then is the gas switch armed.
void TeaMaking::ovenExit() {
    for (eng::Sprite* s : {oven, ovenToast, ovenSwitch}) game::slideBy(s, kWindowWidth, kSlideSeconds);
    trayIn->runAction(eng::Sequence::create(
        eng::MoveBy::create(kSlideSeconds, {-kWindowWidth, 0}), eng::CallFunc::create([this] {
            potContent->runAction(eng::Sequence::create(
                eng::JumpBy::create(kLiquidRiseSeconds, {0, kLiquidRise}, kLiquidRiseJump, 1),
                eng::CallFunc::create([this] { ShowHint(1); })));
        })));
}

void TeaMaking::teaDone() {
    potContent->stopAllActions();
    potContent->setTexture("TMPot6.png");
    runAction(eng::Sequence::create(eng::DelayTime::create(kHandOverDelay), eng::CallFunc::create([this] {
        // A player who has just pressed the level button is on the way to the map: no proposal now.
        if (hud->leaving()) return;
        eng::Director::instance().replaceScene(ProposalView::createScene(), 0);
    })));
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

TeaMaking* runningTea() { return dynamic_cast<TeaMaking*>(game::runningLayer()); }

// The layer is looked up at each call and not captured, so the condition is simply false while
// another scene is running.
std::function<bool()> whenArmed(int control) {
    return [control] {
        TeaMaking* tea = runningTea();
        return tea && tea->script().isArmed(control) && game::notBusy(tea->script().node(control));
    };
}

void tapSwitch(game::PlayScript& s, int control) {
    s.waitUntil(whenArmed(control), 10).wait(0.3).tapNode([control]() -> eng::Node* {
        TeaMaking* tea = runningTea();
        return tea ? tea->script().node(control) : nullptr;
    });
}

// Picks the tool on its shelf and carries it so that the held copy ends over the target.
void carry(game::PlayScript& s, int tool, eng::Vec2 fingerEnd) {
    eng::Vec2 home = TeaMaking::toolHomeOf(tool);
    // The way point lies midway across and 40 above the higher end. For water, from {553, 693} to
    // {246, 280}, it is {399.5, 733}.
    eng::Vec2 above = {(home.x + fingerEnd.x) / 2, std::max(home.y, fingerEnd.y) + 40};
    s.waitUntil(whenArmed(TeaMaking::toolControl(tool)), 15).wait(0.3);
    s.drag({home, above, fingerEnd, fingerEnd}, 1.2);
}

}  // namespace

void registerTeaMakingScript() {
    game::registerPlayScript("TeaMaking", [] {
        game::PlayScript s;
        const eng::Vec2 pot = kPotDrop;           // the held copy lands 50 above, inside the pot's area
        const eng::Vec2 oven = {630, 240};        // the same for the oven
        tapSwitch(s, TeaMaking::kGasControl);
        for (int tool : {1, 2, 3, 4, 5}) carry(s, tool, pot);
        tapSwitch(s, TeaMaking::kOvenControl);
        carry(s, TeaMaking::kBread, oven);
        tapSwitch(s, TeaMaking::kOvenControl);
        // The gas is armed again about 4 seconds after the oven is switched off: 1 of delay, 1 of
        // sliding and 2 of rising tea, well inside the limit of 10.
        tapSwitch(s, TeaMaking::kGasControl);
        return s;
    });
}
