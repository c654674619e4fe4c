// The proposal (level 1, after the tea). The couple sits by the table with the tea while the whole
// picture slowly zooms in and out twice; then the level is complete. Touches change nothing.
#pragma once
#include <memory>

#include "app/SceneKit.h"

namespace eng {
class Layer;
class Scene;
class SkeletonAnimation;
}  // namespace eng

class CommonClass;

class ProposalView : public game::GameLayer {
public:
    static constexpr int kZoomPasses = 2;
    static constexpr float kZoomPassSeconds = 13;  // 1 + 2 + 7 + 2 + 1

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "ProposalView"; }
    bool init() override;

    // Scene fields: non-owning references into this layer's tree.
    CommonClass* hud = nullptr;
    eng::Layer* contentLayer = nullptr;  // the whole picture; it is what zooms
    eng::SkeletonAnimation* bride = nullptr;
    eng::SkeletonAnimation* groom = nullptr;

private:
    void startZoom();
};

// The built-in player's script: watches the proposal and presses next when it is over.
void registerProposalViewScript();
