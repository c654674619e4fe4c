// What every backend must do the same way: the silent one is only useful if it answers like the real one.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "AudioTestSupport.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"

using namespace audiotest;

namespace {

// One row of the parameter list. The label ends up in test names and in the file names made by
// unique(), so it must differ between backends and use only characters that googletest accepts in
// a test name.
struct Backend {
    const char* label;
    std::unique_ptr<eng::AudioEngine> (*make)(std::string* whyNot);
};

// Googletest finds this by argument-dependent lookup and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.label; }

// Takes the reason string only to match the factory signature, and leaves it untouched.
std::unique_ptr<eng::AudioEngine> makeNull(std::string*) { return std::make_unique<eng::NullAudio>(); }
std::unique_ptr<eng::AudioEngine> makeMixer(std::string* whyNot) { return eng::SdlMixerAudio::open(whyNot); }

class BackendTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        ensureSoundFiles();
        std::string whyNot;
        audio = GetParam().make(&whyNot);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // pointer without checking it. The message carries the reason the backend gave for not
        // opening.
        ASSERT_TRUE(audio) << whyNot;
    }
    // Names that are fresh for each backend, since missing-file warnings are said once per process.
    std::string unique(const std::string& name) const { return std::string(GetParam().label) + "-" + name; }

    std::unique_ptr<eng::AudioEngine> audio;
};

TEST_P(BackendTest, EffectIdsAreNonZeroAndUniqueBeyondTheInitialChannelPool) {
    std::set<unsigned> ids;
    // Eight more effects than the mixer starts with channels for. They loop, so none can end by
    // itself and free a channel before the checks below.
    for (int i = 0; i < eng::SdlMixerAudio::kInitialChannels + 8; ++i) {
        unsigned id = audio->playEffect(kLongTone, true);
        ASSERT_NE(id, 0u) << "effect " << i;
        ids.insert(id);
    }
    // A set drops duplicates, so a repeated id would make it smaller than the number of plays.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(eng::SdlMixerAudio::kInitialChannels + 8));
    for (unsigned id : ids) EXPECT_TRUE(audio->isEffectPlaying(id));

    audio->stopAllEffects();
    for (unsigned id : ids) EXPECT_FALSE(audio->isEffectPlaying(id));
}

TEST_P(BackendTest, StoppingAnEffectStopsOnlyThatOne) {
    unsigned a = audio->playEffect(kLongTone, true);
    unsigned b = audio->playEffect(kLongTone, true);
    unsigned c = audio->playEffect(kLongTone, true);

    audio->stopEffect(b);
    EXPECT_TRUE(audio->isEffectPlaying(a));
    EXPECT_FALSE(audio->isEffectPlaying(b));
    EXPECT_TRUE(audio->isEffectPlaying(c));

    // Ids that name nothing are ignored.
    audio->stopEffect(b);
    // 0 is what playEffect returns when nothing played, so a caller may pass its result on to
    // stopEffect without looking at it.
    audio->stopEffect(0);
    audio->stopEffect(0xFFFFFF00u);
    EXPECT_TRUE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(c));
    EXPECT_FALSE(audio->isEffectPlaying(0));
}

TEST_P(BackendTest, StaleIdDoesNotStopTheEffectThatTookItsPlace) {
    unsigned old = audio->playEffect(kLongTone, true);
    audio->stopEffect(old);
    unsigned newer = audio->playEffect(kLongTone, true);  // the real backend puts it on the freed channel
    ASSERT_NE(newer, 0u);
    // Channels may be reused but ids may not; otherwise the stop below would silence the wrong
    // effect.
    EXPECT_NE(newer, old);

    audio->stopEffect(old);
    EXPECT_TRUE(audio->isEffectPlaying(newer));
    EXPECT_FALSE(audio->isEffectPlaying(old));
}

TEST_P(BackendTest, MissingSoundsPlayNothingAndWarnOncePerName) {
    const std::string effect = unique("no-such-effect.wav");
    const std::string music = unique("no-such-music.mp3");
    // Made before the first play, since a name's only warning comes with its first failure.
    WarningCapture warnings;

    EXPECT_EQ(audio->playEffect(effect), 0u);
    EXPECT_EQ(audio->playEffect(effect, true), 0u);
    // Preloading shares the warning record with playing: three failed calls for this name still
    // make one line.
    EXPECT_FALSE(audio->preloadEffect(effect));
    audio->playMusic(music);
    audio->playMusic(music);

    EXPECT_EQ(warnings.countMentioning(effect), 1);
    EXPECT_EQ(warnings.countMentioning(music), 1);
    // The total of two shows that no further warning was logged that mentions neither name.
    EXPECT_EQ(warnings.lines().size(), 2u);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), "");
}

TEST_P(BackendTest, AFailedTrackChangeKeepsTheCurrentTrack) {
    // Keeps the expected warning for the missing track out of the test output.
    WarningCapture warnings;
    audio->playMusic(kLongTone, true);
    audio->playMusic(unique("missing-track.ogg"), true);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), kLongTone);
}

TEST_P(BackendTest, MusicMovesThroughPlayPauseResumeStop) {
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic(kLongTone, true);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(audio->currentMusic(), kLongTone);

    audio->pauseMusic();
    // Paused music still counts as playing; isMusicPlaying turns false when the track stops or
    // ends, so the two queries have to be read together.
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_TRUE(audio->isMusicPaused());

    audio->resumeMusic();
    EXPECT_FALSE(audio->isMusicPaused());

    // Changes the track without a stop in between, so the new name must replace the old one.
    audio->playMusic(kShortTone, true);
    EXPECT_EQ(audio->currentMusic(), kShortTone);

    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), "");
    audio->pauseMusic();  // nothing to pause
    EXPECT_FALSE(audio->isMusicPaused());
}

TEST_P(BackendTest, BackgroundPauseCoversMusicAndEffectsAndResumesOnlyWhatItPaused) {
    audio->playMusic(kLongTone, true);
    unsigned before = audio->playEffect(kLongTone, true);

    audio->pauseAll();
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_TRUE(audio->effectsPaused());
    // An effect started during a background pause still gets a valid id and counts as playing, so
    // callers need no special case for the background.
    unsigned during = audio->playEffect(kLongTone, true);
    EXPECT_NE(during, 0u);
    EXPECT_TRUE(audio->isEffectPlaying(during));

    audio->resumeAll();
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_FALSE(audio->effectsPaused());
    EXPECT_TRUE(audio->isEffectPlaying(before));
    EXPECT_TRUE(audio->isEffectPlaying(during));

    // Music the game paused itself stays paused across a background/foreground round trip.
    audio->pauseMusic();
    audio->pauseAll();
    // resumeAll has to remember which music pauseAll itself paused. Resuming whatever is paused
    // would restart the track that was paused by hand just above.
    audio->resumeAll();
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_FALSE(audio->effectsPaused());
}

TEST_P(BackendTest, VolumesAreClampedToTheUnitRange) {
    struct Case { float asked, kept; };
    // NaN compares false with everything and slips through an ordinary min/max clamp, so it needs
    // its own handling to end up as 0. The float comparison below fails if a NaN is kept.
    for (Case c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-0.5f, 0.0f}, Case{NAN, 0.0f}}) {
        audio->setMusicVolume(c.asked);
        audio->setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio->musicVolume(), c.kept) << "asked " << c.asked;
        EXPECT_FLOAT_EQ(audio->effectsVolume(), c.kept) << "asked " << c.asked;
    }
}

// Runs every test above once per backend. The lambda replaces the default numeric suffix with the
// label, so a failure shows at once which backend it came from.
INSTANTIATE_TEST_SUITE_P(Audio, BackendTest,
                         ::testing::Values(Backend{"Null", makeNull}, Backend{"SdlMixer", makeMixer}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
