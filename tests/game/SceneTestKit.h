// Runs one scene headless for a test: the frame booted at a screen size (on the GL device, or the null
// device for tests that only follow a level's logic), touches given in a node's layout coordinates and
// sent through the real input path, time advanced frame by frame, and probes of a canvas's alpha and of
// the frame's colour.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "app/Autoplay.h"
#include "engine/base/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

namespace scenetest {

template <class Layer>
struct SceneRun {
    gametest::Game g;
    Layer* layer = nullptr;            // the running scene's layer, once open() has run
    eng::Node* layoutSpace = nullptr;  // touches are given in this node's space (the layer unless set)

    // `gpu` false: the null device (no pixels, much faster).
    explicit SceneRun(int w = 768, int h = 1024, bool gpu = true) : g(w, h, gpu) {}

    // Runs the scene and lets its first frame pass.
    Layer* open(std::unique_ptr<eng::Scene> scene) {
        eng::Director::instance().runWithScene(std::move(scene));
        g.step();
        layer = dynamic_cast<Layer*>(g.layer());
        if (!layoutSpace) layoutSpace = layer;
        return layer;
    }

    eng::Vec2 world(eng::Vec2 layout) const { return layoutSpace ? layoutSpace->convertToWorldSpace(layout) : layout; }
    // One frame each.
    void down(eng::Vec2 p) { g.h.touchDown(world(p)); g.step(); }
    void move(eng::Vec2 p) { g.h.touchMove(world(p)); g.step(); }
    void up(eng::Vec2 p) { g.h.touchUp(world(p)); g.step(); }
    void tap(eng::Vec2 p) { down(p); up(p); }

    void step(int frames = 1) { g.step(frames); }
    void seconds(double s) { g.seconds(s); }

    // The alpha of a window-sized canvas at a design point.
    static uint8_t canvasAlpha(eng::RenderTexture* canvas, eng::Vec2 p) {
        eng::Image img = canvas->readPixels();
        return img.pixel(static_cast<int>(p.x), img.height - 1 - static_cast<int>(p.y))[3];
    }
    // The frame's mean colour in a 7 x 7 square around a frame point (on a 3:4 screen layout and frame
    // pixels coincide).
    std::array<int, 3> frameColour(eng::Vec2 p) {
        eng::Image img = g.h.readFrame();
        std::array<int, 3> sum{};
        int n = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx, ++n) {
                const uint8_t* px = img.pixel(static_cast<int>(p.x) + dx, img.height - 1 - static_cast<int>(p.y) + dy);
                for (int c = 0; c < 3; ++c) sum[c] += px[c];
            }
        for (int& c : sum) c /= n;
        return sum;
    }
};

// Whole-level runs only need pixels when someone wants to look at them: with VELMORA_SCENE_SHOTS set to
// a folder, playScript saves a frame there every two seconds.
inline bool wantShots() { return std::getenv("VELMORA_SCENE_SHOTS") != nullptr; }

// Plays the running scene's script through the real touch path until `done` holds or the time runs out.
template <class Done>
bool playScript(gametest::Game& g, const std::string& name, Done done, double maxSeconds) {
    const char* shots = std::getenv("VELMORA_SCENE_SHOTS");
    if (shots) std::filesystem::create_directories(shots);
    game::Autoplayer player({});
    int frames = static_cast<int>(maxSeconds * 60);
    for (int f = 0; f < frames; ++f) {
        player.frame(eng::Director::instance().time());
        g.step();
        if (shots && f % 120 == 0) {
            char file[96];
            std::snprintf(file, sizeof file, "/%s-%04d.png", name.c_str(), f / 60);
            eng::savePng(g.h.readFrame(), std::string(shots) + file);
        }
        if (done()) return true;
    }
    return false;
}

}  // namespace scenetest
