// A skeletal figure in the scene graph.
//
// The node's position is the figure's origin (the point (0, 0) of the skeleton file; our figures put it
// on the floor between the feet). Its content size is the box around the setup pose, and its anchor is
// set so that this box sits around the origin exactly as authored: boundingBox() and hit tests cover the
// figure like any sprite, and scale and rotation turn it about its origin. (Changing the anchor afterwards
// moves the drawing relative to the position, as for any node.) The box does not follow the animation.
//
// It steps its animations in update(), scheduled when it enters the scene, so it pauses with the director.
// Every region attachment is drawn in slot order through Renderer::quad; consecutive quads from the same
// atlas page go out in one draw call. The node's colour and opacity tint the whole figure.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

class Texture;

class SkeletonAnimation : public Node {
public:
    // Missing or broken files give one warning and an empty figure (nothing drawn, zero size).
    static std::unique_ptr<SkeletonAnimation> create(const std::string& jsonFile, const std::string& atlasFile,
                                                     float scale = 1);
    static std::unique_ptr<SkeletonAnimation> createWithData(std::shared_ptr<const SkeletonData> data);
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimation() override;
    const char* className() const override { return "SkeletonAnimation"; }

    // Tracks (see AnimationState.h for exactly when queued entries start). Unknown names are ignored with
    // one warning each and return false.
    bool setAnimation(int track, const std::string& name, bool loop);
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();  // back to the setup pose
    // Name of the animation the track plays or holds; empty when none.
    std::string currentAnimation(int track) const;
    float trackTime(int track) const { return state_.trackTime(track); }
    size_t queuedCount(int track) const { return state_.queuedCount(track); }
    bool hasAnimation(const std::string& name) const { return data().findAnimation(name) != nullptr; }
    // Length of a named animation in seconds (0 when unknown).
    float animationDuration(const std::string& name) const;
    // Speeds every track up (> 1) or down; 0 freezes the figure.
    void setTimeScale(float s) { timeScale_ = s > 0 ? s : 0; }
    float timeScale() const { return timeScale_; }

    // Steps the tracks by `dt` seconds and poses the bones - what each frame's update does.
    void advance(float dt);

    // Bone space -> figure space (origin = node position, before the node's own scale and rotation).
    std::optional<Affine> boneTransform(const std::string& bone) const;
    // Bone space -> scene (design) space.
    std::optional<Affine> boneWorldTransform(const std::string& bone) const;
    // Name of the attachment a slot shows now (empty when none or unknown slot).
    std::string slotAttachment(const std::string& slot) const;
    std::optional<Color4F> slotColor(const std::string& slot) const;

    bool isEmpty() const { return data().isEmpty(); }
    const SkeletonData& data() const { return skeleton_.data(); }
    const Skeleton& skeleton() const { return skeleton_; }
    // The setup pose's box in figure space (origin at the figure's origin).
    Rect setupBounds() const { return setupBounds_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;

private:
    void pose();
    void loadPages();

    Skeleton skeleton_;
    AnimationState state_;
    Rect setupBounds_;
    float timeScale_ = 1;
    std::vector<std::shared_ptr<Texture>> pages_;  // by atlas page index
};

}  // namespace eng
