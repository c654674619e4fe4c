// A face spa scene running headless, with a few shortcuts that put the routine at a given step.
#pragma once
#include "SceneTestKit.h"
#include "app/CommonClass.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/PasteBowl.h"
#include "scenes/beauty/SpaDesign.h"

namespace spatest {

template <class Scene>
struct Spa : scenetest::SceneRun<Scene> {
    using Run = scenetest::SceneRun<Scene>;
    Scene* spa = nullptr;

    // `gpu` false: the null device, for tests that only follow the level's logic (much faster).
    Spa(int level, int w = 768, int h = 1024, bool gpu = true) : Run(w, h, gpu) {
        ViewNo = level;
        spa = this->open(Scene::createScene());
    }

    // The paste is ready at once: the popup tells the scene and goes, as it does after the stirring.
    void skipPaste() {
        PasteBowl* bowl = findPasteBowl();
        spa->HaldiDone();
        if (bowl) bowl->removeFromParent();
        this->step();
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
        this->down(spa->home(i));
        this->move(target - spa->tool(i).probeOffset);
    }
    // Waits out a release or a step end: the held copy home, the touch lock over.
    void settle(double s = 0.4) { this->seconds(s); }

    int visibleDrops() const {
        int n = 0;
        for (eng::Sprite* d : spa->waterDrops) n += d->opacity() == 255;
        return n;
    }
    uint8_t canvasAlpha(eng::Vec2 p) { return Run::canvasAlpha(spa->maskCanvas, p); }
};

}  // namespace spatest
