// Background music and sound effects behind one interface, with a real backend (SdlMixerAudio) and a silent
// one (NullAudio) that keeps the same bookkeeping for headless runs and machines without a sound device.
//
// Sounds are named by bare resource names ("click.wav"), resolved through FileUtils search paths. A file that
// is missing or cannot be decoded is reported once per name and simply does not play.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace eng {

// One play request, as kept in the engine's journal (tests and the headless host's state dump read it).
struct AudioCall {
    enum class Kind { Music, Effect };
    Kind kind = Kind::Effect;
    std::string name;
    bool loop = false;
    unsigned id = 0;       // the effect id handed back; always 0 for music
    bool started = false;  // false when the file was missing or could not be decoded
};

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The process-wide engine. Until a host installs one, this is a NullAudio, so code that plays sounds
    // never has to check whether audio exists. setInstance(nullptr) goes back to that default; hosts should
    // do so before SDL_Quit so the real backend closes its device while SDL is still up.
    static AudioEngine& get();
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    // --- background music (one track at a time) ---
    // Starts `name` from the beginning, replacing the current track. Asking for the track that is already
    // current keeps it going, because scenes ask for their music every time they are entered.
    void playMusic(const std::string& name, bool loop = true);
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;  // clamped to 0..1
    virtual float musicVolume() const = 0;
    // True from a successful playMusic until stopMusic or the end of a non-looping track; a paused track
    // still counts as playing (see isMusicPaused).
    virtual bool isMusicPlaying() const = 0;
    virtual bool isMusicPaused() const = 0;
    virtual std::string currentMusic() const = 0;  // empty when nothing is playing

    // --- sound effects (many at once) ---
    // Returns an id for stopEffect/isEffectPlaying; 0 means nothing started. Ids are never reused by a
    // later effect, so holding on to an old id is harmless. pitch: playback-rate factor (1 = as recorded);
    // pan: -1 left .. 1 right; gain: 0..1, multiplied with the effects volume.
    unsigned playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    // Effects started while paused start paused, so nothing sounds while the app is in the background.
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual bool effectsPaused() const = 0;
    virtual void setEffectsVolume(float volume) = 0;  // clamped to 0..1; applies to effects already playing
    virtual float effectsVolume() const = 0;
    // Loads and caches an effect so the first play does not stall on disk; false when it cannot be loaded.
    virtual bool preloadEffect(const std::string& name) = 0;
    // True while the effect with this id is sounding or paused; false once it ended, was stopped, or the id
    // is unknown.
    virtual bool isEffectPlaying(unsigned id) const = 0;

    // --- app background / foreground ---
    // Pauses music and effects; resumeAll undoes only what pauseAll paused, so music the game paused itself
    // stays paused when the app comes back.
    void pauseAll();
    void resumeAll();

    // --- journal of play requests ---
    static constexpr std::size_t kJournalLength = 64;
    const std::deque<AudioCall>& recentCalls() const { return journal_; }  // oldest first
    void clearRecentCalls() { journal_.clear(); }
    using Recorder = std::function<void(const AudioCall&)>;
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }  // called for every request

protected:
    // Backends implement the actual starts; the public entry points above journal them.
    virtual bool startMusic(const std::string& name, bool loop) = 0;
    virtual unsigned startEffect(const std::string& name, bool loop, float pitch, float pan, float gain) = 0;

    // Full path of a sound, or empty after a one-time warning that it is missing.
    static std::string locateSound(const std::string& name);
    // One warning per file name for a file that exists but could not be decoded.
    static void warnUndecodable(const std::string& name, const std::string& reason);
    static float clampVolume(float volume);  // 0..1, and 0 for NaN

private:
    void record(AudioCall call);

    std::deque<AudioCall> journal_;
    Recorder recorder_;
    bool musicPausedForBackground_ = false;
    bool effectsPausedForBackground_ = false;
};

// The real backend when `wantDevice` and a sound device opens; otherwise the silent one (after one warning
// line saying why, when a device was wanted).
std::unique_ptr<AudioEngine> createAudioEngine(bool wantDevice);

}  // namespace eng
