#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/LoadedLibraries.h"
#include "engine/base/Log.h"

// Sanitized builds check for leaks at exit: a leak in our code fails the run. The GL driver's and SDL's
// libraries stay loaded until then (eng::keepLoadedLibraries), so what they still hold is reachable.
// intercept_tls_get_addr=0: this compiler's runtime now and then takes a thread's dynamic TLS block for
// an old glibc layout, and the leak checker then crashes ("Tracer caught signal 11") instead of checking.
extern "C" const char* __asan_default_options() { return "detect_leaks=1:intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    // Tests never need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    eng::log::setQuiet(true);
    int status = RUN_ALL_TESTS();
    eng::checkLeaksNow();
    return status;
}
