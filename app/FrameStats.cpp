#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Memory.h"

namespace game {
namespace {

template <class T>
T quantile(std::vector<T> v, double q) {
    if (v.empty()) return T{};
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

template <class T>
T largest(const std::vector<T>& v) {
    return v.empty() ? T{} : *std::max_element(v.begin(), v.end());
}

}  // namespace

void FrameStats::add(const std::string& scene, const void* visit, double gameTime, const FrameSample& f) {
    Scene& s = scenes_[scene];
    bool firstOfVisit = !anyFrame_ || visit != visit_ || scene != visitScene_;
    if (firstOfVisit) {
        visit_ = visit;
        visitScene_ = scene;
        visitStarted_ = gameTime;
        anyFrame_ = true;
        ++s.visits;
        s.buildWorst = std::max(s.buildWorst, f.ms);
    }
    if (gameTime - visitStarted_ < kChangeWindowSeconds) {
        s.changeWorst = std::max(s.changeWorst, f.ms);
        if (f.ms > kHitchMs) ++s.changeOver16;
    }
    s.ms.push_back(f.ms);
    s.drawCalls.push_back(f.drawCalls);
    s.vertices.push_back(f.vertices);
    s.pixels.push_back(f.pixelsFilled);
    s.decoded += f.picturesDecoded;
    s.decodeMs += f.decodeMs;
    s.textureBytesWorst = std::max(s.textureBytesWorst, f.liveTextureBytes);
    s.residentWorst = std::max(s.residentWorst, f.residentKiB);
}

std::map<std::string, FrameStats::Summary> FrameStats::summarise() const {
    std::map<std::string, Summary> out;
    for (auto& [name, s] : scenes_) {
        if (s.ms.empty()) continue;
        Summary& r = out[name];
        r.frames = s.ms.size();
        r.visits = s.visits;
        r.median = quantile(s.ms, 0.5);
        r.p99 = quantile(s.ms, 0.99);
        r.worst = largest(s.ms);
        r.drawCallsMedian = quantile(s.drawCalls, 0.5);
        r.drawCallsWorst = largest(s.drawCalls);
        r.verticesMedian = quantile(s.vertices, 0.5);
        r.verticesWorst = largest(s.vertices);
        r.pixelsMedian = quantile(s.pixels, 0.5);
        r.pixelsWorst = largest(s.pixels);
        r.picturesDecoded = s.decoded;
        r.decodeMs = s.decodeMs;
        r.buildWorstMs = s.buildWorst;
        r.changeWorstMs = s.changeWorst;
        r.changeFramesOver16 = s.changeOver16;
        r.liveTextureBytesWorst = s.textureBytesWorst;
        r.residentKiBWorst = s.residentWorst;
    }
    return out;
}

std::string FrameStats::report() const {
    std::string r;
    char line[768];
    constexpr double kMiB = 1024.0 * 1024.0;
    for (auto& [scene, s] : summarise()) {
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
    }
    std::snprintf(line, sizeof line, "stats peak-memory=%.1fMiB\n", eng::memory::peakResidentKiB() / 1024.0);
    r += line;
    return r;
}

}  // namespace game
