// The application in the browser: the page's animation frames drive the loop (emscripten_set_main_loop
// with the requestAnimationFrame timing). The game still steps in fixed 1/60 s frames: each animation
// frame steps as many as the real time that passed holds (none on a 120 Hz screen every other frame,
// two after a slow one), drawing only the last, so the game runs at its own pace on any display.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

extern "C" {
void velmora_app_first_frame();  // library_app.js: tells the page the game is on screen
void velmora_app_ended();        // the game ended (the exit alert's yes)
}

namespace eng {
namespace {
Application* g_current = nullptr;

// At most this many game frames per animation frame: after a long stall (a hidden tab) the game
// goes on from where it was instead of racing to catch up.
constexpr int kMaxStepsPerAnimationFrame = 8;

struct Loop {
    Application* app = nullptr;
    Application::RunOptions opts;
    std::vector<InputEvent> events;
    double lastMs = -1;
    double owedSeconds = 0;  // real time not yet stepped
    bool drawnOnce = false;
};

void endLoop(Loop& loop) {
    emscripten_cancel_main_loop();
    if (loop.opts.atExit) loop.opts.atExit();
    velmora_app_ended();
}

void animationFrame(void* arg) {
    Loop& loop = *static_cast<Loop*>(arg);
    Director& d = Director::instance();
    Window* window = loop.app->window();
    const double now = emscripten_get_now();
    const double interval = d.animationInterval();
    if (loop.lastMs < 0) loop.lastMs = now - interval * 1000;
    loop.owedSeconds += std::min((now - loop.lastMs) / 1000, interval * kMaxStepsPerAnimationFrame);
    loop.lastMs = now;
    // A quarter frame of slack keeps a 60 Hz display at one step per frame despite timer jitter.
    int steps = static_cast<int>(std::floor((loop.owedSeconds + interval / 4) / interval));
    steps = std::min(steps, kMaxStepsPerAnimationFrame);
    if (steps <= 0) return;  // the canvas keeps showing the last frame
    loop.owedSeconds = std::max(0.0, loop.owedSeconds - steps * interval);

    loop.events.clear();
    window->poll(loop.events);
    for (auto& e : loop.events) d.queueInput(e);
    d.setDrawableSize(window->drawablePixels());
    for (int i = 0; i < steps; ++i) {
        if (loop.opts.beforeFrame) loop.opts.beforeFrame(d.time());
        if (d.hasEnded()) return endLoop(loop);
        const bool last = i == steps - 1;
        d.stepFrame(static_cast<float>(interval), last);
        if (last && loop.opts.afterFrame) loop.opts.afterFrame(d.time());
    }
    window->present();
    if (!loop.drawnOnce) {
        loop.drawnOnce = true;
        velmora_app_first_frame();
    }
    if (d.hasEnded()) endLoop(loop);
}

}  // namespace

Application* Application::current() { return g_current; }

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

// Never returns on success: the loop is handed to the browser, and the caller's stack (with everything
// the run options capture) stays as it is for as long as the page runs.
int Application::run(RunOptions opts) {
    g_current = this;
    initGLContextAttrs(opts.window);
    window_ = createWebWindow(opts.window);
    if (!window_) return 1;
    RenderDevice::install(createGLDevice());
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
    static Loop loop;
    loop.app = this;
    loop.opts = std::move(opts);
    emscripten_set_main_loop_arg(&animationFrame, &loop, 0, 1);
    return 0;
}

}  // namespace eng
