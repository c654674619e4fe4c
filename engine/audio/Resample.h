// Pitch shifting for the mixer backend: SDL_mixer plays every chunk at the device rate, so an effect is
// pitched by resampling its samples once (the result is cached per name and pitch).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::audio {

// Interleaved 16-bit frames resampled by linear interpolation so that, played at the same rate, they sound
// `pitch` times higher and last 1/pitch as long. Returns ceil(frames / pitch) frames (none for empty input or
// a pitch that is not positive).
std::vector<int16_t> resampleForPitch(const int16_t* samples, std::size_t frames, int channels, float pitch);

}  // namespace eng::audio
