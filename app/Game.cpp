/*
 * Runs one session from parsed options and turns its outcome into an exit code. Settings, seed,
 * resource and output folders, audio and the optional replay, recording and autoplay helpers are
 * set up first, in that order. The application loop then calls back into the closures made here:
 * one before a frame feeds input and decides when to stop, one after it measures and takes
 * pictures, and one at exit writes the last outputs. These closures hold references to locals of
 * runGame, so the locals must stay alive until app.run returns.
 */
#include "app/Game.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "app/AppDelegate.h"
#include "app/Autoplay.h"
#include "app/FrameStats.h"
#include "app/GameState.h"
#include "app/InputScript.h"
#include "app/OutputPaths.h"
#include "app/LevelChain.h"
#include "app/StateDump.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/System.h"
#include "platform/Host.h"

namespace game {
namespace {

// The first source that is set wins: the option, then the environment variable, then the folder
// built in at compile time or, without one, "res" under the working directory. An environment
// variable set to nothing counts as unset.
std::string resourceRoot(const Options& o) {
    if (!o.resources.empty()) return o.resources;
    if (const char* env = std::getenv("VELMORA_RES"); env && *env) return env;
#ifdef VELMORA_RESOURCE_DIR
    return VELMORA_RESOURCE_DIR;
#else
    return "res";
#endif
}

// Padding to five digits makes name order match picture order up to 99999: 7 gives
// frame-00007.png.
std::string shotName(int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "frame-%05d.png", n);  // resources: none
    return buf;
}

}  // namespace

std::string builtLevelCodes() {
    std::string codes;
    // Rows without a createScene function are left out, as findLevel refuses their codes too.
    for (const LevelRow& row : levelTable())
        if (row.createScene) codes += (codes.empty() ? "" : ", ") + std::to_string(row.code);
    return codes;
}

int runGame(const Options& o) {
    // A negative code means that no scene was asked for. The level table must be installed before
    // this call, or every code is refused. The check comes before any global is changed, so a bad
    // code leaves nothing set up.
    if (o.sceneCode >= 0 && !findLevel(o.sceneCode)) {
        std::cerr << "velmora: --scene " << o.sceneCode << ": no such scene (codes with a scene: " << builtLevelCodes()
                  << ")\n";
        return 2;
    }
    host::settings() = o.host;
    setHostClassPath(o.host.hostClassPath);
    eng::setHeadlessSystem(o.headless);
    // A given seed makes the random choices repeatable; otherwise the clock's tick count varies
    // them between runs.
    eng::seedRandom(o.seedGiven ? o.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (o.headless) eng::log::setQuiet(true);

    auto& files = eng::FileUtils::instance();
    files.setResourceRoot(resourceRoot(o));
    if (!std::filesystem::is_directory(files.resourceRoot()))
        eng::log::warn("resource tree not found at " + files.resourceRoot() + " (pictures will show placeholders)");
    // Has to come before the output check and the clean-up, since both are given the writable
    // folder. A problem found by the check ends the run before audio or the loop starts.
    if (!o.writable.empty()) files.setWritablePath(o.writable);
    if (auto problem = checkOutputPaths(o, files.writableFolder())) {
        std::cerr << "velmora: " << *problem << "\n";
        return kExitOutputNotWritable;
    }
    removeLeftoversOfStoppedRuns(o, files.writableFolder());

    eng::AudioEngine::setInstance(eng::createAudioEngine(!o.headless));
    registerAllPlayScripts();

    AppDelegate app;
    app.startCode = o.sceneCode;
    auto& d = eng::Director::instance();
    // Refers only to the director, not to anything owned by this run, so it may stay set after the
    // return.
    d.onQuitRequest = [&d] { d.end(); };  // closing the window is the exit alert's yes

    std::unique_ptr<ReplayFeeder> replay;
    if (!o.replayFile.empty()) replay = std::make_unique<ReplayFeeder>(loadReplay(o.replayFile));
    std::unique_ptr<InputRecorder> recorder;
    if (!o.recordFile.empty()) {
        recorder = std::make_unique<InputRecorder>(o.recordFile);
        d.onInputDispatched = [&](const eng::InputEvent& e, eng::Vec2 p) { recorder->onInput(e, p, d.time()); };
    }
    std::unique_ptr<Autoplayer> autoplayer;
    if (o.autoplay) {
        Autoplayer::Options ao;
        ao.shotsDir = o.shotsDir;
        // Codes 1 to 20 pass through as the level to play; all others become 0, so 7 stays 7 while
        // -1, 50 and 100 give 0.
        ao.onlyLevel = o.sceneCode >= 1 && o.sceneCode <= 20 ? o.sceneCode : 0;
        ao.rounds = o.rounds;
        if (o.progress) {
            auto started = std::chrono::steady_clock::now();
            // The start time is captured by value because this closure is called long after the
            // enclosing block has ended.
            ao.onScene = [started](const std::string& sceneClass, int code) {
                if (sceneClass == "Loading") return;  // the interlude between every two scenes
                double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                std::printf("%7.1f s  %-14s level %d\n", s, sceneClass.c_str(), code);
                std::fflush(stdout);
            };
        }
        autoplayer = std::make_unique<Autoplayer>(ao);
    }

    eng::memory::keepFreedHeapUntilAsked();
    eng::RenderDevice::setCountingFill(o.stats);
    FrameStats stats;
    std::map<int, long> framesByLevel;  // for the state dump: where the run spent its frames
    auto frameStart = std::chrono::steady_clock::now();
    eng::DeviceStats drawnBefore;
    eng::TextureCache::DecodeCounts decodedBefore;
    // -1 switches periodic pictures off; 0 makes the first one due at time 0.
    double nextShot = o.shotEvery > 0 ? 0 : -1;
    int shotCount = 0;
    double finishedAt = -1;

    eng::Application::RunOptions run;
    run.window.headless = o.headless;
    run.window.frameW = o.frameW;
    run.window.frameH = o.frameH;
    run.window.title = o.host.windowName;
    run.nullDevice = o.nullDevice;
    run.beforeFrame = [&](double t) {
        host::tick(d.animationInterval());
        if (replay) replay->feed(t);
        if (autoplayer) {
            autoplayer->frame(t);
            // The finishing time is stored once, and the run goes on for just over a second more:
            // finished at 12.0, it ends on the first frame later than 13.0.
            if (autoplayer->finished() && finishedAt < 0) finishedAt = t;
            if (finishedAt >= 0 && t - finishedAt > 1.0) d.end();
        }
        if (o.quitAfter >= 0 && t >= o.quitAfter) d.end();
        if (o.stats) {
            // The counters are copied here and subtracted in afterFrame, so a sample holds only
            // what its own frame added.
            drawnBefore = eng::RenderDevice::current().stats();
            decodedBefore = eng::TextureCache::instance().decodes();
        }
        // Read last, so the host tick, the replay and the autoplayer do not count towards the
        // frame's time.
        frameStart = std::chrono::steady_clock::now();
    };
    run.afterFrame = [&](double t) {
        ++framesByLevel[levelCodeOfScene(runningSceneClass())];
        if (o.stats) {
            if (!o.nullDevice) glFinish();  // count the GPU's share of the frame
            FrameSample f;
            f.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
            const eng::DeviceStats& drawn = eng::RenderDevice::current().stats();
            f.drawCalls = drawn.drawCalls - drawnBefore.drawCalls;
            f.vertices = drawn.vertices - drawnBefore.vertices;
            f.pixelsFilled = drawn.pixelsFilled - drawnBefore.pixelsFilled;
            const auto& decoded = eng::TextureCache::instance().decodes();
            f.picturesDecoded = decoded.pictures - decodedBefore.pictures;
            f.decodeMs = (decoded.seconds - decodedBefore.seconds) * 1000;
            f.liveTextureBytes = eng::Texture::liveBytes();
            f.residentKiB = eng::memory::residentKiB();
            // A scene is built inside the frame of the one it replaces and shown from the next; the frame
            // that built it is its first.
            eng::Node* layer = runningLayer();
            if (eng::Scene* next = d.pendingScene(); next && !next->children().empty()) layer = next->children().front();
            // A --rounds run keeps each playthrough's memory apart, so one can be set against the last.
            stats.add(layer ? layer->className() : "", layer, t, f, autoplayer ? autoplayRound() : 1);
        }
        // The due time moves on by the fixed interval, not from the current time, so late frames
        // cause no drift: with 0.5, a frame at 0.52 takes the picture due at 0.5 and the next
        // stays due at 1.0. After a long stall the overdue pictures are taken one per frame.
        if (nextShot >= 0 && t >= nextShot) {
            eng::savePng(d.readFrame(), o.shotsDir + "/" + shotName(++shotCount));
            nextShot += o.shotEvery;
        }
    };
    bool outputsWritten = true;  // the last picture and the dump (each says why it failed)
    run.atExit = [&] {
        if (!o.screenshotFile.empty()) {
            d.redraw();
            // The &= evaluates its right side even when the flag is already false, so a failed
            // picture does not keep the state dump from being written.
            outputsWritten &= eng::savePng(d.readFrame(), o.screenshotFile);
        }
        if (!o.dumpStateFile.empty()) outputsWritten &= writeStateDump(o.dumpStateFile, framesByLevel);
    };
    int rc = app.run(run);
    // The recorder dies with this run; the director outlives it (a second run in the same process).
    d.onInputDispatched = nullptr;
    // Replaces only the "done" code, so a failure reported by the loop keeps its own. The autoplay
    // check below follows the same rule, which makes an unwritten output win over an unfinished
    // autoplay.
    if (!outputsWritten && rc == kExitDone) rc = kExitOutputNotWritable;
    if (autoplayer && !autoplayer->finished()) {
        std::cerr << "autoplay did not reach its end\n";
        if (rc == kExitDone) rc = kExitAutoplayUnfinished;
    }
    if (o.stats) std::cout << stats.report();
    eng::AudioEngine::setInstance(nullptr);
    return rc;
}

}  // namespace game
