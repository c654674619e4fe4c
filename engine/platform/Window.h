// The window, its GL ES 2 context and its input, behind a small interface (desktop: SDL2; browser: a
// canvas with WebGL).
#pragma once
#include <memory>
#include <optional>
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
    // Minimised or without the focus: the frame loop then only waits for events.
    virtual bool inBackground() const { return false; }
    // Sleeps until an event arrives or `ms` have passed.
    virtual void waitForEvents(int ms) {}
};

// Whether a window is in the background: minimised, or without the focus (another window on top). Told
// each change, it says when the game must hear Background or Foreground: once per crossing, however
// many changes (minimised and unfocused, focused while still minimised) come in between.
class BackgroundTracker {
public:
    enum class Change { Minimised, Restored, FocusLost, FocusGained };
    // The event to send for `c`, if the window crossed into or out of the background.
    std::optional<InputEvent::Type> apply(Change c) {
        if (c == Change::Minimised) minimised_ = true;
        if (c == Change::Restored) minimised_ = false;
        if (c == Change::FocusLost) focused_ = false;
        if (c == Change::FocusGained) focused_ = true;
        bool now = minimised_ || !focused_;
        if (now == background_) return std::nullopt;
        background_ = now;
        return now ? InputEvent::Type::Background : InputEvent::Type::Foreground;
    }
    bool inBackground() const { return background_; }

private:
    bool minimised_ = false, focused_ = true, background_ = false;
};

// Opens an SDL2 window with a GL ES 2 context (headless: SDL's offscreen driver). Null on failure,
// with a log line saying why.
std::unique_ptr<Window> createSdlWindow(const WindowConfig& cfg);
// The browser's canvas with a WebGL 1 context (engine/platform/web). Null on failure, with a log line.
std::unique_ptr<Window> createWebWindow(const WindowConfig& cfg);

}  // namespace eng
