// The groom's face spa (level 8). First the trimmer shaves the stubble and the ear-hair remover takes
// two ear hairs; only then does the paste bowl pop open. Then: a herbal mask, shower and towel; a clay
// mask, shower and towel; the steamer and the towel; two cucumber slices that also clear the dark
// shadows under the eyes; a third mask, shower and towel; and the spray that ends the level.
#pragma once
#include <memory>
#include <vector>

#include "scenes/beauty/SpaDesign.h"

class GroomSpa : public SpaScene {
public:
    GroomSpa();
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "GroomSpa"; }
    bool init() override;
    void createBody();

    // The paste is ready: the first page slides in and the mask hint starts.
    void HaldiDone() override;
    // Under the groom the stirring is silent.
    CommonClass* stirSoundHud() override { return nullptr; }
    void visitAll() override;

    // Added to the base positions of the face parts.
    static constexpr eng::Vec2 faceOffset{-110, 125};

    std::vector<eng::Sprite*> earHairs;
    eng::Sprite* eyeDust = nullptr;
    eng::Sprite* beard = nullptr;
    eng::Sprite* cap = nullptr;

protected:
    std::vector<eng::Sprite*>& pluckableHairs() override { return earHairs; }
    void pluckDone() override;
    void revealFollowUp(int tool) override;
    void bothCucumbersPlaced() override;
};

namespace spa {
// The groom's tables and check point sets.
const SpaDesign& groomSpaDesign();
const std::vector<eng::Vec2>& groomFacePoints();   // mask 1 and every shower
const std::vector<eng::Vec2>& groomUpperPoints();  // masks 2 and 3
const std::vector<eng::Vec2>& groomBeardPoints();
}  // namespace spa

// The built-in player's script: shaves, plucks, mixes the paste and runs the routine, then presses next.
void registerGroomSpaScript();
