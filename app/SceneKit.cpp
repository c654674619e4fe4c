/*
 * Supplies the helpers that scenes share: back-key handling, throttled sounds, hit tests, touch
 * handling, the hint hand, particle bursts and the share picture. The largest part animates the
 * hint hand. showHint builds a repeating action from a HintGesture; at the start of a round
 * turnFor measures which side of the fingertip the hand can hang on, stores the result in a shared
 * Turn, and turnOver reads it while the hand jumps. Timed work runs as actions on nodes, so
 * stopping a node's actions also drops what was still waiting there, such as the lifting of a
 * sound guard or a touch lock.
 */
#include "app/SceneKit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "platform/Bridge.h"
#include "platform/Host.h"

namespace game {

namespace {
// Written into the writable folder, not read from the resource tree.
constexpr const char* kSharePicture = "Velmora.png";  // resources: none
}  // namespace

eng::Sprite* addTopStrip(eng::Node* parent) {
    auto* strip = parent->addChild(eng::Sprite::create("Strip.png"), 5000);
    strip->setAnchorPoint({0.5f, 1});
    // The anchor is the middle of the top edge, so the strip hangs down from y = 1024 + iDiffY
    // whatever the picture's height.
    strip->setPosition(384, 1024 + iDiffY);
    strip->setOpacity(isStrip ? 255 : 0);
    return strip;
}

void handleBackKey(eng::KeyCode key, eng::Node* popupHolder, const std::function<void()>& onBack) {
    if (key != eng::KeyCode::Back) return;
    // A null popupHolder counts as no open popup, so onBack runs. The return below makes one press
    // do one thing: close the popup or go back.
    if (eng::Node* popup = popupHolder ? popupHolder->childByTag(kPopupTag) : nullptr) {
        popup->removeFromParent();
        return;
    }
    if (onBack) onBack();
}

eng::KeyListener* listenForKeys(eng::Node* owner, std::function<void(eng::KeyCode)> onKey) {
    auto k = eng::KeyListener::create();
    k->onKeyReleased = std::move(onKey);
    return owner->addKeyListener(std::move(k));
}

bool ThrottledSound::play(eng::Node* clock, const char* name, float t) {
    if (guard_ || !name) return false;
    guard_ = true;
    lastId_ = playSound(name);
    // The action keeps the address of the caller's flag, not this object, so a ThrottledSound may
    // be a short-lived temporary. The flag itself must outlive the delay, and clock must go on
    // running its actions for t seconds, or the guard stays up.
    bool* guard = &guard_;
    clock->runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::CallFunc::create([guard] { *guard = false; })));
    return true;
}

namespace {
constexpr double kDripWait = 1.5, kDripWaitSpread = 2;
constexpr double kDripSwellSeconds = 0.3;
constexpr float kDripSwellScale = 0.7f, kDripSwellSpread = 0.3f;
constexpr double kDripRunSeconds = 1;
constexpr float kDripRun = 15;
}  // namespace

void runDrip(eng::Node* drop) {
    // Drawn once per drop, so a drop repeats its own rhythm. With all three at 0.5 it waits 2.5 s,
    // swells to 0.85 in 0.3 s and runs down 15 in 1.5 s, a round of 4.3 s.
    float r1 = eng::random().fraction(), r2 = eng::random().fraction(), r3 = eng::random().fraction();
    using namespace eng;
    // The drop is scaled to 0 before it moves back up, so the return is not seen. The two moves
    // cancel out, which keeps it from creeping down the skin round after round.
    drop->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(kDripWait + kDripWaitSpread * r3),
        ScaleTo::create(kDripSwellSeconds, kDripSwellScale + kDripSwellSpread * r2),
        MoveBy::create(kDripRunSeconds + r1, {0, -kDripRun}), ScaleTo::create(0, 0),
        MoveBy::create(0, {0, kDripRun}))));
}

namespace {
constexpr double kTapFadeIn = 0.15, kTapPause = 0.2;
constexpr double kDragPause = 0.5, kDragJump = 1.0, kDragTurn = 0.8;
constexpr double kRubHalf = 0.5;
constexpr double kSlideSeconds = 1.0, kSlideStay = 0.3;
constexpr double kDemoStandSeconds = 0.5, kDemoJumpSeconds = 0.8, kDemoMoveSeconds = 0.4;
constexpr float kDemoJumpHeight = 100, kDemoTilt = 30;
// The visible frame in design (world) space: every screen shape shows exactly this.
const eng::Rect kVisibleFrame{0, 0, 768, 1024};
// The sides the hand may hang to, in the order they are tried.
constexpr float kHandTurns[] = {0, 180, 90, -90};

// Tests the area factor of the transform: it is 0 when a parent is scaled to 0, as a popup can be
// at the start of its opening, and every corner would then fall on one point.
bool invertible(const eng::Affine& m) { return std::abs(m.a * m.d - m.b * m.c) > 1e-6f; }

// A turn of the hand worked out when its round begins (the scene's layout and scale are final by then).
struct Turn {
    // Degrees, clockwise; `to` already includes the tilt.
    float from = 0, to = 0;
    bool atTheEnd = false;  // turning on the way would swing the hand over an edge: turn on arrival
};

// The jump that carries the hand from its first point to its second while it turns.
struct Jump {
    // Fingertip points in the space of the hand's parent.
    eng::Vec2 from, to;
    float height;
    double turnShare;  // the part of the jump's time the turn takes
};

// Whether the hand stays on the screen all along the jump while turning from `a` to `b`.
bool turnFitsOnTheWay(const eng::Sprite* hand, const Jump& j, float a, float b) {
    // Tests the seven inner points t = 1/8 to 7/8; the two ends are left to the caller.
    constexpr int kChecks = 8;
    for (int k = 1; k < kChecks; ++k) {
        double t = static_cast<double>(k) / kChecks;
        // The turn finishes before the jump when turnShare is below 1: with 0.8, half-way through
        // the jump the turn is at 0.625, and at t = 7/8 it is complete.
        float u = static_cast<float>(std::min(t / j.turnShare, 1.0));
        // A parabola that is 0 at both ends and peaks at j.height in the middle; for a height of
        // 100 it is 75 at t = 0.25.
        float lift = static_cast<float>(4 * j.height * t * (1 - t));
        eng::Vec2 at = j.from + (j.to - j.from) * static_cast<float>(t) + eng::Vec2{0, lift};
        if (!hintFitsOnScreen(hand, {at}, a + (b - a) * u)) return false;
    }
    return true;
}

// Sets the hand's turn for the round's points and remembers it (and the one to turn to) in `turn`. One
// side that fits at both ends, turned and tilted, is taken when there is one, so the hand does not swing
// across an edge on its way; otherwise each end gets the side that fits there, and when turning on the
// way would swing the hand over an edge, it turns on arrival.
eng::ActionPtr turnFor(eng::Sprite* hand, std::shared_ptr<Turn> turn, std::vector<eng::Vec2> fromTips,
                       std::vector<eng::Vec2> toTips, float toTilt = 0, std::optional<Jump> jump = std::nullopt) {
    // The points are captured by value because this runs again in each round, long after the
    // caller has returned.
    return eng::CallFunc::create([hand, turn, fromTips = std::move(fromTips), toTips = std::move(toTips), toTilt,
                                  jump] {
        // Each end's own best side comes first, as the fallback that stands when the search below
        // finds no common side.
        turn->from = hintTurnAt(hand, fromTips);
        turn->to = hintTurnAt(hand, toTips, toTilt);
        // The same Turn serves round after round, so the last round's answer must be cleared.
        turn->atTheEnd = false;
        bool common = false;
        // The start is tested both untilted and tilted because the hand begins to tilt while still
        // near it. A gesture without a jump skips the test of the way.
        for (float side : kHandTurns)
            if (hintFitsOnScreen(hand, fromTips, side) && hintFitsOnScreen(hand, fromTips, side + toTilt) &&
                hintFitsOnScreen(hand, toTips, side + toTilt) &&
                (!jump || turnFitsOnTheWay(hand, *jump, side, side + toTilt))) {
                turn->from = side;
                turn->to = side + toTilt;
                common = true;
                break;
            }
        if (!common && jump) turn->atTheEnd = !turnFitsOnTheWay(hand, *jump, turn->from, turn->to);
        hand->setRotation(turn->from);
    });
}
// Turns the hand from the round's first turn to its second over `seconds`.
eng::ActionPtr turnOver(eng::Sprite* hand, std::shared_ptr<Turn> turn, double seconds) {
    // With atTheEnd set, the hand keeps its first turn until the tween is complete and then takes
    // the second in one step.
    return eng::ActionTween::create(seconds, [hand, turn](double t) {
        float u = turn->atTheEnd ? (t >= 1 ? 1.f : 0.f) : static_cast<float>(std::min(t, 1.0));
        hand->setRotation(turn->from + (turn->to - turn->from) * u);
    });
}

eng::ActionPtr gestureLoop(eng::Sprite* hand, const HintGesture& g) {
    using namespace eng;
    // Shared by the actions of one loop: turnFor writes it and turnOver reads it later in the same
    // round. Their captures keep it alive as long as the loop.
    auto turn = std::make_shared<Turn>();
    switch (g.kind) {
        case HintGesture::Kind::Tap:
            // The hand is made transparent before the fade-in, since showHint leaves it at full
            // opacity for the first round.
            return Sequence::create(turnFor(hand, turn, {g.from}, {g.from}), Place::create(g.from),
                                    FadeTo::create(0, 0), FadeIn::create(kTapFadeIn), DelayTime::create(g.stay),
                                    FadeTo::create(0, 0), DelayTime::create(kTapPause));
        case HintGesture::Kind::Drag:
            return Sequence::create(
                turnFor(hand, turn, {g.from}, {g.to}, 0, Jump{g.from, g.to, g.dragJump, kDragTurn / kDragJump}),
                Place::create(g.from), DelayTime::create(kDragPause),
                Spawn::create(JumpTo::create(kDragJump, g.to, g.dragJump, 1), turnOver(hand, turn, kDragTurn)));
        case HintGesture::Kind::Rub:
            // Both points are given for both ends, so the side chosen has to fit at each of them;
            // the hand then needs no turnOver while it moves.
            return Sequence::create(turnFor(hand, turn, {g.from, g.to}, {g.from, g.to}), Place::create(g.from),
                                    MoveTo::create(kRubHalf, g.to), MoveTo::create(kRubHalf, g.from));
        case HintGesture::Kind::Slide:
            return Sequence::create(turnFor(hand, turn, {g.from, g.to}, {g.from, g.to}), Place::create(g.from),
                                    MoveTo::create(kSlideSeconds, g.to), DelayTime::create(kSlideStay));
        case HintGesture::Kind::Demo: {
            // The hand keeps its tilted turn through the later moves, so their points are measured
            // together with the landing point.
            std::vector<Vec2> onTheWay{g.to};
            onTheWay.insert(onTheWay.end(), g.moves.begin(), g.moves.end());
            std::vector<ActionPtr> steps;
            steps.push_back(turnFor(hand, turn, {g.from}, onTheWay, kDemoTilt, Jump{g.from, g.to, kDemoJumpHeight, 1}));
            steps.push_back(Place::create(g.from));
            steps.push_back(DelayTime::create(kDemoStandSeconds));
            steps.push_back(Spawn::create(JumpTo::create(kDemoJumpSeconds, g.to, kDemoJumpHeight, 1),
                                          turnOver(hand, turn, kDemoJumpSeconds)));
            for (Vec2 m : g.moves) steps.push_back(MoveTo::create(kDemoMoveSeconds, m));
            if (g.endPlace) steps.push_back(Place::create(*g.endPlace));
            return Sequence::create(std::move(steps));
        }
        // Gives a null action, on which showHint starts no loop.
        case HintGesture::Kind::None: break;
    }
    return nullptr;
}
}  // namespace

eng::Vec2 hintFingertip(const eng::Sprite* hand) {
    if (!hand) return {};
    eng::Size size = hand->contentSize();
    // The fingertip is first found in the picture, at (50, 166) for a hand of 180 x 240, and then
    // carried into the parent's space.
    return hand->localTransform().apply({0.5f * size.width + kHintFingertip.x, 0.5f * size.height + kHintFingertip.y});
}

bool hintFitsOnScreen(const eng::Sprite* hand, const std::vector<eng::Vec2>& tips, float turn) {
    const eng::Node* parent = hand ? hand->parent() : nullptr;
    if (!parent) return false;
    // Only the parent's transform is used. The hand's current position, rotation and scale play no
    // part, so a turn can be tried without touching the hand.
    eng::Affine toWorld = parent->worldTransform();
    if (!invertible(toWorld)) return false;
    eng::Size size = hand->contentSize();
    // The picture's corners around its fingertip.
    const eng::Vec2 tip{0.5f * size.width + kHintFingertip.x, 0.5f * size.height + kHintFingertip.y};
    // For a hand of 180 x 240 these run from -50 to 130 across and from -166 to 74 up.
    const eng::Vec2 corners[] = {{-tip.x, -tip.y}, {size.width - tip.x, -tip.y},
                                 {-tip.x, size.height - tip.y}, {size.width - tip.x, size.height - tip.y}};
    // Half a unit of tolerance, so that rounding does not reject a hand lying exactly on the edge.
    constexpr float kSlack = 0.5f;
    double rad = -turn * 3.14159265358979 / 180.0;  // clockwise on screen
    float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    for (eng::Vec2 at : tips)
        for (eng::Vec2 k : corners) {
            eng::Vec2 w = toWorld.apply({at.x + c * k.x - s * k.y, at.y + s * k.x + c * k.y});
            if (w.x < kVisibleFrame.minX() - kSlack || w.y < kVisibleFrame.minY() - kSlack ||
                w.x > kVisibleFrame.maxX() + kSlack || w.y > kVisibleFrame.maxY() + kSlack)
                return false;
        }
    return true;
}

float hintTurnAt(const eng::Sprite* hand, const std::vector<eng::Vec2>& tips, float tilt) {
    // With an unscaled, unmoved parent and no tilt, a tip at (700, 500) fails at 0, where the hand
    // reaches x = 830, and gets 180, where it spans 570 to 750. A tip at (100, 100) fails at 0,
    // 180 and 90 and gets -90.
    for (float side : kHandTurns)
        if (hintFitsOnScreen(hand, tips, side + tilt)) return side + tilt;
    return tilt;
}

std::unique_ptr<eng::FiniteTimeAction> turnHintToFit(eng::Sprite* hand, std::vector<eng::Vec2> tips) {
    return eng::CallFunc::create([hand, tips = std::move(tips)] { hand->setRotation(hintTurnAt(hand, tips)); });
}

void showHint(eng::Sprite* hand, const HintGesture& g) {
    if (!hand) return;
    // An earlier gesture must stop first, or two loops would move the hand at once. A tap loop may
    // also have been stopped while transparent, hence the opacity reset.
    hand->stopAllActions();
    hand->setOpacity(255);
    hand->setVisible(true);
    // The wait stays outside the repeated action, so it happens once. Other kinds ignore
    // firstWait.
    if (g.kind == HintGesture::Kind::Demo && g.firstWait > 0) {
        // The round is built when the wait is over, so its turn is measured on the frame as it is then.
        hand->runAction(eng::Sequence::create(eng::DelayTime::create(g.firstWait), eng::CallFunc::create([hand, g] {
            if (auto loop = gestureLoop(hand, g)) hand->runAction(eng::RepeatForever::create(std::move(loop)));
        })));
        return;
    }
    if (auto loop = gestureLoop(hand, g)) hand->runAction(eng::RepeatForever::create(std::move(loop)));
}

void parkHint(eng::Sprite* hand) {
    if (!hand) return;
    // Stopped before parking, since a loop still running would place the hand back on its point.
    hand->stopAllActions();
    hand->setOpacity(0);
    hand->setVisible(false);
    hand->setPosition(kParkPosition);
}

void slideBy(eng::Node* node, float dx, float seconds, float delay) {
    if (delay > 0)
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::MoveBy::create(seconds, {dx, 0})));
    else
        node->runAction(eng::MoveBy::create(seconds, {dx, 0}));
}

bool inside(const eng::Node* n, eng::Vec2 p) {
    if (!n) return false;
    // The box is in the parent's space, so p must be given in that space too.
    eng::Rect r = n->boundingBox();
    // A node at scale 0 has no area, so it can never be hit.
    return r.size.width > 0 && r.size.height > 0 && r.containsPoint(p);
}
// A null node counts as busy, and so does one running an endless loop.
bool notBusy(const eng::Node* n) { return n && n->numberOfRunningActions() == 0; }
bool armed(const eng::Node* n, uint8_t marker) { return n && n->opacity() == marker && n->isVisible(); }

eng::Vec2 GameLayer::toLayer(const eng::Touch& t) {
    touchPoint = convertToNodeSpace(t.location);
    return touchPoint;
}

void GameLayer::touchStop(float t) {
    if (!touchListener) return;
    touchListener->setEnabled(false);
    // The timer is an action of this layer, so the layer's actions must keep running for the
    // listener to be enabled again.
    runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::CallFunc::create([this] {
        if (touchListener) touchListener->setEnabled(true);
    })));
}

eng::Sprite* GameLayer::addBackground(const std::string& file, int z) {
    auto* bg = addChild(eng::Sprite::create(file), z);
    bg->setPosition(384, 512);
    bg->setScaleY(bgS);
    fillSideBands(bg);
    background = bg;
    return bg;
}

void GameLayer::registerTouch(bool swallow) {
    auto l = eng::TouchListener::create();
    l->swallowTouches = swallow;
    l->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    l->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    l->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    // A cancelled touch ends like a lifted finger, so a drag that is interrupted still gets its
    // closing step.
    l->onCancelled = [this](const eng::Touch& t) { onTouchEnded(t); };
    touchListener = addTouchListener(std::move(l));
}

void GameLayer::scaleToScreen() { setScale(iSx, iSy); }

eng::Sprite* GameLayer::createHintHand(int z) {
    auto* hand = addChild(eng::Sprite::create("commonHint.png"), z);
    eng::Size size = hand->contentSize();
    // A picture without size would divide by zero. For 180 x 240 the anchor becomes about (0.278,
    // 0.692).
    if (size.width > 0 && size.height > 0)
        hand->setAnchorPoint({0.5f + kHintFingertip.x / size.width, 0.5f + kHintFingertip.y / size.height});
    hand->setPosition(kParkPosition);
    hand->setVisible(false);
    hintHand = hand;
    return hand;
}

// `pos` is in the space of the node that receives the burst: `parent` when given, otherwise this
// layer.
void GameLayer::stepBurst(eng::Vec2 pos, eng::Node* parent, bool withSounds) {
    auto burst = eng::ParticleSystem::create("toolCompletemakeup.plist");
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(pos);
    (parent ? parent : this)->addChild(std::move(burst), 100000);
    if (withSounds) {
        particleSound();
        appriciation();
    }
}

void GameLayer::completionCelebration(const std::function<void()>& then) {
    playSound("Level_Complete_Done.mp3");
    for (const char* file : {"Flowerpart1.plist", "Flowerpart2.plist"}) {
        auto p = eng::ParticleSystem::create(file);
        p->setAutoRemoveOnFinish(true);
        p->setPosition(384, 512);
        addChild(std::move(p), 100);
    }
    // Runs at once, while the fanfare and the bursts are still going.
    if (then) then();
}

void GameLayer::shareSnapshot(const std::function<void()>& prepare, const std::function<void()>& restore,
                              const std::vector<eng::Node*>& drawn) {
    auto rt = eng::RenderTexture::create(768, 1024);
    rt->setPosition(384, 512);
    if (prepare) prepare();
    rt->beginWithClear({0, 0, 0, 0});
    // Drawn in list order, so later nodes cover earlier ones.
    for (eng::Node* n : drawn) rt->visitNode(n);
    rt->end();
    // The scene is put back before saving, so it is restored even when the save fails.
    if (restore) restore();
    std::string saved = rt->saveToFile(kSharePicture);
    host::record("saved_file", {{"file", kSharePicture}, {"ok", !saved.empty()}});
    if (saved.empty()) {  // the host would share an old picture or none
        eng::log::warn("the share picture was not saved; nothing is shared");
        return;
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.3),
                                    eng::CallFunc::create([] { CorvelHelper::OpenShare(kSharePicture); })));
}

}  // namespace game
