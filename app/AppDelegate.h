// The application object: launch, background and foreground.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace game {
// The 23 resource search folders, in lookup order.
const std::vector<std::string>& searchFolders();
// The folder of full-screen backgrounds drawn for the screen shape nearest to this vertical background
// scale, searched before the 23 (nullptr on 3:4 and wider frames, which use the pictures in their folders).
const char* backdropFolder(float backgroundScale);
// Steps 2-8 of launch that need no window: adaptation from the frame size, design resolution, search
// paths, the seeded state and the bridge's wiring (tests call this too).
void launchFrame();
// The bridge's callbacks set the shared flags isStrip and isFbFullAd; its calls name the host classes.
void wireBridgeToGameState();
}  // namespace game

class AppDelegate : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs(eng::WindowConfig& cfg) override;
    // Where the first scene comes from: the splash (default) or a level code (development).
    int startCode = -1;
};
