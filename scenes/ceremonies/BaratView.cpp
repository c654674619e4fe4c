/*
 * Builds a one-screen scene in which five panel tools can be used in any order, and runs their
 * effects. init lays out the sprites and particle systems; touches then start a tool's effect or
 * carry the scissors. A tool's opacity is its whole state: spend or cutRibbon dims it and spent
 * reads it back. Effects lead to ToolDone, directly or through one tagged delayed action that a
 * later effect replaces, and the first ToolDone to find the five tools dimmed starts the
 * celebration. A script for the automatic player follows at the end.
 */
#include "scenes/ceremonies/BaratView.h"

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/anim/Animation.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using namespace eng;

constexpr int kHudZ = 1000;
constexpr int kEffectsZ = 10;
constexpr int kHintZ = 100;
constexpr float kScreenWidth = 768;
constexpr int kToolDoneTag = 15;

// ---------------------------------------------------------------- layout

struct Placed {
    const char* file;
    Vec2 at;
};
constexpr Placed kArch{"BaratBG1.png", {392, 580}};

// The guests at the back, right to left as they are added, each with its closed eyes.
struct Guest {
    Placed body, eyes;
    float scale;
};
const Guest kGuests[BaratView::kGuestCount] = {
    {{"BaratChar2.png", {694, 442}}, {"BaratCharEye2.png", {698, 728}}, 1},
    {{"BaratChar1.png", {557, 443}}, {"BaratCharEye1.png", {552, 743}}, 1},
    {{"BaratChar3.png", {271, 443}}, {"BaratCharEye3.png", {269, 729}}, 1.16f},
    {{"BaratChar4.png", {161, 414}}, {"BaratCharEye4.png", {155, 712}}, 1},
};
// Each guest blinks at a pace of its own, fixed when the scene opens: every kBlinkBase + kBlinkSpread * r
// seconds, r uniform in [0, 1].
constexpr double kBlinkBase = 2.2, kBlinkSpread = 1.5, kBlinkSeconds = 0.2;

constexpr Vec2 kGroomAt{355, -120};
constexpr float kGroomCompactScale = 0.88f;
constexpr int kGroomTrack = 1;
const char* const kGroomGreeting = "2";
const char* const kGroomIdle = "eb";
constexpr double kGroomPause = 4;

constexpr Vec2 kRibbonAt{384, 445};

constexpr Placed kPanel{"BaratPanel.png", {76, 514}};
// The tool column, top to bottom: scissors, poppers, second garland, first garland, flowers.
struct Tool {
    const char* file;
    Vec2 at;
};
// Entry 0 is a filler so that a tool's number is also its index; loops over the tools start at 1.
const Tool kTools[BaratView::kToolCount + 1] = {
    {nullptr, {}},
    {"BaratTool1.png", {80, 618}},
    {"BaratTool2.png", {80, 348}},
    {"BaratTool3.png", {87, 170}},
    {"BaratTool4.png", {77, 781}},
    {"BaratTool5.png", {78, 512}},
};
// The order in which a touch tests the tools.
constexpr int kTouchOrder[] = {BaratView::kPoppers, BaratView::kScissors, BaratView::kShower, BaratView::kSwingOne,
                               BaratView::kSwingTwo};

// The garlands wait beyond the right edge; their x is counted from the screen's width.
struct SwingItem {
    int tool;
    const char* file;
    Vec2 offScreen, offScreenCompact;
};
// These x values are where a garland hangs while it swings: tool 2 is created at 768 + 544 = 1312,
// and a move of -768 brings it to 544. The compact pair serves when iDiffY is below 100.
const SwingItem kSwingItems[] = {
    {BaratView::kSwingOne, "BaratTool21.png", {544, 857}, {484, 797}},
    {BaratView::kSwingTwo, "BaratTool51.png", {556, 922}, {496, 840}},
};

// ---------------------------------------------------------------- timings

// A swing: in from the right, three swings to and fro, a rest, out again.
constexpr double kSwingSlide = 1, kSwingSettle = 0.3, kSwingHalf = 0.3, kSwingRest = 1;
constexpr float kSwingAngle = 45;
// One time is a turn out and a turn back, 0.6 s, so three take 1.8 s and the whole pass lasts 1 +
// 0.3 + 1.8 + 1 + 1 = 5.1 s.
constexpr int kSwingTimes = 3;
// When ToolDone looks again after a burst.
constexpr double kPoppersDoneAfter = 5, kShowerDoneAfter = 2;

// The cut: the blades close and open twice, then the scissors go home.
const std::vector<std::string> kSnipFrames = {"BaratTool42.png", "BaratTool43.png", "BaratTool42.png", "BaratTool41.png"};
// Four frames of 0.3 s, run twice, take 2.4 s. The flight home makes it 2.65 s, which fits inside
// the 3 s touch lock; slower frames would need a longer kCutLockSeconds.
constexpr float kSnipFrameSeconds = 0.3f;
constexpr int kSnipLoops = 2;
constexpr double kScissorsHome = 0.25;
// Counted from the cut: 0.3 s is the start of the second frame, 1.2 s the start of the second
// pass. They do not follow from kSnipFrameSeconds, so change them together.
constexpr double kSnipSounds[] = {0.3, 1.2};
// The ribbon: whole until the second snip, then its halves fall away to both sides.
constexpr double kRibbonParts = 1.8, kRibbonPause = 0.2, kRibbonOpen = 0.5;
// Where the ribbon parts, under the blades: a burst of sparkles there as it does.
constexpr Vec2 kRibbonCutAt{433, 445};

}  // namespace

std::unique_ptr<eng::Scene> BaratView::createScene() { return game::createSceneOf<BaratView>(); }

// Sprites added later lie over earlier ones at the same z, so these calls run from back to front.
bool BaratView::init() {
    hud = addChild(CommonClass::create(), kHudZ);
    addBackground("BaratBG.jpg");
    createSprite(this, kArch.file, kArch.at);
    addGuests();
    addGroom();
    addRibbon();
    addTools();
    addEffects();
    createHintHand(kHintZ);
    activeTool = kNoTool;
    celebrated_ = false;
    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

// The closed eyes are a sprite of their own that starts hidden and is shown briefly by Blink. With
// r = 0.5 the pause is 2.2 + 0.75 = 2.95 s; the blink's 0.2 s comes on top, so that guest's cycle
// is 3.15 s.
void BaratView::addGuests() {
    for (int i = 0; i < kGuestCount; ++i) {
        const Guest& g = kGuests[i];
        guests[i] = createSprite(this, g.body.file, g.body.at);
        guestEyes[i] = createSprite(this, g.eyes.file, g.eyes.at);
        guests[i]->setScale(g.scale);
        guestEyes[i]->setScale(g.scale);
        guestEyes[i]->setVisible(false);
        double pace = kBlinkBase + kBlinkSpread * eng::random().fraction();
        guestEyes[i]->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(pace), Blink::create(kBlinkSeconds, 1))));
    }
}

// The greeting plays first with the idle clip queued behind it. Neither loops, so a repeating
// action on the groom queues the same pair again after a pause of 4 s.
void BaratView::addGroom() {
    groom = addChild(SkeletonAnimation::create("BaratBoy.json", "BaratBoy.atlas", 1));
    groom->setPosition(kGroomAt);
    groom->setAnimation(kGroomTrack, kGroomGreeting, false);
    groom->addAnimation(kGroomTrack, kGroomIdle, false, 0);
    if (iDiffY < 100) groom->setScale(kGroomCompactScale);
    SkeletonAnimation* g = groom;
    groom->runAction(RepeatForever::create(Sequence::create(DelayTime::create(kGroomPause), CallFunc::create([g] {
        g->addAnimation(kGroomTrack, kGroomGreeting, false, 0);
        g->addAnimation(kGroomTrack, kGroomIdle, false, 0);
    }))));
}

// The three pictures share one position. The whole ribbon is added last and covers its halves, so
// hiding it in cutRibbon uncovers them in place.
void BaratView::addRibbon() {
    ribbonRightHalf = createSprite(this, "BaratRibbon2.png", kRibbonAt);
    ribbonLeftHalf = createSprite(this, "BaratRibbon3.png", kRibbonAt);
    ribbon = createSprite(this, "BaratRibbon1.png", kRibbonAt);
}

void BaratView::addTools() {
    createSprite(this, kPanel.file, kPanel.at);
    const bool compact = iDiffY < 100;
    for (int tool = 1; tool <= kToolCount; ++tool) {
        panelTools[tool] = createSprite(this, kTools[tool].file, kTools[tool].at);
        if (tool == kScissors) {
            // The carried scissors are a second sprite, parked until they are picked up. The
            // panel's own picture hides meanwhile, but its opacity still tells whether the tool is
            // spent.
            heldScissors = createSprite(this, "BaratTool41.png", game::kParkPosition);
            scissorsItem_ = drag_.add({.resting = panelTools[tool], .held = heldScissors, .home = kTools[tool].at,
                                       .hidesWhileHeld = true});
        }
        for (const SwingItem& s : kSwingItems) {
            if (s.tool != tool) continue;
            Vec2 at = compact ? s.offScreenCompact : s.offScreen;
            swingItems[tool] = createSprite(this, s.file, {kScreenWidth + at.x, at.y});
        }
    }
}

void BaratView::addEffects() {
    auto add = [this](const char* file) {
        ParticleSystem* p = addChild(ParticleSystem::create(file), kEffectsZ);
        p->setPosition(384, 512);
        // Stopped at once so that nothing shows when the scene opens; resetSystem starts the
        // emission when the tool is used.
        p->stopSystem();
        return p;
    };
    flowerShower = add("FlowerParticle.plist");
    for (int i = 0; i < kPartyBurstCount; ++i)
        partyBursts[i] = add(("PartyParticle" + std::to_string(i + 1) + ".plist").c_str());
}

// There is no separate flag, so changing a panel tool's opacity for another reason would also
// change the level's progress.
bool BaratView::spent(int tool) const { return panelTools[tool]->opacity() == game::kDone; }
eng::Vec2 BaratView::home(int tool) const { return kTools[tool].at; }

// ---------------------------------------------------------------- touches

bool BaratView::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    // While the scissors are held no other tool can be started. The other tools leave activeTool
    // alone, so their effects may overlap.
    if (activeTool != kNoTool) return true;
    for (int tool : kTouchOrder) {
        // A dimmed tool is passed over and the search goes on, so an available one that overlaps
        // it can still be reached.
        if (!game::inside(panelTools[tool], touchPoint) || !game::armed(panelTools[tool])) continue;
        switch (tool) {
            case kPoppers: firePoppers(); break;
            case kScissors: pickScissors(); break;
            case kShower: showerFlowers(); break;
            default: swing(tool); break;
        }
        break;
    }
    return true;
}

void BaratView::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    if (activeTool != kScissors) return;
    drag_.follow(touchPoint);
    // cutRibbon clears activeTool, so later moves of the same touch return above and cannot cut
    // twice.
    if (drag_.over(game::DropTarget::atPoint(kCutPoint))) cutRibbon();
}

void BaratView::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    // After a cut activeTool is already clear, so lifting the finger leaves the drag alone;
    // cutRibbon releases it once the snipping is over.
    if (activeTool != kScissors) return;
    game::parkHint(hintHand);
    activeTool = kNoTool;
    // Not cut yet: the scissors go home and stay available.
    drag_.release(kScissorsHome);
}

// ---------------------------------------------------------------- the tools

void BaratView::spend(int tool) {
    tapSound();
    SimpleEffect(panelTools[tool]);
    panelTools[tool]->setOpacity(game::kDone);
}

void BaratView::firePoppers() {
    spend(kPoppers);
    playSound("FlowerDone.mp3");
    for (ParticleSystem* p : partyBursts) p->resetSystem();
    playSound("PartyPopper.mp3");
    toolDoneAfter(kPoppersDoneAfter);
}

void BaratView::showerFlowers() {
    spend(kShower);
    playSound("FlowerDone.mp3");
    flowerShower->resetSystem();
    toolDoneAfter(kShowerDoneAfter);
}

// The moves (-768, +768) and the turns (-45, +45) cancel out, so the garland ends where it began,
// off screen.
void BaratView::swing(int tool) {
    spend(tool);
    auto toAndFro = Sequence::create(RotateBy::create(kSwingHalf, -kSwingAngle), RotateBy::create(kSwingHalf, kSwingAngle));
    swingItems[tool]->runAction(Sequence::create(
        MoveBy::create(kSwingSlide, {-kScreenWidth, 0}), DelayTime::create(kSwingSettle),
        Repeat::create(std::move(toAndFro), kSwingTimes), DelayTime::create(kSwingRest),
        MoveBy::create(kSwingSlide, {kScreenWidth, 0}), CallFunc::create([this] {
            // Dropping a waiting check loses nothing: ToolDone runs right here, and a tool spent
            // later brings a check of its own.
            stopActionByTag(kToolDoneTag);
            ToolDone();
        })));
}

void BaratView::pickScissors() {
    if (!drag_.pick(scissorsItem_, touchPoint)) return;
    tapSound();
    activeTool = kScissors;
    game::showHint(hintHand, game::HintGesture::tap(kCutPoint));
}

// Takes the scissors out of the finger's control, then starts blades, sounds and ribbon together.
// They run on separate timers, so their constants have to agree with one another.
void BaratView::cutRibbon() {
    game::parkHint(hintHand);
    activeTool = kNoTool;
    heldScissors->setPosition(kCutPoint);
    panelTools[kScissors]->setOpacity(game::kDone);
    touchStop(kCutLockSeconds);

    eng::Sprite* scissors = heldScissors;
    heldScissors->runAction(Sequence::create(
        Animate::create(Animation::createWithFiles(kSnipFrames, kSnipFrameSeconds, kSnipLoops)),
        CallFunc::create([this, scissors] {
            // The drag keeps the scissors until the blades have closed and lets go here. Its
            // callback does the last step: it dims the carried sprite and checks for completion.
            drag_.release(kScissorsHome, 0, [this, scissors] {
                scissors->setOpacity(game::kDone);
                stopActionByTag(kToolDoneTag);
                ToolDone();
            });
        })));
    for (double at : kSnipSounds)
        runAction(Sequence::create(DelayTime::create(at), CallFunc::create([] { playSound("scissor.mp3"); })));

    eng::Sprite* right = ribbonRightHalf;
    eng::Sprite* left = ribbonLeftHalf;
    // Counted from the cut: the whole ribbon hides at 1.8 s with the sparkles, the halves start at
    // 2.0 s, and by 2.5 s both have moved a full screen width outwards.
    ribbon->runAction(Sequence::create(DelayTime::create(kRibbonParts), Hide::create(),
                                       CallFunc::create([this] { stepBurst(kRibbonCutAt, nullptr, false); }),
                                       DelayTime::create(kRibbonPause),
                                       CallFunc::create([right, left] {
                                           right->runAction(MoveBy::create(kRibbonOpen, {kScreenWidth, 0}));
                                           left->runAction(MoveBy::create(kRibbonOpen, {-kScreenWidth, 0}));
                                       })));
}

// One check waits at a time and the latest request wins: poppers at 0 s ask for 5 s, but flowers
// at 1 s replace that with a check at 3 s.
void BaratView::toolDoneAfter(double seconds) {
    stopActionByTag(kToolDoneTag);
    Action* a = runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create([this] { ToolDone(); })));
    a->setTag(kToolDoneTag);
}

void BaratView::ToolDone() {
    if (celebrated_) return;
    for (int tool = 1; tool <= kToolCount; ++tool)
        if (!spent(tool)) return;
    // Set before the celebration starts, so a check from an effect that is still running cannot
    // start a second one.
    celebrated_ = true;
    completionCelebration([this] { hud->ViewComplete(); });
}

// ---------------------------------------------------------------- play script

namespace {

BaratView* runningBarat() { return dynamic_cast<BaratView*>(game::runningLayer()); }

// The layer is looked up anew at every poll instead of being captured, since another scene may be
// running by then.
std::function<bool()> whenFree() {
    return [] {
        BaratView* v = runningBarat();
        return v && v->touchListener->isEnabled() && v->activeTool == BaratView::kNoTool;
    };
}

}  // namespace

void registerBaratViewScript() {
    game::registerPlayScript("BaratView", [] {
        game::PlayScript s;
        BaratView* v = runningBarat();
        if (!v) return s;
        s.waitUntil(whenFree(), 5).wait(1.0);
        s.tap(v->home(BaratView::kPoppers)).wait(1.2).screenshot("BaratView-poppers");
        s.tap(v->home(BaratView::kShower)).wait(1.2).screenshot("BaratView-flowers");
        s.tap(v->home(BaratView::kSwingOne)).wait(2.0).screenshot("BaratView-swing");
        s.tap(v->home(BaratView::kSwingTwo)).wait(0.6);
        // The scissors: carried up over the ribbon to the cut point.
        eng::Vec2 from = v->home(BaratView::kScissors);
        s.drag({from, from + eng::Vec2{120, -200}, BaratView::kCutPoint + eng::Vec2{-60, 40},
                BaratView::kCutPoint + eng::Vec2{-10, 5}, BaratView::kCutPoint},
               1.2);
        // The whole ribbon hides 1.8 s after the cut, so 1.9 s after the drag the picture shows it
        // parted.
        s.wait(1.9).screenshot("BaratView-cut");
        s.waitUntil([] {
            BaratView* b = runningBarat();
            return b && b->hud->nextButton->scaleX() > 0;
        }, 12);
        s.wait(0.8).screenshot("BaratView-complete").tapNode([]() -> eng::Node* {
            BaratView* b = runningBarat();
            return b ? b->hud->nextButton : nullptr;
        });
        return s;
    });
}
