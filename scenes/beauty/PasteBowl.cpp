/*
 * Builds a full-screen popup from a layout table and takes the player through three tools and a
 * stirring stage. A press picks a tool, moves carry its copy, and the copy reaching its drop point
 * starts a pour or swaps the spoon for the one standing in the bowl. The end of each pour arms the
 * next tool and restarts the hint hand, so the order of the steps comes from these callbacks.
 * Stirring then counts move events up to a limit, after which the host is told and the popup
 * leaves its parent. Along the way activeTool says what the finger holds, and it is cleared before
 * any flight or pour begins. Script helpers at the end play the same steps through simulated
 * drags.
 */
#include "scenes/beauty/PasteBowl.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "app/PasteHost.h"
#include "engine/actions/Action.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

// The third frame piece is left without a file, so addBackdrop skips it. No point here is measured
// from the bottom edge, so the layout stays put whatever iDiffY is.
const PasteBowlDesign kSpaBowlDesign = {
    .background = "HSVBg.jpg",
    .compactBackgroundScaleY = 1.2f,
    .frame = {{.file = "NPpopup.png", .at = {378, 563}, .scaleX = 1.1f, .scaleY = 1.1f},
              {.file = "HSVPanel.png", .at = {378, 313}}},
    .bowlBack = {386.33f, 628},
    .pasteLayers = {391.05f, 721},
    .mixerStart = {430, 675},
    .bowlFront = {384.86f, 630.04f},
    .stirHeight = 675,
    .tools = {{204, 324}, {384, 343}, {539, 314}},
    .toolScale = 0.7f,
    .pourPose1 = {498.37f, 729.67f},
    .pourStream = {469.69f, 742.03f},
    .pourPose2 = {568.5f, 810.18f},
    .waterParticle = {440.56f, 800.78f},
    .dropPoints = {{394, 682}, {394, 602}, {394, 602}},
    .hintStarts = {{222, 328}, {393, 311}, {583, 306}},
    .hintStirRight = {470, 702},
    .hintStirLeft = {390, 702},
};

// The bowl, paste, mixer and pour positions lie 80 units below those of the spa table, for example
// bowlBack at 548 against 628. The third value in a point sets fromBottom. The same panel picture
// is placed twice: first stretched to the bottom edge, then unstretched over it.
const PasteBowlDesign kHaldiBowlDesign = {
    .background = "RingBg.jpg",
    .compactBackgroundScaleY = 0,
    .frame = {{.file = "HaldiMTabel.png", .at = {369.42f, 320.87f}, .scaleX = 1.7f, .scaleY = 1.7f, .hangFromTop = true},
              {.file = "SpaPanel.png", .at = {384, 133, true}, .scaleX = 1.05f, .hangFromTop = true, .stretchToBottom = true,
               .reachFrameEdges = true},
              {.file = "SpaPanel.png", .at = {384, 133, true}, .scaleX = 1.05f, .hangFromTop = true,
               .reachFrameEdges = true}},
    .bowlBack = {386.33f, 548},
    .pasteLayers = {391.05f, 641},
    .mixerStart = {430, 595},
    .bowlFront = {384.86f, 550.04f},
    .stirHeight = 595,
    .tools = {{176.65f, 290, true}, {377.69f, 316, true}, {633.43f, 225, true}},
    .toolScale = 1,
    .pourPose1 = {498.37f, 649.67f},
    .pourStream = {469.69f, 662.03f},
    .pourPose2 = {568.5f, 730.18f},
    .waterParticle = {440.56f, 720.78f},
    .dropPoints = {{394, 602}, {394, 602}, {394, 602}},
    .hintStarts = {{190, 344, true}, {370, 360, true}, {632, 256, true}},
    .hintStirRight = {470, 622},
    .hintStirLeft = {390, 622},
};

namespace {

// Indexed by tool number minus 1. The same picture serves the tool on the table and the copy that
// is carried.
const char* const kToolFiles[PasteBowl::kToolCount] = {"HaldiMTool1.png", "HaldiMTool2.png", "HaldiMTool3.png"};

// The stirred spoon follows the finger 10 units to its left, kept inside the bowl.
constexpr float kStirLeftEdge = 376, kStirRightEdge = 490;
// Where the spoon stands while the finger is beyond an edge. Between the edges the offset below
// applies, so a finger at x 440 puts the spoon at 430.
constexpr float kMixerLeftmost = 378, kMixerRightmost = 488;
constexpr float kMixerOffsetX = -10;
constexpr float kStirSoundGuard = 0.65f;

constexpr float kHeldToolLift = 100;  // a held tool rides this far above the finger
constexpr double kToolReturnSeconds = 0.25;
constexpr double kPourSeconds = 4;
// Outlasts the pour and the flight home, 4 + 0.25 = 4.25 seconds, so the next tool is armed before
// this time runs out.
constexpr float kPourLockSeconds = 4.5f;
// Shorter than the pour, so the new layer is fully opaque a second before finishPour plays its
// burst.
constexpr double kPasteFadeSeconds = 3;
// Counted from the spoon's arrival home, not from the last stirring move, so the host hears about
// 3.25 seconds after that move.
constexpr double kDoneToHostSeconds = 3;
constexpr float kStreamFrameSeconds = 0.2f;
constexpr int kWaterZ = 6;
constexpr int kHintZ = 100;

constexpr double kHintSeconds = 1;
constexpr float kHintJumpHeight = 100;

// Must differ from game::kArmed, because moveHeldTool starts a pour only for an armed copy.
constexpr uint8_t kPouring = 0;  // a held copy whose pour pose is showing

}  // namespace

// With iDiffY at 100, a bottom point at y 290 resolves to 190, while any other point is returned
// unchanged.
eng::Vec2 BowlPoint::resolve() const { return {x, fromBottom ? y - iDiffY : y}; }

// The table is kept by reference, so it must outlive the popup. Both tables above live as long as
// the program.
PasteBowl::PasteBowl(const PasteBowlDesign& design, game::PasteHost* host) : design_(design), host_(host) {}

// Builds from the back forwards: backdrop, bowl, tools, pour poses, hand. HintShow needs the hand
// and the design's points, so it comes after createHintHand.
bool PasteBowl::init() {
    // A null host is accepted: stirring then makes no sound and pasteDone skips the call, but the
    // popup still removes itself.
    if (!host_) eng::log::warn(std::string(className()) + ": opened without a host; the finished paste tells no one");
    addBackdrop();
    addBowl();
    addTools();
    addPourPoses();
    createHintHand(kHintZ);
    // This popup hides its hand by scale 0, so the hand stays visible and only its scale changes.
    hintHand->setVisible(true);
    hintHand->setScale(0);
    HintShow(1);
    registerTouch();
    touchListener->setEnabled(true);
    return true;
}

void PasteBowl::addBackdrop() {
    addBackground(design_.background);
    if (iDiffY < 100 && design_.compactBackgroundScaleY > 0) background->setScaleY(design_.compactBackgroundScaleY);
    for (const BowlFramePiece& piece : design_.frame) {
        if (!piece.file) continue;
        eng::Sprite* s = createSprite(this, piece.file, piece.at.resolve());
        if (piece.hangFromTop) {
            s->setAnchorPoint({0.5f, 1});
            // The height is read here before any stretch, while it is still the picture's own.
            // Reading it after the texture rectangle grows could raise the piece too far.
            s->setPositionY(s->position().y + s->contentSize().height / 2);
        }
        if (piece.stretchToBottom) {
            eng::Rect r = s->textureRect();
            // With iDiffY at 50 the piece grows by 100 + 200 = 300. At 150 it grows by 300 as
            // well, all of it from the doubled part.
            r.size.height += 2 * iDiffY + (iDiffY < 100 ? 200 : 0);
            s->setTextureRect(r);
        }
        s->setScale(piece.scaleX, piece.scaleY);
        if (piece.reachFrameEdges) extendToFrameEdges(s);
    }
}

// The paste and the mixer are created between the two bowl halves, so they appear to be inside it.
// The paste layers start transparent and are faded in by startPour.
void PasteBowl::addBowl() {
    bowlBack = createSprite(this, "HaldiMBowlDown.png", design_.bowlBack);
    pasteLayers[0] = createSprite(this, "HaldiMBowlHaldi1.png", design_.pasteLayers);
    pasteLayers[1] = createSprite(this, "HaldiMBowlHaldi2.png", design_.pasteLayers);
    for (eng::Sprite* paste : pasteLayers) paste->setOpacity(0);
    mixer = createSprite(this, "HaldiMUseTool3.png", design_.mixerStart);
    // Visibility is also the stage marker: onTouchBegan sends touches to the mixer as soon as it
    // is visible.
    mixer->setVisible(false);
    bowlFront = createSprite(this, "HaldiMBowlUp.png", design_.bowlFront);
}

// The table sprites are all made before the first held copy, so a carried copy is drawn over the
// whole table and not only over its own tool.
void PasteBowl::addTools() {
    eng::Sprite* onTable[kToolCount];
    for (int i = 0; i < kToolCount; ++i) {
        onTable[i] = createSprite(this, kToolFiles[i], design_.tools[i].resolve());
        onTable[i]->setScale(design_.toolScale);
        // Only the first tool can be picked at the start. The second and third are armed when the
        // pour before them ends.
        onTable[i]->setOpacity(i == 0 ? game::kArmed : game::kDone);
    }
    // Slots are the tool numbers; slot 0 stays empty.
    for (int n = 1; n <= kToolCount; ++n) tools.set(n, onTable[n - 1], createSprite(this, kToolFiles[n - 1], game::kParkPosition));
}

void PasteBowl::addPourPoses() {
    pourPose1 = createSprite(this, "HaldiMUseTool1.png", design_.pourPose1);
    pourPose1->setVisible(false);

    pourStream = createSprite(this, "HaldiMUseTool11.png", design_.pourStream);
    pourStream->setVisible(false);
    std::vector<std::string> frames;
    for (int i = 11; i <= 15; ++i) {
        // The longest name, such as HaldiMUseTool11.png, has 19 characters, 20 with the
        // terminator, so it fits.
        char name[32];
        // resources: %d=11..15
        std::snprintf(name, sizeof name, "HaldiMUseTool%d.png", i);
        frames.push_back(name);
    }
    // The five frames take one second a round and keep running while the sprite is hidden, so
    // startPour only has to make the stream visible.
    pourStream->runAction(eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::createWithFiles(frames, kStreamFrameSeconds))));

    pourPose2 = createSprite(this, "HaldiMUseTool2.png", design_.pourPose2);
    pourPose2->setVisible(false);

    waterParticle = addChild(eng::ParticleSystem::create("waterPour.plist"), kWaterZ);
    waterParticle->setPosition(design_.waterParticle);
    // Keeps the water off until startPour resets the system for tool 2.
    waterParticle->stopSystem();
}

// The loop is built before the old one is stopped, so an unknown number can return early and leave
// the current demonstration running.
void PasteBowl::HintShow(int n) {
    std::unique_ptr<eng::FiniteTimeAction> loop;
    if (n >= 1 && n <= kToolCount) {
        // The finger ends where the copy riding above it covers the tool's drop point.
        eng::Vec2 start = design_.hintStarts[n - 1].resolve();
        // For the spa's first tool the drop point (394, 682) gives a fingertip end at (394, 582),
        // the place where a real finger would have to be.
        eng::Vec2 drop = design_.dropPoints[n - 1] - eng::Vec2{0, kHeldToolLift};
        loop = eng::Sequence::create(game::turnHintToFit(hintHand, {start, drop}), eng::Place::create(start),
                                     eng::JumpTo::create(kHintSeconds, drop, kHintJumpHeight, 1));
    } else if (n == kStirring) {
        // A swing there and back takes two seconds and ends on the right, where the next round
        // starts, so the placing matters only on the first round.
        loop = eng::Sequence::create(game::turnHintToFit(hintHand, {design_.hintStirRight, design_.hintStirLeft}),
                                     eng::Place::create(design_.hintStirRight),
                                     eng::MoveTo::create(kHintSeconds, design_.hintStirLeft),
                                     eng::MoveTo::create(kHintSeconds, design_.hintStirRight));
    } else {
        eng::log::warnOnce("PasteBowl::HintShow", "PasteBowl: no hint " + std::to_string(n) + "; the hand stays as it was");
        return;
    }
    // Without this the previous loop would go on moving the same hand against the new one.
    hintHand->stopAllActions();
    hintHand->runAction(eng::RepeatForever::create(std::move(loop)));
    hintHand->setScale(1);
}

// ---- picking ----

bool PasteBowl::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    // Once the spoon stands in the bowl only the spoon answers, wherever the finger lands.
    if (mixer->isVisible()) {
        pickMixer();
        return true;
    }
    pickTool();
    return true;
}

// Progress is kept in mixCount and not reset here, so the player may let go and take hold again
// without losing moves.
bool PasteBowl::pickMixer() {
    if (!game::inside(mixer, touchPoint)) return false;
    hintHand->setScale(0);
    tapSound();
    mixer->stopAllActions();
    mixer->setScale(1);
    activeTool = kStirring;
    return true;
}

bool PasteBowl::pickTool() {
    // A further press while a tool is held is ignored, so activeTool cannot change under the copy
    // being carried.
    if (activeTool != 0) return false;
    int n = tools.pick(touchPoint, {1, 2, 3}, true);
    if (n < 0) return false;
    hintHand->setScale(0);
    tapSound();
    SimpleEffect(bowlTool(n));
    activeTool = n;
    tools.take(n, touchPoint);
    return true;
}

// ---- moving ----

void PasteBowl::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    // pasteDone clears activeTool and sets mixCount past the limit, so the finger that finished
    // the paste does nothing more.
    if (activeTool == kStirring && mixCount != kPasteDone) {
        stir(touchPoint);
    } else if (activeTool >= 1 && activeTool <= kToolCount) {
        moveHeldTool(touchPoint);
    }
}

// Each move event counts as one, however short and wherever the finger is. A finger at x 600 holds
// the spoon at 488 yet still brings the paste nearer to done.
void PasteBowl::stir(eng::Vec2 p) {
    float y = design_.stirHeight;
    if (p.x > kStirLeftEdge && p.x < kStirRightEdge) {
        mixer->setPosition(p.x + kMixerOffsetX, y);
    } else if (p.x < kStirLeftEdge) {
        mixer->setPosition(kMixerLeftmost, y);
    } else if (p.x > kStirRightEdge) {
        mixer->setPosition(kMixerRightmost, y);
    }
    ++mixCount;
    if (CommonClass* hud = host_ ? host_->stirSoundHud() : nullptr) hud->playRepetSound("Mixing.mp3", kStirSoundGuard);
    // The count rises by one a call, so it meets kStirMoves exactly once, and pasteDone then jumps
    // it to kPasteDone.
    if (mixCount == kStirMoves) pasteDone();
}

void PasteBowl::moveHeldTool(eng::Vec2 p) {
    int tool = activeTool;
    eng::Sprite* copy = heldTool(tool);
    tools.follow(tool, {p.x, p.y + kHeldToolLift});
    // The copy's box is tested, not the finger, so the drop fires as soon as the picture touches
    // the point. The opacity test keeps a copy that has already poured from pouring again.
    if (!game::inside(copy, design_.dropPoints[tool - 1]) || copy->opacity() != game::kArmed) return;
    if (tool == 3) {
        putSpoonIn();
    } else {
        startPour(tool);
    }
}

void PasteBowl::startPour(int tool) {
    eng::Sprite* copy = heldTool(tool);
    eng::Sprite* pose = tool == 1 ? pourPose1 : pourPose2;
    // Cleared first, so that lifting the finger during the pour finds nothing held and does not
    // send the copy home early.
    activeTool = 0;
    touchStop(kPourLockSeconds);
    copy->setOpacity(kPouring);
    // The copy waits unseen where the pose is drawn, so its later flight home starts from the
    // pose.
    copy->setPosition(pose->position());
    pose->setVisible(true);
    if (tool == 1) {
        pourStream->setVisible(true);
    } else {
        waterParticle->resetSystem();
    }
    pasteLayers[tool - 1]->runAction(eng::FadeIn::create(kPasteFadeSeconds));
    // The loop is stopped by the id it started with, even if another sound has taken onSound meanwhile.
    unsigned pourSound = eng::AudioEngine::get().playEffect(tool == 1 ? "pourSolid.mp3" : "pour.mp3", true);
    onSound = pourSound;
    // Runs on the copy itself: wait four seconds, stop the sound and finish the pour, fly home,
    // then arm the next tool. Only tools 1 and 2 get here, so tool + 1 is at most 3.
    copy->runAction(eng::Sequence::create(
        eng::DelayTime::create(kPourSeconds), eng::CallFunc::create([this, tool, pourSound] {
            eng::AudioEngine::get().stopEffect(pourSound);
            finishPour(tool);
        }),
        tools.drag().homeFlight(tool, kToolReturnSeconds, [this, tool] {
            bowlTool(tool + 1)->setOpacity(game::kArmed);
            HintShow(tool + 1);
        })));
}

void PasteBowl::finishPour(int tool) {
    stepBurst(pasteLayers[tool - 1]->position(), this, false);
    appriciation();
    particleSound();
    if (tool == 1) {
        pourPose1->setVisible(false);
        pourStream->setVisible(false);
    } else {
        pourPose2->setVisible(false);
        waterParticle->stopSystem();
    }
    // Makes the copy visible for the flight home without matching kArmed.
    heldTool(tool)->setOpacity(game::kMarker);
    tools.dim(tool);
}

// Showing the mixer hands later touches to pickMixer. As nothing is held now, the finger that
// brought the spoon must lift and press on the mixer before stirring counts.
void PasteBowl::putSpoonIn() {
    activeTool = 0;
    heldTool(3)->setVisible(false);
    mixer->setVisible(true);
    playSound("put sound.mp3");
    HintShow(4);
}

void PasteBowl::pasteDone() {
    activeTool = 0;
    mixCount = kPasteDone;
    stepBurst(pasteLayers[0]->position(), this, false);
    appriciation();
    particleSound();
    // Hiding the mixer sends later presses back to pickTool, where the first two tools are already
    // dimmed.
    mixer->setVisible(false);
    // The spoon comes out of the paste where the stirring left it and flies home.
    eng::Sprite* spoon = heldTool(3);
    spoon->setPosition(mixer->position());
    spoon->setVisible(true);
    spoon->runAction(eng::Sequence::create(
        tools.drag().homeFlight(3, kToolReturnSeconds, [this] {
            tools.dim(3);
            completionCelebration({});
        }),
        eng::DelayTime::create(kDoneToHostSeconds), eng::CallFunc::create([this] {
            if (host_) host_->HaldiDone();
            // Comes last because the parent owns the popup, so no member may be used once it has
            // been removed.
            if (parent()) removeFromParent();
        })));
}

// ---- putting down ----

void PasteBowl::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    if (activeTool == kStirring) {
        activeTool = 0;  // stirring pauses; mixCount carries on at the next hold
    } else if (activeTool >= 1 && activeTool <= kToolCount) {
        int tool = activeTool;
        // Cleared before the flight. After a drop it is already 0, so the release that follows
        // does nothing.
        activeTool = 0;
        returnHeldTool(tool);
    }
}

void PasteBowl::returnHeldTool(int tool) { tools.flyBack(tool, kToolReturnSeconds); }

// ---- the built-in player ----

namespace {

// Searches depth first and returns the first bowl not marked as removed. The cast also matches
// both derived popups.
PasteBowl* findBowlIn(eng::Node* node) {
    if (!node) return nullptr;
    if (auto* bowl = dynamic_cast<PasteBowl*>(node); bowl && !bowl->isRemoved()) return bowl;
    for (eng::Node* child : node->children())
        if (PasteBowl* found = findBowlIn(child)) return found;
    return nullptr;
}

// The bowl is open (fully popped up) and takes touches, and `ready` holds for it.
std::function<bool()> whenBowl(std::function<bool(PasteBowl&)> ready) {
    // The bowl is looked up again at each poll, since the popup may open or vanish between polls
    // and a stored pointer could dangle.
    return [ready = std::move(ready)] {
        PasteBowl* bowl = findPasteBowl();
        return bowl && bowl->scale() == 1 && bowl->touchListener && bowl->touchListener->isEnabled() && ready(*bowl);
    };
}

std::function<bool()> whenToolUsable(int tool) {
    return whenBowl([tool](PasteBowl& bowl) {
        eng::Sprite* s = bowl.bowlTool(tool);
        return bowl.activeTool == 0 && game::armed(s) && game::notBusy(s);
    });
}

// Nine more than the 151 moves needed, so one drag is enough even if a few events are lost.
constexpr int kScriptStirMoves = 160;
constexpr double kScriptFrameSeconds = 1.0 / 60;

}  // namespace

PasteBowl* findPasteBowl() { return findBowlIn(game::runningLayer()); }

game::PlayScript& addPasteBowlSteps(game::PlayScript& s, const PasteBowlDesign& d) {
    // Each tool is carried so that its held copy (which rides 100 above the finger) ends centred on its
    // drop point; the drop happens as soon as the copy's box reaches that point.
    for (int tool = 1; tool <= PasteBowl::kToolCount; ++tool) {
        eng::Vec2 from = d.tools[tool - 1].resolve();
        // For the spa's second tool the drop point (394, 602) gives a finger end at (394, 502).
        eng::Vec2 over = {d.dropPoints[tool - 1].x, d.dropPoints[tool - 1].y - kHeldToolLift};
        s.waitUntil(whenToolUsable(tool), 12).wait(0.2);
        s.drag({from, (from + over) * 0.5f, over}, 0.8);
    }
    s.waitUntil(whenBowl([](PasteBowl& bowl) { return bowl.mixer->isVisible(); }), 3).wait(0.3);
    // Back and forth across the bowl, one move event per frame.
    float y = d.stirHeight;
    // The press must land on the mixer, or pickMixer refuses it and the drag stirs nothing. The
    // turning points 320 and 520 lie beyond both stirring edges, so the spoon reaches both of its
    // limits.
    std::vector<eng::Vec2> stir = {d.mixerStart};
    for (int i = 0; i < 8; ++i) stir.push_back({i % 2 == 0 ? 320.f : 520.f, y});
    stir.push_back({d.mixerStart.x, y});
    s.drag(stir, kScriptStirMoves * kScriptFrameSeconds);
    // The popup leaves about 3.25 seconds after the last needed move, well within this six-second
    // limit.
    s.waitUntil([] { return findPasteBowl() == nullptr; }, kDoneToHostSeconds + 3);
    return s;
}
