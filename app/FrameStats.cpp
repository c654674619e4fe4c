/*
 * Gathers the figures of each frame by scene name and turns them into a text report. add() takes
 * one frame at a time, works out whether it opens a new visit, and updates that scene's counts,
 * sums and worst values. summarise() reads medians and worst values out of the counts, and
 * report() formats them. Frame times and pixels are counted in whole units, so add() and
 * summarise() must convert with the same constants.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Memory.h"

namespace game {
namespace {

// The two constants run in opposite directions: this one is units per millisecond, the next is
// pixels per unit. That is why add() passes the reciprocal of the second.
constexpr double kHundredthsPerMs = 100;
constexpr double kPixelsPerUnit = 1e4;

// Negative values become 0, since they have no unsigned counterpart. Rounding is to the nearest
// unit: 16.674 ms is stored as 1667, and 786432 pixels as 79, which is reported as 790000.
uint64_t toUnits(double value, double perUnit) { return static_cast<uint64_t>(std::llround(std::max(0.0, value) * perUnit)); }

}  // namespace

uint64_t Distribution::quantile(double q) const {
    if (size_ == 0) return 0;
    // The rank counts from 0, and adding 0.5 before the cast rounds it. For 200 values and q =
    // 0.99, 0.99 * 199 + 0.5 = 197.51 gives rank 197. The minimum keeps a q above 1 within the
    // values.
    const uint64_t rank = std::min<uint64_t>(size_ - 1, static_cast<uint64_t>(q * static_cast<double>(size_ - 1) + 0.5));
    uint64_t below = 0;
    for (auto& [value, count] : counts_) {
        below += count;
        // `below` counts the values up to and including this one, so it must exceed the rank. With
        // 5 seen three times and 9 once, rank 2 gives 5 (3 > 2) and rank 3 gives 9 (4 > 3).
        if (below > rank) return value;
    }
    return counts_.rbegin()->first;
}

void FrameStats::add(const std::string& scene, const void* visit, double gameTime, const FrameSample& f, int round) {
    Scene& s = scenes_[scene];
    // The name is compared as well as the pointer because a new scene object can be allocated at
    // the address of one already freed. anyFrame_ covers the very first frame, whose visit could
    // equal the initial null.
    bool firstOfVisit = !anyFrame_ || visit != visit_ || scene != visitScene_;
    if (firstOfVisit) {
        visit_ = visit;
        visitScene_ = scene;
        visitStarted_ = gameTime;
        anyFrame_ = true;
        ++s.visits;
        s.buildWorst = std::max(s.buildWorst, f.ms);
    }
    // The opening frame is 0 seconds into its visit, so it counts here as well as in buildWorst. A
    // frame exactly 1 second in is outside the window, and one of exactly 16 ms is not a hitch.
    if (gameTime - visitStarted_ < kChangeWindowSeconds) {
        s.changeWorst = std::max(s.changeWorst, f.ms);
        if (f.ms > kHitchMs) ++s.changeOver16;
    }
    s.hundredthsMs.add(toUnits(f.ms, kHundredthsPerMs));
    s.drawCalls.add(f.drawCalls);
    s.vertices.add(f.vertices);
    s.pixels10k.add(toUnits(static_cast<double>(f.pixelsFilled), 1 / kPixelsPerUnit));
    s.decoded += f.picturesDecoded;
    s.decodeMs += f.decodeMs;
    s.textureBytesWorst = std::max(s.textureBytesWorst, f.liveTextureBytes);
    s.residentWorst = std::max(s.residentWorst, f.residentKiB);
    // A round seen for the first time gets an entry of 0, which this frame's figure then replaces
    // if larger.
    long& ofRound = s.residentWorstByRound[round];
    ofRound = std::max(ofRound, f.residentKiB);
}

std::map<std::string, FrameStats::Summary> FrameStats::summarise() const {
    std::map<std::string, Summary> out;
    for (auto& [name, s] : scenes_) {
        if (s.hundredthsMs.size() == 0) continue;
        Summary& r = out[name];
        r.frames = s.hundredthsMs.size();
        r.visits = s.visits;
        // The divisor is a double, so the hundredths survive: 1667 becomes 16.67.
        r.median = s.hundredthsMs.quantile(0.5) / kHundredthsPerMs;
        r.p99 = s.hundredthsMs.quantile(0.99) / kHundredthsPerMs;
        r.worst = s.hundredthsMs.largest() / kHundredthsPerMs;
        r.drawCallsMedian = s.drawCalls.quantile(0.5);
        r.drawCallsWorst = s.drawCalls.largest();
        r.verticesMedian = s.vertices.quantile(0.5);
        r.verticesWorst = s.vertices.largest();
        r.pixelsMedian = static_cast<uint64_t>(s.pixels10k.quantile(0.5) * kPixelsPerUnit);
        r.pixelsWorst = static_cast<uint64_t>(s.pixels10k.largest() * kPixelsPerUnit);
        r.picturesDecoded = s.decoded;
        r.decodeMs = s.decodeMs;
        // Build and change times were kept as plain milliseconds, so they need no conversion.
        r.buildWorstMs = s.buildWorst;
        r.changeWorstMs = s.changeWorst;
        r.changeFramesOver16 = s.changeOver16;
        r.liveTextureBytesWorst = s.textureBytesWorst;
        r.residentKiBWorst = s.residentWorst;
        r.residentKiBWorstByRound = s.residentWorstByRound;
    }
    return out;
}

std::string FrameStats::report() const {
    std::string r;
    char line[768];
    constexpr double kMiB = 1024.0 * 1024.0;
    // The loop keeps the map returned by summarise() alive until it ends, so the references to its
    // entries stay valid.
    for (auto& [scene, s] : summarise()) {
        // The casts match %llu whatever type uint64_t is on the platform. Pairs such as draws= are
        // median/worst.
        std::snprintf(line, sizeof line,
                      "stats %-20s frames=%zu visits=%zu median=%.2fms p99=%.2fms worst=%.2fms build=%.2fms "
                      "change-worst=%.2fms change-over16=%zu draws=%llu/%llu vertices=%llu/%llu "
                      "pixels=%.2fM/%.2fM decoded=%llu decode=%.1fms textures=%.1fMiB resident=%.1fMiB\n",
                      scene.c_str(), s.frames, s.visits, s.median, s.p99, s.worst, s.buildWorstMs, s.changeWorstMs,
                      s.changeFramesOver16, static_cast<unsigned long long>(s.drawCallsMedian),
                      static_cast<unsigned long long>(s.drawCallsWorst),
                      static_cast<unsigned long long>(s.verticesMedian),
                      static_cast<unsigned long long>(s.verticesWorst), s.pixelsMedian / 1e6, s.pixelsWorst / 1e6,
                      static_cast<unsigned long long>(s.picturesDecoded), s.decodeMs,
                      s.liveTextureBytesWorst / kMiB, s.residentKiBWorst / 1024.0);
        r += line;
        // A run with a single round gets no such list, as it would only repeat the resident
        // figure.
        if (s.residentKiBWorstByRound.size() > 1) {
            // Before the line's end: "resident-rounds=A/B/C" in MiB, one a round.
            r.pop_back();
            r += " resident-rounds=";
            for (auto& [round, kib] : s.residentKiBWorstByRound) {
                // The map is in ascending round order and its first key gets no slash. Rounds of
                // 51200 and 53248 KiB print as 50.0/52.0. `line` can be reused because its text is
                // already in r.
                std::snprintf(line, sizeof line, "%s%.1f", round == s.residentKiBWorstByRound.begin()->first ? "" : "/",
                              kib / 1024.0);
                r += line;
            }
            r += "\n";
        }
    }
    // The peak belongs to no scene, so this line is written even when no frame was added.
    std::snprintf(line, sizeof line, "stats peak-memory=%.1fMiB\n", eng::memory::peakResidentKiB() / 1024.0);
    r += line;
    return r;
}

}  // namespace game
