// The --stats figures: ranks taken from counted values, the build frame and the change window of a visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/FrameStats.h"

using game::Distribution;
using game::FrameSample;
using game::FrameStats;

// Checks quantile and largest against a plain sort of the same values, with repeats, zeros and a
// single value among the runs.
TEST(FrameStatsDistribution, RanksMatchThoseOfTheSortedValues) {
    const std::vector<std::vector<uint64_t>> runs = {
        {7}, {3, 1, 2}, {5, 5, 5, 1}, {9, 0, 9, 0, 9, 0, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000},
    };
    for (const auto& values : runs) {
        Distribution d;
        for (uint64_t v : values) d.add(v);
        std::vector<uint64_t> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        for (double q : {0.0, 0.25, 0.5, 0.99, 1.0}) {
            // The expected rank is the nearest one, rounded half up. For the seven values sorted
            // as 0, 0, 0, 4, 9, 9, 9, q 0.25 gives 0.25 * 6 + 0.5 = 2, a value of 0, and q 0.5
            // gives 3.5, cut to rank 3, a value of 4.
            size_t rank = std::min(sorted.size() - 1, static_cast<size_t>(q * (sorted.size() - 1) + 0.5));
            EXPECT_EQ(d.quantile(q), sorted[rank]) << "q " << q << " of " << values.size() << " values";
        }
        EXPECT_EQ(d.largest(), sorted.back());
        EXPECT_EQ(d.size(), values.size());
    }
    // An empty distribution answers 0 instead of looking up a rank it does not have.
    EXPECT_EQ(Distribution().quantile(0.5), 0u);
}

TEST(FrameStatsDistribution, ManyFramesOfFewValuesKeepOnlyTheValues) {
    FrameStats stats;
    int visit = 0;
    for (int i = 0; i < 100000; ++i) {
        FrameSample f;
        // 10000 frames take 4 ms and 90000 take 1 ms, so the median falls well inside the ones and
        // only the worst shows the fours.
        f.ms = i % 10 == 0 ? 4.0 : 1.0;
        f.drawCalls = 12;
        f.pixelsFilled = 2070000;
        stats.add("Map", &visit, i / 60.0, f);
    }
    auto s = stats.summarise().at("Map");
    EXPECT_EQ(s.frames, 100000u);
    EXPECT_DOUBLE_EQ(s.median, 1.0);
    EXPECT_DOUBLE_EQ(s.worst, 4.0);
    EXPECT_EQ(s.drawCallsMedian, 12u);
    EXPECT_EQ(s.pixelsWorst, 2070000u);
}

TEST(FrameStatsVisits, TheFirstFrameBuildsAndOnlyTheFirstSecondCountsAsTheChange) {
    FrameStats stats;
    int first = 0, second = 0;
    auto frame = [](double ms) {
        FrameSample f;
        f.ms = ms;
        return f;
    };
    stats.add("Level", &first, 0.0, frame(40));   // builds the scene
    stats.add("Level", &first, 0.5, frame(20));   // within the first second
    stats.add("Level", &first, 2.0, frame(90));   // later: a slow frame, not a hitch of the change
    stats.add("Level", &second, 3.0, frame(30));  // a new visit builds again
    // The address passed to add tells visits apart, hence two visits under one name. The frames of
    // 40, 20 and 30 ms fall in the first second of their visit and exceed 16 ms, which makes
    // three; the 90 ms frame, 2 s in, counts only towards the overall worst.
    auto s = stats.summarise().at("Level");
    EXPECT_EQ(s.visits, 2u);
    EXPECT_DOUBLE_EQ(s.buildWorstMs, 40);
    EXPECT_DOUBLE_EQ(s.changeWorstMs, 40);
    EXPECT_EQ(s.changeFramesOver16, 3u);
    EXPECT_DOUBLE_EQ(s.worst, 90);
}
