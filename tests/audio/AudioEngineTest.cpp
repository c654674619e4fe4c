// Choosing a backend, the process-wide engine and the journal of play requests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "AudioTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"

using namespace audiotest;

namespace {

// The tests tell the backends apart by their dynamic type. A null pointer gives false here and in
// isMixer, so an engine that was not created at all fails either expectation.
bool isNull(const eng::AudioEngine* audio) { return dynamic_cast<const eng::NullAudio*>(audio) != nullptr; }
bool isMixer(const eng::AudioEngine* audio) { return dynamic_cast<const eng::SdlMixerAudio*>(audio) != nullptr; }

TEST(CreateAudioEngine, OpensTheMixerWhenADeviceIsWantedAndAvailable) {
    auto audio = eng::createAudioEngine(true);
    EXPECT_TRUE(isMixer(audio.get()));
}

TEST(CreateAudioEngine, GivesTheSilentBackendQuietlyWhenNoDeviceIsWanted) {
    WarningCapture warnings;
    auto audio = eng::createAudioEngine(false);
    EXPECT_TRUE(isNull(audio.get()));
    // Silence was asked for here, so unlike a failed device it is not worth a warning.
    EXPECT_TRUE(warnings.lines().empty());
}

TEST(CreateAudioEngine, FallsBackWithOneWarningWhenTheDeviceCannotOpen) {
    WarningCapture warnings;
    {
        // SDL has no driver of this name, so opening the device fails. The inner block ends the
        // override before the last check, which needs the usual driver again.
        ScopedEnv driver("SDL_AUDIODRIVER", "velmora-no-such-driver");
        auto audio = eng::createAudioEngine(true);
        EXPECT_TRUE(isNull(audio.get()));
    }
    EXPECT_EQ(warnings.lines().size(), 1u);
    // The failure leaves nothing half-open: the real device still opens afterwards.
    EXPECT_TRUE(isMixer(eng::createAudioEngine(true).get()));
}

// Everything the process writes to its stderr while `fn` runs.
std::string stderrDuring(const std::function<void()>& fn) {
    // Text buffered before the redirection must go to the real stderr, not into the captured file.
    std::fflush(stderr);
    // A writable array, because mkstemp replaces the X characters with the name it picked.
    char path[] = "/tmp/velmora-stderr-XXXXXX";
    int file = mkstemp(path);
    int saved = dup(2);
    // Redirecting the descriptor itself also catches what C libraries print directly, which a log
    // sink would not see.
    dup2(file, 2);
    fn();
    // Flushed again while descriptor 2 still points to the file, otherwise the last text would
    // escape the capture.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // Opened anew by path so that reading starts at the beginning; the offset of the written
    // descriptor stands at the end.
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    close(file);
    unlink(path);
    return text;
}

TEST(CreateAudioEngine, AMachineWithoutASoundCardGivesOneWarningAndNoLinesOfTheSoundLibrary) {
    // ALSA with no card: an empty configuration names no PCM device, whatever this machine has.
    const std::string config = "/tmp/velmora-no-card-" + std::to_string(getpid()) + ".conf";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // ALSA reads it.
    std::ofstream(config) << "\n";
    WarningCapture warnings;
    // The overrides live inside the lambda and are declared before the engine, so the engine is
    // destroyed first and the environment is restored before the captured text is checked.
    std::string written = stderrDuring([&] {
        ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
        ScopedEnv alsa("ALSA_CONFIG_PATH", config.c_str());
        auto audio = eng::createAudioEngine(true);
        EXPECT_TRUE(isNull(audio.get()));
    });
    unlink(config.c_str());
    EXPECT_EQ(warnings.lines().size(), 1u);
    // ALSA's own error messages start with this prefix and go straight to stderr, past the log
    // that WarningCapture listens to. On failure the whole captured text is shown.
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
}

TEST(CreateAudioEngine, FallsBackWhileAnotherEngineOwnsTheDevice) {
    auto first = eng::createAudioEngine(true);
    // Stops the test if the first engine got no device, as the second would then have nothing to
    // collide with.
    ASSERT_TRUE(isMixer(first.get()));
    // Starts after the first engine, so the single warning counted below belongs to the second.
    WarningCapture warnings;
    auto second = eng::createAudioEngine(true);
    EXPECT_TRUE(isNull(second.get()));
    EXPECT_EQ(warnings.lines().size(), 1u);
    // Destroying the owner frees the device, which the next line proves by opening it again.
    first.reset();
    EXPECT_TRUE(isMixer(eng::createAudioEngine(true).get()));
}

TEST(AudioEngineInstance, IsSilentUntilOneIsInstalledAndAfterItIsRemoved) {
    EXPECT_TRUE(isNull(&eng::AudioEngine::get()));

    auto mixer = eng::createAudioEngine(true);
    // The address is kept before the move, which leaves mixer empty.
    eng::AudioEngine* installed = mixer.get();
    eng::AudioEngine::setInstance(std::move(mixer));
    EXPECT_EQ(&eng::AudioEngine::get(), installed);

    // Removing the engine brings get() back to a silent backend rather than to nothing, and leaves
    // no mixer installed for later tests.
    eng::AudioEngine::setInstance(nullptr);
    EXPECT_TRUE(isNull(&eng::AudioEngine::get()));
}

// Each test gets its own NullAudio and so starts with an empty journal. The sound files have to
// exist even for this silent backend, because it reports a file it cannot find as not started.
class AudioJournal : public ::testing::Test {
protected:
    void SetUp() override { ensureSoundFiles(); }
    eng::NullAudio audio;
};

TEST_F(AudioJournal, RecordsEveryPlayRequestInOrder) {
    std::vector<eng::AudioCall> heard;
    // The recorder hears the same requests as the journal, which the end of the test checks
    // against the returned id.
    audio.setRecorder([&](const eng::AudioCall& call) { heard.push_back(call); });

    audio.playMusic(kLongTone, true);
    unsigned id = audio.playEffect(kShortTone, false);
    // A request for a missing file is journalled too, with its loop flag, but with id 0 and not
    // started.
    audio.playEffect("journal-missing.wav", true);

    const auto& calls = audio.recentCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, eng::AudioCall::Kind::Music);
    EXPECT_EQ(calls[0].name, kLongTone);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_TRUE(calls[0].started);
    EXPECT_EQ(calls[1].kind, eng::AudioCall::Kind::Effect);
    EXPECT_EQ(calls[1].name, kShortTone);
    EXPECT_EQ(calls[1].id, id);
    EXPECT_FALSE(calls[1].loop);
    EXPECT_TRUE(calls[1].started);
    EXPECT_EQ(calls[2].name, "journal-missing.wav");
    EXPECT_EQ(calls[2].id, 0u);
    EXPECT_TRUE(calls[2].loop);
    EXPECT_FALSE(calls[2].started);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].id, id);
}

TEST_F(AudioJournal, KeepsOnlyTheNewestRequests) {
    unsigned last = 0;
    // Ten requests more than the journal holds, so the first ten must drop out.
    for (std::size_t i = 0; i < eng::AudioEngine::kJournalLength + 10; ++i) last = audio.playEffect(kShortTone);
    ASSERT_EQ(audio.recentCalls().size(), eng::AudioEngine::kJournalLength);
    EXPECT_EQ(audio.recentCalls().back().id, last);
    // Ids rise by one with each effect. If they start at 1, the last is kJournalLength + 10 and
    // the oldest one kept is 11.
    EXPECT_EQ(audio.recentCalls().front().id, last - eng::AudioEngine::kJournalLength + 1);

    audio.clearRecentCalls();
    EXPECT_TRUE(audio.recentCalls().empty());
}

TEST(NullAudio, RetiresTheOldestOneShotsButNeverALoop) {
    ensureSoundFiles();
    eng::NullAudio audio;
    // Started first, so the loop is the oldest effect of all and would be the one to go if age
    // alone decided.
    unsigned loop = audio.playEffect(kLongTone, true);
    std::vector<unsigned> shots;
    // Together with the loop this makes kVoices + 1 effects.
    for (std::size_t i = 0; i < eng::NullAudio::kVoices; ++i) shots.push_back(audio.playEffect(kShortTone));
    // One effect over the limit: only the first one-shot goes.
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    EXPECT_FALSE(audio.isEffectPlaying(shots[0]));
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_TRUE(audio.isEffectPlaying(shots[i])) << "shot " << i;
}

}  // namespace
