/*
 * Plays the game by turning scene scripts into queued input events, a step at a time as frames go
 * by. Scenes register a script factory under their layer's class name; when the running scene
 * changes, the player builds a fresh script from that registry and works through its steps, some
 * of which span several frames. Entering a level's scene raises its play count, and
 * autoplayTargetLevel() reads those counts to choose what to open next. The counts, limits and
 * flags are function-local statics shared by the free functions and the Autoplayer, whose
 * constructor resets them.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "app/GameState.h"
#include "app/LevelChain.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "platform/Host.h"

namespace game {

// One record serves all kinds of step, so a field's meaning depends on the kind: seconds is a
// length for Wait and Drag but the longest wait for WaitUntil, and text is typed input or a
// picture's name. Progress through a step is kept in Autoplayer::Impl, not here.
struct PlayScript::Step {
    enum class Kind { Wait, Tap, TapNode, Press, Release, Drag, Key, Type, WaitUntil, Screenshot, Call } kind;
    double seconds = 0;
    std::vector<eng::Vec2> points;
    bool lift = true;
    std::function<eng::Node*()> node;
    std::function<bool()> cond;
    std::function<void()> fn;
    eng::KeyCode key = eng::KeyCode::Unknown;
    std::string text;
};

namespace {

using Kind = PlayScript::Step::Kind;

// Local to the function, so the map is built on first use and a registration made while globals
// are still being constructed finds it ready.
std::map<std::string, ScriptFactory>& registry() { static std::map<std::string, ScriptFactory> r; return r; }
// How many times the player has entered each level from the interlude in this run.
std::map<int, int>& played() { static std::map<int, int> p; return p; }
int& roundsRef() { static int r = 1; return r; }
bool& active() { static bool a = false; return a; }
// Set through the free function autoplayFinish(), which has no player object at hand; finished()
// combines it with the player's own done flag.
bool& finishRequested() { static bool f = false; return f; }
// 0 means no restriction to a single level.
int& onlyLevelRef() { static int l = 0; return l; }

std::shared_ptr<PlayScript::Step> make(Kind k) {
    auto s = std::make_shared<PlayScript::Step>();
    s->kind = k;
    return s;
}

// Layout coordinates of the running layer to frame pixels.
eng::Vec2 toFrame(eng::Vec2 layout) {
    auto& d = eng::Director::instance();
    // The layer's transform is read as each event is queued, so a layer that moves during a drag
    // also moves where the later points land.
    eng::Node* layer = runningLayer();
    eng::Vec2 world = layer ? layer->convertToWorldSpace(layout) : layout;
    return eng::designToFrame(world, d.frameSize(), d.windowSize());
}

// The result is in layout space because queueTouch() converts from there to frame pixels. A node
// of 100 by 40 starts from its own point (50, 20).
eng::Vec2 nodeCentreInLayout(eng::Node* n) {
    eng::Size s = n->contentSize();
    eng::Vec2 world = n->convertToWorldSpace({s.width / 2, s.height / 2});
    eng::Node* layer = runningLayer();
    return layer ? layer->convertToNodeSpace(world) : world;
}

void queueTouch(eng::InputEvent::Type t, eng::Vec2 layout) {
    eng::Director::instance().queueInput({t, 0, toFrame(layout)});
}

}  // namespace

PlayScript& PlayScript::wait(double s) { auto st = make(Kind::Wait); st->seconds = s; steps.push_back(st); return *this; }
PlayScript& PlayScript::tap(eng::Vec2 p) { auto st = make(Kind::Tap); st->points = {p}; steps.push_back(st); return *this; }
PlayScript& PlayScript::tapNode(std::function<eng::Node*()> n) { auto st = make(Kind::TapNode); st->node = std::move(n); steps.push_back(st); return *this; }
PlayScript& PlayScript::press(eng::Vec2 p) { auto st = make(Kind::Press); st->points = {p}; steps.push_back(st); return *this; }
PlayScript& PlayScript::release(eng::Vec2 p) { auto st = make(Kind::Release); st->points = {p}; steps.push_back(st); return *this; }
PlayScript& PlayScript::drag(std::vector<eng::Vec2> path, double s, bool lift) {
    auto st = make(Kind::Drag);
    st->points = std::move(path);
    st->seconds = s;
    st->lift = lift;
    steps.push_back(st);
    return *this;
}
PlayScript& PlayScript::key(eng::KeyCode k) { auto st = make(Kind::Key); st->key = k; steps.push_back(st); return *this; }
PlayScript& PlayScript::type(const std::string& t) { auto st = make(Kind::Type); st->text = t; steps.push_back(st); return *this; }
PlayScript& PlayScript::waitUntil(std::function<bool()> c, double timeout) {
    auto st = make(Kind::WaitUntil);
    st->cond = std::move(c);
    st->seconds = timeout;
    steps.push_back(st);
    return *this;
}
PlayScript& PlayScript::screenshot(const std::string& name) { auto st = make(Kind::Screenshot); st->text = name; steps.push_back(st); return *this; }
PlayScript& PlayScript::call(std::function<void()> fn) { auto st = make(Kind::Call); st->fn = std::move(fn); steps.push_back(st); return *this; }

// Registering the same class again replaces its earlier factory.
void registerPlayScript(const std::string& sceneClass, ScriptFactory f) { registry()[sceneClass] = std::move(f); }
bool hasPlayScript(const std::string& sceneClass) { return registry().count(sceneClass) != 0; }

eng::Node* runningLayer() {
    eng::Scene* s = eng::Director::instance().runningScene();
    if (!s || s->children().empty()) return nullptr;
    return s->children().front();
}

std::string runningSceneClass() {
    eng::Node* l = runningLayer();
    return l ? l->className() : "";
}

// With two rounds, levels 1 and 2 in the table and only level 1 played, round 1 passes over 1 (1 <
// 1 fails) and returns 2; once 2 is played, round 2 returns 1. Nothing is counted here, so the
// same code comes back until its level has been marked as played.
int autoplayTargetLevel() {
    // Round by round: every level once before any level a second time.
    for (int round = 1; round <= roundsRef(); ++round)
        for (int code = 1; code <= 20; ++code) {
            if (onlyLevelRef() && code != onlyLevelRef()) continue;
            auto it = played().find(code);
            if (findLevel(code) && (it == played().end() ? 0 : it->second) < round) return code;
        }
    return 0;
}
void autoplayMarkPlayed(int level) { ++played()[level]; }
int autoplayRound() {
    int round = 1;
    for (auto& [code, times] : played()) round = std::max(round, times);
    return round;
}
bool autoplayActive() { return active(); }
void autoplayFinish() { finishRequested() = true; }

// A child is tested before its own descendants, and those before its next sibling. The root itself
// is not tested.
eng::Node* findNodeByTag(eng::Node* root, int tag, const char* className) {
    if (!root) return nullptr;
    for (eng::Node* c : root->children()) {
        if (c->tag() == tag && (!className || std::strcmp(c->className(), className) == 0)) return c;
        if (eng::Node* f = findNodeByTag(c, tag, className)) return f;
    }
    return nullptr;
}

// The state of one run. The fields from sceneClass to shotTaken start afresh with each scene,
// while levelEntered, shotCount and the log last for the whole run.
struct Autoplayer::Impl {
    Options opts;
    std::string sceneClass;
    // Compared with the running scene to notice a change, never dereferenced.
    const eng::Scene* scene = nullptr;
    PlayScript script;
    size_t step = 0;
    // Negative means the step's clock has not started; runStep() starts it on the step's first
    // frame.
    double stepStart = -1;
    int phase = 0;  // within a step: 0 not begun, 1 pressed, ...
    double enteredAt = 0;
    bool shotTaken = false;
    bool done = false;
    int shotCount = 0;
    bool levelEntered = false;
    bool levelScene = false;
    std::string shotName;  // the scene class, and for a level its code ("HaldiView-5")
    double lastShot = 0;
    static constexpr double kLevelShotEvery = 2.5;
    std::vector<std::string> log;

    void say(const std::string& s) {
        log.push_back(s);
        eng::log::info("autoplay: " + s);
    }

    // The milestone callback runs even when no folder is set for pictures. The counter rises just
    // for pictures to be saved, giving names such as "001-MainScreen.png".
    void shot(const std::string& name) {
        if (opts.onMilestone) opts.onMilestone(name);
        if (opts.shotsDir.empty()) return;
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%03d-", ++shotCount);
        std::string path = opts.shotsDir + "/" + prefix + name + ".png";
        eng::savePng(eng::Director::instance().readFrame(), path);
    }

    void enterScene(double t) {
        scene = eng::Director::instance().runningScene();
        sceneClass = runningSceneClass();
        step = 0;
        stepStart = -1;
        phase = 0;
        enteredAt = t;
        shotTaken = false;
        script = PlayScript();
        if (auto it = registry().find(sceneClass); it != registry().end()) script = it->second();
        // A level counts as played once its scene has been entered.
        // A scene that replaces a level scene directly (a hand-over, without the interlude) is part of that level.
        bool handedOver = levelScene && sceneClass != "Loading";
        levelScene = handedOver;
        // The class must match the table row for ViewNo, so a different scene opened while ViewNo
        // still holds a level's code is not counted. A handed-over scene is not counted a second
        // time either.
        if (const LevelRow* row = findLevel(ViewNo);
            row && ViewNo >= 1 && ViewNo <= 20 && sceneClass == row->sceneClass && !handedOver) {
            autoplayMarkPlayed(ViewNo);
            levelEntered = true;
            levelScene = true;
        }
        shotName = levelScene ? sceneClass + "-" + std::to_string(ViewNo) : sceneClass;
        say("scene " + sceneClass + (script.steps.empty() ? " (no script)" : ""));
        if (opts.onScene) opts.onScene(sceneClass, tempNext);
        // The map is also visited on the way to the level; levelEntered makes sure that the run
        // ends on the return and not on that first visit.
        if (opts.onlyLevel && levelEntered && sceneClass == "LevelScreen") {
            shot("LevelScreen");
            done = true;
        }
    }

    // Returns true when the step is over and false to be called again with the same step on the
    // next frame. A step that fails or times out also returns true, so the script carries on.
    bool runStep(PlayScript::Step& s, double t) {
        if (stepStart < 0) stepStart = t;
        double el = t - stepStart;
        switch (s.kind) {
            case Kind::Wait: return el >= s.seconds;
            case Kind::Call: s.fn(); return true;
            case Kind::Screenshot: shot(s.text); return true;
            case Kind::Key:
                eng::Director::instance().queueInput({eng::InputEvent::Type::KeyDown, 0, {}, s.key});
                eng::Director::instance().queueInput({eng::InputEvent::Type::KeyUp, 0, {}, s.key});
                return true;
            case Kind::Type:
                eng::Director::instance().queueInput({eng::InputEvent::Type::Text, 0, {}, eng::KeyCode::Unknown, s.text});
                return true;
            case Kind::Press: queueTouch(eng::InputEvent::Type::TouchDown, s.points[0]); return true;
            case Kind::Release: queueTouch(eng::InputEvent::Type::TouchUp, s.points[0]); return true;
            case Kind::Tap:
            case Kind::TapNode: {
                // A tap takes two frames, down on the first and up on the next, so the scene can
                // react to the press before the release arrives.
                if (phase == 0) {
                    eng::Vec2 p = s.points.empty() ? eng::Vec2{} : s.points[0];
                    if (s.kind == Kind::TapNode) {
                        eng::Node* n = s.node ? s.node() : nullptr;
                        if (!n) { say("tap: node not found"); return true; }
                        p = nodeCentreInLayout(n);
                        // The place is remembered so that the release lands where the press did,
                        // even if the node has moved or gone by then.
                        s.points = {p};
                    }
                    queueTouch(eng::InputEvent::Type::TouchDown, p);
                    phase = 1;
                    return false;
                }
                queueTouch(eng::InputEvent::Type::TouchUp, s.points[0]);
                return true;
            }
            case Kind::Drag: {
                if (s.points.empty()) return true;
                if (phase == 0) {
                    queueTouch(eng::InputEvent::Type::TouchDown, s.points.front());
                    phase = 1;
                    return false;
                }
                // Each leg of the path gets an equal share of the time, whatever its length. With
                // three points over 2 seconds, 0.5 s in gives f = 0.25 and pos = 0.5, halfway
                // along the first leg. At the end pos = 2, so i and j both stop at the last point.
                // A length of zero jumps there on the second frame.
                double f = s.seconds > 0 ? std::min(1.0, el / s.seconds) : 1.0;
                double pos = f * (s.points.size() - 1);
                size_t i = std::min(static_cast<size_t>(pos), s.points.size() - 1);
                size_t j = std::min(i + 1, s.points.size() - 1);
                float k = static_cast<float>(pos - i);
                eng::Vec2 p = s.points[i] + (s.points[j] - s.points[i]) * k;
                queueTouch(eng::InputEvent::Type::TouchMove, p);
                if (f < 1.0) return false;
                // The move to the last point is queued first, so the finger is already there when
                // it lifts. Without lift it stays down for a later release step.
                if (s.lift) queueTouch(eng::InputEvent::Type::TouchUp, s.points.back());
                return true;
            }
            case Kind::WaitUntil:
                // Tested before the timeout, so a condition that comes true on the last frame
                // still counts. An empty condition simply waits out the time.
                if (s.cond && s.cond()) return true;
                if (el >= s.seconds) {
                    say("gave up waiting in " + sceneClass);
                    return true;
                }
                return false;
        }
        return true;
    }

    // In a window a full-screen test ad takes every touch, so the script's taps would be lost: the player
    // closes it first, as a person would, with a tap on it. Meanwhile the script and its timings wait.
    bool adPressed = false;
    // Returns true while an ad covers the screen, which holds back the script for that frame.
    // Presses and releases alternate from frame to frame until the ad is gone. The point is
    // already in frame pixels, so it skips toFrame().
    bool closingAd() {
        if (!host::ads().coversScreen()) {
            adPressed = false;
            return false;
        }
        auto& d = eng::Director::instance();
        eng::Size f = d.frameSize();
        if (!adPressed) say("closing the full-screen ad in " + sceneClass);
        d.queueInput({adPressed ? eng::InputEvent::Type::TouchUp : eng::InputEvent::Type::TouchDown, 0,
                      {f.width / 2, f.height / 2}});
        adPressed = !adPressed;
        // A step still in phase 0 starts its clock again after the ad: a 2 second wait interrupted
        // at 1.5 waits the full 2 seconds. A press or drag already begun keeps its start time.
        if (phase == 0) stepStart = -1;
        return true;
    }

    void frame(double t) {
        if (done) return;
        auto& d = eng::Director::instance();
        // With a scene change pending, input would go to a scene about to be replaced, so the
        // player waits for the new one.
        if (d.hasPendingScene()) return;
        if (d.runningScene() != scene) enterScene(t);
        // Tested again because enterScene() can end the run.
        if (done) return;
        if (closingAd()) {
            enteredAt = t;  // the scene's first picture is taken once the ad has gone
            return;
        }
        if (!shotTaken && t - enteredAt >= 0.6) {
            shotTaken = true;
            // Level pictures count on from this one: if it is taken at 10.6 s, the next is due at
            // 13.1 s.
            lastShot = t;
            shot(shotName);
        }
        // Inside a level, a picture every few seconds shows each step before, during and after.
        if (levelScene && t - lastShot >= kLevelShotEvery) {
            lastShot = t;
            shot(shotName);
        }
        // When the script has run out, or the scene has none, the player sends no more input until
        // the scene changes; the pictures above still go on.
        if (step >= script.steps.size()) return;
        // At most one step is run per frame, so the events of two successive steps, such as a
        // press and its release, fall in different frames.
        if (runStep(*script.steps[step], t)) {
            ++step;
            stepStart = -1;
            phase = 0;
            if (d.hasPendingScene()) return;
        }
    }
};

// The limits are copied into the shared statics because autoplayTargetLevel() cannot see the
// options. Zero or negative rounds count as one. Clearing the counts keeps an earlier player's
// levels out of this run. Just one player should exist at a time, as a second would wipe the first
// one's counts.
Autoplayer::Autoplayer(Options o) : impl_(std::make_unique<Impl>()) {
    impl_->opts = std::move(o);
    onlyLevelRef() = impl_->opts.onlyLevel;
    roundsRef() = std::max(1, impl_->opts.rounds);
    played().clear();
    active() = true;
    finishRequested() = false;
}
// Only the active flag is dropped; the play counts stay until another player is constructed.
Autoplayer::~Autoplayer() { active() = false; }
void Autoplayer::frame(double t) { impl_->frame(t); }
bool Autoplayer::finished() const { return impl_->done || finishRequested(); }
const std::vector<std::string>& Autoplayer::log() const { return impl_->log; }

}  // namespace game
