// The host side of the game: what sits where the phone's host activity and ad client would. The game
// reaches it only through the bridge classes (CorvelHelper, FacebookAds) and hears back through
// IMListener and checkReward.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

struct Settings {
    std::string windowName = "Velmora Wedding";
    std::string hostClassPath = "org/velmora/wedding/AppActivity";
    bool ads = true;                 // --no-ads turns every ad and ad callback off
    double adReceivedDelay = 1.5;    // "home" reports an ad shortly after it is shown
    double rewardDelay = 2.0;        // the second network's checkReward(3) a moment after start
    double interstitialSeconds = 4;  // a test interstitial closes itself after this long
    std::string storeUrl = "https://play.google.com/store/apps/details?id=org.velmora.wedding";
    std::string moreGamesUrl = "https://play.google.com/store/apps/developer?id=Velmora+Games";
    std::string privacyUrl = "https://velmora.org/privacy";
    std::string shareDir;            // where shared pictures go; empty: the user's pictures folder
    bool headless = false;
};

Settings& settings();

// Everything the game asked of the host, in order (for --dump-state).
void record(const std::string& kind, nlohmann::json detail);
const nlohmann::json& journal();
void clearJournal();

// The host activity's static methods, found by class path, name and signature. Returns false when no
// such method exists (the bridge then skips the call silently).
bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                const std::vector<std::string>& args);

// Opens a web address in the system browser (one argument, no shell); anything but http(s) is refused.
void openWebAddress(const std::string& url);

// Usage events land here: one JSON line {"time", "name"} per event in the writable folder.
std::string eventsFile();
// The events logged so far, in order; a line torn by a kill during its write is skipped with a warning.
std::vector<nlohmann::json> readUsageEvents();

// ---- the ad-network client ----
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdReceived(const std::string& placement) {}
    virtual void onAdWillDismiss(const std::string& placement) {}
};

class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void initialise() = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void hide(const std::string& placement) = 0;
    virtual bool isAvailable(const std::string& placement) = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual void setListener(AdListener* l) = 0;
    // Advances the client's clock (callbacks fire from here, on the main thread).
    virtual void tick(double dt) = 0;
    // A full-screen ad is on screen and takes every touch until it is closed (a window only).
    virtual bool coversScreen() const { return false; }
};

AdClient& ads();
void installAds(std::unique_ptr<AdClient> client);
std::unique_ptr<AdClient> createTestAdClient();  // labelled test ads; silent when ads are off

// The host's own clock: called once per frame by the program.
void tick(double dt);

}  // namespace host
