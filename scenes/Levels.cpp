#include "scenes/Levels.h"

#include "app/GameState.h"
#include "app/LevelChain.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/NamePopup.h"
#include "scenes/beauty/FaceSpa.h"
#include "scenes/beauty/GroomSpa.h"
#include "scenes/beauty/HaldiView.h"
#include "scenes/beauty/DecorationView.h"
#include "scenes/beauty/MakeUp.h"
#include "scenes/beauty/MehndiSelection.h"
#include "scenes/beauty/MehndiView.h"
#include "scenes/dressup/BedRoom.h"
#include "scenes/dressup/CardView.h"
#include "scenes/dressup/DressUp.h"
#include "scenes/dressup/DressUp2.h"
#include "scenes/ceremonies/Angagement.h"
#include "scenes/ceremonies/BaratView.h"
#include "scenes/ceremonies/FirstNight.h"
#include "scenes/ceremonies/Cooking.h"
#include "scenes/ceremonies/EatingView.h"
#include "scenes/ceremonies/GiftsView.h"
#include "scenes/ceremonies/MarriageCertificate.h"
#include "scenes/ceremonies/ProposalView.h"
#include "scenes/ceremonies/RingView.h"
#include "scenes/ceremonies/TeaMaking.h"
#include "scenes/ceremonies/Vidai.h"

namespace game {

namespace {

// The three scenes of the mehndi levels play one after the other.
void registerMehndiScripts() {
    // Codes 11 and 12 share this function. Their rows open only the selection scene, but the
    // scenes that follow have scripts of their own, so those are registered along with it.
    registerMehndiSelectionScript();
    registerMehndiViewScript();
    registerDecorationViewScript();
}

// A level that is not built yet: its name on the map and its music rule are known, its scene is not.
LevelRow comingLevel(int code, const char* sceneClass, const char* mapEventName, bool ownMusic = false) {
    // createScene, setState, artFolders and registerScripts keep their defaults, which is how such
    // a row differs from a playable one. Only code 17 passes true for the music flag.
    return {.code = code, .sceneClass = sceneClass, .mapEventName = mapEventName, .ownMusic = ownMusic};
}

std::vector<LevelRow> rows() {
    return {
        {.code = 0, .sceneClass = "LevelScreen", .createScene = &LevelScreen::createScene,
         .registerScripts = &registerLevelScreenScript},
        // Both ceremony levels hand over to a follow-up scene without the interlude, so the interlude warms
        // the follow-up's pictures too (the proposal's room is the main menu's).
        {.code = 1, .sceneClass = "TeaMaking", .createScene = &TeaMaking::createScene, .mapEventName = "Proposal",
         .artFolders = {"TeaMaking", "MainScreen"},
         .registerScripts = [] { registerTeaMakingScript(); registerProposalViewScript(); }},
        // The gift levels' strip is the mehndi scenes' bottom panel.
        {.code = 2, .sceneClass = "SagunView", .createScene = &SagunView::createScene, .mapEventName = "Shagun",
         .artFolders = {"SagunView", "MehndiView"}, .registerScripts = &registerSagunViewScript},
        {.code = 3, .sceneClass = "RingView", .createScene = &RingView::createScene,
         .setState = [] { isBoy = false; }, .mapEventName = "Engagement", .artFolders = {"RingView", "MainScreen"},
         .registerScripts = [] { registerRingViewScript(); registerAngagementScript(); }},
        // The strip's panel is the makeup's; the card's own pictures are decoded as the card shows them.
        {.code = 4, .sceneClass = "CardView", .createScene = &CardView::createScene, .mapEventName = "InvitaionCard",
         .registerScripts = &registerCardViewScript},
        {.code = 5, .sceneClass = "HaldiView", .createScene = &HaldiView::createScene,
         .setState = [] { isBoy = false; }, .mapEventName = "BridalHaldi",
         .artFolders = {"HaldiView", "RingView", "MehndiView"}, .registerScripts = &registerHaldiViewScript},
        {.code = 6, .sceneClass = "HaldiView", .createScene = &HaldiView::createScene,
         .setState = [] { isBoy = true; }, .mapEventName = "GroomHaldi",
         .artFolders = {"HaldiView", "RingView", "MehndiView"}, .registerScripts = &registerHaldiViewScript},
        {.code = 7, .sceneClass = "UpharView", .createScene = &UpharView::createScene, .mapEventName = "Uphar",
         .artFolders = {"SagunView", "MehndiView"}, .registerScripts = &registerUpharViewScript},
        {.code = 8, .sceneClass = "GroomSpa", .createScene = &GroomSpa::createScene, .mapEventName = "BoyFaceSpa",
         .artFolders = {"GroomSpa", "FaceSpa"}, .registerScripts = &registerGroomSpaScript},
        {.code = 9, .sceneClass = "DressUp2", .createScene = &DressUp2::createScene, .mapEventName = "BoyDressup",
         .artFolders = {"BoyDressup", "MakeupView"}, .registerScripts = &registerDressUp2Script},
        {.code = 10, .sceneClass = "FaceSpa", .createScene = &FaceSpa::createScene, .mapEventName = "FaceSpa",
         .artFolders = {"FaceSpa"}, .registerScripts = &registerFaceSpaScript},
        {.code = 11, .sceneClass = "MehndiSelection", .createScene = &MehndiSelection::createScene,
         .setState = [] { isHandMehndi = true; }, .mapEventName = "HandMehndi", .ownMusic = true,
         .artFolders = {"MehndiView", "OrnamentView", "FaceSpa"}, .registerScripts = &registerMehndiScripts},
        {.code = 12, .sceneClass = "MehndiSelection", .createScene = &MehndiSelection::createScene,
         .setState = [] { isHandMehndi = false; }, .mapEventName = "LegMehndi", .ownMusic = true,
         .artFolders = {"MehndiView", "OrnamentView", "FaceSpa"}, .registerScripts = &registerMehndiScripts},
        {.code = 13, .sceneClass = "MakeUp", .createScene = &MakeUp::createScene, .mapEventName = "MakeUp",
         .artFolders = {"MakeupView", "MehndiView"}, .registerScripts = &registerMakeUpScript},
        {.code = 14, .sceneClass = "DressUp", .createScene = &DressUp::createScene, .mapEventName = "DressUp",
         .artFolders = {"DressupView", "MakeupView"}, .registerScripts = &registerDressUpScript},
        {.code = 15, .sceneClass = "BaratView", .createScene = &BaratView::createScene, .mapEventName = "BaratWelcome",
         .artFolders = {"BaratView"}, .registerScripts = &registerBaratViewScript},
        // The ceremony's table front is the mehndi scenes' bottom panel; the bride's family is the vidai's.
        {.code = 16, .sceneClass = "MarriageCertificate", .createScene = &MarriageCertificate::createScene,
         .mapEventName = "Nikah", .artFolders = {"MarriageCertificate", "MehndiView", "MainScreen"},
         .registerScripts = &registerMarriageCertificateScript},
        {.code = 17, .sceneClass = "Vidai", .createScene = &Vidai::createScene, .mapEventName = "Vidai",
         .ownMusic = true, .artFolders = {"MarriageCertificate"}, .registerScripts = &registerVidaiScript},
        {.code = 18, .sceneClass = "BedRoom", .createScene = &BedRoom::createScene, .mapEventName = "RoomDecoration",
         .artFolders = {"BedRoom"}, .registerScripts = &registerBedRoomScript},
        // The wedding night's tray is the mehndi scenes' bottom panel.
        {.code = 19, .sceneClass = "FirstNight", .createScene = &FirstNight::createScene, .mapEventName = "WeddingNight",
         .artFolders = {"FirstNight", "MehndiView"}, .registerScripts = &registerFirstNightScript},
        // The cooking hands over to the dinner without the interlude, so the interlude warms both rooms (the
        // dinner's bride is the shagun's, its strip the mehndi scenes' bottom panel).
        {.code = 20, .sceneClass = "Cooking", .createScene = &Cooking::createScene, .mapEventName = "ChickenMaking",
         .artFolders = {"CookingView", "SagunView", "MehndiView"},
         .registerScripts = [] { registerCookingScript(); registerEatingViewScript(); }},
        {.code = 50, .sceneClass = "NamePopup", .createScene = &NamePopup::createScene,
         .registerScripts = &registerNamePopupScript},
        {.code = 100, .sceneClass = "MainScreen", .createScene = &MainScreen::createScene,
         .registerScripts = &registerMainScreenScript},
    };
}

}  // namespace

// Each call builds a fresh vector, so calling it again hands over the same rows, not a longer
// list.
void installLevels() { installLevelTable(rows()); }

}  // namespace game
