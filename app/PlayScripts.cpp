// Every scene's play script, registered for the built-in player.
#include "app/Game.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/NamePopup.h"
#include "scenes/beauty/FaceSpa.h"
#include "scenes/beauty/GroomSpa.h"
#include "scenes/beauty/HaldiView.h"

namespace game {

void registerAllPlayScripts() {
    registerMainScreenScript();
    registerNamePopupScript();
    registerLevelScreenScript();
    registerHaldiViewScript();
    registerGroomSpaScript();
    registerFaceSpaScript();
}

}  // namespace game
