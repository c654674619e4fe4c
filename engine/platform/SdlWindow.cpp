#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/base/LoadedLibraries.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"

namespace eng {

namespace {

// A headless run draws as fast as it can, and a software rasterizer lets the CPU queue frame after frame
// ahead of it: seconds of drawing, and the memory of every queued frame. Anything that must wait for the
// picture (a read-back, a stop signal's last picture, a texture in use) then waits for the whole queue.
// So a headless present keeps at most kDepth frames in flight, waiting on an EGL fence of the oldest, or,
// where fences are missing, for its own frame (glFinish).
class FrameInFlightLimit {
public:
    static constexpr int kDepth = 2;

    void init() {
        auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        auto currentDisplay = reinterpret_cast<PFNEGLGETCURRENTDISPLAYPROC>(get("eglGetCurrentDisplay"));
        createSync_ = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(get("eglCreateSyncKHR"));
        clientWait_ = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(get("eglClientWaitSyncKHR"));
        destroySync_ = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(get("eglDestroySyncKHR"));
        if (currentDisplay && createSync_ && clientWait_ && destroySync_) display_ = currentDisplay();
        if (display_ == EGL_NO_DISPLAY) log::info("no EGL fences: a headless frame waits for its own drawing");
    }
    // After the frame's buffer swap.
    void frameSubmitted() {
        EGLSyncKHR now = display_ == EGL_NO_DISPLAY ? EGL_NO_SYNC_KHR : createSync_(display_, EGL_SYNC_FENCE_KHR, nullptr);
        if (now == EGL_NO_SYNC_KHR) {
            glFinish();
            release();
            return;
        }
        EGLSyncKHR& slot = ring_[next_];
        next_ = (next_ + 1) % kDepth;
        if (slot != EGL_NO_SYNC_KHR) {
            clientWait_(display_, slot, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
            destroySync_(display_, slot);
        }
        slot = now;
    }
    void release() {
        for (EGLSyncKHR& f : ring_) {
            if (f != EGL_NO_SYNC_KHR) destroySync_(display_, f);
            f = EGL_NO_SYNC_KHR;
        }
    }

private:
    PFNEGLCREATESYNCKHRPROC createSync_ = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC clientWait_ = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroySync_ = nullptr;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSyncKHR ring_[kDepth] = {EGL_NO_SYNC_KHR, EGL_NO_SYNC_KHR};
    int next_ = 0;
};

// Keys without a case become Unknown; poll still reports them, so receivers must expect that
// value.
KeyCode mapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default: return KeyCode::Unknown;
    }
}

class SdlWindow final : public Window {
public:
    ~SdlWindow() override {
        inFlight_.release();
        if (ctx_) SDL_GL_DeleteContext(ctx_);
        if (win_) SDL_DestroyWindow(win_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(const WindowConfig& cfg) {
        headless_ = cfg.headless;
        frame_ = {static_cast<float>(cfg.frameW), static_cast<float>(cfg.frameH)};
        if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Headless needs EGL; in a window GLX gives Mesa the same swap path as other desktop programs.
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, headless_ ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Stop signals are the application's (they end the run by the signal); SDL would turn them into
        // a quit event that a test harness never reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log::error(std::string("cannot start video: ") + SDL_GetError());
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, cfg.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, cfg.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, cfg.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, cfg.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, cfg.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, cfg.stencil);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

        int w = cfg.frameW, h = cfg.frameH;
        if (!headless_) fitToDesktop(w, h);
        Uint32 flags = SDL_WINDOW_OPENGL | (headless_ ? 0 : SDL_WINDOW_ALLOW_HIGHDPI);
        win_ = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!win_) {
            log::error(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        ctx_ = SDL_GL_CreateContext(win_);
        if (!ctx_) {
            log::error(std::string("cannot create a GL ES 2 context: ") + SDL_GetError());
            return false;
        }
        keepLoadedLibraries();  // the GL driver is loaded now
        SDL_GL_SetSwapInterval(headless_ ? 0 : 1);
        if (headless_) inFlight_.init();
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(win_, &dw, &dh);
        drawable_ = {static_cast<float>(dw), static_cast<float>(dh)};
        windowPts_ = {static_cast<float>(w), static_cast<float>(h)};
        return true;
    }

    // The frame is the screen size the game lays out for; the drawable may be smaller on a small desktop.
    Size framePixels() const override { return frame_; }
    Size drawablePixels() const override { return headless_ ? frame_ : drawable_; }

    void poll(std::vector<InputEvent>& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: out.push_back({InputEvent::Type::Quit}); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) { down_ = true; out.push_back(mouse(InputEvent::Type::TouchDown, e.button.x, e.button.y)); }
                    break;
                case SDL_MOUSEMOTION:
                    if (down_) out.push_back(mouse(InputEvent::Type::TouchMove, e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && down_) { down_ = false; out.push_back(mouse(InputEvent::Type::TouchUp, e.button.x, e.button.y)); }
                    break;
                case SDL_KEYDOWN:
                    if (!e.key.repeat) out.push_back({InputEvent::Type::KeyDown, 0, {}, mapKey(e.key.keysym.sym)});
                    break;
                case SDL_KEYUP: out.push_back({InputEvent::Type::KeyUp, 0, {}, mapKey(e.key.keysym.sym)}); break;
                case SDL_TEXTINPUT: out.push_back({InputEvent::Type::Text, 0, {}, KeyCode::Unknown, e.text.text}); break;
                case SDL_TEXTEDITING: out.push_back({InputEvent::Type::Composition, 0, {}, KeyCode::Unknown, e.edit.text}); break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_MINIMIZED: noteBackground(BackgroundTracker::Change::Minimised, out); break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_MAXIMIZED: noteBackground(BackgroundTracker::Change::Restored, out); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST: noteBackground(BackgroundTracker::Change::FocusLost, out); break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED: noteBackground(BackgroundTracker::Change::FocusGained, out); break;
                        default: break;
                    }
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        int dw = 0, dh = 0;
                        SDL_GL_GetDrawableSize(win_, &dw, &dh);
                        drawable_ = {static_cast<float>(dw), static_cast<float>(dh)};
                        windowPts_ = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
                    }
                    break;
                default: break;
            }
        }
    }

    bool inBackground() const override { return background_.inBackground(); }
    void waitForEvents(int ms) override { SDL_WaitEventTimeout(nullptr, ms); }

    void present() override {
        SDL_GL_SwapWindow(win_);
        if (headless_) inFlight_.frameSubmitted();
    }
    void setTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
    bool isHeadless() const override { return headless_; }

private:
    // The mouse button held as the window goes to the background is let go by the game (its release may
    // never reach this window), so later motion is not a drag.
    void noteBackground(BackgroundTracker::Change c, std::vector<InputEvent>& out) {
        if (headless_) return;  // an offscreen window has no focus to lose
        if (auto event = background_.apply(c)) {
            if (*event == InputEvent::Type::Background) down_ = false;
            out.push_back({*event});
        }
    }

    // Mouse positions come in window points; the game wants frame pixels.
    InputEvent mouse(InputEvent::Type t, int x, int y) const {
        // A 768 x 1024 frame shown in a 384 x 512 window gives a scale of 2, so a click at (100,
        // 50) becomes (200, 100). The fallback of 1 avoids dividing by a zero window size.
        Size f = framePixels();
        float sx = windowPts_.width > 0 ? f.width / windowPts_.width : 1;
        float sy = windowPts_.height > 0 ? f.height / windowPts_.height : 1;
        return {t, 0, {x * sx, y * sy}};
    }
    // Shrinks w and h by one common factor to fit within 92% of the first display's usable area;
    // the 1.0 keeps it from enlarging. For 768 x 1024 on a usable 1920 x 1040, the height decides:
    // 956.8 / 1024 = 0.934, giving 717 x 956. The sizes stay as they are if the bounds cannot be
    // read.
    static void fitToDesktop(int& w, int& h) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
        double k = std::min({1.0, 0.92 * usable.w / w, 0.92 * usable.h / h});
        w = static_cast<int>(w * k);
        h = static_cast<int>(h * k);
    }

    SDL_Window* win_ = nullptr;
    SDL_GLContext ctx_ = nullptr;
    FrameInFlightLimit inFlight_;
    bool headless_ = false, down_ = false;
    BackgroundTracker background_;
    Size frame_, drawable_, windowPts_;
};

}  // namespace

// On failure the partly opened object is destroyed on return, and its destructor releases what
// open had created.
std::unique_ptr<Window> createSdlWindow(const WindowConfig& cfg) {
    auto w = std::make_unique<SdlWindow>();
    if (!w->open(cfg)) return nullptr;
    return w;
}

}  // namespace eng
