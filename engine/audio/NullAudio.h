// The silent backend: plays nothing but answers every question as the real backend would, so headless runs,
// tests and machines without a sound device see the same ids, playing effects and music state.
#pragma once
#include <map>
#include <string>

#include "engine/audio/Audio.h"

namespace eng {

class NullAudio final : public AudioEngine {
public:
    // A silent backend cannot tell when a one-shot effect would have ended, so one-shots count as playing
    // until stopped or until more than this many effects are live, when the oldest one-shot is retired
    // (a mixer with this many channels would have finished it long ago).
    static constexpr std::size_t kVoices = 32;

    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override { musicVolume_ = clampVolume(volume); }
    float musicVolume() const override { return musicVolume_; }
    bool isMusicPlaying() const override { return !music_.empty(); }
    bool isMusicPaused() const override { return musicPaused_; }
    std::string currentMusic() const override { return music_; }

    void stopEffect(unsigned id) override { voices_.erase(id); }
    void stopAllEffects() override { voices_.clear(); }
    void pauseAllEffects() override { effectsPaused_ = true; }
    void resumeAllEffects() override { effectsPaused_ = false; }
    bool effectsPaused() const override { return effectsPaused_; }
    void setEffectsVolume(float volume) override { effectsVolume_ = clampVolume(volume); }
    float effectsVolume() const override { return effectsVolume_; }
    bool preloadEffect(const std::string& name) override { return !locateSound(name).empty(); }
    bool isEffectPlaying(unsigned id) const override { return voices_.count(id) != 0; }

protected:
    bool startMusic(const std::string& name, bool loop) override;
    unsigned startEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;

private:
    void retireOldestOneShot();

    std::string music_;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;

    std::map<unsigned, bool> voices_;  // live effect id -> loops; ids grow, so the map is in start order
    unsigned nextId_ = 1;
    bool effectsPaused_ = false;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng
