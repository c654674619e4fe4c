// The level HUD: the strip behind the banner ad, the level button back to the map, the next button that
// pulses once the level is complete, and the back key. Every way out of a level leads to the level map.
#pragma once
#include "engine/events/Listeners.h"
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

class CommonClass : public eng::Layer {
public:
    static std::unique_ptr<CommonClass> create();
    const char* className() const override { return "CommonClass"; }
    bool init();

    void ViewComplete();
    void playRepetSound(const char* name, float t);
    void LevelClicked();
    void keybackOn();
    // True once a way out of the level has been taken (the map opens next); a scene's own timed
    // hand-over must then give way.
    bool leaving() const { return leaving_; }

    bool onTouchBegan(const eng::Touch& t);
    void onTouchMoved(const eng::Touch& t);
    void onTouchEnded(const eng::Touch& t);
    void onKeyReleased(eng::KeyCode k);

    eng::Sprite* strip = nullptr;
    eng::Sprite* levelButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::TouchListener* touchListener = nullptr;
    eng::KeyListener* keyListener = nullptr;
    eng::Vec2 touchPoint;

private:
    bool leaving_ = false;
    void leaveByButton(eng::Sprite* button, bool advancePage);
    bool popupOpen() const;
};

namespace game {
// Levels whose scenes bring their own music (their rows say so) hand back to "BgMusic.mp3" on the way out.
void musicRule();
}
