// A ceremony scene opened directly (as the level chain or its predecessor does) on the scene test kit,
// with a record of the scenes that ran, frame by frame, to see the hand-overs.
#pragma once
#include <string>
#include <vector>

#include "SceneTestKit.h"

namespace ceremonytest {

// The frame shapes a ceremony's room must fill: 3:4, two tall phones, a wide tablet and a square one.
struct FrameShape {
    int w, h;
};
inline constexpr FrameShape kEveryFrameShape[] = {{768, 1024}, {1080, 1920}, {1080, 2340}, {1200, 1280}, {1280, 1280}};

template <class Scene>
struct Ceremony : scenetest::SceneRun<Scene> {
    using Run = scenetest::SceneRun<Scene>;
    Scene*& view = Run::layer;
    std::vector<std::string> scenes;  // each scene class once, in the order they ran

    // `gpu` false: the null device (the level's logic only, much faster).
    explicit Ceremony(int level, int w = 768, int h = 1024, bool gpu = false) : Run(w, h, gpu) {
        ViewNo = level;
        isSplashScreen = false;  // reached from the map, as in a game: the next interlude is a plain one
        Run::open(Scene::createScene());
        note();
    }

    // Frames pass with the scene record kept (use these rather than the kit's when a hand-over may come).
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Run::step();
            note();
        }
    }
    void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }
    void down(eng::Vec2 p) { Run::g.h.touchDown(Run::world(p)); step(); }
    void move(eng::Vec2 p) { Run::g.h.touchMove(Run::world(p)); step(); }
    void up(eng::Vec2 p) { Run::g.h.touchUp(Run::world(p)); step(); }
    void tap(eng::Vec2 p) { down(p); up(p); }
    // Down at `from`, one move per point, up at the last point.
    void drag(eng::Vec2 from, const std::vector<eng::Vec2>& through) {
        down(from);
        for (eng::Vec2 p : through) move(p);
        up(through.empty() ? from : through.back());
    }

private:
    void note() {
        std::string now = Run::g.scene();
        if (scenes.empty() || scenes.back() != now) scenes.push_back(now);
    }
};

}  // namespace ceremonytest
