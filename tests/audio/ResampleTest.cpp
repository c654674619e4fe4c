/*
 * Checks the pitch resampler on sample arrays small enough to work out by hand. Output frame i
 * reads the input at position i * pitch, blending the two neighbouring frames; the tests fix the
 * output length, the channel layout, the rounding and the inputs that give nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Resample.h"

using eng::audio::resampleForPitch;

TEST(ResampleForPitch, DoublePitchKeepsEveryOtherFrameOfEachChannel) {
    // Stereo: left rises, right falls, so mixing channels up would show.
    const std::vector<int16_t> in = {0, 100, 10, 90, 20, 80, 30, 70, 40, 60};
    // Positions 0, 2 and 4 of five frames give 3 frames, each keeping its left/right pair.
    EXPECT_EQ(resampleForPitch(in.data(), 5, 2, 2.0f), (std::vector<int16_t>{0, 100, 20, 80, 40, 60}));
}

TEST(ResampleForPitch, HalfPitchInterpolatesBetweenFramesAndHoldsTheLast) {
    const std::vector<int16_t> in = {0, 100, -100};
    // Positions run 0, 0.5, 1, 1.5, 2, 2.5. The last lies past the final frame, so that frame is
    // repeated.
    EXPECT_EQ(resampleForPitch(in.data(), 3, 1, 0.5f), (std::vector<int16_t>{0, 50, 100, 0, -100, -100}));
}

TEST(ResampleForPitch, LengthIsFramesOverPitchRoundedUp) {
    const std::vector<int16_t> in(1001, 7);
    struct Case { float pitch; std::size_t frames; };
    // 1001 / 1.5 is 667.33 and gives 668 frames; 1001 / 4 is 250.25 and gives 251.
    for (Case c : {Case{1.0f, 1001}, Case{2.0f, 501}, Case{0.25f, 4004}, Case{1.5f, 668}, Case{4.0f, 251}}) {
        auto out = resampleForPitch(in.data(), in.size(), 1, c.pitch);
        EXPECT_EQ(out.size(), c.frames) << "pitch " << c.pitch;
        // Blending equal samples must give the same sample, so a value other than 7 means a read
        // outside the input.
        EXPECT_EQ(std::count(out.begin(), out.end(), 7), static_cast<long>(out.size())) << "pitch " << c.pitch;
    }
}

TEST(ResampleForPitch, InterpolatesAcrossTheFullSampleRangeWithoutWrapping) {
    const std::vector<int16_t> in = {32767, -32768};
    // The step between the samples is -65535, too wide for 16 bits. A quarter of the way gives
    // 16383.25, kept as 16383, and halfway gives -0.5, rounded to -1.
    EXPECT_EQ(resampleForPitch(in.data(), 2, 1, 0.25f),
              (std::vector<int16_t>{32767, 16383, -1, -16384, -32768, -32768, -32768, -32768}));
}

TEST(ResampleForPitch, NothingComesOfEmptyInputOrAPitchThatIsNotPositive) {
    const std::vector<int16_t> in = {1, 2, 3};
    EXPECT_TRUE(resampleForPitch(in.data(), 0, 1, 1.0f).empty());
    EXPECT_TRUE(resampleForPitch(in.data(), 3, 1, 0.0f).empty());
    EXPECT_TRUE(resampleForPitch(in.data(), 3, 1, -1.0f).empty());
    // NaN is not <= 0 either, so a plain test for that would let it through.
    EXPECT_TRUE(resampleForPitch(in.data(), 3, 1, NAN).empty());
}
