/*
 * Runs a face-spa scene from a table of tools with roles and panel pages. A press picks an armed
 * tool, and each move carries its copy, places an invisible hit box called the probe, and calls
 * the step for the tool's role. Steamer and spray are counted by a scheduled callback instead. A
 * finished step dims its tool and then arms the next one, slides in a new panel page or calls a
 * hook of the particular scene. Steps share activeTool, stepCount and the opacity of drops and
 * hairs, so each one leaves them as the next expects. The functions at the end describe the
 * opening tools and drive the scene for scripted play.
 */
#include "scenes/beauty/SpaDesign.h"

#include <algorithm>
#include <cmath>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/PasteBowl.h"

namespace {

using spa::Role;

// Below the HUD's layer, so the HUD stays on top while the paste popup is open.
constexpr int kPasteBowlZ = 90;
constexpr int kHudZ = 100;
constexpr double kSlideSeconds = 1;
// Equal to the slide time, so the old tools have left when the new ones start to move.
constexpr double kPageGapSeconds = 1;  // from the slide-out to the slide-in
constexpr double kFadeInSeconds = 0.01;
constexpr float kPutDownSeconds = 0.25f;
constexpr float kStepReturnSeconds = 0.3f;
constexpr float kPluckReturnSeconds = 0.25f;
constexpr float kTouchLockSeconds = 0.25f;
constexpr double kTowelToPageSeconds = 1;
constexpr double kCucumberRestSeconds = 2;
constexpr double kCucumberFallSeconds = 1;
// Half of the fall time, so the burst and the page change begin while the slices are still
// dropping.
constexpr double kCucumberBurstAfter = 0.5;
constexpr float kFallDistance = 1024;
constexpr double kHairFallSeconds = 1;
constexpr float kPanelTopY = 226;
constexpr float kShortScreenShift = 100;
constexpr float kShortScreenBackgroundScaleY = 1.2f;
constexpr const char* kSteamingKey = "steaming";
constexpr const char* kDropFile = "spa_waterdrops.png";

unsigned playLooped(const char* name) { return eng::AudioEngine::get().playEffect(name, true, 1.0f, 0.0f, 1.0f); }

}  // namespace

// Decorations are left out of the pick order, so a press on one cannot make it the active tool.
// The remaining tools are tried in table order.
SpaScene::SpaScene(const spa::SpaDesign& design) : design_(design) {
    panelPage = design.firstPage;
    for (int i = 0; i < toolCount(); ++i)
        if (design.tools[i].role != Role::Decoration) pickOrder_.push_back(i);
}

// Gives the first match in table order, or -1 when the design has no such tool. Callers hand that
// straight to a sprite lookup and test the pointer they get.
int SpaScene::toolWith(Role role) const {
    for (int i = 0; i < toolCount(); ++i)
        if (design_.tools[i].role == role) return i;
    return -1;
}

// ---------------------------------------------------------------- layout

void SpaScene::addPasteBowl() {
    // The scene passes itself as the host, so the popup reports the finished paste to it.
    auto bowl = std::make_unique<SpaHaldiMaker>(this);
    bowl->init();
    // Starts invisible. The scripted player treats the bowl as open only once its scale is 1.
    bowl->setScale(0);
    pasteBowl = addChild(std::move(bowl), kPasteBowlZ);
}

void SpaScene::addHud() { hud = addChild(CommonClass::create(), kHudZ); }

// The probe made here is used by every step that tests what lies under a tool, so this must run
// before touches are handled.
void SpaScene::attachCoverage() {
    coverage.attach(this, spa::kProbeScale, 0);
    maskCanvas = coverage.maskCanvas;
    probe = coverage.probe;
}

void SpaScene::addDrops(const std::vector<eng::Vec2>& points) {
    for (eng::Vec2 p : points) {
        eng::Sprite* drop = createSprite(this, kDropFile, p);
        // Opacity is the drop's state: 0 means not there yet or wiped away, 255 means it can be
        // wiped.
        drop->setOpacity(0);
        drop->setScale(0);
        // Hangs from its top, raised by half its height so its middle stays on the listed point.
        drop->setAnchorPoint({0.5f, 1});
        drop->setPositionY(p.y + drop->contentSize().height / 2);
        game::runDrip(drop);
        waterDrops.push_back(drop);
    }
}

void SpaScene::computeLayoutOffset() {
    // With bgS other than 1, iDiffY 150.7 gives 60 - 150 = -90, and anything from 220 up gives
    // -160. With bgS at 1 nothing is shifted.
    layoutOffsetY = bgS != 1 ? 60 - std::min(static_cast<int>(std::trunc(iDiffY)), 220) : 0;
}

void SpaScene::addPanel() {
    panel = createSprite(this, "SpaPanel.png", {384, kPanelTopY + layoutOffsetY});
    panel->setAnchorPoint({0.5f, 1});
    // Taller than the picture (its bottom rows stretch) so it reaches the bottom edge of any screen.
    eng::Size s = panel->contentSize();
    panel->setTextureRect({0, 0, s.width, s.height + 2 * iDiffY});
    extendToFrameEdges(panel);
}

// The panel sprites come first and the held copies after, so a carried copy is drawn over the
// whole panel. The second call to set repeats the panel sprite along with the new copy. A tool
// without a held picture keeps a null copy.
void SpaScene::addTools() {
    for (int i = 0; i < toolCount(); ++i) {
        const spa::Tool& t = design_.tools[i];
        eng::Vec2 home{t.home.x, t.home.y + layoutOffsetY};
        tools.set(i, createSprite(this, t.panelFile, home), nullptr);
    }
    for (int i = 0; i < toolCount(); ++i) {
        const spa::Tool& t = design_.tools[i];
        if (!t.heldFile) continue;
        eng::Sprite* held = createSprite(this, t.heldFile, game::kParkPosition);
        held->setAnchorPoint(t.heldAnchor);
        held->setRotation(t.heldRotation);
        tools.set(i, panelTool(i), held);
    }
}

// The particle systems are children of the held copies, so they move with the tool and need no
// positioning in onTouchMoved. A design without one of these tools simply leaves that system out.
void SpaScene::addToolParticles() {
    if (eng::Sprite* shower = tools.heldSprite(toolWith(Role::Shower))) {
        eng::Size s = shower->contentSize();
        showerParticle = shower->addChild(eng::ParticleSystem::create("showerParticle.plist"));
        // A share of the picture's size: on a picture 200 by 100 the water would start at (56,
        // 75).
        showerParticle->setPosition(0.28f * s.width, 0.75f * s.height);
        showerParticle->setVisible(false);
    }
    if (eng::Sprite* steamer = tools.heldSprite(toolWith(Role::Steamer))) {
        steamParticle = steamer->addChild(eng::ParticleSystem::create("drier.plist"));
        steamParticle->setPosition(70, 150);
    }
    if (eng::Sprite* spray = tools.heldSprite(toolWith(Role::Spray))) {
        eng::Size s = spray->contentSize();
        sprayParticle = spray->addChild(eng::ParticleSystem::create("toolCompletemakeup.plist"), -1);
        sprayParticle->setPosition(0.5f * s.width, 0.85f * s.height);
        sprayParticle->setScale(0.4f);
        sprayParticle->setDuration(-1);
    }
}

// The order matters: the offset is used by the panel and the tools, the panel must lie behind the
// tools, the particles need the held copies, and stowing moves sprites that must already exist.
void SpaScene::buildPanel(int firstOffscreen) {
    computeLayoutOffset();
    addPanel();
    addTools();
    addToolParticles();
    stowTools(firstOffscreen);
}

// The background and the HUD must exist by now, since the short-screen adjustment changes both.
// Touches are enabled last, when everything a press can reach is in place.
void SpaScene::finishSetup() {
    scaleToScreen();
    adjustShortScreen();
    registerTouch();
    touchListener->setEnabled(true);
}

// Every tool starts dimmed, so something else must arm the first one. Tools from firstOffscreen on
// wait one page to the right of their homes.
void SpaScene::stowTools(int firstOffscreen) {
    for (int i = 0; i < tools.size(); ++i) {
        panelTool(i)->setOpacity(game::kDone);
        if (i >= firstOffscreen) panelTool(i)->setPosition(slid(i, pageSlideX()));
    }
}

void SpaScene::adjustShortScreen() {
    if (iDiffY >= 100) return;
    background->setScaleY(kShortScreenBackgroundScaleY);
    // The whole scene moves down by 100, and the HUD nodes below move up by the same amount to
    // stay where they were on the screen.
    setPositionY(position().y - kShortScreenShift);
    for (eng::Node* n : {static_cast<eng::Node*>(hud->strip), static_cast<eng::Node*>(hud->levelButton),
                         static_cast<eng::Node*>(hud->nextButton)})
        n->setPositionY(n->position().y + kShortScreenShift);
}

// Measured from the tool's home and not from where it is now, so repeated calls do not add up.
eng::Vec2 SpaScene::slid(int tool, float dx) const { return home(tool) + eng::Vec2{dx, 0}; }

// A frame width: a tool waiting a page away, or gone a page back, lies wholly outside the frame, also
// beyond the side bands of a wide frame, so it is never seen there before it arrives or after it left.
float SpaScene::pageSlideX() { return frameRight() - frameLeft(); }

// ---------------------------------------------------------------- hint hand

void SpaScene::showHint(const game::HintGesture& demo) {
    // The start stands on the tool, which moves with the panel by layoutOffsetY; near the bottom edge the
    // kit turns the hand about its fingertip so that it stays wholly on the screen.
    game::showHint(hintHand, demo.startRaisedBy(static_cast<float>(layoutOffsetY)));
}

// ---------------------------------------------------------------- touches

bool SpaScene::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    coverage.begin(touchPoint);
    int index = tools.pick(touchPoint, pickOrder_);
    if (index >= 0) pick(index);
    return true;
}

void SpaScene::pick(int index) {
    const spa::Tool& t = tool(index);
    tapSound();
    activeTool = index;
    // The snapshot is taken on the first pick after a finished step. Picking the tool up again in
    // the middle of a step skips it, which keeps what has been uncovered so far.
    if (t.reveals() && needSnapshot) {
        needSnapshot = false;
        visitAll();
    }
    tools.take(index, touchPoint + t.pickOffset);
    if (t.closesEyes) eyeLids->setVisible(true);
    if (t.hidesHintOnPick) hintHand->setVisible(false);
    if (t.role == Role::Shower && showerParticle) showerParticle->setVisible(true);
    // These two steps advance with time, so holding the tool still over the face counts as well.
    // The key lets the callback be cancelled later.
    if (t.role == Role::Steamer || t.role == Role::Spray) schedule([this](float) { steaming(); }, kSteamingKey);
    // The id is kept so that stopToolSound can end the loop on release or when the step is done.
    if (t.loopSound) soundId = playLooped(t.loopSound);
}

void SpaScene::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    // Index 0 doubles as "nothing held", so a tool in that place of the table would get no moves.
    // openingTools puts the bowl there.
    if (activeTool <= 0 || activeTool >= toolCount()) return;
    const spa::Tool& held = tool(activeTool);
    tools.follow(activeTool, touchPoint + held.moveOffset);
    // The probe has its own offset because the working end of a tool is not its centre. With the
    // opening brush a finger at (300, 400) puts the copy at (300, 470) and the probe at (288,
    // 470).
    coverage.placeProbe(touchPoint + held.probeOffset);
    switch (held.role) {
        case Role::MaskBrush:
            masking();
            playSound(held.rubSound, held.rubGuard);
            break;
        case Role::Trimmer: masking(); break;
        case Role::Shower:
            masking();
            revealDropUnderProbe();
            break;
        case Role::Towel:
            wipe();
            playSound(held.rubSound, held.rubGuard);
            break;
        case Role::Cucumber: dropCucumber(); break;
        case Role::Plucker: pluck(); break;
        case Role::Steamer:
        case Role::Spray:  // counted per frame in steaming()
        case Role::Decoration: break;
    }
}

void SpaScene::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    // A step that finished during the drag has already cleared activeTool, so the release does not
    // send the tool home a second time.
    if (activeTool != 0) putDown();
}

// A release keeps the step's progress: canvas, check points, drops and counts stay as they are.
void SpaScene::putDown() {
    stopToolSound();
    touchStop(kTouchLockSeconds);
    // Kept in a local because the flight and the role tests below need the index after activeTool
    // is cleared.
    int c = activeTool;
    activeTool = 0;
    tools.flyBack(c, kPutDownSeconds);
    eyeLids->setVisible(false);
    if (tool(c).role == Role::Steamer) unschedule(kSteamingKey);
    if (tool(c).role == Role::Shower && showerParticle) showerParticle->setVisible(false);
}

void SpaScene::stopToolSound() { eng::AudioEngine::get().stopEffect(soundId); }

void SpaScene::playSound(const char* name, float t) { game::ThrottledSound(soundGuard, soundId).play(this, name, t); }

// ---------------------------------------------------------------- reveal steps

void SpaScene::takeSnapshot(const std::vector<eng::Node*>& layers, int toolIndex) {
    const spa::Tool& t = tool(toolIndex);
    // A tool without check points loads an empty list. The points are loaded before the layers are
    // captured.
    coverage.load(t.checkPoints ? *t.checkPoints : std::vector<eng::Vec2>{}, design_.threshold);
    coverage.snapshot(layers);
}

void SpaScene::masking() {
    int t = activeTool;
    const spa::Tool& held = tool(t);
    // The hint goes away once a stroke has really marked the canvas, not as soon as the tool is
    // picked up.
    if (coverage.stroke(touchPoint, {spa::kStampScale, true, held.stampOffset}) > 0) hintHand->setVisible(false);
    // The point the measure is about to take (the first under the hit box), for the trimmer's clippings.
    eng::Rect box = probe->boundingBox();
    auto under = std::find_if(coverage.tracePoints.begin(), coverage.tracePoints.end(), [&](eng::Vec2 p) { return box.containsPoint(p); });
    eng::Vec2 taken = under != coverage.tracePoints.end() ? *under : eng::Vec2{};
    auto result = coverage.measure();
    // No check point was taken by this move, so there is nothing to celebrate or finish. This also
    // keeps the fallback position above from being used.
    if (result == game::BrushCoverage::Result::Nothing) return;
    if (held.role == Role::Trimmer) {
        auto clippings = eng::ParticleSystem::create("TrimParticle.plist");
        // One system is created per check point taken, so each must remove itself when it has
        // finished or they would pile up in the scene.
        clippings->setAutoRemoveOnFinish(true);
        clippings->setPosition(taken);
        addChild(std::move(clippings), 10);
    }
    if (result == game::BrushCoverage::Result::Finished) revealDone(t);
}

// Takes the index as an argument because activeTool is cleared on the way. With the opening brush
// it dims tool 1 and its bowl 0, then arms the shower, tool 2.
void SpaScene::revealDone(int t) {
    const spa::Tool& done = tool(t);
    stopToolSound();
    stepBurst(maskLayer->position());
    // Makes the next revealing tool capture the layers afresh, since this step has changed what
    // they show.
    needSnapshot = true;
    activeTool = 0;
    eyeLids->setVisible(false);
    tools.dim(t);
    if (done.bowl >= 0) tools.dim(done.bowl);
    tools.flyBack(t, kStepReturnSeconds);
    if (done.next >= 0) panelTool(done.next)->setOpacity(game::kArmed);
    if (done.role == Role::Shower) {
        if (showerParticle) showerParticle->setVisible(false);
        showAllDrops();
    }
    // Called last, so the scene's own follow-up sees the tool released and the next one already
    // armed.
    revealFollowUp(t);
}

void SpaScene::showAllDrops() {
    // wipe counts down from this number, so it has to match the drops made visible here.
    stepCount = static_cast<int>(waterDrops.size());
    for (eng::Sprite* d : waterDrops) d->setOpacity(255);
}

// Shows at most one hidden drop per move, so drops appear one after another along the path of the
// shower.
void SpaScene::revealDropUnderProbe() {
    eng::Rect box = probe->boundingBox();
    for (eng::Sprite* d : waterDrops) {
        if (box.containsPoint(d->position()) && d->opacity() == 0) {
            d->setOpacity(255);
            return;
        }
    }
}

// ---------------------------------------------------------------- towel

void SpaScene::wipe() {
    eng::Rect box = probe->boundingBox();
    for (eng::Sprite* d : waterDrops) {
        if (!box.containsPoint(d->position()) || d->opacity() != 255) continue;
        d->setOpacity(0);
        // The old value is tested: with ten drops the eighth wipe finds 3 here, leaves 2 and ends
        // the step.
        int before = stepCount--;
        // The step ends on the wipe that leaves two drops; those two go with the rest.
        if (before < 4) towelDone();
        return;
    }
}

void SpaScene::towelDone() {
    int towel = activeTool;
    stopToolSound();
    tools.dim(towel);
    // The counter is shared, and plucking counts up from zero, so nothing may be left over from
    // the drops.
    stepCount = 0;
    for (eng::Sprite* d : waterDrops) d->setOpacity(0);
    stepBurst(maskLayer->position());
    needSnapshot = true;
    activeTool = 0;
    // The page changes one second after the towel is home, about 1.3 seconds after the last wipe.
    tools.flyBack(towel, kStepReturnSeconds, [this] {
        runAction(eng::Sequence::create(eng::DelayTime::create(kTowelToPageSeconds),
                                        eng::CallFunc::create([this] { toolsMoving(); })));
    });
}

// ---------------------------------------------------------------- steamer and spray

void SpaScene::steaming() {
    if (activeTool < 0 || activeTool >= toolCount()) return;
    // Nothing counts while no tool is held: tool 0 is never at 255 by then.
    if (!design_.faceRect.containsPoint(probe->position()) || panelTool(activeTool)->opacity() != game::kArmed) return;
    // Tested before counting, so the step ends on the first counted frame after the limit is
    // reached. steamDone also cancels this callback.
    if (steamCount >= spa::kSteamLimit) {
        steamDone();
        return;
    }
    // Counted only while the probe is over the face and the tool is armed. Letting go keeps the
    // count, so the next hold carries on from there.
    steamCount += 2;
    hintHand->setVisible(false);
    if (tool(activeTool).role != Role::Steamer) return;
    // The exact comparison works only if the count lands on the number. It climbs from 0 in twos,
    // so both drop thresholds must be even. The first shows every other drop and the second shows
    // the rest.
    if (steamCount == spa::kSteamFirstDrops) {
        for (size_t i = 0; i < waterDrops.size(); i += 2)
            if (waterDrops[i]->opacity() == 0) waterDrops[i]->setOpacity(255);
    } else if (steamCount == spa::kSteamAllDrops) {
        for (eng::Sprite* d : waterDrops)
            if (d->opacity() == 0) d->setOpacity(255);
    }
}

void SpaScene::steamDone() {
    stopToolSound();
    unschedule(kSteamingKey);
    tools.dim(activeTool);
    // Steamer and spray use the same counter, so the later one must find it at zero.
    steamCount = 0;
    stepBurst(maskLayer->position());
    touchStop(kTouchLockSeconds);
    int d = activeTool;
    activeTool = 0;
    // The index is captured by value because activeTool is 0 by the time the copy is home and the
    // role is looked at.
    tools.flyBack(d, kStepReturnSeconds, [this, d] {
        if (tool(d).role == Role::Steamer) {
            // The drops that formed are wiped by the towel.
            if (eng::Sprite* towel = tools.panelSprite(toolWith(Role::Towel))) towel->setOpacity(game::kArmed);
            // Sets up the countdown for the towel, since every drop has formed by now.
            stepCount = static_cast<int>(waterDrops.size());
        } else if (tool(d).role == Role::Spray) {
            // The spray ends the scene: the remaining tools leave the panel and the HUD is told
            // once the celebration is over.
            slideOut(toolWith(Role::Plucker));
            slideOut(d);
            completionCelebration([this] { hud->ViewComplete(); });
        }
    });
}

// ---------------------------------------------------------------- cucumbers

void SpaScene::dropCucumber() {
    eng::Vec2 p = probe->position();
    // The two slices on the eyes exist from the start but are hidden. A hidden one marks a free
    // eye, and a visible one is no longer accepted as a target.
    eng::Sprite* target = nullptr;
    if (game::inside(eyeCucumbers[0], p) && !eyeCucumbers[0]->isVisible()) {
        target = eyeCucumbers[0];
    } else if (game::inside(eyeCucumbers[1], p) && !eyeCucumbers[1]->isVisible()) {
        target = eyeCucumbers[1];
    }
    if (!target) return;
    ::playSound("put sound.mp3");
    tools.park(activeTool);  // the panel slice stays hidden: it lies on the eye now
    target->setVisible(true);
    // The slice is gone from the hand, so the finger must press the other one before it can be
    // moved.
    activeTool = 0;
    // True only on the second slice. The chain then waits two seconds, drops both, and half a
    // second later opens the eyes and changes the page.
    if (eyeCucumbers[0]->isVisible() && eyeCucumbers[1]->isVisible()) {
        bothCucumbersPlaced();
        using namespace eng;
        runAction(Sequence::create(DelayTime::create(kCucumberRestSeconds),
                                   CallFunc::create([this] { cucumbersAway(); }),
                                   DelayTime::create(kCucumberBurstAfter), CallFunc::create([this] {
                                       eyeLids->setVisible(false);
                                       stepBurst(maskLayer->position());
                                       toolsMoving();
                                   })));
    }
}

void SpaScene::cucumbersAway() {
    for (eng::Sprite* c : eyeCucumbers) c->runAction(eng::MoveBy::create(kCucumberFallSeconds, {0, -kFallDistance}));
}

// ---------------------------------------------------------------- plucking

void SpaScene::pluck() {
    // Which hairs can be plucked is asked for at each call, so the scene may answer differently
    // for different stages.
    std::vector<eng::Sprite*>& hairs = pluckableHairs();
    eng::Rect box = probe->boundingBox();
    auto hair = std::find_if(hairs.begin(), hairs.end(), [&](eng::Sprite* h) {
        return box.containsPoint(h->position()) && h->opacity() == game::kArmed;
    });
    if (hair == hairs.end()) return;
    tapSound();
    // Counts up, unlike the drops. One hair is taken per move, and dimming it keeps the same hair
    // from being counted twice while it falls.
    ++stepCount;
    (*hair)->setOpacity(game::kDone);
    (*hair)->runAction(eng::MoveBy::create(kHairFallSeconds, {0, -kFallDistance}));
    // The step ends only when every hair in the list has been plucked, so the count must start at
    // zero.
    if (stepCount != static_cast<int>(hairs.size())) return;
    stopToolSound();
    stepBurst(maskLayer->position());
    stepCount = 0;
    touchStop(kTouchLockSeconds);
    int d = activeTool;
    tools.dim(d);
    activeTool = 0;
    // The scene's follow-up waits until the tool is home, so a page change cannot start while it
    // is still flying.
    tools.flyBack(d, kPluckReturnSeconds, [this] { pluckDone(); });
}

// ---------------------------------------------------------------- panel pages

const spa::PageChange* SpaScene::pageChange(int fromPage) const {
    // Pages are numbered from the design's first page: if that is 2, page 3 uses entry 1. A page
    // with no entry gives null, and the callers then leave the panel as it is.
    int i = fromPage - design_.firstPage;
    if (i < 0 || i >= static_cast<int>(design_.pages.size())) return nullptr;
    return &design_.pages[i];
}

void SpaScene::slideOut(int index) {
    // A missing sprite is skipped, so a role lookup that found nothing does no harm here.
    if (eng::Sprite* s = tools.panelSprite(index)) game::slideBy(s, -pageSlideX(), kSlideSeconds);
}

// Only the slide-out happens here. panelPage stays the same until toolsMoving1 has run, because
// that second half looks up the same entry again.
void SpaScene::toolsMoving() {
    const spa::PageChange* change = pageChange(panelPage);
    if (!change) return;
    for (int i : change->out) slideOut(i);
    runAction(eng::Sequence::create(eng::DelayTime::create(kPageGapSeconds),
                                    eng::CallFunc::create([this] { toolsMoving1(); })));
}

void SpaScene::toolsMoving1() {
    const spa::PageChange* change = pageChange(panelPage);
    if (!change) return;
    // The arrival callback must run once, so it is attached to the last tool in the list that
    // fades in.
    int lastFading = -1;
    for (int k = 0; k < static_cast<int>(change->in.size()); ++k)
        if (change->in[k].fadeIn) lastFading = k;
    for (int k = 0; k < static_cast<int>(change->in.size()); ++k) {
        const spa::SlideIn& in = change->in[k];
        eng::Sprite* s = tools.panelSprite(in.tool);
        if (!s) continue;
        if (in.fromNextPage) {
            // Its slide out may still be taking its last step this frame; it must not carry over.
            s->stopAllActions();
            // The slide covers one page width, so the extra shift remains at the end: with a width
            // of 768 and a shift of 30 the tool starts at home + 798 and stops at home + 30.
            s->setPosition(slid(in.tool, pageSlideX() + in.stopShiftX));
        }
        std::vector<eng::ActionPtr> steps;
        steps.push_back(eng::MoveBy::create(kSlideSeconds, {-pageSlideX(), 0}));
        // The fade comes after the slide and ends at full opacity, which is what makes the tool
        // pickable. Until then it cannot be caught in mid-slide.
        if (in.fadeIn) steps.push_back(eng::FadeIn::create(kFadeInSeconds));
        if (k == lastFading && change->arrived)
            steps.push_back(eng::CallFunc::create([this, change] { change->arrived(*this); }));
        s->runAction(eng::Sequence::create(std::move(steps)));
    }
    // With no fading tool there is no sequence to carry the callback, so it runs at once, while
    // the tools are still sliding.
    if (lastFading < 0 && change->arrived) change->arrived(*this);
    panelPage += 1;
}

// ---------------------------------------------------------------- the built-in player

namespace spa {

SpaScene* runningSpa() {
    auto* s = dynamic_cast<SpaScene*>(game::runningLayer());
    return s && !s->isRemoved() ? s : nullptr;
}

// The index is captured by value because the condition is polled long after this call returns. The
// scene is looked up on each poll for the same reason.
void waitForTool(game::PlayScript& s, int index, double timeout) {
    s.waitUntil(
        [index] {
            SpaScene* spa = runningSpa();
            if (!spa || index >= spa->toolCount()) return false;
            eng::Sprite* t = spa->panelTool(index);
            return spa->activeTool == 0 && spa->touchListener && spa->touchListener->isEnabled() && game::armed(t) &&
                   game::notBusy(t);
        },
        timeout);
    s.wait(0.1);
}

void rubOver(game::PlayScript& s, const SpaScene& scene, int index, eng::Vec2 pressAt,
             const std::vector<eng::Vec2>& targets, int passes, double secondsPerTarget) {
    // The path is given for the finger while the targets are for the probe, so the offset is taken
    // off: with the brush's (-12, 70), a target at (300, 500) needs the finger at (312, 430).
    eng::Vec2 offset = scene.tool(index).probeOffset;
    std::vector<eng::Vec2> path = {pressAt};
    for (int pass = 0; pass < passes; ++pass) {
        // Forwards, then backwards, so consecutive passes join up.
        for (size_t k = 0; k < targets.size(); ++k) {
            // Three targets in two passes are visited as 0, 1, 2, 2, 1, 0, so there is no long
            // jump back to the start.
            eng::Vec2 target = pass % 2 == 0 ? targets[k] : targets[targets.size() - 1 - k];
            path.push_back(target - offset);
        }
    }
    // The press point is not a target, hence the minus one. Six targets at 0.2 seconds each take
    // 1.2 + 0.3 = 1.5 seconds.
    s.drag(path, secondsPerTarget * (path.size() - 1) + 0.3);
}

void holdOverFace(game::PlayScript& s, const SpaScene& scene, int index, eng::Vec2 pressAt, double seconds) {
    eng::Rect face = scene.design().faceRect;
    // The middle of the face is where the probe should be, so the finger aims beside it by the
    // probe's offset.
    eng::Vec2 middle = eng::Vec2{face.midX(), face.midY()} - scene.tool(index).probeOffset;
    std::vector<eng::Vec2> path = {pressAt, middle};
    // Small circles keep the move events coming while the hit point stays well inside.
    for (int k = 0; k < 12; ++k) path.push_back(middle + eng::Vec2{k % 2 == 0 ? 20.f : -20.f, k % 3 == 0 ? 15.f : -15.f});
    path.push_back(middle);
    s.drag(path, seconds);
}

std::vector<eng::Vec2> dropPlaces(const SpaScene& scene) {
    std::vector<eng::Vec2> places;
    // These are the raised hanging points and not the listed ones. wipe compares the same
    // positions, so a path through them reaches each drop.
    for (eng::Sprite* d : scene.waterDrops) places.push_back(d->position());
    return places;
}

void finishThroughNext(game::PlayScript& s) {
    auto nextButton = []() -> eng::Node* {
        SpaScene* spa = runningSpa();
        return spa && spa->hud ? spa->hud->nextButton : nullptr;
    };
    // The button counts as shown once its horizontal scale is above zero. It is looked up through
    // the function each time, so no pointer outlives the scene.
    s.waitUntil([nextButton] { return nextButton() && nextButton()->scaleX() > 0; }, 10);
    s.wait(1.0);
    s.tapNode(nextButton);
}

// The indexes below must match the order of the returned entries, because bowl and next refer to
// places in this list. The brush leads to the shower and the shower to the towel. The check points
// are stored as a pointer, so the caller's list must outlive the tools.
std::vector<Tool> openingTools(float showerHomeX, const std::vector<eng::Vec2>* points) {
    constexpr int bowl = 0, shower = 2, towel = 3;
    return {
        {.panelFile = "SVtool11.png", .home = {167, 226}},
        {.panelFile = "SVtool1.png", .home = {230, 200}, .role = Role::MaskBrush, .heldFile = "SVtool1.png",
         .pickOffset = {0, 70}, .moveOffset = {0, 70}, .probeOffset = {-12, 70}, .stampOffset = {-12, 70},
         .closesEyes = true, .rubSound = "Mask Spread.mp3", .rubGuard = 1.0f, .checkPoints = points,
         .bowl = bowl, .next = shower},
        {.panelFile = "SVtool2.png", .home = {showerHomeX, 196}, .role = Role::Shower, .heldFile = "SVuseTool2.png",
         .heldAnchor = {0.97f, 0.83f}, .pickOffset = {20, 120}, .moveOffset = {20, 120}, .probeOffset = {-70, 95},
         .stampOffset = {-70, 95}, .closesEyes = true, .loopSound = "Shower.mp3", .checkPoints = points,
         .next = towel},
        {.panelFile = "SVtool3.png", .home = {654, 195}, .role = Role::Towel, .heldFile = "SVuseTool3.png",
         .pickOffset = {0, 70}, .moveOffset = {0, 70}, .probeOffset = {0, 70}, .rubSound = "towel rub.mp3",
         .rubGuard = 0.75f},
    };
}

}  // namespace spa
