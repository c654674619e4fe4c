// The title scene (level code 100): the living room with the couple at tea, the title, the play button
// and the small buttons for sound, share, rate, more games and privacy. Play opens the names form; the
// back key asks whether to quit.
#pragma once
#include <memory>

#include "app/SceneKit.h"
#include "engine/actions/Action.h"
#include "engine/events/Listeners.h"

namespace eng {
class Button;
class Layer;
class Scene;
class Sprite;
enum class TouchEventType;
}  // namespace eng

class MainScreen : public game::GameLayer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "MainScreen"; }
    bool init() override;

    // The one handler of all six buttons; acts only when the touch ends on the button.
    void SelectItem(eng::Button* button, eng::TouchEventType event);
    // Registers the back key (set-up calls it once, 2 s in, so a stray back press while the menu
    // appears does nothing).
    void keybackOn();
    void onKeyReleased(eng::KeyCode key);

    // Scene fields: non-owning references into this layer's tree.
    eng::Layer* sceneLayer = nullptr;  // the room picture; the camera loop zooms it
    eng::Sprite* title = nullptr;
    eng::Button* playButton = nullptr;
    eng::Button* soundButton = nullptr;
    eng::Button* shareButton = nullptr;
    eng::Button* rateButton = nullptr;
    eng::Button* moreButton = nullptr;
    eng::Button* privacyButton = nullptr;

private:
    void startMusic();
    void buildRoom();
    void startCameraLoop();
    void addButtons();
    eng::Button* addSlidingButton(const char* picture, eng::Vec2 createdAt, float delay, float slideX,
                                  eng::ActionPtr afterSlide = nullptr);
    static eng::ActionPtr playPulse();
    // Picture of the sound button and both volumes, from isSound.
    void applySoundSetting();

    void playChosen();
    void toggleSound();
    void shareMenu();
    bool alertOpen() const;
    void openExitAlert();
};

// The built-in player's script for the menu: let the buttons slide in, then press play.
void registerMainScreenScript();
