#include "scenes/beauty/MehndiView.h"

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/DecorationView.h"
#include "scenes/beauty/MehndiBody.h"

namespace {

constexpr int kHudZ = 1000;
constexpr int kNailZ = 2;
constexpr int kHeldToolZ = 5;
constexpr uint8_t kFaintDesign = 60;   // the outline waiting to be traced
constexpr float kProbeScale = 2;       // the cone, the rub tool and the shower
constexpr float kTowelProbeScale = 3;  // from the end of the shower step
constexpr float kPanelScaleX = 1.06f;
constexpr float kPanelCentreY = 48;
constexpr float kWindowWidth = 768;    // the icons slide by it (and the side bands) when the towel comes

// The tools in the order they are tried: panel icon, held picture and where the icon is picked (the towel,
// once the others have made way for it).
struct ToolSlot {
    int tool;
    const char* icon;
    const char* held;
    eng::Vec2 iconAt;
    uint8_t opacity;  // at the start
    bool waitsOffScreen;
};
const ToolSlot kToolSlots[] = {
    {MehndiView::kCone, "HMPanelTool1.png", "HMTool1.png", {136, 122}, game::kArmed, false},
    {MehndiView::kRub, "HMPanelTool3.png", "HMTool3.png", {381, 120}, game::kDone, false},
    {MehndiView::kShower, "HMPanelTool4.png", "HMTool4.png", {641, 128}, game::kDone, false},
    {MehndiView::kTowel, "HMPanelTool5.png", "HMTool5.png", {384, 119}, game::kArmed, true},
};

// The panel lies on the frame's bottom edge: on tall phones it goes down with it, so the room shows
// between the body and the panel instead of a long plain stretch of the panel.
float panelDrop() { return iDiffY; }
// How far the icons slide when the towel comes: the design width, and on wide frames the side bands too,
// so neither the icons that leave nor the towel that waits is seen in a band.
float iconSlide() { return kWindowWidth + 2 * sideBand(); }
const std::vector<int> kPickOrder{MehndiView::kCone, MehndiView::kRub, MehndiView::kShower, MehndiView::kTowel};
constexpr eng::Vec2 kShowerParticleAt{0.17f, 0.8f};  // fractions of the held shower's size

// Where the held tool rides and where its hit box (the probe) goes, relative to the finger.
constexpr eng::Vec2 kConeHeld{35, 70};
// The stamp lands 30 left of and 70 below the finger, near the tip of a cone that is held up and
// to the right. A change here must be matched by the finger offset in the play script.
const game::Stamp kConeStamp{.scale = 2, .randomRotation = false, .offset = {-30, -70}};
constexpr eng::Vec2 kRubHeld{0, 20}, kRubProbe{0, 40};
constexpr eng::Vec2 kShowerPicked{0, 70}, kShowerHeld{-45, 20}, kShowerProbe{-135, 0};
constexpr eng::Vec2 kTowelHeld{0, 70}, kTowelProbe{0, 90};

// Progress steps.
constexpr int kRubStep = 2, kRubLast = 249;
// The opacity climbs from 0 in twos. The last addition happens at 248 and gives 250, so it cannot
// pass the 255 that marks the finished stain.
constexpr int kFadeStep = 2, kFadeLast = 249;

// Sounds that follow a tool, with their guard times.
constexpr float kTraceGuard = 1.0f, kRubGuard = 0.42f, kTowelGuard = 0.75f;

// Timings.
constexpr float kStepReturnSeconds = 0.2f;   // a finished tool flies home
constexpr float kRelockSeconds = 0.2f;       // then the listener comes back
constexpr float kReleaseReturnSeconds = 0.25f;
// Slightly longer than the 0.25 s flight, so the tool is home before touches count again.
constexpr float kReleaseLockSeconds = 0.3f;
constexpr float kIconSlideSeconds = 0.5f;
constexpr float kTowelFadeSeconds = 0.01f;
constexpr float kTowelReturnSeconds = 0.3f, kTowelRestSeconds = 0.3f, kTowelLeaveSeconds = 1.0f;

// The drip loop of a drop: wait 1.5 + 2 r3, grow to 0.7 + 0.3 r2 over 0.3 s, run down 15 over 1 + r1 s,
// vanish and go back up.

}  // namespace

std::unique_ptr<eng::Scene> MehndiView::createScene() { return game::createSceneOf<MehndiView>(); }

eng::Vec2 MehndiView::iconAt(int tool) {
    for (const ToolSlot& slot : kToolSlots)
        if (slot.tool == tool) return {slot.iconAt.x, slot.iconAt.y - panelDrop()};
    return game::kParkPosition;
}

// The snapshot needs the body sprites and an attached canvas, so it comes after both. The panel is
// added later and therefore is not part of the picture that the cone rubs away.
bool MehndiView::init() {
    body_ = &mehndiBody();
    hud = addChild(CommonClass::create(), kHudZ);
    auto& audio = eng::AudioEngine::get();
    audio.stopMusic();
    audio.playMusic("mehndiBgMusic.mp3", true);

    background = addBackground(body_->background);
    addBody();
    coverage.attach(this, kProbeScale);
    takeSnapshot();
    addPanel();
    DummyPushBack();

    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

void MehndiView::addBody() {
    const int n = SelectedMehndi;
    bodyLayer = addChild(eng::Layer::create());
    createSprite(bodyLayer, body_->shadow.file, body_->shadow.at);
    bodySprite = createSprite(bodyLayer, body_->body.file, body_->body.at);
    designSprite = createSprite(bodyLayer, mehndiPicture(body_->pasteFormat, n), body_->designAt);
    // Faint only for the snapshot; takeSnapshot raises the sprite to full strength afterwards.
    designSprite->setOpacity(kFaintDesign);
    redDesignSprite = createSprite(bodyLayer, mehndiPicture(body_->stainFormat, n), body_->designAt);
    // The stain lies ready over the paste and becomes visible step by step in shower.
    redDesignSprite->setOpacity(0);
    if (body_->hasToePart) {
        designPart0Sprite = createSprite(bodyLayer, mehndiPicture(body_->pasteFormat, 0), body_->toePartAt);
        designPart0Sprite->setOpacity(kFaintDesign);
    }
    if (body_->nail.file) nailSprite = createSprite(bodyLayer, body_->nail.file, body_->nail.at, kNailZ);
}

// The snapshot has to be taken while the design is still faint. If the opacity were raised first,
// the canvas would show the finished design and tracing would reveal nothing new.
void MehndiView::takeSnapshot() {
    // The canvas shows the body with the faint design; under it the body layer holds the full design.
    std::vector<eng::Node*> drawn{bodySprite, designSprite};
    if (designPart0Sprite) drawn.push_back(designPart0Sprite);
    if (nailSprite) drawn.push_back(nailSprite);
    coverage.snapshot(drawn);
    // The cloth is added to the scene after the snapshot, not to the body layer, so it is not in
    // the canvas and the cone's strokes cannot rub it out.
    if (body_->cloth.file) {
        eng::Sprite* cloth = createSprite(this, body_->cloth.file, body_->cloth.at);
        cloth->setAnchorPoint({0.5f, 0});
    }
    if (designPart0Sprite) designPart0Sprite->setOpacity(game::kArmed);
    designSprite->setOpacity(game::kArmed);
}

void MehndiView::addPanel() {
    eng::Sprite* panel = createSprite(this, "HMPanel.png", {0, 0});
    eng::Size p = panel->contentSize();
    panel->setScale(kPanelScaleX, 1);
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition(384, p.height / 2 + kPanelCentreY - panelDrop());
    panel->setTextureRect({0, 0, p.width, p.height + 2 * iDiffY});
    createSprite(this, "HMPanel.png", {384, kPanelCentreY - panelDrop()})->setScale(kPanelScaleX, 1);

    for (const ToolSlot& slot : kToolSlots) {
        eng::Vec2 at = iconAt(slot.tool);
        if (slot.waitsOffScreen) at.x += iconSlide();
        eng::Sprite* icon = createSprite(this, slot.icon, at);
        icon->setOpacity(slot.opacity);
        tools.set(slot.tool, icon, nullptr);
    }
    for (const ToolSlot& slot : kToolSlots)
        tools.set(slot.tool, tools.panelSprite(slot.tool), createSprite(this, slot.held, game::kParkPosition, kHeldToolZ));

    eng::Sprite* heldShower = tools.heldSprite(kShower);
    eng::Size s = heldShower->contentSize();
    auto water = eng::ParticleSystem::create("showerParticle.plist");
    water->setPosition(kShowerParticleAt.x * s.width, kShowerParticleAt.y * s.height);
    heldShower->addChild(std::move(water));
}

// Runs twice, in init and again when the cone is done. Each run reloads the check points and adds
// one more drop per position without removing the old ones, so the hand ends up with 2 * 26 = 52
// drops and the feet with 2 * 51 = 102.
void MehndiView::DummyPushBack() {
    coverage.load(body_->tracePoints, body_->traceThreshold);
    for (eng::Vec2 at : body_->dropPositions) {
        eng::Sprite* drop = createSprite(bodyLayer, "spa_waterdrops.png", at);
        // The drop hangs from its top edge, so scaling makes it grow downward. Lifting it by half
        // its height puts the full-size picture's centre on the listed position.
        drop->setAnchorPoint({0.5f, 1});
        drop->setPosition(at.x, at.y + drop->contentSize().height / 2);
        dropSprites.push_back(drop);
    }
    // Goes over the whole list, so the second run also restarts the drops of the first.
    for (eng::Sprite* drop : dropSprites) startDrip(drop);
}

// The drop must already be in dropSprites, because the search has no other end.
void MehndiView::startDrip(eng::Sprite* drop) {
    // A drop caught mid-run goes back to its place before its loop starts again.
    drop->stopAllActions();
    size_t i = 0;
    while (dropSprites[i] != drop) ++i;
    // The modulo maps the second set onto the same positions: for the hand, drop 26 belongs to
    // position 0 and drop 27 to position 1.
    eng::Vec2 at = body_->dropPositions[i % body_->dropPositions.size()];
    drop->setPosition(at.x, at.y + drop->contentSize().height / 2);
    drop->setOpacity(0);
    drop->setScale(0);
    game::runDrip(drop);
}

// One tool at a time: while one is held, a further touch only starts a new stroke. A negative
// result from pick means that no tool was hit.
bool MehndiView::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    coverage.begin(touchPoint);
    if (activeTool != kNoTool) return true;
    int tool = tools.pick(touchPoint, kPickOrder, true);
    if (tool < 0) return true;
    activeTool = tool;
    tapSound();
    SimpleEffect(tools.panelSprite(tool));
    tools.take(tool, touchPoint);
    if (tool == kShower) {
        tools.follow(tool, touchPoint + kShowerPicked);
        // The sound loops until it is stopped, so its handle is kept for stopLoopingSound, which
        // runs both on release and at the end of the shower step.
        onSound = eng::AudioEngine::get().playEffect("Shower.mp3", true);
    }
    return true;
}

void MehndiView::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    if (SelectedMehndi == 0) return;
    switch (activeTool) {
        case kCone: trace(); break;
        case kRub: rub(); break;
        case kShower: shower(); break;
        case kTowel: wipe(); break;
        default: break;
    }
}

void MehndiView::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    if (activeTool == kNoTool) return;
    stopToolSound();
    int tool = activeTool;
    activeTool = kNoTool;
    touchStop(kReleaseLockSeconds);
    tools.recordHomes();
    tools.flyBack(tool, kReleaseReturnSeconds);
}

bool MehndiView::inWorkArea(eng::Vec2 p) const {
    return body_->workA.containsPoint(p) || body_->workB.containsPoint(p);
}

// Lays stamps along the finger's path, moves the probe to the newest one and lets the canvas
// measure which check points were reached. Moves that reach nothing make no sound.
void MehndiView::trace() {
    tools.follow(kCone, touchPoint + kConeHeld);
    // The probe rests on the last stamp of the stroke (with no displacement it stays where it was).
    eng::Vec2 from = coverage.lastPoint;
    float d = touchPoint.distance(from);
    int laid = coverage.stroke(touchPoint, kConeStamp);
    // The newest stamp lies laid - 1 units along the way. From (100, 100) to (110, 100) with 10
    // stamps the fraction is 9 / 10, giving (109, 100), and the offset moves the probe to (79,
    // 30). Testing laid also keeps out the division by a zero distance.
    if (laid > 0) coverage.placeProbe(from + (touchPoint - from) * ((laid - 1) / d) + kConeStamp.offset);
    game::BrushCoverage::Result result = coverage.measure();
    if (result == game::BrushCoverage::Result::Nothing) return;
    hud->playRepetSound("Mask Spread.mp3", kTraceGuard);
    if (result == game::BrushCoverage::Result::Finished) coneDone();
}

// Progress is counted per move event inside the work areas, whatever the distance. Counted from 0,
// 125 moves bring rubCount to 250 and the next one ends the step.
void MehndiView::rub() {
    tools.follow(kRub, touchPoint + kRubHeld);
    coverage.placeProbe(touchPoint + kRubProbe);
    if (!inWorkArea(coverage.probe->position()) || rubCount == kRubDone) return;
    if (rubCount <= kRubLast) {
        rubCount += kRubStep;
        hud->playRepetSound("MaskSfx.mp3", kRubGuard);
        return;
    }
    rubDone();
}

void MehndiView::shower() {
    tools.follow(kShower, touchPoint + kShowerHeld);
    coverage.placeProbe(touchPoint + kShowerProbe);
    // Drops appear where the water passes, one per move.
    eng::Rect box = coverage.probe->boundingBox();
    for (eng::Sprite* drop : dropSprites)
        if (drop->opacity() == 0 && box.containsPoint(drop->position())) {
            drop->setOpacity(255);
            break;
        }
    // An opacity of 255 means that showerDone has run, so further water changes nothing.
    if (!inWorkArea(coverage.probe->position()) || redDesignSprite->opacity() == 255) return;
    // Tested before adding: the move after the stain reaches 250 finishes the step, and showerDone
    // then sets the exact end values.
    if (redDesignSprite->opacity() > kFadeLast) {
        showerDone();
        return;
    }
    redDesignSprite->setOpacity(redDesignSprite->opacity() + kFadeStep);
    // The paste fades by the same amount as the stain gains, so one seems to turn into the other.
    designSprite->setOpacity(designSprite->opacity() - kFadeStep);
}

// Wipes at most one drop per move, and only one at full opacity, so a drop that is already hidden
// is not counted.
void MehndiView::wipe() {
    tools.follow(kTowel, touchPoint + kTowelHeld);
    coverage.placeProbe(touchPoint + kTowelProbe);
    eng::Rect box = coverage.probe->boundingBox();
    bool ended = false;
    for (eng::Sprite* drop : dropSprites)
        if (drop->opacity() == 255 && box.containsPoint(drop->position())) {
            drop->setOpacity(0);
            // The comparison uses the count before this drop is taken off: if dropsLeft equals
            // kDropsLeftAtEnd here, this wipe ends the step. The player need not find the last few
            // drops.
            ended = dropsLeft-- <= kDropsLeftAtEnd;
            break;
        }
    hud->playRepetSound("towel rub.mp3", kTowelGuard);
    if (ended) towelDone();
}

void MehndiView::bursts() {
    for (eng::Vec2 at : body_->toolBursts) stepBurst(at, this, false);
    appriciation();
    particleSound();
}

void MehndiView::stopToolSound() { eng::AudioEngine::get().stopEffect(onSound); }

// The common ending of the cone, rub and shower steps. activeTool is cleared at once, so a finger
// still on the screen no longer drives the tool. The next icon is armed only when the tool has
// landed, and touches return 0.2 s after that, so the new tool cannot be grabbed during the
// flight.
void MehndiView::putBack(int tool, float seconds, int next) {
    activeTool = kNoTool;
    touchListener->setEnabled(false);
    tools.recordHomes();
    tools.flyBack(tool, seconds, [this, tool, next] {
        tools.dim(tool);
        if (next != kNoTool) tools.panelSprite(next)->setOpacity(game::kArmed);
        runAction(eng::Sequence::create(eng::DelayTime::create(kRelockSeconds),
                                        eng::CallFunc::create([this] { touchListener->setEnabled(true); })));
    });
}

// Gives every position its second drop and leaves the finished paste in view for the rub tool.
void MehndiView::coneDone() {
    // The measure has cleared the canvas: the whole design shows at full strength.
    DummyPushBack();
    tools.panelSprite(kCone)->setOpacity(game::kMarker);
    bursts();
    putBack(kCone, kStepReturnSeconds, kRub);
}

void MehndiView::rubDone() {
    stopToolSound();
    rubCount = kRubDone;
    bursts();
    putBack(kRub, kStepReturnSeconds, kShower);
}

void MehndiView::showerDone() {
    coverage.probe->setScale(kTowelProbeScale);
    dropsLeft = static_cast<int>(dropSprites.size());
    for (eng::Sprite* drop : dropSprites) drop->setOpacity(255);
    stopToolSound();
    redDesignSprite->setOpacity(255);
    designSprite->setOpacity(0);
    bursts();
    putBack(kShower, kStepReturnSeconds, kNoTool);
    // The icons make way for the towel once the listener is back.
    runAction(eng::Sequence::create(eng::DelayTime::create(kStepReturnSeconds + kRelockSeconds), eng::CallFunc::create([this] {
        for (const ToolSlot& slot : kToolSlots) game::slideBy(tools.panelSprite(slot.tool), -iconSlide(), kIconSlideSeconds);
        eng::Sprite* towel = tools.panelSprite(kTowel);
        towel->runAction(eng::Sequence::create(eng::DelayTime::create(kIconSlideSeconds),
                                               eng::FadeTo::create(kTowelFadeSeconds, game::kArmed)));
    })));
}

void MehndiView::towelDone() {
    stopToolSound();
    tools.dim(kTowel);
    dropsLeft = 0;
    for (eng::Sprite* drop : dropSprites) drop->setOpacity(0);
    bursts();
    activeTool = kNoTool;
    tools.recordHomes();
    eng::Sprite* icon = tools.panelSprite(kTowel);
    tools.flyBack(kTowel, kTowelReturnSeconds, [icon] {
        icon->runAction(eng::Sequence::create(
            eng::DelayTime::create(kTowelRestSeconds), eng::MoveBy::create(kTowelLeaveSeconds, {-kWindowWidth, 0}),
            eng::CallFunc::create([] { eng::Director::instance().replaceScene(DecorationView::createScene(), 0); })));
    });
}

// ------------------------------------------------------------------------------------------------ play script

namespace {

MehndiView* runningView() { return dynamic_cast<MehndiView*>(game::runningLayer()); }

// Builds a condition for the script: no tool in use, touches enabled, and the icon armed and not
// busy. Testing the opacity alone would let the script grab for the towel while it is still
// outside the window.
std::function<bool()> whenArmed(int tool) {
    return [tool] {
        MehndiView* v = runningView();
        if (!v || v->activeTool != MehndiView::kNoTool || !v->touchListener->isEnabled()) return false;
        eng::Sprite* icon = v->tools.panelSprite(tool);
        return icon && game::armed(icon) && game::notBusy(icon);
    };
}

// From the icon through every point (the finger placed so that the tool's hit box lands on it), each
// point held for a few frames.
std::vector<eng::Vec2> pathOver(eng::Vec2 from, const std::vector<eng::Vec2>& points, eng::Vec2 finger, int repeats) {
    // The path starts on the icon so that the press picks up the tool. Its length is 1 + points *
    // repeats: 34 for the hand's cone, 53 for its towel.
    std::vector<eng::Vec2> path{from};
    for (int r = 0; r < repeats; ++r)
        for (eng::Vec2 p : points) path.push_back(p + finger);
    return path;
}

constexpr double kSecondsPerPoint = 0.15;

void useTool(game::PlayScript& s, int tool, const std::vector<eng::Vec2>& points, eng::Vec2 finger, int repeats,
             const char* shot) {
    s.waitUntil(whenArmed(tool), 6);
    auto path = pathOver(MehndiView::iconAt(tool), points, finger, repeats);
    s.drag(path, kSecondsPerPoint * path.size());
    s.wait(0.3).screenshot(shot);
}

}  // namespace

void registerMehndiViewScript() {
    game::registerPlayScript("MehndiView", [] {
        game::PlayScript s;
        const MehndiBody& b = mehndiBody();
        s.wait(0.5).screenshot("MehndiView-outline");
        // The cone lays its stamps 30 left of and 70 below the finger.
        useTool(s, MehndiView::kCone, b.tracePoints, {30, 70}, 1, "MehndiView-traced");
        // The rub tool and the shower count anywhere in the work areas: once over the drops is enough.
        useTool(s, MehndiView::kRub, b.dropPositions, {0, -40}, 1, "MehndiView-rubbed");
        useTool(s, MehndiView::kShower, b.dropPositions, {135, 0}, 1, "MehndiView-showered");
        // Each position has two drops: pass over every one twice.
        useTool(s, MehndiView::kTowel, b.dropPositions, {0, -90}, 2, "MehndiView-wiped");
        return s;
    });
}
