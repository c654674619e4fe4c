// The mehndi levels (11: the hand, 12: the feet): the design choice and its guards, the four tools of the
// application (one check point, one new drop or one wiped drop per move however fast the finger; progress
// kept across put-down and pick-up; nothing counted outside the work areas; the foot's toe part never
// stained), the ornaments' categories (four for the hand, three for the feet; a category counts once),
// and both levels played from their first scene to the level map by their scripts.
#include <algorithm>
#include <string>

#include "SceneTestKit.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/audio/Audio.h"
#include "engine/base/Image.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/beauty/DecorationView.h"
#include "scenes/beauty/MehndiBody.h"
#include "scenes/beauty/MehndiSelection.h"
#include "scenes/beauty/MehndiView.h"

namespace {

constexpr bool kNoPixels = false;

eng::Vec2 centreOf(eng::Node* n) {
    eng::Size s = n->contentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

// A real tap on a node's centre (buttons inside scroll views included).
template <class Run>
void tapNode(Run& run, eng::Node* n) {
    eng::Vec2 w = centreOf(n);
    run.g.h.touchDown(w);
    run.g.step();
    run.g.h.touchUp(w);
    run.g.step();
}

template <class T>
struct Mehndi : scenetest::SceneRun<T> {
    Mehndi(bool hand, int selected, int w = 768, int h = 1024) : scenetest::SceneRun<T>(w, h, kNoPixels) {
        isHandMehndi = hand;
        SelectedMehndi = selected;
        this->open(T::createScene());
    }
};

int countBursts(eng::Node* layer) {
    int n = 0;
    for (const auto& child : layer->children())
        if (child->localZOrder() == 100000) ++n;
    return n;
}

}  // namespace

// ------------------------------------------------------------------ selection

TEST(MehndiSelection, AChoiceShowsTheRedDesignAndArmsNext) {
    for (bool hand : {true, false}) {
        SCOPED_TRACE(hand ? "hand" : "foot");
        Mehndi<MehndiSelection> run(hand, 0);
        MehndiSelection* s = run.layer;
        run.seconds(1.5);  // the showcase scroll is over
        // Before any choice the next button is hidden: a tap where it will appear changes nothing.
        tapNode(run, s->hud->nextButton);
        EXPECT_EQ(run.g.scene(), "MehndiSelection");
        EXPECT_EQ(s->nextButton->scaleX(), 0);

        tapNode(run, s->thumbStrip.button(3));
        EXPECT_EQ(SelectedMehndi, 3);
        EXPECT_EQ(s->designPreview->opacity(), 255);
        if (!hand) EXPECT_EQ(s->designPart0Preview->opacity(), 255);
        EXPECT_EQ(s->hud->levelButton->scaleX(), 0);
        EXPECT_GT(s->nextButton->scaleX(), 0);
        EXPECT_EQ(countBursts(s), hand ? 1 : 2);

        tapNode(run, s->nextButton);
        run.step(2);
        EXPECT_EQ(run.g.scene(), "MehndiView");
        EXPECT_EQ(SelectedMehndi, 3);
    }
}

TEST(MehndiSelection, TheSameDesignOrATapDuringThePressBounceDoesNothing) {
    Mehndi<MehndiSelection> run(true, 0);
    MehndiSelection* s = run.layer;
    run.seconds(1.5);
    eng::Button* five = s->thumbStrip.button(5);
    tapNode(run, five);
    ASSERT_EQ(SelectedMehndi, 5);
    int bursts = countBursts(s);
    // Still bouncing from the first tap: ignored even though another design would be new.
    SelectedMehndi = 0;
    tapNode(run, five);
    EXPECT_EQ(SelectedMehndi, 0);
    EXPECT_EQ(countBursts(s), bursts);
    // After the bounce, the design already chosen is ignored too.
    SelectedMehndi = 5;
    run.seconds(1.0);
    bursts = countBursts(s);
    tapNode(run, five);
    EXPECT_EQ(countBursts(s), bursts);
    // Another design is taken.
    tapNode(run, s->thumbStrip.button(2));
    EXPECT_EQ(SelectedMehndi, 2);
    EXPECT_GT(countBursts(s), bursts);
}

// ------------------------------------------------------------------ application

namespace {

// Picks the tool on its icon and leaves the finger there.
template <class Run>
void pick(Run& run, MehndiView* v, int tool) {
    eng::Vec2 icon = v->tools.panelSprite(tool)->position();
    run.down(icon);
    ASSERT_EQ(v->activeTool, tool);
}

}  // namespace

TEST(MehndiView, OneCheckPointPerMoveHoweverFastTheCone) {
    Mehndi<MehndiView> run(true, 4);
    MehndiView* v = run.layer;
    const size_t before = v->coverage.tracePoints.size();
    ASSERT_EQ(before, 33u);
    pick(run, v, MehndiView::kCone);
    // One long move whose stroke crosses the whole hand passes over many points: one goes.
    const eng::Vec2 finger{30, 70};
    run.move(eng::Vec2{174, 552} + finger);
    size_t afterFirst = v->coverage.tracePoints.size();
    run.move(eng::Vec2{560, 840} + finger);
    EXPECT_EQ(v->coverage.tracePoints.size(), afterFirst - 1);
    // A move of zero length lays no stamp but still measures where the probe is.
    run.move(eng::Vec2{560, 840} + finger);
    EXPECT_EQ(v->coverage.tracePoints.size(), afterFirst - 2);
}

TEST(MehndiView, TheConeEndsWithTheThresholdAndShowsTheWholeDesign) {
    for (bool hand : {true, false}) {
        SCOPED_TRACE(hand ? "hand" : "foot");
        Mehndi<MehndiView> run(hand, 7);
        MehndiView* v = run.layer;
        const MehndiBody& b = v->body();
        pick(run, v, MehndiView::kCone);
        eng::Sprite* cone = v->tools.panelSprite(MehndiView::kCone);
        // Over every point, a few passes: each move takes at most one point, and the step ends with the
        // removal that leaves the threshold.
        const eng::Vec2 finger{30, 70};
        int removed = 0;
        for (int pass = 0; pass < 4 && cone->opacity() == 255; ++pass)
            for (eng::Vec2 p : b.tracePoints) {
                for (eng::Vec2 nudge : {eng::Vec2{0, 0}, eng::Vec2{1, 0}}) {
                    size_t before = v->coverage.tracePoints.size();
                    run.move(p + finger + nudge);
                    if (cone->opacity() != 255) break;
                    ASSERT_LE(before - v->coverage.tracePoints.size(), 1u);
                    removed += static_cast<int>(before - v->coverage.tracePoints.size());
                }
                if (cone->opacity() != 255) break;
            }
        ASSERT_EQ(cone->opacity(), 254);
        EXPECT_EQ(removed + 1, static_cast<int>(b.tracePoints.size()) - b.traceThreshold);
        // A second set of drops, two at every position.
        EXPECT_EQ(v->dropSprites.size(), 2 * b.dropPositions.size());
        run.up({300, 300});
        run.seconds(0.6);
        EXPECT_EQ(cone->opacity(), 150);
        EXPECT_EQ(v->tools.panelSprite(MehndiView::kRub)->opacity(), 255);
    }
}

TEST(MehndiView, RubProgressIsKeptAcrossPutDownAndCountsOnlyInTheWorkAreas) {
    Mehndi<MehndiView> run(false, 2);
    MehndiView* v = run.layer;
    v->tools.panelSprite(MehndiView::kCone)->setOpacity(150);
    v->tools.panelSprite(MehndiView::kRub)->setOpacity(255);
    pick(run, v, MehndiView::kRub);
    // Between the feet (x 336..420) and above them nothing counts.
    for (eng::Vec2 p : {eng::Vec2{378, 500}, eng::Vec2{378, 520}, eng::Vec2{200, 900}, eng::Vec2{500, 950}})
        run.move(p - eng::Vec2{0, 40});
    EXPECT_EQ(v->rubCount, 0);
    for (int i = 0; i < 10; ++i) run.move(eng::Vec2{230.f + i, 500} - eng::Vec2{0, 40});
    EXPECT_EQ(v->rubCount, 20);
    run.up({230, 460});
    run.seconds(0.5);
    EXPECT_EQ(v->tools.panelSprite(MehndiView::kRub)->opacity(), 255);
    pick(run, v, MehndiView::kRub);
    for (int i = 0; i < 10; ++i) run.move(eng::Vec2{520.f + i, 600} - eng::Vec2{0, 40});
    EXPECT_EQ(v->rubCount, 40);
}

TEST(MehndiView, OneNewDropPerShowerMoveAndOneWipePerTowelMove) {
    Mehndi<MehndiView> run(true, 1);
    MehndiView* v = run.layer;
    v->tools.panelSprite(MehndiView::kCone)->setOpacity(150);
    v->tools.panelSprite(MehndiView::kShower)->setOpacity(255);
    pick(run, v, MehndiView::kShower);
    auto shown = [v] {
        int n = 0;
        for (eng::Sprite* d : v->dropSprites) n += d->opacity() == 255;
        return n;
    };
    // Outside the work area: a drop may still show, but the stain does not move.
    run.move(eng::Vec2{180, 600} + eng::Vec2{135, 0});
    const uint8_t red = v->redDesignSprite->opacity();
    run.move(eng::Vec2{160, 200} + eng::Vec2{135, 0});
    EXPECT_EQ(v->redDesignSprite->opacity(), red);
    int before = shown();
    // The probe's box covers several drops: one per move.
    run.move(eng::Vec2{384, 860} + eng::Vec2{135, 0});
    EXPECT_EQ(shown(), before + 1);
    run.move(eng::Vec2{385, 860} + eng::Vec2{135, 0});
    EXPECT_EQ(shown(), before + 2);
    EXPECT_GT(v->redDesignSprite->opacity(), red);
    // Put down and picked up again: the stain's progress stays.
    const uint8_t fade = v->redDesignSprite->opacity();
    run.up({500, 860});
    run.seconds(0.5);
    pick(run, v, MehndiView::kShower);
    EXPECT_EQ(v->redDesignSprite->opacity(), fade);
    for (int i = 0; i < 200 && v->activeTool == MehndiView::kShower; ++i)
        run.move(eng::Vec2{300.f + (i % 2), 600} + eng::Vec2{135, 0});
    EXPECT_EQ(v->redDesignSprite->opacity(), 255);
    EXPECT_EQ(v->designSprite->opacity(), 0);
    EXPECT_EQ(shown(), static_cast<int>(v->dropSprites.size()));
    run.up({400, 600});
    run.seconds(1.5);  // the icons slide and the towel fades in

    pick(run, v, MehndiView::kTowel);
    const int left = v->dropsLeft;
    run.move(eng::Vec2{384, 860} - eng::Vec2{0, 90});
    EXPECT_EQ(v->dropsLeft, left - 1);
    run.move(eng::Vec2{384, 861} - eng::Vec2{0, 90});
    EXPECT_EQ(v->dropsLeft, left - 2);
    EXPECT_EQ(shown(), left - 2);
    // Wiping on over every position: the step ends with the wipe made while 6 were left (here the cone
    // step was skipped, so there is one drop per position: the 21st of 26), and the ornaments follow.
    int wipes = 2;
    for (int pass = 0; pass < 3 && v->dropsLeft > 0; ++pass)
        for (eng::Vec2 p : v->body().dropPositions)
            for (int k = 0; k < 3 && v->dropsLeft > 0; ++k) {
                int before = v->dropsLeft;
                run.move(p - eng::Vec2{0, 90} + eng::Vec2{static_cast<float>(k), 0});
                if (v->dropsLeft == 0) ++wipes;
                else wipes += before - v->dropsLeft;
            }
    ASSERT_EQ(v->dropSprites.size(), v->body().dropPositions.size());
    EXPECT_EQ(wipes, static_cast<int>(v->dropSprites.size()) - MehndiView::kDropsLeftAtEnd + 1);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(v->tools.panelSprite(MehndiView::kTowel)->opacity(), 150);
    run.up({300, 300});
    run.seconds(2.0);
    EXPECT_EQ(run.g.scene(), "DecorationView");
}

TEST(MehndiView, TheToePartIsDarkenedButNeverStained) {
    scenetest::SceneRun<MehndiView> run(768, 1024, kNoPixels);
    isHandMehndi = false;
    SelectedMehndi = 6;
    run.open(MehndiView::createScene());
    MehndiView* v = run.layer;
    ASSERT_NE(v->designPart0Sprite, nullptr);
    EXPECT_EQ(v->designPart0Sprite->opacity(), 255);  // under the canvas, at full strength
    v->tools.panelSprite(MehndiView::kCone)->setOpacity(150);
    v->tools.panelSprite(MehndiView::kShower)->setOpacity(255);
    pick(run, v, MehndiView::kShower);
    for (int i = 0; i < 200 && v->activeTool == MehndiView::kShower; ++i)
        run.move(eng::Vec2{230.f + (i % 2), 500} + eng::Vec2{135, 0});
    EXPECT_EQ(v->redDesignSprite->opacity(), 255);
    EXPECT_EQ(v->designPart0Sprite->opacity(), 255);
    EXPECT_EQ(v->designPart0Sprite->fileName(), "LMMehndi0.png");
}

TEST(MehndiView, MovesWithNoDesignChangeNothing) {
    Mehndi<MehndiView> run(true, 0);
    MehndiView* v = run.layer;
    pick(run, v, MehndiView::kCone);
    for (eng::Vec2 p : {eng::Vec2{204, 622}, eng::Vec2{240, 670}, eng::Vec2{300, 700}}) run.move(p);
    EXPECT_EQ(v->coverage.tracePoints.size(), 33u);
}

// ------------------------------------------------------------------ where the tools count

namespace {

struct Region {
    float x0, x1, y0, y1;
    bool holds(eng::Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// The most opaque pixel of a body picture (placed with its centre at `at`) within `reach` of a design point;
// 0 off the picture. A point counts as on the skin when the skin lies within a few units of it: the hand's
// first check point lies just off the thumb's tip and its first drop just between two fingers.
int skinAlpha(const eng::Image& picture, eng::Vec2 at, eng::Vec2 p, int reach = 8) {
    int cx = static_cast<int>(p.x - (at.x - picture.width / 2.0f));
    int cy = static_cast<int>((at.y + picture.height / 2.0f) - p.y);
    int best = 0;
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) best = std::max<int>(best, picture.pixel(x, y)[3]);
    return best;
}

}  // namespace

TEST(MehndiBody, EveryDropAndCheckPointLiesInItsRegionAndOnTheSkin) {
    struct Case {
        const char* name;
        const MehndiBody& body;
        size_t drops;
        Region dropRegion;
        size_t points;
        Region pointRegion;
    } cases[] = {
        {"hand", handMehndi(), 26, {184, 575, 331, 922}, 33, {174, 588, 268, 906}},
        {"feet", footMehndi(), 51, {146, 606, 325, 906}, 68, {129, 629, 223, 926}},
    };
    scenetest::SceneRun<MehndiView> run(768, 1024, kNoPixels);  // the resource folders
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = eng::loadImageFile(eng::FileUtils::instance().fullPath(c.body.body.file));
        ASSERT_TRUE(picture.has_value()) << c.body.body.file;
        EXPECT_EQ(c.body.dropPositions.size(), c.drops);
        EXPECT_EQ(c.body.tracePoints.size(), c.points);
        for (eng::Vec2 p : c.body.dropPositions) {
            EXPECT_TRUE(c.dropRegion.holds(p)) << "drop (" << p.x << ", " << p.y << ")";
            EXPECT_GT(skinAlpha(*picture, c.body.body.at, p), 200) << "drop (" << p.x << ", " << p.y << ") off the skin";
        }
        for (eng::Vec2 p : c.body.tracePoints) {
            EXPECT_TRUE(c.pointRegion.holds(p)) << "check point (" << p.x << ", " << p.y << ")";
            EXPECT_GT(skinAlpha(*picture, c.body.body.at, p), 200) << "check point (" << p.x << ", " << p.y << ") off the skin";
        }
    }
}

// ------------------------------------------------------------------ tool sounds

namespace {

// The id of the last start of `sound`, 0 if it never played.
unsigned lastPlayOf(const std::string& sound) {
    const auto& calls = eng::AudioEngine::get().recentCalls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->name == sound && it->started) return it->id;
    return 0;
}

bool playing(unsigned id) { return id != 0 && eng::AudioEngine::get().isEffectPlaying(id); }

// Runs the shower step to its end, so that the towel is armed on the panel.
template <class Run>
void showerToTheEnd(Run& run, MehndiView* v) {
    v->tools.panelSprite(MehndiView::kCone)->setOpacity(150);
    v->tools.panelSprite(MehndiView::kShower)->setOpacity(255);
    pick(run, v, MehndiView::kShower);
    for (int i = 0; i < 200 && v->activeTool == MehndiView::kShower; ++i)
        run.move(eng::Vec2{300.f + (i % 2), 600} + eng::Vec2{135, 0});
    run.up({400, 600});
    run.seconds(1.5);
}

}  // namespace

TEST(MehndiView, AToolsSoundStopsOnReleaseAndAtTheEndOfItsStep) {
    // For each tool: the finger offset that puts its hit box on a point, and whether its test below
    // runs the step to its end (the cone's end keeps the last trace sound, as its step asks nothing).
    struct Case {
        int tool;
        const char* sound;
        eng::Vec2 finger;
        bool toTheEnd;
    } cases[] = {
        {MehndiView::kCone, "Mask Spread.mp3", {30, 70}, false},
        {MehndiView::kRub, "MaskSfx.mp3", {0, -40}, true},
        {MehndiView::kShower, "Shower.mp3", {135, 0}, true},
        {MehndiView::kTowel, "towel rub.mp3", {0, -90}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        Mehndi<MehndiView> run(true, 1);
        MehndiView* v = run.layer;
        const auto& drops = v->body().dropPositions;
        if (c.tool == MehndiView::kTowel) {
            showerToTheEnd(run, v);
        } else if (c.tool != MehndiView::kCone) {
            v->tools.panelSprite(MehndiView::kCone)->setOpacity(150);
            v->tools.panelSprite(c.tool)->setOpacity(255);
        }
        pick(run, v, c.tool);
        for (size_t i = 0; i < 3; ++i) run.move(drops[i] + c.finger);
        unsigned sound = lastPlayOf(c.sound);
        ASSERT_TRUE(playing(sound)) << "heard while the tool works";
        ASSERT_EQ(onSound, sound);
        run.up(drops[2] + c.finger);
        EXPECT_FALSE(playing(sound)) << "stopped on release";
        if (!c.toTheEnd) continue;

        run.seconds(0.5);
        pick(run, v, c.tool);
        // Over the drops until the step ends; each move is one frame, so the throttled sounds start
        // again and again along the way.
        for (int i = 0; i < 2000 && v->activeTool == c.tool; ++i)
            run.move(drops[(i / 2) % drops.size()] + c.finger + eng::Vec2{static_cast<float>(i % 2), 0});
        ASSERT_EQ(v->activeTool, MehndiView::kNoTool) << "the step ended";
        sound = lastPlayOf(c.sound);
        EXPECT_NE(sound, 0u);
        EXPECT_FALSE(playing(sound)) << "stopped at the end of the step";
    }
}

TEST(MehndiView, ThePanelAndItsToolsLieOnTheFramesBottomEdgeOnEveryShape) {
    // How far above the frame's bottom edge (-iDiffY) each icon rests, the towel once it has come.
    auto heights = [](int w, int h) {
        Mehndi<MehndiView> run(true, 1, w, h);
        MehndiView* v = run.layer;
        std::vector<float> above;
        for (int tool : {MehndiView::kCone, MehndiView::kRub, MehndiView::kShower})
            above.push_back(v->tools.panelSprite(tool)->position().y + iDiffY);
        showerToTheEnd(run, v);
        eng::Sprite* towel = v->tools.panelSprite(MehndiView::kTowel);
        EXPECT_EQ(towel->position().x, 384);
        above.push_back(towel->position().y + iDiffY);
        return above;
    };
    const std::vector<float> screen = heights(768, 1024);
    const std::vector<float> tall = heights(1080, 1920);
    EXPECT_GT(iDiffY, 100) << "a tall phone";
    EXPECT_EQ(tall, screen);
}

TEST(MehndiView, OnAWideFrameNoToolWaitsOrLingersInTheSideBands) {
    Mehndi<MehndiView> run(false, 2, 1200, 1280);
    MehndiView* v = run.layer;
    ASSERT_GT(sideBand(), 0) << "a frame wider than 3:4";
    eng::Sprite* towel = v->tools.panelSprite(MehndiView::kTowel);
    EXPECT_GT(towel->boundingBox().minX(), frameRight()) << "the towel waits beyond the right band";
    showerToTheEnd(run, v);
    EXPECT_EQ(towel->position().x, 384);
    for (int tool : {MehndiView::kCone, MehndiView::kRub, MehndiView::kShower})
        EXPECT_LT(v->tools.panelSprite(tool)->boundingBox().maxX(), frameLeft()) << "tool " << tool << " has gone";
}

namespace {

// The layer x of each button's centre of a strip.
template <class Run>
std::vector<float> buttonXs(Run& run, game::ButtonStrip& strip) {
    std::vector<float> xs;
    for (eng::Button* b : strip.buttons) xs.push_back(run.layer->convertToNodeSpace(centreOf(b)).x);
    return xs;
}

}  // namespace

TEST(MehndiSelection, OnAWideFrameThePanelAndTheStripReachTheFramesEdges) {
    std::vector<float> screen;
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1200, 1280}}) {
        SCOPED_TRACE(w);
        Mehndi<MehndiSelection> run(false, 0, w, h);
        MehndiSelection* s = run.layer;
        run.seconds(1.5);  // the showcase scroll is back at the left end
        for (eng::Sprite* panel : {s->thumbPanel, s->thumbPanelBack}) {
            EXPECT_LE(panel->boundingBox().minX(), frameLeft());
            EXPECT_GE(panel->boundingBox().maxX(), frameRight());
        }
        eng::Rect view = s->thumbStrip.view->boundingBox();
        EXPECT_FLOAT_EQ(view.minX(), frameLeft());
        EXPECT_FLOAT_EQ(view.maxX(), frameRight());
        // The buttons stand where they do on a 3:4 screen, at the left end and at the right end.
        std::vector<float> xs = buttonXs(run, s->thumbStrip);
        s->thumbStrip.view->jumpToRight();
        run.step();
        std::vector<float> right = buttonXs(run, s->thumbStrip);
        xs.insert(xs.end(), right.begin(), right.end());
        if (screen.empty()) screen = xs;
        else
            for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], screen[i], 0.5) << "button " << i % 10 + 1;
    }
}

// ------------------------------------------------------------------ ornaments

namespace {

template <class Run>
void choose(Run& run, DecorationView* d, int category, int item) {
    if (d->choices.current() != category) {
        if (d->choices.current() != 0) {
            tapNode(run, d->closeButton);
            run.seconds(0.7);
        }
        tapNode(run, d->toolIcons[category]);
        run.seconds(0.7);
    }
    tapNode(run, d->itemStrip().button(item));
    run.seconds(0.5);
}

}  // namespace

TEST(DecorationView, TheHandNeedsFourCategoriesTheFeetThreeEachCountedOnce) {
    struct Case {
        bool hand;
        std::vector<int> categories;
    } cases[] = {{true, {1, 2, 3, 4}}, {false, {1, 2, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand ? "hand" : "foot");
        Mehndi<DecorationView> run(c.hand, 0);
        DecorationView* d = run.layer;
        EXPECT_EQ(SelectedMehndi, 1) << "entry with no design shows design 1";
        for (const auto& [category, layer] : d->ornamentLayers) EXPECT_EQ(layer->opacity(), 0);
        EXPECT_EQ(d->toolIcons.size(), c.categories.size());

        // All but the last category, the first of them twice.
        choose(run, d, c.categories[0], 2);
        choose(run, d, c.categories[0], 5);
        for (size_t i = 1; i + 1 < c.categories.size(); ++i) choose(run, d, c.categories[i], 3);
        run.seconds(1.5);
        EXPECT_FALSE(d->choices.completed());
        EXPECT_EQ(d->choices.usedCount(), static_cast<int>(c.categories.size()) - 1);
        EXPECT_EQ(d->background->opacity(), 255);
        EXPECT_EQ(d->hud->nextButton->scaleX(), 0);

        choose(run, d, c.categories.back(), 4);
        EXPECT_TRUE(d->choices.completed());
        EXPECT_EQ(d->background->opacity(), 254);
        run.seconds(1.5);
        EXPECT_GT(d->hud->nextButton->scaleX(), 0);
        // Each category shows its own latest item.
        const std::string want = c.hand ? "OVuse15.png" : "LOVuse15.png";
        EXPECT_EQ(d->ornamentLayers[c.categories.back()]->opacity(), 255);
        EXPECT_EQ(d->ornamentLayers[c.categories[0]]->fileName(), want);
    }
}

TEST(DecorationView, AnIconDoesNothingWhileTheStripMovesOrForTheOpenCategory) {
    Mehndi<DecorationView> run(true, 3);
    DecorationView* d = run.layer;
    EXPECT_EQ(SelectedMehndi, 3) << "a chosen design is left as it is";
    tapNode(run, d->toolIcons[2]);
    ASSERT_EQ(d->choices.current(), 2);
    // Mid-rise the other icons are still on screen, but the strip is moving.
    tapNode(run, d->toolIcons[4]);
    EXPECT_EQ(d->choices.current(), 2);
    run.seconds(0.7);
    // Its own icon has sunk away with the others; a tap there reopens nothing.
    tapNode(run, d->toolIcons[2]);
    EXPECT_EQ(d->choices.current(), 2);
    EXPECT_FALSE(d->itemStrip().moving());
}

// ------------------------------------------------------------------ whole levels

TEST(MehndiLevels, TheScriptsPlayBothLevelsFromTheSelectionToTheMap) {
    registerMehndiSelectionScript();
    registerMehndiViewScript();
    registerDecorationViewScript();
    for (int level : {11, 12}) {
        SCOPED_TRACE(level);
        gametest::Game g(level == 11 ? 768 : 1080, level == 11 ? 1024 : 1920, scenetest::wantShots());
        g.start(level);
        ASSERT_EQ(g.scene(), "MehndiSelection");
        EXPECT_EQ(isHandMehndi, level == 11);
        bool decorated = false;
        bool left = scenetest::playScript(g, "mehndi" + std::to_string(level), [&] {
            if (auto* d = dynamic_cast<DecorationView*>(g.layer())) decorated = d->choices.completed();
            return tempNext == 0;
        }, 150);
        EXPECT_TRUE(decorated) << "ended in " << g.scene();
        EXPECT_TRUE(left) << "the script presses the HUD's next button";
    }
}
