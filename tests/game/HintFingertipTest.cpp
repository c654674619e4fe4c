// Every hint hand of every built level, copied the way a child copies it: the scene is brought to the
// step, the hand's fingertip is read off what is drawn (the hand's position, anchor, rotation and the
// picture's fingertip) over a round of its loop, the gesture it shows is made there (a tap where it taps,
// the finger along the fingertip's path where it moves), and the step must move on. While it shows, the
// hand's drawn box must lie wholly inside the visible frame, on every frame shape. And the picture itself
// must touch with its fingertip where the kit says it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "SpaTools.h"
#include "app/SceneKit.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/FaceSpa.h"
#include "scenes/beauty/GroomSpa.h"
#include "scenes/beauty/HaldiView.h"
#include "scenes/beauty/PasteBowl.h"
#include "scenes/ceremonies/Angagement.h"
#include "scenes/ceremonies/BaratView.h"
#include "scenes/ceremonies/FirstNight.h"
#include "scenes/ceremonies/Cooking.h"
#include "scenes/ceremonies/EatingView.h"
#include "scenes/ceremonies/MarriageCertificate.h"
#include "scenes/ceremonies/RingView.h"
#include "scenes/ceremonies/TeaMaking.h"
#include "scenes/ceremonies/Vidai.h"

namespace {

using Stage = scenetest::SceneRun<game::GameLayer>;

// ---------------------------------------------------------------- what the player sees

// The fingertip in the hand's parent's space: the picture's fingertip carried through the hand's own
// transform (position, anchor, rotation, scale).
eng::Vec2 drawnFingertip(const eng::Sprite* hand) {
    eng::Size size = hand->contentSize();
    return hand->localTransform().apply(
        {0.5f * size.width + game::kHintFingertip.x, 0.5f * size.height + game::kHintFingertip.y});
}

bool handShows(const eng::Sprite* hand) {
    for (const eng::Node* n = hand; n; n = n->parent())
        if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    return hand->opacity() > 0 && std::abs(hand->position().x) < 10000;
}

// One frame of the hand: where its fingertip is in the scene layer's space and its drawn box on screen.
struct Sample {
    bool shown;
    eng::Vec2 tip;
    eng::Rect box;
};

// The gesture a round of the hand's loop shows.
struct Shown {
    bool tap = false;               // it stands on one point and taps there
    std::vector<eng::Vec2> path;    // the tap's point, or the fingertip's path through one round
    std::vector<eng::Rect> boxes;   // its drawn box (design space) on every frame it showed
};

constexpr float kSnap = 40;  // a move this far in one frame is the hand put back at its start

float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Watches the hand for `seconds` after it first shows (and at most `patience` before that).
Shown watch(Stage& run, const std::function<eng::Sprite*()>& handOf, double seconds = 4, double patience = 4) {
    std::vector<Sample> samples;
    int waited = 0, watched = 0;
    while (watched < seconds * 60 && waited < patience * 60) {
        run.step();
        eng::Sprite* hand = handOf();
        bool shown = hand && handShows(hand);
        if (!shown && samples.empty()) {
            ++waited;
            continue;
        }
        Sample s{shown, {}, {}};
        if (shown) {
            eng::Vec2 world = hand->parent()->convertToWorldSpace(drawnFingertip(hand));
            s.tip = run.layer->convertToNodeSpace(world);
            s.box = hand->worldBoundingBox();
        }
        samples.push_back(s);
        ++watched;
    }
    Shown seen;
    std::vector<eng::Vec2> tips;
    for (const Sample& s : samples)
        if (s.shown) {
            tips.push_back(s.tip);
            seen.boxes.push_back(s.box);
        }
    if (tips.empty()) return seen;
    seen.tap = std::all_of(tips.begin(), tips.end(), [&](eng::Vec2 t) { return distance(t, tips[0]) < 1; });
    if (seen.tap) {
        seen.path = {tips[0]};
        return seen;
    }
    // A round that ends by putting the hand back at its start: from one put-back to the next.
    std::vector<size_t> snaps;
    for (size_t i = 1; i < tips.size(); ++i)
        if (distance(tips[i], tips[i - 1]) > kSnap) snaps.push_back(i);
    if (snaps.size() >= 2) {
        seen.path.assign(tips.begin() + static_cast<long>(snaps[0]), tips.begin() + static_cast<long>(snaps[1]));
    } else {
        seen.path = tips;  // back and forth without a break: a rub or a stir
    }
    return seen;
}

// ---------------------------------------------------------------- the table

// A level running headless, and whether the finger is down.
struct Play {
    std::unique_ptr<Stage> run;
    bool fingerDown = false;
    eng::Vec2 finger;

    template <class T>
    T* scene() const { return dynamic_cast<T*>(run->layer); }
    void down(eng::Vec2 p) { run->down(p); fingerDown = true; finger = p; }
    void move(eng::Vec2 p) { run->move(p); finger = p; }
    void up() {
        if (fingerDown) run->up(finger);
        fingerDown = false;
    }
};

using Opener = std::function<void(Play&)>;
using Action = std::function<void(Play&)>;
using Check = std::function<bool(Play&)>;
using HandOf = std::function<eng::Sprite*(Play&)>;

// A level opened through the level chain, as the map does.
Opener level(int code) {
    return [code](Play& p) {
        p.run->g.start(code);
        p.run->layer = dynamic_cast<game::GameLayer*>(p.run->g.layer());
        p.run->layoutSpace = p.run->layer;
    };
}
// A follow-up scene opened directly, as its predecessor does.
template <class T>
Opener followUp(int code) {
    return [code](Play& p) {
        ViewNo = code;
        p.run->open(T::createScene());
    };
}

eng::Sprite* sceneHand(Play& p) { return p.run->layer ? p.run->layer->hintHand : nullptr; }
template <class Host>
eng::Sprite* bowlHand(Play& p) {
    Host* host = p.scene<Host>();
    return host && host->pasteBowl ? host->pasteBowl->hintHand : nullptr;
}
template <class Host>
PasteBowl* bowlOf(Play& p) {
    Host* host = p.scene<Host>();
    return host ? host->pasteBowl : nullptr;
}

struct HintCase {
    std::string name;
    Opener opens;          // set: a fresh run of this scene starts here; empty: the previous row's goes on
    Action reach;          // what brings the scene to the step (may be empty)
    Check progressed;      // the step has moved on
    double settle;         // seconds the step then works before the next row
    HandOf hand = sceneHand;
    int rounds = 1;        // a path is followed up to this many times until the step moves on
};

// ---- tea
TeaMaking* tea(Play& p) { return p.scene<TeaMaking>(); }
bool teaToolWorks(Play& p, int tool) {
    TeaMaking* t = tea(p);
    return t->script().armedControl() == -1 && (tool == 6 ? t->ovenToast->isVisible() : t->useSprites[tool]->isVisible());
}

// ---- rings
RingView* ring(Play& p) { return p.scene<RingView>(); }
Action pickRingTool(int tool) {
    return [tool](Play& p) { p.down(ring(p)->home(tool)); };
}

// ---- barat welcome
BaratView* barat(Play& p) { return p.scene<BaratView>(); }

// ---- cooking and dinner
Cooking* cooking(Play& p) { return p.scene<Cooking>(); }
// Every tool into the pan in its turn, until the plate waits for its tap.
void cookEverything(Play& p) {
    const eng::Vec2 panFinger{290, 445};  // the tool rides 50 above the finger, in the middle of the pan
    for (int k = 1; k <= Cooking::kToolCount; ++k) {
        eng::Sprite* t = cooking(p)->tool(k);
        for (int f = 0; f < 12 * 60 && !(t->position() == Cooking::slotOf(k) && game::notBusy(t)); ++f) p.run->step();
        p.down(Cooking::slotOf(k));
        p.move(panFinger);
        p.up();
    }
    for (int f = 0; f < 8 * 60 && !cooking(p)->plateWaiting(); ++f) p.run->step();
}
// The plate's tap replaces the scene at once, so the finger's lift can no longer be placed through the
// cooking layer: a node standing where the layer stands takes over as the space of the touches.
void touchesOutliveTheScene(Play& p) {
    static std::unique_ptr<eng::Node> standIn;
    const eng::Node* l = p.run->layer;
    standIn = std::make_unique<eng::Node>();
    standIn->setContentSize(l->contentSize());
    standIn->setAnchorPoint(l->anchorPoint());
    standIn->setIgnoreAnchorForPosition(l->ignoresAnchorForPosition());
    standIn->setPosition(l->position());
    standIn->setScale(l->scaleX(), l->scaleY());
    p.run->layoutSpace = standIn.get();
}
EatingView* dinner(Play& p) { return p.scene<EatingView>(); }
void serveEveryDish(Play& p) {
    for (int k = 1; k <= EatingView::kDishCount; ++k) {
        eng::Sprite* s = dinner(p)->stripItems[k];
        for (int f = 0; f < 5 * 60 && !(s->position() == EatingView::stripPlaceOf(k) && game::notBusy(s)); ++f) p.run->step();
        p.down(EatingView::stripPlaceOf(k));
        p.move(EatingView::tablePlaceOf(k) - EatingView::kHeldOffset);
        p.up();
    }
}
// Picks plate k once it waits: its hint shows the mouth it goes to.
Action pickPlate(int k) {
    return [k](Play& p) {
        for (int f = 0; f < 5 * 60 && !dinner(p)->waitingToBeEaten(k); ++f) p.run->step();
        p.down(EatingView::tablePlaceOf(k));
    };
}
Check eaten(int count) {
    return [count](Play& p) { return dinner(p)->eatenCount == count; };
}

// ---- nikah
MarriageCertificate* nikah(Play& p) { return p.scene<MarriageCertificate>(); }
Action pickPen(int pen) {
    return [pen](Play& p) { p.down(nikah(p)->pens[pen]->position()); };
}
Check nikahAt(MarriageCertificate::Stage stage) {
    return [stage](Play& p) { return nikah(p)->stage() == stage; };
}

// ---- vidai
Vidai* vidai(Play& p) { return p.scene<Vidai>(); }
bool carPushed(Play& p) { return vidai(p)->car->numberOfRunningActions() > 0; }
// Pushes the car where the scene says the finger goes, until it stands at `carX`.
Action pushCarTo(float carX) {
    return [carX](Play& p) {
        Vidai* v = vidai(p);
        for (int i = 0; i < 12 * 60 && !v->waitsForPush(); ++i) p.run->step();
        while (v->waitsForPush() && v->car->position().x > carX + 1) {
            p.run->tap(Vidai::pushPointFor(v->car->position().x));
            for (int i = 0; i < 3 * 60 && !v->waitsForPush(); ++i) p.run->step();
        }
    };
}

// ---- wedding night
FirstNight* night(Play& p) { return p.scene<FirstNight>(); }
// A tap object has taken its tap: it is no longer armed and its action is on its way.
Check tapTaken(int object) {
    return [object](Play& p) { return night(p)->activeTool == object || (!night(p)->isArmed(object) && night(p)->armedObject() != object); };
}
Check itemPlaced(int i) {
    return [i](Play& p) { return night(p)->placedItems[i]->isVisible(); };
}

// ---- spas
template <class Spa>
Action pasteDone() {
    return [](Play& p) {
        Spa* spa = p.scene<Spa>();
        PasteBowl* bowl = spa->pasteBowl;
        spa->HaldiDone();
        if (bowl) bowl->removeFromParent();
        p.run->step();
    };
}
// Tools of earlier pages, gone off the panel to the left, used.
template <class Spa>
void putAway(Spa* spa, const std::vector<int>& tools) {
    for (int i : tools) {
        eng::Sprite* t = spa->panelTool(i);
        t->stopAllActions();
        t->setPosition(spa->home(i) - eng::Vec2{768, 0});
        t->setOpacity(game::kDone);
    }
}
const std::vector<int> kGroomFirstPage = {groomtools::kTrimmer, groomtools::kEarRemover};

// The panel turns from `page` to the next (the page's tools standing used on the panel; the tools of
// earlier pages, `away`, already gone).
template <class Spa>
Action turnPage(int page, std::vector<int> leaving, std::vector<int> away = {}) {
    return [page, leaving, away](Play& p) {
        Spa* spa = p.scene<Spa>();
        putAway(spa, away);
        spa->hintHand->stopAllActions();
        spa->hintHand->setVisible(false);
        spa->panelPage = page;
        spa->needSnapshot = true;
        for (int i : leaving) {
            eng::Sprite* t = spa->panelTool(i);
            t->stopAllActions();
            t->setPosition(spa->home(i));
            t->setOpacity(game::kDone);
            t->setVisible(true);
        }
        spa->toolsMoving();
    };
}
// The reveal step of `tool` has taken check points: the pick loaded them and the strokes took some.
template <class Spa>
Check strokeTakes(int tool) {
    return [tool](Play& p) {
        Spa* spa = p.scene<Spa>();
        const auto* points = spa->tool(tool).checkPoints;
        if (spa->needSnapshot || !points) return false;
        const auto& left = spa->coverage.tracePoints;
        bool ours = std::all_of(left.begin(), left.end(), [&](eng::Vec2 q) {
            return std::find(points->begin(), points->end(), q) != points->end();
        });
        return ours && left.size() < points->size();
    };
}
// Finishes the groom's trimmer by passing its hit box over every point it has left, and lets go.
void finishTrimming(Play& p) {
    GroomSpa* spa = p.scene<GroomSpa>();
    p.down(spa->home(groomtools::kTrimmer));
    for (int pass = 0; pass < 3 && spa->activeTool == groomtools::kTrimmer; ++pass) {
        std::vector<eng::Vec2> left = spa->coverage.tracePoints;
        for (eng::Vec2 pt : left) {
            if (spa->activeTool != groomtools::kTrimmer) break;
            p.move(pt - spa->tool(groomtools::kTrimmer).probeOffset);
        }
    }
    p.up();
    p.run->seconds(0.6);
}

// ---- paste bowl
template <class Host>
std::vector<HintCase> bowlSteps(const std::string& who) {
    HandOf hand = bowlHand<Host>;
    return {
        {who + ": powder into the bowl", {}, {}, [](Play& p) { return bowlOf<Host>(p)->pourPose1->isVisible(); }, 4.7, hand},
        {who + ": water into the bowl", {}, {}, [](Play& p) { return bowlOf<Host>(p)->pourPose2->isVisible(); }, 4.7, hand},
        {who + ": spoon into the bowl", {}, {}, [](Play& p) { return bowlOf<Host>(p)->mixer->isVisible(); }, 0.3, hand},
        {who + ": stirring", {}, {}, [](Play& p) { return bowlOf<Host>(p)->mixCount > 0; }, 0.2, hand},
    };
}

// A row per hint step, in each scene's order. The scenes without a hint hand (the proposal, the haldi
// application, the mehndi scenes, the makeup and the dress-ups) have no rows.
std::vector<HintCase> table() {
    std::vector<HintCase> rows = {
        // Level 1: tea, one control armed at a time.
        {"tea: gas on", level(1), {}, [](Play& p) { return tea(p)->gasSwitch->tag() == 1; }, 0.3},
        {"tea: water", {}, {}, [](Play& p) { return teaToolWorks(p, 1); }, 3.6},
        {"tea: milk", {}, {}, [](Play& p) { return teaToolWorks(p, 2); }, 3.6},
        {"tea: sugar", {}, {}, [](Play& p) { return teaToolWorks(p, 3); }, 2.6},
        {"tea: tea leaves", {}, {}, [](Play& p) { return teaToolWorks(p, 4); }, 2.6},
        {"tea: masala", {}, {}, [](Play& p) { return teaToolWorks(p, 5); }, 3.3},
        {"tea: oven on", {}, {}, [](Play& p) { return tea(p)->ovenSwitch->tag() == 1; }, 0.3},
        {"tea: bread into the oven", {}, {}, [](Play& p) { return teaToolWorks(p, 6); }, 3.3},
        {"tea: oven off", {}, {}, [](Play& p) { return tea(p)->ovenSwitch->fileName() == "TMOvenOff.png"; }, 4.3},
        {"tea: gas off", {}, {}, [](Play& p) { return !tea(p)->gasFlame->isVisible(); }, 0.1},
        // Level 3: the ring; each tool's hint shows once it is picked.
        {"ring: cloth on dirt 1", level(3), pickRingTool(RingView::kCloth),
         [](Play& p) { return ring(p)->dirt[0]->opacity() == 0; }, 0.5, sceneHand, 4},
        {"ring: cloth on dirt 2", {}, pickRingTool(RingView::kCloth),
         [](Play& p) { return ring(p)->dirt[1]->opacity() == 0; }, 0.5, sceneHand, 4},
        {"ring: cloth on dirt 3", {}, pickRingTool(RingView::kCloth),
         [](Play& p) { return ring(p)->dirt[2]->opacity() == 0; }, 0.5, sceneHand, 4},
        {"ring: hammer on dent 1", {}, pickRingTool(RingView::kHammer),
         [](Play& p) { return ring(p)->dents[0]->opacity() == game::kMarker; }, 1.6},
        {"ring: hammer on dent 2", {}, pickRingTool(RingView::kHammer),
         [](Play& p) { return ring(p)->dents[1]->opacity() == game::kMarker; }, 1.6},
        {"ring: hammer on dent 3", {}, pickRingTool(RingView::kHammer),
         [](Play& p) { return ring(p)->dents[2]->opacity() == game::kMarker; }, 1.6},
        {"ring: welder on crack 2", {}, pickRingTool(RingView::kWelder),
         [](Play& p) { return ring(p)->cracks[1]->opacity() == 0; }, 0.5, sceneHand, 4},
        {"ring: welder on crack 1", {}, pickRingTool(RingView::kWelder),
         [](Play& p) { return ring(p)->cracks[0]->opacity() == 0; }, 0.5, sceneHand, 4},
        {"ring: the new piece", {}, pickRingTool(RingView::kPiece),
         [](Play& p) { return ring(p)->ringMarker->opacity() == 255; }, 0.3},
        // Level 15: the scissors' hint shows while they are held, where they cut the ribbon.
        {"barat: scissors to the ribbon", level(15),
         [](Play& p) { p.down(barat(p)->home(BaratView::kScissors)); },
         [](Play& p) { return barat(p)->spent(BaratView::kScissors); }, 3.2},
        {"exchange: first ring", followUp<Angagement>(3), {},
         [](Play& p) { return p.scene<Angagement>()->giverHand1->opacity() == game::kMarker; }, 4.0},
        {"exchange: second ring", {}, {},
         [](Play& p) { return p.scene<Angagement>()->giverHand2->opacity() == game::kMarker; }, 0.2},
    };
    auto add = [&rows](std::vector<HintCase> more, Opener opens, double wait) {
        more.front().opens = std::move(opens);
        more.front().reach = [wait](Play& p) { p.run->seconds(wait); };
        rows.insert(rows.end(), more.begin(), more.end());
    };
    // Levels 5 and 6: the haldi paste; level 10: the spa's mask paste (the popup pops open after 1 s).
    add(bowlSteps<HaldiView>("bride's haldi bowl"), level(5), 0.2);
    add(bowlSteps<HaldiView>("groom's haldi bowl"), level(6), 0.2);
    add(bowlSteps<FaceSpa>("bride's spa bowl"), level(10), 1.4);
    // Level 10: the bride's two masks.
    rows.push_back({"bride's spa: first mask", level(10),
                    pasteDone<FaceSpa>(), strokeTakes<FaceSpa>(bridetools::kMaskBrush), 0.5});
    rows.push_back({"bride's spa: rose mask", level(10),
                    [](Play& p) {
                        pasteDone<FaceSpa>()(p);
                        turnPage<FaceSpa>(1, {bridetools::kMaskBowl, bridetools::kMaskBrush, bridetools::kShower,
                                              bridetools::kTowel})(p);
                    },
                    strokeTakes<FaceSpa>(bridetools::kRoseBrush), 0.5});
    // Level 8: the groom's beard, ear hairs and three masks.
    rows.push_back({"groom's spa: beard", level(8), {}, strokeTakes<GroomSpa>(groomtools::kTrimmer), 0.5});
    rows.push_back({"groom's spa: ear hairs", level(8), finishTrimming,
                    [](Play& p) { return p.scene<GroomSpa>()->stepCount > 0; }, 0.5});
    rows.push_back({"groom's spa: clay mask 1", level(8),
                    [](Play& p) {
                        putAway(p.scene<GroomSpa>(), kGroomFirstPage);
                        pasteDone<GroomSpa>()(p);
                    },
                    strokeTakes<GroomSpa>(groomtools::kMaskBrush), 0.5});
    rows.push_back({"groom's spa: clay mask 2", level(8),
                    [](Play& p) {
                        turnPage<GroomSpa>(1, {groomtools::kMaskBowl, groomtools::kMaskBrush, groomtools::kShower,
                                               groomtools::kTowel},
                                           kGroomFirstPage)(p);
                    },
                    strokeTakes<GroomSpa>(groomtools::kClayBrush), 0.5});
    rows.push_back({"groom's spa: third mask", level(8),
                    [](Play& p) {
                        turnPage<GroomSpa>(4, {groomtools::kCucumberPlate, groomtools::kSliceLeft,
                                               groomtools::kSliceRight},
                                           kGroomFirstPage)(p);
                    },
                    strokeTakes<GroomSpa>(groomtools::kThirdBrush), 0.5});
    // Level 20: the plate that opens the dinner, then a plate for each mouth, picked and fed.
    rows.push_back({"cooking: the plate", level(20), [](Play& p) { cookEverything(p); touchesOutliveTheScene(p); },
                    [](Play& p) { return p.run->g.scene() == "EatingView"; }, 0.5});
    rows.push_back({"dinner: biryani to the groom", followUp<EatingView>(20),
                    [](Play& p) { serveEveryDish(p); pickPlate(1)(p); }, eaten(1), 2.5});
    rows.push_back({"dinner: biryani to the bride", {}, pickPlate(2), eaten(2), 2.5});
    rows.push_back({"dinner: korma to the groom", {}, pickPlate(5), eaten(3), 2.5});
    rows.push_back({"dinner: kheer to the bride", {}, pickPlate(8), eaten(4), 2.5});
    // Level 16: each pen's hint shows while it is held, the finger's path along its line.
    rows.push_back({"nikah: the groom signs", level(16),
                    [](Play& p) {
                        p.run->seconds(28.3);
                        pickPen(MarriageCertificate::kGroomPen)(p);
                    },
                    nikahAt(MarriageCertificate::Stage::GroomSigned), 1.6, sceneHand, 3});
    rows.push_back({"nikah: the bride signs", {}, pickPen(MarriageCertificate::kBridePen),
                    nikahAt(MarriageCertificate::Stage::BrideSigned), 1.6, sceneHand, 3});
    // Level 17: the car's first push, a push once the front wing has gone off the screen, the last tap.
    rows.push_back({"vidai: first push", level(17), [](Play& p) { p.run->seconds(8.5); }, carPushed, 1.7});
    rows.push_back({"vidai: push at the rear end", {}, pushCarTo(-348), carPushed, 1.7});
    rows.push_back({"vidai: the last tap", {}, pushCarTo(-548), [](Play& p) { return vidai(p)->isComplete(); }, 0.3});
    // Level 19: the camera, the child in the zoomed room, the gift and the milk dragged from the tray (the
    // finger's path; each item rides 50 above it), the lantern's cord.
    rows.push_back({"wedding night: camera", level(19), {}, tapTaken(FirstNight::kCamera), 1.5});
    rows.push_back({"wedding night: child", {}, {}, tapTaken(FirstNight::kKid), 3.0});
    rows.push_back({"wedding night: gift onto the lap", {}, {}, itemPlaced(1), 0.6});
    rows.push_back({"wedding night: milk to the lips", {}, {}, itemPlaced(2), 3.1});
    rows.push_back({"wedding night: the lantern's cord", {}, {}, [](Play& p) { return night(p)->darkOverlay->isVisible() || night(p)->activeTool == FirstNight::kLight; }, 0.2});
    return rows;
}

// Makes the gesture the hand showed, from where the finger is (a ring tool is held from its pick on).
void copy(Play& p, const Shown& seen, const Check& progressed, int rounds) {
    if (seen.tap) {
        eng::Vec2 at = seen.path.front();
        if (p.fingerDown) {
            p.move(at + eng::Vec2{1, 0});
            p.move(at);
        } else {
            p.down(at);
            p.up();
        }
        return;
    }
    if (!p.fingerDown) p.down(seen.path.front());
    // A drag is made once to its end; a rub goes on, round after round, until its spot is done.
    for (int r = 0; r < rounds && !progressed(p); ++r)
        for (eng::Vec2 at : seen.path) {
            p.move(at);
            if (rounds > 1 && progressed(p)) break;
        }
    p.up();
}

struct Frame {
    int w, h;
};

}  // namespace

TEST(HintFingertip, EveryHintOfEveryLevelIsCopiedAtItsFingertipAndTheStepMovesOnWithTheHandOnScreen) {
    const std::vector<HintCase> rows = table();
    for (Frame f : {Frame{768, 1024}, Frame{1080, 1920}, Frame{1200, 1280}}) {
        Play p;
        for (const HintCase& c : rows) {
            SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << ", " << c.name);
            if (c.opens) {
                p.up();
                p.run.reset();
                p.run = std::make_unique<Stage>(f.w, f.h, false);
                c.opens(p);
                ASSERT_NE(p.run->layer, nullptr);
            }
            if (c.reach) c.reach(p);
            Shown seen = watch(*p.run, [&] { return c.hand(p); });
            if (seen.path.empty()) {
                ADD_FAILURE() << "no hint hand shows";
                continue;
            }
            // The visible frame is the design space's 768 x 1024 on every screen shape.
            const eng::Rect frame{0, 0, 768, 1024};
            for (const eng::Rect& box : seen.boxes) {
                if (!(box.minX() >= -0.5f && box.minY() >= -0.5f && box.maxX() <= frame.maxX() + 0.5f &&
                      box.maxY() <= frame.maxY() + 0.5f)) {
                    ADD_FAILURE() << "the hand is drawn over the frame's edge: box " << box.minX() << ", "
                                  << box.minY() << " - " << box.maxX() << ", " << box.maxY();
                    break;
                }
            }
            EXPECT_FALSE(c.progressed(p)) << "the step had moved on before the hint was copied";
            copy(p, seen, c.progressed, c.rounds);
            EXPECT_TRUE(c.progressed(p)) << (seen.tap ? "tapped at " : "moved from ") << seen.path.front().x << ", "
                                         << seen.path.front().y << " to " << seen.path.back().x << ", "
                                         << seen.path.back().y;
            p.up();
            p.run->seconds(c.settle);
        }
    }
}

TEST(HintFingertip, ThePictureTouchesWithItsFingertipWhereTheKitAnchorsIt) {
    Stage run(768, 1024, false);
    std::string path = eng::FileUtils::instance().fullPath("commonHint.png");
    std::optional<eng::Image> img = eng::loadImageFile(path);
    ASSERT_TRUE(img.has_value()) << path;
    // The fingertip in picture pixels (rows from the top), and the finger's direction into the hand: the
    // hand is tilted 25 degrees to the left, so the finger points up and a little to the left.
    const float tipX = 0.5f * img->width + game::kHintFingertip.x;
    const float tipY = 0.5f * img->height - game::kHintFingertip.y;
    const float kTilt = 25 * 3.14159265f / 180;
    const eng::Vec2 intoFinger{std::sin(kTilt), std::cos(kTilt)};
    auto alphaAt = [&](float along) {
        int x = static_cast<int>(std::lround(tipX + intoFinger.x * along));
        int y = static_cast<int>(std::lround(tipY + intoFinger.y * along));
        return img->pixel(x, y)[3];
    };
    EXPECT_GT(alphaAt(6), 200) << "the finger is drawn just behind its tip";
    EXPECT_GT(alphaAt(20), 200);
    EXPECT_EQ(alphaAt(-8), 0) << "nothing is drawn beyond the tip";
    EXPECT_EQ(alphaAt(-20), 0);

    // The hand the scenes create is anchored there: its position is its fingertip, whatever its turn.
    ViewNo = 1;
    game::GameLayer* layer = run.open(TeaMaking::createScene());
    ASSERT_NE(layer, nullptr);
    eng::Sprite* hand = layer->hintHand;
    ASSERT_NE(hand, nullptr);
    for (float turn : {0.f, 30.f, 180.f, -90.f}) {
        hand->stopAllActions();
        hand->setPosition(300, 400);
        hand->setRotation(turn);
        eng::Vec2 tip = drawnFingertip(hand);
        EXPECT_NEAR(tip.x, 300, 0.01) << turn;
        EXPECT_NEAR(tip.y, 400, 0.01) << turn;
    }
}
