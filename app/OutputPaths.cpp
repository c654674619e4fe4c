/*
 * Tests output locations by really creating a file in them, instead of reading permission bits.
 * checkOutputPaths goes through the outputs in a fixed order and hands each to folderProblem or
 * fileProblem, which both end in cannotCreateIn. A helper reports a problem as text, and an empty
 * string means success.
 */
#include "app/OutputPaths.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace game {
namespace {

// Why no file can be made in `folder` (tried with a probe file that is removed again); empty if one can.
std::string cannotCreateIn(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "it is not a folder";
    fs::path probe = folder / (".velmora-probe-" + std::to_string(::getpid()));
    // The temporary stream is closed at the end of this statement, before the probe is removed.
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
