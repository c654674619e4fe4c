// velmora [options] — see --help.
#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "scenes/Levels.h"

// Sanitized builds: the GL driver and SDL keep allocations until exit in libraries they unload, which the
// leak checker cannot attribute.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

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
    return game::runGame(*opts);
}
