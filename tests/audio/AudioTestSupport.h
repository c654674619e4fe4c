// Shared pieces of the audio tests: generated sound files reachable through FileUtils, a log capture and
// an environment-variable override.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace audiotest {

// Generated once per run into a temp folder that is added to the FileUtils search paths.
inline const std::string kLongTone = "fixture-tone-1s.wav";    // 1 s sine: outlasts any check made on it
inline const std::string kShortTone = "fixture-tone-40ms.wav"; // ends by itself almost at once
inline const std::string kSilentMp3 = "fixture-silence.mp3";   // about 1 s of MPEG-1 layer III silence
void ensureSoundFiles();
// Writes `bytes` as a file named `name` into the fixture folder (for files that are not sound).
void writeFixture(const std::string& name, const std::string& bytes);

// Collects warning lines while alive and puts the previous log sink back afterwards.
class WarningCapture {
public:
    WarningCapture();
    ~WarningCapture();
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    int countMentioning(const std::string& text) const;

private:
    std::vector<std::string> lines_;
    eng::log::Sink previous_;
};

// Sets an environment variable while alive and restores what was there before.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Polls `condition` until it holds or `limit` passes (playback on the dummy driver runs in real time).
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

}  // namespace audiotest
