/*
 * Drives the paste bowl popup through simulated touches and a stepped clock, in both variants and
 * on two screen shapes. A host layer builds the popup inside a scene and counts the finish
 * callback, while the game fixture opens that scene, translates touches from the popup's
 * coordinates and offers shortcuts for the usual steps. Those steps have a fixed order of powder,
 * water, spoon, then stirring, because finishing one arms the next. Tests therefore chain the
 * shortcuts to reach a state, then check the popup's fields, the recorded audio calls and the
 * host's counter. The last two tests compare drawn pixels with hit boxes and let the scripted
 * player make the whole paste.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/PasteHost.h"
#include "app/SceneKit.h"
#include "engine/audio/Audio.h"
#include "engine/base/Image.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/SceneTestKit.h"
#include "scenes/beauty/PasteBowl.h"

namespace {

// Selects the popup class the host creates: Spa gives SpaHaldiMaker and Haldi gives HaldiMaker.
// Expected coordinates and the autoplay design must be chosen by the same value.
enum class Twin { Spa, Haldi };

// Screen size in pixels. The tall shape matters because the Haldi tools sit lower on it, while the
// Spa layout stays put.
struct Frame {
    int w, h;
};
constexpr Frame kCompact{768, 1024};
constexpr Frame kTall{1080, 1920};

// A scene that opens the bowl the way the spa and haldi scenes do: the popup at z 90 over a layer
// scaled to the screen, with or without a HUD that carries the stirring sound.
class BowlHostLayer : public game::GameLayer, public game::PasteHost {
public:
    // With introduceSelf false the popup gets a null host, yet this layer still counts HaldiDone
    // calls, so a test can prove that none arrive.
    BowlHostLayer(Twin twin, bool withHud, bool introduceSelf = true)
        : twin_(twin), withHud_(withHud), introduceSelf_(introduceSelf) {}
    const char* className() const override { return "BowlHostLayer"; }
    // The popup is added as a child before its own init runs, so it already has a parent by then.
    // The scaling comes last, when the children are in place.
    bool init() override {
        if (withHud_) hud = addChild(CommonClass::create(), 1000);
        std::unique_ptr<PasteBowl> popup;
        game::PasteHost* host = introduceSelf_ ? this : nullptr;
        if (twin_ == Twin::Spa) popup = std::make_unique<SpaHaldiMaker>(host);
        else popup = std::make_unique<HaldiMaker>(host);
        bowl = addChild(std::move(popup), 90);
        bowl->init();
        scaleToScreen();
        return true;
    }
    void HaldiDone() override { ++haldiDoneCalls; }
    // Returns null when the layer was built without a HUD; stirring must then be silent but still
    // work.
    CommonClass* stirSoundHud() override { return hud; }

    CommonClass* hud = nullptr;
    // Not an owner: the node tree holds the popup, which removes itself after the paste is done.
    // The pointer is not reset then, so check bowlGone first.
    PasteBowl* bowl = nullptr;
    int haldiDoneCalls = 0;

private:
    Twin twin_;
    bool withHud_, introduceSelf_;
};

struct BowlGame : scenetest::SceneRun<BowlHostLayer> {
    BowlHostLayer* host = nullptr;
    PasteBowl* bowl = nullptr;  // valid while the popup lives (see bowlGone)
    // Lets bowlGone ask about the popup without reading through the raw pointer, which may no
    // longer be valid.
    eng::NodeRef bowlRef;

    // The null device unless a test looks at pixels: the bowl's logic needs no GPU. Touches are given
    // in the popup's layout coordinates.
    explicit BowlGame(Twin twin = Twin::Spa, bool withHud = true, Frame f = kCompact, bool introduceHost = true,
                      bool gpu = false)
        : SceneRun(f.w, f.h, gpu) {
        auto scene = eng::Scene::create();
        // The host is initialised before the scene is opened, because the popup pointer, its
        // reference and the touch coordinate space are all taken from it here.
        host = scene->addChild(std::make_unique<BowlHostLayer>(twin, withHud, introduceHost));
        host->init();
        bowl = host->bowl;
        bowlRef = eng::NodeRef(bowl);
        layoutSpace = bowl;
        open(std::move(scene));
    }

    // Tools are numbered from 1. The position is read live, so callers aim correctly in whichever
    // layout is running.
    eng::Vec2 toolAt(int n) const { return bowl->bowlTool(n)->position(); }
    // The finger point that centres tool n's held copy (which rides 100 above the finger) on `p`.
    static eng::Vec2 fingerFor(eng::Vec2 p) { return {p.x, p.y - 100}; }

    // Carries tool n from its place to the point that centres its copy on its drop point.
    void carryToBowl(int n) {
        // Drop points are stored from index 0, hence n - 1. The ten equal moves imitate a drag and
        // the last, at 10/10, lands exactly on the target. A pour can start from a move alone, so
        // the final lift may come after the popup has already let go of the tool.
        eng::Vec2 from = toolAt(n), to = fingerFor(bowl->design().dropPoints[n - 1]);
        down(from);
        for (int i = 1; i <= 10; ++i) move(from + (to - from) * (i / 10.0f));
        up(to);
    }
    // 4.6 s covers the 4 s pour and the 0.25 s flight back, and also outlasts the 4.5 s touch
    // lock, so the next tool can be picked at once.
    void pourPowder() { carryToBowl(1); g.seconds(4.6); }
    void pourWater() { carryToBowl(2); g.seconds(4.6); }
    // The spoon causes no pour and no lock, so a single frame is enough.
    void putSpoonIn() { carryToBowl(3); g.step(); }
    void readyToStir() { pourPowder(); pourWater(); putSpoonIn(); }

    // Holds the standing spoon and makes `moves` move events across the bowl (without lifting).
    void stir(int moves) {
        // The press itself adds nothing to the count; each move adds one. Targets alternate 520,
        // 330, 520 and so on, both beyond the bowl's edges, so the mixer swings between its limits
        // 488 and 378. The finger stays down, and the caller must lift it before stirring again.
        eng::Vec2 grip = bowl->mixer->position();
        down(grip);
        for (int i = 0; i < moves; ++i) move({i % 2 ? 330.f : 520.f, grip.y});
    }
    // The empty reference is tested first, so get() is called only while the node exists. A node
    // that is removed but not yet destroyed also counts as gone.
    bool bowlGone() const { return !bowlRef || bowlRef.get()->isRemoved(); }
};

// Matches the exact file name in the recorded calls. Clear the record first when earlier sounds
// must not be counted.
int playsOf(const std::string& name) {
    int n = 0;
    for (const eng::AudioCall& c : eng::AudioEngine::get().recentCalls())
        if (c.name == name) ++n;
    return n;
}

}  // namespace

// ---- the paste ----

TEST(PasteBowlStir, PasteIsDoneOnThe151stMoveEvenAcrossPausesAndTheHostHearsThreeSecondsAfterTheSpoonIsBack) {
    BowlGame t;
    t.readyToStir();
    ASSERT_TRUE(t.bowl->mixer->isVisible());

    // 100 moves here and 50 after the pause make 150, one short of the finish, which pins the
    // exact threshold.
    t.stir(100);
    t.up(t.bowl->mixer->position());  // a pause: lifting keeps the count
    EXPECT_EQ(t.bowl->activeTool, 0);
    t.stir(50);
    EXPECT_EQ(t.bowl->mixCount, 150);
    EXPECT_TRUE(t.bowl->mixer->isVisible());
    EXPECT_EQ(t.bowl->activeTool, PasteBowl::kStirring);

    t.move({400, 675});
    EXPECT_EQ(t.bowl->mixCount, PasteBowl::kPasteDone);
    EXPECT_FALSE(t.bowl->mixer->isVisible());
    EXPECT_EQ(t.bowl->activeTool, 0);
    t.move({420, 675});  // further moves of the same finger change nothing
    EXPECT_EQ(t.bowl->mixCount, PasteBowl::kPasteDone);
    t.up({420, 675});

    // The spoon flies back to the tool row (0.25 s), then 3 s pass before the host is told.
    t.g.seconds(0.25 + 2.9);
    // At 3.15 s the spoon is home but the host must not know yet: the call is due at 0.25 + 3 =
    // 3.25 s.
    EXPECT_EQ(t.host->haldiDoneCalls, 0);
    EXPECT_FALSE(t.bowlGone());
    EXPECT_TRUE(t.bowl->bowlTool(3)->isVisible());
    EXPECT_EQ(t.bowl->bowlTool(3)->opacity(), game::kDone);
    EXPECT_EQ(t.bowl->heldTool(3)->position(), game::kParkPosition);
    // This brings the total to 3.35 s, just past the due time.
    t.g.seconds(0.2);
    EXPECT_EQ(t.host->haldiDoneCalls, 1);
    EXPECT_TRUE(t.bowlGone());
    // Another second shows that the callback does not repeat once the popup has gone.
    t.g.seconds(1);
    EXPECT_EQ(t.host->haldiDoneCalls, 1);
}

TEST(PasteBowlStir, MixerFollowsTheFingerTenToItsLeftWithinTheBowl) {
    struct Case {
        float fingerX, mixerX;
    };
    // Strictly between 376 and 490 the mixer sits at the finger's x minus 10, so 377 gives 367 and
    // 489 gives 479. Beyond those edges it takes a fixed place, 378 on the left (300, 375.5) or
    // 488 on the right (490.5, 600).
    const Case cases[] = {{420, 410}, {377, 367}, {489, 479}, {300, 378}, {375.5f, 378}, {600, 488}, {490.5f, 488}};
    BowlGame t;
    t.readyToStir();
    t.down(t.bowl->mixer->position());
    for (const Case& c : cases) {
        t.move({c.fingerX, 500});
        EXPECT_FLOAT_EQ(t.bowl->mixer->position().x, c.mixerX) << "finger at " << c.fingerX;
        EXPECT_FLOAT_EQ(t.bowl->mixer->position().y, 675);  // the stir height, whatever the finger's y
    }
    // On the edges themselves the mixer stays where it was, yet the move still counts.
    int before = t.bowl->mixCount;
    // Puts the mixer at a known 410, so that staying there on the edges can be told from being
    // moved.
    t.move({420, 500});
    for (float edge : {376.f, 490.f}) {
        t.move({edge, 500});
        EXPECT_FLOAT_EQ(t.bowl->mixer->position().x, 410) << "finger on the edge " << edge;
    }
    // One move to 420 and one to each of the two edges make three.
    EXPECT_EQ(t.bowl->mixCount, before + 3);
}

TEST(PasteBowlStir, StirringIsHeardOnlyThroughTheHostsHud) {
    for (bool withHud : {true, false}) {
        SCOPED_TRACE(withHud ? "host with a HUD" : "host without a HUD");
        BowlGame t(Twin::Spa, withHud);
        t.readyToStir();
        eng::AudioEngine::get().clearRecentCalls();
        t.stir(60);
        int plays = playsOf("Mixing.mp3");
        if (withHud) {
            EXPECT_GE(plays, 1);
            EXPECT_LT(plays, 60);  // throttled by the HUD's guard, not one per move
        } else {
            EXPECT_EQ(plays, 0);
        }
        // The count rises with each move whether or not a sound is played.
        EXPECT_EQ(t.bowl->mixCount, 60);
    }
}

TEST(PasteBowlStir, WithoutAHostThePopupSaysSoOnceAndStillFinishesAndGoes) {
    std::vector<std::string> warnings;
    // The sink has to be in place before the game is built, since the warning is expected during
    // construction, before any touch.
    auto previous = eng::log::setSink([&](eng::log::Level level, std::string_view m) {
        if (level == eng::log::Level::Warn) warnings.emplace_back(m);
    });
    {
        BowlGame t(Twin::Haldi, true, kCompact, false);
        int hostWarnings = 0;
        // Each matching message adds 1, so unrelated warnings do not disturb the count.
        for (const std::string& w : warnings) hostWarnings += w.find("without a host") != std::string::npos;
        EXPECT_EQ(hostWarnings, 1);
        // Straight to the last stir: the spoon stands in the bowl and 150 moves are done.
        t.bowl->mixer->setVisible(true);
        // One move from the end, so stir(1) reaches the finish without playing through both pours.
        t.bowl->mixCount = 150;
        t.stir(1);
        EXPECT_EQ(t.bowl->mixCount, PasteBowl::kPasteDone);
        t.g.seconds(3.5);
        EXPECT_TRUE(t.bowlGone());
        // The layer exists and could count a call, but the popup was never given it.
        EXPECT_EQ(t.host->haldiDoneCalls, 0);
    }
    // Runs after the inner scope has destroyed the game. The sink refers to the local warnings
    // list, so it must not stay installed beyond this test.
    eng::log::setSink(previous);
}

// ---- pouring ----

TEST(PasteBowlPour, PowderPourLocksTouchesForFourAndAHalfSecondsThenArmsTheWater) {
    BowlGame t;
    t.carryToBowl(1);
    eng::Sprite* copy = t.bowl->heldTool(1);
    EXPECT_EQ(t.bowl->activeTool, 0);
    EXPECT_FALSE(t.bowl->touchListener->isEnabled());
    EXPECT_TRUE(t.bowl->pourPose1->isVisible());
    EXPECT_TRUE(t.bowl->pourStream->isVisible());
    // The copy turns transparent while the pouring picture stands in for it. It is also moved onto
    // that picture, the place from which it later flies home.
    EXPECT_EQ(copy->opacity(), 0);
    EXPECT_EQ(copy->position(), t.bowl->pourPose1->position());
    // Keeps the id of the loop playing now, so the later check asks about this same sound even if
    // the global has changed.
    unsigned pourSound = onSound;
    EXPECT_TRUE(eng::AudioEngine::get().isEffectPlaying(pourSound));
    // Must be an ASSERT: calling back() on an empty list is undefined, so the test has to stop
    // here.
    ASSERT_FALSE(eng::AudioEngine::get().recentCalls().empty());
    EXPECT_EQ(eng::AudioEngine::get().recentCalls().back().name, "pourSolid.mp3");
    EXPECT_TRUE(eng::AudioEngine::get().recentCalls().back().loop);

    // 4 s pour and 0.25 s flight back: the water is armed, yet the lock still holds.
    t.g.seconds(4.3);
    EXPECT_FALSE(eng::AudioEngine::get().isEffectPlaying(pourSound));
    EXPECT_FALSE(t.bowl->pourPose1->isVisible());
    EXPECT_FALSE(t.bowl->pourStream->isVisible());
    EXPECT_EQ(t.bowl->pasteLayers[0]->opacity(), 255);
    EXPECT_EQ(t.bowl->bowlTool(1)->opacity(), game::kDone);
    EXPECT_TRUE(t.bowl->bowlTool(1)->isVisible());
    EXPECT_EQ(copy->opacity(), game::kMarker);
    EXPECT_EQ(copy->position(), game::kParkPosition);
    // Opacity doubles as a tool's state: kArmed means it can be picked, kDone that its step is
    // over. Changing these values changes behaviour, not just looks.
    EXPECT_EQ(t.bowl->bowlTool(2)->opacity(), game::kArmed);
    // The hint hand is shown and hidden through its scale: 1 while a step waits for the player, 0
    // once the tool is taken.
    EXPECT_EQ(t.bowl->hintHand->scale(), 1);
    t.tap(t.toolAt(2));
    EXPECT_TRUE(t.bowl->bowlTool(2)->isVisible()) << "picked during the touch lock";

    // Together with the 4.3 s above this passes the 4.5 s lock, so the same touch that was refused
    // now picks the water.
    t.g.seconds(0.3);
    EXPECT_TRUE(t.bowl->touchListener->isEnabled());
    t.down(t.toolAt(2));
    EXPECT_EQ(t.bowl->activeTool, 2);
    EXPECT_FALSE(t.bowl->bowlTool(2)->isVisible());
    EXPECT_EQ(t.bowl->hintHand->scale(), 0);
}

TEST(PasteBowlPour, WaterPourRunsTheParticleAndLoopThenArmsTheSpoon) {
    BowlGame t;
    t.pourPowder();
    t.carryToBowl(2);
    EXPECT_TRUE(t.bowl->pourPose2->isVisible());
    EXPECT_FALSE(t.bowl->pourStream->isVisible());
    EXPECT_TRUE(t.bowl->waterParticle->isActive());
    // Read after the second carry, so this is the water's loop and not the powder's.
    unsigned pourSound = onSound;
    EXPECT_EQ(eng::AudioEngine::get().recentCalls().back().name, "pour.mp3");
    t.g.seconds(1);
    EXPECT_GT(t.bowl->waterParticle->particleCount(), 0u);

    // 1 + 3.3 = 4.3 s, after the pour and the flight back, as in the powder test.
    t.g.seconds(3.3);
    EXPECT_FALSE(t.bowl->waterParticle->isActive());
    EXPECT_FALSE(eng::AudioEngine::get().isEffectPlaying(pourSound));
    EXPECT_FALSE(t.bowl->pourPose2->isVisible());
    EXPECT_EQ(t.bowl->pasteLayers[1]->opacity(), 255);
    EXPECT_EQ(t.bowl->bowlTool(2)->opacity(), game::kDone);
    EXPECT_EQ(t.bowl->bowlTool(3)->opacity(), game::kArmed);
    EXPECT_EQ(t.bowl->bowlTool(1)->opacity(), game::kDone);
}

TEST(PasteBowlPour, SpoonDroppedOnTheBowlStandsInItAndStartsTheStirHint) {
    BowlGame t;
    t.pourPowder();
    t.pourWater();
    // Makes the count below cover this drop alone.
    eng::AudioEngine::get().clearRecentCalls();
    t.carryToBowl(3);
    EXPECT_TRUE(t.bowl->mixer->isVisible());
    EXPECT_FALSE(t.bowl->heldTool(3)->isVisible());
    EXPECT_FALSE(t.bowl->bowlTool(3)->isVisible());
    EXPECT_TRUE(t.bowl->touchListener->isEnabled());  // no pour, so no lock
    EXPECT_EQ(playsOf("put sound.mp3"), 1);
    EXPECT_EQ(t.bowl->hintHand->scale(), 1);
    t.g.seconds(0.01);
    EXPECT_FLOAT_EQ(t.bowl->hintHand->position().y, 702);  // moving along the stir line, on the spoon
}

// ---- picking and putting down ----

TEST(PasteBowlTools, ReleasedToolFliesBackAndCanBePickedAgainOnlyAfterItsPressBounce) {
    BowlGame t;
    eng::Vec2 home = t.toolAt(1);
    t.down(home);
    EXPECT_EQ(t.bowl->activeTool, 1);
    t.move({home.x + 40, home.y + 20});
    t.up({home.x + 40, home.y + 20});
    EXPECT_EQ(t.bowl->activeTool, 0);
    EXPECT_FALSE(t.bowl->bowlTool(1)->isVisible());  // the copy is still on its way back

    // Exactly the flight time, so the tool is shown again while its bounce, started by the press,
    // has about 0.15 s left.
    t.g.seconds(0.25);
    EXPECT_TRUE(t.bowl->bowlTool(1)->isVisible());
    EXPECT_EQ(t.bowl->heldTool(1)->position(), game::kParkPosition);
    // Back in its place while its 0.4 s press bounce still runs: not pickable yet.
    t.down(home);
    EXPECT_EQ(t.bowl->activeTool, 0);
    EXPECT_TRUE(t.bowl->bowlTool(1)->isVisible());
    t.up(home);

    // 0.25 + 0.2 = 0.45 s since the first pick, just past the 0.4 s bounce.
    t.g.seconds(0.2);
    t.down(home);
    EXPECT_EQ(t.bowl->activeTool, 1);
    // On the press the copy lies exactly on the tool; the offset of 100 above the finger comes
    // with the moves.
    EXPECT_EQ(t.bowl->heldTool(1)->position(), home);
}

TEST(PasteBowlTools, OnlyTheArmedToolCanBePickedAndOnlyOneAtATime) {
    BowlGame t;
    // Neither tool is armed at the start, because the powder has not been poured.
    t.tap(t.toolAt(2));
    t.tap(t.toolAt(3));
    EXPECT_EQ(t.bowl->activeTool, 0);
    EXPECT_TRUE(t.bowl->bowlTool(2)->isVisible());
    EXPECT_TRUE(t.bowl->bowlTool(3)->isVisible());

    // A second finger on another armed tool while one is held picks nothing.
    t.down(t.toolAt(1));
    // Arming tool 2 by hand leaves the tool already held as the only reason to refuse the second
    // finger.
    t.bowl->bowlTool(2)->setOpacity(game::kArmed);
    // The extra finger needs its own id, so it goes straight to the harness, which takes world
    // coordinates rather than the popup's.
    t.g.h.touchDown(t.world(t.toolAt(2)), 1);
    t.g.step();
    EXPECT_EQ(t.bowl->activeTool, 1);
    EXPECT_TRUE(t.bowl->bowlTool(2)->isVisible());
}

TEST(PasteBowlTools, WhileTheSpoonStandsInTheBowlTouchesOutsideItDoNothingEvenOnATool) {
    BowlGame t;
    t.readyToStir();
    t.bowl->bowlTool(1)->setOpacity(game::kArmed);  // a tool that would otherwise answer
    t.tap(t.toolAt(1));
    EXPECT_EQ(t.bowl->activeTool, 0);
    EXPECT_TRUE(t.bowl->bowlTool(1)->isVisible());
    // Starts away from the spoon and slides across the bowl: stirring counts only when the press
    // itself lands on the spoon.
    t.down({700, 950});
    t.move({420, 675});
    EXPECT_EQ(t.bowl->mixCount, 0);
    t.up({420, 675});
    EXPECT_EQ(t.bowl->hintHand->scale(), 1);

    t.down(t.bowl->mixer->position());
    EXPECT_EQ(t.bowl->activeTool, PasteBowl::kStirring);
    EXPECT_EQ(t.bowl->hintHand->scale(), 0);
}

// ---- the twins ----

TEST(PasteBowlTwins, EachTwinLaysOutItsOwnTableAndDropsAtItsOwnPoints) {
    struct Case {
        Twin twin;
        Frame frame;
        const char* className;
        const char* background;
        eng::Vec2 bowlBack, tool1, tool2, tool3;
        float toolScale;
        bool pourWithCopyFrom640Up;  // tool 1's copy spanning y 640-820 holds its drop point
    };
    // The layout is 768 units wide, so 1080 x 1920 pixels is 1920 * 768 / 1080 = 1365.33 units
    // high. That is 341.33 more than 1024, and half of it is 170.6667.
    const float d = 170.6667f;  // iDiffY of a 1080 x 1920 screen
    // Only the Haldi tools depend on the screen shape: tool 1 drops from 290 to 119.33 on the tall
    // one, while its bowl stays at 548. The Spa rows are equal in both shapes.
    const Case cases[] = {
        {Twin::Spa, kCompact, "SpaHaldiMaker", "HSVBg.jpg", {386.33f, 628}, {204, 324}, {384, 343}, {539, 314}, 0.7f, true},
        {Twin::Spa, kTall, "SpaHaldiMaker", "HSVBg.jpg", {386.33f, 628}, {204, 324}, {384, 343}, {539, 314}, 0.7f, true},
        {Twin::Haldi, kCompact, "HaldiMaker", "RingBg.jpg", {386.33f, 548}, {176.65f, 290}, {377.69f, 316}, {633.43f, 225}, 1, false},
        {Twin::Haldi, kTall, "HaldiMaker", "RingBg.jpg", {386.33f, 548}, {176.65f, 290 - d}, {377.69f, 316 - d},
         {633.43f, 225 - d}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " at " + std::to_string(c.frame.w) + "x" + std::to_string(c.frame.h));
        BowlGame t(c.twin, true, c.frame);
        EXPECT_STREQ(t.bowl->className(), c.className);
        EXPECT_EQ(t.bowl->background->fileName(), c.background);
        EXPECT_NEAR(t.bowl->bowlBack->position().x, c.bowlBack.x, 0.01);
        EXPECT_NEAR(t.bowl->bowlBack->position().y, c.bowlBack.y, 0.01);
        const eng::Vec2 tools[] = {c.tool1, c.tool2, c.tool3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(t.toolAt(i + 1).x, tools[i].x, 0.01) << "tool " << i + 1;
            EXPECT_NEAR(t.toolAt(i + 1).y, tools[i].y, 0.01) << "tool " << i + 1;
            EXPECT_FLOAT_EQ(t.bowl->bowlTool(i + 1)->scale(), c.toolScale);
        }
        eng::Sprite* copy = t.bowl->heldTool(1);
        float half = copy->contentSize().height / 2;
        t.down(t.toolAt(1));
        // Puts the copy's lower edge at y 640. With a copy 180 high, half is 90, the centre is 730
        // and the finger goes to 630. No lift follows, so the pour must start from the move
        // itself.
        t.move(BowlGame::fingerFor({394, 640 + half}));
        EXPECT_EQ(t.bowl->pourPose1->isVisible(), c.pourWithCopyFrom640Up);
        // The copy reaching down over y 602 pours in both.
        if (!c.pourWithCopyFrom640Up) {
            t.move(BowlGame::fingerFor({394, 600 + half}));
            EXPECT_TRUE(t.bowl->pourPose1->isVisible());
        }
    }
}

// ---- the art against the layout ----

TEST(PasteBowlArt, ToolsAndTheStandingSpoonAreDrawnWhereTheirHitBoxesAre) {
    for (Twin twin : {Twin::Spa, Twin::Haldi}) {
        for (Frame f : {kCompact, kTall}) {
            SCOPED_TRACE(std::string(twin == Twin::Spa ? "spa" : "haldi") + " at " + std::to_string(f.w));
            // Asks for a real device because pixels are read back, and leaves out the HUD, which
            // would lie above the popup.
            BowlGame t(twin, false, f, true, true);
            // The skip returns from the whole test, not just from this round.
            if (!t.g.h.hasGpu()) GTEST_SKIP() << "no GL";
            // The standing spoon is normally hidden until the spoon is dropped in, so it is shown
            // by hand.
            t.bowl->mixer->setVisible(true);
            // Where in each box (fractions of its size) the picture must show: the tools at their centres,
            // the standing spoon at its handle above the rim (its lower part is in the bowl).
            struct Target {
                eng::Sprite* sprite;
                eng::Vec2 at;
            };
            std::vector<Target> targets;
            for (int n = 1; n <= PasteBowl::kToolCount; ++n) targets.push_back({t.bowl->bowlTool(n), {0.5f, 0.5f}});
            targets.push_back({t.bowl->mixer, {0.66f, 0.8f}});
            // Steps a frame first so that visibility changes are drawn, then converts each point
            // from sprite to world to frame pixel. Results keep the order of targets, which lets
            // the two samples be compared by index.
            auto sample = [&] {
                t.g.step();
                eng::Image frame = t.g.h.readFrame();
                auto& d = eng::Director::instance();
                std::vector<uint32_t> out;
                for (const Target& target : targets) {
                    eng::Size s = target.sprite->contentSize();
                    eng::Vec2 world = target.sprite->convertToWorldSpace({s.width * target.at.x, s.height * target.at.y});
                    eng::Vec2 px = eng::designToFrame(world, d.frameSize(), d.windowSize());
                    const uint8_t* p = frame.pixel(static_cast<int>(px.x), static_cast<int>(px.y));
                    // Packs three colour bytes into one number, the first lowest: 1, 2, 3 becomes
                    // 1 + 512 + 196608 = 197121. The fourth byte is ignored.
                    out.push_back(p[0] | p[1] << 8 | p[2] << 16);
                }
                return out;
            };
            std::vector<uint32_t> shown = sample();
            // All targets are hidden together, so a pixel that changes between the samples was
            // painted by one of them.
            for (const Target& target : targets) target.sprite->setVisible(false);
            std::vector<uint32_t> hidden = sample();
            for (size_t i = 0; i < targets.size(); ++i)
                EXPECT_NE(shown[i], hidden[i]) << targets[i].sprite->fileName() << " does not show inside its box";
        }
    }
}

// ---- the built-in player ----

TEST(PasteBowlAutoplay, ParentScriptStepsMakeThePasteInBothTwinsAndLayouts) {
    for (Twin twin : {Twin::Spa, Twin::Haldi}) {
        for (Frame f : {kCompact, kTall}) {
            SCOPED_TRACE(std::string(twin == Twin::Spa ? "spa" : "haldi") + " at " + std::to_string(f.w));
            // When the variable is unset this is null: no GPU is requested and snap does nothing.
            const char* shots = std::getenv("VELMORA_BOWL_SHOTS");  // a folder: milestone pictures to look at
            BowlGame t(twin, true, f, true, shots != nullptr);
            const PasteBowlDesign& design = twin == Twin::Spa ? kSpaBowlDesign : kHaldiBowlDesign;
            // Registered under the host layer's class name, and again in each round because the
            // steps aim at the current twin's own points.
            game::registerPlayScript("BowlHostLayer", [&design] {
                game::PlayScript s;
                return addPasteBowlSteps(s, design);
            });
            game::Autoplayer player({});
            std::string tag = std::string(twin == Twin::Spa ? "spa" : "haldi") + "-" + std::to_string(f.w);
            int shot = 0;
            auto snap = [&](const char* name) {
                // The running number keeps pictures in order of play, as in spa-768-1-start.png.
                if (shots) eng::savePng(t.g.h.readFrame(), std::string(shots) + "/" + tag + "-" + std::to_string(++shot) + "-" + name + ".png");
            };
            bool sawPowder = false, sawWater = false, sawStir = false, sawDone = false;
            snap("start");
            // The limit of 2400 frames makes a stuck script fail the checks below instead of
            // running forever.
            for (int frame = 0; frame < 40 * 60 && t.host->haldiDoneCalls == 0; ++frame) {
                player.frame(eng::Director::instance().time());
                t.g.step();
                // Must come before the milestone checks, which read through the popup pointer.
                if (t.bowlGone()) break;
                // The flag takes each milestone once. The extra 1.5 s run without the player and
                // end well inside the 4 s pour, so the picture shows it in progress.
                if (!sawPowder && t.bowl->pourStream->isVisible()) { sawPowder = true; t.g.seconds(1.5); snap("powder"); }
                if (!sawWater && t.bowl->pourPose2->isVisible()) { sawWater = true; t.g.seconds(1.5); snap("water"); }
                if (!sawStir && t.bowl->mixCount > 80 && t.bowl->mixCount < PasteBowl::kPasteDone) { sawStir = true; snap("stirring"); }
                // 0.6 s lets the spoon finish its 0.25 s flight, yet stays far short of the 3.25 s
                // after which the popup goes.
                if (!sawDone && t.bowl->mixCount == PasteBowl::kPasteDone) { sawDone = true; t.g.seconds(0.6); snap("done"); }
            }
            EXPECT_TRUE(sawPowder && sawWater && sawStir && sawDone);
            EXPECT_EQ(t.host->haldiDoneCalls, 1);
            EXPECT_TRUE(t.bowlGone());
        }
    }
}
