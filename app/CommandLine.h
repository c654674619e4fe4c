// The program's command line: the tests and the project's own tools drive the game through it.
#pragma once
#include <optional>
#include <string>

#include "platform/Host.h"

namespace game {

struct Options {
    bool headless = false;
    int frameW = 768, frameH = 1024;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string writable;
    std::string resources;
    int sceneCode = -1;
    std::string replayFile, recordFile, dumpStateFile, screenshotFile, shotsDir;
    double shotEvery = 0;
    double quitAfter = -1;
    bool stats = false;
    bool nullDevice = false;  // --device null
    bool autoplay = false;
    bool progress = false;  // with --autoplay: a line per scene on stdout
    int rounds = 1;         // with --autoplay: how many times every level is played
    host::Settings host;
    bool help = false;
    bool listLevels = false;
};

// The program's exit statuses (listed by --help). A run ended by a stop signal ends by that signal, so
// a shell sees 128 + its number.
enum ExitStatus : int {
    kExitDone = 0,
    kExitLaunchFailed = 1,      // no window, no GL context, or the launch hook failed
    kExitBadOption = 2,
    kExitAutoplayUnfinished = 3,
    kExitOutputNotWritable = 4,  // --shots, --screenshot, --record, --dump-state or the writable folder
};

// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<Options> parseCommandLine(int argc, const char* const* argv, std::string& error);
std::string usage();

}  // namespace game
