/*
 * Tracks the current music and the live effect ids without playing anything; it checks that a
 * sound file can be found but does not decode it.
 */
#include "engine/audio/NullAudio.h"

namespace eng {

bool NullAudio::startMusic(const std::string& name, bool loop) {
    if (name == music_) return true;
    if (locateSound(name).empty()) return false;
    // Reached only for a file that was found, so a missing one leaves the current track in place.
    music_ = name;
    musicPaused_ = false;
    return true;
}

void NullAudio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
}

void NullAudio::pauseMusic() {
    if (!music_.empty()) musicPaused_ = true;
}

void NullAudio::resumeMusic() { musicPaused_ = false; }

unsigned NullAudio::startEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    if (locateSound(name).empty()) return 0;
    unsigned id = nextId_++;
    // 0 means no effect, so a wrapped counter skips it.
    if (nextId_ == 0) nextId_ = 1;
    voices_.emplace(id, loop);
    if (voices_.size() > kVoices) retireOldestOneShot();
    return id;
}

// Loops are passed over, so with 33 loops live nothing is erased and the map stays above kVoices.
void NullAudio::retireOldestOneShot() {
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (!it->second) {
            voices_.erase(it);
            return;
        }
    }
}

}  // namespace eng
