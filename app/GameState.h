// The shared game state: the plain globals through which scenes pass the player's choices and the
// navigation state to each other. Everything lives in memory for the life of the process.
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Screen adaptation (computed once at launch).
extern float iSx, iSy, iDiffY, iDiffYBtn, bgS;

// Navigation.
extern int tempNext;   // pending level code
extern int ViewNo;     // level (1-20) last chosen on the level map
extern int PageNo;     // level map page showing, 0-9 (10 after the last level)

// Variants and choices.
extern bool isHandMehndi;
extern bool isBoy;
extern int SelectedMehndi;
extern int SetItem[100];
extern int MenSetItem[100];
extern std::string editName[10];  // 1 groom, 2 bride, 3 day, 4 month, 5 year

// Sound.
extern unsigned int onSound;  // id of the last throttled or looping tool sound
extern bool soundON;          // guard of the throttled sound
extern bool isSound;          // sound switched on in the main menu

// Interlude and ads.
extern bool isSplashScreen;
extern bool isFullAd;
extern bool isFbFullAd;
extern bool isStrip;

extern const char* AppActivityClassName;
extern const char* AppActivityClassName1;

namespace game {

struct Adaptation {
    float iSx, iSy, iDiffY, iDiffYBtn, bgS;
};
// The adaptation values for a screen of w x h pixels.
Adaptation computeAdaptation(float w, float h);
void applyAdaptation(const Adaptation& a);

// Back to the values the program holds before launch (tests).
void resetGameState();
// The launch seeds (SetItem[1..12], isHandMehndi, the two default names).
void seedGameState();
// Every global by its name, arrays whole.
nlohmann::json dumpGameState();

// The host class path (a setting) that the bridge reaches the host through.
void setHostClassPath(const std::string& path);

}  // namespace game
