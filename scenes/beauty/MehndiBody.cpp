/*
 * Supplies the data that tells a hand mehndi level from a foot one: two constant tables of
 * pictures, positions, check points and ornament categories, and a selector that picks between
 * them by the global isHandMehndi. Two helpers go with the tables: one lays out a horizontal
 * button strip, the other turns a table's one-number picture format into a file name. Each table
 * is built on the first call that asks for it and then shared by reference, so code that reads the
 * tables can serve both bodies without branching on which it has.
 */
#include "scenes/beauty/MehndiBody.h"

#include <cstdio>

#include "app/GameState.h"
#include "app/Helpers.h"

namespace {

// resources: %d=1..4 %d=1..10 picked
const char* const kHandOrnaments = "OVuse%d%d.png";
// resources: %d=1..4 %d=1..10
const char* const kHandOrnamentThumbs = "OVthumb%d%d.png";
// resources: %d=1,2,4 %d=1..10 picked
const char* const kFootOrnaments = "LOVuse%d%d.png";
// resources: %d=1,2,4 %d=1..10
const char* const kFootOrnamentThumbs = "LOVthumb%d%d.png";

}  // namespace

// The nail and cloth entries have a null file name because the hand has neither, so a reader must
// test the name before loading a picture. workA and workB are the same area here, while the foot
// has one for each foot. traceThreshold is about a fifth of the check points in both tables (7 of
// 33 here, 14 of 68 for the foot), so adding or removing points shifts that share unless the
// threshold moves too.
const MehndiBody& handMehndi() {
    static const MehndiBody b{
        .background = "HMBg.jpg",
        .shadow = {"HMHandShadow.png", {375, 713}},
        .body = {"HMHand.png", {378, 728}},
        // resources: %d=1..10 picked
        .pasteFormat = "HMMehndi%d.png",
        // resources: %d=1..10 picked
        .stainFormat = "HMRedMehndi%d.png",
        // resources: %d=1..10
        .thumbFormat = "HMMehndiThumb%d.png",
        .designAt = {384, 651},
        .hasToePart = false,
        .toePartAt = {},
        .nail = {nullptr, {}},
        .cloth = {nullptr, {}},
        .choiceBursts = {{390, 686}},
        // thumb and wrist first, then the back of the hand, then up the fingers
        .tracePoints = {{174, 552}, {210, 656}, {266, 344}, {283, 423}, {297, 506}, {240, 600}, {330, 350},
                        {400, 350}, {470, 350}, {340, 430}, {420, 430}, {490, 440}, {330, 520}, {400, 510},
                        {480, 520}, {300, 600}, {400, 600}, {480, 600}, {320, 680}, {420, 680}, {500, 660},
                        {300, 760}, {300, 840}, {300, 906}, {370, 800}, {368, 880}, {445, 770}, {450, 860},
                        {520, 750}, {535, 810}, {560, 840}, {455, 900}, {368, 760}},
        .traceThreshold = 7,
        .dropPositions = {{325, 922}, {436, 918}, {385, 871}, {307, 805}, {384, 791}, {230, 600}, {205, 630},
                          {300, 350}, {380, 340}, {460, 350}, {330, 450}, {440, 460}, {290, 560}, {380, 560},
                          {470, 560}, {495, 480}, {320, 660}, {450, 650}, {505, 640}, {300, 880}, {367, 910},
                          {452, 860}, {520, 760}, {540, 840}, {368, 720}, {445, 760}},
        .workA = {170, 230, 450, 730},
        .workB = {170, 230, 450, 730},
        .toolBursts = {{384, 666}},
        .ornaments = {{1, "OVTool1.png", {100, 208}, "OVuse11.png", {385, 649}},
                      {2, "OVTool2.png", {250, 180}, "OVuse21.png", {283, 452}},
                      {3, "OVTool3.png", {457, 148}, "OVuse310.png", {393, 957}},
                      {4, "OVTool4.png", {671, 166}, "OVuse41.png", {374, 351}}},
        .categories = {{1, kHandOrnamentThumbs, {{386, 662}}},   // haath phool
                       {2, kHandOrnamentThumbs, {{280, 444}}},   // thumb ring
                       {3, kHandOrnamentThumbs, {{384, 954}}},   // finger rings
                       {4, kHandOrnamentThumbs, {{376, 220}}}},  // bangles
        .ornamentFormat = kHandOrnaments,
    };
    // The table is a function-local static, so the reference stays valid until the program ends
    // and callers may keep it.
    return b;
}

const MehndiBody& footMehndi() {
    static const MehndiBody b{
        .background = "LMBg.jpg",
        .shadow = {"LMLegShadow.png", {379, 630}},
        .body = {"LMLeg.png", {378, 627}},
        // resources: %d=0..10 picked
        .pasteFormat = "LMMehndi%d.png",
        // resources: %d=0..10 picked
        .stainFormat = "LMRedMehndi%d.png",
        // resources: %d=1..10
        .thumbFormat = "LMMehndiThumb%d.png",
        .designAt = {378, 664},
        .hasToePart = true,
        .toePartAt = {378, 270},
        .nail = {"LMNail0.png", {378, 630}},
        .cloth = {"LMcloth.png", {379, 1000}},
        .choiceBursts = {{250, 567}, {506, 567}},
        // round the toes of both feet, then up each foot to the ankle
        .tracePoints = {{129, 329}, {156, 284}, {195, 246}, {239, 223}, {301, 230}, {627, 329}, {600, 284},
                        {561, 246}, {517, 223}, {455, 230}, {215, 300}, {265, 300}, {300, 300}, {541, 300},
                        {491, 300}, {456, 300}, {170, 360}, {230, 360}, {290, 360}, {586, 360}, {526, 360},
                        {466, 360}, {170, 430}, {230, 430}, {290, 430}, {586, 430}, {526, 430}, {466, 430},
                        {170, 500}, {230, 500}, {290, 500}, {586, 500}, {526, 500}, {466, 500}, {170, 570},
                        {230, 570}, {290, 570}, {586, 570}, {526, 570}, {466, 570}, {170, 640}, {230, 640},
                        {290, 640}, {586, 640}, {526, 640}, {466, 640}, {190, 710}, {240, 710}, {290, 710},
                        {566, 710}, {516, 710}, {466, 710}, {190, 780}, {240, 780}, {290, 780}, {566, 780},
                        {516, 780}, {466, 780}, {195, 850}, {240, 850}, {285, 850}, {561, 850}, {516, 850},
                        {471, 850}, {205, 910}, {270, 910}, {551, 910}, {486, 910}},
        .traceThreshold = 14,
        .dropPositions = {{198, 887}, {270, 895}, {226, 844}, {286, 839}, {211, 775}, {558, 887}, {486, 895},
                          {530, 844}, {470, 839}, {545, 775}, {170, 380}, {230, 380}, {290, 380}, {586, 380},
                          {526, 380}, {466, 380}, {170, 450}, {230, 450}, {290, 450}, {586, 450}, {526, 450},
                          {466, 450}, {170, 520}, {230, 520}, {290, 520}, {586, 520}, {526, 520}, {466, 520},
                          {170, 590}, {230, 590}, {290, 590}, {586, 590}, {526, 590}, {466, 590}, {170, 660},
                          {230, 660}, {290, 660}, {586, 660}, {526, 660}, {466, 660}, {190, 720}, {240, 720},
                          {290, 720}, {566, 720}, {516, 720}, {466, 720}, {240, 340}, {516, 340}, {200, 620},
                          {556, 620}, {556, 760}},
        .workA = {126, 300, 210, 590},
        .workB = {420, 300, 210, 590},
        .toolBursts = {{250, 567}, {506, 567}},
        // The foot has no category 3.
        .ornaments = {{1, "LOVthumb11.png", {389, 163}, "LOVuse12.png", {376, 524}},
                      {2, "LOVthumb21.png", {145, 161}, "LOVuse210.png", {378, 326}},
                      {4, "LOVthumb41.png", {588, 157}, "LOVuse41.png", {379, 819}}},
        .categories = {{1, kFootOrnamentThumbs, {{257, 491}, {502, 498}}},   // instep chains
                       {2, kFootOrnamentThumbs, {{164, 336}, {593, 333}}},   // toe rings
                       {4, kFootOrnamentThumbs, {{247, 830}, {517, 840}}}},  // anklets
        .ornamentFormat = kFootOrnaments,
    };
    return b;
}

// The flag is read on every call, so a reference obtained earlier keeps pointing at the old body
// if the flag changes.
const MehndiBody& mehndiBody() { return isHandMehndi ? handMehndi() : footMehndi(); }

// Only the height and the corner vary between strips. The layout is worked out for a 768-wide
// screen and then passed through game::acrossFrame, so callers receive that result and not the raw
// numbers below.
game::StripLayout mehndiStrip(float height, eng::Vec2 corner) {
    // The container is 1.95 * 768 = 1497.6 wide. Ten buttons run from x 90 to 90 + 9 * 150 = 1440,
    // which leaves about 58 after the last centre; more buttons or a wider step need a larger
    // kInnerWidths.
    constexpr float kScreenWidth = 768, kInnerWidths = 1.95f, kFirstButtonX = 90, kButtonStepX = 150;
    return game::acrossFrame({.corner = corner,
                              .view = {kScreenWidth, height},
                              .inner = {kInnerWidths * kScreenWidth, height},
                              .direction = eng::ScrollView::Direction::Horizontal,
                              .bounce = false,
                              .first = {kFirstButtonX, height / 2},
                              .step = {kButtonStepX, 0}});
}

// The format must hold exactly one %d, as the paste, stain and thumbnail formats do. The ornament
// formats take two numbers and must not come through here, since snprintf would read an argument
// that was never passed. Number 0 has a picture only among the foot's paste and stain files.
std::string mehndiPicture(const char* format, int n) {
    char name[64];
    // The size limit makes snprintf cut a name after 63 characters instead of overrunning the
    // buffer; LMRedMehndi10.png needs just 17.
    std::snprintf(name, sizeof name, format, n);
    return name;
}
