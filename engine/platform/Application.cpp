#include "engine/platform/Application.h"

#include <SDL2/SDL.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace eng {
namespace {
Application* g_current = nullptr;
}

Application* Application::current() { return g_current; }

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

int Application::run(RunOptions opts) {
    g_current = this;
    initGLContextAttrs(opts.window);
    window_ = createSdlWindow(opts.window);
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

    std::vector<InputEvent> events;
    const bool headless = window_->isHeadless();
    auto frameStart = std::chrono::steady_clock::now();
    while (!d.hasEnded()) {
        events.clear();
        window_->poll(events);
        for (auto& e : events) d.queueInput(e);
        d.setDrawableSize(window_->drawablePixels());
        if (opts.beforeFrame) opts.beforeFrame(d.time());
        if (d.hasEnded()) break;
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
    d.reset();
    TextureCache::instance().removeAll();
    RenderDevice::uninstall();
    window_.reset();
    return 0;
}

}  // namespace eng
