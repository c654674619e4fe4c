// What the game writes stays whole: the share picture survives a kill during its save and is handed
// to the host only once it is written, and the usage log keeps one event per line after a torn write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/SceneKit.h"
#include "engine/base/Image.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "GameFixture.h"

namespace fs = std::filesystem;

namespace {

// Checks saving from the outside, through the calls the host journals, the files left on disk and
// the log lines caught. The share test runs a small scene through shareSnapshot, once with a free
// path and once with a blocked one. The kill test needs no game: a forked child saves over one
// file until it is killed. The log test damages the file before logging to it.
struct ShareLayer : game::GameLayer {
    using GameLayer::shareSnapshot;
};

int countCalls(const std::string& kind) {
    int n = 0;
    for (auto& c : host::journal()) n += c["call"] == kind;
    return n;
}
nlohmann::json firstCall(const std::string& kind) {
    for (auto& c : host::journal())
        if (c["call"] == kind) return c;
    // With no such call the result is a null json; indexing it with a key gives null again, so a
    // comparison fails instead of throwing.
    return nullptr;
}

struct LogLines {
    std::vector<std::string> lines;
    eng::log::Sink previous;
    LogLines() {
        // The sink holds this object's address, so a LogLines must stay where it was built and
        // must not be copied.
        previous = eng::log::setSink([this](eng::log::Level, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogLines() { eng::log::setSink(previous); }
    int mentioning(const std::string& word) const {
        int n = 0;
        for (auto& l : lines) n += l.find(word) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST(SharePicture, IsHandedToTheHostOnlyWhenItWasWritten) {
    for (bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "the picture can be written" : "the picture cannot be written");
        gametest::Game g;
        auto scene = eng::Scene::create();
        auto* layer = scene->addChild(std::make_unique<ShareLayer>());
        layer->addChild(eng::LayerColor::create({30, 120, 200, 255}, {768, 1024}));
        g.h.run(std::move(scene));
        g.step();
        // A folder where the picture should go cannot be replaced by it.
        if (!writable) fs::create_directories(g.writable / "Velmora.png" / "keep");
        // Made after the setup, so only messages from here on count; destroyed before the Game, so
        // the old sink returns first.
        LogLines log;
        layer->shareSnapshot({}, {}, {layer});
        g.seconds(0.5);
        ASSERT_EQ(countCalls("saved_file"), 1);
        EXPECT_EQ(firstCall("saved_file")["ok"], writable);
        EXPECT_EQ(countCalls("share"), writable ? 1 : 0);
        EXPECT_EQ(log.mentioning("Velmora.png"), writable ? 0 : 1) << "one line says why the save failed";
        EXPECT_EQ(log.mentioning("nothing is shared"), writable ? 0 : 1);
        if (writable) EXPECT_TRUE(eng::loadImageFile((g.writable / "Velmora.png").string()).has_value());
        else EXPECT_TRUE(fs::exists(g.writable / "Velmora.png" / "keep")) << "what was there is left alone";
    }
}

TEST(SharePicture, AKillDuringTheSaveLeavesTheLastWholePicture) {
    auto dir = gametest::freshWritable();
    const fs::path target = dir / "Velmora.png";
    // Noise compresses badly, so each save spends long enough writing to be caught in the middle.
    eng::Image noise(1400, 1400);
    eng::seedRandom(15);
    for (auto& b : noise.rgba) b = static_cast<uint8_t>(eng::random().next());
    // A whole picture exists before the first kill, so even a child that never finishes a save
    // must leave one.
    ASSERT_TRUE(eng::savePng(noise, target.string()));

    int whole = 0;
    const int kills = 10;
    for (int i = 0; i < kills; ++i) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop never ends, so the child cannot run on into the rest of the test.
            for (;;) eng::savePng(noise, target.string());
        }
        // The delays grow from 40 ms to 40 + 37 * 9 = 373 ms, so the kills land at different
        // points of the saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + 37 * i));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        auto back = eng::loadImageFile(target.string());
        whole += back && back->width == noise.width && back->height == noise.height;
    }
    EXPECT_EQ(whole, kills) << "every kill left a picture that opens";
    fs::remove_all(dir);
}

TEST(UsageLog, ATornLastLineIsClosedBeforeTheNextEventAndSkippedByTheReader) {
    gametest::Game g;
    const fs::path file = host::eventsFile();
    {
        // The block closes the stream, so the file holds both pieces before the next event is
        // logged.
        std::ofstream out(file);
        out << R"({"time":1,"name":"Name_Done"})" << "\n" << R"({"time":2,"na)";  // killed mid-write
    }
    LogLines log;
    CorvelHelper::logEvent("FaceSpa");
    CorvelHelper::logEvent("GroomHaldi");

    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // One whole event, the torn piece and two new events make 4; if the piece were not closed,
    // FaceSpa would be glued to it and the count would be 3.
    ASSERT_EQ(lines.size(), 4u) << "the torn line stays on its own line";
    EXPECT_EQ(lines[1], R"({"time":2,"na)");

    std::vector<std::string> names;
    for (auto& e : host::readUsageEvents()) names.push_back(e["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Name_Done", "FaceSpa", "GroomHaldi"}));
    EXPECT_EQ(log.mentioning("events.jsonl"), 1) << "the reader says once that it skipped a line";
}
