/*
 * Exercises what surrounds the levels: the fit to the screen, the launch state, the interlude
 * between scenes, the HUD, and the pause in the background. Most tests build a Game, which resets
 * the shared state, then set the globals their case depends on, open a scene and step frames until
 * the result can be read. Control passes between scenes through globals: a button or NextScene
 * leads to the Loading scene, which waits and then opens the scene whose code is in tempNext.
 * ViewNo and PageNo carry the current level and its map page along that path, so they have to be
 * set after the Game is built and before the scene opens.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/LevelChain.h"
#include "app/SceneKit.h"
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "GameFixture.h"
#include "engine/ui/PageView.h"
#include "menus/LevelScreen.h"

using gametest::Game;

TEST(Adaptation, WorkedValuesForCommonScreens) {
    struct Case { float w, h, sx, sy, diff, diffBtn, bg; };
    // The layout is 768 by 1024. At 1080x1920 a width of 768 shows 768 * 1920 / 1080 = 1365.33
    // units of height, so iSy is 1024 / 1365.33 = 0.75, bgS its inverse, and iDiffY half the
    // surplus, 170.67. At 1080x2340 half the surplus is 320, while the buttons move by only 260.
    // 1200x1280 is wider than the layout, so the height fits and iSx is 768 / 960 = 0.8.
    const Case cases[] = {
        {768, 1024, 1.0f, 1.0f, 0, 0, 1.0f},
        {1080, 1920, 1.0f, 0.75f, 170.67f, 170.67f, 1.3333f},
        {1080, 2340, 1.0f, 0.615385f, 320, 260, 1.625f},
        {1200, 1280, 0.8f, 1.0f, 0, 0, 1.0f},
    };
    for (auto& c : cases) {
        auto a = game::computeAdaptation(c.w, c.h);
        EXPECT_NEAR(a.iSx, c.sx, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(a.iSy, c.sy, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(a.iDiffY, c.diff, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(a.iDiffYBtn, c.diffBtn, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(a.bgS, c.bg, 1e-3) << c.w << "x" << c.h;
    }
}

TEST(Launch, SeedsOnlyTheNamedEntries) {
    // The reset comes first so that values left by an earlier test cannot pass for seeded ones.
    game::resetGameState();
    game::seedGameState();
    const int expected[13] = {0, 7, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0};
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(SetItem[i], expected[i]) << i;
    EXPECT_EQ(editName[1], "Tavir Qelan");
    EXPECT_EQ(editName[2], "Mirsa Qelan");
    EXPECT_TRUE(editName[3].empty());
    EXPECT_FALSE(isHandMehndi);
}

TEST(LevelChain, FirstInterludeIsTheSplashAndLeadsToTheMenu) {
    Game g;
    tempNext = 0;  // whatever it holds
    eng::Director::instance().runWithScene(Loading::createScene());
    g.step();
    EXPECT_EQ(g.scene(), "Loading");
    // Loading clears the flag as it opens, so the splash is shown once. The later tests clear it
    // by hand to get the ordinary interlude.
    EXPECT_FALSE(isSplashScreen);
    g.seconds(2.4);
    EXPECT_EQ(g.scene(), "Loading");
    g.seconds(0.3);
    EXPECT_EQ(g.scene(), "MainScreen");
    EXPECT_EQ(tempNext, 100);
}

TEST(LevelChain, InterludeWaitsFourSecondsOrThreeAndAHalfWithAnInterstitial) {
    struct Case { bool fullAd; double before, after; };
    for (auto c : {Case{false, 3.95, 4.1}, Case{true, 3.95, 4.1}}) {
        Game g;
        isSplashScreen = false;
        isFullAd = c.fullAd;
        NextScene(100);
        g.step();
        ASSERT_EQ(g.scene(), "Loading");
        if (c.fullAd) {
            // The steps add up to 3.45, 3.55, 3.90 and 4.10 s, so the change of scene still falls
            // about 4 s after the interlude opened, as it does without an interstitial.
            g.seconds(3.45);
            EXPECT_EQ(g.scene(), "Loading");
            g.seconds(0.1);  // 3.55 s: the interstitial shows, the scene follows 0.5 s later
            // Either network may carry it, by a coin toss between the two.
            bool interstitial = false;
            // Building the Game cleared the journal, so an entry found here comes from this
            // interlude. The empty defaults let entries without these keys pass by unmatched.
            for (auto& call : host::journal()) {
                if (call.value("call", "") == "ad_show" && call.value("placement", "") == "gameover") interstitial = true;
                if (call.value("call", "") == "second_network" && call.value("method", "") == "showInterstitialAd")
                    interstitial = true;
            }
            EXPECT_TRUE(interstitial);
            EXPECT_FALSE(isFullAd);
            g.seconds(0.35);
            EXPECT_EQ(g.scene(), "Loading");
            g.seconds(0.2);
            EXPECT_EQ(g.scene(), "MainScreen");
        } else {
            g.seconds(c.before);
            EXPECT_EQ(g.scene(), "Loading");
            g.seconds(c.after - c.before);
            EXPECT_EQ(g.scene(), "MainScreen");
        }
    }
}

namespace {

// A stand-in level: a layer with the HUD, as every level scene has.
class HudScene : public game::GameLayer {
public:
    const char* className() const override { return "HudScene"; }
    bool init() override {
        hud = addChild(CommonClass::create(), 1000);
        registerTouch();
        scaleToScreen();
        return true;
    }
    CommonClass* hud = nullptr;
};

// Taps are given in world coordinates and the layer is scaled to the screen, so the centre must
// come from the world box, not from the node's box in its parent.
eng::Vec2 centre(eng::Node* n) {
    eng::Rect b = n->worldBoundingBox();
    return {b.midX(), b.midY()};
}

}  // namespace

TEST(Hud, NextButtonAdvancesThePageOnlyAfterEvenLevels) {
    for (int level : {1, 2, 19, 20}) {
        Game g;
        isSplashScreen = false;
        ViewNo = level;
        // Two levels share a page: 1 and 2 are on page 0, 19 and 20 on page 9. Only the second of
        // a pair moves on, so level 19 stays on page 9 and level 20 leads to 10.
        PageNo = (level - 1) / 2;
        eng::Director::instance().runWithScene(game::createSceneOf<HudScene>());
        g.step();
        auto* hud = static_cast<HudScene*>(g.layer())->hud;
        EXPECT_TRUE(isFullAd) << "a level marks an interstitial as due";
        g.h.tap(centre(hud->nextButton));
        EXPECT_EQ(PageNo, (level - 1) / 2) << "the hidden next button cannot be hit";
        hud->ViewComplete();
        // The button is hidden until ViewComplete, so its centre is taken again once two frames
        // have let it appear.
        g.step(2);
        g.h.tap(centre(hud->nextButton));
        int expected = (level - 1) / 2 + (level % 2 == 0 ? 1 : 0);
        EXPECT_EQ(PageNo, expected) << "level " << level;
        g.seconds(0.45);
        // Code 0 is the map. The interlude is already running here, but the map itself opens only
        // after its wait.
        EXPECT_EQ(tempNext, 0);
        EXPECT_EQ(g.scene(), "Loading");
    }
}

TEST(Hud, LevelButtonAndBackKeyNeverChangeThePage) {
    Game g;
    ViewNo = 4;
    PageNo = 1;
    eng::Director::instance().runWithScene(game::createSceneOf<HudScene>());
    g.step();
    auto* hud = static_cast<HudScene*>(g.layer())->hud;
    g.h.tap(centre(hud->levelButton));
    g.h.tap(centre(hud->levelButton));  // during the bounce: ignored
    g.seconds(0.45);
    EXPECT_EQ(PageNo, 1);
    EXPECT_EQ(tempNext, 0);

    // A fresh Game and scene start the back key's wait anew, so the first release comes too early
    // and the one after 2.1 s is taken.
    Game g2;
    ViewNo = 4;
    PageNo = 1;
    eng::Director::instance().runWithScene(game::createSceneOf<HudScene>());
    g2.step();
    g2.h.keyRelease(eng::KeyCode::Back);
    EXPECT_NE(g2.scene(), "Loading") << "the back key waits 2 s";
    g2.seconds(2.1);
    g2.h.keyRelease(eng::KeyCode::Back);
    g2.step();
    EXPECT_EQ(g2.scene(), "Loading");
    EXPECT_EQ(PageNo, 1);
}

TEST(Hud, MusicRuleRestartsTheMenuMusicOnlyAfterItsOwnMusicLevels) {
    for (int level = 1; level <= 20; ++level) {
        Game g;
        ViewNo = level;
        auto& audio = eng::AudioEngine::get();
        // Cleared just before the rule runs, so music started while the Game was being built is
        // not mistaken for a restart.
        audio.clearRecentCalls();
        game::musicRule();
        bool restarted = false;
        for (auto& c : audio.recentCalls())
            if (c.kind == eng::AudioCall::Kind::Music && c.name == "BgMusic.mp3" && c.loop) restarted = true;
        EXPECT_EQ(restarted, level == 11 || level == 12 || level == 17) << level;
    }
}

TEST(Hud, ThrottledSoundPlaysOncePerInterval) {
    Game g;
    eng::Director::instance().runWithScene(game::createSceneOf<HudScene>());
    g.step();
    auto* hud = static_cast<HudScene*>(g.layer())->hud;
    auto& audio = eng::AudioEngine::get();
    audio.clearRecentCalls();
    hud->playRepetSound("tap button.mp3", 0.5f);
    unsigned first = onSound;
    hud->playRepetSound("tap button.mp3", 0.5f);
    // An unchanged onSound and a single recorded call show that the second request, made in the
    // same frame, was dropped rather than played again.
    EXPECT_EQ(onSound, first);
    EXPECT_EQ(audio.recentCalls().size(), 1u);
    g.seconds(0.6);
    hud->playRepetSound("tap button.mp3", 0.5f);
    EXPECT_EQ(audio.recentCalls().size(), 2u);
}

TEST(Hud, AThrottleLeftUpByALevelThatWasLeftDoesNotSilenceTheNextLevel) {
    Game g;
    eng::Director::instance().runWithScene(game::createSceneOf<HudScene>());
    g.step();
    static_cast<HudScene*>(g.layer())->hud->playRepetSound("towel rub.mp3", 0.75f);
    // The player leaves at once (the back key): the HUD and its pending guard go with the scene.
    eng::Director::instance().replaceScene(game::createSceneOf<HudScene>());
    // The step carries out the replacement, so g.layer() below is the new scene. Far less than
    // 0.75 s has passed, so a throttle that outlived its HUD would still block the sound.
    g.step();
    auto& audio = eng::AudioEngine::get();
    audio.clearRecentCalls();
    static_cast<HudScene*>(g.layer())->hud->playRepetSound("towel rub.mp3", 0.75f);
    EXPECT_EQ(audio.recentCalls().size(), 1u) << "the new level's tool is heard";
}

TEST(SceneKit, ParkedNodeIsNeverHitAndScaleZeroHasNoArea) {
    auto s = eng::Sprite::create("uiNext.png");
    s->setPosition(game::kParkPosition);
    // The outer points lie beyond the 320 units that the tallest screen worked above adds below 0
    // and above 1024.
    for (eng::Vec2 p : {eng::Vec2{0, -400}, eng::Vec2{384, 512}, eng::Vec2{768, 1400}})
        EXPECT_FALSE(game::inside(s.get(), p));
    s->setPosition(100, 100);
    EXPECT_TRUE(game::inside(s.get(), {100, 100}));
    // At scale 0 the box shrinks to the very point tested, which a plain inclusive bounds check
    // would still accept. The HUD hides its buttons this way, so such a node must not answer a
    // tap.
    s->setScale(0);
    EXPECT_FALSE(game::inside(s.get(), {100, 100}));
}

TEST(LevelChain, InterludeDecodesTheNextLevelsPicturesWhileItWaits) {
    Game g(768, 1024, false);
    isSplashScreen = false;
    // The cache is shared by the whole process, so pictures left by an earlier test would make the
    // checks below meaningless.
    eng::TextureCache::instance().removeAll();
    NextScene(10);
    g.step();
    EXPECT_FALSE(eng::TextureCache::instance().contains("SVtowel.png"));
    g.seconds(3);
    EXPECT_EQ(g.scene(), "Loading");
    EXPECT_TRUE(eng::TextureCache::instance().contains("SVtowel.png")) << "the level's pictures are ready before it opens";
    g.seconds(1.2);
    EXPECT_EQ(g.scene(), "FaceSpa");
}

namespace {
// Searches depth first, starting with the node itself, and returns null if no HUD is found. The
// node must not be null, since its children are read.
CommonClass* hudOf(eng::Node* node) {
    if (auto* hud = dynamic_cast<CommonClass*>(node)) return hud;
    for (eng::Node* child : node->children())
        if (CommonClass* hud = hudOf(child)) return hud;
    return nullptr;
}
}  // namespace

TEST(LevelChain, ALevelOpenedByItsCodeLeadsBackToItsOwnPageOfTheMap) {
    // An odd and an even level past the first page: the map must show the level's page, not page 0.
    for (int level : {7, 14}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Game g(768, 1024, false);
        g.start(level);
        ASSERT_NE(g.layer(), nullptr);
        CommonClass* hud = hudOf(g.layer());
        ASSERT_NE(hud, nullptr);
        g.seconds(0.5);
        g.h.tap(centre(hud->levelButton));
        // Waits at most 8 s, enough for the button's bounce and the 4 s interlude. If the map
        // never opens, the loop ends and the assertion after it reports the scene reached.
        for (int i = 0; i < 60 * 8 && g.scene() != "LevelScreen"; ++i) g.step();
        ASSERT_EQ(g.scene(), "LevelScreen");
        g.seconds(0.1);
        auto* map = dynamic_cast<LevelScreen*>(g.layer());
        ASSERT_NE(map, nullptr);
        // The content moves left as pages advance, so the offset is negated, divided by the page
        // width and rounded. Level 14 expects an offset of -6 widths: 6 + 0.5 is cut to 6, which
        // is (14 - 1) / 2.
        int showing = static_cast<int>(-map->pageView->contentOffset().x / map->pageView->viewSize().width + 0.5f);
        EXPECT_EQ(showing, (level - 1) / 2);
        EXPECT_EQ(PageNo, (level - 1) / 2);
    }
}

TEST(LevelChain, EveryScenesTimeCountsForTheLevelCodeItBelongsTo) {
    Game g(768, 1024, false);
    struct Case { const char* scene; int viewNo, code; };
    // The first four rows keep ViewNo at 7 yet expect a code of their own, so time spent in menus
    // and interludes is not charged to the last level. The level scenes take their code from
    // ViewNo.
    const Case cases[] = {
        {"Loading", 7, game::kInterludeCode},
        {"LevelScreen", 7, 0},
        {"NamePopup", 7, 50},
        {"MainScreen", 7, 100},
        {"TeaMaking", 1, 1},
        {"ProposalView", 1, 1},     // the follow-up scene belongs to the level that opened it
        {"HaldiView", 6, 6},        // one scene class, two levels
        {"MehndiView", 12, 12},
        {"DecorationView", 11, 11},
    };
    for (const Case& c : cases) {
        ViewNo = c.viewNo;
        EXPECT_EQ(game::levelCodeOfScene(c.scene), c.code) << c.scene;
    }
}

TEST(Launch, TheBackgroundPausesTheSceneLoopAndTheSoundAndTheForegroundResumesWhatItPaused) {
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "music the player switched off" : "music playing");
        Game g(768, 1024, false);
        AppDelegate app;  // its hooks, as the frame loop calls them
        auto& d = eng::Director::instance();
        d.onBackground = [&app] { app.applicationDidEnterBackground(); };
        d.onForeground = [&app] { app.applicationWillEnterForeground(); };
        g.start(100);
        auto& audio = eng::AudioEngine::get();
        audio.playMusic("BgMusic.mp3", true);
        ASSERT_TRUE(audio.isMusicPlaying());
        if (switchedOff) audio.pauseMusic();
        g.seconds(0.5);

        const double before = d.time();
        // The event is only queued; the director takes it up while the following frames are
        // stepped.
        d.queueInput({eng::InputEvent::Type::Background});
        g.seconds(2);
        EXPECT_EQ(d.time(), before) << "nothing moves in the background";
        EXPECT_TRUE(audio.isMusicPaused());
        EXPECT_TRUE(audio.effectsPaused());

        d.queueInput({eng::InputEvent::Type::Foreground});
        g.seconds(1);
        EXPECT_GT(d.time(), before + 0.9);
        // Coming back must not start music that was already paused before the background. Effects
        // resume in both cases, as only the background had paused them.
        EXPECT_EQ(audio.isMusicPaused(), switchedOff);
        EXPECT_FALSE(audio.effectsPaused());
        // The director outlives app, which both hooks capture by reference, so they are removed
        // before app goes out of scope.
        d.onBackground = d.onForeground = nullptr;
    }
}
