// The real backend on SDL_mixer: one Mix_Music for the background track and a pool of mixer channels for
// effects. Effect ids carry the channel and a serial number, so an id kept after its effect ended can never
// touch a newer effect that got the same channel.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

class SdlMixerAudio final : public AudioEngine {
public:
    static constexpr int kInitialChannels = 32;
    static constexpr int kMaxChannels = 256;  // the pool doubles up to this when every channel is busy

    // Opens the sound device (one engine at a time owns it). On failure returns null and says why.
    static std::unique_ptr<SdlMixerAudio> open(std::string* whyNot);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return musicVolume_; }
    bool isMusicPlaying() const override;
    bool isMusicPaused() const override;
    std::string currentMusic() const override;

    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool effectsPaused() const override { return effectsPaused_; }
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    bool preloadEffect(const std::string& name) override;
    bool isEffectPlaying(unsigned id) const override;

    int channelCount() const { return static_cast<int>(voices_.size()); }
    // The mixer channel a live effect id plays on; -1 for 0, unknown or stale ids.
    int channelOf(unsigned id) const;

protected:
    bool startMusic(const std::string& name, bool loop) override;
    unsigned startEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;

private:
    struct Voice {
        unsigned id = 0;  // the effect last started on this channel; 0 once stopped
        float gain = 1.0f;
    };

    SdlMixerAudio(unsigned short sampleFormat, int deviceChannels);
    Mix_Chunk* chunkFor(const std::string& name, float pitch);
    Mix_Chunk* loadChunk(const std::string& name);
    Mix_Chunk* pitchedCopy(const Mix_Chunk& source, float pitch) const;
    int freeChannel();
    unsigned nextId(int channel);
    void applyVolume(int channel);
    void releaseMusic();

    unsigned short sampleFormat_;
    int deviceChannels_;

    _Mix_Music* music_ = nullptr;
    std::string musicName_;
    float musicVolume_ = 1.0f;

    std::map<std::string, Mix_Chunk*> chunks_;  // by name, and by name@pitch for pitched copies
    std::vector<Voice> voices_;                 // one per mixer channel
    unsigned serial_ = 0;
    bool effectsPaused_ = false;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng
