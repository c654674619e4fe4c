/*
 * Runs the ring repair: the player carries tools from a tray to wipe off dirt, knock out dents,
 * weld cracks and fit a new piece. A touch picks an armed tool, moves are sent to the job of the
 * tool held, and a finished job disarms its tool and arms the next one in the table. The defect
 * sprites are the record of progress, through their opacity or scale, and doneCount counts the
 * defects removed in the current job, so it must be back at 0 before the next begins. Fitting the
 * piece brings up the next button, which leads to the following scene. The play script at the end
 * goes through the same steps by simulated touches.
 */
#include "scenes/ceremonies/RingView.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "scenes/ceremonies/Angagement.h"

namespace {

using game::HintGesture;

constexpr int kHudZ = 1100;
constexpr int kNextZ = 100;
constexpr int kHintZ = 100;
constexpr int kHeldZ = 10;
constexpr int kProbeZ = -100;
// The probe is never meant to be looked at: the jobs place it at the tool's working point and test
// its bounding box against the defects, so this scale sets how forgiving a hit is.
constexpr float kProbeScale = 2;
constexpr float kToolRowY = 84;      // tools rest on this row, above the bottom edge
constexpr float kPanelY = 100;
constexpr float kEndDelay = 1.5f;
constexpr float kHandOverDelay = 0.4f;
constexpr float kRubSoundGuard = 0.75f;
constexpr float kTapStay = 0.5f;

const game::ArmedScript::Marks kToolMarks{game::kArmed, game::kDone};

// The tools in list order (the order of use is cloth, hammer, welder, piece).
struct RingTool {
    const char* panel;
    const char* held;
    float homeX;
    eng::Vec2 heldOffset;   // from the finger
    eng::Vec2 probeOffset;  // the rubbing and striking tools' hit area, from the finger
    // The links run cloth, hammer, welder, piece; the piece has -1 because its job ends the
    // scene's work in movePiece instead of arming a tool.
    int next;               // armed when this tool's work is done
};
// A row's index is the tool's number, used alike for this table, script_ and drag_, so rows can't
// be reordered without changing the tool constants.
const RingTool kTools[RingView::kToolCount] = {
    {"RingTool1.png", "RingUse1.png", 658, {0, 50}, {0, 50}, -1},
    {"RingTool2.png", "RingUse2.png", 120, {0, 50}, {0, 50}, RingView::kHammer},
    {"RingTool3.png", "RingUse3.png", 306, {45, 50}, {110, 90}, RingView::kWelder},
    {"RingTool4.png", "RingUse4.png", 498, {-30, 50}, {-110, 110}, RingView::kPiece},
};

// The ring, back to front.
struct Part {
    const char* file;
    eng::Vec2 at;
};
const Part kRingBack[] = {{"Ring1.png", {384, 445}}, {"Ring2.png", {382, 508}}};
// Kept apart from the arrays around it because it is drawn between them, and because it is taken
// away when the new piece is fitted.
const Part kOldPiece{"RingUse11.png", {372, 659}};
const Part kRingFront[] = {{"RingUse12.png", {378, 631}}, {"Ring3.png", {379, 509}}};
const Part kNewPiece{"RingUse1.png", {377, 667}};
constexpr eng::Vec2 kPieceBurstAt{375, 666};

const Part kDirt[RingView::kDirtCount] = {
    {"RingDirt1.png", {371, 591}}, {"RingDirt3.png", {481, 550}}, {"RingDirt4.png", {272, 543}}};
const Part kDents[RingView::kDentCount] = {
    {"RingDent1.png", {459, 584}}, {"RingDent2.png", {287, 574}}, {"RingDent3.png", {250, 520}}};
const Part kCracks[RingView::kCrackCount] = {{"RingCrack1.png", {508, 522}}, {"RingCrack2.png", {296, 569}}};
// Where the held hammer stands to strike each dent.
constexpr eng::Vec2 kStrikeAt[RingView::kDentCount] = {{373, 560}, {199, 556}, {162, 498}};

// Hints, by defect. They show where the finger goes, which is not where the tool works: the tool's hit
// area lies at its probe offset from the finger (the hammer strikes up and to the right of it), so the
// finger's place is the defect less that offset. A rub sweeps across that place.
eng::Vec2 fingerFor(int tool, eng::Vec2 defect) { return defect - kTools[tool].probeOffset; }
// The sweep is centred on the finger's place. For the first dirt spot, (371, 591) less the cloth's
// offset (0, 50) is (371, 541), and a sweep of (21, 0) runs from (360.5, 541) to (381.5, 541).
HintGesture rubOver(int tool, eng::Vec2 defect, eng::Vec2 sweep) {
    eng::Vec2 at = fingerFor(tool, defect);
    return HintGesture::rub(at - sweep * 0.5f, at + sweep * 0.5f);
}
// For the first dent, (459, 584) less the hammer's offset (110, 90) puts the tapping finger at
// (349, 494).
HintGesture tapFor(int tool, eng::Vec2 defect) { return HintGesture::tap(fingerFor(tool, defect), kTapStay); }
// The hints are computed from kTools and the defect tables when the program starts. Objects at
// this level are initialised from top to bottom, so these must stay below the tables they read.
const HintGesture kDirtHints[RingView::kDirtCount] = {rubOver(RingView::kCloth, kDirt[0].at, {21, 0}),
                                                      rubOver(RingView::kCloth, kDirt[1].at, {24, -33}),
                                                      rubOver(RingView::kCloth, kDirt[2].at, {17, 27})};
const HintGesture kDentHints[RingView::kDentCount] = {tapFor(RingView::kHammer, kDents[0].at),
                                                      tapFor(RingView::kHammer, kDents[1].at),
                                                      tapFor(RingView::kHammer, kDents[2].at)};
// Crack 2 is shown first.
const HintGesture kCrackHints[RingView::kCrackCount] = {rubOver(RingView::kWelder, kCracks[0].at, {25, -50}),
                                                        rubOver(RingView::kWelder, kCracks[1].at, {30, 6})};
const HintGesture kPieceHint = tapFor(RingView::kPiece, kNewPiece.at);

// A struck dent: two knocks with the hammer, then the hammer goes home.
constexpr double kKnockSeconds = 0.25;
constexpr float kKnockAngle = 25;

// The welder's sparks sit at its tip.
constexpr eng::Vec2 kSparksAt{0.09f, 0.82f};  // fractions of the welder's picture
constexpr float kSparksRotation = -20;

eng::AudioEngine& audio() { return eng::AudioEngine::get(); }

}  // namespace

eng::Vec2 RingView::heldOffset(int tool) { return kTools[tool].heldOffset; }
eng::Vec2 RingView::probeOffset(int tool) { return kTools[tool].probeOffset; }

std::unique_ptr<eng::Scene> RingView::createScene() { return game::createSceneOf<RingView>(); }

bool RingView::init() {
    hud = addChild(CommonClass::create(), kHudZ);
    nextButton = createSprite(this, "uiNext.png", game::kParkPosition, kNextZ);
    // Scale 0 keeps the button out of sight until showEndDisplay sets it to 1; it already stands
    // where the HUD's own next button is.
    nextButton->setScale(0);
    nextButton->setPosition(hud->nextButton->position());

    addBackground("RingBg.jpg");
    createSprite(this, "RingTabel.png", {386, 32});
    addRing();
    probe = createSprite(this, "BurnSprite.png", game::kParkPosition, kProbeZ);
    probe->setScale(kProbeScale);
    eng::Sprite* panel = createSprite(this, "RingPanel.png", {384, kPanelY - iDiffY});
    panel->setFlippedY(true);
    addTools();
    script_.setHintHand(createHintHand(kHintZ));

    activeTool = kNoTool;
    doneCount = 0;
    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

// The sprites share one depth, so the order of creation is the order of drawing: the old piece
// goes between the back and front parts, and the defects come last, on top of the ring. The marker
// for the new piece starts at opacity 0, which movePiece reads as not fitted yet.
void RingView::addRing() {
    for (const Part& p : kRingBack) createSprite(this, p.file, p.at);
    ringOld = createSprite(this, kOldPiece.file, kOldPiece.at);
    for (const Part& p : kRingFront) createSprite(this, p.file, p.at);
    ringMarker = createSprite(this, kNewPiece.file, kNewPiece.at);
    ringMarker->setOpacity(0);
    for (int i = 0; i < kDirtCount; ++i) dirt[i] = createSprite(this, kDirt[i].file, kDirt[i].at);
    for (int i = 0; i < kDentCount; ++i) dents[i] = createSprite(this, kDents[i].file, kDents[i].at);
    for (int i = 0; i < kCrackCount; ++i) cracks[i] = createSprite(this, kCracks[i].file, kCracks[i].at);
}

void RingView::addTools() {
    for (int i = 0; i < kToolCount; ++i) {
        // Tools and panel are both lowered by iDiffY, so they keep their distance from each other
        // on taller screens. With iDiffY at 100 the cloth would rest at (120, -16).
        const eng::Vec2 home{kTools[i].homeX, kToolRowY - iDiffY};
        eng::Sprite* onTray = createSprite(this, kTools[i].panel, home);
        // Both models must receive the tools in the same loop and order, since the number
        // script_.hit returns is passed straight to drag_.
        script_.add(onTray, kToolMarks);
        drag_.add({.resting = onTray,
                   .held = createSprite(this, kTools[i].held, game::kParkPosition, kHeldZ),
                   .offset = kTools[i].heldOffset,
                   .home = home,
                   .hidesWhileHeld = true});
    }
    auto sparks = eng::ParticleSystem::create("weld1.plist");
    eng::Sprite* welder = drag_.item(kWelder).held;
    eng::Size s = welder->contentSize();
    sparks->setPosition(kSparksAt.x * s.width, kSparksAt.y * s.height);
    sparks->setScaleX(-1);
    sparks->setRotation(kSparksRotation);
    // As a child of the held welder the sparks travel with it, so their position is set once, in
    // the picture's own coordinates.
    weldSparks = welder->addChild(std::move(sparks));
    weldSparks->stopSystem();
    weldSparks->setVisible(false);
    script_.arm(kCloth);
}

// Points at the first defect the tool still has to treat, read from the sprites themselves, so
// calling it again after a defect is gone moves the hint on. With nothing left, or an unknown
// number, an empty gesture is passed.
void RingView::ShowHint(int n) {
    const HintGesture* g = nullptr;
    switch (n) {
        case kPiece: g = &kPieceHint; break;
        case kCloth:
            for (int i = 0; i < kDirtCount && !g; ++i)
                if (dirt[i]->opacity() != 0) g = &kDirtHints[i];
            break;
        case kHammer:
            for (int i = 0; i < kDentCount && !g; ++i)
                if (dents[i]->scaleX() != 0) g = &kDentHints[i];
            break;
        case kWelder:
            for (int i : {1, 0})
                if (!g && cracks[i]->opacity() != 0) g = &kCrackHints[i];
            break;
        default: break;
    }
    script_.hint(g ? *g : HintGesture{});
}

// ------------------------------------------------------------------------------------------------ touches

bool RingView::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    if (game::inside(nextButton, touchPoint)) {
        // Touches stay off during the delay, so a second tap can't schedule another scene change.
        touchListener->setEnabled(false);
        buttonSound();
        SimpleEffect(nextButton);
        runAction(eng::Sequence::create(eng::DelayTime::create(kHandOverDelay), eng::CallFunc::create([] {
            eng::Director::instance().replaceScene(Angagement::createScene(), 0);
        })));
    }
    int tool = script_.hit(touchPoint);
    // One tool is held at a time, and a tool the drag model still reports as busy can't be picked.
    if (tool >= 0 && activeTool == kNoTool && drag_.idle(tool)) pickTool(tool);
    return true;
}

void RingView::pickTool(int tool) {
    tapSound();
    activeTool = tool;
    ShowHint(tool);
    drag_.pick(tool, touchPoint);
    if (tool == kWelder) {
        weldSparks->resetSystem();
        weldSparks->setVisible(true);
        // The sound's handle is kept so that lifting the finger, or finishing the last crack, can
        // stop it.
        onSound = audio().playEffect("weldMachine.mp3", true, 1.0f, 0.0f, 1.0f);
    }
}

void RingView::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    // A finished job sets activeTool to kNoTool while the finger may still be down; the rest of
    // that drag then falls through to the default.
    switch (activeTool) {
        case kPiece: movePiece(); break;
        case kCloth: rubDirt(); break;
        case kHammer: strikeDent(); break;
        case kWelder: weldCracks(); break;
        default: break;
    }
}

void RingView::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    // When a job has ended during this drag, the tool was already dropped or released there, and
    // returning here keeps it from being released a second time.
    if (activeTool == kNoTool) return;
    if (activeTool == kWelder) stopWelding();
    game::parkHint(hintHand);
    audio().stopEffect(onSound);
    activeTool = kNoTool;
    // Partial progress stays: the spots keep their opacity and doneCount its count.
    drag_.release(kReturnSeconds, kLockSeconds);
}

void RingView::stopWelding() {
    weldSparks->stopSystem();
    weldSparks->setVisible(false);
}

// ------------------------------------------------------------------------------------------------ the tools

void RingView::movePiece() {
    drag_.follow(touchPoint);
    // An opacity other than 0 means the piece is already on the ring, so it can't be fitted twice.
    if (ringMarker->opacity() != 0 || !drag_.over(game::DropTarget::atPoint(ringMarker->position()))) return;
    game::parkHint(hintHand);
    activeTool = kNoTool;
    ringMarker->setOpacity(255);
    ringOld->setPosition(game::kParkPosition);
    // The drag ends here without a flight home, unlike release, which is why the tray picture has
    // to be shown again by hand below.
    drag_.drop();
    script_.disarm(kPiece);
    drag_.item(kPiece).resting->setVisible(true);  // the new piece is on the ring; its tool shows again, dimmed
    playSound("ringChime.mp3");
    stepBurst(kPieceBurstAt);
    runAction(eng::Sequence::create(eng::DelayTime::create(kEndDelay), eng::CallFunc::create([this] { showEndDisplay(); })));
}

// Takes one step off a spot's opacity, or removes the spot once it is below kRubFinish, and
// returns true just for the move that removes it. Callers skip spots at opacity 0, so none is
// counted twice. kRubStep must not exceed kRubFinish, or the subtraction could go below zero.
bool RingView::rubSpot(eng::Sprite* spot) {
    if (spot->opacity() >= kRubFinish) {
        game::parkHint(hintHand);
        spot->setOpacity(spot->opacity() - kRubStep);
        return false;
    }
    spot->setOpacity(0);
    stepBurst(spot->position());
    ++doneCount;
    return true;
}

void RingView::rubDirt() {
    drag_.follow(touchPoint);
    probe->setPosition(touchPoint + kTools[kCloth].probeOffset);
    // Only the first spot under the cloth is rubbed on each move.
    for (eng::Sprite* spot : dirt) {
        if (spot->opacity() == 0 || !probe->boundingBox().intersects(spot->boundingBox())) continue;
        // The sound is chosen before rubSpot changes the opacity, so it goes by the same value
        // that decides whether this move finishes the spot.
        if (spot->opacity() >= kRubFinish) hud->playRepetSound("towel rub.mp3", kRubSoundGuard);
        else audio().stopEffect(onSound);
        if (rubSpot(spot)) {
            ShowHint(kCloth);
            if (doneCount == kDirtCount) {
                audio().stopEffect(onSound);
                toolDone(kCloth, kTools[kCloth].next);
            }
        }
        return;
    }
}

void RingView::strikeDent() {
    drag_.follow(touchPoint);
    probe->setPosition(touchPoint + kTools[kHammer].probeOffset);
    for (int j = 0; j < kDentCount; ++j) {
        // An armed dent has not been struck; strike takes that mark off at once, so the same dent
        // can't be hit again.
        if (dents[j]->opacity() != game::kArmed || !probe->boundingBox().intersects(dents[j]->boundingBox())) continue;
        // One dent per pick: the hammer goes home after the strike.
        strike(j);
        return;
    }
}

// Plays the whole strike without the finger. Touches are off from here until the hammer is home,
// and the last callback must turn them on again or the scene stops responding.
void RingView::strike(int j) {
    using namespace eng;
    touchListener->setEnabled(false);
    game::parkHint(hintHand);
    eng::Sprite* dent = dents[j];
    dent->setOpacity(game::kMarker);
    activeTool = kNoTool;
    eng::Sprite* hammer = drag_.item(kHammer).held;
    drag_.drop();
    hammer->setPosition(kStrikeAt[j]);
    // Four turns of 25 degrees, alternately forward and back, cancel out, so the hammer flies home
    // upright after 4 x 0.25 = 1 second. The dent shrinks to half at 0.25 s and vanishes at 0.75
    // s, at the end of the two forward turns.
    hammer->runAction(Sequence::create(
        RotateBy::create(kKnockSeconds, kKnockAngle), CallFunc::create([dent] {
            dent->setScale(0.5f);
            playSound("hammerTap.mp3");
        }),
        RotateBy::create(kKnockSeconds, -kKnockAngle), RotateBy::create(kKnockSeconds, kKnockAngle),
        CallFunc::create([this, dent] {
            dent->setScale(0);
            playSound("hammerTap.mp3");
            stepBurst(dent->position());
        }),
        RotateBy::create(kKnockSeconds, -kKnockAngle), drag_.homeFlight(kHammer, kReturnSeconds, [this] {
            // The dent counts once the hammer is home. This job doesn't go through toolDone, so it
            // resets the count and arms the welder itself; before the third dent the hammer simply
            // stays armed.
            if (++doneCount == kDentCount) {
                doneCount = 0;
                script_.disarm(kHammer);
                script_.arm(kTools[kHammer].next);
            }
            touchListener->setEnabled(true);
        })));
}

void RingView::weldCracks() {
    drag_.follow(touchPoint);
    probe->setPosition(touchPoint + kTools[kWelder].probeOffset);
    // Both cracks under the flame are welded in the same move.
    for (eng::Sprite* crack : cracks) {
        // Finishing the last crack calls toolDone inside this loop, which clears activeTool; the
        // check stops the loop from working on with a tool already released.
        if (activeTool != kWelder) return;
        if (crack->opacity() == 0 || !probe->boundingBox().intersects(crack->boundingBox())) continue;
        if (!rubSpot(crack)) continue;
        ShowHint(kWelder);
        if (doneCount == kCrackCount) {
            stopWelding();
            audio().stopEffect(onSound);
            toolDone(kWelder, kTools[kWelder].next);
        }
    }
}

// Ends the cloth's and the welder's jobs. The count and activeTool are cleared at once, so further
// moves do nothing, while disarming and arming wait for the callback given to release.
void RingView::toolDone(int tool, int next) {
    doneCount = 0;
    activeTool = kNoTool;
    drag_.release(kReturnSeconds, kLockSeconds, [this, tool, next] {
        script_.disarm(tool);
        script_.arm(next);
    });
}

void RingView::showEndDisplay() {
    hud->levelButton->setScale(0);
    nextButton->setScale(1);
    // Read after the scale is set to 1, so the button pulses between 1 and 0.9; read earlier, both
    // values would be 0.
    float sx = nextButton->scaleX(), sy = nextButton->scaleY();
    nextButton->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.5, sx - 0.1f, sy - 0.1f), eng::ScaleTo::create(0.5, sx, sy))));
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

RingView* runningRing() { return dynamic_cast<RingView*>(game::runningLayer()); }

// Being armed isn't enough: the hammer stays armed during its strike, so the script also waits
// until no tool is held and touches are on again.
std::function<bool()> whenArmed(int tool) {
    return [tool] {
        RingView* v = runningRing();
        return v && v->script().isArmed(tool) && v->activeTool == RingView::kNoTool && v->touchListener->isEnabled();
    };
}

// A rub back and forth over a spot: the finger runs so that the tool's probe crosses the spot.
std::vector<eng::Vec2> rubPath(eng::Vec2 home, eng::Vec2 spot, eng::Vec2 probeOffset, int strokes) {
    eng::Vec2 centre = spot - probeOffset;
    // The path starts at the tool's home, since the touch has to land on the tray picture to pick
    // it up. For the first dirt spot the centre is (371, 541) and the strokes run between (359,
    // 535) and (383, 547).
    std::vector<eng::Vec2> path{home};
    for (int i = 0; i < strokes; ++i) {
        path.push_back(centre + eng::Vec2{-12, -6});
        path.push_back(centre + eng::Vec2{12, 6});
    }
    path.push_back(centre);
    return path;
}

}  // namespace

void registerRingViewScript() {
    game::registerPlayScript("RingView", [] {
        game::PlayScript s;
        RingView* v = runningRing();
        // The paths below are worked out from the scene's sprites while the script is being built,
        // so without a running ring scene the script is returned empty.
        if (!v) return s;
        // About 62 qualifying moves per spot; one move a frame, so a little over a second of rubbing each.
        constexpr int kStrokes = 40;
        constexpr double kSecondsPerSpot = 1.6;
        s.waitUntil(whenArmed(RingView::kCloth), 5).wait(0.5);
        for (eng::Sprite* spot : v->dirt) {
            s.waitUntil(whenArmed(RingView::kCloth), 5);
            s.drag(rubPath(v->home(RingView::kCloth), spot->position(), RingView::probeOffset(RingView::kCloth),
                           kStrokes), kSecondsPerSpot);
        }
        for (eng::Sprite* dent : v->dents) {
            s.waitUntil(whenArmed(RingView::kHammer), 6).wait(0.3);
            eng::Vec2 finger = dent->position() - RingView::probeOffset(RingView::kHammer);
            // The finger comes up from 60 below, and the strike starts as soon as the probe's box
            // touches the dent's, possibly before the path ends.
            s.drag({v->home(RingView::kHammer), finger + eng::Vec2{0, -60}, finger}, 0.8);
        }
        for (eng::Sprite* crack : v->cracks) {
            s.waitUntil(whenArmed(RingView::kWelder), 6).wait(0.3);
            s.drag(rubPath(v->home(RingView::kWelder), crack->position(), RingView::probeOffset(RingView::kWelder),
                           kStrokes), kSecondsPerSpot);
        }
        s.waitUntil(whenArmed(RingView::kPiece), 6).wait(0.3);
        // Uses the held picture's offset, not the probe's, because the piece itself has to reach
        // the marker: (377, 667) less (0, 50) gives a finger at (377, 617).
        eng::Vec2 onMarker = v->ringMarker->position() - RingView::heldOffset(RingView::kPiece);
        s.drag({v->home(RingView::kPiece), onMarker + eng::Vec2{0, -150}, onMarker, onMarker}, 1.2);
        // The button's scale leaves 0 in showEndDisplay, 1.5 seconds after the piece is fitted,
        // well within the 5 allowed here.
        s.waitUntil([] {
            RingView* r = runningRing();
            return r && r->nextButton->scaleX() > 0;
        }, 5);
        s.wait(0.6).tapNode([]() -> eng::Node* {
            RingView* r = runningRing();
            return r ? r->nextButton : nullptr;
        });
        return s;
    });
}
