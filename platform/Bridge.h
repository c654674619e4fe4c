// The game's bridge to the host activity and the ad-network client. All calls happen on the main
// thread and return nothing; a host method that cannot be found is skipped.
#pragma once
#include <functional>

// What the bridge needs of the game, wired once at launch: the host's class names and the flags the
// callbacks leave for the scenes. The bridge keeps no game state of its own.
struct BridgeWiring {
    std::function<const char*()> hostClass;        // the activity holding the store, share and event methods
    std::function<const char*()> secondHostClass;  // the activity of the second ad network
    std::function<void()> bannerReceived;          // the "home" banner has arrived
    std::function<void()> secondNetworkReady;      // the host says the second network has an interstitial
    std::function<bool()> secondNetworkHasAd;      // whether it said so
};
void wireBridge(BridgeWiring wiring);

class CorvelHelper {
public:
    static void CorvelInit();
    static void showBanner();
    static void hideBanner();
    static void showRectangle();
    static void hideRectangle();
    static void showInterstitial();
    static void OpenPlayStore();
    static void OpenShare(const char* file);
    static void logEvent(const char* name);
};

// The host's second ad network.
class FacebookAds {
public:
    static void showBanner();
    static void hideBanner();
    static void loadBanner();
    static void showRectangle();
    static void hideRectangle();
    static void loadRectangle();
    static void showInterstitial();
    static void loadInterstitial();
};

// The host activity's native method: code 3 says the second network has an interstitial ready.
void checkReward(int code);
