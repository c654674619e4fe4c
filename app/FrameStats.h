// Per-scene figures of a run, for --stats: frame times, what the render device was asked to draw,
// pictures decoded, the hitch at a scene change, live texture bytes and resident memory.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// What one frame did. Counts are of this frame only; memory figures are the state at its end.
struct FrameSample {
    double ms = 0;
    uint64_t drawCalls = 0, vertices = 0, pixelsFilled = 0;
    uint64_t picturesDecoded = 0;
    double decodeMs = 0;
    uint64_t liveTextureBytes = 0;
    long residentKiB = 0;
};

// Values counted by kind rather than kept one by one: a long run (every level played many times) holds
// only as many entries as there are distinct values, so the figures cost no memory that grows with it.
class Distribution {
public:
    void add(uint64_t value) { ++counts_[value]; ++size_; }
    size_t size() const { return size_; }
    // The value at rank round(q * (size - 1)) in ascending order (0 when empty).
    uint64_t quantile(double q) const;
    uint64_t largest() const { return counts_.empty() ? 0 : counts_.rbegin()->first; }

private:
    std::map<uint64_t, uint64_t> counts_;
    size_t size_ = 0;
};

class FrameStats {
public:
    // `visit` tells scene objects apart: a new value starts a visit, whose first frame is the one that
    // built the scene. `gameTime` is in seconds.
    // `round` is the playthrough of a run that plays every level more than once (1 otherwise): the
    // worst resident memory is also kept per round.
    void add(const std::string& scene, const void* visit, double gameTime, const FrameSample& frame, int round = 1);

    struct Summary {
        size_t frames = 0, visits = 0;
        double median = 0, p99 = 0, worst = 0;
        uint64_t drawCallsMedian = 0, drawCallsWorst = 0;
        uint64_t verticesMedian = 0, verticesWorst = 0;
        uint64_t pixelsMedian = 0, pixelsWorst = 0;
        uint64_t picturesDecoded = 0;
        double decodeMs = 0;
        double buildWorstMs = 0;         // the slowest first frame of a visit
        double changeWorstMs = 0;        // the slowest frame within the first second of a visit
        size_t changeFramesOver16 = 0;   // frames over 16 ms within the first second of a visit
        uint64_t liveTextureBytesWorst = 0;
        long residentKiBWorst = 0;
        std::map<int, long> residentKiBWorstByRound;
    };
    std::map<std::string, Summary> summarise() const;
    // One line per scene, then the peak memory; lines start with "stats " and are key=value pairs.
    std::string report() const;

    static constexpr double kChangeWindowSeconds = 1.0;
    static constexpr double kHitchMs = 16.0;

private:
    struct Scene {
        // Frame times in hundredths of a millisecond and pixels in ten-thousands: the report's precision.
        Distribution hundredthsMs, drawCalls, vertices, pixels10k;
        size_t visits = 0;
        uint64_t decoded = 0;
        double decodeMs = 0, buildWorst = 0, changeWorst = 0;
        size_t changeOver16 = 0;
        uint64_t textureBytesWorst = 0;
        long residentWorst = 0;
        std::map<int, long> residentWorstByRound;
    };
    std::map<std::string, Scene> scenes_;
    const void* visit_ = nullptr;
    std::string visitScene_;
    double visitStarted_ = 0;
    bool anyFrame_ = false;
};

}  // namespace game
