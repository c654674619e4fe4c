// Sound in the browser build: Web Audio (library_audio.js). Files are decoded by the browser
// (decodeAudioData) on first use and kept; each effect is its own buffer source with its rate, pan and
// gain; the music is one looping source. The page's audio starts muted until the player's first touch
// or key (browsers allow sound only after one); what was asked before plays from then on.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"

extern "C" {
// library_audio.js beside this file
int velmora_audio_open();
void velmora_audio_music(const char* path, int loop);
void velmora_audio_music_stop();
void velmora_audio_music_pause(int paused);
int velmora_audio_music_playing();
void velmora_audio_music_volume(float volume);
void velmora_audio_effect(unsigned id, const char* path, int loop, float pitch, float pan, float gain);
void velmora_audio_effect_stop(unsigned id);  // 0: every effect
int velmora_audio_effect_playing(unsigned id);
void velmora_audio_effects_pause(int paused);
void velmora_audio_effects_volume(float volume);
void velmora_audio_preload(const char* path);
}

namespace eng {
namespace {

class WebAudio final : public AudioEngine {
public:
    void stopMusic() override {
        velmora_audio_music_stop();
        music_.clear();
        musicPaused_ = false;
    }
    void pauseMusic() override {
        if (music_.empty()) return;
        velmora_audio_music_pause(1);
        musicPaused_ = true;
    }
    void resumeMusic() override {
        if (!musicPaused_) return;
        velmora_audio_music_pause(0);
        musicPaused_ = false;
    }
    void setMusicVolume(float volume) override {
        musicVolume_ = clampVolume(volume);
        velmora_audio_music_volume(musicVolume_);
    }
    float musicVolume() const override { return musicVolume_; }
    bool isMusicPlaying() const override {
        // A track that is not looping ends by itself.
        if (!music_.empty() && !musicPaused_ && !velmora_audio_music_playing()) music_.clear();
        return !music_.empty();
    }
    bool isMusicPaused() const override { return musicPaused_ && !music_.empty(); }
    std::string currentMusic() const override { return isMusicPlaying() ? music_ : std::string(); }

    void stopEffect(unsigned id) override {
        if (id != 0) velmora_audio_effect_stop(id);
    }
    void stopAllEffects() override { velmora_audio_effect_stop(0); }
    void pauseAllEffects() override {
        effectsPaused_ = true;
        velmora_audio_effects_pause(1);
    }
    void resumeAllEffects() override {
        effectsPaused_ = false;
        velmora_audio_effects_pause(0);
    }
    bool effectsPaused() const override { return effectsPaused_; }
    void setEffectsVolume(float volume) override {
        effectsVolume_ = clampVolume(volume);
        velmora_audio_effects_volume(effectsVolume_);
    }
    float effectsVolume() const override { return effectsVolume_; }
    bool preloadEffect(const std::string& name) override {
        std::string path = locateSound(name);
        if (path.empty()) return false;
        velmora_audio_preload(path.c_str());
        return true;
    }
    bool isEffectPlaying(unsigned id) const override { return id != 0 && velmora_audio_effect_playing(id); }

protected:
    bool startMusic(const std::string& name, bool loop) override {
        if (name == music_ && isMusicPlaying()) return true;  // scenes ask for their music on every entry
        std::string path = locateSound(name);
        if (path.empty()) return false;
        velmora_audio_music(path.c_str(), loop ? 1 : 0);
        music_ = name;
        musicPaused_ = false;
        return true;
    }
    unsigned startEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override {
        std::string path = locateSound(name);
        if (path.empty()) return 0;
        unsigned id = nextId_++;
        velmora_audio_effect(id, path.c_str(), loop ? 1 : 0, pitch > 0 ? pitch : 1.0f, pan, clampVolume(gain));
        return id;
    }

private:
    mutable std::string music_;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    unsigned nextId_ = 1;
    bool effectsPaused_ = false;
    float effectsVolume_ = 1.0f;
};

}  // namespace

std::unique_ptr<AudioEngine> createAudioEngine(bool wantDevice) {
    if (!wantDevice) return std::make_unique<NullAudio>();
    if (!velmora_audio_open()) {
        log::warn("sound is off: this browser has no Web Audio");
        return std::make_unique<NullAudio>();
    }
    return std::make_unique<WebAudio>();
}

}  // namespace eng
