// The window, its GL ES 2 context and its input, behind a small interface (desktop: SDL2).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/InputEvent.h"

namespace eng {

struct WindowConfig {
    std::string title;  // the program names its window
    int frameW = 768, frameH = 1024;  // the screen's frame size in pixels
    bool headless = false;            // no display: an offscreen GL surface
    // GL context attributes
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Window {
public:
    virtual ~Window() = default;
    virtual Size framePixels() const = 0;     // the screen's frame size the game adapts to
    virtual Size drawablePixels() const = 0;  // what the GL surface really has
    virtual void poll(std::vector<InputEvent>& out) = 0;
    virtual void present() = 0;
    virtual void setTextInput(bool on) = 0;
    virtual bool isHeadless() const = 0;
};

// Opens an SDL2 window with a GL ES 2 context (headless: SDL's offscreen driver). Null on failure,
// with a log line saying why.
std::unique_ptr<Window> createSdlWindow(const WindowConfig& cfg);

}  // namespace eng
