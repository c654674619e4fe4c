// The ceremony levels played by their scripts through the real touch path, from the level chain's scene
// (and its follow-up scene) to the celebration and back to the level map.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/Autoplay.h"
#include "app/LevelChain.h"
#include "engine/scene/Director.h"

TEST(CeremonyAutoplay, ScriptsPlayTheCeremonyLevelsToTheMap) {
    struct Case {
        int level;
        std::vector<std::string> scenes;
    };
    const Case cases[] = {
        {1, {"TeaMaking", "ProposalView", "Loading", "LevelScreen"}},
        {2, {"SagunView", "Loading", "LevelScreen"}},
        {3, {"RingView", "Angagement", "Loading", "LevelScreen"}},
        {7, {"UpharView", "Loading", "LevelScreen"}},
        {15, {"BaratView", "Loading", "LevelScreen"}},
        {16, {"MarriageCertificate", "Loading", "LevelScreen"}},
        {17, {"Vidai", "Loading", "LevelScreen"}},
        {18, {"BedRoom", "Loading", "LevelScreen"}},
        {19, {"FirstNight", "Loading", "LevelScreen"}},
        {20, {"Cooking", "EatingView", "Loading", "LevelScreen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        gametest::Game g(768, 1024, false);
        game::registerAllPlayScripts();  // the rows' scripts, once the fixture has installed the table
        game::Autoplayer player({.shotsDir = "", .onlyLevel = c.level, .onMilestone = {}});
        g.start(c.level);
        std::vector<std::string> seen;
        for (int f = 0; f < 60 * 120 && !player.finished(); ++f) {
            player.frame(eng::Director::instance().time());
            g.step();
            if (seen.empty() || seen.back() != g.scene()) seen.push_back(g.scene());
        }
        EXPECT_TRUE(player.finished());
        EXPECT_EQ(seen, c.scenes);
        for (const std::string& line : player.log()) EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    }
}
