// One posed instance of a SkeletonData: the current local values of every bone and slot, and the bones'
// transforms in figure space. Each frame the pose is reset to the setup pose, animations are applied on
// top (a timeline overwrites only what it keys) and world transforms are recomputed.
#pragma once
#include <memory>

#include "engine/skeleton/SkeletonData.h"

namespace eng {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotPose {
    int attachment = -1;
    Color4F color;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    void setToSetupPose();
    // Poses the keyed bones and slots as `animation` has them at `time` seconds (already wrapped or clamped
    // by the caller). Before a timeline's first key that timeline leaves the pose alone.
    void apply(const AnimationData& animation, float time);
    void updateWorldTransforms();

    // Figure space (origin = the figure's origin, y up) <- bone space.
    const Affine& boneWorld(int bone) const { return world_[bone]; }
    BonePose& bone(int i) { return bones_[i]; }
    const BonePose& bone(int i) const { return bones_[i]; }
    SlotPose& slot(int i) { return slots_[i]; }
    const SlotPose& slot(int i) const { return slots_[i]; }
    // The attachment a slot shows now, or nullptr.
    const RegionAttachment* attachmentOf(int slot) const;

    // Figure space <- picture space (picture centred at 0,0) for a slot's current attachment.
    Affine attachmentWorld(int slot) const;
    // Box around every drawn attachment of the current pose (empty rectangle when nothing is drawn).
    Rect bounds() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    std::vector<Affine> world_;
};

// The eased fraction of the way from one key to the next.
float curveFraction(Curve curve, float t);

}  // namespace eng
