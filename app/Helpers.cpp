#include "app/Helpers.h"

#include <cstdio>

#include "app/GameState.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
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

void fillSideBands(eng::Sprite* picture) {
    if (!picture || iSx >= 1 || !picture->texture()) return;
    eng::Size s = picture->contentSize();
    // The mirrors follow the picture's opacity (a veil at 100 stays a veil in the bands).
    picture->setCascadeOpacity(true);
    // Each mirror is a full picture wide: enough for any band (a band is narrower than the picture).
    for (float x : {-0.5f * s.width, 1.5f * s.width}) {
        auto mirror = eng::Sprite::createWithTexture(picture->texture());
        mirror->setTextureRect(picture->textureRect());
        mirror->setFlippedX(!picture->isFlippedX());
        mirror->setPosition(x, 0.5f * s.height);
        picture->addChild(std::move(mirror));
    }
}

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
