#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"

// The GL driver and SDL keep allocations until exit in libraries they unload, which the leak checker
// cannot attribute; memory errors are still caught.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    // Tests never need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    eng::log::setQuiet(true);
    return RUN_ALL_TESTS();
}
