// The bride's face spa (level 10). The paste bowl pops open first; then the panel offers five pages:
// a herbal mask, shower and towel; a rose mask that also takes the dust off, shower and towel; the
// steamer and the towel; two cucumber slices on the closed eyes; the tweezers for eight stray eyebrow
// hairs and the spray that ends the level.
#pragma once
#include <memory>
#include <vector>

#include "scenes/beauty/SpaDesign.h"

class FaceSpa : public SpaScene {
public:
    static constexpr int kHairCount = 8;

    FaceSpa();
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "FaceSpa"; }
    bool init() override;
    void createBody();

    // The paste is ready: the mask bowl and brush appear and the hint starts.
    void HaldiDone() override;
    CommonClass* stirSoundHud() override { return hud; }
    void visitAll() override;

    std::vector<eng::Sprite*> strayHairs;
    eng::Sprite* headTowel = nullptr;
    eng::Sprite* dust = nullptr;

protected:
    std::vector<eng::Sprite*>& pluckableHairs() override { return strayHairs; }
    void pluckDone() override;
};

namespace spa {
// The bride's tables (tools, pages, check points, drops).
const SpaDesign& faceSpaDesign();
const std::vector<eng::Vec2>& faceSpaCheckPoints();
}  // namespace spa

// The built-in player's script: mixes the paste and runs the whole routine, then presses next.
void registerFaceSpaScript();
