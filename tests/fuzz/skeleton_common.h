// Shared by the skeleton and atlas targets: a figure made from a skeleton file and an atlas is put in a
// scene, plays every animation it has, looped on one track and queued on another, and is drawn.
#pragma once
#include <string>
#include <string_view>

#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

constexpr int kFramesPerAnimation = 6;
constexpr float kJumpSeconds = 2.5f;  // one long frame: past the end of most animations

inline eng::Scene*& figureScene() {
    static eng::Scene* scene = nullptr;
    return scene;
}

inline void startFigureScene() {
    silenceLog();
    static eng::Harness harness({768, 1024, false, true});
    auto scene = eng::Scene::create();
    figureScene() = scene.get();
    harness.run(std::move(scene));
    harness.step();
}

inline void playFigure(std::string_view skeletonJson, std::string_view atlasText) {
    auto data = eng::SkeletonData::parse(skeletonJson, atlasText, 1.0f, "fuzzed");
    auto* figure = figureScene()->addChild(eng::SkeletonAnimation::createWithData(data));
    figure->setPosition(384, 200);
    auto& director = eng::Director::instance();
    for (const auto& animation : data->animations) {
        figure->setAnimation(0, animation.name, true);
        figure->addAnimation(1, animation.name, false, 0.05f);
        for (int i = 0; i < kFramesPerAnimation; ++i) director.stepFrame(1.0f / 60, true);
        director.stepFrame(kJumpSeconds, true);
    }
    if (data->animations.empty()) director.stepFrame(1.0f / 60, true);
    for (const auto& bone : data->bones) figure->boneWorldTransform(bone.name);
    figure->skeleton().bounds();
    figure->detachFromParent();
    eng::TextureCache::instance().removeAll();
}

}  // namespace fuzz
