/*
 * Turns keyed timelines into a figure's pose: sampled keys become local bone and slot values, and
 * those are chained into figure-space transforms. bones_ and slots_ run parallel to the lists in
 * the data, so the indices stored in timelines, parents and slots address both. A frame calls
 * setToSetupPose, then apply for what is playing, then updateWorldTransforms. attachmentWorld and
 * bounds read world_, so they show the previous pose until that last step has run.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <optional>

namespace eng {
namespace {

float mix(float a, float b, float t) { return a + (b - a) * t; }
Vec2 mix(Vec2 a, Vec2 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }
Color4F mix(Color4F a, Color4F b, float t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// The key in force at `time`: the last one at or before it (so of two keys at the same time the later
// wins, which gives an instant jump). nullopt before the first key.
template <class V>
std::optional<size_t> keyAt(const std::vector<Key<V>>& keys, float time) {
    // Relies on keys sorted by time. It finds the first key strictly later: with times 0, 1, 1, 2
    // and time 1 it lands on index 3, so the result is index 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key<V>& k) { return t < k.time; });
    if (after == keys.begin()) return std::nullopt;
    return static_cast<size_t>(after - keys.begin() - 1);
}

template <class V>
std::optional<V> sample(const std::vector<Key<V>>& keys, float time) {
    auto i = keyAt(keys, time);
    if (!i) return std::nullopt;
    const Key<V>& k = keys[*i];
    // Past the last key its value is held, with no extrapolation.
    if (*i + 1 == keys.size()) return k.value;
    const Key<V>& next = keys[*i + 1];
    float span = next.time - k.time;
    float t = span > 0 ? (time - k.time) / span : 1;
    // The curve belongs to the key being left. From 0 at 1 s to 10 at 3 s, time 1.5 gives t =
    // 0.25: linear yields 2.5, smooth 1.5625.
    return mix(k.value, next.value, curveFraction(k.curve, t));
}

}  // namespace

float curveFraction(Curve curve, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (curve) {
        case Curve::Stepped: return t < 1 ? 0.f : 1.f;
        case Curve::Smooth: return t * t * (3 - 2 * t);
        case Curve::Linear: break;
    }
    return t;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()), world_(data_->bones.size()) {
    setToSetupPose();
    updateWorldTransforms();
}

void Skeleton::setToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& s = data_->slots[i];
        slots_[i] = {s.setupAttachment, s.color};
    }
}

void Skeleton::apply(const AnimationData& anim, float time) {
    for (const BoneTimelines& tl : anim.bones) {
        const BoneData& setup = data_->bones[tl.bone];
        BonePose& pose = bones_[tl.bone];
        // Keys are offsets from the setup pose, not from the current one: setup rotation 30 with
        // key 10 gives 40 whatever was there before. Animations applied later therefore replace
        // earlier ones on the same property instead of adding up.
        if (auto r = sample(tl.rotate, time)) pose.rotation = setup.rotation + *r;
        if (auto t = sample(tl.translate, time)) {
            pose.x = setup.x + t->x;
            pose.y = setup.y + t->y;
        }
        if (auto s = sample(tl.scale, time)) {
            pose.scaleX = setup.scaleX * s->x;
            pose.scaleY = setup.scaleY * s->y;
        }
    }
    for (const SlotTimelines& tl : anim.slots) {
        SlotPose& pose = slots_[tl.slot];
        // Attachments switch at their key and never blend; a value of -1 hides the slot. Colour
        // keys are absolute and replace the setup colour.
        if (auto i = keyAt(tl.attachment, time)) pose.attachment = tl.attachment[*i].value;
        if (auto c = sample(tl.color, time)) pose.color = *c;
    }
}

void Skeleton::updateWorldTransforms() {
    // Parents come before children in the data, so one pass suffices.
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& p = bones_[i];
        Affine local = boneLocalTransform(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        int parent = data_->bones[i].parent;
        world_[i] = parent >= 0 ? world_[parent] * local : local;
    }
}

const RegionAttachment* Skeleton::attachmentOf(int slot) const {
    int a = slots_[slot].attachment;
    const auto& list = data_->slots[slot].attachments;
    // slot() lets callers write any index, so both ends are checked, not just -1.
    if (a < 0 || a >= static_cast<int>(list.size())) return nullptr;
    return &list[a];
}

Affine Skeleton::attachmentWorld(int slot) const {
    const RegionAttachment* att = attachmentOf(slot);
    if (!att) return Affine::identity();
    return world_[data_->slots[slot].bone] * att->local;
}

Rect Skeleton::bounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const RegionAttachment* att = attachmentOf(static_cast<int>(i));
        if (!att || att->region < 0) continue;
        Rect r = attachmentWorld(static_cast<int>(i))
                     .applyToRect(Rect(-att->width / 2, -att->height / 2, att->width, att->height));
        // The first box seeds the extents; starting from the zeros would pull the origin into
        // every result.
        if (!any) {
            x0 = r.minX(); y0 = r.minY(); x1 = r.maxX(); y1 = r.maxY();
            any = true;
        } else {
            x0 = std::min(x0, r.minX()); y0 = std::min(y0, r.minY());
            x1 = std::max(x1, r.maxX()); y1 = std::max(y1, r.maxY());
        }
    }
    return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

}  // namespace eng
