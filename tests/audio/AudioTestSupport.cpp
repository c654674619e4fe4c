#include "AudioTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/files/FileUtils.h"

namespace fs = std::filesystem;

namespace audiotest {
namespace {

fs::path fixtureFolder() {
    // The process id keeps test binaries that run in parallel out of each other's folder.
    static const fs::path folder = fs::temp_directory_path() / ("velmora-audio-test-" + std::to_string(getpid()));
    return folder;
}

class FixtureFolderCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        // With an error code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(fixtureFolder(), ec);
    }
};
// Registered during static initialisation, before the tests start; googletest takes ownership and
// deletes the object itself.
[[maybe_unused]] ::testing::Environment* const cleanup = ::testing::AddGlobalTestEnvironment(new FixtureFolderCleanup);

// Lowest byte first, as WAV headers need: 22050 is 0x5622 and comes out as 22 56.
void putLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 16-bit mono PCM WAV with a 440 Hz sine at half scale.
std::string sineWav(int milliseconds) {
    const uint32_t rate = 22050;
    // For 40 ms this gives 22050 * 40 / 1000 = 882 frames, or 1764 bytes of data. The product is
    // 32-bit and fits up to 194783 ms.
    const uint32_t frames = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus 2 bytes per
    // frame.
    putLE(wav, 36 + frames * 2, 4);
    wav += "WAVEfmt ";
    putLE(wav, 16, 4);
    putLE(wav, 1, 2);         // PCM
    putLE(wav, 1, 2);         // mono
    putLE(wav, rate, 4);
    putLE(wav, rate * 2, 4);  // bytes per second
    putLE(wav, 2, 2);         // bytes per frame
    putLE(wav, 16, 2);
    wav += "data";
    putLE(wav, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double s = std::sin(2.0 * M_PI * 440.0 * i / rate);
        // Going through int16_t keeps the two's complement bits of negative samples: -16000 is
        // stored as 0xC180.
        putLE(wav, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 16000.0))), 2);
    }
    return wav;
}

// MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono) whose side information and main data are all zero,
// which every decoder turns into silence; 40 frames of 1152 samples make about a second.
std::string silentMp3() {
    const std::size_t frameBytes = 144 * 128000 / 44100;  // 417, no padding
    std::string mp3;
    for (int frame = 0; frame < 40; ++frame) {
        std::string bytes(frameBytes, '\0');
        bytes[0] = static_cast<char>(0xFF);
        bytes[1] = static_cast<char>(0xFB);  // sync, MPEG-1, layer III, no CRC
        bytes[2] = static_cast<char>(0x90);  // 128 kbit/s, 44.1 kHz
        bytes[3] = static_cast<char>(0xC0);  // mono
        mp3 += bytes;
    }
    return mp3;
}

}  // namespace

void writeFixture(const std::string& name, const std::string& bytes) {
    fs::create_directories(fixtureFolder());
    // The temporary stream closes at the end of the statement, so the bytes are flushed before a
    // test opens the file.
    std::ofstream(fixtureFolder() / name, std::ios::binary) << bytes;
}

void ensureSoundFiles() {
    static bool written = false;
    if (written) return;
    writeFixture(kLongTone, sineWav(1000));
    writeFixture(kShortTone, sineWav(40));
    writeFixture(kSilentMp3, silentMp3());
    eng::FileUtils::instance().addSearchPath(fixtureFolder().string());
    // Set last, so a call that throws part way is retried by the next test; once set, the search
    // path is not added again.
    written = true;
}

WarningCapture::WarningCapture() {
    // The sink holds this object's address, which is why the class can't be copied and the
    // destructor must swap the sink out. Captured lines are not passed on to the previous sink.
    previous_ = eng::log::setSink([this](eng::log::Level level, std::string_view line) {
        if (level == eng::log::Level::Warn) lines_.emplace_back(line);
    });
}

WarningCapture::~WarningCapture() { eng::log::setSink(std::move(previous_)); }

int WarningCapture::countMentioning(const std::string& text) const {
    int count = 0;
    // Adds 0 or 1 per line, so a line that has the text twice counts once.
    for (auto& line : lines_) count += line.find(text) != std::string::npos;
    return count;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer from getenv. An empty optional means
    // the variable was unset, as opposed to set to an empty string.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value, 1);
}

ScopedEnv::~ScopedEnv() {
    if (previous_) setenv(name_.c_str(), previous_->c_str(), 1);
    else unsetenv(name_.c_str());
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        // The clock is read only after the condition has failed, so a condition that already holds
        // succeeds even with a limit of zero.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace audiotest
