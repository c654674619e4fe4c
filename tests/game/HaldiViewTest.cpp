// The haldi levels as the player meets them: the bride's (level 5) and the groom's (level 6) variant on
// both screen shapes, the brush painting the coat on, the towel wiping it off, the check points with
// their threshold, and the whole level played by its script.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "app/CommonClass.h"
#include "engine/base/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/HaldiView.h"
#include "scenes/beauty/PasteBowl.h"

namespace {

constexpr eng::Vec2 kBrushFinger{70, 40};  // finger offset that puts the brush's hit box on a point
constexpr eng::Vec2 kTowelFinger{0, -80};  // the same for the towel

// A haldi scene opened directly, the way the level chain does for codes 5 and 6.
struct Haldi : scenetest::SceneRun<HaldiView> {
    HaldiView* view = nullptr;

    // `gpu` false: the null device, for tests that only follow the level's logic.
    Haldi(bool boy, int w = 768, int h = 1024, bool gpu = true) : SceneRun(w, h, gpu) {
        isBoy = boy;
        ViewNo = boy ? 6 : 5;
        view = open(HaldiView::createScene());
    }

    // What the popup does when the stirring is done: hand over, leave; then the tools slide in.
    void pasteReady() {
        eng::Node* bowl = view->pasteBowl;
        view->HaldiDone();
        if (bowl) bowl->removeFromParent();
        g.seconds(0.6);
    }
    const std::vector<eng::Vec2>& points() const { return view->coverage.tracePoints; }
    uint8_t canvasAlpha(eng::Vec2 p) { return SceneRun::canvasAlpha(view->coverage.maskCanvas, p); }
    // Rubs the held tool over the loaded points in order, a few moves per point, until the step
    // finishes. Returns how many points each move removed.
    std::vector<int> rubAll(eng::Vec2 fingerOffset) {
        std::vector<int> removedPerMove;
        const std::vector<eng::Vec2> todo = points();
        for (eng::Vec2 p : todo) {
            for (int i = 0; i < 3 && view->activeTool != HaldiView::kNoTool; ++i) {
                size_t before = points().size();
                move(p + fingerOffset);
                size_t after = points().size();
                removedPerMove.push_back(after == 0 ? 1 : static_cast<int>(before - after));
                if (std::find(points().begin(), points().end(), p) == points().end()) break;
            }
            if (view->activeTool == HaldiView::kNoTool) break;
        }
        return removedPerMove;
    }
    void paintAll() {
        down(view->haldiBrush->position());
        rubAll(kBrushFinger);
        up({700, 100});
        g.seconds(2.0);  // the brush flies back, the towel slides in, the bursts die away
    }
};

std::vector<eng::ParticleSystem*> particlesAt(eng::Node* layer, int z) {
    std::vector<eng::ParticleSystem*> found;
    for (eng::Node* c : layer->children())
        if (c->localZOrder() == z && std::string(c->className()) == "ParticleSystem")
            found.push_back(static_cast<eng::ParticleSystem*>(c));
    return found;
}

bool hasSprite(eng::Node* layer, const std::string& file) {
    for (eng::Node* c : layer->children())
        if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->fileName() == file) return true;
    return false;
}

struct Bounds {
    float x0, x1, y0, y1;
};
Bounds boundsOf(const std::vector<eng::Vec2>& pts) {
    Bounds b{1e9f, -1e9f, 1e9f, -1e9f};
    for (eng::Vec2 p : pts) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace

TEST(HaldiViewLayout, EachVariantAndScreenShapeUsesItsFigurePlaceAndCheckPoints) {
    struct Case {
        const char* name;
        bool boy;
        int w, h;
        size_t count;
        eng::Vec2 first, last;
        Bounds bounds;
        float figureScale;
        eng::Vec2 character, eyes;
    };
    const Case cases[] = {
        {"groom tall", true, 1080, 1920, 29, {318, 834}, {488, 678}, {224, 535, 337, 835}, 1.0f, {371, 590}, {383, 861}},
        {"groom short", true, 768, 1024, 35, {329, 757}, {477, 613}, {226, 541, 287, 762}, 0.9f, {371, 540}, {382, 785}},
        {"bride tall", false, 1080, 1920, 21, {375, 907}, {494, 85}, {287, 494, 80, 907}, 1.0f, {397, 513}, {373, 880}},
        {"bride short", false, 768, 1024, 26, {359, 820}, {494, 74}, {294, 494, 74, 820}, 0.9f, {397, 463}, {376, 795}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Haldi s(c.boy, c.w, c.h);
        ASSERT_NE(s.view, nullptr);
        EXPECT_EQ(s.g.scene(), "HaldiView");
        EXPECT_EQ(isBoy, c.boy) << "the scene reads isBoy and never changes it";
        ASSERT_EQ(s.points().size(), c.count);
        EXPECT_EQ(s.points().front(), c.first);
        EXPECT_EQ(s.points().back(), c.last);
        Bounds b = boundsOf(s.points());
        EXPECT_EQ(b.x0, c.bounds.x0);
        EXPECT_EQ(b.x1, c.bounds.x1);
        EXPECT_EQ(b.y0, c.bounds.y0);
        EXPECT_EQ(b.y1, c.bounds.y1);
        EXPECT_FLOAT_EQ(s.view->character->scaleX(), c.figureScale);
        EXPECT_FLOAT_EQ(s.view->haldiLayer->scaleX(), c.figureScale);
        EXPECT_FLOAT_EQ(s.view->eyeBlink->scaleX(), c.figureScale);
        EXPECT_EQ(s.view->character->position(), c.character);
        EXPECT_EQ(s.view->eyeBlink->position(), c.eyes);
        // the coat lies under the canvas, which holds the bare figure
        EXPECT_TRUE(s.view->haldiLayer->isVisible());
        EXPECT_GT(s.canvasAlpha(c.character), 200);
        EXPECT_EQ(s.canvasAlpha({5, 1020}), 0) << "outside the figure the canvas is clear";
        // the tools wait off screen
        for (eng::Sprite* tool : {s.view->haldiBowl, s.view->haldiBrush, s.view->towel})
            EXPECT_LT(tool->position().x, 0);
    }
}

TEST(HaldiViewLayout, IsBoySwitchesEveryPictureThatDiffers) {
    struct Picture {
        const char* what;
        eng::Sprite* HaldiView::*field;  // null: looked up among the layer's pictures
        const char* bride;
        const char* groom;
    };
    const Picture pictures[] = {
        {"background", &HaldiView::background, "HaldiBG.jpg", "HaldiBG2.jpg"},
        {"figure", &HaldiView::character, "HaldiGirl.png", "HaldiBoy.png"},
        {"coat", &HaldiView::haldiLayer, "HaldiGirlHaldi.png", "HaldiBoyHaldi.png"},
        {"closed eyes", &HaldiView::eyeBlink, "HaldiEyeBlink.png", "HaldiEyeBlink2.png"},
        {"tool panel", &HaldiView::panel, "HaldiPanel.png", "HaldiMPanel.png"},
        {"bed", nullptr, "HaldiBed.png", nullptr},
        {"pillow", nullptr, "HaldiPillow.png", nullptr},
        {"carpet", nullptr, nullptr, "HaldiCarpet.png"},
    };
    for (bool boy : {false, true}) {
        SCOPED_TRACE(boy ? "groom" : "bride");
        Haldi s(boy);
        for (const Picture& p : pictures) {
            SCOPED_TRACE(p.what);
            const char* want = boy ? p.groom : p.bride;
            const char* other = boy ? p.bride : p.groom;
            if (p.field) {
                EXPECT_EQ((s.view->*p.field)->fileName(), want);
            } else {
                if (want) EXPECT_TRUE(hasSprite(s.view, want));
                if (other) EXPECT_FALSE(hasSprite(s.view, other));
            }
        }
        // the tools are the same for both
        EXPECT_EQ(s.view->haldiBrush->fileName(), "HaldiTool11.png");
        EXPECT_EQ(s.view->heldBrush->fileName(), "HaldiTool12.png");
        EXPECT_EQ(s.view->towel->fileName(), "HaldiTool2.png");
    }
}

TEST(HaldiViewPaste, NothingCanBePickedUntilThePasteIsReadyAndTheTowelOnlyAfterTheHaldi) {
    for (bool boy : {false, true}) {
        SCOPED_TRACE(boy ? "groom" : "bride");
        Haldi s(boy);
        const HaldiVariant& v = s.view->variant();
        ASSERT_NE(s.view->pasteBowl, nullptr);
        EXPECT_EQ(std::string(s.view->pasteBowl->className()), "HaldiMaker");
        EXPECT_EQ(s.view->stirSoundHud(), s.view->hud);

        // the popup is open: touches reach the scene, but the tools are off screen
        s.down(v.brushAt);
        EXPECT_EQ(s.view->activeTool, HaldiView::kNoTool);
        s.up(v.brushAt);

        s.pasteReady();
        EXPECT_EQ(s.view->pasteBowl, nullptr);
        EXPECT_EQ(s.view->haldiBowl->position(), v.bowlAt);
        EXPECT_EQ(s.view->haldiBrush->position(), v.brushAt);
        EXPECT_LT(s.view->towel->position().x, 0) << "the towel waits for the haldi step";

        // where the towel will rest, the brush answers
        s.down(v.towelAt);
        EXPECT_EQ(s.view->activeTool, HaldiView::kBrush);
        EXPECT_FALSE(s.view->haldiBrush->isVisible());
        EXPECT_EQ(s.view->heldBrush->position(), v.towelAt);
        EXPECT_EQ(s.view->heldTowel->position(), game::kParkPosition);
        s.up(v.towelAt);
        // the bowl is never a tool
        s.g.seconds(0.5);
        s.down(v.bowlAt + eng::Vec2{0, -34});  // the bowl's lower half, under the brush
        EXPECT_EQ(s.view->activeTool, HaldiView::kNoTool);
    }
}

TEST(HaldiViewRubbing, TheBrushRevealsTheCoatOnlyAlongItsStroke) {
    struct Case {
        const char* name;
        bool boy;
        eng::Vec2 from, to;  // finger
        eng::Vec2 cheek;     // on the stroke's stamps
        eng::Vec2 away;      // on the figure's skin, far from the stroke
    };
    // 3:4 screen: the compact figure
    const Case cases[] = {
        {"bride", false, {400, 800}, {490, 800}, {380, 760}, {335, 110}},
        {"groom", true, {390, 792}, {470, 792}, {350, 752}, {520, 460}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Haldi s(c.boy);
        s.pasteReady();
        auto bare = s.frameColour(c.cheek);
        EXPECT_GT(bare[2], 100) << "bare skin";

        s.down(s.view->haldiBrush->position());
        s.move(c.from);
        size_t left = s.points().size();
        for (int i = 1; i <= 6; ++i) s.move(c.from + (c.to - c.from) * (i / 6.0f));
        EXPECT_LT(s.canvasAlpha(c.cheek), 40) << "the canvas is erased along the stroke";
        EXPECT_GT(s.canvasAlpha(c.away), 200) << "and stays elsewhere";
        EXPECT_LT(s.points().size(), left) << "the stroke crossed check points";
        EXPECT_EQ(s.view->heldBrush->position(), (c.to + eng::Vec2{-70, -25}));
        EXPECT_LE((s.view->coverage.probe->position() - (c.to + eng::Vec2{-70, -40})).length(), 1.0f)
            << "the probe rests on the last stamp";

        s.up(c.to);
        s.g.seconds(0.4);  // the held brush flies back and no longer covers the cheek
        auto painted = s.frameColour(c.cheek);
        EXPECT_LT(painted[2], 80) << "the coat shows through: turmeric yellow";
        EXPECT_GT(painted[0], 200);
        auto untouched = s.frameColour(c.away);
        EXPECT_GT(untouched[2], 100) << "away from the stroke the skin stays bare";
    }
}

TEST(HaldiViewRubbing, EachMoveRemovesAtMostOnePointAndTheStepEndsWithFourLeft) {
    struct Case {
        const char* name;
        bool boy;
        int w, h;
        int removals;
    };
    const Case cases[] = {
        {"groom tall", true, 1080, 1920, 25},
        {"bride short", false, 768, 1024, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Haldi s(c.boy, c.w, c.h);
        s.pasteReady();
        const std::vector<eng::Vec2> all = s.points();
        s.down(s.view->haldiBrush->position());
        std::vector<int> perMove = s.rubAll(kBrushFinger);
        for (int n : perMove) EXPECT_LE(n, 1);
        int removed = 0;
        for (int n : perMove) removed += n;
        EXPECT_EQ(removed, c.removals);

        // finished: canvas clear, no points, tools dimmed, the brush on its way back
        EXPECT_EQ(s.view->activeTool, HaldiView::kNoTool);
        EXPECT_TRUE(s.points().empty());
        EXPECT_EQ(s.canvasAlpha(s.view->character->position()), 0);
        EXPECT_EQ(s.view->haldiBrush->opacity(), game::kDone);
        EXPECT_EQ(s.view->haldiBowl->opacity(), game::kDone);
        s.move(s.view->variant().brushAt);  // further rubbing does nothing
        EXPECT_TRUE(s.points().empty());

        s.g.seconds(0.3);
        // the wipe step is armed: the coat alone in the canvas over the bare figure, the same points again
        EXPECT_EQ(s.points(), all);
        EXPECT_FALSE(s.view->haldiLayer->isVisible());
        EXPECT_GT(s.canvasAlpha(all.front()), 200);
        EXPECT_EQ(s.view->heldBrush->position(), game::kParkPosition);
        auto bursts = particlesAt(s.view, 100000);
        ASSERT_EQ(bursts.size(), 2u);
        EXPECT_EQ(bursts[0]->position(), s.view->variant().bursts[0]);
        EXPECT_EQ(bursts[1]->position(), s.view->variant().bursts[1]);

        s.up({700, 100});
        s.g.seconds(0.8);
        EXPECT_EQ(s.view->towel->position(), s.view->variant().towelAt);
        EXPECT_LT(s.view->haldiBrush->position().x, 0);
        EXPECT_LT(s.view->haldiBowl->position().x, 0);
    }
}

TEST(HaldiViewRubbing, AToolPutDownHalfWayKeepsItsProgress) {
    Haldi s(false);
    s.pasteReady();
    const eng::Vec2 home = s.view->haldiBrush->position();
    const std::vector<eng::Vec2> all = s.points();
    s.down(home);
    for (int i = 0; i < 3; ++i) s.move(all[i] + kBrushFinger);
    const size_t left = s.points().size();
    ASSERT_LT(left, all.size());
    const eng::Vec2 rubbed = all[1];
    ASSERT_LT(s.canvasAlpha(rubbed), 40);

    s.up(all[2] + kBrushFinger);
    EXPECT_EQ(s.view->activeTool, HaldiView::kNoTool);
    s.g.seconds(0.3);
    EXPECT_EQ(s.view->heldBrush->position(), game::kParkPosition);
    EXPECT_TRUE(s.view->haldiBrush->isVisible());
    EXPECT_EQ(s.view->haldiBrush->position(), home);
    EXPECT_EQ(s.points().size(), left);
    EXPECT_LT(s.canvasAlpha(rubbed), 40) << "the erased canvas stays";

    s.g.seconds(0.3);  // the press bounce of the first pick is over
    s.down(home);
    ASSERT_EQ(s.view->activeTool, HaldiView::kBrush);
    s.move(all[5] + kBrushFinger);
    EXPECT_EQ(s.points().size(), left - 1) << "picked up again, the step continues";
}

TEST(HaldiViewWipe, TheTowelWipesTheCoatOffAndTheLevelCompletes) {
    for (bool boy : {false, true}) {
        SCOPED_TRACE(boy ? "groom" : "bride");
        Haldi s(boy);
        s.pasteReady();
        s.paintAll();
        ASSERT_EQ(s.view->towel->position(), s.view->variant().towelAt);
        EXPECT_EQ(s.view->hud->nextButton->scaleX(), 0);

        const eng::Vec2 first = s.points().front();
        s.down(s.view->towel->position());
        ASSERT_EQ(s.view->activeTool, HaldiView::kTowel);
        s.move(first + kTowelFinger + eng::Vec2{-30, 0});
        s.move(first + kTowelFinger + eng::Vec2{30, 0});
        EXPECT_EQ(s.view->heldTowel->position(), (first + eng::Vec2{30, 0}));
        EXPECT_LT(s.canvasAlpha(first), 40) << "the towel erases the coat in the canvas";

        s.rubAll(kTowelFinger);
        EXPECT_TRUE(s.points().empty());
        EXPECT_EQ(s.view->towel->opacity(), game::kDone);
        EXPECT_GT(s.view->hud->nextButton->scaleX(), 0.9f) << "next shows as soon as the towel is done";
        EXPECT_GT(s.view->hud->levelButton->scaleX(), 0);
        EXPECT_EQ(particlesAt(s.view, 100000).size(), 2u);
        s.up({700, 100});

        s.g.seconds(1.4);  // return 0.25 s, then the celebration 1 s later
        EXPECT_EQ(s.view->hud->levelButton->scaleX(), 0) << "the HUD's completion ran";
        EXPECT_GT(s.view->hud->nextButton->scaleX(), 0);
        EXPECT_EQ(particlesAt(s.view, 100).size(), 2u) << "the flower bursts";
        EXPECT_LT(s.view->towel->position().x, 0);
        EXPECT_LT(s.view->panel->position().x, 0);
    }
}

// The built-in player's script plays the level from the paste bowl to the next button, through real
// input, for both variants.
TEST(HaldiViewAutoplay, TheScriptPlaysTheLevelToTheNextButton) {
    registerHaldiViewScript();
    struct Case {
        const char* name;
        bool boy;
        int w, h;
        int pageAfter;
    };
    const Case cases[] = {{"bride 3:4", false, 768, 1024, 0}, {"groom tall", true, 1080, 1920, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Haldi s(c.boy, c.w, c.h, false);
        game::Autoplayer player({});
        bool completed = false;
        for (int frame = 0; frame < 120 * 60 && s.g.scene() == "HaldiView"; ++frame) {
            player.frame(eng::Director::instance().time());
            s.g.step();
            if (auto* v = dynamic_cast<HaldiView*>(s.g.layer()))
                completed = completed || (v->hud->nextButton->scaleX() > 0 && v->hud->levelButton->scaleX() == 0);
        }
        EXPECT_TRUE(completed) << "the level reached its completion";
        EXPECT_EQ(s.g.scene(), "Loading") << "the next button leads on";
        EXPECT_EQ(tempNext, 0);
        EXPECT_EQ(PageNo, c.pageAfter);
    }
}
