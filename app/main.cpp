// velmora [options] — see --help.
#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/LevelChain.h"
#include "engine/base/LoadedLibraries.h"
#include "scenes/Levels.h"

// Sanitized builds check for leaks at exit: a leak in our code fails the run. The GL driver's and SDL's
// libraries stay loaded until then (eng::keepLoadedLibraries), so what they still hold is reachable.
// intercept_tls_get_addr=0: this compiler's runtime now and then takes a thread's dynamic TLS block for
// an old glibc layout, and the leak checker then crashes ("Tracer caught signal 11") instead of checking.
// quarantine_size_mb=64: freed memory is held back (poisoned, still resident) to catch late uses; at the
// default 256 MiB, with decoded pictures and frame read-backs of 8 MiB each, it was most of a long run's
// memory (a level at 1080x1920: 778 MiB resident, 462 MiB with 64, 375 MiB with none), and 64 MiB still
// holds the last several of those buffers.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:intercept_tls_get_addr=0:quarantine_size_mb=64";
}

int main(int argc, char** argv) {
    std::string error;
    auto opts = game::parseCommandLine(argc, argv, error);
    if (!opts) {
        std::cerr << "velmora: " << error << "\n";
        return game::kExitBadOption;
    }
    if (opts->help) {
        std::cout << game::usage();
        return 0;
    }
    game::installLevels();
    if (opts->listLevels) {
        for (const game::LevelRow& row : game::levelTable())
            std::cout << row.code << " " << row.sceneClass << " " << (row.createScene ? "built" : "coming") << "\n";
        return game::kExitDone;
    }
    int status = game::runGame(*opts);
    eng::checkLeaksNow();
    return status;
}
