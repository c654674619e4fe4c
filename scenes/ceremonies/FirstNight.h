// The wedding night (level 19). The bridal room stands decorated, the couple sits on the flowered bed, a
// cousin waits with his camera and a little nephew peeks from behind the bed. Five objects are armed one
// after the other, each announced by the hint hand, and only the armed one reacts: the camera (it leaves
// to the left), the child (he runs off to the right, then the tray rises with the gift), the gift box
// dragged onto the bride's lap (then the glass of milk slides in), the glass dragged to the groom's lips
// (he drinks it, it leaves, the tray sinks) and the lamp's pull cord: the room darkens, two curtains close,
// two closing messages fade in and the level completes.
//
// The room is a layer of its own zoomed 1.12 about the screen's centre; the child lives in it, so his
// touch is tested where he is drawn. Everything else sits on the scene's layer.
#pragma once
#include <array>
#include <memory>

#include "app/ArmedScript.h"
#include "app/DragToPlace.h"
#include "app/SceneKit.h"

namespace eng {
class Label;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace eng

class CommonClass;

class FirstNight : public game::GameLayer {
public:
    // Action numbers (activeTool), in the order a touch tries them.
    static constexpr int kKid = 1, kCamera = 2, kLight = 3, kGift = 4, kMilk = 5;
    // Opacity marks: armed, and a panel item that has been put in its place.
    static constexpr uint8_t kArmedMark = 254, kUsedMark = 253;
    // How far the whole scene sits lower on a short screen (the HUD's buttons sit as much higher).
    static constexpr float kShortScreenShift = 70;
    // Where each drag must take its item (the box of the item has to cover this point).
    static constexpr eng::Vec2 kGiftPlace{277, 518}, kMilkPlace{502, 750};
    // The held item rides this far above the finger.
    static constexpr float kCarryAbove = 50;

    static std::unique_ptr<eng::Scene> createScene();
    const char* className() const override { return "FirstNight"; }
    bool init() override;

    // Arms the object of hint n (1 camera, 2 child, 3 light, 4 gift, 5 milk) and shows its gesture.
    void ShowHint(int n);
    // Where the finger goes for hint n, in this layer's space (a slide's start and end; a tap's point twice).
    static eng::Vec2 hintStart(int n);
    static eng::Vec2 hintEnd(int n);

    bool onTouchBegan(const eng::Touch& t) override;
    void onTouchMoved(const eng::Touch& t) override;
    void onTouchEnded(const eng::Touch& t) override;

    // The object armed now (an action number), 0 while nothing is.
    int armedObject() const;
    bool isArmed(int object) const;
    bool curtainsClosed() const { return closingShown_; }
    int closings() const { return closings_; }
    const game::ArmedScript& script() const { return script_; }

    // Scene fields: non-owning references into this layer's tree.
    CommonClass* hud = nullptr;
    eng::Layer* roomLayer = nullptr;
    eng::Sprite* kidSprite = nullptr;
    eng::Sprite* kidBlink = nullptr;
    eng::Sprite* characters = nullptr;
    eng::Sprite* coupleBlink = nullptr;
    eng::Sprite* panelBack = nullptr;
    eng::Sprite* panelFront = nullptr;
    eng::Sprite* cameraSprite = nullptr;
    eng::Sprite* lightSprite = nullptr;
    // The tray's items, 1 the gift and 2 the milk: the drag model's items hold their sprites.
    eng::Sprite* panelItem(int i) const;
    std::array<eng::Sprite*, 3> placedItems{};  // where each is put ([0] unused)
    eng::ProgressTimer* drainBar = nullptr;
    eng::Sprite* darkOverlay = nullptr;
    std::array<eng::Sprite*, 3> curtains{};
    eng::Label* messageLabel = nullptr;
    eng::Label* greetingLabel = nullptr;

    int activeTool = 0;
    eng::Vec2 toolHome;

private:
    void addRoom();
    void addCouple();
    void addPanel();
    void addObjects();
    void addTrayItem(int i, const char* picture, float trayY);
    void addCurtainsAndMessages();
    void blinkForever(eng::Sprite* eyes, float wait);
    void armScript();
    void adaptToShortScreen();

    void tapAction(int object);
    void cameraLeaves();
    void kidLeaves();
    void panelArrives();
    void itemPlaced(int i);
    void giftPlaced();
    void milkPlaced();
    void lightsOut();
    void closing();

    int controlOf(int object) const { return object - 1; }
    int dragItemOf(int object) const { return object - kKid - 2; }  // 4 -> 1, 5 -> 2

    game::ArmedScript script_;
    game::DragToPlace drag_;
    bool closingShown_ = false;
    int closings_ = 0;
};

// The built-in player's script: the five actions where the hints show them, then next.
void registerFirstNightScript();
