// Boots the game's frame headless for tests: the engine harness at a given frame size, the launch
// steps (adaptation, design resolution, search paths, seeded state) over the built resource tree, a
// fresh host journal and writable folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppDelegate.h"
#include "app/Autoplay.h"
#include "app/GameState.h"
#include "app/LevelChain.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "platform/Bridge.h"
#include "platform/Host.h"
#include "scenes/Levels.h"

namespace gametest {

inline std::filesystem::path freshWritable() {
    static int n = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("velmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct Game {
    eng::Harness h;
    std::filesystem::path writable = freshWritable();

    explicit Game(int frameW = 768, int frameH = 1024, bool gpu = true)
        : h(eng::Harness::Options{frameW, frameH, gpu, false}) {
        game::installLevels();
        game::resetGameState();
        host::clearJournal();
        host::settings() = host::Settings{};
        host::settings().headless = true;
        host::installAds(host::createTestAdClient());
        host::ads().initialise();
        CorvelHelper::CorvelInit();
        auto& files = eng::FileUtils::instance();
        files.setResourceRoot(VELMORA_RESOURCE_DIR);
        files.setSearchPaths({});
        files.setWritablePath(writable.string());
        game::launchFrame();
    }
    ~Game() { std::filesystem::remove_all(writable); }

    // Starts at a level code as the development start does (the splash counts as shown).
    void start(int code) {
        game::startAtCode(code);
        h.step();
    }
    // Steps frames, ticking the host's clock as the program does.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host::tick(1.0 / 60);
            h.step();
        }
    }
    void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }
    std::string scene() const { return game::runningSceneClass(); }
    eng::Node* layer() const { return game::runningLayer(); }
    // A tap in the running layer's layout coordinates.
    void tapLayout(eng::Vec2 p) {
        eng::Vec2 world = layer() ? layer()->convertToWorldSpace(p) : p;
        h.tap(world);
    }
};

}  // namespace gametest
