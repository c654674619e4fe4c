/*
 * Brings the director, texture cache and render device to a clean state, then advances the engine
 * one fixed step at a time on request. The input calls queue an event and step before they return,
 * so a caller can check the result straight away. Director, cache and device are shared by the
 * whole process, so a second harness resets what the first one set up.
 */
#include "engine/platform/Harness.h"

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace eng {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options o) : opts_(o) {
    Director& d = Director::instance();
    // Scene, cached textures, device: the same order as in the destructor, so that textures are
    // dropped while their device is still installed.
    d.reset();
    TextureCache::instance().removeAll();
    RenderDevice::uninstall();
    if (o.gpu) {
        WindowConfig cfg;
        cfg.headless = true;
        cfg.frameW = o.frameW;
        cfg.frameH = o.frameH;
        window_ = createSdlWindow(cfg);
        if (window_) RenderDevice::install(createGLDevice());
        else log::warn("no GL context for the harness; using the null device");
    }
    // Covers both gpu == false and a GL window that failed to open.
    if (!window_) RenderDevice::install(createNullDevice());
    d.setFrameSize({static_cast<float>(o.frameW), static_cast<float>(o.frameH)});
    d.setDrawableSize({static_cast<float>(o.frameW), static_cast<float>(o.frameH)});
    if (o.designResolution) d.setDesignResolution({768, 1024});
}

Harness::~Harness() {
    Director::instance().reset();
    TextureCache::instance().removeAll();
    RenderDevice::uninstall();
    // The window goes last because it owns the GL context that the device's destructor calls into.
    window_.reset();
}

void Harness::run(std::unique_ptr<Scene> scene) {
    Director& d = Director::instance();
    if (d.runningScene()) d.replaceScene(std::move(scene));
    else d.runWithScene(std::move(scene));
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::instance().stepFrame(1.0f / 60, true);
}

// Rounds to the nearest frame: 0.01 s gives 0.6 + 0.5 = 1.1, so one frame; 0.005 s gives 0.8, so
// none.
void Harness::stepSeconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }

void Harness::queue(InputEvent::Type t, Vec2 design, int id) {
    Director& d = Director::instance();
    InputEvent e{t, id, designToFrame(design, d.frameSize(), d.windowSize())};
    d.queueInput(e);
}

void Harness::touchDown(Vec2 p, int id) { queue(InputEvent::Type::TouchDown, p, id); step(); }
void Harness::touchMove(Vec2 p, int id) { queue(InputEvent::Type::TouchMove, p, id); step(); }
void Harness::touchUp(Vec2 p, int id) { queue(InputEvent::Type::TouchUp, p, id); step(); }
void Harness::tap(Vec2 p) { touchDown(p); touchUp(p); }

void Harness::keyRelease(KeyCode k) {
    // Only the release is queued; no KeyDown comes before it.
    Director::instance().queueInput({InputEvent::Type::KeyUp, 0, {}, k});
    step();
}

void Harness::typeText(const std::string& utf8) {
    Director::instance().queueInput({InputEvent::Type::Text, 0, {}, KeyCode::Unknown, utf8});
    step();
}

Image Harness::readFrame() { return Director::instance().readFrame(); }

bool Harness::screenshot(const std::string& path) { return savePng(readFrame(), path); }

}  // namespace eng
