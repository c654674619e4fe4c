/*
 * Plays two ring exchanges, each started by a tap on an armed giver hand and carried on by chained
 * actions. Both pairs are built at once in init, the second parked off screen, and only the first
 * hand is armed. A tap disarms its hand and starts the slides; the end of the first exchange
 * brings in the second pair and arms its giver. The second exchange ends in the celebration and
 * then the HUD's completion view. The play script at the end follows the same path by polling the
 * armed state.
 */
#include "scenes/ceremonies/Angagement.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace {

using game::HintGesture;

constexpr int kHudZ = 1100;
constexpr int kHintZ = 100;
constexpr float kWindowWidth = 768;
const game::ArmedScript::Marks kHandMarks{game::kArmed, game::kMarker};

// Layout (design points; the rings inside the giver hands are in the hand picture's space, where the
// giver's fingertips hold them).
constexpr eng::Vec2 kGiver1At{-6, 518}, kTaker1At{570, 520}, kSlot1At{205, 508};
constexpr float kTaker1Rotation = 10;
// Each start is the resting place plus or minus the window width that secondPairArrives slides it
// by: slot 2 goes from 768 + 465 = 1233 to 465, taker 2 from 120 - 768 = -648 to 120.
constexpr eng::Vec2 kSlot2At{kWindowWidth + 465, 504}, kTaker2At{120 - kWindowWidth, 516},
    kGiver2At{kWindowWidth + 802, 466};
constexpr float kTaker2Rotation = -14;
constexpr eng::Vec2 kGiverRing1At{581, 71}, kRingOn1At{432, 489}, kRingOn2At{245, 504}, kGiverRing2At{25, 164};
constexpr float kRingOn2Rotation = -5;

// The finger taps the giving hand with its ring.
const HintGesture kHints[] = {HintGesture::tap({166, 535}), HintGesture::tap({480, 500})};

// The slide that carries each ring on.
constexpr float kReach1 = 180, kReach2 = -200;
// Hand and slot sprites run separate sequences, and only these shared durations and reaches keep
// them moving together.
constexpr double kReachSeconds = 1, kBackSeconds = 0.7, kLeaveSeconds = 1;

eng::ActionPtr moveBy(double seconds, float dx) { return eng::MoveBy::create(seconds, {dx, 0}); }

}  // namespace

// Fixed places in the layer that do not follow the hands. The first spans x 105 to 260 and y 460
// to 615, so it holds the hint's tap at (166, 535); move hand, hint and area together.
const eng::Rect Angagement::kFirstArea{105, 460, 155, 155};
const eng::Rect Angagement::kSecondArea{450, 400, 170, 185};

std::unique_ptr<eng::Scene> Angagement::createScene() { return game::createSceneOf<Angagement>(); }

bool Angagement::init() {
    hud = addChild(CommonClass::create(), kHudZ);
    addBackground("PVBg.jpg");

    giverHand1 = createSprite(this, "AVhand2.png", kGiver1At);
    takerHand1 = createSprite(this, "AVhand1.png", kTaker1At);
    takerHand1->setRotation(kTaker1Rotation);
    ringSlot1 = createSprite(this, "AVring11.png", kSlot1At);
    ringSlot2 = createSprite(this, "AVring31.png", kSlot2At);
    takerHand2 = createSprite(this, "AVhand3.png", kTaker2At);
    takerHand2->setRotation(kTaker2Rotation);
    giverHand2 = createSprite(this, "AVhand4.png", kGiver2At);

    // As a child of the hand this ring rides along with its slides, whereas ringOn1 belongs to the
    // layer and needs a slide of its own.
    giverRing1 = createSprite(giverHand1, "AVring1.png", kGiverRing1At);
    ringOn1 = createSprite(this, "AVring2.png", kRingOn1At);
    ringOn1->setVisible(false);
    ringOn2 = createSprite(this, "AVring4.png", kRingOn2At);
    ringOn2->setVisible(false);
    ringOn2->setRotation(kRingOn2Rotation);
    giverRing2 = createSprite(giverHand2, "AVring3.png", kGiverRing2At);

    // The order of these two calls must match kFirstExchange = 0 and kSecondExchange = 1, which
    // arm, disarm and the touch handler use as indices.
    script_.add(giverHand1, kHandMarks, kFirstArea);
    script_.add(giverHand2, kHandMarks, kSecondArea);
    script_.arm(kFirstExchange);
    script_.setHintHand(createHintHand(kHintZ));
    ShowHint(0);

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

void Angagement::ShowHint(int n) { script_.hint(n == 0 || n == 1 ? kHints[n] : HintGesture{}); }

bool Angagement::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    int hand = script_.hit(touchPoint);
    if (hand < 0) return true;
    tapSound();
    // Disarmed before the slides start, so a second tap cannot run the exchange again; the moves
    // are relative and would add up.
    script_.disarm(hand);
    game::parkHint(hintHand);
    if (hand == kFirstExchange) firstExchange();
    else secondExchange();
    return true;
}

void Angagement::ringPlaced(eng::Sprite* ring) {
    ring->setVisible(true);
    playSound("ringChime.mp3");
    stepBurst(ring->position());
}

void Angagement::firstExchange() {
    using namespace eng;
    // The hand goes from x -6 to 174, where the rings are swapped at the turning point, then back
    // to -6 and out to -774.
    giverHand1->runAction(Sequence::create(moveBy(kReachSeconds, kReach1), CallFunc::create([this] {
                                               giverRing1->setOpacity(0);
                                               ringSlot1->setTexture("AVring12.png");
                                               ringPlaced(ringOn1);
                                           }),
                                           moveBy(kBackSeconds, -kReach1), moveBy(kLeaveSeconds, -kWindowWidth)));
    // The slot shadows the hand for 1.7 s, then hides and sends the taker hand and its ring off
    // together. The ring's arrival off screen, at 2.7 s, calls in the second pair.
    ringSlot1->runAction(Sequence::create(
        moveBy(kReachSeconds, kReach1), moveBy(kBackSeconds, -kReach1), Hide::create(), CallFunc::create([this] {
            takerHand1->runAction(moveBy(kLeaveSeconds, kWindowWidth));
            ringOn1->runAction(Sequence::create(moveBy(kLeaveSeconds, kWindowWidth),
                                                CallFunc::create([this] { secondPairArrives(); })));
        })));
}

void Angagement::secondPairArrives() {
    using namespace eng;
    takerHand2->runAction(moveBy(kLeaveSeconds, kWindowWidth));
    ringSlot2->runAction(moveBy(kLeaveSeconds, -kWindowWidth));
    giverHand2->runAction(Sequence::create(moveBy(kLeaveSeconds, -kWindowWidth), CallFunc::create([this] {
                                               // Armed only when the hand has stopped at 1570 - 768
                                               // = 802, where the tap area fits it.
                                               script_.arm(kSecondExchange);
                                               ShowHint(1);
                                           })));
}

void Angagement::secondExchange() {
    using namespace eng;
    giverHand2->runAction(Sequence::create(moveBy(kReachSeconds, kReach2), CallFunc::create([this] {
                                               giverRing2->setOpacity(0);
                                               // Made transparent, the slot still finishes its
                                               // sequence, whose last step starts everyone's
                                               // departure.
                                               ringSlot2->setOpacity(0);
                                               ringPlaced(ringOn2);
                                           }),
                                           moveBy(kBackSeconds, -kReach2)));
    ringSlot2->runAction(Sequence::create(
        moveBy(kReachSeconds, kReach2), moveBy(kBackSeconds, -kReach2), CallFunc::create([this] {
            takerHand2->runAction(moveBy(kLeaveSeconds, -kWindowWidth));
            ringOn2->runAction(moveBy(kLeaveSeconds, -kWindowWidth));
            giverHand2->runAction(Sequence::create(moveBy(kLeaveSeconds, kWindowWidth),
                                                   CallFunc::create([this] { completionCelebration([this] { hud->ViewComplete(); }); })));
        })));
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

Angagement* runningExchange() { return dynamic_cast<Angagement*>(game::runningLayer()); }

std::function<bool()> whenArmed(int hand) {
    return [hand] {
        Angagement* a = runningExchange();
        return a && a->script().isArmed(hand);
    };
}

eng::Vec2 centreOf(const eng::Rect& r) { return {r.midX(), r.midY()}; }

}  // namespace

void registerAngagementScript() {
    game::registerPlayScript("Angagement", [] {
        game::PlayScript s;
        s.waitUntil(whenArmed(Angagement::kFirstExchange), 5).wait(1.0).tap(centreOf(Angagement::kFirstArea));
        // The second hand is armed 1 + 0.7 + 1 + 1 = 3.7 s after the first tap, well inside the 8
        // s limit.
        s.waitUntil(whenArmed(Angagement::kSecondExchange), 8).wait(1.0).tap(centreOf(Angagement::kSecondArea));
        s.waitUntil([] {
            Angagement* a = runningExchange();
            return a && a->hud->levelButton->scaleX() == 0 && a->hud->nextButton->scaleX() > 0;
        }, 8);
        s.wait(0.4).screenshot("Angagement-complete").wait(0.6).tapNode([]() -> eng::Node* {
            Angagement* a = runningExchange();
            return a ? a->hud->nextButton : nullptr;
        });
        return s;
    });
}
