#include "scenes/beauty/BrideFace.h"

#include <cstdio>
#include <string>

#include "app/GameState.h"
#include "app/Helpers.h"
#include "engine/scene/Sprite.h"

namespace bride {

namespace {

// One layer of the face, bottom to top: a fixed picture, or the layer of a makeup category (0 = fixed).
struct FaceLayer {
    const char* fixedPicture;
    int category;
    eng::Vec2 at;
    bool shownInMakeup;  // categories 4, 5, 7 and 8 wait for the player's first choice
};

const FaceLayer kLayers[] = {
    {"MVeyeWhite.png", 0, {309, 704}, true},
    {nullptr, 2, {311, 704}, true},   // eye colour, seen through the face's eye openings
    {"MVbody.png", 0, {316, 191}, true},
    {"MVface.png", 0, {312, 715}, true},
    {nullptr, 5, {312, 559}, false},  // lips and blush
    {nullptr, 4, {314, 723}, false},  // eye shadow
    {"MVeyeLiner.png", 0, {313, 708}, true},
    {nullptr, 6, {311, 520}, true},   // necklace
    {nullptr, 8, {305, 553}, false},  // earrings
    {nullptr, 7, {313, 788}, false},  // maang tikka
    {nullptr, 3, {312, 713}, true},   // brows and lashes
    {nullptr, 1, {261, 441}, true},   // hair and dupatta
};

std::string itemFile(int category, int item) {
    char name[32];
    // resources: %d=1..8 %d=0..10 picked
    std::snprintf(name, sizeof name, "MVuse%d%d.png", category, item);
    return name;
}

}  // namespace

void showItem(eng::Sprite* layer, int category, int item) {
    if (!layer) return;
    layer->setTexture(itemFile(category, item));
    layer->setVisible(true);
}

std::array<eng::Sprite*, kMakeupCategories + 1> createFace(eng::Node* parent, const FaceOptions& options) {
    std::array<eng::Sprite*, kMakeupCategories + 1> layers{};
    for (const FaceLayer& l : kLayers) {
        if (l.fixedPicture && !options.withBody && std::string(l.fixedPicture) == "MVbody.png") continue;
        eng::Vec2 at{l.at.x + options.shiftX, l.at.y};
        if (l.fixedPicture) {
            createSprite(parent, l.fixedPicture, at);
            continue;
        }
        eng::Sprite* s = createSprite(parent, itemFile(l.category, SetItem[l.category]), at);
        s->setVisible(options.allCategoriesShown || l.shownInMakeup);
        layers[l.category] = s;
    }
    return layers;
}

}  // namespace bride
