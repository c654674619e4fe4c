#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/PageView.h"
#include "game/GameFixture.h"
#include "menus/LevelScreen.h"
#include "support/WarningLog.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"

namespace {

enum class Arrow { Next, Back };

struct Frame {
    int w, h;
};
constexpr Frame kFrames[] = {{768, 1024}, {1080, 1920}};  // compact layout and tall layout

std::string frameName(Frame f) { return std::to_string(f.w) + "x" + std::to_string(f.h); }

// The names of the usage events the host has been sent, in order.
std::vector<std::string> usageEvents() {
    std::vector<std::string> names;
    for (const auto& entry : host::journal())
        if (entry.value("call", "") == "log_event") names.push_back(entry.value("name", ""));
    return names;
}

// The level map opened on `page`, as the level chain opens it.
struct MapGame {
    gametest::Game g;
    // The map is all logic: the null device keeps these tests fast.
    // `setUp` runs once the frame is booted, before the map opens.
    explicit MapGame(int page, Frame f = kFrames[0], const std::function<void()>& setUp = {}) : g(f.w, f.h, false) {
        if (setUp) setUp();
        PageNo = page;
        g.start(0);
        g.seconds(0.1);  // the map turns to PageNo shortly after it opens
    }
    LevelScreen* map() const { return dynamic_cast<LevelScreen*>(g.layer()); }
    eng::Sprite* arrow(Arrow a) const { return a == Arrow::Next ? map()->nextArrow : map()->backArrow; }
    bool shown(Arrow a) const { return arrow(a)->opacity() == 255; }
    int pageShowing() const {
        return static_cast<int>(-map()->pageView->contentOffset().x / map()->pageView->viewSize().width + 0.5f);
    }
    // A tap on the centre of a node, wherever it sits in the tree.
    void tapNode(eng::Node* n) {
        eng::Size s = n->contentSize();
        g.tapLayout(g.layer()->convertToNodeSpace(n->convertToWorldSpace({s.width / 2, s.height / 2})));
    }
    void tapLevel(int level) { tapNode(map()->levelButtons[level - 1]); }
    void tapArrow(Arrow a) { tapNode(arrow(a)); }
};

}  // namespace

TEST(LevelScreen, ItsFirstFrameAlreadyShowsThePageOfPageNo) {
    // Coming back from a level the map must not show page 0 for a frame before it turns.
    for (int page : {0, 3, 9}) {
        gametest::Game g(768, 1024, false);
        PageNo = page;
        g.start(0);  // set-up and the first frame, nothing more
        auto* map = dynamic_cast<LevelScreen*>(g.layer());
        ASSERT_NE(map, nullptr);
        EXPECT_FLOAT_EQ(-map->pageView->contentOffset().x, page * map->pageView->viewSize().width) << page;
        EXPECT_FALSE(map->pageView->isScrolling()) << page;
    }
}

TEST(LevelScreen, OpensOnThePageOfPageNoWithTheArrowsThatLeadSomewhere) {
    struct Case {
        int pageNo;
        int pageShown;
        bool next, back;
    };
    const Case cases[] = {
        {0, 0, true, false},   // first visit after the main menu
        {4, 4, true, true},
        {9, 9, false, true},
        {10, 0, false, true},  // after the last level: no page 10, the view stays on page 0
    };
    for (const Case& c : cases) {
        SelectedMehndi = 3;
        MapGame t(c.pageNo);
        SCOPED_TRACE("PageNo " + std::to_string(c.pageNo));
        ASSERT_EQ(t.g.scene(), "LevelScreen");
        EXPECT_EQ(t.pageShowing(), c.pageShown);
        EXPECT_EQ(t.shown(Arrow::Next), c.next);
        EXPECT_EQ(t.shown(Arrow::Back), c.back);
        EXPECT_EQ(PageNo, c.pageNo);
        EXPECT_EQ(SelectedMehndi, 0);
    }
}

TEST(LevelScreen, ArrowsTurnOnePageAndHideAtTheEndsInBothLayouts) {
    struct Case {
        const char* what;
        int pageNo;
        Arrow pressed;
        int pageNoAfter, pageShown;
        bool next, back;
    };
    const Case cases[] = {
        {"next from page 8 reaches the last page", 8, Arrow::Next, 9, 9, false, true},
        {"back from page 1 reaches the first page", 1, Arrow::Back, 0, 0, true, false},
        {"next in the middle", 4, Arrow::Next, 5, 5, true, true},
        {"back after the last level", 10, Arrow::Back, 9, 9, true, true},
        {"hidden back arrow on page 0", 0, Arrow::Back, 0, 0, true, false},
        {"hidden next arrow on page 9", 9, Arrow::Next, 9, 9, false, true},
    };
    for (Frame f : kFrames) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + frameName(f));
            MapGame t(c.pageNo, f);
            t.tapArrow(c.pressed);
            t.g.seconds(0.6);
            EXPECT_EQ(PageNo, c.pageNoAfter);
            EXPECT_EQ(t.pageShowing(), c.pageShown);
            EXPECT_EQ(t.shown(Arrow::Next), c.next);
            EXPECT_EQ(t.shown(Arrow::Back), c.back);
        }
    }
}

TEST(LevelScreen, ArrowTapDuringItsPressBounceIsIgnored) {
    MapGame t(2);
    t.tapArrow(Arrow::Next);
    t.tapArrow(Arrow::Next);
    EXPECT_EQ(PageNo, 3);
    t.g.seconds(0.5);  // the bounce is over, only the pulse runs
    t.tapArrow(Arrow::Next);
    EXPECT_EQ(PageNo, 4);
    t.g.seconds(0.5);
    EXPECT_EQ(t.pageShowing(), 4);
}

TEST(LevelScreen, LevelTapLogsTheLevelNameAndOpensItThroughTheInterlude) {
    struct Case {
        int level;
        const char* event;
    };
    const Case cases[] = {{5, "BridalHaldi"}, {6, "GroomHaldi"}, {8, "BoyFaceSpa"}, {10, "FaceSpa"}};
    for (Frame f : kFrames) {
        for (const Case& c : cases) {
            SCOPED_TRACE("level " + std::to_string(c.level) + " at " + frameName(f));
            MapGame t((c.level - 1) / 2, f);
            t.tapLevel(c.level);
            EXPECT_EQ(ViewNo, c.level);
            EXPECT_EQ(usageEvents(), std::vector<std::string>{c.event});
            EXPECT_EQ(t.g.scene(), "LevelScreen");  // the burst plays first
            t.g.seconds(1.1);
            EXPECT_EQ(t.g.scene(), "Loading");
            EXPECT_EQ(tempNext, c.level);
        }
    }
}

TEST(LevelScreen, SecondLevelTapWithinASecondOpensOnlyTheFirst) {
    MapGame t(2);
    t.tapLevel(6);
    t.g.seconds(0.3);
    t.tapLevel(5);
    EXPECT_EQ(ViewNo, 6);
    EXPECT_EQ(usageEvents(), std::vector<std::string>{"GroomHaldi"});
    t.g.seconds(1.0);
    EXPECT_EQ(t.g.scene(), "Loading");
    EXPECT_EQ(tempNext, 6);
}

TEST(LevelScreen, HomeButtonLeadsToTheMainMenuAndEndsLevelChoice) {
    for (Frame f : kFrames) {
        SCOPED_TRACE(frameName(f));
        MapGame t(0, f);
        t.tapNode(t.map()->homeButton);
        t.tapLevel(1);  // too late: home was chosen
        t.g.seconds(0.5);
        EXPECT_EQ(t.g.scene(), "Loading");
        EXPECT_EQ(tempNext, 100);
        EXPECT_TRUE(usageEvents().empty());
    }
}

TEST(LevelScreen, BackKeyListensAfterTwoSecondsAndGoesHome) {
    MapGame t(3);
    t.g.h.keyRelease(eng::KeyCode::Back);
    t.g.step();
    EXPECT_EQ(t.g.scene(), "LevelScreen");
    t.g.seconds(2.0);
    t.g.h.keyRelease(eng::KeyCode::Back);
    t.g.step();
    EXPECT_EQ(t.g.scene(), "Loading");
    EXPECT_EQ(tempNext, 100);
}

TEST(LevelScreen, OpenPopupTakesTheBackKeyAndBlocksTheMap) {
    MapGame t(3);
    t.g.seconds(2.1);
    t.map()->addChild(eng::Node::create(), 2000, game::kPopupTag);
    t.tapArrow(Arrow::Next);
    t.tapLevel(7);
    EXPECT_EQ(PageNo, 3);
    EXPECT_TRUE(usageEvents().empty());

    t.g.h.keyRelease(eng::KeyCode::Back);
    t.g.step();
    EXPECT_EQ(t.map()->childByTag(game::kPopupTag), nullptr);
    EXPECT_EQ(t.g.scene(), "LevelScreen");
    t.g.seconds(0.5);  // the refused arrow tap started no bounce, so it answers now
    t.tapArrow(Arrow::Next);
    EXPECT_EQ(PageNo, 4);
}

// The built-in player's map script, through real input: it waits out each arrow's bounce while it turns
// to the target's page, then opens the target.
TEST(LevelScreenAutoplay, TurnsToTheTargetPageAndOpensTheTarget) {
    struct Case {
        int pageNo, target;
    };
    const Case cases[] = {{0, 6}, {0, 10}, {10, 5}, {6, 8}};
    for (Frame f : {kFrames[0], kFrames[1]}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("page " + std::to_string(c.pageNo) + " to level " + std::to_string(c.target) + " at " +
                         frameName(f));
            MapGame t(c.pageNo, f);
            game::registerPlayScript("LevelScreen", [&c] { return levelScreenScript(c.target); });
            game::Autoplayer player({});
            for (int frame = 0; frame < 15 * 60 && t.g.scene() == "LevelScreen"; ++frame) {
                player.frame(eng::Director::instance().time());
                t.g.step();
            }
            EXPECT_EQ(PageNo, (c.target - 1) / 2);
            EXPECT_EQ(ViewNo, c.target);
            EXPECT_EQ(tempNext, c.target);
            EXPECT_EQ(t.g.scene(), "Loading");
        }
    }
    registerLevelScreenScript();
}

TEST(LevelScreenAutoplay, ClosesAFullScreenAdInAWindowBeforeItTaps) {
    // In a window the test interstitial is drawn over the map and swallows every touch; the built-in
    // player must close it (as a person would) before its taps, or the run stops on the map.
    MapGame t(0);
    host::settings().headless = false;
    host::settings().interstitialSeconds = 60;  // it would not close by itself in time
    CorvelHelper::showInterstitial();
    ASSERT_TRUE(host::ads().coversScreen());
    game::registerPlayScript("LevelScreen", [] { return levelScreenScript(6); });
    game::Autoplayer player({});
    for (int frame = 0; frame < 15 * 60 && t.g.scene() == "LevelScreen"; ++frame) {
        player.frame(eng::Director::instance().time());
        t.g.step();
    }
    EXPECT_FALSE(host::ads().coversScreen());
    EXPECT_EQ(ViewNo, 6);
    EXPECT_EQ(t.g.scene(), "Loading");
    host::settings().headless = true;
    registerLevelScreenScript();
}

TEST(LevelScreenAutoplay, NothingLeftToPlayEndsTheRun) {
    MapGame t(4);
    game::registerPlayScript("LevelScreen", [] { return levelScreenScript(0); });
    game::Autoplayer player({});
    for (int frame = 0; frame < 60 && !player.finished(); ++frame) {
        player.frame(eng::Director::instance().time());
        t.g.step();
    }
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(t.g.scene(), "LevelScreen");
    EXPECT_TRUE(usageEvents().empty());
    registerLevelScreenScript();
}

TEST(LevelScreenAutoplay, WithRoundsEveryLevelComesBackOnlyAfterAllWerePlayed) {
    MapGame t(0);
    std::vector<int> built;
    for (int code = 1; code <= 20; ++code)
        if (game::findLevel(code)) built.push_back(code);
    ASSERT_GE(built.size(), 2u);
    game::Autoplayer::Options o;
    o.rounds = 2;
    game::Autoplayer player(o);
    std::vector<int> order;
    for (int code = game::autoplayTargetLevel(); code != 0 && order.size() < 3 * built.size();
         code = game::autoplayTargetLevel()) {
        order.push_back(code);
        game::autoplayMarkPlayed(code);
        EXPECT_EQ(game::autoplayRound(), order.size() <= built.size() ? 1 : 2) << "after level " << code;
    }
    std::vector<int> twice = built;
    twice.insert(twice.end(), built.begin(), built.end());
    EXPECT_EQ(order, twice);
}

// ---------------------------------------------------------------- levels not built yet

namespace {

// The table as installed, with one level's scene taken away (as every level was before it was built).
void withdrawScene(int code) {
    std::vector<game::LevelRow> rows = game::levelTable();
    for (game::LevelRow& r : rows)
        if (r.code == code) r.createScene = nullptr;
    game::installLevelTable(std::move(rows));
}

bool played(const std::string& name) {
    for (const eng::AudioCall& c : eng::AudioEngine::get().recentCalls())
        if (c.name == name) return true;
    return false;
}

}  // namespace

TEST(LevelScreenComing, ACardWithoutASceneIsDimmedAndATapOnItIsRefusedSoftly) {
    for (Frame f : kFrames) {
        SCOPED_TRACE(frameName(f));
        MapGame t(2, f, [] { withdrawScene(5); });
        eng::Button* coming = t.map()->levelButtons[4];
        eng::Button* built = t.map()->levelButtons[5];
        EXPECT_EQ(coming->opacity(), game::kDone);
        EXPECT_EQ(built->opacity(), 255);
        EXPECT_EQ(coming->parent()->children().size(), 4u) << "the two cards and the note on one of them";

        eng::Vec2 rest = coming->position();
        eng::AudioEngine::get().clearRecentCalls();
        for (int i = 0; i < 4; ++i) t.tapLevel(5);  // a few quick taps
        EXPECT_TRUE(played("Coming soon.mp3"));
        t.g.seconds(1.2);
        EXPECT_EQ(t.g.scene(), "LevelScreen") << "nothing opens";
        EXPECT_TRUE(usageEvents().empty());
        EXPECT_EQ(coming->position(), rest) << "the shake ends where it began";

        t.tapLevel(6);  // the map still answers
        t.g.seconds(1.1);
        EXPECT_EQ(tempNext, 6);
        EXPECT_EQ(usageEvents(), std::vector<std::string>{"GroomHaldi"});
    }
}

TEST(LevelScreenComing, TheChainGivenACodeWithoutASceneSaysSoAndReturnsToTheMap) {
    struct Case {
        int code;
        bool hasRow;
    } cases[] = {{5, true}, {33, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.code);
        gametest::Game g(768, 1024, false);
        withdrawScene(5);
        isSplashScreen = false;
        testsupport::WarningLog warnings;
        NextScene(c.code);
        g.seconds(4.2);
        EXPECT_EQ(g.scene(), "LevelScreen");
        EXPECT_EQ(tempNext, 0);
        ASSERT_EQ(warnings.count(), 1u);
        EXPECT_NE(warnings.lines[0].find("level code " + std::to_string(c.code) + " has no scene"), std::string::npos)
            << warnings.lines[0];
    }
}
