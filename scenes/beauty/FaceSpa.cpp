/*
 * Describes the bride's spa as data and supplies the scene-specific parts that SpaScene calls back
 * into. makeDesign() lists the tools, the page changes and the towel's drops once; the constructor
 * hands that table to SpaScene. init() builds the popup, figure and panel, and HaldiDone() then
 * makes the first mask tools available. During a step visitAll() photographs the old look and
 * switches the sprites to the new one. Tool numbers tie it all together, since the table, the
 * pages, visitAll() and the play script use the same indices.
 */
#include "scenes/beauty/FaceSpa.h"

#include <cstdio>

#include "app/Autoplay.h"
#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "scenes/beauty/PasteBowl.h"

namespace {

using spa::Role;

// Tool numbers of the bride's panel.
enum : int {
    // These numbers are positions in SpaDesign::tools, so the enum and the table must keep the
    // same order. openingTools() has to fill 0 to 3, because the entries inserted after it start
    // at kRoseBowl, 4.
    kMaskBowl = 0, kMaskBrush = 1, kShower = 2, kTowel = 3, kRoseBowl = 4, kRoseBrush = 5, kSteamer = 6,
    kCucumberPlate = 7, kSliceLeft = 8, kSliceRight = 9, kTweezers = 10, kSpray = 11,
};

// Both masks and both washes are measured on the same points over the face.
const std::vector<eng::Vec2> kCheckPoints = {
    {283, 759}, {334, 793}, {400, 795}, {464, 761}, {339, 764}, {417, 766}, {345, 734}, {401, 733}, {358, 687},
    {390, 683}, {371, 652}, {362, 614}, {377, 602}, {229, 657}, {279, 642}, {332, 642}, {245, 602}, {285, 605},
    {337, 600}, {266, 548}, {315, 554}, {295, 513}, {329, 523}, {341, 478}, {362, 502}, {395, 477}, {416, 532},
    {466, 528}, {440, 554}, {479, 558}, {413, 590}, {456, 594}, {494, 592}, {414, 630}, {463, 628}, {510, 657},
};

// One point per stray hair, in the order of the picture numbers: the first four lie on the left
// brow (x 283 to 344), the last four on the right (x 405 to 471).
const eng::Vec2 kHairPoints[FaceSpa::kHairCount] = {{344, 735}, {310, 747}, {283, 742}, {313, 728},
                                                     {405, 731}, {439, 748}, {464, 745}, {471, 734}};

// Fingertip points: the brush is taken from its place and drawn across the face.
const game::HintGesture kMaskHint =
    game::HintGesture::demo({219, 205}, {273, 616}, {{440, 620}, {273, 616}, {440, 620}}, 0.4f, eng::Vec2{219, 205});

// Bowls and the cucumber plate get no role and no held picture; they only stand in the panel.
// `.bowl` and `.next` are tool numbers in this same table, so inserting a tool in the middle means
// renumbering the enum. The tools keep the address of kCheckPoints, not a copy, so that list must
// live as long as the design.
spa::SpaDesign makeDesign() {
    spa::SpaDesign d;
    d.tools = spa::openingTools(432, &kCheckPoints);
    d.tools.insert(d.tools.end(), {
        {.panelFile = "SVtool41.png", .home = {138, 206}},
        {.panelFile = "SVtool4.png", .home = {193, 231}, .role = Role::MaskBrush, .heldFile = "SVuseTool4.png",
         .heldRotation = -40, .pickOffset = {0, 45}, .moveOffset = {0, 45}, .probeOffset = {45, 150},
         .stampOffset = {45, 150}, .rubSound = "MaskSfx.mp3", .rubGuard = 0.42f, .checkPoints = &kCheckPoints,
         .bowl = kRoseBowl, .next = kShower},
        {.panelFile = "SVtool5.png", .home = {207, 247}, .role = Role::Steamer, .heldFile = "SVuseTool5.png",
         .pickOffset = {0, 100}, .moveOffset = {0, 100}, .probeOffset = {0, 150}, .loopSound = "drierRub.mp3"},
        {.panelFile = "SVtool6.png", .home = {384, 184}},
        {.panelFile = "SVtool7.png", .home = {338, 187}, .role = Role::Cucumber, .heldFile = "SVuseTool6.png",
         .pickOffset = {0, 100}, .moveOffset = {0, 100}, .probeOffset = {0, 100}, .closesEyes = true},
        {.panelFile = "SVtool8.png", .home = {416, 186}, .role = Role::Cucumber, .heldFile = "SVuseTool6.png",
         .pickOffset = {0, 100}, .moveOffset = {0, 100}, .probeOffset = {0, 100}, .closesEyes = true},
        {.panelFile = "SVtool9.png", .home = {178, 182}, .role = Role::Plucker, .heldFile = "SVuseTool9.png",
         .pickOffset = {-5, 30}, .moveOffset = {-5, 30}, .probeOffset = {-5, 80}, .loopSound = "Twizzer.mp3"},
        {.panelFile = "SVtool10.png", .home = {557, 230}, .role = Role::Spray, .heldFile = "SVuseTool10.png",
         .pickOffset = {0, 100}, .moveOffset = {0, 100}, .probeOffset = {0, 150}, .loopSound = "spray.mp3"},
    });
    // The first entry of `pages` describes the change from page 1 to 2, so the numbering starts at
    // 1 here. The groom's table starts at 0 because it has an extra page before the paste.
    d.firstPage = 1;
    d.pages = {
        // 1 -> 2: the rose mask.
        {.out = {kMaskBowl, kMaskBrush, kShower, kTowel},
         .in = {{kShower, true}, {kTowel, true}, {kRoseBowl}, {kRoseBrush, false, true}},
         .arrived =
             [](SpaScene& s) {
                 // The design is shared and outlives any one scene, so these callbacks capture
                 // nothing and work on the scene passed to them.
                 s.panelTool(kRoseBowl)->setOpacity(game::kMarker);
                 s.showHint(kMaskHint);
             }},
        // 2 -> 3: the steamer; the towel stops 60 left of its home.
        {.out = {kShower, kTowel, kRoseBowl, kRoseBrush}, .in = {{kTowel, true, false, -60}, {kSteamer, false, true}}},
        // 3 -> 4: the cucumbers.
        {.out = {kSteamer, kTowel},
         .in = {{kCucumberPlate}, {kSliceLeft, false, true}, {kSliceRight, false, true}},
         .arrived =
             [](SpaScene& s) {
                 s.panelTool(kCucumberPlate)->setOpacity(game::kMarker);
                 // Steps counted on earlier pages must not carry over into the cucumber page, so
                 // the count starts again from 0.
                 s.stepCount = 0;
             }},
        // 4 -> 5: the tweezers, with the spray waiting dimmed beside them.
        {.out = {kCucumberPlate, kSliceLeft, kSliceRight}, .in = {{kSpray}, {kTweezers, false, true}}},
    };
    d.faceRect = {265, 470, 230, 320};
    d.threshold = 8;
    d.drops = {{226, 684}, {517, 694}, {357, 741}, {387, 744}, {374, 709}, {377, 666}, {370, 619},
               {240, 643}, {278, 638}, {320, 628}, {270, 595}, {310, 595}, {286, 556}, {311, 531},
               {342, 504}, {375, 501}, {406, 518}, {428, 535}, {458, 546}, {418, 582}, {451, 583},
               {483, 584}, {417, 626}, {453, 640}, {477, 626}, {503, 650}};
    return d;
}

}  // namespace

namespace spa {
const SpaDesign& faceSpaDesign() {
    // Built on the first call and then kept for the whole run, so the reference given to SpaScene
    // stays valid from one visit to the next.
    static const SpaDesign d = makeDesign();
    return d;
}
const std::vector<eng::Vec2>& faceSpaCheckPoints() { return kCheckPoints; }
}  // namespace spa

FaceSpa::FaceSpa() : SpaScene(spa::faceSpaDesign()) {}

std::unique_ptr<eng::Scene> FaceSpa::createScene() { return game::createSceneOf<FaceSpa>(); }

bool FaceSpa::init() {
    // The popup must exist before the next line runs an action on it. One second of delay and 0.3
    // of growing make it fully open after 1.3 seconds.
    addPasteBowl();
    // The popup pops open from the middle a second after the scene appears.
    pasteBowl->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::ScaleTo::create(0.3, 1)));
    addHud();
    addBackground("SVbg.jpg");
    createBody();
    // Passing 4 leaves tools 0 to 3 at their homes from the start, which is why HaldiDone() only
    // changes opacities and slides nothing in.
    buildPanel(kRoseBowl);
    // Until the paste is ready the first page shows no tool to take.
    panelTool(kMaskBowl)->setOpacity(0);
    panelTool(kMaskBrush)->setOpacity(0);
    finishSetup();
    return true;
}

// Sprites are created from back to front: hairs over the face, the mask over the hairs, the towel
// over the mask, the slices over the closed lids. Changing the order changes what covers what. The
// mask, lids and slices start hidden and are shown when their step comes.
void FaceSpa::createBody() {
    character = createSprite(this, "SVcharacter.png", {373, 455});
    for (int i = 0; i < kHairCount; ++i) {
        char name[24];
        // resources: %d=1..8
        std::snprintf(name, sizeof name, "SVeyeBrow%d.png", i + 1);
        strayHairs.push_back(createSprite(this, name, kHairPoints[i]));
    }
    maskLayer = createSprite(this, "SVmask1.png", {378, 637});
    maskLayer->setVisible(false);
    // Called between the mask and the head towel, after maskLayer has been created and before
    // anything that must stay above it.
    attachCoverage();
    headTowel = createSprite(this, "SVtowel.png", {364, 863});
    eyeLids = createSprite(this, "SVeyeBlink.png", {371, 691});
    eyeLids->setVisible(false);
    dust = createSprite(this, "SVdust.png", {365, 607});
    eyeCucumbers[0] = createSprite(this, "SVuseTool6.png", {288, 683});
    eyeCucumbers[1] = createSprite(this, "SVuseTool6.png", {460, 683});
    for (eng::Sprite* c : eyeCucumbers) c->setVisible(false);
    createHintHand(spa::kHintZ);
    addDrops(design().drops);
}

void FaceSpa::HaldiDone() {
    // Dropping the pointer here keeps the scene from holding on to a popup that is about to be
    // gone.
    pasteBowl = nullptr;  // the popup removes itself right after this call
    panelTool(kMaskBowl)->setOpacity(game::kArmed);
    panelTool(kMaskBrush)->setOpacity(game::kArmed);
    showHint(kMaskHint);
}

// Picks what belongs in the picture of the old look. Before a mask that is the face with its dust
// and stray hairs; before the shower it is the face with the mask on. Other tools get the plain
// figure.
void FaceSpa::visitAll() {
    std::vector<eng::Node*> layers = {character};
    if (activeTool == kMaskBrush || activeTool == kRoseBrush) {
        layers.push_back(dust);
        layers.insert(layers.end(), strayHairs.begin(), strayHairs.end());
    } else if (activeTool == kShower) {
        layers.push_back(maskLayer);
    }
    // The snapshot has to come before the switch below. Once the shower case has hidden the mask,
    // or the rose case the dust, they could no longer be caught in the picture of the old look.
    takeSnapshot(layers, activeTool);
    switch (activeTool) {
        case kMaskBrush: maskLayer->setVisible(true); break;
        case kRoseBrush:
            // The second mask picture sits 4 further left, so x goes from 378 to 374. The shift is
            // relative to the current position, so this case must run once per visit.
            maskLayer->setPositionX(maskLayer->position().x - 4);
            maskLayer->setTexture("SVmask2.png");
            maskLayer->setVisible(true);
            dust->setVisible(false);  // the rose mask takes the dust with it
            break;
        case kShower: maskLayer->setVisible(false); break;
        default: break;
    }
}

// The spray came in together with the tweezers but dimmed; the last plucked hair is what makes it
// usable.
void FaceSpa::pluckDone() { panelTool(kSpray)->setOpacity(game::kArmed); }

// ---------------------------------------------------------------- the built-in player

void registerFaceSpaScript() {
    game::registerPlayScript("FaceSpa", [] {
        game::PlayScript s;
        auto* scene = dynamic_cast<FaceSpa*>(spa::runningSpa());
        // With another scene running the script stays empty. The scene pointer and the positions
        // below are read once, while the script is being built, so the steps belong to this very
        // scene.
        if (!scene) return s;
        auto home = [scene](int i) { return scene->home(i); };
        std::vector<eng::Vec2> drops = spa::dropPlaces(*scene);
        std::vector<eng::Vec2> hairs;
        for (eng::Sprite* h : scene->strayHairs) hairs.push_back(h->position());

        addPasteBowlSteps(s, kSpaBowlDesign);
        // Both masks follow the same round of brush, shower and towel; the brush and shower are
        // led over the check points, the towel over the places of the drops.
        for (int brush : {kMaskBrush, kRoseBrush}) {
            // The value 20 goes to the first tool after the mixing or a page change, where more
            // has to happen before it is ready; tools later on the same page use the default.
            spa::waitForTool(s, brush, 20);
            spa::rubOver(s, *scene, brush, home(brush), kCheckPoints);
            spa::waitForTool(s, kShower);
            spa::rubOver(s, *scene, kShower, home(kShower), kCheckPoints);
            spa::waitForTool(s, kTowel);
            spa::rubOver(s, *scene, kTowel, home(kTowel), drops, 2, 0.1);
        }
        spa::waitForTool(s, kSteamer, 20);
        spa::holdOverFace(s, *scene, kSteamer, home(kSteamer), 2.5);
        spa::waitForTool(s, kTowel);
        // On the steamer page the towel stands 60 left of its home, as its page entry says, so it
        // has to be picked up there.
        spa::rubOver(s, *scene, kTowel, home(kTowel) - eng::Vec2{60, 0}, drops, 2, 0.1);
        spa::waitForTool(s, kSliceLeft, 20);
        // A slice has a single target: the position of the hidden cucumber sprite for that eye.
        spa::rubOver(s, *scene, kSliceLeft, home(kSliceLeft), {scene->eyeCucumbers[0]->position()}, 1, 0.8);
        spa::waitForTool(s, kSliceRight);
        spa::rubOver(s, *scene, kSliceRight, home(kSliceRight), {scene->eyeCucumbers[1]->position()}, 1, 0.8);
        spa::waitForTool(s, kTweezers, 20);
        spa::rubOver(s, *scene, kTweezers, home(kTweezers), hairs, 2, 0.2);
        spa::waitForTool(s, kSpray);
        spa::holdOverFace(s, *scene, kSpray, home(kSpray), 2.5);
        spa::finishThroughNext(s);
        return s;
    });
}
