// Seeded 32-bit uniform random source. The game draws every random value from `eng::random()`.
#pragma once
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { seed_(seed); }
    void seed_(uint64_t seed);
    uint32_t next();                        // uniform over [0, 4294967295]
    float fraction() { return next() / 4294967295.0f; }  // [0, 1]
    float range(float lo, float hi) { return lo + (hi - lo) * fraction(); }
    // uniform in [-1, 1], for particle variances
    float symmetric() { return fraction() * 2.f - 1.f; }
private:
    uint64_t state_ = 0, inc_ = 0;
};

Random& random();  // the process-wide source
void seedRandom(uint64_t seed);

}  // namespace eng
