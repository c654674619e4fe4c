#include "scenes/ceremonies/FirstNight.h"

#include <string>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/anim/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

using game::HintGesture;

constexpr int kHudZ = 1000;
constexpr int kVeilZ = 50;
constexpr int kMessageZ = 55;
constexpr int kHintZ = 100;
constexpr float kWindowWidth = 768;
constexpr float kWindowHeight = 1024;

// What the player arrives with: the bride wears the first mehndi design if none was chosen, and the makeup
// of the night (hair and dupatta 1, eye colour 3, brows 1, eye shadow 5).
constexpr int kDefaultMehndi = 1;
constexpr int kNightMakeup[] = {0, 1, 3, 1, 5};

// The bridal room, zoomed about the screen's centre; its layers bottom to top. The floor hangs from its
// top edge, which stands half its own height above kFloorTop.
constexpr float kRoomZoom = 1.12f;
constexpr const char* kRoomWall = "FNRoomWall.jpg";
constexpr const char* kRoomFloor = "FNRoomFloor.jpg";
constexpr float kFloorTop = 209, kFloorScale = 1.6f;
struct RoomPiece {
    const char* file;
    eng::Vec2 at;
};
constexpr RoomPiece kRug{"FNRoomRug.png", {389, 183}};
constexpr RoomPiece kRoomAboveKid[] = {
    {"FNRoomStrings.png", {382, 588}},   // jasmine strings hanging behind the bed
    {"FNRoomHeadboard.png", {387, 624}},
    {"FNRoomBed.png", {384, 443}},
    {"FNRoomPetals.png", {383, 535}},    // pillows and the rose-petal heart on the sheet
    {"FNRoomPosts.png", {387, 536}},     // the bed's flowered posts
    {"FNRoomCanopy.png", {382, 588}},    // the canopy's frill and its marigold swags
    {"FNRoomLights.png", {400, 582}},    // fairy lights and hanging rose hearts
};
// Short screens stretch the wall a little further so that it still fills the band the shift uncovers.
constexpr float kShortWallScaleY = 1.15f;

// The nephew peeks from behind the bed's foot; his closed eyes lie over his face, in his own space.
constexpr eng::Vec2 kKidAt{675, 339};
constexpr float kKidScale = 0.88f;
constexpr eng::Vec2 kKidEyesAt{59, 101};
constexpr float kKidBlinkWait = 2.0f;

// The couple on the bed, and the groom's closed eyes.
constexpr eng::Vec2 kCoupleAt{347, 518};
constexpr eng::Vec2 kCoupleEyesAt{500, 845};
constexpr float kCoupleBlinkWait = 2.5f;
constexpr double kBlinkSeconds = 0.2;

// The tray at the bottom: a front panel and a back one stretched down to the bottom edge, both waiting
// one window height below their working places; the back one's top stands kPanelBackTop below its middle.
constexpr const char* kPanel = "HMPanel.png";
constexpr float kPanelScaleX = 1.06f;
constexpr float kPanelBackX = 384, kPanelBackTop = -864;
constexpr eng::Vec2 kPanelFrontAt{377, -864};

// The objects on the scene's layer. Items on the tray wait off the right edge (their y on the tray,
// taken down by iDiffY so they stand on the panel on every screen).
constexpr eng::Vec2 kCameraAt{43, 850};
constexpr eng::Vec2 kLightAt{706, 912};   // y goes up by iDiffY: the lamp hangs from the ceiling
constexpr float kItemWaitX = kWindowWidth + 384;
constexpr float kGiftTrayY = 237, kMilkTrayY = 251;
constexpr const char* kGiftPicture = "FNPanel1.png";
constexpr const char* kMilkPicture = "FNPanel2.png";
constexpr const char* kGiftPlaced = "FNUse1.png";
constexpr const char* kMilkPlaced = "FNUse2.png";
constexpr const char* kMilkInGlass = "FNUse21.png";

// Darkness, curtains (closed at x 190 and 575) and the closing messages.
constexpr uint8_t kDarkness = 200;
constexpr float kCurtainScaleX = 1.05f;
constexpr float kCurtainLeftClosedX = 190, kCurtainRightClosedX = 575;
constexpr eng::Vec2 kMessageAt{384, 612}, kGreetingAt{384, 412};
constexpr const char* kFont = "DroidSans-Bold.ttf";
constexpr const char* kMessageText =
    "Today you are starting a life together.\nYou have to always take care on each other for a lifetime.";
constexpr const char* kGreetingText = "Happy Married Life!";
constexpr float kMessageSize = 50, kGreetingSize = 70;
constexpr eng::Size kMessageBox{568, 400};
constexpr eng::Color4B kTextColour{255, 251, 59, 255}, kOutlineColour{255, 61, 201, 255}, kShadowColour{0, 0, 0, 255};
constexpr int kOutlineWidth = 5;
constexpr eng::Vec2 kShadowOffset{2, -2};

// The script's timings.
constexpr double kFirstHintDelay = 1.0;
constexpr double kTapActionDelay = 0.4;     // the press bounce runs first
constexpr double kLeaveSeconds = 1.0;       // camera, child, the drunk glass
constexpr double kPanelSeconds = 1.0;
constexpr double kItemSlideSeconds = 0.5;
constexpr double kReturnSeconds = 0.25;     // an item let go too early flies back
constexpr double kDrainSeconds = 2.0;
constexpr double kLightHintAfterDrain = 1.0;
constexpr double kCurtainSeconds = 1.0;
constexpr double kClosingPause = 1.0;
constexpr double kMessageFadeSeconds = 1.0;

// The hints, in this layer's space: the tap objects' points, and the drags' starts on the tray (which
// move down with the bottom edge) and their ends, where the finger carries each item to. The child and the
// lantern stand at the right edge: their points lie far enough inside it (50, the least the hand reaches
// past its fingertip) that the whole hand is seen, on the child's leg and on the lantern's tassel.
struct HintPlace {
    eng::Vec2 from, to;
    bool slide;
    bool fromOnTray;  // `from` goes down by iDiffY
    bool fromAtTop;   // `from` goes up by iDiffY
};
constexpr HintPlace kHints[] = {
    {},
    {{73, 782}, {73, 782}, false, false, false},     // 1 the camera
    {{715, 250}, {715, 250}, false, false, false},   // 2 the child
    {{716, 780}, {716, 780}, false, false, true},    // 3 the lantern's pull cord
    {{446, 191}, {319, 481}, true, true, false},     // 4 the gift onto the bride's lap
    {{446, 191}, {527, 757}, true, true, false},     // 5 the milk to the groom's lips
};
constexpr int kHintCount = 5;

// Which object each hint arms.
constexpr int kHintArms[] = {0, FirstNight::kCamera, FirstNight::kKid, FirstNight::kLight, FirstNight::kGift,
                             FirstNight::kMilk};

// The room's own sounds beside the shared ones.
constexpr const char* kCameraSound = "FNCameraClick.mp3";
constexpr const char* kKidSound = "FNKidGiggle.mp3";
constexpr const char* kDrinkSound = "FNMilkSip.mp3";
constexpr const char* kSwitchSound = "FNLightSwitch.mp3";
constexpr const char* kCurtainSound = "FNCurtains.mp3";

eng::ActionPtr moveBy(double seconds, float dx, float dy = 0) { return eng::MoveBy::create(seconds, {dx, dy}); }

eng::Vec2 adjusted(eng::Vec2 p, bool down, bool up) {
    if (down) p.y -= iDiffY;
    if (up) p.y += iDiffY;
    return p;
}

eng::Label* addMessage(eng::Node* parent, const char* text, float size, eng::Size box, eng::Vec2 at) {
    auto label = eng::Label::create(text, kFont, size, box, eng::HAlign::Center, eng::VAlign::Center);
    label->setTextColor(kTextColour);
    label->enableOutline(kOutlineColour, kOutlineWidth);
    label->enableShadow(kShadowColour, kShadowOffset, 0);
    if (box.width > 0) label->setOverflow(eng::Overflow::Shrink);
    label->setPosition(at);
    label->setOpacity(0);
    return parent->addChild(std::move(label), kMessageZ);
}

}  // namespace

std::unique_ptr<eng::Scene> FirstNight::createScene() { return game::createSceneOf<FirstNight>(); }

eng::Vec2 FirstNight::hintStart(int n) {
    if (n < 1 || n > kHintCount) return game::kParkPosition;
    const HintPlace& h = kHints[n];
    return adjusted(h.from, h.fromOnTray, h.fromAtTop);
}

eng::Vec2 FirstNight::hintEnd(int n) {
    if (n < 1 || n > kHintCount) return game::kParkPosition;
    const HintPlace& h = kHints[n];
    return h.slide ? h.to : hintStart(n);
}

bool FirstNight::init() {
    if (SelectedMehndi == 0) SelectedMehndi = kDefaultMehndi;
    for (int c = 1; c <= 4; ++c) SetItem[c] = kNightMakeup[c];

    hud = addChild(CommonClass::create(), kHudZ);
    drag_.setOwner(this);
    addRoom();
    addCouple();
    addPanel();
    addObjects();
    addCurtainsAndMessages();
    hintHand = createHintHand(kHintZ);
    armScript();
    runAction(eng::Sequence::create(eng::DelayTime::create(kFirstHintDelay), eng::CallFunc::create([this] { ShowHint(1); })));

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    if (iDiffY < 100) adaptToShortScreen();
    return true;
}

// ------------------------------------------------------------------------------------------------ layout

void FirstNight::addRoom() {
    roomLayer = addChild(eng::Layer::create());
    roomLayer->setScale(kRoomZoom);
    background = createSprite(roomLayer, kRoomWall, {384, 512});
    background->setScaleY(bgS);
    fillSideBands(background);
    eng::Sprite* floor = createSprite(roomLayer, kRoomFloor, {384, 0});
    floor->setAnchorPoint({0.5f, 1});
    floor->setPosition(384, kFloorTop + floor->contentSize().height / 2);
    floor->setScale(kFloorScale);
    createSprite(roomLayer, kRug.file, kRug.at);

    kidSprite = createSprite(roomLayer, "FNkid.png", kKidAt);
    kidSprite->setScale(kKidScale);
    kidBlink = createSprite(kidSprite, "FNkidEB.png", kKidEyesAt);
    blinkForever(kidBlink, kKidBlinkWait);

    for (const RoomPiece& p : kRoomAboveKid) createSprite(roomLayer, p.file, p.at);
}

void FirstNight::addCouple() {
    characters = createSprite(this, "FNcharacter.png", kCoupleAt);
    coupleBlink = createSprite(this, "FNeb.png", kCoupleEyesAt);
    blinkForever(coupleBlink, kCoupleBlinkWait);
}

void FirstNight::blinkForever(eng::Sprite* eyes, float wait) {
    using namespace eng;
    eyes->setVisible(false);
    eyes->runAction(RepeatForever::create(Sequence::create(DelayTime::create(wait), Blink::create(kBlinkSeconds, 1))));
}

void FirstNight::addPanel() {
    panelBack = createSprite(this, kPanel, {0, 0});
    eng::Size p = panelBack->contentSize();
    panelBack->setScale(kPanelScaleX, 1);
    panelBack->setAnchorPoint({0.5f, 1});
    panelBack->setPosition(kPanelBackX, p.height / 2 + kPanelBackTop - iDiffY);
    panelBack->setTextureRect({0, 0, p.width, p.height + 2 * iDiffY});
    panelFront = createSprite(this, kPanel, {kPanelFrontAt.x, kPanelFrontAt.y - iDiffY});
    panelFront->setScale(kPanelScaleX, 1);
}

void FirstNight::addObjects() {
    cameraSprite = createSprite(this, "FNcamera.png", kCameraAt);
    lightSprite = createSprite(this, "FNLight.png", {kLightAt.x, kLightAt.y + iDiffY});
    addTrayItem(1, kGiftPicture, kGiftTrayY);
    addTrayItem(2, kMilkPicture, kMilkTrayY);
    placedItems[1] = createSprite(this, kGiftPlaced, kGiftPlace);
    placedItems[2] = createSprite(this, kMilkPlaced, kMilkPlace);
    for (int i : {1, 2}) placedItems[i]->setVisible(false);

    auto bar = eng::ProgressTimer::create(kMilkInGlass);
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setMidpoint({0.5f, 0});   // the milk stands from the glass's bottom...
    bar->setBarChangeRate({0, 1}); // ...up to the percentage of its height
    bar->setPercentage(100);
    eng::Size glass = placedItems[2]->contentSize();
    bar->setPosition(glass.width / 2, glass.height / 2);
    drainBar = placedItems[2]->addChild(std::move(bar));
}

// Each item is carried itself, riding above the finger; its home is where it stands when it is picked.
void FirstNight::addTrayItem(int i, const char* picture, float trayY) {
    game::DragToPlace::Item item;
    item.resting = createSprite(this, picture, {kItemWaitX, trayY - iDiffY});
    item.carriedItself = true;
    item.offset = {0, kCarryAbove};
    drag_.put(i, item);
}

eng::Sprite* FirstNight::panelItem(int i) const {
    const game::DragToPlace::Item* item = drag_.find(i);
    return item ? item->resting : nullptr;
}

void FirstNight::addCurtainsAndMessages() {
    darkOverlay = createSprite(this, "DarkBlack.png", {384, 512}, kVeilZ);
    darkOverlay->setScaleY(bgS);
    darkOverlay->setOpacity(kDarkness);
    darkOverlay->setVisible(false);
    // The veil is one plain colour: on a frame wider than 3:4 it is simply made as wide as the frame.
    darkOverlay->setScaleX((frameRight() - frameLeft()) / kWindowWidth);

    curtains[1] = createSprite(this, "FNCurtain1.png", {kCurtainLeftClosedX - kWindowWidth, 512}, kVeilZ);
    curtains[2] = createSprite(this, "FNCurtain2.png", {kCurtainRightClosedX + kWindowWidth, 512}, kVeilZ);
    for (int i : {1, 2}) curtains[i]->setScale(kCurtainScaleX, bgS);

    messageLabel = addMessage(this, kMessageText, kMessageSize, kMessageBox, kMessageAt);
    greetingLabel = addMessage(this, kGreetingText, kGreetingSize, {0, 0}, kGreetingAt);
}

void FirstNight::adaptToShortScreen() {
    background->setScaleY(kShortWallScaleY);
    // The veil and the curtains fill the band the shift uncovers at the top, as the wall does.
    darkOverlay->setScaleY(kShortWallScaleY);
    for (int i : {1, 2}) curtains[i]->setScaleY(kShortWallScaleY);
    setPosition(position() + eng::Vec2{0, -kShortScreenShift});
    for (eng::Node* n : {static_cast<eng::Node*>(hud->strip), static_cast<eng::Node*>(hud->nextButton),
                         static_cast<eng::Node*>(hud->levelButton)})
        if (n) n->setPosition(n->position() + eng::Vec2{0, kShortScreenShift});
}

// ------------------------------------------------------------------------------------------------ the script

void FirstNight::armScript() {
    const game::ArmedScript::Marks marks{kArmedMark, game::kArmed};
    script_.setHintHand(hintHand);
    script_.setTouchSpace(this);
    // Control numbers follow the action numbers (control = action − 1), the order a touch tries them.
    for (eng::Sprite* s : {kidSprite, cameraSprite, lightSprite, panelItem(1), panelItem(2)}) script_.add(s, marks);
}

void FirstNight::ShowHint(int n) {
    if (n < 1 || n > kHintCount) return;
    const int object = kHintArms[n];
    HintGesture g = kHints[n].slide ? HintGesture::slide(hintStart(n), hintEnd(n)) : HintGesture::tap(hintStart(n));
    script_.arm(controlOf(object), g);
}

int FirstNight::armedObject() const {
    int c = script_.armedControl();
    return c < 0 ? 0 : c + 1;
}

bool FirstNight::isArmed(int object) const { return script_.isArmed(controlOf(object)); }

bool FirstNight::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    // One object at a time: while one is being dragged or is about to act, a second finger does nothing.
    if (activeTool != 0) return true;
    const int control = script_.hit(touchPoint, /*mustBeIdle=*/true);
    if (control < 0) return true;
    const int object = control + 1;
    eng::Node* node = script_.node(control);

    game::parkHint(hintHand);
    toolHome = node->position();
    tapSound();
    activeTool = object;
    if (object == kGift || object == kMilk) {
        drag_.pick(dragItemOf(object), touchPoint);  // picked before its bounce starts: it is idle now
        SimpleEffect(node);
        return true;
    }
    SimpleEffect(node);
    // A tap object answers once: it is no longer armed while its action waits and runs.
    script_.disarm(control);
    runAction(eng::Sequence::create(eng::DelayTime::create(kTapActionDelay),
                                    eng::CallFunc::create([this, object] { tapAction(object); })));
    return true;
}

void FirstNight::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    if (activeTool != kGift && activeTool != kMilk) return;
    const int i = dragItemOf(activeTool);
    drag_.follow(touchPoint);
    if (drag_.over(game::DropTarget::atPoint(placedItems[i]->position())) && isArmed(activeTool)) itemPlaced(i);
}

void FirstNight::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    if (activeTool != kGift && activeTool != kMilk) return;
    // Let go short of its place: the item flies back and stays armed for another try (no hint again).
    activeTool = 0;
    drag_.release(static_cast<float>(kReturnSeconds));
}

void FirstNight::tapAction(int object) {
    activeTool = 0;
    if (object == kCamera) cameraLeaves();
    else if (object == kKid) kidLeaves();
    else if (object == kLight) lightsOut();
}

void FirstNight::cameraLeaves() {
    using namespace eng;
    playSound(kCameraSound);
    cameraSprite->runAction(Sequence::create(moveBy(kLeaveSeconds, -kWindowWidth), CallFunc::create([this] { ShowHint(2); })));
}

void FirstNight::kidLeaves() {
    using namespace eng;
    playSound(kKidSound);
    kidSprite->runAction(Sequence::create(moveBy(kLeaveSeconds, kWindowWidth), CallFunc::create([this] { panelArrives(); })));
}

void FirstNight::panelArrives() {
    using namespace eng;
    panelFront->runAction(moveBy(kPanelSeconds, 0, kWindowHeight));
    panelBack->runAction(Sequence::create(moveBy(kPanelSeconds, 0, kWindowHeight), CallFunc::create([this] {
                                              panelItem(1)->runAction(Sequence::create(
                                                  moveBy(kItemSlideSeconds, -kWindowWidth),
                                                  CallFunc::create([this] { ShowHint(4); })));
                                          })));
}

void FirstNight::itemPlaced(int i) {
    activeTool = 0;
    drag_.drop();
    script_.disarm(controlOf(i + kLight), kUsedMark);
    placedItems[i]->setVisible(true);
    if (i == 1) giftPlaced();
    else milkPlaced();
}

void FirstNight::giftPlaced() {
    using namespace eng;
    stepBurst(kGiftPlace);
    panelItem(2)->runAction(
        Sequence::create(moveBy(kItemSlideSeconds, -kWindowWidth), CallFunc::create([this] { ShowHint(5); })));
}

void FirstNight::milkPlaced() {
    using namespace eng;
    playSound(kDrinkSound);
    drainBar->runAction(Sequence::create(
        ProgressTo::create(kDrainSeconds, 0), CallFunc::create([this] {
            placedItems[2]->runAction(moveBy(kLeaveSeconds, kWindowWidth));
            stepBurst(kMilkPlace);
            for (eng::Sprite* panel : {panelFront, panelBack}) panel->runAction(moveBy(kPanelSeconds, 0, -kWindowHeight));
        }),
        DelayTime::create(kLightHintAfterDrain), CallFunc::create([this] { ShowHint(3); })));
}

void FirstNight::lightsOut() {
    using namespace eng;
    playSound(kSwitchSound);
    playSound(kCurtainSound);
    darkOverlay->setVisible(true);
    curtains[1]->runAction(moveBy(kCurtainSeconds, kWindowWidth));
    curtains[2]->runAction(Sequence::create(moveBy(kCurtainSeconds, -kWindowWidth), DelayTime::create(kClosingPause),
                                            CallFunc::create([this] { closing(); })));
}

void FirstNight::closing() {
    if (closingShown_) return;
    closingShown_ = true;
    ++closings_;
    for (eng::Label* l : {messageLabel, greetingLabel}) l->runAction(eng::FadeIn::create(kMessageFadeSeconds));
    completionCelebration([this] { hud->ViewComplete(); });
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

FirstNight* runningNight() { return dynamic_cast<FirstNight*>(game::runningLayer()); }

std::function<bool()> whenArmed(int object) {
    return [object] {
        FirstNight* f = runningNight();
        return f && f->isArmed(object) && f->activeTool == 0 &&
               f->script().node(object - 1)->numberOfRunningActions() == 0;
    };
}

}  // namespace

void registerFirstNightScript() {
    game::registerPlayScript("FirstNight", [] {
        game::PlayScript s;
        auto tapWhenArmed = [&s](int object, int hint, const char* shot) {
            s.waitUntil(whenArmed(object), 8).wait(0.6).screenshot(shot).tap(FirstNight::hintStart(hint));
        };
        auto dragWhenArmed = [&s](int object, int hint, const char* shot) {
            s.waitUntil(whenArmed(object), 8).wait(0.6).screenshot(shot);
            s.drag({FirstNight::hintStart(hint), FirstNight::hintEnd(hint)}, 1.0);
        };
        tapWhenArmed(FirstNight::kCamera, 1, "FirstNight-camera");
        tapWhenArmed(FirstNight::kKid, 2, "FirstNight-child");
        dragWhenArmed(FirstNight::kGift, 4, "FirstNight-gift");
        dragWhenArmed(FirstNight::kMilk, 5, "FirstNight-milk");
        s.wait(1.0).screenshot("FirstNight-drinking");
        tapWhenArmed(FirstNight::kLight, 3, "FirstNight-light");
        s.waitUntil([] {
            FirstNight* f = runningNight();
            return f && f->hud->levelButton->scaleX() == 0 && f->hud->nextButton->scaleX() > 0;
        }, 8);
        s.wait(1.2).screenshot("FirstNight-complete").wait(0.6).tapNode([]() -> eng::Node* {
            FirstNight* f = runningNight();
            return f ? f->hud->nextButton : nullptr;
        });
        return s;
    });
}
