/*
 * Finds and reads files by name, chooses the writable folder, and replaces files in one step.
 * Reads go through fullPath, which tries the search folders, then the resource root, then the
 * working directory, and keeps what it finds in cache_ until the folders change. Writing with
 * replaceFileWhole fills a temporary file named after the target and the process id, then renames
 * it over the target. removeStaleTemporaries reads such names back and deletes those whose process
 * is gone.
 */
#include "engine/files/FileUtils.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace eng {

FileUtils& FileUtils::instance() { static FileUtils f; return f; }

// A cached path may point into the old folders or hide a file in a new one, so this and both
// search path setters empty the cache.
void FileUtils::setResourceRoot(const std::string& root) { root_ = root; cache_.clear(); }

void FileUtils::addSearchPath(const std::string& folder) { paths_.push_back(folder); cache_.clear(); }

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) { paths_ = folders; cache_.clear(); }

std::string FileUtils::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // Noted before the search, so namesAskedFor() also lists names that were not found. Absolute
    // paths are left out.
    if (!fs::path(name).is_absolute()) asked_.insert(name);
    std::error_code ec;
    std::string found;
    if (fs::path(name).is_absolute()) {
        if (fs::is_regular_file(name, ec)) found = name;
    } else {
        // The first folder that has the file wins, so earlier entries override later ones and the
        // resource root.
        for (auto& folder : paths_) {
            fs::path candidate = folderPath(folder) / name;
            if (fs::is_regular_file(candidate, ec)) { found = candidate.string(); break; }
        }
        if (found.empty()) {
            fs::path inRoot = fs::path(root_) / name;
            if (fs::is_regular_file(inRoot, ec)) found = inRoot.string();
            else if (fs::is_regular_file(name, ec)) found = name;
        }
    }
    // Only hits are cached; a missing name is searched for again each time and is found once the
    // file appears.
    if (!found.empty()) cache_.emplace(name, found);
    return found;
}

std::vector<std::string> FileUtils::namesAskedFor() const {
    std::vector<std::string> names(asked_.begin(), asked_.end());
    std::sort(names.begin(), names.end());
    return names;
}

fs::path FileUtils::folderPath(const std::string& folder) const {
    return fs::path(folder).is_absolute() ? fs::path(folder) : fs::path(root_) / folder;
}

// Looks in this one folder without descending, and gives bare names. A folder that cannot be
// opened gives an empty list, and so does an empty list of endings.
std::vector<std::string> FileUtils::filesInFolder(const std::string& folder, const std::vector<std::string>& endings) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folderPath(folder), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        for (const std::string& e : endings) {
            if (name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) {
                names.push_back(name);
                // Stops at the first match, so a name that fits two endings is listed once.
                break;
            }
        }
    }
    // Directory order is unspecified; sorting makes the result the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& name) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An existing empty file gives an empty vector, which differs from the nullopt of a file that
    // was not found.
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void FileUtils::setWritablePath(const std::string& dir) { writable_ = dir; }

// A folder set by the program comes first, then XDG_DATA_HOME, then HOME, then the system's
// temporary folder. Variables that are set but empty count as unset.
std::string FileUtils::writableFolder() const {
    if (!writable_.empty()) return writable_;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg) return std::string(xdg) + "/velmora";
    if (home && *home) return std::string(home) + "/.local/share/velmora";
    return (fs::temp_directory_path() / "velmora").string();
}

std::string FileUtils::writablePath() const {
    std::string dir = writableFolder();
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A folder that already exists is no error. After a real failure the path is still returned,
    // so the caller's own write has to report it.
    if (ec) log::warnOnce("writable:" + dir, "cannot create the writable folder " + dir + ": " + ec.message());
    if (dir.back() != '/') dir += '/';
    return dir;
}

namespace {
constexpr std::string_view kTemporaryEnding = ".velmora-part";

// A name "<file>.<pid>.velmora-part" read back: the file it stands in for and the process writing it.
struct TemporaryName {
    std::string file;
    long owner = 0;  // 0: not one of ours
};

// Works from the right, because the file name may hold dots itself: with the ending cut off,
// "save.dat.4711" splits into "save.dat" and 4711.
TemporaryName readTemporaryName(const std::string& name) {
    if (name.size() <= kTemporaryEnding.size() || !name.ends_with(kTemporaryEnding)) return {};
    std::string head = name.substr(0, name.size() - kTemporaryEnding.size());
    size_t dot = head.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == head.size()) return {};
    std::string digits = head.substr(dot + 1);
    // Nine digits at most fit even a 32-bit long, so std::stol below cannot throw.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return {head.substr(0, dot), std::stol(digits)};
}

// Signal 0 sends nothing and only tests whether the process exists. EPERM means that it does but
// belongs to another user.
bool processIsAlive(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }
}  // namespace

std::string temporaryFileFor(const std::string& path) {
    // Placed beside the target so that the rename stays within one folder. The process id keeps
    // two processes from writing to the same temporary file.
    return path + "." + std::to_string(::getpid()) + std::string(kTemporaryEnding);
}

std::vector<std::string> removeStaleTemporaries(const std::string& folder, const std::string& onlyFor) {
    std::vector<std::string> removed;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        TemporaryName t = readTemporaryName(name);
        // Owner 0 must not get as far as kill(), where it would stand for the whole process group.
        if (t.owner <= 0 || !it->is_regular_file(ec)) continue;
        // onlyFor is a bare file name, not a path; when empty, leftovers of every file qualify.
        if (!onlyFor.empty() && t.file != onlyFor) continue;
        if (t.owner == ::getpid() || processIsAlive(t.owner)) continue;  // still being written
        std::error_code gone;
        if (fs::remove(it->path(), gone)) {
            removed.push_back(it->path().string());
            log::warn("removed " + it->path().string() + ", left half-written by a run that was stopped");
        } else if (gone) {
            log::warn("cannot remove the stale temporary file " + it->path().string() + ": " + gone.message());
        }
    }
    return removed;
}

// Until the rename the old file stays untouched, so a failed write costs only the temporary file,
// which is deleted.
bool replaceFileWhole(const std::string& path, const std::function<bool(const std::string&)>& write, std::string* why) {
    const std::string temporary = temporaryFileFor(path);
    std::error_code ec;
    auto fail = [&](const std::string& reason) {
        fs::remove(temporary, ec);
        if (why) *why = reason;
        return false;
    };
    if (fs::is_directory(path, ec)) return fail("it is a folder");
    // The writer may put its own reason into *why, as savePng does. Text already there before the
    // call would be taken for that reason too.
    if (!write(temporary)) return fail(why && !why->empty() ? *why : "cannot write " + temporary);
    // On POSIX this replaces an existing target in one step, so a reader sees either the old file
    // or the new one.
    fs::rename(temporary, path, ec);
    if (ec) return fail(ec.message());
    return true;
}

}  // namespace eng
