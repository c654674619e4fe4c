// What every scene of the game shares: the scene skeleton, the touch conversion and hit rules, the touch
// lock, the hint hand, the park position, the opacity markers, the step burst, the completion
// celebration and the share snapshot.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Listeners.h"
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
class KeyListener;
}  // namespace eng

class CommonClass;

namespace game {

// Where used-up or idle nodes wait: their bounding box can never contain a touch.
inline constexpr eng::Vec2 kParkPosition{999999, 999999};
// State kept in a node's opacity.
inline constexpr uint8_t kArmed = 255;   // normal / armed
inline constexpr uint8_t kMarker = 254;  // a marker (e.g. a choice is in progress)
inline constexpr uint8_t kDone = 150;    // done or not yet available (dimmed)
// The tag of a popup child (the exit alert); while one exists the scene's buttons are ignored.
inline constexpr int kPopupTag = 1010;

// Hit rules.
bool inside(const eng::Node* n, eng::Vec2 p);   // bounding box in the parent's space contains p
bool notBusy(const eng::Node* n);                 // runs no action
bool armed(const eng::Node* n, uint8_t marker = kArmed);  // opacity equals the marker and visible

// The base of every scene class.
class GameLayer : public eng::Layer {
public:
    virtual bool init() { return true; }

    // Handlers bound to the scene's touch listener; each first converts the touch into touchPoint.
    virtual bool onTouchBegan(const eng::Touch& t) { toLayer(t); return true; }
    virtual void onTouchMoved(const eng::Touch& t) { toLayer(t); }
    virtual void onTouchEnded(const eng::Touch& t) { toLayer(t); }
    // The touch lock: the scene's own handlers hear nothing for t seconds.
    void touchStop(float t);
    void update(float) override {}

    eng::TouchListener* touchListener = nullptr;
    eng::Vec2 touchPoint;
    eng::Sprite* background = nullptr;
    eng::Sprite* hintHand = nullptr;
    eng::KeyListener* keyListener = nullptr;

protected:
    // The touch's design location in this layer's space (stored in touchPoint).
    eng::Vec2 toLayer(const eng::Touch& t);
    // A full-screen picture centred at (384, 512), scaled vertically to fill the visible band.
    eng::Sprite* addBackground(const std::string& file, int z = 0);
    // The scene's one-by-one touch listener (enabled; swallowing only when asked).
    void registerTouch(bool swallow = false);
    // The back key: creates keyListener calling `onBack` (menus create it 2 s after set-up).
    void registerBackKey(std::function<void()> onBack);
    void registerBackKeyAfter(float seconds, std::function<void()> onBack);
    // Last step of every set-up: the layer scales by (iSx, iSy) about its centre.
    void scaleToScreen();
    // The hint hand, parked and hidden.
    eng::Sprite* createHintHand(int z);
    void hideHint();
    // The particle burst at a finished step (removed when done).
    void stepBurst(eng::Vec2 pos, eng::Node* parent = nullptr, bool withSounds = true);
    // End of a level: fanfare, flower bursts and the HUD's next button.
    void completionCelebration(CommonClass* hud);

    // Draws what `prepare` arranges into a 768 x 1024 picture, saves it as "Velmora.png" in the writable
    // folder, undoes the arrangement through `restore`, and hands the file to the host 0.3 s later.
    void shareSnapshot(const std::function<void()>& prepare, const std::function<void()>& restore,
                       const std::vector<eng::Node*>& drawn);
};

// A new scene holding one instance of T built by init(); if init fails, the scene stays empty.
template <class T>
std::unique_ptr<eng::Scene> createSceneOf() {
    auto scene = eng::Scene::create();
    auto layer = std::make_unique<T>();
    if (layer->init()) scene->addChild(std::move(layer));
    return scene;
}

}  // namespace game
