// The browser's window: the page's canvas with a WebGL 1 context (the GL ES 2 renderer runs on it as it
// is), touches and the mouse through the html5 callbacks, keys, typed text from a hidden input field, the
// back gesture through the History API, and the page being hidden or shown. The canvas keeps the shape
// the game launched with (a portrait box that fills the viewport on a phone); its backing store is its
// CSS size times the device pixel ratio, and that is the frame the game adapts to.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/Window.h"

extern "C" {
// library_window.js beside this file
int velmora_window_open(int maxPixels);
void velmora_window_layout();
char* velmora_window_take_event();  // malloc'd "kind:text", or null when none is waiting
void velmora_window_text_input(int on);
double velmora_window_client_left();
double velmora_window_client_top();
}

namespace eng {
namespace {

constexpr const char* kCanvas = "#canvas";
// A frame of at most this many pixels: the CSS size times the device ratio, lowered on very dense large
// screens, where the software renderers some browsers fall back to cannot fill more each frame.
constexpr int kMaxFramePixels = 4 * 1024 * 1024;

KeyCode mapKey(const char* key) {
    struct Name { const char* key; KeyCode code; };
    static constexpr Name kKeys[] = {
        {"Escape", KeyCode::Escape}, {"Backspace", KeyCode::Backspace}, {"GoBack", KeyCode::Back},
        {"BrowserBack", KeyCode::Back}, {"Enter", KeyCode::Enter}, {"ArrowLeft", KeyCode::Left},
        {"ArrowRight", KeyCode::Right}, {"ArrowUp", KeyCode::Up}, {"ArrowDown", KeyCode::Down},
        {"Tab", KeyCode::Tab}, {"Delete", KeyCode::Delete}, {"Home", KeyCode::Home}, {"End", KeyCode::End},
    };
    for (const Name& n : kKeys)
        if (std::strcmp(key, n.key) == 0) return n.code;
    return KeyCode::Unknown;
}

class WebWindow final : public Window {
public:
    ~WebWindow() override {
        emscripten_set_touchstart_callback(kCanvas, nullptr, 1, nullptr);
        emscripten_set_touchmove_callback(kCanvas, nullptr, 1, nullptr);
        emscripten_set_touchend_callback(kCanvas, nullptr, 1, nullptr);
        emscripten_set_touchcancel_callback(kCanvas, nullptr, 1, nullptr);
        emscripten_set_mousedown_callback(kCanvas, nullptr, 1, nullptr);
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, 1, nullptr);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, 1, nullptr);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 1, nullptr);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 1, nullptr);
        if (ctx_) emscripten_webgl_destroy_context(ctx_);
    }

    bool open(const WindowConfig& cfg) {
        if (!velmora_window_open(kMaxFramePixels)) {
            log::error("no canvas with the id 'canvas' on the page");
            return false;
        }
        EmscriptenWebGLContextAttributes attrs;
        emscripten_webgl_init_context_attributes(&attrs);
        attrs.alpha = EM_FALSE;  // opaque: the page never shows through the game
        attrs.depth = cfg.depth > 0;
        attrs.stencil = cfg.stencil > 0;
        attrs.antialias = EM_FALSE;
        attrs.premultipliedAlpha = EM_TRUE;
        attrs.preserveDrawingBuffer = EM_FALSE;
        attrs.majorVersion = 1;
        attrs.minorVersion = 0;
        ctx_ = emscripten_webgl_create_context(kCanvas, &attrs);
        if (ctx_ <= 0) {
            log::error("cannot create a WebGL context (error " + std::to_string(static_cast<long>(ctx_)) + ")");
            ctx_ = 0;
            return false;
        }
        emscripten_webgl_make_context_current(ctx_);
        frame_ = canvasPixels();
        drawable_ = frame_;

        emscripten_set_touchstart_callback(kCanvas, this, 1, &WebWindow::onTouch);
        emscripten_set_touchmove_callback(kCanvas, this, 1, &WebWindow::onTouch);
        emscripten_set_touchend_callback(kCanvas, this, 1, &WebWindow::onTouch);
        emscripten_set_touchcancel_callback(kCanvas, this, 1, &WebWindow::onTouch);
        emscripten_set_mousedown_callback(kCanvas, this, 1, &WebWindow::onMouse);
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, 1, &WebWindow::onMouse);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, 1, &WebWindow::onMouse);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, &WebWindow::onKey);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, &WebWindow::onKey);
        return true;
    }

    Size framePixels() const override { return frame_; }
    Size drawablePixels() const override { return drawable_; }

    void poll(std::vector<InputEvent>& out) override {
        out.insert(out.end(), pending_.begin(), pending_.end());
        pending_.clear();
        while (char* raw = velmora_window_take_event()) {
            std::string e(raw);
            std::free(raw);
            std::string kind = e.substr(0, e.find(':'));
            std::string text = e.find(':') == std::string::npos ? "" : e.substr(e.find(':') + 1);
            if (kind == "text") out.push_back({InputEvent::Type::Text, 0, {}, KeyCode::Unknown, text});
            else if (kind == "compose") out.push_back({InputEvent::Type::Composition, 0, {}, KeyCode::Unknown, text});
            else if (kind == "back") {
                out.push_back({InputEvent::Type::KeyDown, 0, {}, KeyCode::Back});
                out.push_back({InputEvent::Type::KeyUp, 0, {}, KeyCode::Back});
            } else if (kind == "hidden") out.push_back({InputEvent::Type::Background});
            else if (kind == "shown") out.push_back({InputEvent::Type::Foreground});
        }
        velmora_window_layout();
        drawable_ = canvasPixels();
    }

    void present() override {}  // the browser shows the frame when the animation callback returns
    void setTextInput(bool on) override { velmora_window_text_input(on ? 1 : 0); }
    bool isHeadless() const override { return false; }

private:
    Size canvasPixels() const {
        int w = 0, h = 0;
        emscripten_get_canvas_element_size(kCanvas, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // CSS pixels inside the canvas's box to frame pixels. The box may have been resized since launch
    // (it keeps its shape), so the scale comes from its size now.
    Vec2 toFrame(double cssX, double cssY) const {
        double w = 0, h = 0;
        emscripten_get_element_css_size(kCanvas, &w, &h);
        if (w <= 0 || h <= 0) return {0, 0};
        return {static_cast<float>(cssX * frame_.width / w), static_cast<float>(cssY * frame_.height / h)};
    }

    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
        auto* w = static_cast<WebWindow*>(self);
        InputEvent::Type kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? InputEvent::Type::TouchDown
                                : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::Type::TouchMove
                                                                     : InputEvent::Type::TouchUp;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            w->pending_.push_back({kind, static_cast<int>(t.identifier), w->toFrame(t.targetX, t.targetY)});
        }
        return EM_TRUE;  // handled: no scrolling, no zoom, no mouse events made up from the touch
    }

    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
        auto* w = static_cast<WebWindow*>(self);
        if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
        // Moves and releases are followed over the whole page, so a drag that leaves the canvas ends.
        Vec2 p = w->toFrame(e->clientX - velmora_window_client_left(), e->clientY - velmora_window_client_top());
        switch (type) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
                w->mouseDown_ = true;
                w->pending_.push_back({InputEvent::Type::TouchDown, 0, p});
                return EM_TRUE;
            case EMSCRIPTEN_EVENT_MOUSEMOVE:
                if (!w->mouseDown_) return EM_FALSE;
                w->pending_.push_back({InputEvent::Type::TouchMove, 0, p});
                return EM_TRUE;
            case EMSCRIPTEN_EVENT_MOUSEUP:
                if (!w->mouseDown_) return EM_FALSE;
                w->mouseDown_ = false;
                w->pending_.push_back({InputEvent::Type::TouchUp, 0, p});
                return EM_TRUE;
            default: return EM_FALSE;
        }
    }

    // Only the keys the game knows are taken from the page; the rest (letters) go on to the text field.
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
        KeyCode k = mapKey(e->key);
        if (k == KeyCode::Unknown) return EM_FALSE;
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return EM_TRUE;
        auto* w = static_cast<WebWindow*>(self);
        w->pending_.push_back({type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, {}, k});
        return EM_TRUE;
    }

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx_ = 0;
    Size frame_, drawable_;
    std::vector<InputEvent> pending_;
    bool mouseDown_ = false;
};

}  // namespace

std::unique_ptr<Window> createWebWindow(const WindowConfig& cfg) {
    auto w = std::make_unique<WebWindow>();
    if (!w->open(cfg)) return nullptr;
    return w;
}

}  // namespace eng
