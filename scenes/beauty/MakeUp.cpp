#include "scenes/beauty/MakeUp.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kHudZ = 1000;
constexpr int kShareZ = 1000;
constexpr float kStripSlide = 300;       // how far the item strip slides out for a category change
constexpr float kStripOutSeconds = 0.3f;
constexpr float kStripPause = 0.1f;
constexpr float kStripInSeconds = 0.3f;
constexpr float kTouchLockSeconds = 0.3f;
constexpr float kCompletionDelay = 2.0f;  // after the latest choice
constexpr float kCompactDrop = 110;       // the layer's drop on compact screens (the HUD stays put)
constexpr float kCompactBackgroundScale = 1.2f;

// The eight categories: their thumbnails and where a choice bursts (scene space).
// resources: %d=1..8 %d=1..10
const char* const kThumbs = "MVthumb%d%d.png";
const std::vector<game::ChoiceCategory> kCategories = {
    {1, kThumbs, {{313, 905}}},                 // hair and dupatta
    {2, kThumbs, {{213, 704}, {407, 704}}},     // eye colour
    {3, kThumbs, {{209, 753}, {410, 753}}},     // brows and lashes
    {4, kThumbs, {{209, 753}, {410, 753}}},     // eye shadow
    {5, kThumbs, {{197, 570}, {418, 570}}},     // lips and blush
    {6, kThumbs, {{308, 526}}},                 // necklace
    {7, kThumbs, {{309, 765}}},                 // maang tikka
    {8, kThumbs, {{305, 510}}},                 // earrings
};

// The item strip on the right (its panel is "MVPanel2.png", W2 x H2) comes in from x 900 to x 600.
constexpr eng::Vec2 kItemPanelAt{674, 577};
constexpr eng::Vec2 kItemStripCorner{900, 268};
constexpr float kItemInnerHeight = 1770, kItemFirstY = 90, kItemStepY = 175;
const game::StripEntrance kItemEntrance{.slide = {-kStripSlide, 0}, .slideSeconds = 0.5f, .scrollSeconds = 1.0f};

// The category strip at the bottom (its panel is "MVPanel1.png", W1 x H1).
constexpr float kPanelTopAbove = 111;  // the panel's top is H1/2 + 111
constexpr float kPanelScaleX = 1.05f;
constexpr eng::Vec2 kCategoryCorner{0, 135};
constexpr float kCategoryInnerWidths = 2.65f;  // the container is 2.65 window widths
constexpr float kCategoryFirstX = 135, kCategoryStepX = 250;
// The strip's window is as tall as its buttons: a window as tall as the panel would reach over the item
// strip's lowest buttons and take their touches.
constexpr float kCategoryViewHeight = 130;
const game::StripEntrance kCategoryEntrance{.beforeScroll = 0.2f, .scrollSeconds = 2.0f};

// How the body and the bottom strip fit the screen.
struct BodyFit {
    float minDiffY;  // applies when iDiffY > minDiffY
    float scale;
    bool lowersStrip;
};
const BodyFit kBodyFits[] = {{200, 1.2f, true}, {100, 1.09f, true}, {-1e9f, 0.97f, false}};
constexpr float kStripDropPerDiff = 0.7f;
constexpr float kVanityBelowStrip = 4;  // the tray's gold edge just under the category buttons
// The share picture: the face a little smaller and lower, so the tallest hair and flowers have room
// above, and the tray under the panel's patterned border.
constexpr float kShareBodyScale = 0.94f, kShareBodyDrop = 60;
constexpr float kVanityBelowPanelTop = 66;

// The bottom panel's jaali and scallops repeat a whole number of times across its width, so a copy set
// beside it (not a mirror image) carries the pattern on into a side band without a seam.
void continueIntoBands(eng::Sprite* panel) {
    if (sideBand() <= 0 || !panel->texture()) return;
    eng::Size s = panel->contentSize();
    for (float x : {-0.5f * s.width, 1.5f * s.width}) {
        auto copy = eng::Sprite::createWithTexture(panel->texture());
        copy->setTextureRect(panel->textureRect());
        copy->setPosition(x, 0.5f * s.height);
        panel->addChild(std::move(copy), -1);
    }
}

}  // namespace

std::unique_ptr<eng::Scene> MakeUp::createScene() { return game::createSceneOf<MakeUp>(); }

bool MakeUp::init() {
    addHudAndShareButton(kHudZ, kShareZ);
    addBackground("MVbg.jpg");
    createBody();
    choices.setup(kCategories,
                  {.completion = game::ChoiceStrip::Completion::RestartOnEachChoice, .delay = kCompletionDelay},
                  {.burst = [this](eng::Vec2 at) { stepBurst(at, this, false); }, .complete = [this] { celebrate(); }},
                  this);
    addItemStrip();
    addCategoryStrip();
    registerTouch();
    scaleToScreen();
    if (iDiffY < 100) dropForCompactScreen(kCompactDrop, kCompactBackgroundScale);
    ViewScale();
    return true;
}

void MakeUp::createBody() {
    bodyLayer = addChild(eng::Layer::create());
    categorySprites = bride::createFace(bodyLayer, {.withBody = true, .allCategoriesShown = false});
}

void MakeUp::addItemStrip() {
    itemPanel = createSprite(this, "MVPanel2.png", kItemPanelAt);
    eng::Size p = itemPanel->contentSize();
    game::StripLayout layout{.corner = kItemStripCorner,
                             .view = {p.width, 0.918f * p.height},
                             .inner = {0.95f * p.width, kItemInnerHeight},
                             .first = {p.width / 2, kItemFirstY},
                             .step = {0, kItemStepY}};
    choices.itemStrips.resize(1);
    const game::ChoiceCategory& first = kCategories.front();
    itemStrip().build(this, layout, [&first](int item) { return game::itemPicture(first.thumbFormat, first.number, item); },
                      [this](eng::Button* b) { SelectItem(b); });
    itemStrip().enter(kItemEntrance);
}

void MakeUp::addCategoryStrip() {
    // Two copies of the panel at the same place; the front one is stretched down to the screen's edge.
    bottomPanel = createSprite(this, "MVPanel1.png", {0, 0});
    bottomPanelBack = createSprite(this, "MVPanel1.png", {0, 0});
    eng::Size p = bottomPanel->contentSize();
    panelTopOn34 = p.height / 2 + kPanelTopAbove;
    for (eng::Sprite* s : {bottomPanel, bottomPanelBack}) {
        s->setAnchorPoint({0.5f, 1});
        s->setPosition(384, panelTopOn34);
        s->setScaleX(kPanelScaleX);
    }
    bottomPanel->setTextureRect({0, 0, p.width, p.height + 2 * iDiffY});
    // On frames wider than 3:4 the panel runs on into the side bands, and so does the strip's window: its
    // buttons keep their places on screen, and a button scrolled towards a band is not cut at x 0 or 768.
    for (eng::Sprite* s : {bottomPanel, bottomPanelBack}) continueIntoBands(s);
    const float band = sideBand();
    // Tall screens lower the strip and leave a wide stretch of panel below it: the dressing-table top
    // with her things fills it (placed when the strip has found its place, hidden elsewhere).
    vanityTray = createSprite(this, "MVvanity.png", {384, 0});
    vanityTray->setAnchorPoint({0.5f, 1});
    vanityTray->setVisible(false);

    game::StripLayout layout{.corner = {kCategoryCorner.x - band, kCategoryCorner.y},
                             .view = {768 + 2 * band, kCategoryViewHeight},
                             .inner = {kCategoryInnerWidths * 768 + 2 * band, kCategoryViewHeight},
                             .direction = eng::ScrollView::Direction::Horizontal,
                             .count = bride::kMakeupCategories,
                             .first = {kCategoryFirstX + band, 0},
                             .step = {kCategoryStepX, 0},
                             .anchor = {0.5f, 0}};
    // resources: %d=1..8
    categoryStrip.build(this, layout, [](int c) { return game::itemPicture("MVtool%d.png", 0, c); },
                        [this](eng::Button* b) { MainItemSelect(b); });
    categoryStrip.enter(kCategoryEntrance);
}

void MakeUp::ViewScale() {
    for (const BodyFit& fit : kBodyFits) {
        if (iDiffY <= fit.minDiffY) continue;
        bodyLayer->setScale(fit.scale);
        if (fit.lowersStrip) {
            for (eng::Node* n : {static_cast<eng::Node*>(bottomPanel), static_cast<eng::Node*>(bottomPanelBack),
                                 static_cast<eng::Node*>(categoryStrip.view)})
                n->setPositionY(n->position().y - kStripDropPerDiff * iDiffY);
            vanityTray->setPositionY(categoryStrip.view->position().y - kVanityBelowStrip);
            vanityTray->setVisible(true);
            extendToFrameEdges(vanityTray);
        }
        return;
    }
}

void MakeUp::MainItemSelect(eng::Button* sender) {
    if (!game::notBusy(sender) || !choices.canOpen(sender->tag())) return;
    SimpleEffect(sender);
    tapSound();
    choices.openSwapping(sender->tag(), kStripSlide, kStripOutSeconds, kStripPause, kStripInSeconds);
}

void MakeUp::SelectItem(eng::Button* sender) {
    if (!game::notBusy(sender)) return;
    int item = sender->tag(), c = choices.current();
    buttonSound();
    touchStop(kTouchLockSeconds);
    SimpleEffect(sender);
    bride::showItem(categorySprites[c], c, item);
    SetItem[c] = item;
    choices.chosen();
}

bool MakeUp::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    share();
    return true;
}

void MakeUp::share() {
    const float bodyScale = bodyLayer->scaleX();
    const eng::Vec2 bodyAt = bodyLayer->position(), trayAt = vanityTray->position();
    const float panelY = bottomPanel->position().y;
    const bool trayShown = vanityTray->isVisible();
    shareIfTapped("Makeup_Share", {background, bodyLayer, bottomPanel, vanityTray},
                  [this] {
                      // The same picture on every screen: her flowers and hair clear of the top, the panel
                      // where a 3:4 screen has it (tall screens lower it) and the dressing-table top under
                      // the panel's border instead of its plain stretch.
                      bodyLayer->setScale(kShareBodyScale);
                      bodyLayer->setPosition(bodyLayer->position() - eng::Vec2{0, kShareBodyDrop});
                      bottomPanel->setPositionY(panelTopOn34);
                      vanityTray->setPositionY(bottomPanel->position().y - kVanityBelowPanelTop);
                      vanityTray->setVisible(true);
                  },
                  [this, bodyScale, bodyAt, trayAt, trayShown, panelY] {
                      bodyLayer->setScale(bodyScale);
                      bodyLayer->setPosition(bodyAt);
                      bottomPanel->setPositionY(panelY);
                      vanityTray->setPosition(trayAt);
                      vanityTray->setVisible(trayShown);
                  });
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

MakeUp* runningMakeUp() { return dynamic_cast<MakeUp*>(game::runningLayer()); }

// The strips have come in and no category change is under way.
bool stripsAtRest() {
    MakeUp* m = runningMakeUp();
    return m && !m->itemStrip().moving() && !m->categoryStrip.moving() && !m->itemStrip().view->isScrolling() &&
           !m->categoryStrip.view->isScrolling();
}

// Drags the category strip left by `dx` and holds still before lifting, so it does not coast on.
void dragCategories(game::PlayScript& s, float dx) {
    const float y = 200 - (iDiffY > 100 ? 0.7f * iDiffY : 0);
    s.drag({{650, y}, {650 - dx, y}, {650 - dx, y}}, 1.0);
    s.waitUntil(stripsAtRest, 3);
}

}  // namespace

void registerMakeUpScript() {
    game::registerPlayScript("MakeUp", [] {
        game::PlayScript s;
        s.wait(0.5).waitUntil(stripsAtRest, 5);
        for (int c = 1; c <= bride::kMakeupCategories; ++c) {
            if (c == 4) dragCategories(s, 750);
            if (c == 7) dragCategories(s, 500);
            if (c > 1) {
                s.tapNode([c]() -> eng::Node* { MakeUp* m = runningMakeUp(); return m ? m->categoryStrip.button(c) : nullptr; });
                s.wait(0.3).waitUntil(stripsAtRest, 3);
            }
            int item = 8 + c % 3;  // the items at the top of the strip
            s.tapNode([item]() -> eng::Node* { MakeUp* m = runningMakeUp(); return m ? m->itemStrip().button(item) : nullptr; });
            s.wait(0.5);
        }
        s.waitUntil([] { MakeUp* m = runningMakeUp(); return m && m->choices.completed(); }, 4);
        s.wait(1.0).screenshot("MakeUp-complete");
        s.tapNode([]() -> eng::Node* { MakeUp* m = runningMakeUp(); return m ? m->shareButton : nullptr; });
        s.wait(2.5).tapNode([]() -> eng::Node* { MakeUp* m = runningMakeUp(); return m ? m->hud->nextButton : nullptr; });
        return s;
    });
}
