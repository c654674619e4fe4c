#include "menus/LevelScreen.h"

#include <cstdio>

#include "app/Autoplay.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "app/LevelChain.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageView.h"
#include "platform/Bridge.h"

namespace {

constexpr int kHomeCode = 100;
constexpr float kPageTurnSeconds = 0.38f;
constexpr float kLevelOpenDelay = 1.0f;
constexpr float kHomeDelay = 0.4f;
constexpr float kBackKeyDelay = 2.0f;
constexpr eng::Size kPageSize{768, 758};
// The note over the card of a level that is not built yet: a band across the card, above its middle.
constexpr float kComingFontSize = 40;
constexpr float kComingRaise = 10;
constexpr eng::Size kComingBandSize{300, 64};
constexpr eng::Color4B kComingBand{110, 18, 38, 225};
constexpr int kComingZ = 5;

}  // namespace

std::unique_ptr<eng::Scene> LevelScreen::createScene() { return game::createSceneOf<LevelScreen>(); }

bool LevelScreen::compactLayout() const { return iDiffY < 100; }

bool LevelScreen::init() {
    SelectedMehndi = 0;

    addTopBar();
    addArrows();
    addBackdrop();
    addPages();
    addStair();

    fillLevelNames();
    registerTouch();
    runAction(eng::Sequence::create(eng::DelayTime::create(kBackKeyDelay),
                                    eng::CallFunc::create([this] { keybackOn(); })));
    scaleToScreen();
    return true;
}

void LevelScreen::addTopBar() {
    strip = game::addTopStrip(this);

    homeButton = createSprite(this, "uiHome.png", {0, 0}, 100);
    eng::Size s = homeButton->contentSize();
    homeButton->setPosition(0.52f * s.width, iDiffYBtn - 125 + 1024 - 0.52f * s.height);
}

void LevelScreen::addArrows() {
    const float y = compactLayout() ? 104 : 258;
    arrowScale = compactLayout() ? 0.75f : 1.0f;
    nextArrow = createSprite(this, "LevelNext.png", {660, y}, 100);
    backArrow = createSprite(this, "LevelBack.png", {108, y}, 100);
    for (eng::Sprite* arrow : {nextArrow, backArrow}) {
        arrow->setScale(arrowScale);
        runArrowPulse(arrow);
    }
    // PageNo can be 10 after the last level: no page follows, so only the way back is offered.
    if (PageNo >= kPageCount - 1) nextArrow->setOpacity(0);
    else if (PageNo == 0) backArrow->setOpacity(0);
}

void LevelScreen::addBackdrop() {
    addBackground("PVBg.jpg");
    auto* dim = createSprite(this, "DarkBlack.png", {384, 512});
    dim->setScaleY(bgS);
    fillSideBands(dim);
    dim->setOpacity(100);
    auto* title = createSprite(this, "LevelTitle.png", {445, 832 + iDiffYBtn}, 100);
    title->setScale(0.92f);
}

void LevelScreen::addPages() {
    auto view = eng::PageView::create(kPageSize);
    view->setPosition(0, compactLayout() ? 50 : 175);
    // Pages turn only through the arrows; touches pass on to the layer.
    view->setTouchEnabled(false);
    view->setBounceEnabled(false);
    view->setSwallowTouches(false);
    view->setInnerContainerSize({kPageSize.width * kPageCount, kPageSize.height});
    pageView = addChild(std::move(view));

    for (int p = 0; p < kPageCount; ++p) {
        auto pipe = eng::Button::create("LevelPipe.png");
        pipe->setTouchEnabled(false);
        eng::Node* page = pageView->addPage(std::move(pipe));
        for (int slot = 0; slot < 2; ++slot) {
            const int level = 2 * p + 1 + slot;
            char file[32];
            // resources: %d=1..20
            std::snprintf(file, sizeof file, "Level%d.png", level);
            auto button = eng::Button::create(file);
            button->setPosition(slot == 0 ? 185 : 579, 450);
            button->setTag(level);
            button->setZoomScale(0);
            button->addTouchEventListener([this](eng::Button* b, eng::TouchEventType e) { SelectLevel(b, e); });
            levelButtons[level - 1] = page->addChild(std::move(button));
            if (!game::findLevel(level)) markComing(levelButtons[level - 1]);
        }
    }
    // Straight onto the page, before the first frame is drawn (no glimpse of page 0 first). A page
    // outside the strip (PageNo 10) is refused by the view, which then stays on page 0.
    pageView->scrollToPage(PageNo, 0);
}

void LevelScreen::markComing(eng::Button* card) {
    card->setCascadeOpacity(true);
    card->setOpacity(game::kDone);
    // The note sits on the page over the card, on a band of its own, so it reads at full strength.
    eng::Node* page = card->parent();
    eng::Vec2 at = card->position() + eng::Vec2{0, kComingRaise};
    auto band = eng::LayerColor::create(kComingBand, kComingBandSize);
    band->setAnchorPoint({0.5f, 0.5f});
    band->setPosition(at);
    page->addChild(std::move(band), kComingZ);
    auto note = eng::Label::create("Coming soon", "DroidSans-Bold.ttf", kComingFontSize);
    note->setTextColor({255, 236, 170, 255});
    note->setPosition(at);
    page->addChild(std::move(note), kComingZ);
}

void LevelScreen::refuseComing(eng::Button* card) {
    playSound("Coming soon.mp3");
    // A little shake that ends where it began, so taps in a row never walk the card away.
    if (!game::notBusy(card)) return;
    card->runAction(eng::Sequence::create(eng::MoveBy::create(0.06, {-10, 0}), eng::MoveBy::create(0.12, {20, 0}),
                                          eng::MoveBy::create(0.06, {-10, 0})));
}

void LevelScreen::addStair() {
    auto* stair = createSprite(this, "LevelStair.png", {0, 0});
    eng::Size s = stair->contentSize();
    stair->setAnchorPoint({0.5f, 1});
    stair->setPosition(378, 0.5f * s.height + 89);
    stair->setScale(2);
    // Twice the picture's height: the bottom rows stretch down past the screen edge.
    stair->setTextureRect({0, 0, s.width, 2 * s.height});
    // The picture is drawn wider than the screen: the step and its arcade run on into the side bands.
}

void LevelScreen::fillLevelNames() {
    for (int i = 0; i <= kLevelCount; ++i) {
        const game::LevelRow* row = game::findRow(i);
        levelNames[i] = row ? row->mapEventName : "";
    }
}

void LevelScreen::runArrowPulse(eng::Sprite* arrow) {
    auto beat = eng::Sequence::create(eng::DelayTime::create(0.3), eng::ScaleTo::create(0.3, arrowScale - 0.1f),
                                      eng::EaseExponentialOut(eng::ScaleTo::create(0.6, arrowScale)));
    arrow->runAction(eng::Sequence::create(eng::DelayTime::create(0.4), eng::Repeat::create(std::move(beat), 4294967295u)));
}

bool LevelScreen::popupOpen() const { return childByTag(game::kPopupTag) != nullptr; }

void LevelScreen::SelectLevel(eng::Button* button, eng::TouchEventType event) {
    if (event != eng::TouchEventType::Ended || !button) return;
    // One choice per visit: the background's marker says a level (or home) was already chosen.
    if (background->opacity() == game::kMarker || button->tag() > kLevelCount || popupOpen()) return;
    if (!game::findLevel(button->tag())) {
        refuseComing(button);
        return;
    }

    if (keyListener) keyListener->setEnabled(false);
    background->setOpacity(game::kMarker);
    ViewNo = button->tag();
    CorvelHelper::logEvent(levelNames[ViewNo]);

    tapSound();
    SimpleEffect(button);
    eng::Size s = button->contentSize();
    stepBurst({s.width / 2, s.height / 2}, button, false);
    particleSound();
    scheduleOnce([this] { ReplaceScene(); }, kLevelOpenDelay, "ReplaceScene");
}

void LevelScreen::ReplaceScene() { NextScene(ViewNo); }

void LevelScreen::keybackOn() {
    if (!keyListener) keyListener = game::listenForKeys(this, [this](eng::KeyCode k) { onKeyReleased(k); });
}

void LevelScreen::onKeyReleased(eng::KeyCode key) {
    game::handleBackKey(key, this, [this] {
        if (touchListener) touchListener->setEnabled(false);
        if (keyListener) keyListener->setEnabled(false);
        eng::AudioEngine::get().stopAllEffects();
        NextScene(kHomeCode);
    });
}

bool LevelScreen::arrowTappable(const eng::Sprite* arrow) const {
    return arrow->numberOfRunningActions() <= 1 && arrow->opacity() == game::kArmed;
}

bool LevelScreen::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    if (popupOpen()) return true;
    if (game::inside(homeButton, touchPoint)) {
        goHome();
    } else if (game::inside(nextArrow, touchPoint) && arrowTappable(nextArrow)) {
        pressArrow(nextArrow);
        turnPage(+1);
    } else if (game::inside(backArrow, touchPoint) && arrowTappable(backArrow)) {
        pressArrow(backArrow);
        turnPage(-1);
    }
    return true;
}

void LevelScreen::goHome() {
    if (keyListener) keyListener->setEnabled(false);
    background->setOpacity(game::kMarker);
    eng::AudioEngine::get().stopAllEffects();
    buttonSound();
    SimpleEffect(homeButton);
    touchListener->setEnabled(false);
    runAction(eng::Sequence::create(eng::DelayTime::create(kHomeDelay),
                                    eng::CallFunc::create([] { NextScene(kHomeCode); })));
}

void LevelScreen::pressArrow(eng::Sprite* arrow) {
    arrow->stopAllActions();
    arrow->setScale(arrowScale);
    buttonSound();
    SimpleEffect(arrow);
    runArrowPulse(arrow);
}

void LevelScreen::turnPage(int step) {
    PageNo += step;
    if (step > 0) {
        if (PageNo == kPageCount - 1) nextArrow->setOpacity(0);
        backArrow->setOpacity(game::kArmed);
    } else {
        if (PageNo == 0) backArrow->setOpacity(0);
        nextArrow->setOpacity(game::kArmed);
    }
    pageView->scrollToPage(PageNo, kPageTurnSeconds);
}

// ---- the built-in player ----

namespace {

LevelScreen* runningMap() { return dynamic_cast<LevelScreen*>(game::runningLayer()); }

}  // namespace

game::PlayScript levelScreenScript(int target) {
    game::PlayScript s;
    if (target == 0) {
        s.call([] { game::autoplayFinish(); });
        return s;
    }
    const int targetPage = (target - 1) / 2;
    // The script is built when the map is entered, so PageNo says how many turns lie ahead.
    const bool forward = targetPage > PageNo;
    const int turns = forward ? targetPage - PageNo : PageNo - targetPage;
    auto arrow = [forward]() -> eng::Sprite* {
        LevelScreen* map = runningMap();
        return map ? (forward ? map->nextArrow : map->backArrow) : nullptr;
    };
    s.wait(0.5);
    for (int i = 0; i < turns; ++i) {
        // The arrow must have finished the bounce of the last press (only its pulse runs).
        s.waitUntil([arrow] {
            eng::Sprite* a = arrow();
            return a && a->numberOfRunningActions() <= 1 && a->opacity() == game::kArmed;
        }, 3.0);
        s.tapNode([arrow]() -> eng::Node* { return arrow(); });
    }
    s.waitUntil([targetPage] {
        LevelScreen* map = runningMap();
        return map && PageNo == targetPage && !map->pageView->isScrolling();
    }, 3.0);
    s.tapNode([target]() -> eng::Node* { return game::findNodeByTag(game::runningLayer(), target, "Button"); });
    return s;
}

void registerLevelScreenScript() {
    game::registerPlayScript("LevelScreen", [] { return levelScreenScript(game::autoplayTargetLevel()); });
}
