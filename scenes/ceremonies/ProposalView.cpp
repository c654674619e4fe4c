/*
 * Shows a couple at a table under a timed zoom and completes the level without player input. init
 * puts the background and both figures into contentLayer, then startZoom scales and moves that one
 * layer, so they stay together while hud, outside it, keeps its size. After the last pass
 * completionCelebration runs, and its callback calls hud->ViewComplete.
 */
#include "scenes/ceremonies/ProposalView.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/CoupleAtTea.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr int kHudZ = 1100;
constexpr float kCompactFigureScale = 0.9f;

// One pass of the camera: wait, zoom in on the couple, stay, zoom out, wait.
constexpr double kZoomWait = 1, kZoomMove = 2, kZoomStay = 7;
constexpr float kZoomScale = 1.35f;
constexpr eng::Vec2 kZoomedAt{0, -170};

}  // namespace

std::unique_ptr<eng::Scene> ProposalView::createScene() { return game::createSceneOf<ProposalView>(); }

bool ProposalView::init() {
    hud = addChild(CommonClass::create(), kHudZ);
    contentLayer = addChild(eng::Layer::create());
    background = createSprite(contentLayer, "PVBg.jpg", {384, 512});
    background->setScaleY(bgS);
    fillSideBands(background);
    // The figures are added at 0.9 of their size when iDiffY is below 100.
    game::CoupleAtTea couple = game::addCoupleAtTea(contentLayer, iDiffY < 100 ? kCompactFigureScale : 1.0f);
    bride = couple.bride;
    groom = couple.groom;
    startZoom();

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

// Each pass ends at scale 1 and position {0, 0}, where the next one begins, so passes can be
// repeated without drift. A pass takes 1 + 2 + 7 + 2 + 1 = 13 s; kZoomPassSeconds repeats that sum
// by hand and has to follow any change to the times here.
void ProposalView::startZoom() {
    using namespace eng;
    auto pass = Sequence::create(
        DelayTime::create(kZoomWait), Spawn::create(ScaleTo::create(kZoomMove, kZoomScale), MoveTo::create(kZoomMove, kZoomedAt)),
        DelayTime::create(kZoomStay), Spawn::create(ScaleTo::create(kZoomMove, 1.0f), MoveTo::create(kZoomMove, {0, 0})),
        DelayTime::create(kZoomWait));
    contentLayer->runAction(Sequence::create(Repeat::create(std::move(pass), kZoomPasses),
                                             CallFunc::create([this] { completionCelebration([this] { hud->ViewComplete(); }); })));
}

// ------------------------------------------------------------------------------------------------ play script

void registerProposalViewScript() {
    game::registerPlayScript("ProposalView", [] {
        game::PlayScript s;
        // The wait is given 2 * 13 + 5 = 31, five more than the passes take, which leaves time for
        // the celebration.
        s.waitUntil([] {
            auto* v = dynamic_cast<ProposalView*>(game::runningLayer());
            return v && v->hud->levelButton->scaleX() == 0 && v->hud->nextButton->scaleX() > 0;
        }, ProposalView::kZoomPasses * ProposalView::kZoomPassSeconds + 5);
        s.wait(0.4).screenshot("ProposalView-complete").wait(0.6).tapNode([]() -> eng::Node* {
            auto* v = dynamic_cast<ProposalView*>(game::runningLayer());
            return v ? v->hud->nextButton : nullptr;
        });
        return s;
    });
}
