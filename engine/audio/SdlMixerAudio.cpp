/*
 * Plays music and effects through SDL_mixer, whose state is global, so one engine at a time may
 * hold the device. open brings SDL audio up and the destructor takes it down. An effect start
 * fetches a cached chunk, picks an idle channel, sets volume and panning, plays, and then stamps
 * the channel's voice with a fresh id. Later calls turn that id back into a channel through
 * channelOf, which rejects ids whose channel has since been given to another effect. Pitched
 * effects are resampled copies kept in the same cache as the originals.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/NullAudio.h"
#include "engine/audio/Resample.h"
#include "engine/base/LoadedLibraries.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// An effect id is (serial << kChannelBits) | channel; serials start at 1, so no started effect gets id 0.
constexpr unsigned kChannelBits = 8;
constexpr unsigned kChannelMask = (1u << kChannelBits) - 1;
constexpr unsigned kMaxSerial = (~0u) >> kChannelBits;
// Every channel number has to fit in the low bits of an id, or it would spill into the serial and
// channelOf would look up the wrong voice.
static_assert(SdlMixerAudio::kMaxChannels <= static_cast<int>(kChannelMask) + 1);

constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;
constexpr int kPitchSteps = 100;  // pitches are cached in 1/100 steps so random pitches share copies

// Set only once open has fully succeeded and cleared at the end of the destructor, so a failed
// open can be tried again.
bool deviceTaken = false;

// ALSA writes its own lines to stderr for every step of a failed open (eight of them when the machine
// has no sound card at all); our one warning already says why the sound is off. SDL loads ALSA itself,
// so its handler is reached through the library SDL will use, if it is there.
extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA here: nothing to quieten (the handle stays open for SDL otherwise)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaMessage);
}

int pitchStep(float pitch) {
    if (!(pitch > 0.0f)) return kPitchSteps;  // NaN, zero or negative: play as recorded
    // Pitch 1.237 becomes step 124, while 10 is limited to 4 and becomes step 400.
    pitch = std::fmin(std::fmax(pitch, kMinPitch), kMaxPitch);
    return static_cast<int>(std::lround(pitch * kPitchSteps));
}

Uint8 panLevel(float side) { return static_cast<Uint8>(std::lround(255.0f * std::fmin(std::fmax(side, 0.0f), 1.0f))); }

std::string sdlError(const char* what) { return std::string(what) + " (" + SDL_GetError() + ")"; }

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string* whyNot) {
    auto fail = [&](std::string reason) {
        if (whyNot) *whyNot = std::move(reason);
        return std::unique_ptr<SdlMixerAudio>();
    };
    if (deviceTaken) return fail("the sound device is already owned by another audio engine");
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(sdlError("cannot start SDL audio"));
    // A missing MP3 decoder is not fatal, because other formats can still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        log::warnOnce("audio:mp3", "MP3 decoding is unavailable, .mp3 sounds will not play: " +
                                       std::string(Mix_GetError()));
    // Only the rate may differ from what is asked: pitch shifting works on 16-bit samples.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        // The error text is copied before the shutdown calls, which could replace it. They then
        // undo the earlier initialisation in reverse order.
        std::string reason = sdlError("cannot open the sound device");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(reason));
    }
    keepLoadedLibraries();  // the sound back end and its decoders are loaded now
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Asks what the device really runs with, since pitchedCopy depends on the channel count and
    // chunkFor on the sample format.
    Mix_QuerySpec(&rate, &format, &channels);
    deviceTaken = true;
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(format, channels));
}

SdlMixerAudio::SdlMixerAudio(unsigned short sampleFormat, int deviceChannels)
    : sampleFormat_(sampleFormat), deviceChannels_(deviceChannels) {
    // voices_ is indexed by channel number, so it takes its size from the count the mixer granted,
    // not the count requested.
    voices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
}

SdlMixerAudio::~SdlMixerAudio() {
    // Channel -1 means all channels. Sounds are stopped and freed while the mixer is still open,
    // and the device flag drops last so that a new open finds everything shut down.
    Mix_HaltChannel(-1);
    releaseMusic();
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

// --- music ---

bool SdlMixerAudio::startMusic(const std::string& name, bool loop) {
    // A one-shot track that has run out keeps its name but is no longer playing, so asking for it
    // again loads and starts it afresh.
    if (name == musicName_ && isMusicPlaying()) return true;
    std::string path = locateSound(name);
    if (path.empty()) return false;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        warnUndecodable(name, Mix_GetError());
        return false;
    }
    // The old track is released only after the new file has loaded, so a missing or undecodable
    // file leaves the current music playing.
    releaseMusic();
    // The count here is the number of plays, so 1 means once. Mix_PlayChannel counts extra repeats
    // instead, which is why effects pass 0 for once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        log::warnOnce("sound:" + name, "cannot play music '" + name + "': " + Mix_GetError());
        Mix_FreeMusic(music);
        return false;
    }
    music_ = music;
    musicName_ = name;
    setMusicVolume(musicVolume_);
    return true;
}

void SdlMixerAudio::releaseMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicName_.clear();
}

void SdlMixerAudio::stopMusic() { releaseMusic(); }

void SdlMixerAudio::pauseMusic() {
    if (isMusicPlaying()) Mix_PauseMusic();
}

void SdlMixerAudio::resumeMusic() {
    if (isMusicPlaying()) Mix_ResumeMusic();
}

void SdlMixerAudio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // The mixer takes whole steps up to MIX_MAX_VOLUME (128), so a volume of 0.5 is sent as 64.
    Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

// music_ stays set after a one-shot track ends by itself, until releaseMusic runs, so the pointer
// alone does not prove that anything is playing.
bool SdlMixerAudio::isMusicPlaying() const { return music_ && Mix_PlayingMusic(); }

// The mixer's paused flag outlives a halted track, so it only counts while a track is playing.
bool SdlMixerAudio::isMusicPaused() const { return isMusicPlaying() && Mix_PausedMusic(); }

std::string SdlMixerAudio::currentMusic() const { return isMusicPlaying() ? musicName_ : std::string(); }

// --- effects ---

unsigned SdlMixerAudio::startEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(name, pitch);
    if (!chunk) return 0;
    int channel = freeChannel();
    if (channel < 0) {
        log::warnOnce("audio:channels", "all " + std::to_string(kMaxChannels) +
                                            " sound channels are busy; further effects are dropped");
        return 0;
    }
    if (std::isnan(pan)) pan = 0.0f;
    // Volume and panning go on before the channel starts, so not one buffer mixes with stale settings.
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    voice.gain = clampVolume(gain);
    // While effects are paused the channel starts muted, because it can only be paused once it is
    // playing and the audio thread may mix a buffer in between. The real volume goes on after the
    // pause, ready for resumeAllEffects.
    if (effectsPaused_) Mix_Volume(channel, 0);
    else applyVolume(channel);
    // Panning only ever lowers the far side: pan 0.5 gives left 128 and right 255. Pan 0 gives 255
    // on both sides, which makes the mixer drop any panning left by the channel's previous effect.
    Mix_SetPanning(channel, panLevel(1.0f - pan), panLevel(1.0f + pan));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log::warnOnce("sound:" + name, "cannot play sound '" + name + "': " + Mix_GetError());
        return 0;
    }
    if (effectsPaused_) {
        Mix_Pause(channel);
        applyVolume(channel);
    }
    // The id is stored only after a successful start, and it replaces the channel's previous id,
    // which channelOf rejects from then on.
    voice.id = nextId(channel);
    return voice.id;
}

unsigned SdlMixerAudio::nextId(int channel) {
    // Wraps to 1, not 0, because serial 0 on channel 0 would produce id 0, which means nothing
    // started. Serial 3 on channel 5 gives 3 * 256 + 5 = 773, and masking 773 with kChannelMask
    // gives 5 back.
    serial_ = serial_ >= kMaxSerial ? 1 : serial_ + 1;
    return (serial_ << kChannelBits) | static_cast<unsigned>(channel);
}

int SdlMixerAudio::freeChannel() {
    const int count = channelCount();
    // A paused channel still counts as playing for the mixer, so a paused effect does not lose its
    // channel here.
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel)) return channel;
    if (count >= kMaxChannels) return -1;
    // With every channel busy, the pool doubles up to the limit. Growing from 16 to 32 returns 16,
    // the first of the new channels. If the mixer grants no more than before, the caller gets -1.
    const int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
    voices_.resize(static_cast<std::size_t>(grown));
    return grown > count ? count : -1;
}

int SdlMixerAudio::channelOf(unsigned id) const {
    // Stopped voices hold id 0, so without this test id 0 could match channel 0.
    if (id == 0) return -1;
    const auto channel = static_cast<std::size_t>(id & kChannelMask);
    // The whole id is compared, serial included, so an old id cannot stop or query a newer effect
    // on the same channel.
    if (channel >= voices_.size() || voices_[channel].id != id) return -1;
    return static_cast<int>(channel);
}

bool SdlMixerAudio::isEffectPlaying(unsigned id) const {
    int channel = channelOf(id);
    // A voice keeps its id after its effect ends naturally, so the mixer has to be asked as well.
    return channel >= 0 && Mix_Playing(channel);
}

void SdlMixerAudio::stopEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voices_[static_cast<std::size_t>(channel)].id = 0;
}

void SdlMixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    for (auto& voice : voices_) voice.id = 0;
}

void SdlMixerAudio::pauseAllEffects() {
    Mix_Pause(-1);
    effectsPaused_ = true;
}

void SdlMixerAudio::resumeAllEffects() {
    Mix_Resume(-1);
    effectsPaused_ = false;
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    // Voices with id 0 are skipped, since startEffect sets the volume again when it reuses their
    // channel.
    for (int channel = 0; channel < channelCount(); ++channel)
        if (voices_[static_cast<std::size_t>(channel)].id != 0) applyVolume(channel);
}

void SdlMixerAudio::applyVolume(int channel) {
    // A gain of 0.5 with an effects volume of 0.5 gives level 0.25, which is 32 of the mixer's 128
    // steps.
    const float level = voices_[static_cast<std::size_t>(channel)].gain * effectsVolume_;
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

bool SdlMixerAudio::preloadEffect(const std::string& name) { return chunkFor(name, 1.0f) != nullptr; }

// --- chunk cache ---

Mix_Chunk* SdlMixerAudio::chunkFor(const std::string& name, float pitch) {
    Mix_Chunk* base = loadChunk(name);
    const int step = pitchStep(pitch);
    if (!base || step == kPitchSteps) return base;
    if (sampleFormat_ != AUDIO_S16SYS) {
        log::warnOnce("audio:pitch", "the sound device does not use 16-bit samples; effects play unpitched");
        return base;
    }
    // Pitches 1.5 and 1.501 both round to step 150, so for "click.wav" they share the entry
    // "click.wav@150".
    const std::string key = name + "@" + std::to_string(step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    // Resamples with the rounded pitch, so the cached copy does not depend on which request came
    // first.
    Mix_Chunk* pitched = pitchedCopy(*base, static_cast<float>(step) / kPitchSteps);
    // Falls back to the unpitched sound without caching that result, so a later request tries the
    // copy again.
    if (!pitched) return base;
    chunks_.emplace(key, pitched);
    return pitched;
}

Mix_Chunk* SdlMixerAudio::loadChunk(const std::string& name) {
    // Only successful loads are cached. A name that failed is looked up again at its next use,
    // with warnOnce keeping the log to one line.
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    std::string path = locateSound(name);
    if (path.empty()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        warnUndecodable(name, Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(name, chunk);
    return chunk;
}

// A chunk the mixer owns like its own: Mix_FreeChunk releases both blocks with SDL_free.
Mix_Chunk* SdlMixerAudio::pitchedCopy(const Mix_Chunk& source, float pitch) const {
    const std::size_t frameBytes = sizeof(int16_t) * static_cast<std::size_t>(deviceChannels_);
    // Integer division drops an incomplete frame at the end: in 16-bit stereo, 4003 bytes hold
    // 1000 frames of 4 bytes.
    const std::size_t frames = source.alen / frameBytes;
    std::vector<int16_t> samples(frames * static_cast<std::size_t>(deviceChannels_));
    std::memcpy(samples.data(), source.abuf, samples.size() * sizeof(int16_t));
    std::vector<int16_t> pitched = audio::resampleForPitch(samples.data(), frames, deviceChannels_, pitch);
    if (pitched.empty()) return nullptr;

    const std::size_t bytes = pitched.size() * sizeof(int16_t);
    auto* chunk = static_cast<Mix_Chunk*>(SDL_calloc(1, sizeof(Mix_Chunk)));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    // Either allocation may have failed alone, and SDL_free accepts null, so both are released
    // here.
    if (!chunk || !buffer) {
        SDL_free(chunk);
        SDL_free(buffer);
        return nullptr;
    }
    std::memcpy(buffer, pitched.data(), bytes);
    // Marks the samples as the chunk's own. With the zero left by SDL_calloc, Mix_FreeChunk would
    // not release the buffer.
    chunk->allocated = 1;
    chunk->abuf = buffer;
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = source.volume;
    return chunk;
}

std::unique_ptr<AudioEngine> createAudioEngine(bool wantDevice) {
    if (!wantDevice) return std::make_unique<NullAudio>();
    std::string whyNot;
    // open fills whyNot whenever it returns null, so the warning below has a reason to print.
    if (auto real = SdlMixerAudio::open(&whyNot)) return real;
    log::warn("sound is off: " + whyNot);
    return std::make_unique<NullAudio>();
}

}  // namespace eng
