/*
 * Keeps the process-wide engine and the part of AudioEngine that backends share. A play request
 * goes to the backend's startMusic or startEffect first and is journalled afterwards, so each
 * entry carries the outcome. pauseAll and resumeAll cooperate through two flags that record what
 * the background pause itself stopped.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {
std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}
}  // namespace

AudioEngine& AudioEngine::get() {
    auto& engine = installed();
    if (!engine) engine = std::make_unique<NullAudio>();
    return *engine;
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) { installed() = std::move(engine); }

void AudioEngine::playMusic(const std::string& name, bool loop) {
    bool started = startMusic(name, loop);
    record({AudioCall::Kind::Music, name, loop, 0, started});
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    unsigned id = startEffect(name, loop, pitch, pan, gain);
    record({AudioCall::Kind::Effect, name, loop, id, id != 0});
    return id;
}

void AudioEngine::pauseAll() {
    // A second pauseAll in a row finds the music already paused and leaves the flag from the first
    // standing, so one resumeAll still undoes both.
    if (isMusicPlaying() && !isMusicPaused()) {
        pauseMusic();
        musicPausedForBackground_ = true;
    }
    if (!effectsPaused()) {
        pauseAllEffects();
        effectsPausedForBackground_ = true;
    }
}

void AudioEngine::resumeAll() {
    if (musicPausedForBackground_) resumeMusic();
    if (effectsPausedForBackground_) resumeAllEffects();
    musicPausedForBackground_ = effectsPausedForBackground_ = false;
}

void AudioEngine::record(AudioCall call) {
    // The recorder must see the call before the next line moves its contents into the journal.
    if (recorder_) recorder_(call);
    journal_.push_back(std::move(call));
    while (journal_.size() > kJournalLength) journal_.pop_front();
}

std::string AudioEngine::locateSound(const std::string& name) {
    std::string path = FileUtils::instance().fullPath(name);
    if (path.empty()) log::warnOnce("sound:" + name, "sound file not found: '" + name + "'");
    return path;
}

void AudioEngine::warnUndecodable(const std::string& name, const std::string& reason) {
    log::warnOnce("sound:" + name, "cannot decode sound '" + name + "': " + reason);
}

float AudioEngine::clampVolume(float volume) {
    // NaN fails both comparisons below and would otherwise pass through unclamped.
    if (std::isnan(volume)) return 0.0f;
    return volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
}

}  // namespace eng
