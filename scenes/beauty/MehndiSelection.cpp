/*
 * Shows the body with its design preview at opacity 0, puts a scrolling strip of design buttons in
 * front, and on a choice swaps the preview's picture and reveals it. init() picks the data row
 * first, because addBody() and addThumbStrip() read it through body_; ViewScale() then moves what
 * those two built. MainItemSelect() writes SelectedMehndi, which the next scene reads to choose
 * its pictures. The next button's scale doubles as state: 0 means no design chosen yet, and both
 * the choice handler and the touch handler test it.
 */
#include "scenes/beauty/MehndiSelection.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/beauty/MehndiBody.h"
#include "scenes/beauty/MehndiView.h"

namespace {

constexpr int kHudZ = 1000;
constexpr int kNextZ = 100;
// Orders the nail inside bodyLayer only; the other z values here order children of the scene
// itself.
constexpr int kNailZ = 2;
constexpr int kPanelZ = 3;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseShrink = 0.1f;
constexpr float kTallBodyScale = 1.3f;
constexpr float kCompactDrop = 65;  // the strip's drop when iDiffY <= 100

// The strip: the panel's top is 80 above its half height, the back panel's centre at (377, 80); the
// scroll view's lower-left corner at (0, 60).
constexpr float kPanelScaleX = 1.06f;
constexpr float kPanelTopAbove = 80;
constexpr eng::Vec2 kPanelBackAt{377, 80};
constexpr eng::Vec2 kStripCorner{0, 60};
constexpr eng::Size kButtonSize{100, 100};
// Showcase: the strip jumps to its right end, waits, and scrolls back to its left end.
const game::StripEntrance kShowcase{.afterJump = 0.3f, .scrollSeconds = 1.0f};

}  // namespace

std::unique_ptr<eng::Scene> MehndiSelection::createScene() { return game::createSceneOf<MehndiSelection>(); }

bool MehndiSelection::init() {
    body_ = &mehndiBody();
    hud = addChild(CommonClass::create(), kHudZ);
    nextButton = createSprite(this, "uiNext.png", game::kParkPosition, kNextZ);
    // Scale 0 hides the button and keeps onTouchBegan() from accepting it until a design is
    // chosen.
    nextButton->setScale(0);
    nextButton->setPosition(hud->nextButton->position());

    background = addBackground(body_->background);
    addBody();
    addThumbStrip();

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    // Must follow addBody() and addThumbStrip(), since it moves the nodes they create.
    ViewScale();
    return true;
}

void MehndiSelection::addBody() {
    bodyLayer = addChild(eng::Layer::create());
    createSprite(bodyLayer, body_->shadow.file, body_->shadow.at);
    createSprite(bodyLayer, body_->body.file, body_->body.at);
    // Picture 1 is only a placeholder at opacity 0; MainItemSelect() replaces it before revealing
    // the sprite.
    designPreview = createSprite(bodyLayer, mehndiPicture(body_->stainFormat, 1), body_->designAt);
    designPreview->setOpacity(0);
    if (body_->hasToePart) {
        // The toe part is the same for every design, so a choice changes only its opacity, not its
        // texture.
        designPart0Preview = createSprite(bodyLayer, mehndiPicture(body_->stainFormat, 0), body_->toePartAt);
        designPart0Preview->setOpacity(0);
    }
    if (body_->nail.file) createSprite(bodyLayer, body_->nail.file, body_->nail.at, kNailZ);
    if (body_->cloth.file) {
        eng::Sprite* cloth = createSprite(bodyLayer, body_->cloth.file, body_->cloth.at);
        cloth->setAnchorPoint({0.5f, 0});
    }
}

void MehndiSelection::addThumbStrip() {
    thumbPanel = createSprite(this, "HMPanel.png", {0, 0}, kPanelZ);
    eng::Size p = thumbPanel->contentSize();
    thumbPanel->setScale(kPanelScaleX, 1);
    thumbPanel->setAnchorPoint({0.5f, 1});
    thumbPanel->setPosition(384, p.height / 2 + kPanelTopAbove);
    // With the anchor on the top edge, the added height extends downwards and the top stays put.
    // An iDiffY of 120 makes the rect 240 taller, which keeps the panel filled below after
    // ViewScale() lowers it by 120.
    thumbPanel->setTextureRect({0, 0, p.width, p.height + 2 * iDiffY});
    thumbPanelBack = createSprite(this, "HMPanel.png", kPanelBackAt, kPanelZ);
    thumbPanelBack->setScale(kPanelScaleX, 1);

    game::StripLayout layout = mehndiStrip(p.height, kStripCorner);
    const char* thumbs = body_->thumbFormat;
    thumbStrip.build(this, layout, [thumbs](int n) { return mehndiPicture(thumbs, n); },
                     [this](eng::Button* b) { MainItemSelect(b); }, kPanelZ);
    // Every button gets one size whatever its picture; at a spacing of 150, a width of 100 leaves
    // 50 between neighbours.
    for (eng::Button* b : thumbStrip.buttons) b->setContentSize(kButtonSize);
    thumbStrip.enter(kShowcase);
}

void MehndiSelection::ViewScale() {
    // The limit is exclusive: an iDiffY of 100 drops the strip by 65 and leaves the body's scale
    // alone, while 101 drops it by 101 and enlarges the body to 1.3. At a drop of 65 the back
    // panel's centre goes from 80 to 15.
    float drop = iDiffY > 100 ? iDiffY : kCompactDrop;
    if (iDiffY > 100) bodyLayer->setScale(kTallBodyScale);
    for (eng::Node* n : {static_cast<eng::Node*>(thumbPanel), static_cast<eng::Node*>(thumbPanelBack),
                         static_cast<eng::Node*>(thumbStrip.view)})
        n->setPositionY(n->position().y - drop);
}

void MehndiSelection::MainItemSelect(eng::Button* sender) {
    // Tapping the design already selected does nothing, so its sounds and bursts don't replay.
    if (!game::notBusy(sender) || sender->tag() == SelectedMehndi) return;
    // Runs for the first choice only: the pulse swings between 1 and 0.9, so later choices never
    // find 0 here and no second pulse is stacked on the first.
    if (nextButton->scaleX() == 0) {
        hud->levelButton->setScale(0);
        nextButton->setScale(1);
        // Read after the scale is set to 1; read earlier, both would be 0 and the pulse would have
        // the wrong range.
        const float sx = nextButton->scaleX(), sy = nextButton->scaleY();
        nextButton->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, sx - kPulseShrink, sy - kPulseShrink),
                                  eng::ScaleTo::create(kPulseSeconds, sx, sy))));
    }
    SelectedMehndi = sender->tag();
    SimpleEffect(sender);
    tapSound();
    designPreview->setTexture(mehndiPicture(body_->stainFormat, SelectedMehndi));
    designPreview->setOpacity(255);
    if (designPart0Preview) designPart0Preview->setOpacity(255);
    particleSound();
    for (eng::Vec2 at : body_->choiceBursts) stepBurst(at, this, false);
}

bool MehndiSelection::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    if (game::inside(nextButton, touchPoint) && nextButton->scaleX() > 0) {
        // Switched off before the scene is replaced, so another touch can't start the change
        // twice.
        touchListener->setEnabled(false);
        buttonSound();
        SimpleEffect(nextButton);
        eng::Director::instance().replaceScene(MehndiView::createScene(), 0);
    }
    return true;
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

// Null whenever another scene's layer is running, so each caller checks the result.
MehndiSelection* runningSelection() { return dynamic_cast<MehndiSelection*>(game::runningLayer()); }

bool stripAtRest() {
    MehndiSelection* m = runningSelection();
    return m && !m->thumbStrip.moving() && !m->thumbStrip.view->isScrolling();
}

}  // namespace

void registerMehndiSelectionScript() {
    game::registerPlayScript("MehndiSelection", [] {
        game::PlayScript s;
        s.wait(0.5).waitUntil(stripAtRest, 4).screenshot("MehndiSelection-browsing");
        // Two designs, the second one kept.
        for (int design : {2, isHandMehndi ? 4 : 3}) {
            // The button is looked up when the tap is played, not when the script is built; design
            // is captured by value because the loop variable is gone by then.
            s.tapNode([design]() -> eng::Node* { MehndiSelection* m = runningSelection(); return m ? m->thumbStrip.button(design) : nullptr; });
            s.wait(0.8);
        }
        s.screenshot("MehndiSelection-chosen");
        // Has to come after a design tap, as the button ignores touches while its scale is 0.
        s.tapNode([]() -> eng::Node* { MehndiSelection* m = runningSelection(); return m ? m->nextButton : nullptr; });
        return s;
    });
}
