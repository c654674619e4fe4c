/*
 * Steps a 64-bit state and scrambles its old value into each 32-bit result; equal seeds give equal
 * sequences.
 */
#include "engine/base/Random.h"

namespace eng {

// PCG32 (O'Neill): small state, good statistics, reproducible across platforms.
void Random::seed_(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // With rot 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

Random& random() { static Random r; return r; }
void seedRandom(uint64_t seed) { random().seed_(seed); }

}  // namespace eng
