// Resource lookup by bare file name through ordered search folders, and the writable folder.
#pragma once
#include <cstdint>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // The folder that search folders are relative to (the built resource tree).
    void setResourceRoot(const std::string& root);
    const std::string& resourceRoot() const { return root_; }

    // Search folders, relative to the resource root (or absolute), tried in order.
    void addSearchPath(const std::string& folder);
    void setSearchPaths(const std::vector<std::string>& folders);
    const std::vector<std::string>& searchPaths() const { return paths_; }

    // Full path of a resource: an existing absolute/relative path is returned as is; a bare name is looked
    // up in every search folder in order. Empty when nothing matches.
    std::string fullPath(const std::string& name) const;
    // Every relative name fullPath was asked for since the start, found or not, sorted (what a run used:
    // the state dump lists it, and the resource sweep removes those files one by one).
    std::vector<std::string> namesAskedFor() const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }

    // The bare names of the regular files in one folder that end in one of `endings`, sorted. The folder is
    // resolved as search folders are (relative to the resource root, or absolute); a folder that does not
    // exist has none.
    std::vector<std::string> filesInFolder(const std::string& folder, const std::vector<std::string>& endings) const;

    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;

    // Per-user data folder (created on demand); always ends with '/'.
    void setWritablePath(const std::string& dir);
    std::string writablePath() const;
    // The same folder without creating it or saying anything (for a check before it is used).
    std::string writableFolder() const;

private:
    std::filesystem::path folderPath(const std::string& folder) const;
    std::string root_ = ".";
    std::vector<std::string> paths_;
    std::string writable_;
    mutable std::unordered_map<std::string, std::string> cache_;  // name -> found path
    mutable std::unordered_set<std::string> asked_;
};

// Writes `path` so that it is never seen half-written: `write` fills a temporary file beside it (same
// folder, so the last step is one rename), which then replaces `path`. On any failure the old file is
// untouched, the temporary one is removed, and `why` (if given) says what went wrong.
bool replaceFileWhole(const std::string& path, const std::function<bool(const std::string& temporary)>& write,
                      std::string* why = nullptr);

// The temporary file replaceFileWhole fills for `path`: "<path>.<process id>.velmora-part". The process id
// tells a file still being written by a running program from one left behind by a stopped one.
std::string temporaryFileFor(const std::string& path);
// Removes, from `folder`, the temporary files of ours whose program no longer runs (a kill in the middle
// of a save leaves one), each with a log line; with `onlyFor`, only those of the file of that name.
// Returns the paths removed. Nothing else in the folder is touched.
std::vector<std::string> removeStaleTemporaries(const std::string& folder, const std::string& onlyFor = {});

}  // namespace eng
