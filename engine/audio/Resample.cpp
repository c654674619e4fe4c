/*
 * Changes pitch by stepping through the source frames at the pitch factor and blending the two
 * neighbours of each position.
 */
#include "engine/audio/Resample.h"

#include <algorithm>
#include <cmath>

namespace eng::audio {

std::vector<int16_t> resampleForPitch(const int16_t* samples, std::size_t frames, int channels, float pitch) {
    // The pitch test is a negation so that NaN is refused too.
    if (frames == 0 || channels <= 0 || !(pitch > 0.0f)) return {};
    // 4 frames at pitch 1.5 give ceil(2.67) = 3 frames, read at positions 0, 1.5 and 3.
    const auto outFrames = static_cast<std::size_t>(std::ceil(static_cast<double>(frames) / pitch));
    const auto stride = static_cast<std::size_t>(channels);
    std::vector<int16_t> out(outFrames * stride);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * pitch;
        // Rounding can put the last position a hair past the end; the final frame is held instead.
        const std::size_t first = std::min(static_cast<std::size_t>(position), frames - 1);
        // On the last source frame both neighbours are the same, so the blend returns that frame
        // whatever t is.
        const std::size_t second = std::min(first + 1, frames - 1);
        const double t = position - static_cast<double>(first);
        for (std::size_t c = 0; c < stride; ++c) {
            const double a = samples[first * stride + c];
            const double b = samples[second * stride + c];
            out[i * stride + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace eng::audio
