// What every fuzz target shares: a silent log (a warning per input would slow the fuzzer to a crawl and
// says nothing the target checks; VELMORA_FUZZ_LOG=1 keeps it, to see what one input does), a private
// scratch folder for loaders that read files by name, and
// the engine's null render device.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace fuzz {

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void silenceLog() {
    eng::log::setQuiet(true);
    if (const char* keep = std::getenv("VELMORA_FUZZ_LOG"); keep && *keep == '1') return;
    eng::log::setSink([](eng::log::Level, std::string_view) {});
}

// One folder per process (libFuzzer's -jobs run several), first in the resource search path.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Writes the input as a resource file named `name` in the scratch folder; its full path.
inline std::string writeResource(const std::string& name, const uint8_t* data, size_t size) {
    std::filesystem::path p = scratchFolder() / name;
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                              static_cast<std::streamsize>(size));
    return p.string();
}

// Removes the scratch folder when the fuzzer ends (libFuzzer leaves through exit()).
inline void removeScratchFolderAtExit() {
    static bool registered = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratchFolder(), ec);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace fuzz
