/*
 * Holds the frame list for picture animations and plays it on a sprite. Animate takes its length
 * from the Animation when it is built and looks up the textures when it starts; each update then
 * turns normalised time into a frame index and changes the sprite's picture only when that index
 * changes. Stopping can put the earlier picture back. On a target that is not a sprite the action
 * still takes its time but shows nothing.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace eng {

// ---- Animation ----

std::shared_ptr<Animation> Animation::create(float delayPerFrame, int loops) {
    auto a = std::make_shared<Animation>();
    a->setDelayPerFrame(delayPerFrame);
    a->setLoops(loops);
    return a;
}

std::shared_ptr<Animation> Animation::createWithFiles(const std::vector<std::string>& files, float delayPerFrame,
                                                      int loops) {
    auto a = create(delayPerFrame, loops);
    for (const auto& f : files) a->addFrame(f);
    return a;
}

std::shared_ptr<Animation> Animation::createWithTextures(const std::vector<std::shared_ptr<Texture>>& textures,
                                                         float delayPerFrame, int loops) {
    auto a = create(delayPerFrame, loops);
    for (const auto& t : textures) a->addFrame(t);
    return a;
}

void Animation::addFrame(const std::string& file) { frames_.push_back({file, nullptr}); }

void Animation::addFrame(std::shared_ptr<Texture> texture) {
    if (!texture) {
        log::warn("animation: a null texture was given as a frame; it is left out");
        return;
    }
    frames_.push_back({"", std::move(texture)});
}

void Animation::setDelayPerFrame(float seconds) {
    // The isfinite test is needed besides the sign test, because NaN < 0 is false and NaN would
    // otherwise spoil the duration.
    if (!std::isfinite(seconds) || seconds < 0) {
        log::warn("animation: frame delay " + std::to_string(seconds) + " is not usable; using 0");
        seconds = 0;
    }
    delay_ = seconds;
}

void Animation::setLoops(int loops) { loops_ = loops < 1 ? 1 : loops; }

// ---- Animate ----

Animate::Animate(std::shared_ptr<Animation> animation)
    : ActionInterval(animation ? animation->duration() : 0), animation_(std::move(animation)) {}

std::unique_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation) {
    if (!animation) {
        log::warn("Animate: no animation given; the action does nothing");
        // An empty animation has duration 0 and no textures, so update() returns early and no
        // later code has to check animation_ for null.
        animation = Animation::create();
    }
    // The duration is read once here; frames added or a delay changed afterwards do not alter the
    // length of this action.
    return std::unique_ptr<Animate>(new Animate(std::move(animation)));
}

void Animate::resolveTextures() {
    // Frames can be added but not removed or replaced, so equal counts mean the textures from an
    // earlier run still match.
    if (textures_.size() == animation_->frameCount()) return;
    textures_.clear();
    for (const auto& f : animation_->frames())
        textures_.push_back(f.texture ? f.texture : TextureCache::instance().get(f.file));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No real index equals -1, so the first update() sets a picture even when it is frame 0.
    current_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) {
        // Once per action: under RepeatForever it starts again every cycle.
        if (!warnedNotSprite_)
            log::warn(std::string("Animate runs on a ") + (target ? target->className() : "null") +
                      ", not a Sprite; it shows nothing");
        warnedNotSprite_ = true;
        return;
    }
    original_ = sprite_->texture();
    resolveTextures();
}

int Animate::frameIndexAt(double t) const {
    const int n = static_cast<int>(textures_.size());
    // With 4 frames and 2 loops, 8 pictures are shown: t = 0.5 gives k = 4, which wraps to frame 0
    // of the second loop. update() has ruled out an empty list, so the modulo below does not
    // divide by zero.
    const int shown = n * animation_->loops();
    // A hair of slack so that frame k shows at exactly k * delay despite float time steps.
    int k = static_cast<int>(std::floor(t * shown + 1e-4));
    // t = 1 gives k = 8 in that example, which would wrap to frame 0; held at 7, it ends on frame
    // 3, the last one.
    if (k >= shown) k = shown - 1;
    if (k < 0) k = 0;
    return k % n;
}

void Animate::update(double t) {
    if (!sprite_ || textures_.empty()) return;
    int k = frameIndexAt(t);
    if (k == current_) return;
    current_ = k;
    sprite_->setTexture(textures_[static_cast<size_t>(k)]);
}

void Animate::stop() {
    // Must come before sprite_ is cleared.
    if (sprite_ && animation_->restoresOriginalFrame() && original_) sprite_->setTexture(original_);
    sprite_ = nullptr;
    ActionInterval::stop();
}

}  // namespace eng
