#include "app/Helpers.h"

#include <algorithm>
#include <cstdio>

#include "app/GameState.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos) {
    auto* s = parent->addChild(eng::Sprite::create(file));
    s->setPosition(pos);
    return s;
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos, int z) {
    auto* s = parent->addChild(eng::Sprite::create(file), z);
    s->setPosition(pos);
    return s;
}

unsigned playSound(const std::string& name) { return eng::AudioEngine::get().playEffect(name, false, 1.0f, 0.0f, 1.0f); }

void tapSound() { playSound("tap button.mp3"); }

void buttonSound() { playSound("Other button.mp3"); }

void particleSound() {
    char name[32];
    // resources: %d=1..4
    std::snprintf(name, sizeof name, "particleSound%d.mp3", static_cast<int>(eng::random().next() & 3) + 1);
    playSound(name);
}

void appriciation() {
    static const char* voices[7] = {"awsome.mp3", "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                    "perfect.mp3", "weldone.mp3", "wow.mp3"};
    playSound(voices[eng::random().next() % 7]);
}

float sideBand() { return iSx > 0 && iSx < 1 ? 384.f * (1.f / iSx - 1.f) : 0.f; }
float frameLeft() { return -sideBand(); }
float frameRight() { return 768.f + sideBand(); }

namespace {

// From a node's space into its scene's root layer (the layer that scales itself to the screen last, so its
// own scale is left out): a scene's set-up runs before the layer joins its scene, and a popup's before
// the popup joins its host layer, and both stand unscaled inside it.
eng::Affine toRootLayer(const eng::Node* n) {
    eng::Affine m = eng::Affine::identity();
    auto isRootLayer = [](const eng::Node* p) {
        return !p->parent() || dynamic_cast<const eng::Scene*>(p->parent()) != nullptr;
    };
    for (const eng::Node* p = n; !isRootLayer(p); p = p->parent()) m = p->localTransform() * m;
    return m;
}

// A piece of `picture` stretched over [x0, x1] of its own space: its texture's `column` (2 pixels wide).
void addEdgePiece(eng::Sprite* picture, float x0, float x1, float column) {
    eng::Rect tex = picture->textureRect();
    auto piece = eng::Sprite::createWithTexture(picture->texture());
    piece->setTextureRect({column, tex.origin.y, 2, tex.size.height});
    piece->setAnchorPoint({0, 0});
    piece->setPosition(x0, 0);
    eng::Size pieceSize = piece->contentSize();
    piece->setScale((x1 - x0) / pieceSize.width, picture->contentSize().height / pieceSize.height);
    picture->addChild(std::move(piece), -1);
}

}  // namespace

void extendToFrameEdges(eng::Sprite* picture) {
    if (!picture || !picture->texture() || sideBand() <= 0) return;
    eng::Affine toLocal = toRootLayer(picture).inverse();
    eng::Size size = picture->contentSize();
    eng::Rect tex = picture->textureRect();
    if (size.width <= 0 || tex.size.width < 2 || tex.size.height <= 0) return;
    // The frame edges in the picture's own space, taken at its middle row (pictures here are not turned).
    float left = toLocal.apply({frameLeft(), 0}).x, right = toLocal.apply({frameRight(), 0}).x;
    if (left > right) std::swap(left, right);
    float leftColumn = tex.origin.x, rightColumn = tex.origin.x + tex.size.width - 2;
    if (picture->isFlippedX()) std::swap(leftColumn, rightColumn);
    // Slightly into the picture, so no seam of background shows between a piece and the picture.
    constexpr float kOverlap = 1;
    picture->setCascadeOpacity(true);
    if (left < 0) addEdgePiece(picture, left - 1, kOverlap, leftColumn);
    if (right > size.width) addEdgePiece(picture, size.width - kOverlap, right + 1, rightColumn);
}

void fillSideBands(eng::Sprite* picture) { extendToFrameEdges(picture); }

namespace {

// The press bounce as one action that remembers the node's rest scale, so a bounce restarted in the
// middle of another dips from and returns to the same rest scale instead of the already dipped one.
class PressBounce : public eng::ActionInterval {
public:
    static constexpr int kTag = 0x5E11;  // marks the bounce among a node's actions
    static constexpr double kHalf = 0.2;
    static constexpr float kDip = 0.1f;

    static std::unique_ptr<PressBounce> create(float restX, float restY) {
        return std::unique_ptr<PressBounce>(new PressBounce(restX, restY));
    }
    void update(double t) override {
        // Down over the first half, back over the second.
        float depth = kDip * static_cast<float>(t < 0.5 ? 2 * t : 2 * (1 - t));
        target_->setScale(restX_ - depth, restY_ - depth);
    }
    void stop() override {
        // Stopped early (by a new bounce or by the scene), the node goes back to rest, never stays dipped.
        if (target_ && !isDone()) target_->setScale(restX_, restY_);
        eng::ActionInterval::stop();
    }
    std::unique_ptr<eng::Action> clone() const override { return create(restX_, restY_); }
    float restX() const { return restX_; }
    float restY() const { return restY_; }

private:
    PressBounce(float x, float y) : eng::ActionInterval(2 * kHalf), restX_(x), restY_(y) { setTag(kTag); }
    float restX_, restY_;
};

}  // namespace

void SimpleEffect(eng::Node* node) {
    if (!node) return;
    float sx = node->scaleX(), sy = node->scaleY();
    if (auto* running = dynamic_cast<PressBounce*>(node->actionByTag(PressBounce::kTag))) {
        sx = running->restX();
        sy = running->restY();
        node->stopAction(running);
    }
    auto bounce = PressBounce::create(sx, sy);
    node->runAction(std::move(bounce));
}
