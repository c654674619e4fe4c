// A stand-in ad network for the desktop: it shows clearly labelled test ads over the game and calls the
// listener back as a real client would. Headless, nothing is drawn and nothing takes input, but every
// call is recorded and the callbacks still fire.
#include <map>

#include "engine/events/Listeners.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "platform/Host.h"

namespace host {
namespace {

constexpr const char* kFont = "DroidSans-Bold.ttf";

// The overlay where test ads are drawn, one child per placement.
eng::Node* overlay() {
    auto& d = eng::Director::instance();
    if (!d.overlay()) d.setOverlay(eng::Node::create());
    return d.overlay();
}

std::unique_ptr<eng::Node> adPanel(const std::string& text, eng::Color4B colour, eng::Rect r, float fontSize) {
    auto panel = eng::LayerColor::create(colour, r.size);
    panel->setPosition(r.origin);
    auto label = eng::Label::create(text, kFont, fontSize, r.size);
    label->setTextColor({255, 255, 255, 255});
    label->setPosition(r.size.width / 2, r.size.height / 2);
    panel->addChild(std::move(label));
    return panel;
}

class TestAdClient final : public AdClient {
public:
    void initialise() override {
        record("ads_init", {{"plugins", {"interstitial", "general"}}});
        // Without this the first interstitial would be unavailable until someone called cache().
        cached_[kInterstitial] = true;
    }

    void show(const std::string& p) override {
        record("ad_show", {{"placement", p}});
        if (!settings().ads) return;
        showing_[p] = true;
        // Only "home" arms the received callback; showing it again restarts the wait.
        if (p == kHome) receivedIn_ = settings().adReceivedDelay;
        if (p == kInterstitial) {
            if (!cached_[kInterstitial]) return;
            // One cached ad pays for one showing; another needs cache(), which the bridge calls on
            // dismissal.
            cached_[kInterstitial] = false;
            dismissIn_ = settings().interstitialSeconds;
        }
        draw(p);
    }

    void hide(const std::string& p) override {
        record("ad_hide", {{"placement", p}});
        showing_[p] = false;
        // Hidden before the delay has run out, the banner does not report as received.
        if (p == kHome) receivedIn_ = -1;
        erase(p);
    }

    bool isAvailable(const std::string& p) override { return settings().ads && cached_[p]; }

    void cache(const std::string& p) override {
        record("ad_cache", {{"placement", p}});
        if (settings().ads) cached_[p] = true;
    }

    // Not owned: the listener must live as long as it is set here.
    void setListener(AdListener* l) override { listener_ = l; }

    void tick(double dt) override {
        if (!settings().ads) return;
        // A timer runs while it is 0 or more and fires once it drops below. 1.5 with steps of 0.5
        // goes 1.0, 0.5, 0.0 and fires on the fourth tick. It is set back to -1 before the
        // callback, so a show() made from there can start a new wait.
        if (receivedIn_ >= 0 && (receivedIn_ -= dt) < 0) {
            receivedIn_ = -1;
            record("ad_received", {{"placement", kHome}});
            if (listener_) listener_->onAdReceived(kHome);
        }
        if (dismissIn_ >= 0 && (dismissIn_ -= dt) < 0) dismissInterstitial();
    }

    bool coversScreen() const override {
        auto it = nodes_.find(kInterstitial);
        // Headless there is never a node, so this stays false.
        return it != nodes_.end() && it->second.get();
    }

private:
    static constexpr const char* kHome = "home";
    static constexpr const char* kRectangle = "top_banner";
    static constexpr const char* kInterstitial = "gameover";

    void dismissInterstitial() {
        // Reached from the timer or from a tap; stopping the timer first keeps a tap from being
        // followed by a second dismissal.
        dismissIn_ = -1;
        record("ad_dismiss", {{"placement", kInterstitial}});
        if (listener_) listener_->onAdWillDismiss(kInterstitial);
        showing_[kInterstitial] = false;
        erase(kInterstitial);
    }

    void draw(const std::string& p) {
        if (settings().headless) return;
        erase(p);
        eng::Size w = eng::Director::instance().windowSize();
        std::unique_ptr<eng::Node> n;
        if (p == kHome) n = adPanel("TEST AD  -  banner \"home\"", {40, 40, 60, 230}, {0, w.height - 90, w.width, 90}, 30);
        // Its top edge is 80 below the window's top and so overlaps the 90-high home banner by 10;
        // the bridge hides that banner first.
        if (p == kRectangle)
            n = adPanel("TEST AD\nrectangle \"top_banner\"", {40, 40, 60, 230}, {84, w.height - 330, 600, 250}, 36);
        if (p == kInterstitial) {
            n = adPanel("TEST AD\ninterstitial \"gameover\"\n\ntap to close", {20, 20, 30, 245}, {0, 0, w.width, w.height}, 48);
            auto l = eng::TouchListener::create();
            // Swallowing, together with onBegan returning true, keeps the touch from the game
            // underneath.
            l->swallowTouches = true;
            l->onBegan = [](const eng::Touch&) { return true; };
            l->onEnded = [this](const eng::Touch&) { dismissInterstitial(); };
            n->addTouchListener(std::move(l));
        }
        // An unknown placement leaves n null and draws nothing; the interstitial at 10 lies above
        // the banners at 0.
        if (n) nodes_[p] = eng::NodeRef(overlay()->addChild(std::move(n), p == kInterstitial ? 10 : 0));
    }

    void erase(const std::string& p) {
        // operator[] adds an empty entry for a placement that was never drawn; the erase below
        // drops it again.
        if (eng::Node* n = nodes_[p].get()) n->removeFromParent();
        nodes_.erase(p);
    }

    AdListener* listener_ = nullptr;
    std::map<std::string, bool> cached_, showing_;
    std::map<std::string, eng::NodeRef> nodes_;
    double receivedIn_ = -1, dismissIn_ = -1;
};

std::unique_ptr<AdClient>& slot() { static std::unique_ptr<AdClient> c; return c; }

}  // namespace

AdClient& ads() {
    if (!slot()) slot() = createTestAdClient();
    return *slot();
}
// Destroys the earlier client along with its listener setting, so setListener has to be called
// again afterwards.
void installAds(std::unique_ptr<AdClient> client) { slot() = std::move(client); }
std::unique_ptr<AdClient> createTestAdClient() { return std::make_unique<TestAdClient>(); }

}  // namespace host
