// The mixer backend on SDL's dummy driver, which plays in real time without a sound card.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/SdlMixerAudio.h"

using namespace audiotest;

namespace {

// Holds the concrete class, not the AudioEngine interface, so that tests can ask for channels and
// the call journal. They compare its answers with SDL_mixer's own global state through the Mix_
// functions, where channel -1 stands for all channels.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureSoundFiles();
        std::string whyNot;
        audio = eng::SdlMixerAudio::open(&whyNot);
        ASSERT_TRUE(audio) << whyNot;
    }
    // The chunk pointer tells whether two effects share the same sample data or have separate
    // copies. The effect should still hold its channel when this is called.
    Mix_Chunk* chunkOf(unsigned id) const { return Mix_GetChunk(audio->channelOf(id)); }

    std::unique_ptr<eng::SdlMixerAudio> audio;
};

TEST_F(SdlMixerAudioTest, IdOfAFinishedEffectCannotStopTheNextEffectOnItsChannel) {
    unsigned finished = audio->playEffect(kShortTone);
    ASSERT_NE(finished, 0u);
    const int channel = audio->channelOf(finished);
    // The effect ends on the audio thread in real time, so the test polls for it instead of
    // sleeping a fixed 40 ms.
    ASSERT_TRUE(waitUntil([&] { return !audio->isEffectPlaying(finished); }));

    unsigned next = audio->playEffect(kLongTone, true);
    // Fatal on purpose: on a different channel, the stop below could not hit the new effect and
    // the test would pass without proving anything.
    ASSERT_EQ(audio->channelOf(next), channel) << "the check below needs the channel to be reused";
    audio->stopEffect(finished);
    EXPECT_TRUE(audio->isEffectPlaying(next));
    // An id that has lost its channel maps to -1 even though the channel itself is busy again.
    EXPECT_EQ(audio->channelOf(finished), -1);
}

TEST_F(SdlMixerAudioTest, ChannelPoolGrowsWhenEveryChannelIsBusy) {
    EXPECT_EQ(audio->channelCount(), eng::SdlMixerAudio::kInitialChannels);
    // The <= starts one effect more than there are channels, and looping keeps the earlier ones
    // from making room.
    for (int i = 0; i <= eng::SdlMixerAudio::kInitialChannels; ++i) ASSERT_NE(audio->playEffect(kLongTone, true), 0u);
    EXPECT_GT(audio->channelCount(), eng::SdlMixerAudio::kInitialChannels);
    // With -1 Mix_AllocateChannels changes nothing and returns the current count, so this compares
    // the backend's own figure with the mixer's.
    EXPECT_EQ(Mix_AllocateChannels(-1), audio->channelCount());
    EXPECT_EQ(Mix_Playing(-1), eng::SdlMixerAudio::kInitialChannels + 1);
}

TEST_F(SdlMixerAudioTest, ChannelVolumeIsGainTimesEffectsVolume) {
    audio->setEffectsVolume(0.5f);
    unsigned half = audio->playEffect(kLongTone, true, 1.0f, 0.0f, 0.5f);
    unsigned full = audio->playEffect(kLongTone, true);
    // MIX_MAX_VOLUME is 128, so gain 0.5 times effects volume 0.5 gives 32, and gain 1 gives 64.
    // Passing -1 as the volume only reads it.
    EXPECT_EQ(Mix_Volume(audio->channelOf(half), -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(audio->channelOf(full), -1), MIX_MAX_VOLUME / 2);

    audio->setEffectsVolume(1.0f);  // reaches effects already playing
    // The gain of each effect has to be kept beside its channel: 32 becomes 64 here, which could
    // not be worked out if only the product were stored.
    EXPECT_EQ(Mix_Volume(audio->channelOf(half), -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(audio->channelOf(full), -1), MIX_MAX_VOLUME);
}

TEST_F(SdlMixerAudioTest, PitchPlaysACachedResampledCopy) {
    unsigned plain = audio->playEffect(kLongTone, true);
    unsigned higher = audio->playEffect(kLongTone, true, 2.0f);
    unsigned lower = audio->playEffect(kLongTone, true, 0.5f);
    unsigned higherAgain = audio->playEffect(kLongTone, true, 2.0f);
    // A pitch this close to 1 uses the original samples, which saves a copy nobody would hear.
    unsigned nearlyPlain = audio->playEffect(kLongTone, true, 1.004f);
    // NaN must fall back to the plain sound; the resampler returns no samples for it.
    unsigned nonsense = audio->playEffect(kLongTone, true, NAN);

    const Uint32 length = chunkOf(plain)->alen;
    const Uint32 frameBytes = 4;  // 16-bit stereo device
    // Double pitch halves the length and half pitch doubles it. One frame of slack allows for
    // rounding to whole frames.
    EXPECT_NEAR(chunkOf(higher)->alen, length / 2, frameBytes);
    EXPECT_NEAR(chunkOf(lower)->alen, length * 2, frameBytes);
    // Equal pointers, not merely equal lengths, show that the second play reused the first copy.
    EXPECT_EQ(chunkOf(higherAgain), chunkOf(higher));
    EXPECT_EQ(chunkOf(nearlyPlain), chunkOf(plain));
    EXPECT_EQ(chunkOf(nonsense), chunkOf(plain));
}

TEST_F(SdlMixerAudioTest, EffectStartedInTheBackgroundStartsPaused) {
    audio->playEffect(kLongTone, true);
    audio->pauseAll();
    audio->playEffect(kLongTone, true);
    // Counts both the effect that was playing when the pause came and the one started after it.
    EXPECT_EQ(Mix_Paused(-1), 2);
    audio->resumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
    // Paused channels count as playing for SDL_mixer, so this checks that neither effect was lost
    // on the way.
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlMixerAudioTest, OnlyALoopingTrackOutlivesItsLength) {
    // The mixer decodes ahead, so a 40 ms track may be over before the next line; that it started at all
    // is what the journal says.
    audio->playMusic(kShortTone, false);
    ASSERT_TRUE(audio->recentCalls().back().started);
    ASSERT_TRUE(waitUntil([&] { return !audio->isMusicPlaying(); }));
    // The name is cleared when a track ends by itself, just as after stopMusic.
    EXPECT_EQ(audio->currentMusic(), "");

    audio->playMusic(kShortTone, true);
    // 300 ms is more than seven rounds of the track, so a track that played once would be long
    // over.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // several times the track's 40 ms
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), kShortTone);
}

TEST_F(SdlMixerAudioTest, FileThatIsNotSoundPlaysNothingAndWarnsOnce) {
    const std::string effect = "fixture-not-sound-effect.wav";
    const std::string music = "fixture-not-sound-music.mp3";
    // These files are found by the lookup and fail only when decoded, a different path from a
    // missing file but with the same rule of one warning per name. The folder is already on the
    // search path, so writing them is enough.
    writeFixture(effect, "this is not a sound file at all");
    writeFixture(music, std::string(2048, 'x'));
    WarningCapture warnings;

    EXPECT_EQ(audio->playEffect(effect), 0u);
    EXPECT_EQ(audio->playEffect(effect), 0u);
    EXPECT_FALSE(audio->preloadEffect(effect));
    audio->playMusic(music);
    audio->playMusic(music);

    EXPECT_EQ(warnings.countMentioning(effect), 1);
    EXPECT_EQ(warnings.countMentioning(music), 1);
    EXPECT_EQ(warnings.lines().size(), 2u);
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(SdlMixerAudioTest, Mp3DecodesAsEffectAndAsMusic) {
    // MP3 support depends on how the library was built, so a build without it skips the test
    // instead of failing it.
    if (!Mix_HasChunkDecoder("MP3")) GTEST_SKIP() << "this SDL_mixer has no MP3 decoder";
    EXPECT_TRUE(audio->preloadEffect(kSilentMp3));
    // The file is silent, so only successful decoding and starting are checked, not what is heard.
    EXPECT_NE(audio->playEffect(kSilentMp3), 0u);
    audio->playMusic(kSilentMp3, true);
    EXPECT_TRUE(audio->isMusicPlaying());
}

}  // namespace
