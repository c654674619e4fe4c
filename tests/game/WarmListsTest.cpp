// The generated picture lists at run time: reading them, the art-folder fallback of a code without one,
// and the texture cache across a scene change (what the new scene uses stays loaded, the rest goes).
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/GameState.h"
#include "app/LevelChain.h"
#include "app/WarmLists.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "scenes/Levels.h"
#include "support/WarningLog.h"

namespace fs = std::filesystem;

namespace {

// Two tiny levels over a folder of small pictures; each level's scene shows the pictures it is given.
struct TwoLevels {
    // Declared first, the harness is already running when the constructor body uses the file and
    // texture singletons, and it is destroyed only after the destructor body has emptied the
    // cache.
    eng::Harness h{eng::Harness::Options{768, 1024, false, true}};
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("velmora-warm-" + std::to_string(::getpid()));

    TwoLevels() {
        fs::create_directories(dir / "Art");
        for (const char* n : {"first.png", "shared.png", "second.png", "unlisted.png", "stale.png", "later.png"}) {
            eng::Image img(4, 4);
            for (auto& b : img.rgba) b = 255;
            eng::savePng(img, (dir / "Art" / n).string());
        }
        auto& files = eng::FileUtils::instance();
        files.setResourceRoot(dir.string());
        files.setSearchPaths({"Art"});
        // The cache is shared by the whole process, so textures of an earlier test could otherwise
        // pass for loaded ones here.
        eng::TextureCache::instance().removeAll();
        // Levels 1 and 2 both show unlisted.png, which neither list below names. Level 3 has a row
        // here but no list, so it takes the art-folder path.
        game::installLevelTable({row(1, {"first.png", "shared.png", "unlisted.png"}),
                                 row(2, {"shared.png", "second.png", "unlisted.png"}),
                                 row(3, {"first.png"})});
        // later.png is named only under level 2's "later" part and no scene shows it, so nothing
        // but that entry can account for its staying loaded.
        game::WarmLists::instance().load(R"({"lists": {
            "1": {"scene": "A", "pictures": ["first.png", "shared.png"]},
            "2": {"scene": "B", "pictures": ["shared.png", "second.png"], "later": ["later.png"]}}})",
                                         "the test's lists");
    }
    // The lists and the level table are process-wide, so the test's lists are forgotten and the
    // game's own levels are installed again for whatever test runs next.
    ~TwoLevels() {
        eng::TextureCache::instance().removeAll();
        game::WarmLists::instance().forget();
        game::installLevels();
        fs::remove_all(dir);
    }

    static game::LevelRow row(int code, std::vector<std::string> pictures) {
        // The lambda copies the names because it runs long after row() has returned, when a level
        // is opened, and may run again when the same level is opened twice.
        return {.code = code, .sceneClass = "Pictures",
                .createScene = [pictures] {
                    auto scene = eng::Scene::create();
                    for (auto& p : pictures) scene->addChild(eng::Sprite::create(p));
                    return scene;
                },
                .artFolders = {"Art"}};
    }

    // As the level chain does it: the last scene gives way to an interlude, which then builds the code's.
    void open(int code) {
        // NextScene1 takes no argument: the code travels through tempNext, which has to be set
        // before the call. The step before it lets the empty scene take over from the last level,
        // and the step after it lets the change to the new level happen.
        h.run(eng::Scene::create());
        h.step();
        tempNext = code;
        NextScene1();
        h.step();
    }
};

}  // namespace

// All cases load into the same singleton and then ask for code 7. The two unreadable texts come
// after cases that did fill code 7, so their expected zeros also show that a failed load leaves no
// earlier list behind.
TEST(WarmLists, ReadsListsAndSaysWhyWhenItCannot) {
    testsupport::WarningLog log;
    auto& lists = game::WarmLists::instance();
    struct Case {
        const char* what;
        const char* json;
        bool readable;
        size_t warmed, later, warnings;
    };
    const Case cases[] = {
        {"a list", R"({"lists": {"7": {"pictures": ["a.png", "b.png"], "later": ["c.png"]}}})", true, 2, 1, 0},
        {"no later part", R"({"lists": {"7": {"pictures": ["a.png"]}}})", true, 1, 0, 0},
        {"a key that is no code is skipped", R"({"lists": {"x7": {"pictures": []}, "7": {"pictures": ["a.png"]}}})",
         true, 1, 0, 1},
        {"names that are not text are skipped", R"({"lists": {"7": {"pictures": ["a.png", 3, ""]}}})", true, 1, 0, 0},
        {"cut short", R"({"lists": {"7": {"pictur)", false, 0, 0, 1},
        {"not the expected shape", R"([1, 2, 3])", false, 0, 0, 1},
    };
    for (const Case& k : cases) {
        // Warnings are counted per case, so those of the case before must go first.
        log.lines.clear();
        EXPECT_EQ(lists.load(k.json, "lists.json"), k.readable) << k.what;
        const auto* warmed = lists.picturesFor(7);
        const auto* later = lists.laterFor(7);
        // A null result counts as an empty list, so a code without an entry and an entry without
        // names both pass as 0.
        EXPECT_EQ(warmed ? warmed->size() : 0, k.warmed) << k.what;
        EXPECT_EQ(later ? later->size() : 0, k.later) << k.what;
        EXPECT_EQ(log.count(), k.warnings) << k.what;
        // The second argument of load() has to turn up in each warning, so that a reader of the
        // log knows which text was meant.
        for (auto& line : log.lines) EXPECT_NE(line.find("lists.json"), std::string::npos) << line;
    }
    lists.forget();
}

TEST(WarmLists, CodeWithoutAListWarmsItsArtFoldersAndSaysSo) {
    TwoLevels game;
    testsupport::WarningLog log;
    const game::LevelRow* third = game::findLevel(3);
    ASSERT_TRUE(third);
    auto pictures = game::picturesToWarm(*third);
    // The exact comparison fixes the order as well: the folder's six pictures by name, including
    // those that no scene shows.
    EXPECT_EQ(pictures, (std::vector<std::string>{"first.png", "later.png", "second.png", "shared.png", "stale.png",
                                                  "unlisted.png"}));
    ASSERT_EQ(log.count(), 1u);
    EXPECT_NE(log.lines[0].find("level code 3"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("Art"), std::string::npos) << log.lines[0];
    game::picturesToWarm(*third);
    EXPECT_EQ(log.count(), 1u) << "one line per code";
    // A code with a list gets just its "pictures", in the order written; later.png and
    // unlisted.png are not added.
    EXPECT_EQ(game::picturesToWarm(*game::findLevel(2)), (std::vector<std::string>{"shared.png", "second.png"}));
}

TEST(WarmLists, SceneChangeKeepsWhatTheNewSceneUsesAndDropsTheRest) {
    TwoLevels game;
    auto& cache = eng::TextureCache::instance();
    game.open(1);
    auto shared = cache.get("shared.png");
    auto unlisted = cache.get("unlisted.png");  // used by both scenes, in neither list
    // Only the bare addresses are kept for the comparison. The handles are given up before the
    // scene changes, because a handle held by the test would itself count as a use and keep the
    // texture alive.
    auto* sharedAt = shared.get();
    auto* unlistedAt = unlisted.get();
    shared.reset();
    unlisted.reset();
    cache.get("stale.png");   // left over from somewhere else, in no list
    cache.get("second.png");  // warmed by the interlude for level 2
    // Taken after second.png is loaded, so any rise during the next open() means that a picture
    // level 2 needs was decoded again.
    const auto decodedBefore = cache.decodes().pictures;

    game.open(2);
    EXPECT_EQ(cache.decodes().pictures, decodedBefore) << "level 2 found all its pictures loaded";
    EXPECT_EQ(cache.get("shared.png").get(), sharedAt);
    EXPECT_EQ(cache.get("unlisted.png").get(), unlistedAt) << "in use by the new scene when the cache let go";
    EXPECT_FALSE(cache.contains("stale.png"));

    game.open(1);  // level 2's scene is gone now, and level 1 has no use for its own pictures
    EXPECT_FALSE(cache.contains("second.png"));
    EXPECT_TRUE(cache.contains("first.png"));
}

// No scene shows later.png, so being in use cannot save it. It survives the change to level 2
// through that level's "later" list and goes on the change to level 1, whose list has no such
// part.
TEST(WarmLists, LaterPicturesOfTheCodeStayAcrossItsChange) {
    TwoLevels game;
    auto& cache = eng::TextureCache::instance();
    game.open(1);
    cache.get("later.png");
    game.open(2);
    EXPECT_TRUE(cache.contains("later.png")) << "level 2 may pick it";
    game.open(1);
    EXPECT_FALSE(cache.contains("later.png"));
}
