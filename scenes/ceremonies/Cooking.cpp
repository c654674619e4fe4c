/*
 * Runs a recipe of eleven steps in which one tool at a time slides in and is dragged to the pan.
 * init creates the tools beyond the right edge and the pan's layers unseen; applyTool then shows
 * the effect that kTools names, and stepDone brings in the next tool. A tool's number indexes
 * kTools, the drag items, useSprites and sauceLayers alike, so these must stay in step. After the
 * spoon the layers give way to a cooking animation, then a plate slides in and a tap on it opens
 * EatingView. A script for the automatic player closes the file.
 */
#include "scenes/ceremonies/Cooking.h"

#include <cstdio>
#include <string>
#include <vector>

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
#include "scenes/ceremonies/EatingView.h"

namespace {

using game::HintGesture;

constexpr int kHudZ = 1100;
constexpr int kHintZ = 100;
constexpr int kPourParticleZ = 100;
constexpr float kW = Cooking::kWindowWidth;

// What a tool does once it is in the pan.
enum class Effect {
    Melts,   // the butter: the oils fade in under it while it shrinks
    Drops,   // pieces that stay in the pan, with the put sound
    Pours,   // a bottle pours its sauce (or water) while the layer fades in
    Salts,   // the shaker swings over the pan with salt falling
    Stays,   // put in the pan, nothing more
    Stirs,   // the spoon circling: the pan cooks
};

struct CookingTool {
    const char* panel;  // its picture in the slot
    eng::Vec2 slot;
    const char* use;    // what shows in or over the pan
    eng::Vec2 useAt;
    Effect effect;
    const char* sound;  // loops while it works (Pours, Salts) or plays once (Drops)
    // Read by pour and shakeSalt. The butter's step is timed by kOilDelay + kOilFade instead, so
    // changing its entry here alone has no effect. Drops and Stays go on to the next tool at once.
    float seconds;      // from its use to the next tool
};
// The index is the step number, and the steps run in index order. The numbers in the picture names
// differ from it: step 2 uses EVtool1.png and step 10 uses EVtool3.png.
const CookingTool kTools[Cooking::kToolCount + 1] = {
    {},
    {"EVbutter.png", {646, 168}, "EVbutter.png", {376, 540}, Effect::Melts, nullptr, 5.5f},
    {"EVtool1.png", {646, 168}, "EVuse1.png", {273, 490}, Effect::Drops, "put sound.mp3", 0},    // chicken pieces
    {"EVtool2.png", {646, 168}, "EVuse2.png", {273, 490}, Effect::Drops, "put sound.mp3", 0},    // onion and tomato
    {"EVtool4.png", {646, 250}, "EVuse4.png", {390, 600}, Effect::Pours, "catchupPouring.mp3", 3},  // masala paste
    {"EVtool5.png", {646, 250}, "EVuse5.png", {390, 600}, Effect::Pours, "pour.mp3", 3},            // yoghurt sauce
    {"EVtool6.png", {646, 250}, "EVuse6.png", {390, 600}, Effect::Pours, "catchupPouring.mp3", 3},  // chilli sauce
    {"EVtool7.png", {646, 225}, "EVuse71.png", {364, 661}, Effect::Pours, "pour.mp3", 3},           // water
    {"EVtool8.png", {646, 225}, "EVuse8.png", {419, 690}, Effect::Salts, "SaltShaker.mp3", 3},
    {"EVtool9.png", {646, 225}, "EVuse9.png", {376, 614}, Effect::Pours, "catchupPouring.mp3", 0.6f},  // green chutney
    {"EVtool3.png", {646, 168}, "EVuse3.png", {284, 478}, Effect::Stays, nullptr, 0},             // coriander
    {"EVtool10.png", {646, 168}, "EVuse10.png", {259, 645}, Effect::Stirs, nullptr, 0},           // the spoon
};

// The pouring bottles: where their stream leaves the bottle (in its picture, from the bottom left) and
// the stream's colour; the layer that fades in under it.
struct Pouring {
    int tool;
    eng::Vec2 particleAt;
    eng::Color4F colour;
};
// A tool with Effect::Pours also needs a layer in sauceLayers, which pour relies on: 4, 5 and 6
// get theirs from kSauces, 7 is the water and 9 the green sauce.
const Pouring kPourings[] = {
    {4, {10, 122}, {0.529f, 0.368f, 0.196f, 1}},
    {5, {-2, 51}, {0.352f, 0.325f, 0.109f, 1}},
    {6, {7, 60}, {0.96f, 0.219f, 0.109f, 1}},
    {7, {17, 19}, {0.47f, 0.815f, 0.909f, 1}},
};
struct WhitePour {
    eng::Vec2 particleAt;
    float particleRotation;
    eng::Color4F colour;
    float bottleRotation;
};
// The stream is a child of the bottle and turns with it, so its 30 offsets the bottle's -30 and
// the stream's own direction is kept.
constexpr WhitePour kWhitePour{{6, 52}, 30, {0.278f, 0.505f, 0.109f, 1}, -30};

// The pan and what builds up in it.
constexpr eng::Rect kPanArea{150, 415, 280, 160};
constexpr eng::Vec2 kGasAt{66, 364}, kFireAt{275, 456}, kPanAt{398, 576};
constexpr eng::Vec2 kOilAt{280, 486}, kWaterAt{288, 486}, kPanParticleAt{280, 475};
constexpr eng::Vec2 kSauceAt{276, 513}, kGreenSauceAt{280, 500};
constexpr eng::Vec2 kCookingPotAt{288, 532};
constexpr eng::Vec2 kSaltAt{406, 607};
constexpr eng::Vec2 kSteamAt{283, 508};
constexpr eng::Vec2 kToolPanelAt{706, 161};
// The plate is created at kW + 606 and moved by -kW, which brings it to rest here; plateWaiting
// compares with this same point.
constexpr eng::Vec2 kPlateEnd{606, 183};
constexpr float kPlateScale = 0.4f;
const char* const kOilFiles[3] = {"EVoil3.png", "EVoil2.png", "EVoil.png"};
// The sauce each pouring tool brings (the water's layer is made with the pan's contents).
struct Sauce {
    int tool;
    const char* file;
};
const Sauce kSauces[] = {{4, "EVChatni3.png"}, {5, "EVChatni1.png"}, {6, "EVChatni4.png"}};
constexpr int kWaterTool = 7, kGreenSauceTool = 9;

// Motions (seconds, design units).
constexpr float kFramePerFire = 0.1f, kFramePerCook = 0.5f;
constexpr int kFireFrames = 8;
constexpr float kLegSeconds = 0.5f;
// Four legs of 0.5 s make a round of 2 s. The second and fourth points are the same, so the spoon
// goes to and fro along a shallow bend.
const std::vector<eng::Vec2> kSpoonCircle = {{259, 645}, {356, 610}, {490, 615}, {356, 610}};
const std::vector<eng::Vec2> kButterGlide = {{376, 540}, {368, 451}, {185, 476}, {199, 542}};
constexpr float kBobSeconds = 0.8f, kPiecesBob = 6, kVegBob = 4;
constexpr float kShakerSwing = 250, kShakerSwingSeconds = 1, kShakerRotation = -90, kShakerBob = -10;
// The butter shrinks for as long as the oils' delay and fade together, 0.5 + 5 = 5.5 s, so both
// finish when meltButter moves on. Change these values together.
constexpr float kOilDelay = 0.5f, kOilFade = 5, kButterShrink = 5.5f, kButterEndScale = 0.5f;
constexpr float kToolSlideSeconds = 1, kFirstToolDelay = 0.5f;
constexpr float kPanelExitSeconds = 1, kPlateSlideSeconds = 0.5f;
constexpr float kSizzleScale = 0.7f;
constexpr const char* kSizzleSound = "panSizzle.mp3";  // the first pour meeting the hot oil, and the cooking

// The hint's tap points (fingertip): the plate, the pan.
constexpr eng::Vec2 kPlateTap{649, 175}, kPanTap{400, 421};

eng::AudioEngine& audio() { return eng::AudioEngine::get(); }

// Puts k into a printf pattern: "EVfire%d.png" with 3 gives EVfire3.png. The buffer holds 47
// characters and the terminator; a longer result would be cut off.
std::string numbered(const char* format, int k) {
    char name[48];
    std::snprintf(name, sizeof name, format, k);
    return name;
}

// The moves go to absolute points, so the loop closes by itself: after the last point the next
// round heads for the first. A leg takes the same time whatever its length.
std::unique_ptr<eng::Action> pathForever(const std::vector<eng::Vec2>& legs, float seconds) {
    std::vector<eng::ActionPtr> moves;
    for (eng::Vec2 p : legs) moves.push_back(eng::MoveTo::create(seconds, p));
    return eng::RepeatForever::create(eng::Sequence::create(std::move(moves)));
}

// A jump without displacement ends where it began, so the node does not drift however often it
// repeats.
std::unique_ptr<eng::Action> bobForever(float height) {
    return eng::RepeatForever::create(eng::JumpBy::create(kBobSeconds, {0, 0}, height, 1));
}

std::unique_ptr<eng::Action> framesForever(const std::vector<std::string>& files, float perFrame) {
    return eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithFiles(files, perFrame)));
}

// The shaker's (and its salt's) swing across the pan.
void swingForever(eng::Node* n) {
    // Two actions work on the position at once, a sideways swing and a hop of -10. Both are
    // relative and come back to zero, so they add up without drifting.
    n->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(kShakerSwingSeconds, {-kShakerSwing, 0}), eng::MoveBy::create(kShakerSwingSeconds, {kShakerSwing, 0}))));
    n->runAction(eng::RepeatForever::create(eng::JumpBy::create(kBobSeconds, {0, 0}, kShakerBob, 1)));
}

eng::ParticleSystem* addParticle(eng::Node* parent, const char* file, eng::Vec2 at, int z = 0) {
    auto p = eng::ParticleSystem::create(file);
    p->setPosition(at);
    return parent->addChild(std::move(p), z);
}

}  // namespace

eng::Rect Cooking::panArea() { return kPanArea; }
eng::Vec2 Cooking::slotOf(int k) { return kTools[k].slot; }

std::unique_ptr<eng::Scene> Cooking::createScene() { return game::createSceneOf<Cooking>(); }

// The order of calls decides what covers what, and some steps need earlier ones: addPouringUses
// sets saltParticle swinging, so it must exist by then, and the loop over the tools needs the
// sprites that the helpers have made.
bool Cooking::init() {
    activeTool = kNoTool;
    hud = addChild(CommonClass::create(), kHudZ);
    addBackground("EVbg2.jpg");
    addStoveAndPan();
    addPanContents();
    addMovingUses();
    saltParticle = addParticle(this, "saltParticle.plist", kSaltAt);
    saltParticle->setScale(0);
    createSprite(this, "EVpanUp.png", kPanAt);  // the pan's front rim, over what is in it
    toolPanel = createSprite(this, "EVpenal.png", kToolPanelAt);
    addTools();
    addPouringUses();

    // The tools are shifted one width to the right of their slots, so a later slide by -kW puts a
    // tool exactly in its slot. Just the first one comes in now; stepDone brings the others.
    for (int k = 1; k <= kToolCount; ++k) {
        useSprites[k]->setVisible(false);
        tool(k)->setPositionX(tool(k)->position().x + kW);
    }
    game::slideBy(tool(1), -kW, kToolSlideSeconds, kFirstToolDelay);

    steamParticle = addParticle(this, "steamParticle.plist", kSteamAt);
    steamParticle->setScale(0);
    plate = createSprite(this, "EVplate.png", {kW + kPlateEnd.x, kPlateEnd.y});
    plate->setScale(kPlateScale);
    createHintHand(kHintZ);

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

void Cooking::addStoveAndPan() {
    createSprite(this, "EVgas.png", kGasAt);
    std::vector<std::string> fire;
    // resources: %d=1..8
    for (int i = 1; i <= kFireFrames; ++i) fire.push_back(numbered("EVfire%d.png", i));
    createSprite(this, "EVfire2.png", kFireAt)->runAction(framesForever(fire, kFramePerFire));
    createSprite(this, "EVpan.png", kPanAt);
}

// Created from bottom to top: first oil, water, particles, the coriander of step 10, then the
// other two oils. Making step 10's sprite here puts it beneath the upper oils.
void Cooking::addPanContents() {
    oilLayers[0] = createSprite(this, kOilFiles[0], kOilAt);
    panWater = createSprite(this, "EVPanWater.png", kWaterAt);
    // The water is entered as step 7's layer, so pour fades it in like a sauce and startCooking
    // clears it with the others.
    sauceLayers[kWaterTool] = panWater;
    panParticle = addParticle(this, "panParticle.plist", kPanParticleAt);
    // Scale 0 hides the particles and is also the sign by which pour recognises the first pour.
    panParticle->setScale(0);
    useSprites[10] = createSprite(this, kTools[10].use, kTools[10].useAt);
    oilLayers[1] = createSprite(this, kOilFiles[1], kOilAt);
    oilLayers[2] = createSprite(this, kOilFiles[2], kOilAt);
    for (eng::Sprite* s : oilLayers) s->setOpacity(0);
    panWater->setOpacity(0);
}

void Cooking::addMovingUses() {
    useSprites[11] = createSprite(this, kTools[11].use, kTools[11].useAt);
    // The endless motions start while their sprites are still to be hidden, so applyTool has just
    // to make them visible.
    useSprites[11]->runAction(pathForever(kSpoonCircle, kLegSeconds));

    cookingPot = createSprite(this, "EVuse31.png", kCookingPotAt);
    cookingPot->setVisible(false);
    cookingPot->runAction(framesForever({"EVuse31.png", "EVuse32.png", "EVuse33.png"}, kFramePerCook));

    useSprites[2] = createSprite(this, kTools[2].use, kTools[2].useAt);
    useSprites[2]->runAction(bobForever(kPiecesBob));
    useSprites[3] = createSprite(this, kTools[3].use, kTools[3].useAt);
    useSprites[3]->runAction(bobForever(kVegBob));

    // The butter glides round the pan on its lower edge as it melts.
    eng::Sprite* butter = createSprite(this, kTools[1].use, kTools[1].useAt);
    butter->setAnchorPoint({0.5f, 0});
    // The anchor is on the lower edge, so the path is lowered by half the height, cut to a whole
    // number, to keep the picture where a centred one would be: a height of 81 gives h = 40.
    const float h = static_cast<float>(static_cast<int>(butter->contentSize().height / 2));
    std::vector<eng::Vec2> glide;
    for (eng::Vec2 p : kButterGlide) glide.push_back({p.x, p.y - h});
    butter->runAction(pathForever(glide, kLegSeconds));
    useSprites[1] = butter;
}

void Cooking::addTools() {
    // This empty item takes number 0, so drag item k is tool k; pickTool uses one number for both.
    drag_.add({});  // tools count from 1
    for (int k = 1; k <= kToolCount; ++k)
        drag_.add({.resting = createSprite(this, kTools[k].panel, kTools[k].slot), .offset = kHeldOffset,
                   .carriedItself = true});
}

void Cooking::addPouringUses() {
    for (const Pouring& p : kPourings) {
        eng::Sprite* bottle = createSprite(this, kTools[p.tool].use, kTools[p.tool].useAt);
        // As a child of the bottle, the stream is placed in the bottle's own coordinates and
        // disappears when pour hides the bottle.
        eng::ParticleSystem* stream = addParticle(bottle, "pouringParticle.plist", p.particleAt, kPourParticleZ);
        stream->setStartColor(p.colour);
        stream->setEndColor(p.colour);
        useSprites[p.tool] = bottle;
        pourParticles[p.tool] = stream;
    }
    for (const Sauce& s : kSauces) {
        sauceLayers[s.tool] = createSprite(this, s.file, kSauceAt);
        sauceLayers[s.tool]->setOpacity(0);
    }

    eng::Sprite* shaker = createSprite(this, kTools[8].use, kTools[8].useAt);
    shaker->setRotation(kShakerRotation);
    swingForever(shaker);
    // Started along with the shaker's identical motion, so the salt keeps its distance from the
    // shaker.
    swingForever(saltParticle);
    useSprites[8] = shaker;

    eng::Sprite* green = createSprite(this, kTools[kGreenSauceTool].use, kTools[kGreenSauceTool].useAt);
    green->setRotation(kWhitePour.bottleRotation);
    eng::ParticleSystem* white = addParticle(green, "WhitePouring.plist", kWhitePour.particleAt, kPourParticleZ);
    white->setRotation(kWhitePour.particleRotation);
    white->setStartColor(kWhitePour.colour);
    white->setEndColor(kWhitePour.colour);
    useSprites[kGreenSauceTool] = green;
    pourParticles[kGreenSauceTool] = white;
    sauceLayers[kGreenSauceTool] = createSprite(this, "EVChatni2.png", kGreenSauceAt);
    sauceLayers[kGreenSauceTool]->setOpacity(0);
}

void Cooking::ShowHint(int n) {
    if (n == 2) game::showHint(hintHand, HintGesture::tap(kPlateTap));
    else if (n == 1) game::showHint(hintHand, HintGesture::tap(kPanTap));
    else game::showHint(hintHand, {});
}

// True from the end of the plate's slide until tapPlate changes its opacity. The position test is
// exact, so the slide has to end precisely on kPlateEnd.
bool Cooking::plateWaiting() const {
    return plate->position() == kPlateEnd && game::notBusy(plate) && plate->opacity() == kPlateReady;
}

// ------------------------------------------------------------------------------------------------ touches

bool Cooking::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    if (game::inside(plate, touchPoint) && plate->opacity() == kPlateReady) tapPlate();
    std::vector<int> order;
    for (int k = 1; k <= kToolCount; ++k) order.push_back(k);
    if (int k = drag_.itemAt(touchPoint, order); k != game::DragToPlace::kNone) pickTool(k);
    return true;
}

void Cooking::tapPlate() {
    tapSound();
    // Set before the check for leaving, so the plate takes one tap and no more, whether or not the
    // scene changes.
    plate->setOpacity(kPlateTapped);
    // A player who has just pressed the level button is on the way to the map: no dinner now.
    if (hud->leaving()) return;
    ++handOvers_;
    eng::Director::instance().replaceScene(EatingView::createScene(), 0);
}

void Cooking::pickTool(int k) {
    if (!drag_.pick(k, touchPoint)) return;
    tapSound();
    SimpleEffect(tool(k));
    // Set after a successful pick, because the move and end handlers take any value but kNoTool to
    // mean that the drag holds a tool.
    activeTool = k;
}

void Cooking::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    if (activeTool == kNoTool) return;
    drag_.follow(touchPoint);
    // The tool works as soon as it is carried over the pan, without waiting for the finger to
    // lift. applyTool clears activeTool, so the rest of this touch no longer affects it.
    if (tool(activeTool)->opacity() == kUsable && drag_.over(game::DropTarget::inArea(kPanArea))) applyTool(activeTool);
}

void Cooking::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    if (activeTool == kNoTool) return;
    // Reached when the tool did not get to the pan; it goes back with its opacity unchanged and
    // can be tried again.
    activeTool = kNoTool;
    drag_.release(kReturnSeconds);
}

// ------------------------------------------------------------------------------------------------ the steps

void Cooking::applyTool(int k) {
    activeTool = kNoTool;
    tool(k)->stopAllActions();  // the press bounce, if the finger was quick
    tool(k)->setScale(1);
    tool(k)->setOpacity(kUsed);
    // The carry ends here, so the finger's lift has nothing to release; from now on useSprites[k]
    // shows the step.
    drag_.drop();
    useSprites[k]->setVisible(true);
    // Each branch leads to stepDone, at once or after a timed effect. A new effect has to do the
    // same, or the next tool would not come in.
    switch (kTools[k].effect) {
        case Effect::Melts: meltButter(); break;
        case Effect::Drops:
            playSound(kTools[k].sound);
            stepDone(k + 1);
            break;
        case Effect::Pours: pour(k); break;
        case Effect::Salts: shakeSalt(); break;
        case Effect::Stays: stepDone(k + 1); break;
        case Effect::Stirs: startCooking(); break;
    }
}

void Cooking::meltButter() {
    for (eng::Sprite* oil : oilLayers)
        oil->runAction(eng::Sequence::create(eng::DelayTime::create(kOilDelay), eng::FadeIn::create(kOilFade)));
    useSprites[1]->runAction(eng::ScaleTo::create(kButterShrink, kButterEndScale));
    // The first oil is the one whose fading in tells the butter is gone.
    oilLayers[0]->runAction(eng::Sequence::create(eng::DelayTime::create(kOilDelay + kOilFade), eng::CallFunc::create([this] {
        useSprites[1]->setOpacity(0);
        stepDone(2);
    })));
}

void Cooking::pour(int k) {
    // The sound loops until the callback stops it through onSound. One field serves pouring and
    // salt because the next tool slides in only after the current loop has been stopped.
    onSound = audio().playEffect(kTools[k].sound, true, 1.0f, 0.0f, 1.0f);
    const float m = kTools[k].seconds;
    // The layer fades in for as long as the bottle pours: 3 s in steps 4 to 7, 0.6 s in step 9.
    sauceLayers[k]->runAction(eng::FadeIn::create(m));
    // The pan starts to sizzle and steam at the first pour only.
    if (panParticle->scaleX() == 0) {
        // The new scale keeps this branch from running again: step 4 passes through it, while
        // steps 5, 6, 7 and 9 find 0.7.
        panParticle->setScale(kSizzleScale);
        steamParticle->setScale(1);
        playSound(kSizzleSound);
    }
    useSprites[k]->runAction(eng::Sequence::create(eng::DelayTime::create(m), eng::CallFunc::create([this, k] {
        audio().stopEffect(onSound);
        useSprites[k]->setVisible(false);
        stepDone(k + 1);
    })));
}

// The swing has been running since init, so the shaker appears wherever it happens to be, with its
// salt beside it. After 3 s both are hidden and tool 9 comes in.
void Cooking::shakeSalt() {
    onSound = audio().playEffect(kTools[8].sound, true, 1.0f, 0.0f, 1.0f);
    saltParticle->setScale(1);
    useSprites[8]->runAction(eng::Sequence::create(eng::DelayTime::create(kTools[8].seconds), eng::CallFunc::create([this] {
        audio().stopEffect(onSound);
        useSprites[8]->setVisible(false);
        saltParticle->setScale(0);
        stepDone(9);
    })));
}

// Takes the number of the tool to bring in. startCooking passes 12, which is past the last tool,
// so there is just the burst.
void Cooking::stepDone(int next) {
    stepBurst(kOilAt);
    if (next <= kToolCount) game::slideBy(tool(next), -kW, kToolSlideSeconds);
}

void Cooking::startCooking() {
    game::slideBy(toolPanel, kW, kPanelExitSeconds);
    stepDone(kToolCount + 1);
    for (eng::Sprite* s : oilLayers) s->setOpacity(0);
    // Steps that bring no layer have a null entry here.
    for (eng::Sprite* s : sauceLayers)
        if (s) s->setOpacity(0);
    // Stops short of 11, so the spoon keeps moving while the pot cooks; cookingDone hides it.
    for (int k = 1; k < kToolCount; ++k) useSprites[k]->setVisible(false);
    cookingPot->setVisible(true);
    playSound(kSizzleSound);
    cookingPot->runAction(eng::Sequence::create(eng::DelayTime::create(kCookSeconds), eng::CallFunc::create([this] { cookingDone(); })));
}

void Cooking::cookingDone() {
    // The frame loop has to stop first, or its next frame would replace the finished picture set
    // below.
    cookingPot->stopAllActions();
    cookingPot->setTexture("EVuse33.png");
    useSprites[kToolCount]->setVisible(false);
    // The hint waits for the end of the slide, when the plate has reached the point it shows.
    plate->runAction(eng::Sequence::create(eng::MoveBy::create(kPlateSlideSeconds, {-kW, 0}),
                                           eng::CallFunc::create([this] { ShowHint(2); })));
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

Cooking* runningCooking() { return dynamic_cast<Cooking*>(game::runningLayer()); }

// The tool stands in its slot, at rest and unused.
std::function<bool()> toolReady(int k) {
    // A tool still off screen fails the position test and a used one fails the opacity test. The
    // layer is looked up at each poll, and a different running scene counts as not ready.
    return [k] {
        Cooking* c = runningCooking();
        return c && c->tool(k)->position() == Cooking::slotOf(k) && game::notBusy(c->tool(k)) &&
               c->tool(k)->opacity() == Cooking::kUsable;
    };
}

}  // namespace

void registerCookingScript() {
    game::registerPlayScript("Cooking", [] {
        game::PlayScript s;
        // The tool rides 50 above the finger, so the finger ends 50 below the middle of the pan.
        const eng::Rect pan = Cooking::panArea();
        // The pan area {150, 415, 280, 160} has its middle at (290, 495), which puts the finger at
        // (290, 445).
        const eng::Vec2 inPan{pan.midX(), pan.midY() - Cooking::kHeldOffset.y};
        for (int k = 1; k <= Cooking::kToolCount; ++k) {
            const eng::Vec2 slot = Cooking::slotOf(k);
            // The limit of 12 leaves room for the longest wait between tools, the butter's 5.5 s
            // and the 1 s slide.
            s.waitUntil(toolReady(k), 12).wait(0.3);
            // For the slot (646, 168) the third point is the midpoint (468, 306.5) raised by 60 to
            // (468, 366.5), which bends the path upwards. The end point is given twice, so the
            // drag finishes at rest over the pan.
            s.drag({slot, slot + eng::Vec2{-60, 40}, (slot + inPan) * 0.5f + eng::Vec2{0, 60}, inPan, inPan}, 1.0);
        }
        // The cooking time and the plate's slide must pass before this holds, hence a longer limit
        // than for a tool.
        s.waitUntil([] {
            Cooking* c = runningCooking();
            return c && c->plateWaiting();
        }, 15).wait(0.4);
        s.tap(kPlateTap);
        return s;
    });
}
