// The bride's dress-up (level 14): the bride on her carpet, made up as in the makeup level (SetItem),
// chooses her dress and four accessories (hair, necklace, maang tikka, earrings).
#pragma once
#include <array>
#include <memory>

#include "scenes/dressup/DressUpScene.h"

class DressUp : public DressUpScene {
public:
    DressUp();
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "DressUp"; }

    eng::Sprite* dressSprite = nullptr;
    eng::Node* faceLayer = nullptr;
    std::array<eng::Sprite*, 9> faceLayers{};  // the eight makeup layers by category

protected:
    void createBody() override;
};

const DressDesign& brideDressDesign();
// The built-in player's script: every category once, share, next.
void registerDressUpScript();
