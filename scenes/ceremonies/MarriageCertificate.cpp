#include "scenes/ceremonies/MarriageCertificate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommonClass.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "app/SceneKit.h"
#include "engine/actions/Action.h"
#include "engine/base/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"

namespace {

using namespace eng;
using MC = MarriageCertificate;

constexpr int kHudZ = 1000, kShareZ = 1000, kHintZ = 100;
constexpr int kBoyLayerZ = 5, kGirlLayerZ = 6;
constexpr int kPulseTag = 16;

// ---------------------------------------------------------------- the certificate

constexpr Vec2 kCertificateAt{380, 500};

const Vec2 kPenHomes[MC::kPenCount + 1] = {{}, {271, 246}, {652, 247}};
// The held pen rides a little below the finger; its nib is at kNibFromFinger.
constexpr Vec2 kPenFromFinger{0, -15};
constexpr float kPenHomeSeconds = 0.25f;
constexpr double kFollowUpAfter = 1;
constexpr float kPenScale = 1, kPulseDip = 0.1f;
constexpr double kPulseHalf = 0.2;

const std::array<Vec2, MC::kCheckpointsPerLine> kCheckpoints[MC::kPenCount + 1] = {
    {},
    {{{229, 208}, {210, 207}, {190, 208}, {169, 207}, {150, 206}, {127, 205}, {104, 204}}},
    {{{611, 205}, {590, 207}, {570, 210}, {548, 208}, {527, 208}, {500, 212}, {484, 211}}},
};

// The name labels: their box's bottom centre stands on the signature line.
const float kNameX[MC::kPenCount + 1] = {0, 167, 544};
constexpr const char* kNameFont = "Krungthep.ttf";
constexpr float kNameFontSize = 32;
const Color4B kInk{0, 0, 0, 255};

// The date of the nikah, printed on the certificate's dotted line.
constexpr Vec2 kDateAt{472, 440};
constexpr float kDateFontSize = 26;
const Size kDateBox{300, 40};
const Color4B kDateInk{74, 18, 24, 255};

const game::Stamp kPenStamp{1, true, MC::kNibFromFinger};
constexpr const char* kPenSound = "penWrite.mp3";
constexpr float kPenSoundGuard = 0.35f;

// Where the signature's sparkles burst.
const Vec2 kSignedBurstAt[MC::kPenCount + 1] = {{}, {165, 203}, {557, 206}};

// The hint hand, shown while a pen is held: the finger's path along the line, there and back.
struct PenHint {
    Vec2 from;
    float length;
};
const PenHint kPenHints[MC::kPenCount + 1] = {{}, {{132, 275}, 125}, {{510, 279}, 140}};
constexpr double kHintHalf = 0.6;

// ---------------------------------------------------------------- the ceremony's two sides

struct Placed {
    const char* file;
    Vec2 at, compactAt;  // compactAt: screens with iDiffY < 100
};
// The groom's side: his family around him, each with closed eyes that blink.
const Placed kGroomSide[] = {
    {"MCBboy2.png", {723, 432}, {723, 282}},  {"MCBboyEb2.png", {727, 873}, {727, 723}},
    {"MCBboy3.png", {556, 398}, {556, 248}},  {"MCBboyEb3.png", {548, 865}, {548, 715}},
    {"MCBboy5.png", {85, 381}, {85, 231}},    {"MCBboyEb5.png", {74, 842}, {74, 692}},
    {"MCBboy4.png", {211, 409}, {211, 259}},  {"MCBboyEb4.png", {209, 857}, {209, 707}},
};
constexpr Vec2 kNikahFigureAt{366, -20}, kNikahFigureCompactAt{366, -170};
constexpr int kNikahTrack = 1;
constexpr const char* kNikahAnimation = "Tap";

// The bride's side: her family behind her chair.
constexpr Placed kBrideFamily{"VidaiCharacters.png", {407, 585}, {407, 505}};
constexpr int kBrideFamilyEyes = 6;  // "MCGgirlEB2.png" ... "MCGgirlEB7.png"
constexpr Vec2 kBrideFamilyEyesAt{399, 890}, kBrideFamilyEyesCompactAt{399, 810};
constexpr Placed kChair{"MCGchair.png", {333, 318}, {333, 318}};
constexpr Placed kBride{"MCGgirl1.png", {403, 542}, {403, 542}};
constexpr Placed kBrideEyes{"MCGgirlEB1.png", {379, 737}, {379, 737}};

// Both sides end with the table in front: the panel reaching the bottom edge, the nikah nama and a pen.
constexpr Vec2 kTableAt{384, 245};
constexpr float kTableScaleX = 1.05f, kTableScaleY = 2.5f;
constexpr Placed kTableCertificate{"MCGcertificate.png", {390, 191}, {390, 191}};
constexpr Placed kTablePen{"MCGpen.png", {403, 201}, {403, 201}};

// Each closed-eyes overlay keeps its own pace: a blink every kBlinkBase + kBlinkSpread * r seconds.
constexpr double kBlinkBase = 2.2, kBlinkSpread = 1.5, kBlinkSeconds = 0.2;

// ---------------------------------------------------------------- the ceremony's timeline

enum class Beat { Question, BrideAccepts, GroomAccepts, GroomsSide, Certificate };
struct Cue {
    double wait;  // seconds after the previous cue
    Beat beat;
};
constexpr Cue kTimeline[] = {
    {2, Beat::Question}, {2, Beat::BrideAccepts}, {2, Beat::Question}, {2, Beat::BrideAccepts},
    {2, Beat::Question}, {2, Beat::BrideAccepts}, {2, Beat::GroomsSide},
    {2, Beat::Question}, {2, Beat::GroomAccepts}, {2, Beat::Question}, {2, Beat::GroomAccepts},
    {2, Beat::Question}, {2, Beat::GroomAccepts}, {2, Beat::Certificate},
};
constexpr const char* kQuestionSound = "Nikah.mp3";
constexpr const char* kBrideAnswerSound = "Qubool1.mp3";
constexpr const char* kGroomAnswerSound = "Qubool2.mp3";

bool compact() { return iDiffY < 100; }
Vec2 placeOf(const Placed& p) { return compact() ? p.compactAt : p.at; }

void blinkForever(Sprite* eyes) {
    eyes->setVisible(false);
    const double pace = kBlinkBase + kBlinkSpread * eng::random().fraction();
    eyes->runAction(RepeatForever::create(Sequence::create(DelayTime::create(pace), Blink::create(kBlinkSeconds, 1))));
}

}  // namespace

std::unique_ptr<eng::Scene> MarriageCertificate::createScene() { return game::createSceneOf<MarriageCertificate>(); }

const std::array<eng::Vec2, MC::kCheckpointsPerLine>& MarriageCertificate::checkpoints(int pen) {
    return kCheckpoints[pen == kBridePen ? kBridePen : kGroomPen];
}

eng::Vec2 MarriageCertificate::nameLabelAt(int pen, const std::string& name) {
    // Counted in bytes of UTF-8, so a short name in a script of two-byte letters also sits higher.
    const float y = name.size() >= kRaisedNameBytes ? kRaisedNameY : kNameY;
    return {kNameX[pen == kBridePen ? kBridePen : kGroomPen], y};
}

std::string MarriageCertificate::dateText(const std::string& day, const std::string& month, const std::string& year) {
    if (day.empty() && month.empty() && year.empty()) return "";
    auto part = [](const std::string& s, const char* blank) { return s.empty() ? std::string(blank) : s; };
    return part(day, "__") + " / " + part(month, "__") + " / " + part(year, "____");
}

bool MarriageCertificate::init() {
    addHudAndShareButton(kHudZ, kShareZ);
    addBackground("MCbg.jpg");
    createBoyLayer();
    createGirlLayer();
    createMainLayer();
    startCeremony();
    hintHand = createHintHand(kHintZ);
    hintHand->setVisible(false);
    coverage.load({checkpoints(kGroomPen).begin(), checkpoints(kGroomPen).end()}, kCheckpointsLeftAtMost);
    registerTouch();
    touchListener->setEnabled(true);
    scaleToScreen();
    return true;
}

// ---------------------------------------------------------------- set-up

void MarriageCertificate::addCeremonyLayer(eng::Node* layer, const char* backdrop) {
    auto bg = Sprite::create(backdrop);
    bg->setPosition(384, 512);
    bg->setScaleY(bgS);
    Sprite* b = layer->addChild(std::move(bg));
    fillSideBands(b);
}

void MarriageCertificate::addTableFront(eng::Node* layer) {
    Sprite* table = createSprite(layer, "MVPanel1.png", kTableAt);
    const Size s = table->contentSize();
    // Frames wider than 3:4 see the table run on to their edges: the front is simply a little wider.
    table->setScale(std::max(kTableScaleX, (frameRight() - frameLeft()) / s.width), kTableScaleY);
    table->setAnchorPoint({0.5f, 1});
    table->setTextureRect({0, 0, s.width, s.height + 2 * iDiffY});
    createSprite(layer, kTableCertificate.file, kTableCertificate.at);
    createSprite(layer, kTablePen.file, kTablePen.at);
}

void MarriageCertificate::createBoyLayer() {
    boyLayer = addChild(Node::create(), kBoyLayerZ);
    addCeremonyLayer(boyLayer, "MCBbg.jpg");
    for (size_t i = 0; i < std::size(kGroomSide); ++i) {
        Sprite* s = createSprite(boyLayer, kGroomSide[i].file, placeOf(kGroomSide[i]));
        if (i % 2 == 1) blinkForever(s);  // every figure is followed by its closed eyes
    }
    nikahFigure = boyLayer->addChild(SkeletonAnimation::create("nikah.json", "nikah.atlas", 1));
    nikahFigure->setPosition(compact() ? kNikahFigureCompactAt : kNikahFigureAt);
    nikahFigure->setAnimation(kNikahTrack, kNikahAnimation, true);
    addTableFront(boyLayer);
    // Wholly under the bride's side until that goes: not drawn for nothing meanwhile.
    boyLayer->setVisible(false);
}

void MarriageCertificate::createGirlLayer() {
    girlLayer = addChild(Node::create(), kGirlLayerZ);
    addCeremonyLayer(girlLayer, "MCGbg.jpg");
    createSprite(girlLayer, kBrideFamily.file, placeOf(kBrideFamily));
    for (int i = 0; i < kBrideFamilyEyes; ++i)
        blinkForever(createSprite(girlLayer, "MCGgirlEB" + std::to_string(i + 2) + ".png",
                                  compact() ? kBrideFamilyEyesCompactAt : kBrideFamilyEyesAt));
    createSprite(girlLayer, kChair.file, kChair.at);
    createSprite(girlLayer, kBride.file, kBride.at);
    blinkForever(createSprite(girlLayer, kBrideEyes.file, kBrideEyes.at));
    addTableFront(girlLayer);
}

void MarriageCertificate::createMainLayer() {
    certificate = createSprite(this, "MCcertificate.jpg", kCertificateAt);
    // A name wraps at its spaces and shrinks only when its lines still do not fit: "Adil Rahman" stands in
    // two lines filling the box down to the signature line. Kept on one line (as the invitation card keeps
    // its names) it would shrink to the box's width and hang small at the top of the box, far from the line.
    auto nameLabel = [this](int pen, const std::string& name) {
        auto l = Label::create(name, kNameFont, kNameFontSize, {kNameBoxWidth, kNameBoxHeight}, HAlign::Center,
                               VAlign::Top);
        l->setOverflow(Overflow::Shrink);
        l->setTextColor(kInk);
        l->setAnchorPoint({0.5f, 0});
        l->setPosition(nameLabelAt(pen, name));
        return addChild(std::move(l));
    };
    groomName = nameLabel(kGroomPen, editName[1]);
    brideName = nameLabel(kBridePen, editName[2]);
    brideName->setVisible(false);
    // The canvas, with the bare certificate in it, hides the names until the pens rub it away.
    coverage.attach(this, 1);
    coverage.snapshot({certificate});

    auto date = Label::create(dateText(editName[3], editName[4], editName[5]), kNameFont, kDateFontSize, kDateBox,
                              HAlign::Left, VAlign::Center);
    date->setOverflow(Overflow::Shrink);
    date->setTextColor(kDateInk);
    date->setPosition(kDateAt);
    dateLabel = addChild(std::move(date));

    drag_.setBusyRule([](const game::DragToPlace::Item& it) {
        return !it.resting || it.resting->numberOfRunningActions() != 1 || !it.resting->actionByTag(kPulseTag);
    });
    for (int pen = kGroomPen; pen <= kBridePen; ++pen) {
        pens[pen] = createSprite(this, "MCpen.png", kPenHomes[pen]);
        pens[pen]->setOpacity(game::kMarker);
        game::DragToPlace::Item item;
        item.resting = pens[pen];
        item.offset = kPenFromFinger;
        item.home = kPenHomes[pen];
        item.carriedItself = true;
        item.pickMark = game::kArmed;
        penItems_[pen] = drag_.add(item);
    }
}

void MarriageCertificate::startCeremony() {
    std::vector<ActionPtr> steps;
    for (const Cue& cue : kTimeline) {
        steps.push_back(DelayTime::create(cue.wait));
        steps.push_back(CallFunc::create([this, beat = cue.beat] {
            switch (beat) {
                case Beat::Question: playSound(kQuestionSound); break;
                case Beat::BrideAccepts: playSound(kBrideAnswerSound); break;
                case Beat::GroomAccepts: playSound(kGroomAnswerSound); break;
                case Beat::GroomsSide:
                    girlLayer->setScale(0);
                    boyLayer->setVisible(true);
                    break;
                case Beat::Certificate:
                    boyLayer->setScale(0);
                    stage_ = Stage::GroomSigning;
                    armPen(kGroomPen);
                    break;
            }
        }));
    }
    runAction(Sequence::create(std::move(steps)));
}

// ---------------------------------------------------------------- the pens

void MarriageCertificate::pulse(eng::Sprite* pen) {
    // About the pen's own size: a pen let go within its press bounce lands still dipped, and a pulse about
    // that dip would keep it small for good.
    pen->stopAllActions();
    pen->setScale(kPenScale);
    const float sx = kPenScale, sy = kPenScale;
    Action* a = pen->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kPulseHalf, sx - kPulseDip, sy - kPulseDip),
                                                                      ScaleTo::create(kPulseHalf, sx, sy))));
    a->setTag(kPulseTag);
}

void MarriageCertificate::armPen(int pen) {
    pens[pen]->setOpacity(game::kArmed);
    pulse(pens[pen]);
}

bool MarriageCertificate::penReady(int pen) const {
    return pen >= kGroomPen && pen <= kBridePen && game::armed(pens[pen]) && drag_.idle(penItems_[pen]);
}

void MarriageCertificate::showPenHint(int pen) {
    const PenHint& h = kPenHints[pen];
    const Vec2 to = h.from + Vec2{h.length, 0};
    hintHand->stopAllActions();
    hintHand->setOpacity(255);
    hintHand->setPosition(h.from);
    hintHand->runAction(RepeatForever::create(Sequence::create(
        game::turnHintToFit(hintHand, {h.from, to}), Place::create(h.from), MoveBy::create(kHintHalf, {h.length, 0}),
        MoveBy::create(kHintHalf, {-h.length, 0}))));
}

bool MarriageCertificate::onTouchBegan(const eng::Touch& t) {
    toLayer(t);
    coverage.begin(touchPoint);
    if (selectedPen == kNoPen) {
        for (int pen = kGroomPen; pen <= kBridePen; ++pen) {
            if (game::inside(pens[pen], touchPoint) && penReady(pen) && drag_.pick(penItems_[pen], touchPoint)) {
                pickPen(pen);
                break;
            }
        }
    }
    share();
    return true;
}

void MarriageCertificate::pickPen(int pen) {
    Sprite* p = pens[pen];
    p->stopAllActions();
    p->setScale(kPenScale);
    showPenHint(pen);
    hintHand->setVisible(true);
    tapSound();
    SimpleEffect(p);
    selectedPen = pen;
}

void MarriageCertificate::onTouchMoved(const eng::Touch& t) {
    toLayer(t);
    if (selectedPen == kNoPen) return;
    drag_.follow(touchPoint);
    coverage.placeProbe(touchPoint + kNibFromFinger);
    sign();
}

void MarriageCertificate::sign() {
    if (coverage.stroke(touchPoint, kPenStamp) > 0) hud->playRepetSound(kPenSound, kPenSoundGuard);
    if (coverage.measure() == game::BrushCoverage::Result::Finished) signatureDone(selectedPen);
}

void MarriageCertificate::signatureDone(int pen) {
    hintHand->setVisible(false);
    stepBurst(kSignedBurstAt[pen], nullptr, false);
    particleSound();
    Sprite* p = pens[pen];
    p->setRotation(0);
    p->setOpacity(game::kMarker);
    selectedPen = kNoPen;
    stage_ = pen == kGroomPen ? Stage::GroomSigned : Stage::BrideSigned;
    drag_.release(kPenHomeSeconds, 0, [this, pen] {
        runAction(Sequence::create(DelayTime::create(kFollowUpAfter), CallFunc::create([this, pen] {
            if (pen == kGroomPen) groomSigned();
            else brideSigned();
        })));
    });
}

void MarriageCertificate::groomSigned() {
    coverage.load({checkpoints(kBridePen).begin(), checkpoints(kBridePen).end()}, kCheckpointsLeftAtMost);
    // The canvas is whole again: the certificate with the groom's name, hiding only the bride's.
    coverage.snapshot({certificate, groomName});
    brideName->setVisible(true);
    armPen(kBridePen);
    stage_ = Stage::BrideSigning;
    // Her hint waits, hidden, until her pen is picked up.
    showPenHint(kBridePen);
    hintHand->setVisible(false);
}

void MarriageCertificate::brideSigned() {
    stage_ = Stage::Complete;
    celebrate();
}

void MarriageCertificate::onTouchEnded(const eng::Touch& t) {
    toLayer(t);
    if (selectedPen == kNoPen) return;
    hintHand->setVisible(false);
    Sprite* pen = pens[selectedPen];
    selectedPen = kNoPen;
    // The covered checkpoints and the rubbed ink stay; the pen glides home and pulses again.
    drag_.release(kPenHomeSeconds, 0, [this, pen] { pulse(pen); });
}

// ---------------------------------------------------------------- sharing

void MarriageCertificate::share() {
    const float backgroundScaleY = background->scaleY();
    shareIfTapped("Nikah_Share", {certificate, groomName, brideName, dateLabel, pens[kGroomPen], pens[kBridePen]},
                  [this] { background->setScaleY(1); }, [this, backgroundScaleY] { background->setScaleY(backgroundScaleY); });
}

// ---------------------------------------------------------------- play script

namespace {

MarriageCertificate* runningCertificate() { return dynamic_cast<MarriageCertificate*>(game::runningLayer()); }

std::function<bool()> whenPenReady(int pen) {
    return [pen] {
        MarriageCertificate* m = runningCertificate();
        return m && m->penReady(pen);
    };
}

// Picks the pen up, carries it to the line's start and writes along the checkpoints, one move each.
void signLine(game::PlayScript& s, int pen) {
    std::vector<eng::Vec2> path = {kPenHomes[pen]};
    const auto& points = MarriageCertificate::checkpoints(pen);
    path.push_back(MarriageCertificate::fingerFor(points.front()) + eng::Vec2{20, 0});
    for (eng::Vec2 p : points) {
        path.push_back(MarriageCertificate::fingerFor(p) + eng::Vec2{2, 0});
        path.push_back(MarriageCertificate::fingerFor(p));
    }
    s.drag(path, 1.6);
}

}  // namespace

void registerMarriageCertificateScript() {
    game::registerPlayScript("MarriageCertificate", [] {
        game::PlayScript s;
        s.wait(1).screenshot("MarriageCertificate-bride").wait(13.5).screenshot("MarriageCertificate-groom");
        s.waitUntil(whenPenReady(MarriageCertificate::kGroomPen), 20).wait(0.5).screenshot("MarriageCertificate-certificate");
        signLine(s, MarriageCertificate::kGroomPen);
        s.wait(0.6).screenshot("MarriageCertificate-groom-signed");
        s.waitUntil(whenPenReady(MarriageCertificate::kBridePen), 4).wait(0.3);
        signLine(s, MarriageCertificate::kBridePen);
        s.waitUntil([] {
            MarriageCertificate* m = runningCertificate();
            return m && m->stage() == MarriageCertificate::Stage::Complete;
        }, 4);
        s.wait(1.0).screenshot("MarriageCertificate-complete");
        s.tapNode([]() -> eng::Node* { MarriageCertificate* m = runningCertificate(); return m ? m->shareButton : nullptr; });
        s.wait(2.5).tapNode([]() -> eng::Node* {
            MarriageCertificate* m = runningCertificate();
            return m ? m->hud->nextButton : nullptr;
        });
        return s;
    });
}
