// The pictures each level code's scenes use, generated at resource-build time from the scenes' sources
// ("WarmLists.json" at the top of the resource tree, see tools/warmlist). The loading interlude decodes a
// code's list while it waits; once the code's scene is built, the texture cache lets go of every other
// picture nobody holds and the freed heap goes back to the system.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {

struct LevelRow;

class WarmLists {
public:
    // Made by the build at the top of the tree, outside the search folders.
    static constexpr const char* kFileName = "WarmLists.json";  // resources: none
    static WarmLists& instance();

    // Replaces the lists with those of a JSON text; false (and no lists) when it cannot be read, with a
    // log line saying why (`origin` names the text in it).
    bool load(const std::string& json, const std::string& origin);
    // Forgets the lists; the next question reads the resource tree's file again.
    void forget();

    // The code's warmed pictures, or nothing when there is no list for it. The first question reads the
    // tree's file; a missing or unreadable file leaves no lists (one log line).
    const std::vector<std::string>* picturesFor(int code);
    // Pictures the code's scenes may load later (chosen by the player); kept across the change, not warmed.
    const std::vector<std::string>* laterFor(int code);

private:
    void loadOnce();
    struct Entry {
        std::vector<std::string> pictures, later;
    };
    std::unordered_map<int, Entry> lists_;
    bool loaded_ = false;
};

// What the interlude decodes for a row: its generated list, else (with a log line) the pictures of its
// art folders.
std::vector<std::string> picturesToWarm(const LevelRow& row);
// What the cache keeps once the row's scene is built: its warmed and its later pictures.
std::unordered_set<std::string> picturesToKeep(const LevelRow& row);
// After building the row's scene: drops the cache's hold on every other picture nobody holds, then
// hands the freed heap back. Returns how many pictures went.
size_t dropPicturesNotFor(const LevelRow& row);

}  // namespace game
