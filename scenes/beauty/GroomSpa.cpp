/*
 * Describes the groom's spa as data and supplies the scene-specific parts that SpaScene calls back
 * into. It begins with a page of its own for beard and ear hairs; when these are gone the paste
 * bowl opens, and HaldiDone() slides in the first mask tools. The remaining pages follow from the
 * table in makeDesign(). visitAll() photographs the old look before it switches the sprites to the
 * new one, and later steps build on what earlier ones left, such as the lowered mask. The play
 * script walks through the same order.
 */
#include "scenes/beauty/GroomSpa.h"

#include "app/Autoplay.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/PasteBowl.h"

namespace {

using spa::Role;

// Tool numbers of the groom's panel.
enum : int {
    // These numbers are positions in SpaDesign::tools and must match the order of the table, not
    // the order of play: the trimmer is 14 and the ear remover 10, yet they are used first, and
    // the third mask's 12 and 13 come before the spray's 11.
    kMaskBowl = 0, kMaskBrush = 1, kShower = 2, kTowel = 3, kClayBowl = 4, kClayBrush = 5, kSteamer = 6,
    kCucumberPlate = 7, kSliceLeft = 8, kSliceRight = 9, kEarRemover = 10, kSpray = 11, kThirdBowl = 12,
    kThirdBrush = 13, kTrimmer = 14,
};

// A face part's base position moved by the face offset.
constexpr eng::Vec2 face(float x, float y) { return {x + GroomSpa::faceOffset.x, y + GroomSpa::faceOffset.y}; }

// These points go through face() and follow GroomSpa::faceOffset. The two lists below, like the
// hint gestures, are plain scene positions, so a changed offset would leave those behind and they
// would need moving by hand.
const std::vector<eng::Vec2> kFacePoints = {
    face(351, 644), face(404, 666), face(469, 673), face(530, 671), face(612, 661), face(655, 603), face(645, 556),
    face(349, 569), face(493, 626), face(492, 588), face(492, 507), face(440, 416), face(490, 380), face(535, 422),
    face(562, 398), face(348, 532), face(397, 541), face(438, 509), face(390, 506), face(364, 472), face(404, 431),
    face(554, 536), face(622, 534), face(592, 507), face(557, 481), face(605, 454),
};

// Used for the clay and the third mask, whose brushes are made by maskBrush(). The first mask is
// led over kFacePoints instead.
const std::vector<eng::Vec2> kUpperPoints = {
    {390, 770}, {390, 741}, {389, 705}, {388, 672}, {388, 634}, {247, 696}, {260, 645}, {287, 600}, {304, 670},
    {317, 622}, {342, 656}, {439, 657}, {475, 676}, {469, 609}, {504, 681}, {500, 610}, {523, 638}, {539, 718},
};

const std::vector<eng::Vec2> kBeardPoints = {
    {226, 632}, {239, 567}, {541, 628}, {531, 578}, {224, 534}, {269, 558}, {241, 498}, {301, 538}, {277, 464},
    {325, 520}, {332, 442}, {365, 512}, {386, 442}, {407, 504}, {442, 450}, {437, 516}, {497, 472}, {463, 534},
    {537, 510}, {497, 562}, {556, 548}, {512, 582}, {307, 568}, {344, 581}, {403, 576}, {453, 566},
};

// Fingertip points: each tool is taken from its place and drawn across the face.
const game::HintGesture kBeardHint =
    game::HintGesture::demo({181, 172}, {220, 496}, {{375, 446}, {508, 526}, {375, 446}, {220, 496}}, 2);
// Starts close to the remover's place at (570, 170). It is shown by revealFollowUp() once the
// trimmer is done, not at the start of the page.
const game::HintGesture kEarHint = game::HintGesture::demo({600, 160}, {562, 676});

// The first mask passes (219, 205) as the start and the two later ones (185, 196); the strokes
// across the face are the same for each.
game::HintGesture maskHint(eng::Vec2 start) {
    return game::HintGesture::demo(start, {268, 648}, {{471, 644}, {268, 648}, {471, 644}}, 0.4f);
}

// Takes the base class so that it can serve directly as a page's `arrived` callback. The bowl was
// added at scale 0, so after one second of delay it grows to full size in 0.3.
void popPasteBowl(SpaScene& s) {
    s.pasteBowl->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::ScaleTo::create(0.3, 1)));
}

// The clay and the third brush differ in pictures and bowl only. Probe and stamp offsets are
// equal, so the paint lands where the check points are tested. `bowl` is the tool number of the
// bowl that belongs to the brush.
spa::Tool maskBrush(const char* panel, const char* held, int bowl) {
    return {.panelFile = panel, .home = {160, 231}, .role = Role::MaskBrush, .heldFile = held,
            .pickOffset = {0, 45}, .moveOffset = {-35, 45}, .probeOffset = {-95, 130}, .stampOffset = {-95, 130},
            .rubSound = "MaskSfx.mp3", .rubGuard = 0.42f, .checkPoints = &kUpperPoints, .bowl = bowl,
            .next = kShower};
}

spa::SpaDesign makeDesign() {
    spa::SpaDesign d;
    // Supplies tools 0 to 3; the inserted entries must therefore begin with kClayBowl, 4, and end
    // with kTrimmer, 14.
    d.tools = spa::openingTools(422, &kFacePoints);
    d.tools.insert(d.tools.end(), {
        {.panelFile = "GSTool2.png", .home = {138, 200}},
        maskBrush("GSTool21.png", "GSToolUse2.png", kClayBowl),
        {.panelFile = "GSsteamer.png", .home = {207, 210}, .role = Role::Steamer, .heldFile = "GSsteamerUse.png",
         .pickOffset = {0, 100}, .moveOffset = {0, 100}, .probeOffset = {0, 150}, .loopSound = "drierRub.mp3"},
        {.panelFile = "GSCucumberPlate.png", .home = {384, 184}},
        {.panelFile = "GSCucumber1.png", .home = {338, 202}, .role = Role::Cucumber, .heldFile = "SVuseTool6.png",
         .pickOffset = {0, 100}, .moveOffset = {0, 100}, .probeOffset = {0, 100}, .closesEyes = true},
        {.panelFile = "GSCucumber2.png", .home = {416, 197}, .role = Role::Cucumber, .heldFile = "SVuseTool6.png",
         .pickOffset = {0, 100}, .moveOffset = {0, 100}, .probeOffset = {0, 100}, .closesEyes = true},
        {.panelFile = "GSearRemover.png", .home = {570, 170}, .role = Role::Plucker,
         .heldFile = "GSearRemoverUse.png", .pickOffset = {-5, 30}, .moveOffset = {-5, 30},
         .probeOffset = {-5, 80}, .hidesHintOnPick = true, .loopSound = "Twizzer.mp3"},
        {.panelFile = "SVtool10.png", .home = {384, 230}, .role = Role::Spray, .heldFile = "SVuseTool10.png",
         .pickOffset = {0, 100}, .moveOffset = {0, 100}, .probeOffset = {0, 150}, .loopSound = "spray.mp3"},
        {.panelFile = "GSTool3.png", .home = {138, 200}},
        maskBrush("GSTool31.png", "GSToolUse3.png", kThirdBowl),
        // Its hit box rides 40 above the trail it shaves.
        {.panelFile = "GSBeardRemover.png", .home = {186, 175}, .role = Role::Trimmer,
         .heldFile = "GSBeardRemoverUse.png", .pickOffset = {0, 30}, .moveOffset = {0, 30},
         .probeOffset = {0, 120}, .stampOffset = {0, 80}, .loopSound = "drierRub.mp3",
         .checkPoints = &kBeardPoints, .next = kEarRemover},
    });
    // Page 0 is the beard and ear-hair page, so the first entry below describes the change from 0
    // to 1.
    d.firstPage = 0;
    d.pages = {
        // 0 -> 1: the paste bowl pops open; the first page comes in through HaldiDone().
        {.out = {kTrimmer, kEarRemover}, .arrived = popPasteBowl},
        // 1 -> 2: the clay mask.
        {.out = {kMaskBowl, kMaskBrush, kShower, kTowel},
         .in = {{kShower, true}, {kTowel, true}, {kClayBowl}, {kClayBrush, false, true}},
         .arrived =
             [](SpaScene& s) {
                 s.panelTool(kClayBowl)->setOpacity(game::kMarker);
                 s.showHint(maskHint({185, 196}));
             }},
        // 2 -> 3: the steamer; the towel stops 60 left of its home.
        {.out = {kShower, kTowel, kClayBowl, kClayBrush}, .in = {{kTowel, true, false, -60}, {kSteamer, false, true}}},
        // 3 -> 4: the cucumbers.
        {.out = {kSteamer, kTowel},
         .in = {{kCucumberPlate}, {kSliceLeft, false, true}, {kSliceRight, false, true}},
         .arrived =
             [](SpaScene& s) {
                 s.panelTool(kCucumberPlate)->setOpacity(game::kMarker);
                 s.stepCount = 0;
             }},
        // 4 -> 5: the third mask.
        {.out = {kCucumberPlate, kSliceLeft, kSliceRight},
         .in = {{kShower, true}, {kTowel, true}, {kThirdBowl}, {kThirdBrush, false, true}},
         .arrived =
             [](SpaScene& s) {
                 s.panelTool(kThirdBowl)->setOpacity(game::kMarker);
                 // The clay page's arrival does not set this flag. Here it is raised by hand,
                 // after a page on which the cucumbers have changed the face by hiding the eye
                 // dust.
                 s.needSnapshot = true;
                 s.showHint(maskHint({185, 196}));
             }},
        // 5 -> 6: the spray.
        {.out = {kThirdBowl, kThirdBrush, kShower, kTowel}, .in = {{kSpray, false, true}}},
    };
    d.faceRect = {265, 490, 265, 300};
    d.threshold = 4;
    d.drops = {face(346, 616), face(355, 552), face(392, 558), face(442, 538), face(365, 491), face(403, 501),
               face(440, 494), face(379, 443), face(411, 433), face(444, 401), face(417, 393), face(494, 384),
               face(542, 415), face(573, 441), face(621, 463), face(588, 497), face(547, 516), face(557, 554),
               face(595, 556), face(636, 570), face(473, 674), face(519, 673), face(498, 642), face(499, 593),
               face(489, 542), face(515, 530)};
    return d;
}

}  // namespace

namespace spa {
const SpaDesign& groomSpaDesign() {
    // Built on the first call and then shared by every visit, so it must not hold anything that
    // belongs to one scene; the page callbacks get the scene as an argument.
    static const SpaDesign d = makeDesign();
    return d;
}
const std::vector<eng::Vec2>& groomFacePoints() { return kFacePoints; }
const std::vector<eng::Vec2>& groomUpperPoints() { return kUpperPoints; }
const std::vector<eng::Vec2>& groomBeardPoints() { return kBeardPoints; }
}  // namespace spa

GroomSpa::GroomSpa() : SpaScene(spa::groomSpaDesign()) {}

std::unique_ptr<eng::Scene> GroomSpa::createScene() { return game::createSceneOf<GroomSpa>(); }

bool GroomSpa::init() {
    addPasteBowl();  // stays closed (scale 0) until the ear hairs are done
    addHud();
    addBackground("GSBg.jpg");
    createBody();
    // With 0 no tool starts at its home. That is why the two tools of page 0 are placed by hand
    // right below, and why HaldiDone() has to slide the first four in.
    buildPanel(0);
    // Page 0: the trimmer and the ear-hair remover.
    panelTool(kTrimmer)->setPosition(home(kTrimmer));
    panelTool(kEarRemover)->setPosition(home(kEarRemover));
    panelTool(kTrimmer)->setOpacity(game::kArmed);
    // Needs the hint hand that createBody() makes, so it cannot move further up.
    showHint(kBeardHint);
    finishSetup();
    return true;
}

// Sprites are created from back to front: ear hairs and eye dust over the figure, then the mask,
// the beard, the cap, the closed lids and the slices. The figure and the beard use plain
// positions, while the other face parts go through face(), so the offset has to keep both sets
// lined up.
void GroomSpa::createBody() {
    character = createSprite(this, "GSboy2.png", {388, 490});
    earHairs.push_back(createSprite(this, "GSearHair1.png", face(286, 552)));
    earHairs.push_back(createSprite(this, "GSearHair2.png", face(702, 550)));
    eyeDust = createSprite(this, "GSeyeDust.png", face(498, 580));
    maskLayer = createSprite(this, "GSMask1.png", face(500, 537));
    maskLayer->setVisible(false);
    beard = createSprite(this, "GShair.png", {384, 529});
    // Comes after both the mask and the beard have been created and before the cap, which has to
    // stay above them.
    attachCoverage();
    cap = createSprite(this, "GScap.png", face(497, 773));
    eyeLids = createSprite(this, "GSeyeBlink.png", face(497, 603));
    eyeLids->setVisible(false);
    // The slices sit 84 to either side of base x 498, the centre of the eye dust: 498 - 84 = 414
    // and 498 + 84 = 582.
    eyeCucumbers[0] = createSprite(this, "GSCucumberUse.png", face(414, 586));
    eyeCucumbers[1] = createSprite(this, "GSCucumberUse.png", face(582, 586));
    for (eng::Sprite* c : eyeCucumbers) c->setVisible(false);
    createHintHand(spa::kHintZ);
    addDrops(design().drops);
}

// Brings in page 1, which has no `in` list in the table. All four tools slide left by pageSlideX()
// within one second. The brush alone carries the follow-up, so the opacities and the hint change
// when the tools have reached their places and not while they are moving.
void GroomSpa::HaldiDone() {
    pasteBowl = nullptr;  // the popup removes itself right after this call
    for (int i : {kMaskBowl, kShower, kTowel}) panelTool(i)->runAction(eng::MoveBy::create(1, {-pageSlideX(), 0}));
    panelTool(kMaskBrush)->runAction(eng::Sequence::create(
        eng::MoveBy::create(1, {-pageSlideX(), 0}), eng::CallFunc::create([this] {
            panelTool(kMaskBowl)->setOpacity(game::kMarker);
            panelTool(kMaskBrush)->setOpacity(game::kArmed);
            showHint(maskHint({219, 205}));
        })));
}

// Picks what belongs in the picture of the old look. Before the shower that is the figure with the
// mask on; before other tools it is the figure with eye dust and ear hairs, and for the trimmer
// the beard as well.
void GroomSpa::visitAll() {
    std::vector<eng::Node*> layers = {character};
    if (activeTool == kShower) {
        layers.push_back(maskLayer);
    } else {
        layers.push_back(eyeDust);
        if (activeTool == kTrimmer) layers.push_back(beard);
        layers.insert(layers.end(), earHairs.begin(), earHairs.end());
    }
    // Must come before the switch: the trimmer case hides the beard and the shower case the mask,
    // and both have to be in the picture of the old look first.
    takeSnapshot(layers, activeTool);
    switch (activeTool) {
        case kTrimmer: beard->setVisible(false); break;
        case kMaskBrush: maskLayer->setVisible(true); break;
        case kClayBrush:
            // The second mask picture sits 20 lower than the first, so base y 537 becomes 517. The
            // move is relative and nothing undoes it; the third mask relies on it, so the clay
            // mask has to come first and this case must run once per visit.
            maskLayer->setPositionY(maskLayer->position().y - 20);
            maskLayer->setTexture("GSMask2.png");
            maskLayer->setVisible(true);
            break;
        case kThirdBrush:  // still 20 lower
            maskLayer->setTexture("GSMask3.png");
            maskLayer->setVisible(true);
            break;
        case kShower: maskLayer->setVisible(false); break;
        default: break;
    }
}

// The trimmer names the ear remover as its next tool; this adds the matching hint. Other tools
// need no extra hint here.
void GroomSpa::revealFollowUp(int tool) {
    if (tool == kTrimmer) showHint(kEarHint);
}

// The dust leaves while the slices cover the eyes, so its disappearance is not seen.
void GroomSpa::bothCucumbersPlaced() { eyeDust->setVisible(false); }

// The ear remover is the last tool of page 0, so the last plucked hair leads to the page change
// that opens the paste bowl. In the bride's scene the same call arms the spray on the same page
// instead.
void GroomSpa::pluckDone() { toolsMoving(); }

// ---------------------------------------------------------------- the built-in player

void registerGroomSpaScript() {
    game::registerPlayScript("GroomSpa", [] {
        game::PlayScript s;
        auto* scene = dynamic_cast<GroomSpa*>(spa::runningSpa());
        // With another scene running the script stays empty. Otherwise the positions below are
        // read once, while the script is being built.
        if (!scene) return s;
        auto home = [scene](int i) { return scene->home(i); };
        std::vector<eng::Vec2> drops = spa::dropPlaces(*scene);
        std::vector<eng::Vec2> ears;
        for (eng::Sprite* h : scene->earHairs) ears.push_back(h->position());
        // One round of brush, shower and towel. It captures the locals by reference, which holds
        // because it is called only while the script is being built. The shower is led over
        // kFacePoints after every mask, since it is one tool with one list, while the brush's
        // points depend on the mask.
        auto wash = [&](int brush, const std::vector<eng::Vec2>& brushPoints) {
            spa::waitForTool(s, brush, 20);
            spa::rubOver(s, *scene, brush, home(brush), brushPoints);
            spa::waitForTool(s, kShower);
            spa::rubOver(s, *scene, kShower, home(kShower), kFacePoints);
            spa::waitForTool(s, kTowel);
            spa::rubOver(s, *scene, kTowel, home(kTowel), drops, 2, 0.1);
        };

        spa::waitForTool(s, kTrimmer);
        spa::rubOver(s, *scene, kTrimmer, home(kTrimmer), kBeardPoints);
        spa::waitForTool(s, kEarRemover);
        spa::rubOver(s, *scene, kEarRemover, home(kEarRemover), ears, 2, 0.4);
        // The paste comes after the ear hairs here, because the popup stays closed until page 0 is
        // finished.
        addPasteBowlSteps(s, kSpaBowlDesign);
        wash(kMaskBrush, kFacePoints);
        wash(kClayBrush, kUpperPoints);
        spa::waitForTool(s, kSteamer, 20);
        spa::holdOverFace(s, *scene, kSteamer, home(kSteamer), 2.5);
        spa::waitForTool(s, kTowel);
        // On the steamer page the towel stands 60 left of its home, as its page entry says, so it
        // has to be picked up there.
        spa::rubOver(s, *scene, kTowel, home(kTowel) - eng::Vec2{60, 0}, drops, 2, 0.1);
        spa::waitForTool(s, kSliceLeft, 20);
        spa::rubOver(s, *scene, kSliceLeft, home(kSliceLeft), {scene->eyeCucumbers[0]->position()}, 1, 0.8);
        spa::waitForTool(s, kSliceRight);
        spa::rubOver(s, *scene, kSliceRight, home(kSliceRight), {scene->eyeCucumbers[1]->position()}, 1, 0.8);
        // The third mask's page brings the towel back without the shift of -60, so the ordinary
        // round with the towel at its home fits again.
        wash(kThirdBrush, kUpperPoints);
        spa::waitForTool(s, kSpray, 20);
        spa::holdOverFace(s, *scene, kSpray, home(kSpray), 2.5);
        spa::finishThroughNext(s);
        return s;
    });
}
