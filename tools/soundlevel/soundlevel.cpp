// soundlevel: a loudness meter and leveller for the game's sounds, so that effects, voices and music sit on one
// scale however their recipes were mixed.
//
//   soundlevel [-r RATE] [-c CHANNELS] [FILE]                       measure
//   soundlevel [-r RATE] [-c CHANNELS] --to LUFS [--by momentary|integrated] [--ceiling DBFS] [FILE] > OUT
//                                                                   level
//
// Samples are raw 32-bit floats (little-endian, interleaved; standard input when FILE is absent or "-"), as
// `sox IN -t f32 -` writes them and `sox -t f32 -r RATE -c CHANNELS - OUT` reads them back.
//
// Measuring prints one line:   momentary LUFS  integrated LUFS  peak dBFS
//
//   momentary   the loudest 400 ms (K-weighted, windows every 10 ms): how loud a short effect or a word sounds
//   integrated  the whole sound, gated like a programme meter (blocks under -70 LUFS and under the mean - 10 LU
//               left out): how loud music sounds over its length
//   peak        the largest sample
//
// The weighting and gating follow the broadcast loudness meter (K-weighting: a +4 dB shelf above ~1.7 kHz and
// a high-pass at 38 Hz, channel powers summed). One difference: a mono sound counts as heard on both
// speakers, as the game plays it, so a mono effect and a stereo tune with the same samples on both sides
// read the same. Anything shorter than one window is measured as if followed by silence, which is also how
// a short click is heard: quieter than a held tone of the same peak. Silence reads -inf, printed as -120.
//
// Levelling writes the samples with one gain that brings the chosen measure (default momentary) to LUFS.
// Where that gain would lift a peak over the ceiling (default -1 dBFS), a look-ahead limiter holds the peak
// under it (1.5 ms look-ahead, 60 ms recovery) and the gain is raised again for what the limiter took, a few
// rounds until the level is reached. A sound that would need more than 6 dB of limiting is refused with
// a message: it is all attack and no body, and its recipe should change rather than be crushed.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kSilence = -120.0;
// More limiting than this would flatten a sound's attack into a different sound.
constexpr double kMostLimitingDb = 6.0;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double step(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages, from their analogue prototypes, so any sample rate is weighted alike.
Biquad shelfStage(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(std::numbers::pi * f0 / rate);
    double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPassStage(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(std::numbers::pi * f0 / rate);
    double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double toLufs(double power) { return power > 0 ? -0.691 + 10.0 * std::log10(power) : kSilence; }

struct Reading {
    double momentary = kSilence, integrated = kSilence, peakDb = kSilence;
};

// `samples` interleaved; returns the three measures.
Reading measure(const std::vector<float>& samples, int rate, int channels) {
    Reading r;
    size_t frames = samples.size() / size_t(channels);
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak > 0) r.peakDb = 20.0 * std::log10(double(peak));

    // Power of the weighted signal in 10 ms steps, summed over the channels (a mono sound twice: both speakers).
    constexpr size_t kStepsPerBlock = 40;  // 400 ms
    size_t step = std::max<size_t>(1, size_t(rate) / 100);
    size_t steps = std::max(kStepsPerBlock, (frames + step - 1) / step);
    std::vector<double> stepPower(steps, 0.0);
    double channelWeight = channels == 1 ? 2.0 : 1.0;
    for (int c = 0; c < channels; ++c) {
        Biquad shelf = shelfStage(rate), highPass = highPassStage(rate);
        for (size_t i = 0; i < frames; ++i) {
            double y = highPass.step(shelf.step(double(samples[i * size_t(channels) + size_t(c)])));
            stepPower[i / step] += channelWeight * y * y;
        }
    }
    // The mean power of every 400 ms block, one starting every 10 ms. The loudest is found on this fine grid
    // so that where a sound starts (an encoder's delay shifts it by a few ms) does not change its reading;
    // the gating of the integrated level uses the meter's usual blocks, one every 100 ms.
    std::vector<double> blocks;
    double sum = 0;
    for (size_t i = 0; i < steps; ++i) {
        sum += stepPower[i];
        if (i >= kStepsPerBlock) sum -= stepPower[i - kStepsPerBlock];
        if (i + 1 >= kStepsPerBlock) blocks.push_back(std::max(0.0, sum) / double(kStepsPerBlock * step));
    }
    r.momentary = toLufs(*std::max_element(blocks.begin(), blocks.end()));
    std::vector<double> gatingBlocks;
    for (size_t i = 0; i < blocks.size(); i += 10) gatingBlocks.push_back(blocks[i]);

    auto meanAbove = [&](double gateLufs) {
        double sum = 0;
        size_t n = 0;
        for (double p : gatingBlocks)
            if (toLufs(p) > gateLufs) { sum += p; ++n; }
        return n ? sum / double(n) : 0.0;
    };
    double absoluteMean = meanAbove(-70.0);
    if (absoluteMean > 0) r.integrated = toLufs(meanAbove(std::max(-70.0, toLufs(absoluteMean) - 10.0)));
    return r;
}

// Gains (0..1) that keep every sample under `ceiling` (linear): each sample's own limit, held over the
// look-ahead, let back up at a steady pace, then averaged over the look-ahead. Every averaged gain is an
// average of gains no larger than the current sample's own limit, so no sample passes the ceiling, and
// the gain moves smoothly into a peak instead of jumping at it.
std::vector<double> limiterGains(const std::vector<float>& samples, int rate, int channels, double ceiling) {
    size_t frames = samples.size() / size_t(channels);
    size_t ahead = std::max<size_t>(1, size_t(0.0015 * rate));
    double recovery = 1.0 / (0.060 * rate);  // from full limiting back to none in 60 ms at most
    std::vector<double> limit(frames, 1.0);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            double a = std::abs(double(samples[i * size_t(channels) + size_t(c)]));
            if (a > ceiling) limit[i] = std::min(limit[i], ceiling / a);
        }
    std::vector<double> held(frames);
    double previous = 1.0;
    for (size_t i = 0; i < frames; ++i) {
        double lowest = 1.0;
        for (size_t k = i; k < std::min(frames, i + ahead + 1); ++k) lowest = std::min(lowest, limit[k]);
        previous = std::min(lowest, previous + recovery);
        held[i] = previous;
    }
    std::vector<double> gains(frames);
    double sum = 0;
    for (size_t i = 0; i < frames; ++i) {
        sum += held[i];
        if (i >= ahead) sum -= held[i - ahead];
        gains[i] = sum / double(std::min(i + 1, ahead));  // the first few average what there is so far
    }
    return gains;
}

struct Levelled {
    std::vector<float> samples;
    double limitedDb = 0;  // the most the limiter took off anywhere
};

Levelled levelTo(const std::vector<float>& in, int rate, int channels, double targetLufs, bool integrated,
                 double ceilingDb) {
    auto level = [&](const Reading& r) { return integrated ? r.integrated : r.momentary; };
    double ceiling = std::pow(10.0, ceilingDb / 20.0);
    double gainDb = targetLufs - level(measure(in, rate, channels));
    Levelled out;
    for (int round = 0; round < 8; ++round) {
        double g = std::pow(10.0, gainDb / 20.0);
        out.samples.resize(in.size());
        for (size_t i = 0; i < in.size(); ++i) out.samples[i] = float(double(in[i]) * g);
        auto gains = limiterGains(out.samples, rate, channels, ceiling);
        double least = 1.0;
        for (size_t i = 0; i < out.samples.size(); ++i) {
            double lg = gains[i / size_t(channels)];
            least = std::min(least, lg);
            out.samples[i] = float(double(out.samples[i]) * lg);
        }
        out.limitedDb = least < 1.0 ? -20.0 * std::log10(least) : 0.0;
        double shortBy = targetLufs - level(measure(out.samples, rate, channels));
        if (std::abs(shortBy) < 0.05) break;
        gainDb += shortBy;
    }
    return out;
}

bool readAll(std::FILE* in, std::vector<float>& out) {
    float buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, sizeof(float), 4096, in)) > 0) out.insert(out.end(), buffer, buffer + n);
    return !std::ferror(in);
}

int usage() {
    std::fprintf(stderr,
                 "usage: soundlevel [-r RATE] [-c CHANNELS] [--to LUFS [--by momentary|integrated] [--ceiling DBFS]] "
                 "[RAW_F32_FILE]\n");
    return 2;
}

bool parseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == 0 && std::isfinite(out);
}

}  // namespace

int main(int argc, char** argv) {
    int rate = 44100, channels = 1;
    std::string path = "-";
    bool levelling = false, integrated = false;
    double target = 0, ceilingDb = -1.0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        double v = 0;
        if ((a == "-r" || a == "-c" || a == "--to" || a == "--ceiling") && hasValue) {
            if (!parseNumber(argv[++i], v)) {
                std::fprintf(stderr, "soundlevel: error: %s wants a number, not '%s'\n", a.c_str(), argv[i]);
                return 2;
            }
            bool inRange = a == "-r"   ? v >= 8000 && v <= 384000
                           : a == "-c" ? v >= 1 && v <= 8
                           : a == "--to" ? v > -70 && v < 0
                                         : v > -30 && v <= 0;
            if (!inRange) {
                std::fprintf(stderr, "soundlevel: error: %s %s is out of range\n", a.c_str(), argv[i]);
                return 2;
            }
            if (a == "-r") rate = int(v);
            else if (a == "-c") channels = int(v);
            else if (a == "--to") { target = v; levelling = true; }
            else ceilingDb = v;
        } else if (a == "--by" && hasValue) {
            std::string by = argv[++i];
            if (by != "momentary" && by != "integrated") return usage();
            integrated = by == "integrated";
        } else if (a.size() > 1 && a[0] == '-') {
            return usage();
        } else {
            path = a;
        }
    }
    std::FILE* in = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!in) {
        std::fprintf(stderr, "soundlevel: error: cannot read %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    std::vector<float> samples;
    bool ok = readAll(in, samples);
    if (in != stdin) std::fclose(in);
    if (!ok) {
        std::fprintf(stderr, "soundlevel: error: reading %s failed\n", path.c_str());
        return 1;
    }
    if (samples.size() % size_t(channels) != 0) {
        std::fprintf(stderr, "soundlevel: warning: %s ends in the middle of a frame; the part frame is left out\n",
                     path.c_str());
        samples.resize(samples.size() - samples.size() % size_t(channels));
    }
    if (samples.empty()) {
        std::fprintf(stderr, "soundlevel: error: %s holds no samples\n", path.c_str());
        return 1;
    }
    if (std::any_of(samples.begin(), samples.end(), [](float s) { return !std::isfinite(s); })) {
        std::fprintf(stderr, "soundlevel: error: %s holds samples that are not numbers\n", path.c_str());
        return 1;
    }
    Reading r = measure(samples, rate, channels);
    if (!levelling) {
        std::printf("%.2f %.2f %.2f\n", r.momentary, r.integrated, r.peakDb);
        return 0;
    }
    if ((integrated ? r.integrated : r.momentary) <= kSilence) {
        std::fprintf(stderr, "soundlevel: error: %s is silent, there is nothing to level\n", path.c_str());
        return 1;
    }
    Levelled out = levelTo(samples, rate, channels, target, integrated, ceilingDb);
    Reading after = measure(out.samples, rate, channels);
    double reached = integrated ? after.integrated : after.momentary;
    if (out.limitedDb > kMostLimitingDb || std::abs(reached - target) > 0.5) {
        std::fprintf(stderr,
                     "soundlevel: error: %s cannot reach %.1f LUFS under a %.1f dBFS peak (%.1f LUFS with %.1f dB of "
                     "limiting): give it more body or a softer attack\n",
                     path.c_str(), target, ceilingDb, reached, out.limitedDb);
        return 1;
    }
    if (std::fwrite(out.samples.data(), sizeof(float), out.samples.size(), stdout) != out.samples.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "soundlevel: error: cannot write the levelled samples\n");
        return 1;
    }
    std::fprintf(stderr, "soundlevel: %s: %.1f LUFS %s, peak %.1f dBFS, %.1f dB limited at most\n", path.c_str(), reached,
                 integrated ? "integrated" : "momentary", after.peakDb, out.limitedDb);
    return 0;
}
