#include "menus/MainScreen.h"

#include <algorithm>

#include "app/Autoplay.h"
#include "app/CoupleAtTea.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "app/LevelChain.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "menus/AlertPopup.h"
#include "platform/Bridge.h"
#include "platform/Host.h"

namespace {

constexpr int kButtonZ = 10;
constexpr int kAlertZ = 10000;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlidePeriod = 1.0f;
constexpr const char* kExitQuestion = "Are you sure you want to exit?";
constexpr eng::Vec2 kPlateAt{178, 305};

}  // namespace

std::unique_ptr<eng::Scene> MainScreen::createScene() { return game::createSceneOf<MainScreen>(); }

bool MainScreen::init() {
    CorvelHelper::hideBanner();
    PageNo = 0;
    startMusic();
    ViewNo = 1;

    buildRoom();
    title = createSprite(this, "HomeTitle.png", {386, 936 + iDiffYBtn});
    addButtons();
    applySoundSetting();

    registerTouch();
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0), eng::CallFunc::create([this] { keybackOn(); })));
    scaleToScreen();
    return true;
}

void MainScreen::startMusic() {
    auto& audio = eng::AudioEngine::get();
    audio.stopMusic();
    audio.playMusic("BgMusic.mp3", true);
    audio.setMusicVolume(1.0f);
}

void MainScreen::buildRoom() {
    sceneLayer = addChild(eng::Layer::create());
    background = createSprite(sceneLayer, "PVBg.jpg", {384, 512});
    background->setScaleY(bgS);
    fillSideBands(background);
    // The toast's plate stands in front of the bride's cup: the middle of the table lies under the play
    // button, and this spot stays clear of the buttons also while the camera is zoomed in.
    game::addCoupleAtTea(sceneLayer, 1.0f, kPlateAt);
    startCameraLoop();
}

void MainScreen::startCameraLoop() {
    // The layer scales about the screen centre; the move keeps the couple in view while zoomed (13 s a cycle).
    using namespace eng;
    sceneLayer->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(2.0), Spawn::create(ScaleTo::create(2.0, 1.35f), MoveTo::create(2.0, {0, -170})),
        DelayTime::create(7.0), Spawn::create(ScaleTo::create(2.0, 1.0f), MoveTo::create(2.0, {0, 0})))));
}

eng::Button* MainScreen::addSlidingButton(const char* picture, eng::Vec2 createdAt, float delay, float slideX,
                                          eng::ActionPtr afterSlide) {
    auto b = eng::Button::create(picture);
    b->setZoomScale(0);
    b->setTouchEnabled(true);
    // On a wide frame the usual start may lie in a side band, where the button would be seen waiting: it
    // then starts just beyond the frame's edge and slides the longer way to the same resting place.
    const float restX = createdAt.x + slideX;
    const float halfWidth = 0.5f * b->contentSize().width;
    const float startX = slideX < 0 ? std::max(createdAt.x, frameRight() + halfWidth)
                                    : std::min(createdAt.x, frameLeft() - halfWidth);
    b->setPosition(startX, createdAt.y);
    b->addTouchEventListener([this](eng::Button* sender, eng::TouchEventType type) { SelectItem(sender, type); });
    eng::Button* button = addChild(std::move(b), kButtonZ);
    std::vector<eng::ActionPtr> entrance;
    entrance.push_back(eng::DelayTime::create(delay));
    entrance.push_back(eng::EaseElasticOut(eng::MoveBy::create(kSlideSeconds, {restX - startX, 0}), kSlidePeriod));
    if (afterSlide) entrance.push_back(std::move(afterSlide));
    button->runAction(eng::Sequence::create(std::move(entrance)));
    return button;
}

void MainScreen::addButtons() {
    // The pulse follows the slide in the same sequence, so stopping the button's actions ends both.
    playButton = addSlidingButton("HomePlay.png", {874, 305}, 0.25f, -500, playPulse());
    soundButton = addSlidingButton(isSound ? "uiSoundOn.png" : "uiSoundOff.png", {1105, 183}, 0.2f, -500);
    shareButton = addSlidingButton("uiShare.png", {960, 115}, 0.4f, -500);
    rateButton = addSlidingButton("uiRate.png", {-218, 118}, 0.4f, 500);
    moreButton = addSlidingButton("uiMore.png", {-353, 200}, 0.4f, 500);
    privacyButton = addSlidingButton("HomePrivacy.png", {1176, 50 - iDiffY}, 0.25f, -500);
}

eng::ActionPtr MainScreen::playPulse() {
    return eng::Repeat::create(
        eng::Sequence::create(eng::ScaleTo::create(0.3, 0.9f), eng::EaseExponentialOut(eng::ScaleTo::create(0.6, 1.0f))),
        4294967295u);
}

void MainScreen::applySoundSetting() {
    auto& audio = eng::AudioEngine::get();
    soundButton->loadTextures(isSound ? "uiSoundOn.png" : "uiSoundOff.png");
    float volume = isSound ? 1.0f : 0.0f;
    audio.setEffectsVolume(volume);
    audio.setMusicVolume(volume);
}

bool MainScreen::alertOpen() const { return childByTag(game::kPopupTag) != nullptr; }

void MainScreen::SelectItem(eng::Button* button, eng::TouchEventType event) {
    if (event != eng::TouchEventType::Ended || alertOpen()) return;
    if (button == playButton) {
        playChosen();
        return;
    }
    // Only one choice at a time: a button in its bounce (or still sliding in) and everything after
    // play are ignored.
    if (!game::notBusy(button) || background->opacity() == game::kMarker) return;
    buttonSound();
    SimpleEffect(button);
    if (button == soundButton) {
        toggleSound();
    } else if (button == shareButton) {
        shareMenu();
    } else if (button == rateButton) {
        CorvelHelper::logEvent("Rate_Event");
        CorvelHelper::OpenPlayStore();
    } else if (button == moreButton) {
        CorvelHelper::logEvent("More_Event");
        host::openWebAddress(host::settings().moreGamesUrl);
    } else if (button == privacyButton) {
        CorvelHelper::logEvent("Privacy_Event");
        host::openWebAddress(host::settings().privacyUrl);
    }
}

void MainScreen::playChosen() {
    playButton->stopAllActions();
    playButton->setScale(1.0f);
    buttonSound();
    SimpleEffect(playButton);
    background->setOpacity(game::kMarker);
    stepBurst(playButton->position(), this, false);
    particleSound();
    runAction(eng::Sequence::create(eng::DelayTime::create(0.4), eng::CallFunc::create([] { NextScene(50); })));
}

void MainScreen::toggleSound() {
    CorvelHelper::logEvent("Sound_Event");
    isSound = !isSound;
    applySoundSetting();
}

void MainScreen::shareMenu() {
    CorvelHelper::logEvent("Share_Event");
    // The fade keeps the button busy for a second, so a second tap cannot start another snapshot.
    shareButton->runAction(eng::FadeIn::create(1.0));
    eng::TextureCache::instance().removeAll();
    eng::TextureCache::instance().removeUnused();

    eng::Button* buttons[] = {playButton, soundButton, shareButton, rateButton, moreButton, privacyButton};
    // The picture is taken at the 3:4 layout: no vertical stretch, the title back at its compact place. The
    // background keeps its stretch: on a tall phone it is the band drawn for that shape, which at its own
    // scale shows the room in true proportions over the 3:4 picture (at scale 1 it would look squashed).
    auto prepare = [this, buttons] {
        for (eng::Button* b : buttons) b->setVisible(false);
        setScaleY(1.0f);
        title->setPositionY(title->position().y - iDiffY);
    };
    auto restore = [this, buttons] {
        for (eng::Button* b : buttons) b->setVisible(true);
        title->setPositionY(title->position().y + iDiffY);
        setScale(iSx, iSy);
    };
    shareSnapshot(prepare, restore, {this});
}

void MainScreen::keybackOn() {
    if (!keyListener) keyListener = game::listenForKeys(this, [this](eng::KeyCode k) { onKeyReleased(k); });
}

void MainScreen::onKeyReleased(eng::KeyCode key) { game::handleBackKey(key, this, [this] { openExitAlert(); }); }

void MainScreen::openExitAlert() {
    auto popup = std::make_unique<AlertPopup>();
    if (!popup->init()) return;
    AlertPopup* alert = addChild(std::move(popup), kAlertZ, game::kPopupTag);
    alert->createAlert(kExitQuestion, true);
}

void registerMainScreenScript() {
    game::registerPlayScript("MainScreen", [] {
        game::PlayScript s;
        // Every button has slid in by 0.9 s; play rests at (374, 305).
        s.wait(1.5).tap({374, 305});
        return s;
    });
}
