#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace game {

std::map<std::string, FrameStats::Summary> FrameStats::summarise() const {
    std::map<std::string, Summary> out;
    for (auto& [scene, times] : frames_) {
        if (times.empty()) continue;
        std::vector<double> t = times;
        std::sort(t.begin(), t.end());
        auto at = [&](double q) { return t[std::min(t.size() - 1, static_cast<size_t>(q * (t.size() - 1) + 0.5))]; };
        out[scene] = {t.size(), at(0.5), at(0.99), t.back()};
    }
    return out;
}

std::string FrameStats::report() const {
    std::string r;
    char line[256];
    for (auto& [scene, s] : summarise()) {
        std::snprintf(line, sizeof line, "stats %-20s frames=%zu median=%.2fms p99=%.2fms worst=%.2fms\n", scene.c_str(),
                      s.frames, s.median, s.p99, s.worst);
        r += line;
    }
    std::snprintf(line, sizeof line, "stats peak-memory=%.1fMiB\n", peakResidentKiB() / 1024.0);
    r += line;
    return r;
}

long FrameStats::peakResidentKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace game
