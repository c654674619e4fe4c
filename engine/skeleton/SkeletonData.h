// The shared, read-only description of a skeletal figure: bones, slots with their region attachments,
// the atlas they come from and the named animations. Loaded from a skeleton JSON file and an atlas text
// file (formats in FORMATS.md). Coordinates are in figure units (y up, origin = the figure's origin),
// already multiplied by the load scale; rotations are degrees, positive clockwise like Node::rotation.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/skeleton/Atlas.h"

namespace eng {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;  // informational (tools, debugging); the runtime does not use it
};

struct RegionAttachment {
    std::string name;
    int region = -1;  // index into the atlas regions; -1 when the region was missing (nothing is drawn)
    // Where the picture's centre sits in the bone's space, its turn and its size in figure units.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Affine local;  // bone space <- picture space (centre at 0,0), built from the fields above
};

struct SlotData {
    std::string name;
    int bone = 0;
    int setupAttachment = -1;  // index into attachments, -1 = shows nothing
    Color4F color;
    std::vector<RegionAttachment> attachments;

    int findAttachment(std::string_view name) const;
};

enum class Curve { Linear, Stepped, Smooth };

template <class V>
struct Key {
    float time = 0;
    V value{};
    Curve curve = Curve::Linear;  // how the value travels from this key to the next one
};

struct BoneTimelines {
    int bone = 0;
    std::vector<Key<float>> rotate;    // degrees added to the setup rotation
    std::vector<Key<Vec2>> translate;  // added to the setup position
    std::vector<Key<Vec2>> scale;      // multiplies the setup scale
};

struct SlotTimelines {
    int slot = 0;
    std::vector<Key<int>> attachment;  // index into the slot's attachments, -1 = nothing
    std::vector<Key<Color4F>> color;
};

struct AnimationData {
    std::string name;
    float duration = 0;  // seconds: the explicit "duration" or, when larger, the last key's time
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
};

class SkeletonData {
public:
    // Reads both files by bare name through FileUtils. A missing or broken file gives one warning and an
    // empty figure (no bones, nothing drawn); smaller faults (an unknown region, bone or attachment named
    // by an animation) give one warning each and the rest of the figure still works.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile,
                                                    float scale);
    // Same from text already in memory; `label` names the figure in warnings.
    static std::shared_ptr<const SkeletonData> parse(std::string_view jsonText, std::string_view atlasText,
                                                     float scale, const std::string& label);
    static std::shared_ptr<const SkeletonData> emptyFigure(const std::string& label);

    bool isEmpty() const { return bones.empty(); }
    const std::string& label() const { return label_; }

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const AnimationData* findAnimation(std::string_view name) const;

    std::vector<BoneData> bones;   // parents before children
    std::vector<SlotData> slots;   // in draw order, back to front
    std::vector<AnimationData> animations;
    Atlas atlas;

private:
    std::string label_;
};

// Bone space transform of a translation, clockwise rotation in degrees and scale (applied in the order
// scale, rotate, translate) - the same convention as Node.
Affine boneLocalTransform(float x, float y, float rotationDeg, float scaleX, float scaleY);

}  // namespace eng
