/*
 * Answers which pictures to decode for a level and which to keep in the texture cache afterwards.
 * The lists are read from the resource tree on the first question and then served from memory; a
 * level without a list falls back to the pictures found in its art folders. The warmed pictures
 * are also the base of the set that dropPicturesNotFor hands to the cache.
 */
#include "app/WarmLists.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/LevelChain.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture.h"

namespace game {
namespace {

// Tolerant by design of the checks: anything but an array gives an empty list, and entries that
// are not strings or are empty are passed over. Order and duplicates stay as they are.
std::vector<std::string> names(const nlohmann::json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (auto& v : list)
        if (v.is_string() && !v.get<std::string>().empty()) out.push_back(v.get<std::string>());
    return out;
}

std::vector<std::string> artFolderPictures(const LevelRow& row) {
    std::vector<std::string> pictures;
    for (const char* folder : row.artFolders) {
        auto found = eng::FileUtils::instance().filesInFolder(folder, {".png", ".jpg"});
        pictures.insert(pictures.end(), found.begin(), found.end());
    }
    // Two folders may yield the same name. unique removes only neighbours that are equal, so the
    // sort has to come first.
    std::sort(pictures.begin(), pictures.end());
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    return pictures;
}

}  // namespace

WarmLists& WarmLists::instance() {
    static WarmLists lists;
    return lists;
}

void WarmLists::loadOnce() {
    if (loaded_) return;
    // Set before the read, so a missing file is looked for and warned about once, not on every
    // question.
    loaded_ = true;
    auto text = eng::FileUtils::instance().readText(kFileName);
    if (!text) {
        eng::log::warn(std::string("picture lists \"") + kFileName +
                       "\" not found; the interlude warms each level's art folders");
        return;
    }
    load(*text, kFileName);
}

bool WarmLists::load(const std::string& json, const std::string& origin) {
    // Clearing comes before parsing, so a failed load leaves no old lists behind. It also
    // invalidates the pointers that picturesFor and laterFor returned earlier.
    lists_.clear();
    loaded_ = true;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("lists") || !doc["lists"].is_object()) {
        eng::log::warn("picture lists \"" + origin + "\" cannot be read (not the expected JSON); the interlude " +
                       "warms each level's art folders");
        return false;
    }
    for (auto& [key, value] : doc["lists"].items()) {
        char* end = nullptr;
        long code = std::strtol(key.c_str(), &end, 10);
        // The whole key must be a number: "12" passes, while "12a" stops at the "a" and is
        // skipped. An empty key needs its own test, because there `end` also points at the
        // terminator.
        if (key.empty() || *end != '\0' || !value.is_object()) {
            eng::log::warn("picture lists \"" + origin + "\": entry \"" + key + "\" is not a level code's list; skipped");
            continue;
        }
        // A missing "pictures" or "later" becomes a null value, which names() turns into an empty
        // list.
        lists_[static_cast<int>(code)] = {names(value.value("pictures", nlohmann::json())),
                                          names(value.value("later", nlohmann::json()))};
    }
    return true;
}

void WarmLists::forget() {
    lists_.clear();
    loaded_ = false;
}

// The pointer leads into the stored entry and holds until the next load() or forget(). A listed
// code with no pictures gives an empty list, not null, so picturesToWarm does not fall back to the
// folders.
const std::vector<std::string>* WarmLists::picturesFor(int code) {
    loadOnce();
    auto it = lists_.find(code);
    return it == lists_.end() ? nullptr : &it->second.pictures;
}

const std::vector<std::string>* WarmLists::laterFor(int code) {
    loadOnce();
    auto it = lists_.find(code);
    return it == lists_.end() ? nullptr : &it->second.later;
}

std::vector<std::string> picturesToWarm(const LevelRow& row) {
    if (const auto* list = WarmLists::instance().picturesFor(row.code)) return *list;
    std::string folders;
    for (const char* f : row.artFolders) folders += (folders.empty() ? "" : ", ") + std::string(f);
    eng::log::warnOnce("warm-list:" + std::to_string(row.code),
                       "level code " + std::to_string(row.code) + " (" + row.sceneClass +
                           ") has no generated picture list; warming its art folders" +
                           (folders.empty() ? " (none)" : " (" + folders + ")"));
    return artFolderPictures(row);
}

// Being a set, it merges overlaps: warmed A, B and later B, C keep three names.
std::unordered_set<std::string> picturesToKeep(const LevelRow& row) {
    std::vector<std::string> warm = picturesToWarm(row);
    std::unordered_set<std::string> keep(warm.begin(), warm.end());
    if (const auto* later = WarmLists::instance().laterFor(row.code)) keep.insert(later->begin(), later->end());
    return keep;
}

size_t dropPicturesNotFor(const LevelRow& row) {
    size_t dropped = eng::TextureCache::instance().keepOnly(picturesToKeep(row));
    // The heap is handed back only when at least one picture went.
    if (dropped) eng::memory::returnFreedHeap();
    return dropped;
}

}  // namespace game
