#include "engine/platform/Application.h"

#include <SDL2/SDL.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace eng {
namespace {
Application* g_current = nullptr;
// How long a frame loop in the background sleeps at most between looks at the stop signals.
constexpr int kBackgroundWaitMs = 100;

// A stop signal (TERM, INT) only leaves its number here; the frame loop ends at its next check, the
// program writes what it writes at exit, and the process then ends by that signal. A second signal
// of the same kind meets the default action at once (SA_RESETHAND). A file being read as the signal comes
// goes on being read (SA_RESTART): the last picture and the dump still need the scene's files.
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void onStopSignal(int sig) { g_stopSignal = sig; }

class StopSignals {
public:
    StopSignals() {
        g_stopSignal = 0;
        for (int i = 0; i < 2; ++i) {
            struct sigaction now {};
            sigaction(kSignals[i], nullptr, &previous_[i]);
            if (previous_[i].sa_handler == SIG_IGN) continue;  // started with it ignored (nohup, a background job)
            now.sa_handler = onStopSignal;
            sigemptyset(&now.sa_mask);
            now.sa_flags = SA_RESETHAND | SA_RESTART;
            sigaction(kSignals[i], &now, nullptr);
        }
    }
    ~StopSignals() {
        for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    }
    static int received() { return g_stopSignal; }
    // Ends the process as the signal would have; the GL driver is not asked to tear anything down, as
    // it may wait for ever when interrupted.
    [[noreturn]] static void endBy(int sig) {
        std::signal(sig, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, sig);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        raise(sig);
        _exit(128 + sig);
    }

private:
    static constexpr int kSignals[2] = {SIGTERM, SIGINT};
    struct sigaction previous_[2] {};
};
}  // namespace

Application* Application::current() { return g_current; }

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

int Application::run(RunOptions opts) {
    g_current = this;
    // From the start: a stop signal while the window and the first scene are made (seconds under a
    // sanitizer) ends the run as one in the frame loop does, with what it writes at exit.
    StopSignals stopSignals;
    initGLContextAttrs(opts.window);
    window_ = createSdlWindow(opts.window);
    if (!window_) return 1;
    RenderDevice::install(opts.nullDevice ? createNullDevice() : createGLDevice());
    Director& d = Director::instance();
    d.setFrameSize(window_->framePixels());
    d.setDrawableSize(window_->drawablePixels());
    d.onBackground = [this] { applicationDidEnterBackground(); };
    d.onForeground = [this] { applicationWillEnterForeground(); };
    d.onTextInputWanted = [this](bool on) { window_->setTextInput(on); };
    if (!applicationDidFinishLaunching()) {
        log::error("launch failed");
        return 1;
    }

    std::vector<InputEvent> events;
    const bool headless = window_->isHeadless();
    auto frameStart = std::chrono::steady_clock::now();
    while (!d.hasEnded() && !StopSignals::received()) {
        events.clear();
        window_->poll(events);
        for (auto& e : events) d.queueInput(e);
        d.setDrawableSize(window_->drawablePixels());
        if (opts.beforeFrame) opts.beforeFrame(d.time());
        if (d.hasEnded() || StopSignals::received()) break;
        if (window_->inBackground()) {
            // Minimised or covered: the events still count (the one that brings it back), nothing is
            // drawn, and the loop sleeps until something happens instead of spinning at the frame rate.
            d.stepFrame(static_cast<float>(d.animationInterval()), false);
            window_->waitForEvents(kBackgroundWaitMs);
            frameStart = std::chrono::steady_clock::now();
            continue;
        }
        d.stepFrame(static_cast<float>(d.animationInterval()));
        if (opts.afterFrame) opts.afterFrame(d.time());
        window_->present();
        if (!headless) {
            // Keep to the frame interval even where vsync is off.
            auto next = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(d.animationInterval()));
            auto now = std::chrono::steady_clock::now();
            if (next > now) std::this_thread::sleep_for(next - now);
            frameStart = std::max(next, now);
        }
    }
    if (opts.atExit) opts.atExit();
    if (int sig = StopSignals::received()) {
        log::info(std::string("ended by signal ") + strsignal(sig));
        StopSignals::endBy(sig);
    }
    d.reset();
    TextureCache::instance().removeAll();
    RenderDevice::uninstall();
    window_.reset();
    return 0;
}

}  // namespace eng
