// The application object: opens the window and GL context, calls the launch hook, then runs the frame
// loop. Headless runs step a fixed 1/60 s per frame as fast as they can, so a run is deterministic.
#pragma once
#include <functional>
#include <memory>

#include "engine/platform/Window.h"

namespace eng {

class Application {
public:
    virtual ~Application();

    // Hooks
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Asked before the window exists: the GL context attributes.
    virtual void initGLContextAttrs(WindowConfig& cfg) {}

    struct RunOptions {
        WindowConfig window;
        // Called at the start of every frame with the game time; the host drives replays, autoplay and
        // screenshots from here.
        std::function<void(double)> beforeFrame;
        std::function<void(double)> afterFrame;  // after drawing, before presenting
        std::function<void()> atExit;            // after the last frame, with the scene still there
        // Draw on the null device (it counts, it does not draw): measuring the game without the GPU's share.
        bool nullDevice = false;
    };
    // Returns the process exit code.
    int run(RunOptions opts);

    Window* window() const { return window_.get(); }
    static Application* current();

private:
    std::unique_ptr<Window> window_;
};

}  // namespace eng
