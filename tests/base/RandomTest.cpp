/*
 * Checks that the seed alone decides the sequence and that fractions stay between 0 and 1.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"

TEST(Random, SameSeedSameSequenceAndFractionsInRange) {
    eng::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        if (x != c.next()) differs = true;
        float f = a.fraction();
        // The other two generators draw as well, so all three stay in step for the next
        // comparison.
        b.fraction(); c.fraction();
        EXPECT_GE(f, 0.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_TRUE(differs);
}
