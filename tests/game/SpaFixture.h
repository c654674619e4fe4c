// A face spa scene running headless, with touches in the scene layer's layout coordinates and a few
// shortcuts that put the routine at a given step.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameFixture.h"
#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "engine/base/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/PasteBowl.h"
#include "scenes/beauty/SpaDesign.h"

namespace spatest {

template <class Scene>
struct Spa {
    gametest::Game g;
    Scene* spa = nullptr;

    // `gpu` false: the null device, for tests that only follow the level's logic (much faster).
    Spa(int level, int w = 768, int h = 1024, bool gpu = true) : g(w, h, gpu) {
        ViewNo = level;
        eng::Director::instance().runWithScene(Scene::createScene());
        g.step();
        spa = dynamic_cast<Scene*>(g.layer());
    }

    eng::Vec2 world(eng::Vec2 layout) const { return spa->convertToWorldSpace(layout); }
    void down(eng::Vec2 p) { g.h.touchDown(world(p)); g.step(); }
    void move(eng::Vec2 p) { g.h.touchMove(world(p)); g.step(); }
    void up(eng::Vec2 p) { g.h.touchUp(world(p)); g.step(); }

    // The paste is ready at once: the popup tells the scene and goes, as it does after the stirring.
    void skipPaste() {
        PasteBowl* bowl = findPasteBowl();
        spa->HaldiDone();
        if (bowl) bowl->removeFromParent();
        g.step();
    }

    eng::Sprite* tool(int i) const { return spa->panelTool(i); }
    // Brings a tool onto the panel at its home, usable.
    void arm(int i) {
        tool(i)->stopAllActions();
        tool(i)->setPosition(spa->home(i));
        tool(i)->setOpacity(game::kArmed);
        tool(i)->setVisible(true);
    }
    // Picks tool i at its home and moves it so its hit box sits on `target`.
    void holdOver(int i, eng::Vec2 target) {
        down(spa->home(i));
        move(target - spa->tool(i).probeOffset);
    }
    // Waits out a release or a step end: the held copy home, the touch lock over.
    void settle(double s = 0.4) { g.seconds(s); }

    int visibleDrops() const {
        int n = 0;
        for (eng::Sprite* d : spa->waterDrops) n += d->opacity() == 255;
        return n;
    }
    uint8_t canvasAlpha(eng::Vec2 p) {
        eng::Image img = spa->maskCanvas->readPixels();
        return img.pixel(static_cast<int>(p.x), 1023 - static_cast<int>(p.y))[3];
    }
};

// Plays the running level's script through the real touch path until `done` holds or the time runs out.
// With VELMORA_SPA_SHOTS set to a folder, a frame is saved there every two seconds.
// Whole-level runs only need pixels when someone wants to look at them.
inline bool wantShots() { return std::getenv("VELMORA_SPA_SHOTS") != nullptr; }

template <class Done>
bool playScript(gametest::Game& g, const std::string& name, Done done, double maxSeconds) {
    const char* shots = std::getenv("VELMORA_SPA_SHOTS");
    if (shots) std::filesystem::create_directories(shots);
    game::Autoplayer player({});
    int frames = static_cast<int>(maxSeconds * 60);
    for (int f = 0; f < frames; ++f) {
        player.frame(eng::Director::instance().time());
        g.step();
        if (shots && f % 120 == 0) {
            char file[64];
            std::snprintf(file, sizeof file, "/%s-%04d.png", name.c_str(), f / 60);
            eng::savePng(g.h.readFrame(), std::string(shots) + file);
        }
        if (done()) return true;
    }
    return false;
}

}  // namespace spatest
