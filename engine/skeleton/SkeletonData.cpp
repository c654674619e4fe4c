/*
 * Builds an immutable SkeletonData from a JSON skeleton and an atlas text, and looks up its parts
 * by name. load() fetches both texts and hands them to parse(), which reads the atlas first
 * because attachments need its regions, then lets Loader fill in the rest. Faults in structure
 * throw BrokenFile and leave an empty figure, while many references to unknown names only warn.
 * Names are turned into list indices during loading, so the lists must not be reordered
 * afterwards. Failures come back as an empty figure, not as a null pointer.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {

using json = nlohmann::json;

// A fault that makes the whole file unusable; caught once at the top and reported as one warning.
struct BrokenFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// An explicit null counts as absent, so the readers built on this fall back to their defaults for
// both. The pointer leads into the parsed document and lives only as long as that does.
const json* member(const json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

float number(const json& obj, const char* key, float fallback, const std::string& where) {
    const json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) throw BrokenFile(where + ": " + inQuotes(key) + " must be a number");
    float f = v->get<float>();
    // Checked after narrowing: a number such as 1e300 is valid JSON and fits a double, but not a
    // float.
    if (!std::isfinite(f)) throw BrokenFile(where + ": " + inQuotes(key) + " is not a finite number");
    return f;
}

// Absent, null and "" all come back as empty text, so callers can treat them alike as not given.
std::string text(const json& obj, const char* key, const std::string& where) {
    const json* v = member(obj, key);
    if (!v) return {};
    if (!v->is_string()) throw BrokenFile(where + ": " + inQuotes(key) + " must be text");
    return v->get<std::string>();
}

const json& requireObject(const json& v, const std::string& where) {
    if (!v.is_object()) throw BrokenFile(where + " must be an object");
    return v;
}

const json* optionalObject(const json& obj, const char* key, const std::string& where) {
    const json* v = member(obj, key);
    if (v && !v->is_object()) throw BrokenFile(where + ": " + inQuotes(key) + " must be an object");
    return v;
}

// A missing list gives nullptr and is left to the caller; a value of another type breaks the file.
const json* optionalArray(const json& obj, const char* key, const std::string& where) {
    const json* v = member(obj, key);
    if (v && !v->is_array()) throw BrokenFile(where + ": " + inQuotes(key) + " must be a list");
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA", an optional leading '#'.
Color4F parseColor(const json& v, const std::string& where) {
    if (!v.is_string()) throw BrokenFile(where + ": a colour must be text like \"FFC0CBFF\"");
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    // Only 6 or 8 characters get through, so the loop below reads whole pairs and stays within the
    // four bytes of c.
    if (s.size() != 6 && s.size() != 8) throw BrokenFile(where + ": colour " + inQuotes(s) + " is not RRGGBB[AA]");
    // Alpha starts at 255, so a six-digit colour is opaque.
    uint8_t c[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < s.size(); i += 2) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) throw BrokenFile(where + ": colour " + inQuotes(s) + " is not hexadecimal");
        // Two digits make one byte: "C0" is 12 * 16 + 0 = 192.
        c[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color4F(Color4B(c[0], c[1], c[2], c[3]));
}

// Fills a SkeletonData in place from one parsed document; its atlas must already be set. A throw
// can leave it half filled, and parse() then discards it. The scale multiplies positions, lengths
// and picture sizes, but not angles or scale factors.
class Loader {
public:
    Loader(SkeletonData& out, float scale, std::string label) : d_(out), scale_(scale), label_(std::move(label)) {}

    void read(const json& root) {
        requireObject(root, "the file");
        // The order matters: slots look up bones, attachments look up slots, setup attachments
        // need the finished attachment lists, and animations refer to bones, slots and
        // attachments.
        readBones(root);
        readSlots(root);
        readAttachments(root);
        resolveSetupAttachments(root);
        readAnimations(root);
    }

private:
    void warn(const std::string& what) { log::warn("skeleton " + label_ + ": " + what); }

    void readBones(const json& root) {
        const json* list = optionalArray(root, "bones", "the file");
        if (!list || list->empty()) throw BrokenFile("\"bones\" must list at least one bone");
        for (const json& b : *list) {
            // Until the name is known, messages identify the bone by its position in the list.
            std::string where = "bone " + std::to_string(d_.bones.size());
            requireObject(b, where);
            BoneData bone;
            bone.name = text(b, "name", where);
            if (bone.name.empty()) throw BrokenFile(where + " has no name");
            where = "bone " + inQuotes(bone.name);
            // The bone is not in the list yet, so a hit can only be an earlier bone of the same
            // name.
            if (d_.findBone(bone.name) >= 0) throw BrokenFile(where + " is named twice");
            std::string parent = text(b, "parent", where);
            if (!parent.empty()) {
                // Only bones already read can be found, so a parent's index is always below its
                // child's. That rules out cycles and self-parenting, and
                // Skeleton::updateWorldTransforms needs it for its single pass.
                bone.parent = d_.findBone(parent);
                if (bone.parent < 0)
                    throw BrokenFile(where + ": parent " + inQuotes(parent) + " must be listed before it");
            }
            // At scale 0.5 an x of 40 is stored as 20. Translate keys are scaled the same way, so
            // the two can be added when posing.
            bone.x = number(b, "x", 0, where) * scale_;
            bone.y = number(b, "y", 0, where) * scale_;
            bone.rotation = number(b, "rotation", 0, where);
            bone.scaleX = number(b, "scaleX", 1, where);
            bone.scaleY = number(b, "scaleY", 1, where);
            bone.length = number(b, "length", 0, where) * scale_;
            d_.bones.push_back(std::move(bone));
        }
    }

    void readSlots(const json& root) {
        const json* list = optionalArray(root, "slots", "the file");
        if (!list) return;
        for (const json& s : *list) {
            std::string where = "slot " + std::to_string(d_.slots.size());
            requireObject(s, where);
            SlotData slot;
            slot.name = text(s, "name", where);
            if (slot.name.empty()) throw BrokenFile(where + " has no name");
            where = "slot " + inQuotes(slot.name);
            if (d_.findSlot(slot.name) >= 0) throw BrokenFile(where + " is named twice");
            std::string bone = text(s, "bone", where);
            slot.bone = d_.findBone(bone);
            // Fatal rather than skipped, because Skeleton uses slot.bone directly as an index into
            // its world transforms.
            if (slot.bone < 0) throw BrokenFile(where + ": unknown bone " + inQuotes(bone));
            if (const json* c = member(s, "color")) slot.color = parseColor(*c, where);
            // Each list entry either adds one slot or throws, so slot i stays paired with entry i;
            // resolveSetupAttachments depends on that.
            d_.slots.push_back(std::move(slot));
        }
    }

    void readAttachments(const json& root) {
        const json* all = optionalObject(root, "attachments", "the file");
        if (!all) return;
        for (auto& [slotName, perSlot] : all->items()) {
            int slot = d_.findSlot(slotName);
            std::string where = "attachments of " + inQuotes(slotName);
            requireObject(perSlot, where);
            if (slot < 0) {
                // Only this slot's entry is dropped; its attachments are neither read nor checked.
                warn("attachments for unknown slot " + inQuotes(slotName) + " skipped");
                continue;
            }
            // nlohmann::json keeps object members sorted by key, so attachment indices follow name
            // order, not the order in the file. That is why slots and keys go through
            // findAttachment instead of counting.
            for (auto& [name, a] : perSlot.items())
                d_.slots[slot].attachments.push_back(readRegionAttachment(name, a, where + "/" + name));
        }
    }

    RegionAttachment readRegionAttachment(const std::string& name, const json& a, const std::string& where) {
        requireObject(a, where);
        RegionAttachment att;
        att.name = name;
        std::string regionName = text(a, "region", where);
        // An attachment named like its region need not name the region again.
        if (regionName.empty()) regionName = name;
        att.region = d_.atlas.findRegion(regionName);
        Size regionSize;
        // The attachment is kept with a negative region, so slots and keys can still refer to it
        // by name; drawing and bounds() pass over it.
        if (att.region < 0)
            warn("region " + inQuotes(regionName) + " is not in the atlas; " + where + " draws nothing");
        else
            regionSize = d_.atlas.regions[att.region].pixels.size;
        att.x = number(a, "x", 0, where) * scale_;
        att.y = number(a, "y", 0, where) * scale_;
        att.rotation = number(a, "rotation", 0, where);
        att.scaleX = number(a, "scaleX", 1, where);
        att.scaleY = number(a, "scaleY", 1, where);
        // Without an explicit size the picture takes its region's pixel size: 100 pixels at scale
        // 0.5 become 50 units. A given size is scaled too.
        att.width = number(a, "width", regionSize.width, where) * scale_;
        att.height = number(a, "height", regionSize.height, where) * scale_;
        // Worked out once here, as the offset from the bone does not change while animating.
        // Sharing the bones' function keeps the direction of rotation the same.
        att.local = boneLocalTransform(att.x, att.y, att.rotation, att.scaleX, att.scaleY);
        return att;
    }

    // Goes over the slots a second time, since their starting attachments can be looked up only
    // once readAttachments has filled the lists.
    void resolveSetupAttachments(const json& root) {
        const json* list = optionalArray(root, "slots", "the file");
        if (!list) return;
        for (size_t i = 0; i < d_.slots.size(); ++i) {
            SlotData& slot = d_.slots[i];
            std::string name = text((*list)[i], "attachment", "slot " + inQuotes(slot.name));
            if (name.empty()) continue;
            // An unknown name leaves -1, and the slot starts out showing nothing.
            slot.setupAttachment = slot.findAttachment(name);
            if (slot.setupAttachment < 0)
                warn("slot " + inQuotes(slot.name) + " starts with unknown attachment " + inQuotes(name));
        }
    }

    void readAnimations(const json& root) {
        const json* all = optionalObject(root, "animations", "the file");
        if (!all) return;
        for (auto& [name, a] : all->items()) {
            std::string where = "animation " + inQuotes(name);
            requireObject(a, where);
            AnimationData anim;
            anim.name = name;
            // Collects the latest key time across every bone and slot timeline read for this
            // animation.
            float lastKey = 0;
            if (const json* bones = optionalObject(a, "bones", where))
                for (auto& [boneName, tl] : bones->items()) readBoneTimelines(anim, boneName, tl, where, lastKey);
            if (const json* slots = optionalObject(a, "slots", where))
                for (auto& [slotName, tl] : slots->items()) readSlotTimelines(anim, slotName, tl, where, lastKey);
            float duration = number(a, "duration", 0, where);
            if (duration < 0) throw BrokenFile(where + ": \"duration\" must not be negative");
            // The keys can lengthen an animation but not shorten it: duration 1 with a last key at
            // 1.5 gives 1.5, while duration 2 stays 2 and holds the final values until then.
            anim.duration = std::max(duration, lastKey);
            d_.animations.push_back(std::move(anim));
        }
    }

    // An unknown bone is skipped before its keys are read, so they are not checked and do not
    // lengthen the animation.
    void readBoneTimelines(AnimationData& anim, const std::string& boneName, const json& tl,
                           const std::string& animWhere, float& lastKey) {
        std::string where = animWhere + "/bone " + inQuotes(boneName);
        requireObject(tl, where);
        BoneTimelines out;
        out.bone = d_.findBone(boneName);
        if (out.bone < 0) {
            warn(animWhere + " moves unknown bone " + inQuotes(boneName) + "; skipped");
            return;
        }
        for (auto& [kind, keys] : tl.items()) {
            std::string kw = where + "/" + kind;
            // Missing values default to no change from the setup pose: 0 for rotate and translate,
            // 1 for scale. A scale key with only "x" thus leaves y at the setup scale.
            if (kind == "rotate")
                out.rotate = readKeys<float>(keys, kw, lastKey, [&](const json& k) { return number(k, "value", 0, kw); });
            else if (kind == "translate")
                out.translate = readKeys<Vec2>(keys, kw, lastKey, [&](const json& k) {
                    return Vec2(number(k, "x", 0, kw) * scale_, number(k, "y", 0, kw) * scale_);
                });
            else if (kind == "scale")
                out.scale = readKeys<Vec2>(keys, kw, lastKey,
                                           [&](const json& k) { return Vec2(number(k, "x", 1, kw), number(k, "y", 1, kw)); });
            else
                warn(where + ": unknown timeline " + inQuotes(kind) + " skipped");
        }
        anim.bones.push_back(std::move(out));
    }

    void readSlotTimelines(AnimationData& anim, const std::string& slotName, const json& tl,
                           const std::string& animWhere, float& lastKey) {
        std::string where = animWhere + "/slot " + inQuotes(slotName);
        requireObject(tl, where);
        SlotTimelines out;
        out.slot = d_.findSlot(slotName);
        if (out.slot < 0) {
            warn(animWhere + " changes unknown slot " + inQuotes(slotName) + "; skipped");
            return;
        }
        // Attachment names are looked up in this slot's own list; the same name under another slot
        // does not count.
        const SlotData& slot = d_.slots[out.slot];
        for (auto& [kind, keys] : tl.items()) {
            std::string kw = where + "/" + kind;
            if (kind == "attachment")
                out.attachment = readKeys<int>(keys, kw, lastKey, [&](const json& k) { return attachmentKey(slot, k, kw); });
            else if (kind == "color")
                out.color = readKeys<Color4F>(keys, kw, lastKey, [&](const json& k) {
                    const json* c = member(k, "color");
                    // A colour key replaces the slot's colour outright, so no default would mean
                    // "unchanged" and the value is required.
                    if (!c) throw BrokenFile(kw + ": every key needs a \"color\"");
                    return parseColor(*c, kw);
                });
            else
                warn(where + ": unknown timeline " + inQuotes(kind) + " skipped");
        }
        anim.slots.push_back(std::move(out));
    }

    int attachmentKey(const SlotData& slot, const json& k, const std::string& where) {
        const json* v = member(k, "name");
        if (!v) return -1;  // null or absent: the slot shows nothing
        if (!v->is_string()) throw BrokenFile(where + ": \"name\" must be text or null");
        int index = slot.findAttachment(v->get<std::string>());
        // The key is kept with -1, so from its time on the slot goes blank instead of holding the
        // previous attachment.
        if (index < 0) warn(where + ": unknown attachment " + inQuotes(v->get<std::string>()) + " shows nothing");
        return index;
    }

    // A missing or unknown curve ends up linear; one that is not text makes the file unusable.
    Curve curveOf(const json& k, const std::string& where) {
        std::string c = text(k, "curve", where);
        if (c.empty() || c == "linear") return Curve::Linear;
        if (c == "stepped") return Curve::Stepped;
        if (c == "smooth") return Curve::Smooth;
        warn(where + ": unknown curve " + inQuotes(c) + " taken as linear");
        return Curve::Linear;
    }

    // Reads any kind of timeline: `value` turns one key object into a V and may throw, which gives
    // up the whole file. The curve stored with a key shapes the stretch from it to the next key.
    template <class V, class ReadValue>
    std::vector<Key<V>> readKeys(const json& keys, const std::string& where, float& lastKey, ReadValue value) {
        if (!keys.is_array()) throw BrokenFile(where + " must be a list of keys");
        std::vector<Key<V>> out;
        for (const json& k : keys) {
            requireObject(k, where + " key");
            Key<V> key;
            // A key without a time sits at 0.
            key.time = number(k, "time", 0, where);
            if (key.time < 0) throw BrokenFile(where + ": a key time is negative");
            key.value = value(k);
            key.curve = curveOf(k, where);
            lastKey = std::max(lastKey, key.time);
            out.push_back(key);
        }
        // Hand-written files need not list keys in order; equal times keep their written order.
        std::stable_sort(out.begin(), out.end(), [](const Key<V>& a, const Key<V>& b) { return a.time < b.time; });
        // keyAt in Skeleton.cpp searches by halving and needs this order: times written 2, 0, 1
        // come out as 0, 1, 2. An empty list stays empty and, when sampled, acts like a timeline
        // that was not given.
        return out;
    }

    SkeletonData& d_;
    float scale_;
    // Used only to name the figure in warnings.
    std::string label_;
};

}  // namespace

// Scales first, then rotates, then moves to (x, y) in the parent's space. At 90 degrees with scale
// 1, c is about 0 and s is -1, so the bone's x axis turns to (0, -1): pointing down where y goes
// up, a clockwise turn.
Affine boneLocalTransform(float x, float y, float rotationDeg, float scaleX, float scaleY) {
    double rad = -rotationDeg * std::numbers::pi / 180.0;  // clockwise on screen
    float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

// Gives the index of the name in this slot's list, or -1. Callers store the index, so it holds
// only while the list stays unchanged.
int SlotData::findAttachment(std::string_view n) const {
    for (size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].name == n) return static_cast<int>(i);
    return -1;
}

// Returns the first match from a linear scan, or -1. readBones also calls it on the half-built
// list, which is how it detects repeated names and parents listed too late.
int SkeletonData::findBone(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

// The pointer leads into `animations`, so it is valid only while this SkeletonData lives and its
// list is unchanged. An unknown name gives nullptr.
const AnimationData* SkeletonData::findAnimation(std::string_view n) const {
    for (const auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

// Keeps only the label; with no bones or slots added, the loops in Skeleton and in draw() have
// nothing to do.
std::shared_ptr<const SkeletonData> SkeletonData::emptyFigure(const std::string& label) {
    auto d = std::make_shared<SkeletonData>();
    d->label_ = label;
    return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view jsonText, std::string_view atlasText,
                                                        float scale, const std::string& label) {
    // Written as !(scale > 0) so that NaN, for which each comparison is false, is caught along
    // with zero and negatives; isfinite catches infinity.
    if (!(scale > 0) || !std::isfinite(scale)) {
        log::warn("skeleton " + label + ": scale " + std::to_string(scale) + " is not above 0; using 1");
        scale = 1;
    }
    auto d = std::make_shared<SkeletonData>();
    d->label_ = label;
    std::string atlasError;
    auto atlas = parseAtlas(atlasText, atlasError);
    if (!atlas) {
        log::warn("skeleton " + label + ": broken atlas (" + atlasError + "); the figure stays empty");
        return emptyFigure(label);
    }
    // Must be in place before the Loader runs, which takes regions and default picture sizes from
    // it.
    d->atlas = std::move(*atlas);
    try {
        json root = json::parse(jsonText.begin(), jsonText.end());
        Loader(*d, scale, label).read(root);
    } catch (const json::exception& e) {
        // Reached for syntax errors that json::parse throws, as well as for other errors raised by
        // the library while the document is read.
        log::warn("skeleton " + label + ": broken skeleton file (" + e.what() + "); the figure stays empty");
        return emptyFigure(label);
    } catch (const BrokenFile& e) {
        log::warn("skeleton " + label + ": broken skeleton file (" + e.what() + "); the figure stays empty");
        // A new empty figure is returned because `d` may already hold bones and slots read before
        // the fault.
        return emptyFigure(label);
    }
    return d;
}

// Either file missing gives one warning and an empty figure. Messages and the label carry the JSON
// file's name even when the atlas is at fault; the scale is checked later, in parse().
std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile,
                                                       float scale) {
    auto& files = FileUtils::instance();
    auto jsonText = files.readText(jsonFile);
    if (!jsonText) {
        log::warn("skeleton " + jsonFile + ": file not found; the figure stays empty");
        return emptyFigure(jsonFile);
    }
    auto atlasText = files.readText(atlasFile);
    if (!atlasText) {
        log::warn("skeleton " + jsonFile + ": atlas " + atlasFile + " not found; the figure stays empty");
        return emptyFigure(jsonFile);
    }
    return parse(*jsonText, *atlasText, scale, jsonFile);
}

}  // namespace eng
