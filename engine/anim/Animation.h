// Frame animations: a list of pictures shown one after another on a sprite, each for the same delay.
// An Animation is plain data and may be shared by many Animate actions (and their clones).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class Texture;
class Sprite;

class Animation {
public:
    // A frame is a picture by bare file name (loaded through the texture cache when an Animate starts)
    // or a texture given directly.
    struct Frame {
        std::string file;
        std::shared_ptr<Texture> texture;
    };

    static std::shared_ptr<Animation> create(float delayPerFrame = 0.1f, int loops = 1);
    static std::shared_ptr<Animation> createWithFiles(const std::vector<std::string>& files, float delayPerFrame,
                                                      int loops = 1);
    static std::shared_ptr<Animation> createWithTextures(const std::vector<std::shared_ptr<Texture>>& textures,
                                                         float delayPerFrame, int loops = 1);

    void addFrame(const std::string& file);
    void addFrame(std::shared_ptr<Texture> texture);
    const std::vector<Frame>& frames() const { return frames_; }
    size_t frameCount() const { return frames_.size(); }

    float delayPerFrame() const { return delay_; }
    void setDelayPerFrame(float seconds);
    // How many times the frames play within one Animate (at least 1).
    int loops() const { return loops_; }
    void setLoops(int loops);
    // When set, the sprite gets back the picture it had before once the Animate finishes or is stopped.
    bool restoresOriginalFrame() const { return restoreOriginal_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginal_ = restore; }

    // Seconds for all frames of all loops.
    double duration() const { return static_cast<double>(delay_) * frames_.size() * loops_; }

private:
    std::vector<Frame> frames_;
    float delay_ = 0.1f;
    int loops_ = 1;
    bool restoreOriginal_ = false;
};

// Plays an Animation on the Sprite that runs it: frame k shows from k * delay on. Works inside
// sequences and under RepeatForever (each repetition starts from the first frame again).
class Animate : public ActionInterval {
public:
    static std::unique_ptr<Animate> create(std::shared_ptr<Animation> animation);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override { return create(animation_); }

    const std::shared_ptr<Animation>& animation() const { return animation_; }
    // The frame shown last (-1 before the first step).
    int currentFrameIndex() const { return current_; }

private:
    explicit Animate(std::shared_ptr<Animation> animation);
    void resolveTextures();
    int frameIndexAt(double t) const;

    std::shared_ptr<Animation> animation_;
    std::vector<std::shared_ptr<Texture>> textures_;  // held while the action lives
    std::shared_ptr<Texture> original_;
    Sprite* sprite_ = nullptr;
    int current_ = -1;
    bool warnedNotSprite_ = false;
};

}  // namespace eng
