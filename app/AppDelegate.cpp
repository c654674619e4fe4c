#include "app/AppDelegate.h"

#include <cmath>

#include "app/GameState.h"
#include "app/LevelChain.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "platform/Bridge.h"
#include "platform/Host.h"

namespace game {

const std::vector<std::string>& searchFolders() {
    static const std::vector<std::string> folders = {
        "Resources", "Common", "MehndiView", "CardDecoration", "HaldiView", "OrnamentView", "MakeupView",
        "DressupView", "MainScreen", "RingView", "FaceSpa", "SagunView", "ProposalView", "TeaMaking",
        "BedRoom", "BaratView", "BoyDressup", "CookingView", "MarriageCertificate", "FirstNight", "GroomSpa",
        "Sounds", "NamePopup"};
    return folders;
}

const char* backdropFolder(float backgroundScale) {
    // Full-screen backgrounds come in one band per screen shape (see assets/CMakeLists.txt); each is
    // squeezed by the vertical background scale of its shape, so the nearest one looks nearly true.
    struct Shape { const char* folder; float scale; };
    static constexpr Shape kShapes[] = {{nullptr, 1.0f}, {"Tall133", 1365.33f / 1024}, {"Tall150", 1.5f}, {"Tall162", 1.625f}};
    const Shape* best = &kShapes[0];
    for (const Shape& s : kShapes)
        if (std::abs(std::log(backgroundScale / s.scale)) < std::abs(std::log(backgroundScale / best->scale))) best = &s;
    return best->folder;
}

void launchFrame() {
    auto& d = eng::Director::instance();
    eng::Size frame = d.frameSize();  // no design resolution yet: this is the screen in pixels
    applyAdaptation(computeAdaptation(frame.width, frame.height));
    d.setAnimationInterval(1.0 / 60);
    d.setDesignResolution({768, 1024});
    auto& files = eng::FileUtils::instance();
    if (const char* tall = backdropFolder(bgS > 0 ? bgS : 1.0f)) files.addSearchPath(tall);
    // Frames wider than 3:4 find the backdrops drawn with their side parts (1024 wide) first.
    if (iSx < 1) files.addSearchPath("Wide");
    for (auto& f : searchFolders()) files.addSearchPath(f);
    seedGameState();
    wireBridgeToGameState();
}

void wireBridgeToGameState() {
    // The host's callbacks only leave one-byte flags that the scenes read later.
    wireBridge({
        .hostClass = [] { return AppActivityClassName; },
        .secondHostClass = [] { return AppActivityClassName1; },
        .bannerReceived = [] { isStrip = true; },
        .secondNetworkReady = [] { isFbFullAd = true; },
        .secondNetworkHasAd = [] { return isFbFullAd; },
    });
}

}  // namespace game

void AppDelegate::initGLContextAttrs(eng::WindowConfig& cfg) {
    cfg.red = cfg.green = cfg.blue = cfg.alpha = 8;
    cfg.depth = 24;
    cfg.stencil = 8;
}

bool AppDelegate::applicationDidFinishLaunching() {
    host::ads().initialise();
    game::launchFrame();
    if (startCode >= 0) {
        game::startAtCode(startCode);
    } else {
        eng::Director::instance().runWithScene(Loading::createScene());
    }
    CorvelHelper::CorvelInit();
    return true;
}

// The sound pauses with the scene loop; coming back resumes only what going away paused, so music the
// player had switched off stays off.
void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().pause();
    eng::AudioEngine::get().pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().resume();
    eng::AudioEngine::get().resumeAll();
}
