// A whole run of the program, driven by a replay file as a player would: launch, the menu, the names
// form, paging the map and home again; checked through the state dump and the usage events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameState.h"
#include "GameFixture.h"

namespace fs = std::filesystem;

namespace {

// Each test writes or names its inputs in a fresh folder, calls game::runGame in this process and
// then judges the run by what it left: exit code, stderr text, state dump, event log or recorded
// input. The replay is JSON lines in time order, with taps converted from layout to window
// coordinates. Globals outlive a run, so the replay tests reset the game state and install the
// levels before each one. The first test plays the same route on two screen shapes, the second
// compares recorded input with its source, and the third asks for scene codes that do not exist.
struct Frame { int w, h; };

// Layout coordinates of a scene's layer to design window coordinates on this screen.
eng::Vec2 toWindow(eng::Vec2 p, Frame f) {
    // Scaling is about the design centre (384, 512), so that point maps to itself. With an iSx of
    // 0.8, x = 660 becomes 384 + 276 * 0.8 = 604.8.
    auto a = game::computeAdaptation(static_cast<float>(f.w), static_cast<float>(f.h));
    return {384 + (p.x - 384) * a.iSx, 512 + (p.y - 512) * a.iSy};
}

// Writes one JSON object per line. Callers pass rising times, since nothing here sorts them.
struct ReplayWriter {
    Frame frame;
    std::ofstream out;
    void tap(double t, eng::Vec2 layout) {
        eng::Vec2 w = toWindow(layout, frame);
        out << nlohmann::json{{"t", t}, {"touch", "down"}, {"x", w.x}, {"y", w.y}}.dump() << "\n";
        // The release comes 0.05 s after the press, three frames at 60 per second, so the two fall
        // on different frames.
        out << nlohmann::json{{"t", t + 0.05}, {"touch", "up"}, {"x", w.x}, {"y", w.y}}.dump() << "\n";
    }
    void text(double t, const std::string& s) { out << nlohmann::json{{"t", t}, {"text", s}}.dump() << "\n"; }
};

}  // namespace

TEST(ReplayRun, LaunchToTheMapAndBackHomeOnTwoScreenShapes) {
    for (Frame f : {Frame{768, 1024}, Frame{1080, 1920}}) {
        auto dir = gametest::freshWritable();
        auto a = game::computeAdaptation(static_cast<float>(f.w), static_cast<float>(f.h));
        // The map's arrows sit at one of two heights depending on this margin, so the taps below
        // must follow the same choice.
        bool compact = a.iDiffY < 100;
        {
            // The inner scope closes the stream, which flushes the replay to disk before runGame
            // opens it.
            ReplayWriter r{f, std::ofstream(dir / "replay.jsonl")};
            r.tap(4.0, {374, 305});  // play, once it has slid in
            double t = 9.0;          // the names form, after the 4 s interlude
            const std::pair<eng::Vec2, const char*> boxes[] = {
                {{394, 668}, "Adil"}, {{393, 507}, "Sana"}, {{240, 326}, "12"}, {{383, 326}, "3"}, {{547, 327}, "2027"}};
            // Each box is tapped to take the focus and gets its text 0.2 s later. Five boxes at
            // 0.5 s each move t from 9.0 to 11.5.
            for (auto& [p, s] : boxes) {
                r.tap(t, p);
                r.text(t + 0.2, s);
                t += 0.5;
            }
            r.tap(t + 0.2, {384, 240});  // next
            eng::Vec2 nextArrow = compact ? eng::Vec2{660, 104} : eng::Vec2{660, 258};
            eng::Vec2 backArrow = compact ? eng::Vec2{108, 104} : eng::Vec2{108, 258};
            // With t at 11.5, next is pressed at 11.7 and the map is first touched at 17.0. The
            // home tap then falls at 21.0, well inside the 30 s run.
            double map = t + 5.5;
            r.tap(map, nextArrow);
            r.tap(map + 1, nextArrow);  // page of levels 5 and 6
            r.tap(map + 2, backArrow);
            r.tap(map + 3, backArrow);  // page of levels 1 and 2
            // The home button hangs from the top edge, so its height moves with iDiffYBtn: a value
            // of 125 puts it at y = 966.8.
            r.tap(map + 4, {57.2f, a.iDiffYBtn - 125 + 1024 - 57.2f});  // home
        }
        game::Options o;
        o.headless = true;
        o.frameW = f.w;
        o.frameH = f.h;
        o.seed = 7;
        o.seedGiven = true;
        o.writable = dir.string();
        o.resources = VELMORA_RESOURCE_DIR;
        o.replayFile = (dir / "replay.jsonl").string();
        o.dumpStateFile = (dir / "state.json").string();
        o.quitAfter = 30;
        o.host.headless = true;
        // The loop runs the program twice in one process, so names and page number from the first
        // shape must not reach the second.
        game::resetGameState();
        game::installLevels();
        ASSERT_EQ(game::runGame(o), 0);

        std::ifstream dumpFile(dir / "state.json");
        ASSERT_TRUE(dumpFile) << "no state dump";
        auto dump = nlohmann::json::parse(dumpFile);
        EXPECT_EQ(dump["scene"], "MainScreen") << f.w << "x" << f.h;
        // The five boxes fill entries 1 to 5 in the order they were typed; entry 0 is not checked.
        EXPECT_EQ(dump["state"]["editName"][1], "Adil");
        EXPECT_EQ(dump["state"]["editName"][2], "Sana");
        EXPECT_EQ(dump["state"]["editName"][3], "12");
        EXPECT_EQ(dump["state"]["editName"][4], "3");
        EXPECT_EQ(dump["state"]["editName"][5], "2027");
        EXPECT_EQ(dump["state"]["PageNo"], 0);
        // The run's frames by level code: the splash and interludes, the menu, the names form, the map.
        long frames = 0;
        for (auto& [code, n] : dump["frames_by_level"].items()) {
            EXPECT_TRUE(code == "-1" || code == "100" || code == "50" || code == "0") << code;
            frames += n.get<long>();
        }
        // The default of 0 makes a missing names form fail the check rather than throw.
        EXPECT_GT(dump["frames_by_level"].value("50", 0), 0);
        // A dumped time of 30 s must give 1800 frames over all codes. Rounding absorbs the small
        // error of a summed time.
        EXPECT_EQ(frames, std::lround(dump["time"].get<double>() * 60)) << "every frame counted once";
        EXPECT_EQ(dump["state"]["tempNext"], 100);
        EXPECT_NEAR(dump["state"]["iSy"].get<double>(), a.iSy, 1e-4);
        EXPECT_TRUE(dump["nodes"].is_object());

        std::vector<std::string> events;
        std::ifstream ev(dir / "events.jsonl");
        for (std::string line; std::getline(ev, line);) {
            auto j = nlohmann::json::parse(line);
            EXPECT_TRUE(j.contains("time"));
            events.push_back(j["name"]);
        }
        // Comparing the whole list means that an extra, repeated or missing event fails too.
        EXPECT_EQ(events, (std::vector<std::string>{"Name_Done"})) << "typed names never reach the event log";
        fs::remove_all(dir);
    }
}

TEST(ReplayRun, RecordingWritesBackWhatWasPlayedInTheSameFormat) {
    auto dir = gametest::freshWritable();
    {
        std::ofstream r(dir / "in.jsonl");
        // Six lines go in, but the fourth is not JSON. The run must skip it and still play the two
        // inputs after it.
        r << R"({"t":3.0,"touch":"down","x":374,"y":305})" << "\n"
          << R"({"t":3.1,"touch":"move","x":380,"y":300})" << "\n"
          << R"({"t":3.2,"touch":"up","x":380,"y":300})" << "\n"
          << "this line is not an input\n"
          << R"({"t":3.5,"key":"back"})" << "\n"
          << R"({"t":3.6,"text":"Sana"})" << "\n";
    }
    game::Options o;
    o.headless = true;
    o.seed = 1;
    o.seedGiven = true;
    o.writable = dir.string();
    o.resources = VELMORA_RESOURCE_DIR;
    o.replayFile = (dir / "in.jsonl").string();
    o.recordFile = (dir / "out.jsonl").string();
    // The last input is at 3.6 s, so it is played before the run ends.
    o.quitAfter = 4;
    o.host.headless = true;
    game::resetGameState();
    game::installLevels();
        ASSERT_EQ(game::runGame(o), 0);

    std::vector<nlohmann::json> got;
    std::ifstream in(dir / "out.jsonl");
    for (std::string line; std::getline(in, line);) got.push_back(nlohmann::json::parse(line));
    // An ASSERT, because the checks below index up to got[4].
    ASSERT_EQ(got.size(), 5u) << "every input, and only inputs, come back";
    const char* phases[] = {"down", "move", "up"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i]["touch"], phases[i]);
        // An input takes effect on a frame, so its recorded time may differ from the written one
        // by up to 1/60 s.
        EXPECT_NEAR(got[i]["t"].get<double>(), 3.0 + 0.1 * i, 1.0 / 60 + 1e-6);
    }
    EXPECT_NEAR(got[2]["x"].get<double>(), 380, 0.01);
    EXPECT_NEAR(got[2]["y"].get<double>(), 300, 0.01);
    EXPECT_EQ(got[3]["key"], "back");
    EXPECT_EQ(got[4]["text"], "Sana");
    fs::remove_all(dir);
}

// Checks both the exit code and the message, so a run that fails for another reason does not pass.
TEST(CommandLineRun, ASceneCodeWithoutASceneIsAClearErrorWithExitCodeTwo) {
    struct Case {
        int code;
        int exit;
    } cases[] = {{33, 2}, {7000, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.code);
        game::installLevels();
        game::Options o;
        o.headless = true;
        o.host.headless = true;
        o.sceneCode = c.code;
        // Bounds the run should a scene open after all.
        o.quitAfter = 0.5;
        o.resources = VELMORA_RESOURCE_DIR;
        o.writable = gametest::freshWritable().string();
        // Capture starts just before the run and ends right after it, so the text holds this
        // case's output alone.
        testing::internal::CaptureStderr();
        int rc = game::runGame(o);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, c.exit);
        EXPECT_NE(said.find("--scene " + std::to_string(c.code) + ": no such scene"), std::string::npos) << said;
        EXPECT_NE(said.find(game::builtLevelCodes()), std::string::npos) << "it lists the codes that exist";
    }
}
