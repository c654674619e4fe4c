#include "scenes/ceremonies/Vidai.h"

#include <algorithm>
#include <string>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

namespace {

using game::HintGesture;

constexpr int kHudZ = 1100;
constexpr int kHintZ = 100;
constexpr int kShadowZ = -1;
constexpr const char* kMusic = "VidaiBgMusic.mp3";

// The family in front of the house: one picture, a tear under an eye of each of the six, and each one's
// closed eyes as a picture of its own, all drawn in place over the group.
constexpr eng::Vec2 kCharactersAt{387, 512};
constexpr eng::Vec2 kTearsAt[Vidai::kFamily] = {{32, 814}, {151, 794}, {284, 792}, {446, 790}, {597, 790}, {733, 820}};
constexpr eng::Vec2 kEyeBlinksAt{381, 816};

// A tear swells under the eye, runs down the cheek and starts again; a blink shows the closed eyes for
// the second half of its time. Each member keeps its own waits, drawn once from these spans.
constexpr float kTearWaitMin = 0.7f, kTearWaitMax = 1.5f;
constexpr float kTearSlideMin = 1, kTearSlideMax = 2;
constexpr double kTearSwellSeconds = 0.3;
constexpr float kTearRun = 6;
constexpr float kBlinkWaitMin = 2.2f, kBlinkWaitMax = 3.7f;
constexpr double kBlinkSeconds = 0.2;

// The car's path. It waits off the right edge, drives in and stops at kCarStopX; each push rolls it a
// little further left, and after the last one it drives off the left edge. The car picture is drawn
// larger than it shows (the tyres' places and the shadow's are in the picture's units): on the screen it
// is 1102 long and held 0.4 of its length from its front, so that it waits wholly beyond even a square
// frame's right edge and, pushed past the far mark, still shows its rear on the screen to be tapped.
constexpr eng::Vec2 kCarStart{1452, 265};
constexpr float kCarScale = 0.6f;
constexpr float kCarPictureWidth = 1836;
constexpr eng::Vec2 kCarAnchor{0.4f, 0.5f};
constexpr float kShadowY = 40;
constexpr eng::Vec2 kFrontTyreAt{330, 158}, kRearTyreAt{1505, 165};
constexpr double kArriveDelay = 1, kArriveSeconds = 8;
constexpr float kArriveDistance = kCarStart.x - Vidai::kCarStopX;
constexpr double kPushSeconds = 1.5;
constexpr float kPushTurn = -120;
constexpr float kLeaveDistance = 768;
constexpr double kLeaveSeconds = 5;
// While the car drives the tyres turn a full round every few seconds, without end.
constexpr float kRollTurn = -360;
constexpr double kRollSeconds = 4;
constexpr unsigned kForever = 4294967295u;

// The finger taps the car's front wing; once the pushes have taken it off the screen, the car a little
// way in from its rear end.
constexpr eng::Vec2 kCarHintAt{275, 237};
constexpr float kHintInsetFromRear = 60;

// The car's sounds: its engine as it drives in and away, its wheels on the road at each push.
constexpr const char* kEngineSound = "VidaiCarEngine.mp3";
constexpr const char* kPushSound = "VidaiCarPush.mp3";

float uniform(float lo, float hi) { return eng::random().range(lo, hi); }

}  // namespace

std::unique_ptr<eng::Scene> Vidai::createScene() { return game::createSceneOf<Vidai>(); }

bool Vidai::init() {
    hud = addChild(CommonClass::create(), kHudZ);
    auto& audio = eng::AudioEngine::get();
    audio.stopMusic();
    audio.playMusic(kMusic, true);

    background = addBackground("VidaiBG.jpg");
    addFamily();
    addCar();
    hintHand = createHintHand(kHintZ);
    hintHand->setVisible(false);

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    driveIn();
    return true;
}

// ------------------------------------------------------------------------------------------------ the family

void Vidai::addFamily() {
    characters = createSprite(this, "VidaiCharacters.png", kCharactersAt);
    for (int i = 0; i < kFamily; ++i) tears[i] = createSprite(this, "VidaiTear.png", kTearsAt[i]);
    for (int i = 0; i < kFamily; ++i)
        eyeBlinks[i] = createSprite(this, "VidaiEB" + std::to_string(i + 1) + ".png", kEyeBlinksAt);
    for (int i = 0; i < kFamily; ++i) {
        weep(i);
        blink(i);
    }
}

// The tear hangs from its top edge (the picture stays where it was) so that it grows and runs from the eye.
void Vidai::weep(int member) {
    using namespace eng;
    Sprite* tear = tears[member];
    Rhythm& r = rhythms_[member];
    r.tearWait = uniform(kTearWaitMin, kTearWaitMax);
    r.tearSlide = uniform(kTearSlideMin, kTearSlideMax);
    tear->setScale(0);
    tear->setAnchorPoint({0.5f, 1});
    tear->setPosition(tear->position() + Vec2{0, tear->contentSize().height / 2});
    tear->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(r.tearWait), ScaleTo::create(kTearSwellSeconds, 1),
        MoveBy::create(r.tearSlide, {0, -kTearRun}), ScaleTo::create(0, 0), MoveBy::create(0, {0, kTearRun}))));
}

void Vidai::blink(int member) {
    using namespace eng;
    Sprite* eyes = eyeBlinks[member];
    Rhythm& r = rhythms_[member];
    r.blinkWait = uniform(kBlinkWaitMin, kBlinkWaitMax);
    eyes->setVisible(false);
    eyes->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(r.blinkWait), Blink::create(kBlinkSeconds, 1))));
}

// ------------------------------------------------------------------------------------------------ the car

void Vidai::addCar() {
    car = createSprite(this, "VidaiCar.png", kCarStart);
    car->setScale(kCarScale);
    car->setAnchorPoint(kCarAnchor);
    carShadow = createSprite(car, "VidaiCarShadow.png", {car->contentSize().width / 2, kShadowY}, kShadowZ);
    frontTyre = createSprite(car, "VidaiTyre.png", kFrontTyreAt);
    rearTyre = createSprite(car, "VidaiTyre.png", kRearTyreAt);
}

void Vidai::rollTyres(float degrees, float seconds, bool forever) {
    using namespace eng;
    for (Sprite* tyre : {frontTyre, rearTyre}) {
        if (forever) tyre->runAction(Repeat::create(RotateBy::create(seconds, degrees), kForever));
        else tyre->runAction(RotateBy::create(seconds, degrees));
    }
}

void Vidai::driveIn() {
    using namespace eng;
    for (Sprite* tyre : {frontTyre, rearTyre})
        tyre->runAction(Sequence::create(DelayTime::create(kArriveDelay),
                                         Repeat::create(RotateBy::create(kRollSeconds, kRollTurn), kForever)));
    car->runAction(Sequence::create(DelayTime::create(kArriveDelay), CallFunc::create([] { playSound(kEngineSound); }),
                                    MoveBy::create(kArriveSeconds, {-kArriveDistance, 0}), CallFunc::create([this] {
                                        ShowHint(1);
                                        frontTyre->stopAllActions();
                                        rearTyre->stopAllActions();
                                    })));
}

eng::Vec2 Vidai::pushPointFor(float carX) {
    float rearEnd = carX + kCarPictureWidth * kCarScale * (1 - kCarAnchor.x);
    return {std::min(kCarHintAt.x, rearEnd - kHintInsetFromRear), kCarHintAt.y};
}

void Vidai::ShowHint(int n) {
    if (n == 1) showPushHint(car->position().x);
}

void Vidai::showPushHint(float carX) {
    hintHand->setOpacity(game::kArmed);
    hintHand->setVisible(true);
    game::showHint(hintHand, HintGesture::tap(pushPointFor(carX)));
}

// The hand stays where it taps until a push would take the car's part under it away; then it moves, as
// the push begins, to where the car will still be when the push is over (the car rolls left, so it stays
// under the hand all the way).
void Vidai::aimHintFor(float carX) {
    if (game::hintFingertip(hintHand).x > pushPointFor(carX).x + 0.5f) showPushHint(carX);
}

bool Vidai::waitsForPush() const {
    return hintHand->isVisible() && car->numberOfRunningActions() == 0 && !complete_;
}

bool Vidai::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    if (!hintHand->isVisible() || !game::inside(car, touchPoint) || !game::notBusy(car)) return true;
    tapSound();
    if (car->position().x > kLastPushX) push();
    else driveOff();
    return true;
}

void Vidai::push() {
    playSound(kPushSound);
    car->runAction(eng::MoveBy::create(kPushSeconds, {-kPushDistance, 0}));
    aimHintFor(car->position().x - kPushDistance);
    rollTyres(kPushTurn, kPushSeconds, false);
}

void Vidai::driveOff() {
    complete_ = true;
    completionCelebration([this] { hud->ViewComplete(); });
    game::parkHint(hintHand);
    playSound(kEngineSound);
    car->runAction(eng::MoveBy::create(kLeaveSeconds, {-kLeaveDistance, 0}));
    rollTyres(kRollTurn, kRollSeconds, true);
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

Vidai* runningVidai() { return dynamic_cast<Vidai*>(game::runningLayer()); }

}  // namespace

void registerVidaiScript() {
    game::registerPlayScript("Vidai", [] {
        game::PlayScript s;
        auto waitsForPush = [] {
            Vidai* v = runningVidai();
            return v && v->waitsForPush();
        };
        s.waitUntil(waitsForPush, 12).wait(0.6).screenshot("Vidai-stopped");
        // Ten pushes past the mark and the eleventh tap, each where the hint taps.
        for (int push = 0; push < 11; ++push)
            s.waitUntil(waitsForPush, 4).wait(0.3).tap(Vidai::pushPointFor(Vidai::kCarStopX - push * Vidai::kPushDistance));
        s.waitUntil([] {
            Vidai* v = runningVidai();
            return v && v->hud->levelButton->scaleX() == 0 && v->hud->nextButton->scaleX() > 0;
        }, 4);
        s.wait(2.0).screenshot("Vidai-complete").wait(0.6).tapNode([]() -> eng::Node* {
            Vidai* v = runningVidai();
            return v ? v->hud->nextButton : nullptr;
        });
        return s;
    });
}
