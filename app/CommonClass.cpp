/*
 * Builds the buttons laid over a level and turns a tap or the back key into a call to
 * NextScene(0). create() runs init(), which must come first because the other methods use the
 * buttons and touchListener it sets. A tap goes from onTouchBegan to leaveByButton and changes
 * scene after a short delay, while the back key reaches LevelClicked, which does so at once. Both
 * set leaving_, stop the sound effects, switch touch off and apply musicRule.
 */
#include "app/CommonClass.h"

#include "app/GameState.h"
#include "app/Helpers.h"
#include "app/LevelChain.h"
#include "app/SceneKit.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"

namespace game {
void musicRule() {
    // The row is that of the current ViewNo. With no row, or a row without ownMusic, the playing
    // music is left alone and does not start over.
    const LevelRow* row = findRow(ViewNo);
    if (row && row->ownMusic) {
        auto& audio = eng::AudioEngine::get();
        audio.stopMusic();
        audio.playMusic("BgMusic.mp3", true);
    }
}
}  // namespace game

std::unique_ptr<CommonClass> CommonClass::create() {
    auto hud = std::make_unique<CommonClass>();
    hud->init();
    return hud;
}

bool CommonClass::init() {
    isFullAd = true;
    // A level left while its tool's sound was throttled took the guard's release with it.
    soundON = false;

    strip = game::addTopStrip(this);

    levelButton = addChild(eng::Sprite::create("uiLevel.png"), 100);
    nextButton = addChild(eng::Sprite::create("uiNext.png"), 100);
    // Zero scale keeps this button out of sight until ViewComplete() grows it.
    nextButton->setScale(0);
    eng::Size lw = levelButton->contentSize(), nw = nextButton->contentSize();
    // The factors leave a gap of 0.02 of the button's size at the screen edge. A centred button
    // 100 wide at scale 0.8 reaches 40 from its centre, so 0.42 puts the centre at 42 and leaves
    // 2; at full scale 0.52 gives 52 - 50 = 2. The next button gets its matching scale in
    // ViewComplete().
    if (iDiffY < 100) {
        levelButton->setScale(0.8f);
        levelButton->setPosition(0.42f * lw.width, iDiffYBtn - 110 + 1024 - 0.42f * lw.height);
        nextButton->setPosition(768 - 0.42f * nw.width, iDiffYBtn - 110 + 1024 - 0.42f * nw.height);
    } else {
        levelButton->setPosition(0.52f * lw.width, iDiffYBtn - 120 + 1024 - 0.52f * lw.height);
        nextButton->setPosition(768 - 0.52f * nw.width, iDiffYBtn - 120 + 1024 - 0.52f * nw.height);
    }

    auto l = eng::TouchListener::create();
    l->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    l->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    l->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    touchListener = addTouchListener(std::move(l));

    // keyListener stays null for these two seconds unless keybackOn() is called sooner, which is
    // why the exits test it before use.
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0), eng::CallFunc::create([this] { keybackOn(); })));
    return true;
}

void CommonClass::keybackOn() {
    // The guard keeps a single listener when both the timer in init() and a direct call arrive
    // here.
    if (!keyListener) keyListener = game::listenForKeys(this, [this](eng::KeyCode k) { onKeyReleased(k); });
}

bool CommonClass::popupOpen() const { return parent() && parent()->childByTag(game::kPopupTag) != nullptr; }

bool CommonClass::onTouchBegan(const eng::Touch& t) {
    touchPoint = convertToNodeSpace(t.location);
    if (popupOpen()) return true;
    // Only the level button has to be idle. The next button's pulse from ViewComplete() runs
    // forever, so the same test would shut it out just when it is needed.
    if (game::inside(levelButton, touchPoint) && game::notBusy(levelButton)) {
        leaveByButton(levelButton, false);
    } else if (game::inside(nextButton, touchPoint)) {
        // An even ViewNo also moves the page on: leaving view 4 by this button adds 1 to PageNo,
        // leaving view 5 does not.
        leaveByButton(nextButton, ViewNo % 2 == 0);
    }
    return true;
}

void CommonClass::leaveByButton(eng::Sprite* button, bool advancePage) {
    leaving_ = true;
    auto& audio = eng::AudioEngine::get();
    audio.stopEffect(onSound);
    if (button == levelButton) {
        // Effects are stopped before buttonSound(), here and in the other branch, or the click
        // itself would be cut off.
        audio.stopAllEffects();
        buttonSound();
        SimpleEffect(button);
        if (keyListener) keyListener->setEnabled(false);
        touchListener->setEnabled(false);
        game::musicRule();
    } else {
        game::musicRule();
        audio.stopAllEffects();
        if (advancePage) PageNo += 1;
        touchListener->setEnabled(false);
        buttonSound();
        SimpleEffect(button);
    }
    // The button's effect and click get 0.4 s before the scene changes.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.4), eng::CallFunc::create([] { NextScene(0); })));
}

void CommonClass::onTouchMoved(const eng::Touch& t) { touchPoint = convertToNodeSpace(t.location); }
void CommonClass::onTouchEnded(const eng::Touch& t) { touchPoint = convertToNodeSpace(t.location); }

void CommonClass::onKeyReleased(eng::KeyCode k) { game::handleBackKey(k, parent(), [this] { LevelClicked(); }); }

void CommonClass::LevelClicked() {
    leaving_ = true;
    auto& audio = eng::AudioEngine::get();
    audio.stopEffect(onSound);
    audio.stopAllEffects();
    touchListener->setEnabled(false);
    if (keyListener) keyListener->setEnabled(false);
    game::musicRule();
    NextScene(0);
}

void CommonClass::ViewComplete() {
    levelButton->setScale(0);
    // The pulse peaks at the button's resting scale: 0.7 to 0.8 on the smaller layout, 0.9 to 1.0
    // otherwise, one second a cycle.
    float s = iDiffY < 100 ? 0.8f : 1.0f;
    nextButton->setScale(s);
    // The completed level's pulse replaces any the scene started, so two never fight over the scale.
    nextButton->stopAllActions();
    nextButton->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5, s - 0.1f, s - 0.1f), eng::ScaleTo::create(0.5, s, s))));
}

// The ThrottledSound is a temporary, so whatever must last from one call to the next has to live
// in soundON and onSound.
void CommonClass::playRepetSound(const char* name, float t) { game::ThrottledSound(soundON, onSound).play(this, name, t); }
