// Boots the engine headless for tests and tools: an offscreen GL ES 2 context (or a null device),
// fixed 1/60 s frames, touches and keys injected in design coordinates through the same frame-to-design
// path as real input, and pixels read back.
#pragma once
#include <memory>
#include <string>

#include "engine/base/Image.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace eng {

class Harness {
public:
    struct Options {
        int frameW = 768, frameH = 1024;
        bool gpu = true;           // false: null device, no window at all
        bool designResolution = true;  // 768 x 1024 exact fit
    };
    Harness();
    explicit Harness(Options o);
    ~Harness();

    bool hasGpu() const { return window_ != nullptr; }
    Director& director() { return Director::instance(); }
    void run(std::unique_ptr<Scene> scene);

    void step(int frames = 1);
    void stepSeconds(double s);

    void touchDown(Vec2 design, int id = 0);
    void touchMove(Vec2 design, int id = 0);
    void touchUp(Vec2 design, int id = 0);
    void tap(Vec2 design);  // down, a frame, up, a frame
    void keyRelease(KeyCode k);
    void typeText(const std::string& utf8);

    Image readFrame();  // the last frame drawn
    bool screenshot(const std::string& path);

private:
    void queue(InputEvent::Type t, Vec2 design, int id);
    Options opts_;
    std::unique_ptr<Window> window_;
};

}  // namespace eng
