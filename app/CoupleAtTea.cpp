#include "app/CoupleAtTea.h"

#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

namespace {

struct Figure {
    const char* json;
    const char* atlas;
    eng::Vec2 at;
    const char* first;
    const char* second;
    float every;  // seconds between queuing the two clips again
};
// Each figure's origin is on the floor between its feet, just in front of the sofa.
const Figure kBride{"PraposalGirl.json", "PraposalGirl.atlas", {176, 251}, "1", "2", 3.0f};
const Figure kGroom{"PraposalBoy.json", "PraposalBoy.atlas", {558, 268}, "1", "animation2", 4.0f};

struct Prop {
    const char* file;
    eng::Vec2 at;
};
constexpr eng::Vec2 kSofaAt{383, 474};
// In front of the figures, back to front.
const Prop kTeaSet[] = {
    {"PVShadow.png", {400, 231}}, {"PVTable.png", {383, 209}}, {"SVCup2.png", {192, 334}}, {"SVCup2.png", {525, 334}},
    {"SVCup.png", {208, 362}},    {"SVCup.png", {539, 359}},   {"SVTea.png", {198, 394}},  {"SVTea.png", {528, 392}},
};
constexpr eng::Vec2 kToastOnPlate{-4, 2};

// The figure queues its two clips again every few seconds, so it keeps moving without a loop flag.
eng::SkeletonAnimation* addFigure(eng::Node* room, const Figure& f, float scale) {
    auto* figure = room->addChild(eng::SkeletonAnimation::create(f.json, f.atlas, 1.0f));
    figure->setPosition(f.at);
    figure->setScale(scale);
    figure->setAnimation(1, f.first, false);
    figure->addAnimation(1, f.second, false, 0);
    const char* first = f.first;
    const char* second = f.second;
    figure->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(f.every), eng::CallFunc::create([figure, first, second] {
            figure->addAnimation(1, first, false, 0);
            figure->addAnimation(1, second, false, 0);
        }))));
    return figure;
}

}  // namespace

CoupleAtTea addCoupleAtTea(eng::Node* room, float figureScale, eng::Vec2 plateAt) {
    createSprite(room, "PVSofa.png", kSofaAt);
    CoupleAtTea c;
    c.bride = addFigure(room, kBride, figureScale);
    c.groom = addFigure(room, kGroom, figureScale);
    for (const Prop& p : kTeaSet) createSprite(room, p.file, p.at);
    createSprite(room, "SVPlate.png", plateAt);
    createSprite(room, "SVTost.png", plateAt + kToastOnPlate);
    return c;
}

}  // namespace game
