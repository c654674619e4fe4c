#include "app/OutputPaths.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace fs = std::filesystem;

namespace game {
namespace {

// Why no file can be made in `folder` (tried with a probe file that is removed again); empty if one can.
std::string cannotCreateIn(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "it is not a folder";
    // Named as our temporary files are, so that one left by a kill at this moment is cleared at start-up.
    fs::path probe = eng::temporaryFileFor((folder / ".velmora-probe").string());
    bool made = static_cast<bool>(std::ofstream(probe));
    fs::remove(probe, ec);
    return made ? "" : "nothing can be written in it";
}

std::string folderProblem(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    return cannotCreateIn(dir);
}

// Tests only the surrounding folder and never opens the file, so an existing file keeps its
// contents.
std::string fileProblem(const std::string& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "it is a folder";
    fs::path folder = fs::path(file).parent_path();
    // A bare name such as "run.json" has no parent path and means the current folder.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return "its folder does not exist";
    return cannotCreateIn(folder);
}

}  // namespace

std::optional<std::string> checkOutputPaths(const Options& o, const std::string& writableFolder) {
    struct Output { const char* what; const std::string& path; bool folder; };
    const Output outputs[] = {
        {"the writable folder", writableFolder, true},
        {"--shots", o.shotsDir, true},
        {"--screenshot", o.screenshotFile, false},
        {"--record", o.recordFile, false},
        {"--dump-state", o.dumpStateFile, false},
    };
    for (const Output& out : outputs) {
        // An empty path means the output was not asked for.
        if (out.path.empty()) continue;
        std::string why = out.folder ? folderProblem(out.path) : fileProblem(out.path);
        if (!why.empty()) return std::string("cannot write ") + out.what + " " + out.path + ": " + why;
    }
    return std::nullopt;
}

}  // namespace game

namespace game {

// Builds before the process id was part of a temporary file's name left the share picture's as this.
constexpr const char* kOldSharePictureTemporary = "Velmora.png.part";

int removeLeftoversOfStoppedRuns(const Options& o, const std::string& writableFolder) {
    size_t removed = eng::removeStaleTemporaries(writableFolder).size();
    std::error_code ec;
    fs::path old = fs::path(writableFolder) / kOldSharePictureTemporary;
    if (fs::is_regular_file(old, ec) && fs::remove(old, ec)) {
        eng::log::warn("removed " + old.string() + ", left half-written by a run that was stopped");
        ++removed;
    }
    for (const std::string* file : {&o.screenshotFile, &o.dumpStateFile}) {
        if (file->empty()) continue;
        fs::path folder = fs::path(*file).parent_path();
        removed += eng::removeStaleTemporaries(folder.empty() ? "." : folder.string(), fs::path(*file).filename().string()).size();
    }
    return static_cast<int>(removed);
}

}  // namespace game
