// Frame times per scene class (update plus drawing) and the peak resident memory, for --stats.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace game {

class FrameStats {
public:
    void add(const std::string& scene, double ms) { frames_[scene].push_back(ms); }
    struct Summary {
        size_t frames;
        double median, p99, worst;
    };
    std::map<std::string, Summary> summarise() const;
    std::string report() const;  // one line per scene and the peak memory
    static long peakResidentKiB();

private:
    std::map<std::string, std::vector<double>> frames_;
};

}  // namespace game
