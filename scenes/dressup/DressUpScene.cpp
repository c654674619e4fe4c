/*
 * Builds a dress-up screen from a DressDesign and turns taps into changes of the figure. init()
 * sets up choices first, then the stage and figure, then the category buttons and item strips that
 * rely on them. A category tap, from a strip button or an icon, ends in openCategory, which
 * changes the items on show and moves the glow. An item tap ends in SelectItem, which applies the
 * item to the category that choices holds as current. Touches that open no icon are offered to the
 * share button.
 */
#include "scenes/dressup/DressUpScene.h"

#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

// The strips' sizes follow the item panel "MVPanel2.png": the view is a fraction of it, and where the
// design says so the container's width and the buttons' x are too.
constexpr float kMarkerPulseSeconds = 0.6f, kMarkerPulseScale = 1.08f;

// Works on its own copy, so the design keeps its fractions. On a panel 200 wide, a view fraction
// of 0.5 gives a view 100 wide, and with widthsInPanels an inner width of 0.5 also becomes 100.
// The inner height and first.y are left as given.
game::StripLayout inPanelUnits(game::StripLayout l, eng::Size viewFraction, bool widthsInPanels) {
    eng::Size panel = eng::Sprite::create("MVPanel2.png")->contentSize();
    l.view = {panel.width * viewFraction.width, panel.height * viewFraction.height};
    if (widthsInPanels) {
        l.inner.width *= panel.width;
        l.first.x *= panel.width;
    }
    return l;
}

}  // namespace

bool DressUpScene::init() {
    const DressDesign& d = design();
    addHudAndShareButton(kHudZ, kShareZ);
    addBackground(d.background);
    if (d.backgroundOnBottomEdge) {
        background->setAnchorPoint({0.5f, 0});
        background->setPosition(384, -iDiffY);
    }
    for (const PanelPlacement& p : d.panels) createSprite(this, p.file, p.at)->setScale(p.scale.x, p.scale.y);

    std::vector<game::ChoiceCategory> categories;
    for (const DressCategory& c : d.categories) categories.push_back(c.choice);
    // Comes before the strips and the marker, which use choices. The burst callback reads
    // stageLayer when it runs, so it does not matter that the layer is created only below.
    choices.setup(std::move(categories), d.rules,
                  {.burst = [this](eng::Vec2 at) { stepBurst(at, stageLayer, false); }, .complete = [this] { celebrate(); },
                   .doneMarker = background},
                  background);

    stageLayer = addChild(eng::Layer::create());
    // Indexed by category number, hence one extra entry: three categories give indices 0 to 3. A
    // category's number must therefore not exceed the number of categories.
    categoryLayers.assign(d.categories.size() + 1, nullptr);
    // Needs both stageLayer and the sized categoryLayers, since it puts the figure on the one and
    // fills the other.
    createBody();
    fitStage();
    addCategories();
    // Has to follow addCategories, which creates both the marker and the node it is placed on.
    markCurrentCategory();
    addItemStrips();
    registerTouch();
    scaleToScreen();
    if (iDiffY < 100 && d.compactDrop > 0) dropForCompactScreen(d.compactDrop, d.compactBackgroundScale);
    return true;
}

void DressUpScene::fitStage() {
    const DressDesign& d = design();
    // The first match ends the search, so the list must run from the largest fromDiffY down. With
    // limits 100 and 0, an iDiffY of 120 takes the first entry and 40 the second; in reverse order
    // the 0 entry would take both. Without a match the stage keeps its scale and position.
    for (const StageFit& fit : d.stageFits) {
        if (iDiffY < fit.fromDiffY) continue;
        stageLayer->setScale(fit.scale);
        stageLayer->setPosition(eng::Vec2{d.stageShiftX, 0} + fit.offset);
        return;
    }
}

void DressUpScene::addCategories() {
    const DressDesign& d = design();
    if (!d.categoriesInStrip) {
        addCurrentMarker();
        // Icons are added in the order of the categories, so toolIcons[i] belongs to
        // categories[i]; categoryNode and onTouchBegan depend on that. iconPositions needs an
        // entry for each category.
        for (size_t i = 0; i < d.categories.size(); ++i)
            toolIcons.push_back(createSprite(this, game::itemPicture(d.categoryButtons, 0, d.categories[i].choice.number),
                                             d.iconPositions[i]));
        return;
    }
    game::StripLayout layout = inPanelUnits(d.categoryLayout, d.categoryViewFraction, true);
    const char* format = d.categoryButtons;
    categoryStrip.build(this, layout, [format](int c) { return game::itemPicture(format, 0, c); },
                        [this](eng::Button* b) { MItem(b); });
    // The marker becomes a child of categoryStrip.view, so the strip has to be built by now.
    addCurrentMarker();
    categoryStrip.enter(d.categoryEntrance);
}

// A strip looks its button up by category number, while icons are found by their index in the
// design. The size check gives nullptr for an icon that has not been added yet.
eng::Node* DressUpScene::categoryNode(int number) const {
    const DressDesign& d = design();
    for (size_t i = 0; i < d.categories.size(); ++i) {
        if (d.categories[i].choice.number != number) continue;
        if (d.categoriesInStrip) return categoryStrip.button(number);
        return i < toolIcons.size() ? toolIcons[i] : nullptr;
    }
    return nullptr;
}

void DressUpScene::addCurrentMarker() {
    // Behind the buttons: inside the category strip (it slides and scrolls with them), or on the layer
    // before the icons are added.
    auto marker = eng::Sprite::create(design().currentMarker);
    if (design().categoriesInStrip) currentMarker = categoryStrip.view->addContentChild(std::move(marker), -1);
    else currentMarker = addChild(std::move(marker));
    // One pulse lasts 1.2 seconds: 0.6 growing to 1.08 and 0.6 shrinking back to 1.
    currentMarker->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(kMarkerPulseSeconds, kMarkerPulseScale),
                              eng::ScaleTo::create(kMarkerPulseSeconds, 1.0f))));
}

void DressUpScene::markCurrentCategory() {
    eng::Node* n = categoryNode(choices.current());
    if (!currentMarker || !n) return;
    // The position can be copied as it is because the marker shares its parent with the buttons or
    // icons.
    currentMarker->setPosition(n->position());
}

void DressUpScene::addItemStrips() {
    const DressDesign& d = design();
    game::StripLayout layout = inPanelUnits(d.itemLayout, d.itemViewFraction, d.itemWidthsInPanels);
    // A single shared strip starts with the pictures of categories[0], so the design must have at
    // least one category.
    size_t strips = d.stripPerCategory ? d.categories.size() : 1;
    choices.itemStrips.resize(strips);
    for (size_t i = 0; i < strips; ++i) {
        const game::ChoiceCategory& c = d.categories[i].choice;
        // c refers to the entry in the design, not to a copy, so the picture callback stays valid
        // after this loop as long as the design lives and its category list is unchanged.
        choices.itemStrips[i].build(this, layout, [&c](int item) { return game::itemPicture(c.thumbFormat, c.number, item); },
                                    [this](eng::Button* b) { SelectItem(b); });
    }
    // Only the first category's strip makes an entrance; the others wait for openOwnStrip.
    choices.itemStrips.front().enter(d.itemEntrance);
}

void DressUpScene::openCategory(int number) {
    const DressDesign& d = design();
    tapSound();
    if (d.stripPerCategory) choices.openOwnStrip(number, d.stripSlide, d.stripInSeconds, d.stripScrollSeconds);
    else choices.openSwapping(number, d.stripSlide, d.stripOutSeconds, d.stripPause, d.stripInSeconds);
    // Reads choices.current(), so it comes after the call that opens the category.
    markCurrentCategory();
}

void DressUpScene::MItem(eng::Button* sender) {
    // The tag of a category button is its category number.
    if (!game::notBusy(sender) || !choices.canOpen(sender->tag())) return;
    SimpleEffect(sender);
    openCategory(sender->tag());
}

void DressUpScene::SelectItem(eng::Button* sender) {
    if (!game::notBusy(sender)) return;
    int item = sender->tag(), number = choices.current();
    SimpleEffect(sender);
    for (const DressCategory& c : design().categories) {
        if (c.choice.number != number) continue;
        // With category 2 open and item 3 tapped, the table entry at the category's slot becomes 3
        // and layer 2 gets the picture for (2, 3).
        design().table[c.slot] = item;
        eng::Sprite* layer = categoryLayers[number];
        layer->setTexture(game::itemPicture(c.layerFormat, number, item));
        // Lets a layer that createBody left hidden appear with the first choice.
        layer->setVisible(true);
    }
    // Reported last, so the table and the figure already show the choice if this one completes the
    // level.
    choices.chosen();
}

bool DressUpScene::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    for (size_t i = 0; i < toolIcons.size(); ++i) {
        int number = design().categories[i].choice.number;
        // An icon whose category cannot be opened is passed over, so the touch goes on to share().
        // With categories in a strip toolIcons is empty and every touch here goes there.
        if (!game::inside(toolIcons[i], touchPoint) || !choices.canOpen(number)) continue;
        SimpleEffect(toolIcons[i]);
        openCategory(number);
        return true;
    }
    share();
    return true;
}

void DressUpScene::share() {
    const DressDesign& d = design();
    // Taken at the moment of the tap and captured by value, so the second callback puts the stage
    // back exactly where it stood. One axis is enough because the stage is scaled evenly.
    const float stageScale = stageLayer->scaleX();
    const eng::Vec2 stageAt = stageLayer->position();
    shareIfTapped(d.shareEvent, {background, stageLayer},
                  [this, &d] {
                      stageLayer->setScale(d.shareStageScale);
                      stageLayer->setPosition(eng::Vec2{d.stageShiftX, 0} + d.shareStageOffset);
                  },
                  [this, stageScale, stageAt] {
                      stageLayer->setScale(stageScale);
                      stageLayer->setPosition(stageAt);
                  });
}

bool DressUpScene::stripsAtRest() const {
    // A strip without a view counts as resting, which covers categoryStrip when the design uses
    // icons.
    auto still = [](const game::ButtonStrip& s) { return !s.view || (!s.moving() && !s.view->isScrolling()); };
    if (!still(categoryStrip)) return false;
    for (const game::ButtonStrip& s : choices.itemStrips)
        if (!still(s)) return false;
    return true;
}
