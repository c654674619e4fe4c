// The groom's dress-up (level 9): his outfit and his turban, remembered in MenSetItem.
#pragma once
#include <memory>

#include "scenes/dressup/DressUpScene.h"

class DressUp2 : public DressUpScene {
public:
    DressUp2();
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "DressUp2"; }

    eng::Sprite* faceSprite = nullptr;

protected:
    void createBody() override;
};

const DressDesign& groomDressDesign();
// The built-in player's script: both categories, share, next.
void registerDressUp2Script();
