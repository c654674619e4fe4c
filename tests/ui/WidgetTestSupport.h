// Shared pieces of the widget tests: pictures on the search path, a running scene, a recorder of button
// events and a catch-all listener behind everything that tells what got through.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/base/Image.h"
#include "engine/events/Listeners.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "engine/ui/Button.h"

namespace widget_test {

namespace fs = std::filesystem;
using namespace eng;

// Takes a node out of the tree, keeping its type.
template <class T>
std::unique_ptr<T> detach(T* node) {
    return std::unique_ptr<T>(static_cast<T*>(node->detachFromParent().release()));
}

inline Image filled(int w, int h, Color4B c) {
    Image img(w, h);
    for (int i = 0; i < w * h; ++i) {
        uint8_t* p = &img.rgba[static_cast<size_t>(i) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    return img;
}

// btn.png 100 x 40 green, btn_on.png red, btn_off.png grey, clear.png 8 x 8 transparent,
// window.png a transparent picture as large as the design area.
struct Pictures {
    fs::path dir = fs::temp_directory_path() / ("velmora-widgets-" + std::to_string(::getpid()));
    Pictures() {
        fs::create_directories(dir);
        savePng(filled(100, 40, {40, 200, 60, 255}), (dir / "btn.png").string());
        savePng(filled(100, 40, {220, 40, 40, 255}), (dir / "btn_on.png").string());
        savePng(filled(100, 40, {128, 128, 128, 255}), (dir / "btn_off.png").string());
        savePng(filled(8, 8, {0, 0, 0, 0}), (dir / "clear.png").string());
        savePng(filled(768, 1024, {0, 0, 0, 0}), (dir / "window.png").string());
        FileUtils::instance().setSearchPaths({dir.string()});
    }
    ~Pictures() { fs::remove_all(dir); }
};

// A running scene with a full-screen listener at the very back that claims every touch it hears.
struct UiScene {
    Pictures pics;
    Harness h;
    Scene* scene = nullptr;
    int behind = 0;  // touches that reached the back listener

    explicit UiScene(Harness::Options o = {768, 1024, false, true}) : h(o) {
        auto s = Scene::create();
        scene = s.get();
        auto l = TouchListener::create();
        l->onBegan = [this](const Touch&) { ++behind; return true; };
        s->addTouchListener(std::move(l));
        h.run(std::move(s));
        h.step();
    }
    void drag(Vec2 from, Vec2 to, int steps = 6) {
        h.touchDown(from);
        for (int i = 1; i <= steps; ++i) h.touchMove(from + (to - from) * (static_cast<float>(i) / steps));
        h.touchUp(to);
    }
};

struct ButtonEvents {
    std::vector<TouchEventType> seen;
    void attach(Button* b) {
        b->addTouchEventListener([this](Button*, TouchEventType t) { seen.push_back(t); });
    }
    int count(TouchEventType t) const { return static_cast<int>(std::count(seen.begin(), seen.end(), t)); }
};

inline const char* name(TouchEventType t) {
    switch (t) {
        case TouchEventType::Began: return "Began";
        case TouchEventType::Moved: return "Moved";
        case TouchEventType::Ended: return "Ended";
        case TouchEventType::Canceled: return "Canceled";
    }
    return "?";
}

inline std::string describe(const std::vector<TouchEventType>& v) {
    std::string s;
    for (auto t : v) s += std::string(s.empty() ? "" : " ") + name(t);
    return s;
}

}  // namespace widget_test
