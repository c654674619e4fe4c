/*
 * Builds and runs a dress-up screen whose pictures, positions and categories come from the record
 * that mehndiBody() returns. init() stacks the background, body, panel and item strip, then
 * ViewScale() adjusts the finished nodes. A touch on a category icon goes through onTouchBegan(),
 * which has `choices` open the strip; a button press goes through MainItemSelect(), which dresses
 * the open category's layer or closes the strip. `choices` keeps the open category and reports
 * completion, which leads through the celebration to the hud. The play script taps its way along
 * the same route.
 */
#include "scenes/beauty/DecorationView.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/beauty/MehndiBody.h"

namespace {

constexpr int kHudZ = 1000;
constexpr int kNailZ = 2;
constexpr float kPanelScaleX = 1.06f;
constexpr float kPanelTopAbove = 80;
constexpr eng::Vec2 kPanelFrontAt{377, 80};
constexpr float kTallBodyScale = 1.15f;
constexpr float kCompactDrop = 65;  // everything at the bottom edge, when iDiffY < 100

// The item strip waits 1000 below its place (y 50) with its close button (713, 300).
constexpr eng::Vec2 kStripCorner{0, -950};
constexpr eng::Size kButtonSize{100, 100};
constexpr eng::Vec2 kCloseAt{713, -700};
constexpr float kRiseSeconds = 0.5f;
constexpr float kToStartSeconds = 0.1f;
constexpr float kCompletionDelay = 1.0f;

}  // namespace

std::unique_ptr<eng::Scene> DecorationView::createScene() { return game::createSceneOf<DecorationView>(); }

bool DecorationView::init() {
    auto& audio = eng::AudioEngine::get();
    audio.stopMusic();
    audio.playMusic("BgMusic.mp3", true);
    // Number 0 is the toe part's picture in addBody(), not a design, so an unset choice becomes
    // design 1 before the body is built.
    if (SelectedMehndi == 0) SelectedMehndi = 1;
    body_ = &mehndiBody();

    hud = addChild(CommonClass::create(), kHudZ);
    background = addBackground(body_->background);
    addBody();
    addPanel();
    // The callbacks and the done marker use hud and background, so both must exist before this
    // call.
    choices.setup(body_->categories,
                  {.completion = game::ChoiceStrip::Completion::AtOnceThenDelay,
                   .delay = kCompletionDelay,
                   .waitForStrips = true,
                   .startClosed = true},
                  {.burst = [this](eng::Vec2 at) { stepBurst(at, this, false); },
                   .complete = [this] { completionCelebration([this] { hud->ViewComplete(); }); },
                   .doneMarker = background},
                  this);
    addScroll();

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    // Has to follow addPanel() and addScroll(): it moves the icons, panel, strip and close button,
    // whose pointers are null until then.
    ViewScale();
    return true;
}

void DecorationView::addBody() {
    const int n = SelectedMehndi;
    bodyLayer = addChild(eng::Layer::create());
    createSprite(bodyLayer, body_->shadow.file, body_->shadow.at);
    createSprite(bodyLayer, body_->body.file, body_->body.at);
    redDesignSprite = createSprite(bodyLayer, mehndiPicture(body_->stainFormat, n), body_->designAt);
    if (body_->hasToePart) createSprite(bodyLayer, mehndiPicture(body_->stainFormat, 0), body_->toePartAt);
    if (body_->nail.file) createSprite(bodyLayer, body_->nail.file, body_->nail.at, kNailZ);
    for (const MehndiOrnament& o : body_->ornaments) {
        // Every ornament layer exists from the start but at opacity 0; MainItemSelect() later
        // swaps its texture and raises the opacity to 255.
        eng::Sprite* layer = createSprite(bodyLayer, o.layerStart, o.layerAt);
        layer->setOpacity(0);
        ornamentLayers[o.category] = layer;
    }
    if (body_->cloth.file) createSprite(bodyLayer, body_->cloth.file, body_->cloth.at)->setAnchorPoint({0.5f, 0});
}

void DecorationView::addPanel() {
    game::BottomPanel panel = game::addBottomPanel(this, "HMPanel.png", kPanelScaleX, kPanelTopAbove, kPanelFrontAt);
    panelBack = panel.back;
    panelFront = panel.front;
    for (const MehndiOrnament& o : body_->ornaments)
        toolIcons[o.category] = createSprite(this, o.icon, {o.iconAt.x, o.iconAt.y - iDiffY});
}

void DecorationView::addScroll() {
    eng::Size p = panelFront->contentSize();
    game::StripLayout layout = mehndiStrip(p.height, {kStripCorner.x, kStripCorner.y - iDiffY});
    const game::ChoiceCategory& first = body_->categories.front();
    // itemStrip() returns the front element, so the vector needs its one entry before the strip is
    // built. That single strip serves all the categories and starts with the first category's
    // thumbnails.
    choices.itemStrips.resize(1);
    // `first` refers to an entry of the body's category table, not to a local copy, so the picture
    // lambda outlives this method as long as the table does.
    itemStrip().build(this, layout, [&first](int item) { return game::itemPicture(first.thumbFormat, first.number, item); },
                      [this](eng::Button* b) { MainItemSelect(b); });
    for (eng::Button* b : itemStrip().buttons) b->setContentSize(kButtonSize);
    itemStrip().view->jumpToRight();

    // Before iDiffY is taken off, the button waits at y -700 and the rise of 1000 brings it to
    // 300. It shares MainItemSelect() with the items and is told apart by its tag 0.
    closeButton = game::addCloseButton(this, {kCloseAt.x, kCloseAt.y - iDiffY}, kButtonSize,
                                       [this](eng::Button* b) { MainItemSelect(b); });
}

// Works by relative shifts on nodes already placed. With iDiffY at 0 the close button goes from
// -700 to -765, so the same rise of 1000 later ends at 235 instead of 300, in step with the
// lowered panel.
void DecorationView::ViewScale() {
    if (bgS != 1) bodyLayer->setScale(kTallBodyScale);
    if (iDiffY >= 100) return;
    std::vector<eng::Node*> lowered = icons();
    for (eng::Node* n : {static_cast<eng::Node*>(closeButton), static_cast<eng::Node*>(panelBack),
                         static_cast<eng::Node*>(panelFront), static_cast<eng::Node*>(itemStrip().view)})
        lowered.push_back(n);
    for (eng::Node* n : lowered) n->setPositionY(n->position().y - kCompactDrop);
}

std::vector<eng::Node*> DecorationView::icons() const {
    std::vector<eng::Node*> out;
    for (const auto& [c, icon] : toolIcons) out.push_back(icon);
    return out;
}

// Opens at most one category per touch: the first icon under the finger that is not scaled to zero
// width and that `choices` allows to open ends the loop. The touch is claimed even when no icon
// was hit.
bool DecorationView::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    for (const auto& [c, icon] : toolIcons) {
        if (!game::inside(icon, touchPoint) || icon->scaleX() == 0 || !choices.canOpen(c)) continue;
        tapSound();
        SimpleEffect(icon);
        choices.openMoving(c, {0, kStripRise}, kRiseSeconds, kToStartSeconds, {closeButton}, icons());
        break;
    }
    return true;
}

void DecorationView::MainItemSelect(eng::Button* sender) {
    if (!game::notBusy(sender)) return;
    SimpleEffect(sender);
    tapSound();
    if (sender->tag() == 0) {
        // Nothing is open when the current category is 0, and a strip still travelling must not
        // get a second move on top of the first. The tap has already had its sound and effect by
        // then.
        if (choices.current() == 0 || itemStrip().moving()) return;
        choices.closeMoving({0, kStripRise}, kRiseSeconds, {closeButton}, icons());
        return;
    }
    const int c = choices.current();
    // A lookup with find() leaves the map unchanged for a category without an ornament layer,
    // where operator[] would insert a null pointer.
    auto layer = ornamentLayers.find(c);
    if (layer == ornamentLayers.end()) return;
    layer->second->setTexture(game::itemPicture(body_->ornamentFormat, c, sender->tag()));
    layer->second->setOpacity(255);
    choices.chosen();
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

// Null while another kind of layer is running, which is why each step of the script tests the
// result when it is carried out.
DecorationView* runningDecoration() { return dynamic_cast<DecorationView*>(game::runningLayer()); }

bool stripStill() {
    DecorationView* d = runningDecoration();
    return d && !d->itemStrip().moving() && !d->itemStrip().view->isScrolling() && game::notBusy(d->closeButton);
}

}  // namespace

void registerDecorationViewScript() {
    game::registerPlayScript("DecorationView", [] {
        game::PlayScript s;
        s.wait(0.5).screenshot("DecorationView-bare");
        for (const game::ChoiceCategory& c : mehndiBody().categories) {
            const int category = c.number;
            s.waitUntil(stripStill, 3);
            s.tapNode([category]() -> eng::Node* { DecorationView* d = runningDecoration(); return d ? d->toolIcons[category] : nullptr; });
            // The strip is also still just before it starts to rise, so without the short wait the
            // check could pass too early.
            s.wait(0.3).waitUntil(stripStill, 3);
            // Categories 1, 2, 3 and 4 give items 4, 2, 5 and 3, so the result stays within 1 to 5
            // and neighbouring categories get different items.
            const int item = 1 + (category * 3) % 5;  // among the first items, in view without scrolling
            s.tapNode([item]() -> eng::Node* { DecorationView* d = runningDecoration(); return d ? d->itemStrip().button(item) : nullptr; });
            s.wait(0.6).screenshot("DecorationView-category" + std::to_string(category));
            s.tapNode([]() -> eng::Node* { DecorationView* d = runningDecoration(); return d ? d->closeButton : nullptr; });
            s.wait(0.6);
        }
        s.waitUntil([] { DecorationView* d = runningDecoration(); return d && d->choices.completed(); }, 4);
        s.waitUntil([] { DecorationView* d = runningDecoration(); return d && d->hud->nextButton->scaleX() > 0; }, 4);
        s.wait(1.0).screenshot("DecorationView-complete");
        s.tapNode([]() -> eng::Node* { DecorationView* d = runningDecoration(); return d ? d->hud->nextButton : nullptr; });
        return s;
    });
}
