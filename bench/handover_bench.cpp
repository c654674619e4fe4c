// The ceremony hand-overs (tea -> proposal, ring repair -> ring exchange, cooking -> dinner): how long the frame takes
// that builds the follow-up scene and shows its first frame, on the offscreen GL device at a phone's
// frame size. "warm" is what a player gets after the loading interlude has decoded the level's art
// folders; "cold" starts from an empty texture cache.
//
//     build/release/bench/handover_bench [WxH] [repeats]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/Autoplay.h"
#include "app/GameState.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "platform/Bridge.h"
#include "platform/Host.h"
#include "scenes/Levels.h"
#include "scenes/ceremonies/Angagement.h"
#include "scenes/ceremonies/Cooking.h"
#include "scenes/ceremonies/EatingView.h"
#include "scenes/ceremonies/ProposalView.h"
#include "scenes/ceremonies/RingView.h"
#include "scenes/ceremonies/TeaMaking.h"

namespace {

using Factory = std::function<std::unique_ptr<eng::Scene>()>;

struct HandOver {
    const char* name;
    int level;
    Factory first, next;
    const char* nextClass;
    std::vector<const char*> artFolders;
};

void warm(const std::vector<const char*>& folders) {
    std::error_code ec;
    for (const char* folder : folders)
        for (auto& e : std::filesystem::directory_iterator(
                 std::filesystem::path(eng::FileUtils::instance().resourceRoot()) / folder, ec)) {
            auto ext = e.path().extension();
            if (ext == ".png" || ext == ".jpg") eng::TextureCache::instance().get(e.path().filename().string());
        }
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct Timing {
    double build;   // createScene() alone
    double total;   // the hand-over call to the end of the follow-up scene's first drawn frame
    double steady;  // one ordinary frame of the follow-up scene afterwards, for comparison
};

Timing measure(eng::Harness& h, const HandOver& ho, bool warmCache) {
    eng::TextureCache::instance().removeAll();
    if (warmCache) warm(ho.artFolders);
    ViewNo = ho.level;
    eng::Director::instance().replaceScene(ho.first(), 0);
    h.step(30);
    h.readFrame();
    Timing t{};
    auto t0 = Clock::now();
    auto scene = ho.next();
    t.build = msSince(t0);
    eng::Director::instance().replaceScene(std::move(scene), 0);
    while (game::runningSceneClass() != ho.nextClass) h.step();
    h.readFrame();  // waits for the GPU to finish the frame
    t.total = msSince(t0);
    h.step(10);
    h.readFrame();
    auto t1 = Clock::now();
    h.step();
    h.readFrame();
    t.steady = msSince(t1);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    int w = 1080, hgt = 1920, repeats = 5;
    if (argc > 1) std::sscanf(argv[1], "%dx%d", &w, &hgt);
    if (argc > 2) repeats = std::max(1, std::atoi(argv[2]));

    eng::Harness h(eng::Harness::Options{w, hgt, true, false});
    game::installLevels();
    game::resetGameState();
    host::settings().headless = true;
    host::installAds(host::createTestAdClient());
    auto& files = eng::FileUtils::instance();
    files.setResourceRoot(VELMORA_RESOURCE_DIR);
    files.setSearchPaths({});
    files.setWritablePath(std::filesystem::temp_directory_path().string());
    game::launchFrame();

    const HandOver cases[] = {
        {"tea -> proposal", 1, &TeaMaking::createScene, &ProposalView::createScene, "ProposalView",
         {"TeaMaking", "MainScreen"}},
        {"ring -> exchange", 3, &RingView::createScene, &Angagement::createScene, "Angagement",
         {"RingView", "MainScreen"}},
        {"cooking -> dinner", 20, &Cooking::createScene, &EatingView::createScene, "EatingView",
         {"CookingView", "SagunView", "MehndiView"}},
    };
    std::printf("hand-over, %dx%d, medians of %d runs (ms): createScene, call to first frame drawn, a steady frame\n", w,
                hgt, repeats);
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (const HandOver& ho : cases) {
        for (bool warmCache : {true, false}) {
            std::vector<double> build, total, steady;
            for (int i = 0; i < repeats; ++i) {
                Timing t = measure(h, ho, warmCache);
                build.push_back(t.build), total.push_back(t.total), steady.push_back(t.steady);
            }
            std::printf("  %-18s %-5s build %7.2f  first frame %7.2f  steady frame %7.2f\n", ho.name,
                        warmCache ? "warm" : "cold", median(build), median(total), median(steady));
        }
    }
    return 0;
}
