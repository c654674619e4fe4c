// What every scene of the game shares: the scene skeleton, the touch conversion and hit rules, the touch
// lock, the hint hand, the park position, the opacity markers, the step burst, the completion
// celebration and the share snapshot.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Listeners.h"
#include "engine/scene/Node.h"

namespace eng {
class FiniteTimeAction;
class Sprite;
class KeyListener;
}  // namespace eng

namespace game {

// Where used-up or idle nodes wait: their bounding box can never contain a touch.
inline constexpr eng::Vec2 kParkPosition{999999, 999999};
// State kept in a node's opacity.
inline constexpr uint8_t kArmed = 255;   // normal / armed
inline constexpr uint8_t kMarker = 254;  // a marker (e.g. a choice is in progress)
inline constexpr uint8_t kDone = 150;    // done or not yet available (dimmed)
// The tag of a popup child (the exit alert); while one exists the scene's buttons are ignored.
inline constexpr int kPopupTag = 1010;

// Hit rules.
bool inside(const eng::Node* n, eng::Vec2 p);   // bounding box in the parent's space contains p
bool notBusy(const eng::Node* n);                 // runs no action
bool armed(const eng::Node* n, uint8_t marker = kArmed);  // opacity equals the marker and visible

// The backdrop of the banner ad along the top edge (shown once a banner has arrived).
eng::Sprite* addTopStrip(eng::Node* parent);

// What the back key does where a popup (a child tagged kPopupTag of `popupHolder`) may be open: it
// closes that popup, and only when none is open does `onBack` run. Other keys do nothing.
void handleBackKey(eng::KeyCode key, eng::Node* popupHolder, const std::function<void()>& onBack);
// A key listener on `owner` that hands every released key to `onKey`.
eng::KeyListener* listenForKeys(eng::Node* owner, std::function<void(eng::KeyCode)> onKey);

// A sound that follows a moving tool, heard at most once per guard time. The guard flag and the id of
// the last sound live where the caller keeps them (the HUD keeps them in the shared state, so that
// leaving a level can stop the last one); an action on `clock` lifts the guard.
class ThrottledSound {
public:
    ThrottledSound(bool& guard, unsigned& lastId) : guard_(guard), lastId_(lastId) {}
    // Plays `name` once unless the guard is up; the guard stays up for `t` seconds. True when it played.
    bool play(eng::Node* clock, const char* name, float t);

private:
    bool& guard_;
    unsigned& lastId_;
};

// The hint hand.
//
// Its picture "commonHint.png" points with its fingertip kHintFingertip away from the picture's centre:
// up and to the left of it, the hand hanging below and to the right of the tip. createHintHand puts the
// hand's anchor on that fingertip, so every point a scene gives the hand (a HintGesture's points, a
// place or a move of its own) is the point the fingertip touches, and turning the
// hand turns it about its fingertip. A hint's points are where the player's finger must go: for a tool
// that works at an offset from the finger (a hammer striking beside it, a held copy riding above it) the
// finger's place, not the tool's.
//
// The offset is the one the levels' layouts were measured with: a hand whose picture is centred at P
// touches P + kHintFingertip (a layout point given for the hand's centre becomes a fingertip point by
// adding it). The hand is 180 x 240, so from its fingertip it reaches 50 left, 130 right, 74 up and
// 166 down.
//
// Near an edge of the screen the hand would hang off it, so every demonstration turns the hand, before
// each round, about its fingertip to the first side on which it lies wholly inside the visible frame
// (hintTurnAt); the fingertip stays on its point. One side that fits at both ends of a jump is kept for
// the whole round; when the ends need different sides and turning on the way would swing the hand over
// an edge, it turns on arrival.
inline constexpr eng::Vec2 kHintFingertip{-40, 46};

// Where the hand's fingertip is, in its parent's space: from its position, anchor, rotation and scale.
eng::Vec2 hintFingertip(const eng::Sprite* hand);
// The turn (degrees, clockwise) at which the hand, drawn at full size with its fingertip at each of
// `tips` (its parent's space) and turned by `tilt` more, lies wholly inside the visible frame: the
// first of 0 (hanging below right), 180 (above left), 90 (below left) and -90 (above right) that fits
// at every tip, plus `tilt`; just `tilt` when none fits or the parent cannot be shown yet (scale 0).
float hintTurnAt(const eng::Sprite* hand, const std::vector<eng::Vec2>& tips, float tilt = 0);
// Whether the hand, drawn at full size turned by `turn` with its fingertip at each of `tips`, lies wholly
// inside the visible frame (false while its parent cannot be shown, at scale 0).
bool hintFitsOnScreen(const eng::Sprite* hand, const std::vector<eng::Vec2>& tips, float turn);
// For a scene's own hint loop: an instant action, put first in each round, that turns the hand to where
// it fits at `tips` (worked out when the round begins, so a popup still opening is measured open).
std::unique_ptr<eng::FiniteTimeAction> turnHintToFit(eng::Sprite* hand, std::vector<eng::Vec2> tips);

// A water drop on the skin, forever: it waits, swells, runs a little way down, vanishes and starts again
// from its place; random spreads keep the drops out of step.
void runDrip(eng::Node* drop);

// A looping demonstration of the next gesture by the hint hand; its points are fingertip points.
struct HintGesture {
    enum class Kind { None, Tap, Drag, Rub, Slide, Demo };
    Kind kind = Kind::None;
    eng::Vec2 from, to;   // tap: `from` only; demo: the start and the end of its jump
    float stay = 0.7f;    // tap: how long the hand stays after fading in
    float dragJump = 100; // drag: the height of the jump from `from` to `to`
    // demo: the wait before the first round, the moves after the jump, where the hand stands at the end
    float firstWait = 0;
    std::vector<eng::Vec2> moves;
    std::optional<eng::Vec2> endPlace;

    static HintGesture tap(eng::Vec2 at, float stay = 0.7f) { return {Kind::Tap, at, at, stay}; }
    static HintGesture drag(eng::Vec2 from, eng::Vec2 to) { return {Kind::Drag, from, to}; }
    static HintGesture rub(eng::Vec2 a, eng::Vec2 b) { return {Kind::Rub, a, b}; }
    static HintGesture slide(eng::Vec2 from, eng::Vec2 to) { return {Kind::Slide, from, to}; }
    static HintGesture demo(eng::Vec2 start, eng::Vec2 jumpTo, std::vector<eng::Vec2> moves = {},
                            float firstWait = 0, std::optional<eng::Vec2> endPlace = std::nullopt) {
        HintGesture g{Kind::Demo, start, jumpTo};
        g.moves = std::move(moves);
        g.firstWait = firstWait;
        g.endPlace = endPlace;
        return g;
    }
    // The same gesture with its first point raised by dy (a start standing on a panel that moved).
    HintGesture startRaisedBy(float dy) const {
        HintGesture g = *this;
        g.from.y += dy;
        if (kind == Kind::Tap) g.to = g.from;
        return g;
    }
};

// Stops the hand, shows it at full opacity and starts the gesture's loop (Kind::None: only shown where
// it is). Each round first turns the hand to where it fits on the screen (hintTurnAt).
//   tap:  fade in 0.15 s, stay, vanish at once, wait 0.2 s
//   drag: upright at `from`, wait 0.5 s, jump to `to` in 1 s (one jump) while turning upright for `to`
//         over 0.8 s
//   rub:  place at `from`, move to `to` in 0.5 s and back in 0.5 s (one turn that fits at both)
//   slide: place at `from`, move to `to` in 1 s, stay 0.3 s (one turn that fits at both)
//   demo: (after `firstWait`, once) upright at `from`, wait 0.5 s, jump to `to` in 0.8 s while turning to
//         30 degrees more, then through `moves` 0.4 s each and finally stand at `endPlace` if given
void showHint(eng::Sprite* hand, const HintGesture& g);
// Stops the hand, hides it and parks it.
void parkHint(eng::Sprite* hand);

// Moves a node sideways by dx over `seconds`, after `delay` (panels and tools sliding in and out).
void slideBy(eng::Node* node, float dx, float seconds, float delay = 0);

// The base of every scene class.
class GameLayer : public eng::Layer {
public:
    virtual bool init() { return true; }

    // Handlers bound to the scene's touch listener; each first converts the touch into touchPoint.
    virtual bool onTouchBegan(const eng::Touch& t) { toLayer(t); return true; }
    virtual void onTouchMoved(const eng::Touch& t) { toLayer(t); }
    virtual void onTouchEnded(const eng::Touch& t) { toLayer(t); }
    // The touch lock: the scene's own handlers hear nothing for t seconds.
    void touchStop(float t);
    void update(float) override {}

    eng::TouchListener* touchListener = nullptr;
    eng::Vec2 touchPoint;
    eng::Sprite* background = nullptr;
    eng::Sprite* hintHand = nullptr;
    eng::KeyListener* keyListener = nullptr;

protected:
    // The touch's design location in this layer's space (stored in touchPoint).
    eng::Vec2 toLayer(const eng::Touch& t);
    // A full-screen picture centred at (384, 512), scaled vertically to fill the visible band.
    eng::Sprite* addBackground(const std::string& file, int z = 0);
    // The scene's one-by-one touch listener (enabled; swallowing only when asked).
    void registerTouch(bool swallow = false);
    // Last step of every set-up: the layer scales by (iSx, iSy) about its centre.
    void scaleToScreen();
    // The hint hand ("commonHint.png", anchored at its fingertip), parked and hidden.
    eng::Sprite* createHintHand(int z);
    // The particle burst at a finished step (removed when done).
    void stepBurst(eng::Vec2 pos, eng::Node* parent = nullptr, bool withSounds = true);
    // End of a level: fanfare and flower bursts, then `then` (the scene's HUD shows its next button).
    void completionCelebration(const std::function<void()>& then);

    // Draws what `prepare` arranges into a 768 x 1024 picture, saves it as "Velmora.png" in the writable
    // folder, undoes the arrangement through `restore`, and hands the file to the host 0.3 s later.
    void shareSnapshot(const std::function<void()>& prepare, const std::function<void()>& restore,
                       const std::vector<eng::Node*>& drawn);
};

// A new scene holding one instance of T built by init(); if init fails, the scene stays empty.
template <class T>
std::unique_ptr<eng::Scene> createSceneOf() {
    auto scene = eng::Scene::create();
    auto layer = std::make_unique<T>();
    if (layer->init()) scene->addChild(std::move(layer));
    return scene;
}

}  // namespace game
