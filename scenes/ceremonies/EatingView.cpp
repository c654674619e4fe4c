/*
 * The layer runs in two phases, switched by the background's opacity. While serving, a touch picks
 * a dish from the strip, moving it onto its faint target serves it, and a finished pair calls in
 * the next one. After the last pair the same touch handlers work on the table's plates: a pulsing
 * plate is carried to its side's mouth, eaten, and its ending restarts the pulses of the rest.
 * activeItem joins the phases, telling nothing held, a strip dish or a plate. Each bite restarts
 * one clock, whose end checks whether the dinner is over.
 */
#include "scenes/ceremonies/EatingView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/anim/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using Side = EatingView::Side;
using game::HintGesture;

// The table's sprites are made without a depth of their own, so strip dishes at 10 pass over them
// on the way to their places.
constexpr int kHudZ = 1100;
constexpr int kStripZ = 10;
constexpr int kHintZ = 100;
constexpr float kW = EatingView::kWindowWidth;

// The dishes: what waits in the strip, what stays on the table (a mat or a stand) and the plate that
// is served onto it and carried to a mouth. Dishes 5..8 are bowls whose food is eaten down as a bar.
struct Dish {
    const char* strip;
    eng::Vec2 stripAt;
    const char* food;
    eng::Vec2 foodAt;   // bowls: unused, the food sits at the bowl's centre
    const char* plate;
    // For every dish, bowls included, this is also the point the strip's dish must reach to be
    // served.
    eng::Vec2 plateAt;
    Side side;
    eng::Vec2 eatAt;    // where the dish is held at the mouth while it is eaten
};
// The empty entry 0 lets dish k be read as kDishes[k]; the sprite arrays and both drag lists count
// the same way.
const Dish kDishes[EatingView::kDishCount + 1] = {
    {},
    {"NEVpanel1.png", {202, 194}, "NEVuse1.png", {136, 464}, "NEVuse11.png", {136, 464}, Side::Boy, {240, 682}},   // biryani
    {"NEVpanel1.png", {566, 194}, "NEVuse1.png", {463, 464}, "NEVuse11.png", {463, 464}, Side::Girl, {516, 690}},
    {"NEVpanel21.png", {333, 206}, "NEVuse2.png", {299, 465}, "NEVuse21.png", {304, 481}, Side::Boy, {240, 682}},  // seekh kebabs
    {"NEVpanel21.png", {391, 238}, "NEVuse2.png", {625, 465}, "NEVuse21.png", {631, 480}, Side::Girl, {516, 690}},
    {"NEVpanel3.png", {200, 231}, "NEVuse31.png", {}, "NEVuse3.png", {220, 447}, Side::Boy, {239, 639}},           // chicken korma
    {"NEVpanel3.png", {568, 231}, "NEVuse31.png", {}, "NEVuse3.png", {552, 447}, Side::Girl, {516, 645}},
    {"NEVpanel4.png", {200, 231}, "NEVuse41.png", {}, "NEVuse4.png", {54, 453}, Side::Boy, {240, 632}},             // kheer
    {"NEVpanel4.png", {568, 231}, "NEVuse41.png", {}, "NEVuse4.png", {713, 453}, Side::Girl, {518, 636}},
};
// Must agree with the table above: isBowl picks both the way a dish is built and the way it is
// eaten from this number alone.
constexpr int kFirstBowl = 5;
// The strip's sprites are made in this order (0: the tray behind the second pair).
constexpr int kStripOrder[] = {1, 2, 0, 4, 3, 5, 6, 7, 8};
constexpr eng::Vec2 kStripBackAt{365, 196};

// Pairs come in one after the other; each pair's first food marks it as done when the next comes.
struct Pair {
    int first, second;
    bool bringsStripBack;  // the tray comes in with the second pair and leaves with the third
};
const Pair kPairs[] = {{1, 2, false}, {3, 4, true}, {5, 6, true}, {7, 8, false}};

// The couple.
constexpr eng::Vec2 kBoyMouth{238, 685}, kGirlMouth{516, 690};
constexpr eng::Vec2 kGroomAt{239, 563}, kEyeLidsAt{240, 745};
constexpr eng::Vec2 kGroomMouthAt{238, 685};
// The seated bride's skeleton (the shagun's) has its origin on the floor between her feet, her mouth 353
// above it and 15 to the right. She is shown 1.35 times her size, as the groom's picture is drawn, and
// sits so that her mouth is the bride's mouth point.
constexpr float kCoupleScale = 1.35f;
constexpr eng::Vec2 kBrideMouthInFigure{15, 353};
// Works out to (516 - 1.35 * 15, 690 - 1.35 * 353) = (495.75, 213.45). A change of scale moves her
// origin and leaves her mouth where the dishes are dropped.
constexpr eng::Vec2 kBrideAt{kGirlMouth.x - kCoupleScale * kBrideMouthInFigure.x,
                             kGirlMouth.y - kCoupleScale * kBrideMouthInFigure.y};
constexpr eng::Vec2 kChairBoyAt{238, 429}, kChairGirlAt{524, 455};
constexpr float kChairBoyScale = 1.15f;
constexpr eng::Vec2 kTableAt{382, 260};
constexpr float kPanelScale = 1.1f, kPanelTop = 245;

// Timings (seconds).
constexpr float kBlinkEvery = 2.5f, kBlinkSeconds = 0.2f, kIdleEvery = 4;
// The first pair stands in the strip 1 + 0.5 = 1.5 s after the start, each later pair 0.5 + 0.5 =
// 1 s after the one before it is served.
constexpr float kFirstPairDelay = 1, kPairDelay = 0.5f, kPairSlideSeconds = 0.5f;
constexpr float kPulseScale = 0.9f, kPulseHalf = 0.2f;
// The end check comes a second after the bite is over: 0.5 + 1 = 1.5 s here, and for a bowl 1 s of
// eating, 0.25 s of flying home and 1 s more, 2.25 s.
constexpr float kWholeEatScale = 0.6f, kWholeEatSeconds = 0.5f, kWholeViewDone = 1.5f;
constexpr float kBowlEatSeconds = 1, kBowlViewDone = 2.25f;
constexpr const char* kEatingSound = "eatingSound.mp3";
// A dish waiting for its pair stands this far beyond the frame's right edge.
constexpr float kOffFrameMargin = 240;

// The hint's fingertip points: where the finger goes so that the dish it carries (50 above) covers the
// mouth.
constexpr eng::Vec2 kBoyFeedTap{kBoyMouth.x, kBoyMouth.y - EatingView::kHeldOffset.y};
// Comes to (516, 640), 50 below her mouth.
constexpr eng::Vec2 kGirlFeedTap{kGirlMouth.x, kGirlMouth.y - EatingView::kHeldOffset.y};
constexpr eng::Vec2 kTableTap{400, 421};

// On a frame 768 wide this is 768 + 240 = 1008. Dishes are moved out and slid back by the same
// amount, so the value has to stay the same from init to the last pair, or they would miss their
// places in the strip.
float waitingOffset() { return std::max(kW, frameRight() - frameLeft() + kOffFrameMargin); }

// Dish 3 comes before dish 4 here and is also created after it, so where the two overlap in the
// strip the touch order agrees with the one on top.
std::vector<int> dishesUpFrom1() { return {1, 2, 3, 4, 5, 6, 7, 8}; }
// The plates are created from 1 up, so the later ones lie over the earlier; the touch order runs
// backwards to match, as with bowl 7 standing close to plate 1.
std::vector<int> dishesDownFrom8() { return {8, 7, 6, 5, 4, 3, 2, 1}; }

}  // namespace

EatingView::Side EatingView::sideOf(int k) { return kDishes[k].side; }
eng::Vec2 EatingView::mouthOf(Side s) { return s == Side::Boy ? kBoyMouth : kGirlMouth; }
bool EatingView::isBowl(int k) { return k >= kFirstBowl; }
eng::Vec2 EatingView::stripPlaceOf(int k) { return kDishes[k].stripAt; }
eng::Vec2 EatingView::tablePlaceOf(int k) { return kDishes[k].plateAt; }

std::unique_ptr<eng::Scene> EatingView::createScene() { return game::createSceneOf<EatingView>(); }

bool EatingView::init() {
    activeItem = kNoItem;
    eatenCount = 0;
    hud = addChild(CommonClass::create(), kHudZ);
    addBackground("EVbg.jpg");
    addCouple();
    addTableAndStrip();
    addDishes();
    createHintHand(kHintZ);
    // A bare node that carries only the end check's timer, so stopping all its actions cannot
    // disturb anything else on the layer.
    viewDoneClock_ = addChild(std::make_unique<eng::Node>());
    // A waiting plate is always running its pulse, which would otherwise count as being busy and
    // keep it from being picked. The strip's dishes have no pulse and keep the default rule.
    plates_.setBusyRule(game::DragToPlace::unlessOnlyRunning(kPulseTag));

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

void EatingView::addCouple() {
    createSprite(this, "EVChair.png", kChairBoyAt)->setScale(kChairBoyScale);
    createSprite(this, "EVChair.png", kChairGirlAt);
    groomSprite = createSprite(this, "EVboy.png", kGroomAt);
    groomMouth = createSprite(this, "EVboyMouth.png", kGroomMouthAt);
    groomMouth->setVisible(false);
    eyeLids = createSprite(this, "EVboyEB.png", kEyeLidsAt);
    eyeLids->setVisible(false);
    // The lids stay hidden for 2.5 s and show once within the 0.2 s blink, so a round takes 2.7 s.
    eyeLids->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(kBlinkEvery), eng::Blink::create(kBlinkSeconds, 1))));

    bride = addChild(eng::SkeletonAnimation::create("SagunGirl.json", "SagunGirl.atlas", 1));
    bride->setPosition(kBrideAt);
    bride->setScale(kCoupleScale);
    bride->setAnimation(1, "animation", false);
    bride->addAnimation(1, "eb", false, 0);
    eng::SkeletonAnimation* b = bride;
    // Every 4 s the two animations are added behind whatever is on the track, so an idle round
    // never cuts off her eating. The action runs on the bride herself, so the captured pointer
    // does not outlive her.
    bride->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(kIdleEvery), eng::CallFunc::create([b] {
        b->addAnimation(1, "animation", false, 0);
        b->addAnimation(1, "eb", false, 0);
    }))));
}

void EatingView::addTableAndStrip() {
    createSprite(this, "EVtable.png", kTableAt);
    eng::Sprite* panel = createSprite(this, "MVPanel1.png", {kW / 2, kPanelTop});
    const eng::Size size = panel->contentSize();
    panel->setScale(kPanelScale);
    // With the anchor on the top edge, the rows added below make the panel grow downwards only,
    // and its top stays at 245.
    panel->setAnchorPoint({0.5f, 1});
    // Its plain lower rows run on down to the bottom of the tallest phones.
    panel->setTextureRect({0, 0, size.width, size.height + 2 * iDiffY});
    extendToFrameEdges(panel);
}

void EatingView::addDishes() {
    // Fills place 0, so that an item's number is its dish number.
    strip_.add({});  // dishes count from 1
    plates_.add({});
    for (int k : kStripOrder) {
        // The tray is made in the middle of the order, over the first pair and under the second,
        // since all of them share one depth.
        if (k == 0) {
            stripBack = createSprite(this, "NEVpanel2.png", kStripBackAt, kStripZ);
            continue;
        }
        stripItems[k] = createSprite(this, kDishes[k].strip, kDishes[k].stripAt, kStripZ);
    }
    for (int k = 1; k <= kDishCount; ++k) {
        const Dish& d = kDishes[k];
        if (!isBowl(k)) {
            tableFood[k] = createSprite(this, d.food, d.foodAt);
            tablePlates[k] = createSprite(this, d.plate, d.plateAt);
            continue;
        }
        // A bowl's food and its bar are children of the bowl, placed in its own space, so they
        // travel with it to the mouth. Dishes 1 to 4 have separate sprites, and their mat or stand
        // stays on the table.
        tablePlates[k] = createSprite(this, d.plate, d.plateAt);
        const eng::Size s = tablePlates[k]->contentSize();
        const eng::Vec2 centre{s.width / 2, s.height / 2};
        tableFood[k] = createSprite(tablePlates[k], d.food, centre);
        auto bar = eng::ProgressTimer::create(d.food);
        bar->setType(eng::ProgressTimer::Type::Bar);
        // The midpoint at the bottom and a change rate in height only make the food sink: at 50
        // percent the lower half of the picture is left.
        bar->setMidpoint({0, 0});
        bar->setBarChangeRate({0, 1});
        bar->setPercentage(100);
        bar->setPosition(centre);
        foodBars[k] = tablePlates[k]->addChild(std::move(bar));
    }
    for (int k = 1; k <= kDishCount; ++k) {
        // Dishes 1 to 4 have no bar. In a bowl the plain food picture shows during serving,
        // because it can be faint or full like the other dishes; the bar takes over for feeding.
        if (foodBars[k]) foodBars[k]->setOpacity(0);
        stripItems[k]->setPositionX(stripItems[k]->position().x + waitingOffset());
        tableFood[k]->setOpacity(kUnserved);
        tablePlates[k]->setOpacity(kUnserved);
        strip_.put(k, {.resting = stripItems[k], .offset = kHeldOffset, .carriedItself = true});
        // The pick mark is the opacity of an uneaten plate, so one set to 254 is no longer found
        // by a touch.
        plates_.put(k, {.resting = tablePlates[k], .offset = kHeldOffset, .carriedItself = true,
                        .landing = game::DragToPlace::Landing::Stand, .pickMark = kNotEaten});
    }
    stripBack->setPositionX(stripBack->position().x + waitingOffset());
    // Only the first pair starts to move here; the other dishes and the tray wait for nextPair.
    for (int k : {1, 2}) game::slideBy(stripItems[k], -waitingOffset(), kPairSlideSeconds, kFirstPairDelay);
}

void EatingView::ShowHint(int n) {
    if (n == 3) game::showHint(hintHand, HintGesture::tap(kGirlFeedTap));
    else if (n == 2) game::showHint(hintHand, HintGesture::tap(kBoyFeedTap));
    else if (n == 1) game::showHint(hintHand, HintGesture::tap(kTableTap));
    else game::showHint(hintHand, {});
}

bool EatingView::feeding() const { return background->opacity() == kFeedingPhase; }

bool EatingView::waitingToBeEaten(int k) const {
    return feeding() && tablePlates[k]->opacity() == kNotEaten && plates_.idle(k);
}

// ------------------------------------------------------------------------------------------------ touches

bool EatingView::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    // A second finger is ignored while a dish is held, so activeItem and the drag keep speaking of
    // the same dish.
    if (activeItem != kNoItem) return true;
    if (!feeding()) {
        if (int k = strip_.itemAt(touchPoint, dishesUpFrom1()); k != game::DragToPlace::kNone) pickFromStrip(k);
    } else if (int k = plates_.itemAt(touchPoint, dishesDownFrom8()); k != game::DragToPlace::kNone) {
        pickPlate(k);
    }
    return true;
}

void EatingView::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    if (activeItem == kNoItem) return;
    // Values 1 to 8 are strip dishes and 11 to 18 are plates: 13 means dish 3 on its way to a
    // mouth.
    if (activeItem < kFeeding) {
        const int k = activeItem;
        strip_.follow(touchPoint);
        // The dish is served as soon as it covers its place, without waiting for the finger to
        // lift. serve clears activeItem, so the rest of this touch does nothing.
        if (tableFood[k]->opacity() == kFaintTarget && strip_.over(game::DropTarget::atPoint(kDishes[k].plateAt)))
            serve(k);
        return;
    }
    const int k = activeItem - kFeeding;
    plates_.follow(touchPoint);
    if (tablePlates[k]->opacity() == kNotEaten && plates_.over(game::DropTarget::atPoint(mouthOf(sideOf(k))))) eat(k);
}

void EatingView::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    if (activeItem == kNoItem) return;
    if (activeItem < kFeeding) {
        const int k = activeItem;
        activeItem = kNoItem;
        strip_.release(kReturnSeconds);
        // The faint target goes back to hidden, so a dish let go early leaves no trace on the
        // table and can be tried again.
        tableFood[k]->setOpacity(kUnserved);
        tablePlates[k]->setOpacity(kUnserved);
        return;
    }
    // Has to be cleared before the pulses are restarted below, since pulseWaitingPlates returns at
    // once while activeItem is 10 or more.
    activeItem = kNoItem;
    game::parkHint(hintHand);
    // The plate pulses again once it is home, like every other plate that waits.
    plates_.release(kReturnSeconds, 0, [this] { pulseWaitingPlates(); });
    pulseWaitingPlates();
}

// ------------------------------------------------------------------------------------------------ serving

void EatingView::pickFromStrip(int k) {
    // The pick comes before the press bounce, as a dish that is already running an action counts
    // as busy. If it is refused, nothing has changed yet.
    if (!strip_.pick(k, touchPoint)) return;
    tapSound();
    SimpleEffect(stripItems[k]);
    activeItem = k;
    tableFood[k]->setOpacity(kFaintTarget);
    tablePlates[k]->setOpacity(kFaintTarget);
}

void EatingView::serve(int k) {
    activeItem = kNoItem;
    stripItems[k]->stopAllActions();  // the press bounce, if the finger was quick
    // A bounce stopped halfway leaves the scale somewhere between, so it is set back by hand.
    stripItems[k]->setScale(1);
    strip_.drop();
    tableFood[k]->setOpacity(kServed);
    tablePlates[k]->setOpacity(kServed);
    stepBurst(kDishes[k].plateAt);
    nextPair();
}

// Called after every served dish. With only dish 1 served its partner's food is still at 0 and
// nothing happens; dish 2 then completes the pair, which brings in 3 and 4.
void EatingView::nextPair() {
    auto slideIn = [this](eng::Node* n) { game::slideBy(n, -waitingOffset(), kPairSlideSeconds, kPairDelay); };
    const int last = static_cast<int>(std::size(kPairs)) - 1;
    for (int p = 0; p <= last; ++p) {
        const Pair& pair = kPairs[p];
        if (tableFood[pair.first]->opacity() != kServed || tableFood[pair.second]->opacity() != kServed) continue;
        if (p == last) {
            startFeeding();
            return;
        }
        // Without this mark the first pair would be found again after every later dish, and its
        // successors would be slid a second time.
        tableFood[pair.first]->setOpacity(kPairDone);
        const Pair& next = kPairs[p + 1];
        slideIn(stripItems[next.first]);
        slideIn(stripItems[next.second]);
        // The tray comes in with the kebabs and goes on out to the left with the bowls.
        if (next.bringsStripBack) slideIn(stripBack);
        return;
    }
}

void EatingView::startFeeding() {
    // One step of opacity cannot be seen, but it turns onTouchBegan from the strip to the plates.
    background->setOpacity(kFeedingPhase);
    for (int k = kFirstBowl; k <= kDishCount; ++k) {
        // The full bar has the same picture and centre as the food it replaces, so the exchange
        // does not show.
        foodBars[k]->setOpacity(255);
        tableFood[k]->setOpacity(0);
    }
    pulseWaitingPlates();
}

// ------------------------------------------------------------------------------------------------ feeding

void EatingView::pulseWaitingPlates() {
    if (activeItem >= kFeeding) return;  // the others wait still while one is carried
    for (int k = 1; k <= kDishCount; ++k) {
        eng::Sprite* p = tablePlates[k];
        // A plate that already pulses is left alone; a second pulse would fight over its scale and
        // add an action under the same tag.
        if (p->opacity() != kNotEaten || p->actionByTag(kPulseTag)) continue;
        eng::Action* pulse = p->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(kPulseHalf, kPulseScale), eng::ScaleTo::create(kPulseHalf, 1))));
        pulse->setTag(kPulseTag);
    }
}

// Puts each plate back to full size, because the pulse may be stopped anywhere between 0.9 and 1.
void EatingView::stopPulses() {
    for (int k = 1; k <= kDishCount; ++k) {
        eng::Sprite* p = tablePlates[k];
        if (p->opacity() != kNotEaten || !p->actionByTag(kPulseTag)) continue;
        p->stopActionByTag(kPulseTag);
        p->setScale(1);
    }
}

// The pulses end first, so the plate is at rest and full size when it is held and its press bounce
// starts. activeItem is set before the hint and keeps the other plates still until the plate is
// let go or eaten.
void EatingView::pickPlate(int k) {
    stopPulses();
    plates_.hold(k, tablePlates[k]->position());
    tapSound();
    SimpleEffect(tablePlates[k]);
    activeItem = kFeeding + k;
    ShowHint(sideOf(k) == Side::Boy ? 2 : 3);
}

// Runs while the finger is still down. Clearing activeItem makes the later moves and the lift of
// this touch do nothing, and the eaten mark keeps the plate out of later picks and pulses.
void EatingView::eat(int k) {
    game::parkHint(hintHand);
    activeItem = kNoItem;
    ++eatenCount;
    plates_.leave();
    tablePlates[k]->stopAllActions();  // its press bounce
    tablePlates[k]->setOpacity(kEaten);
    if (isBowl(k)) eatFromBowl(k);
    else eatWhole(k);
}

// The plate jumps to the mouth at 0.6 of its size and shrinks to nothing in 0.5 s. Its mat or
// stand is a different sprite and stays.
void EatingView::eatWhole(int k) {
    eng::Sprite* p = tablePlates[k];
    const eng::Vec2 at = kDishes[k].eatAt;
    p->setScale(kWholeEatScale);
    p->setPosition(at);
    openMouth(sideOf(k), kWholeEatSeconds);
    p->runAction(eng::Sequence::create(eng::ScaleTo::create(kWholeEatSeconds, 0),
                                       eng::CallFunc::create([this, at] { eaten(at); })));
    scheduleViewDone(kWholeViewDone);
}

void EatingView::eatFromBowl(int k) {
    eng::Sprite* p = tablePlates[k];
    p->setScale(1);
    p->setPosition(kDishes[k].eatAt);
    openMouth(sideOf(k), kBowlEatSeconds);
    // The bar empties in the same second that the bowl waits at the mouth, so the bowl is empty
    // when it flies back.
    foodBars[k]->runAction(eng::ProgressTo::create(kBowlEatSeconds, 0));
    const eng::Vec2 mouth = mouthOf(sideOf(k));
    // The empty bowl goes back to its place on the table and stays there.
    p->runAction(eng::Sequence::create(eng::DelayTime::create(kBowlEatSeconds), eng::CallFunc::create([this, k, mouth] {
        plates_.flyHome(k, kReturnSeconds, 0, [this, mouth] { eaten(mouth); });
    })));
    scheduleViewDone(kBowlViewDone);
}

// The other plates have stood still since this one was picked; they become pickable again here, so
// one dish is finished before the next can be taken.
void EatingView::eaten(eng::Vec2 burstAt) {
    stepBurst(burstAt);
    pulseWaitingPlates();
}

void EatingView::openMouth(Side s, float seconds) {
    playSound(kEatingSound);
    if (s == Side::Boy) {
        // Stops an earlier bite's pending hide, which would otherwise close his mouth in the
        // middle of this one.
        groomMouth->stopAllActions();
        groomMouth->runAction(
            eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(seconds), eng::Hide::create()));
        return;
    }
    // Setting the animation replaces what she is playing and drops what was queued, so she eats at
    // once; the one added after it follows when the bite ends.
    bride->setAnimation(1, "eat", false);
    bride->addAnimation(1, "eb", false, 0);
}

void EatingView::scheduleViewDone(float seconds) {
    // Only the latest bite's countdown survives. If the next dish is eaten within the second that
    // is left, the check moves on with it.
    viewDoneClock_->stopAllActions();
    viewDoneClock_->runAction(
        eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create([this] { ViewDone(); })));
}

void EatingView::ViewDone() {
    // After bites 1 to 7 the check finds too few dishes and does nothing. The second test keeps
    // the celebration to one, however often this is called.
    if (eatenCount != kDishCount || celebrations_ > 0) return;
    ++celebrations_;
    completionCelebration([this] { hud->ViewComplete(); });
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

// Null while another kind of layer is running, so each condition in the script tests it before
// use.
EatingView* runningDinner() { return dynamic_cast<EatingView*>(game::runningLayer()); }

// Waits until the dish has finished its slide, then drags it. The finger stops 50 below the target
// because the dish rides above it: for dish 1, at (136, 414) for a place at (136, 464).
void serveDish(game::PlayScript& s, int k) {
    s.waitUntil([k] {
        EatingView* v = runningDinner();
        return v && v->stripItems[k]->position() == EatingView::stripPlaceOf(k) && game::notBusy(v->stripItems[k]);
    }, 8).wait(0.2);
    const eng::Vec2 from = EatingView::stripPlaceOf(k);
    const eng::Vec2 to = EatingView::tablePlaceOf(k) - EatingView::kHeldOffset;
    s.drag({from, from + eng::Vec2{0, 40}, (from + to) * 0.5f, to, to}, 0.8);
}

// Waits for the pulse rather than a fixed time, since a plate cannot be picked while the previous
// dish is still being eaten.
void feedDish(game::PlayScript& s, int k) {
    s.waitUntil([k] {
        EatingView* v = runningDinner();
        return v && v->waitingToBeEaten(k);
    }, 8).wait(0.2);
    const eng::Vec2 from = EatingView::tablePlaceOf(k);
    const eng::Vec2 to = EatingView::mouthOf(EatingView::sideOf(k)) - EatingView::kHeldOffset;
    // The end point is given twice, so the finger rests there before it lifts.
    s.drag({from, from + eng::Vec2{0, 40}, (from + to) * 0.5f, to, to}, 0.8);
}

}  // namespace

void registerEatingViewScript() {
    game::registerPlayScript("EatingView", [] {
        game::PlayScript s;
        for (int k = 1; k <= EatingView::kDishCount; ++k) serveDish(s, k);
        for (int k : {1, 2, 3, 4, 5, 6, 7, 8}) feedDish(s, k);
        // The next button has no size until it is shown, so the script waits for its scale to rise
        // above 0 before tapping it.
        s.waitUntil([] {
            EatingView* v = runningDinner();
            return v && v->hud->nextButton->scaleX() > 0;
        }, 8);
        s.wait(0.6).tapNode([]() -> eng::Node* {
            EatingView* v = runningDinner();
            return v ? v->hud->nextButton : nullptr;
        });
        return s;
    });
}
