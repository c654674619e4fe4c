// A particle definition file as the game opens one: read by name, parsed as a property list, made into
// an emitter (its embedded picture decoded) and run for a while with drawing.
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kFileName = "Fuzzed.plist";
constexpr int kSmallSteps = 12;      // a fifth of a second of ordinary frames
constexpr float kLongStep = 0.75f;   // then one long frame (a stall) that emits many at once

eng::Scene* gScene = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::removeScratchFolderAtExit();
    eng::FileUtils::instance().setSearchPaths({fuzz::scratchFolder().string()});
    static eng::Harness harness({768, 1024, false, true});
    auto scene = eng::Scene::create();
    gScene = scene.get();
    harness.run(std::move(scene));
    harness.step();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeResource(kFileName, data, size);
    auto* emitter = gScene->addChild(eng::ParticleSystem::create(kFileName));
    emitter->setPosition(384, 512);
    auto& director = eng::Director::instance();
    for (int i = 0; i < kSmallSteps; ++i) director.stepFrame(1.0f / 60, true);
    director.stepFrame(kLongStep, true);
    emitter->particleWorldPositions();
    emitter->detachFromParent();
    eng::TextureCache::instance().removeAll();
    return 0;
}
