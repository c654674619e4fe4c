// The level map (level code 0): twenty levels on ten pages of two, turned by a next and a back arrow, a
// home button to the main menu and the back key. A level button opens its level through the loading
// interlude one second after the tap; the map opens on the page the shared PageNo names.
#pragma once
#include <memory>

#include "app/SceneKit.h"
#include "engine/ui/Button.h"

namespace eng {
class PageView;
class Sprite;
}  // namespace eng

class LevelScreen : public game::GameLayer {
public:
    static constexpr int kLevelCount = 20;
    static constexpr int kPageCount = 10;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "LevelScreen"; }
    bool init() override;

    // Handler of the twenty level buttons; acts only when the touch ends on the button.
    void SelectLevel(eng::Button* button, eng::TouchEventType event);
    // A level that is not built yet: its card is dimmed with a note, and a tap on it is softly refused.
    void markComing(eng::Button* card);
    void refuseComing(eng::Button* card);
    // Opens the chosen level (ViewNo) through the loading interlude.
    void ReplaceScene();
    // Starts listening to the back key (two seconds after set-up).
    void keybackOn();
    void onKeyReleased(eng::KeyCode key);
    // The home button and the arrows.
    bool onTouchBegan(const eng::Touch& t) override;

    eng::Sprite* strip = nullptr;
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* nextArrow = nullptr;
    eng::Sprite* backArrow = nullptr;
    float arrowScale = 1.0f;  // 0.75 in the compact layout
    eng::PageView* pageView = nullptr;
    eng::Button* levelButtons[kLevelCount] = {};
    // Usage-event names by level number (entry 0 unused).
    const char* levelNames[kLevelCount + 1] = {};

private:
    bool compactLayout() const;
    void addTopBar();
    void addArrows();
    void addBackdrop();
    void addPages();
    void addStair();
    void fillLevelNames();

    // The idle pulse that invites a tap (restarted after each press).
    void runArrowPulse(eng::Sprite* arrow);
    // Armed (opacity 255) and running at most its pulse, i.e. not in the middle of a press bounce.
    bool arrowTappable(const eng::Sprite* arrow) const;
    void pressArrow(eng::Sprite* arrow);
    void turnPage(int step);
    void goHome();
    bool popupOpen() const;
};

namespace game {
class PlayScript;
}

// The built-in player's script for the map: turns to the page of the next level to play and opens it
// (or ends the run when every level has been played).
void registerLevelScreenScript();
// The script for one target level (0: nothing left, end the run); built when the map is entered.
game::PlayScript levelScreenScript(int targetLevel);
