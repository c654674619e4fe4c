/*
 * Passes the game's static calls on to the ad client or, by class path, name and signature, to the
 * host's static methods. Answers come back through the ad listener and checkReward, which call the
 * functions given to wireBridge. Wiring has to come first, since class names are looked up there
 * at each call, and CorvelInit has to run before the ad client can report anything here.
 */
#include "platform/Bridge.h"

#include <string>

#include "engine/base/Random.h"
#include "platform/Host.h"

namespace {

BridgeWiring& wiring() {
    static BridgeWiring w;
    return w;
}

const char* className(const std::function<const char*()>& get) {
    // An unset function or a null name becomes "", since callStatic takes a std::string, which
    // must not be built from null.
    const char* cls = get ? get() : nullptr;
    return cls ? cls : "";
}

constexpr const char* kHome = "home";
constexpr const char* kRectangle = "top_banner";
constexpr const char* kInterstitial = "gameover";

void callHost(const char* method, const char* signature, std::vector<std::string> args = {}) {
    host::callStatic(className(wiring().hostClass), method, signature, args);
}

void callHost1(const char* method, const char* signature) {
    host::callStatic(className(wiring().secondHostClass), method, signature, {});
}

// Banner flag and ad-cache requests are all the callbacks do.
class IMListener : public host::AdListener {
public:
    void onAdReceived(const std::string& placement) override {
        if (placement == kHome && wiring().bannerReceived) wiring().bannerReceived();
    }
    void onAdWillDismiss(const std::string& placement) override {
        // Showing uses up the cached ad in the test client, so the next one is requested as this
        // one closes.
        if (placement == kInterstitial) host::ads().cache(kInterstitial);
    }
};

void showGameOverIfAvailable(bool& shown) {
    if (host::ads().isAvailable(kInterstitial)) {
        host::ads().show(kInterstitial);
        shown = true;
    }
}

void showSecondNetworkIfReady(bool& shown) {
    if (wiring().secondNetworkHasAd && wiring().secondNetworkHasAd()) {
        FacebookAds::showInterstitial();
        shown = true;
    }
}

}  // namespace

void wireBridge(BridgeWiring w) { wiring() = std::move(w); }

void CorvelHelper::CorvelInit() {
    // Static because the client keeps the bare pointer past this call.
    static IMListener listener;
    host::ads().setListener(&listener);
}
void CorvelHelper::showBanner() { host::ads().show(kHome); }
void CorvelHelper::hideBanner() { host::ads().hide(kHome); }
void CorvelHelper::showRectangle() {
    // The two placements take turns: hideRectangle brings the home banner back.
    host::ads().hide(kHome);
    host::ads().show(kRectangle);
}
void CorvelHelper::hideRectangle() {
    host::ads().hide(kRectangle);
    host::ads().show(kHome);
}
void CorvelHelper::showInterstitial() {
    bool shown = false;
    // An even number tries the second network first, an odd one the ad client; the other is asked
    // only if the first had nothing, so at most one is requested.
    if (eng::random().next() % 2 == 0) {
        showSecondNetworkIfReady(shown);
        if (!shown) showGameOverIfAvailable(shown);
    } else {
        showGameOverIfAvailable(shown);
        if (!shown) showSecondNetworkIfReady(shown);
    }
}
void CorvelHelper::OpenPlayStore() { callHost("PlayTo", "()V"); }
void CorvelHelper::OpenShare(const char* file) { callHost("ShareTo", "(Ljava/lang/String;)V", {file ? file : ""}); }
void CorvelHelper::logEvent(const char* name) { callHost("logEvent", "(Ljava/lang/String;)V", {name ? name : ""}); }

void FacebookAds::showBanner() { callHost1("showBanner", "()V"); }
void FacebookAds::hideBanner() { callHost1("hideBanner", "()V"); }
void FacebookAds::loadBanner() { callHost1("loadBanner", "()V"); }
void FacebookAds::showRectangle() { callHost1("showRectangle", "()V"); }
void FacebookAds::hideRectangle() { callHost1("hideRectangle", "()V"); }
void FacebookAds::loadRectangle() { callHost1("loadRectangle", "()V"); }
void FacebookAds::showInterstitial() { callHost1("showInterstitialAd", "()V"); }
void FacebookAds::loadInterstitial() { callHost1("loadInterstitialAd", "()V"); }

void checkReward(int code) {
    if (code == 3 && wiring().secondNetworkReady) wiring().secondNetworkReady();
}
