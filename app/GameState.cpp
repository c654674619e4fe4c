/*
 * Defines the shared globals and handles them as a group: fitting them to the screen, resetting
 * them, seeding them for launch and dumping them as JSON. computeAdaptation only calculates;
 * nothing changes until applyAdaptation stores its result. The reset and the dump name the globals
 * one by one, so a new global has to be added to both.
 */
#include "app/GameState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

float iSx = 1.0f, iSy = 1.0f, iDiffY = 0, iDiffYBtn = 0, bgS = 0;
int tempNext = 100;
int ViewNo = 1;
int PageNo = 0;
bool isHandMehndi = false;
bool isBoy = false;
int SelectedMehndi = 0;
int SetItem[100] = {};
int MenSetItem[100] = {};
std::string editName[10];
unsigned int onSound = 0;
bool soundON = false;
bool isSound = true;
bool isSplashScreen = true;
bool isFullAd = false;
bool isFbFullAd = false;
bool isStrip = false;

namespace {
std::string& hostClassPath() { static std::string p = "org/velmora/wedding/AppActivity"; return p; }
}  // namespace

const char* AppActivityClassName = nullptr;
const char* AppActivityClassName1 = nullptr;

namespace game {

void setHostClassPath(const std::string& path) {
    hostClassPath() = path;
    // Both names point into the stored string's own buffer, so they must be set again after each
    // assignment to it.
    AppActivityClassName = AppActivityClassName1 = hostClassPath().c_str();
}

Adaptation computeAdaptation(float w, float h) {
    Adaptation a{1.0f, 1.0f, 0, 0, 0};
    // Compares the screen's shape with the 768 x 1024 design, so w must not be 0. A 1080 x 1920
    // screen gives r = 1.33: iSy 0.75, iDiffY about 170.7 and bgS 1.33. A square one gives r =
    // 0.75, which narrows iSx to 0.75 and leaves iDiffY at 0.
    float r = (768.0f * h) / (1024.0f * w);
    if (r > 1) {
        a.iSy = 1 / r;
        a.iSx = 1.0f;
    } else {
        a.iSx = r;
    }
    a.iDiffY = 1024.0f * (1 / a.iSy - 1) * 0.5f;
    a.iDiffYBtn = std::min(a.iDiffY, 260.0f);
    a.bgS = (2 * a.iDiffY + 1024) / 1024;
    if (2 * a.iDiffY < 0) a.bgS = 1.0f;
    return a;
}

void applyAdaptation(const Adaptation& a) {
    iSx = a.iSx;
    iSy = a.iSy;
    iDiffY = a.iDiffY;
    iDiffYBtn = a.iDiffYBtn;
    bgS = a.bgS;
}

void resetGameState() {
    iSx = iSy = 1.0f;
    iDiffY = iDiffYBtn = bgS = 0;
    tempNext = 100;
    ViewNo = 1;
    PageNo = 0;
    isHandMehndi = isBoy = false;
    SelectedMehndi = 0;
    std::fill(std::begin(SetItem), std::end(SetItem), 0);
    std::fill(std::begin(MenSetItem), std::end(MenSetItem), 0);
    for (auto& s : editName) s.clear();
    onSound = 0;
    soundON = false;
    isSound = true;
    isSplashScreen = true;
    isFullAd = isFbFullAd = isStrip = false;
    // Keeps the current path rather than the built-in one, and points both class names at it
    // again.
    setHostClassPath(hostClassPath());
}

void seedGameState() {
    const int seeds[13] = {0, 7, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0};
    // seeds[0] is only padding that lines the indices up; SetItem[0] and the entries from 13 on
    // keep their values.
    for (int i = 1; i <= 12; ++i) SetItem[i] = seeds[i];
    isHandMehndi = false;
    editName[1] = "Tavir Qelan";
    editName[2] = "Mirsa Qelan";
}

nlohmann::json dumpGameState() {
    using nlohmann::json;
    json names = json::array();
    for (auto& s : editName) names.push_back(s);
    // Both class names are null until setHostClassPath has run, and a string cannot be made from
    // null, so they are dumped as empty text.
    return json{
        {"iSx", iSx}, {"iSy", iSy}, {"iDiffY", iDiffY}, {"iDiffYBtn", iDiffYBtn}, {"bgS", bgS},
        {"tempNext", tempNext}, {"ViewNo", ViewNo}, {"PageNo", PageNo},
        {"isHandMehndi", isHandMehndi}, {"isBoy", isBoy}, {"SelectedMehndi", SelectedMehndi},
        {"SetItem", std::vector<int>(std::begin(SetItem), std::end(SetItem))},
        {"MenSetItem", std::vector<int>(std::begin(MenSetItem), std::end(MenSetItem))},
        {"editName", names},
        {"onSound", onSound}, {"soundON", soundON}, {"isSound", isSound},
        {"isSplashScreen", isSplashScreen}, {"isFullAd", isFullAd}, {"isFbFullAd", isFbFullAd}, {"isStrip", isStrip},
        {"AppActivityClassName", AppActivityClassName ? AppActivityClassName : ""},
        {"AppActivityClassName1", AppActivityClassName1 ? AppActivityClassName1 : ""},
    };
}

}  // namespace game
