// tunesynth: a small synthesiser for the game's looping music. Reads a text score, writes a 16-bit stereo WAV.
//
//   tunesynth SCORE OUT.wav
//
// Score lines ('#' starts a comment):
//   tempo 84                      beats per minute; 44100*60/tempo must be a whole number of samples
//   beats 48                      the loop's length in beats (the WAV is exactly beats * samples-per-beat long)
//   seam 0.5                      beats at the end over which the whole mix breathes out to silence
//   reverb 0.2 1.6                wet level and decay seconds; the tail of the end wraps round to the start
//   peak -3                       normalise the mix to this peak in dBFS
//   voice NAME KIND [gain G] [pan P] [decay S] [bright B]
//                                 KIND: pluck (struck strings), reed (held, with vibrato), bell, drone, tabla
//   phrase NAME : TOKENS          a named run of notes to reuse in seq lines
//   seq VOICE BEAT : TOKENS       notes one after another from BEAT; a token is PITCH:BEATS ("E5:0.5"),
//                                 "-:BEATS" for a rest, or a phrase name
//   hold VOICE PITCH...           the drone voice sounds these pitches through the whole loop
//   rhythm VOICE STEP FROM TO : STROKES
//                                 tabla strokes every STEP beats from FROM up to TO, cycling through STROKES:
//                                 na tin ge dha dhin ka, "." for a rest; UPPER CASE is an accent
//
// Why the loop cannot click: its length is a whole number of beats in whole samples; the drone is periodic
// over the loop and swells in over the first beat; the whole mix falls to exact silence over the last `seam`
// beats (notes may not start there: an error says so) and rises from it in 25 ms under the first downbeat,
// so both ends are 0 and the seam is a quiet breath. The reverb wraps round, so the start carries the
// tails of the bars before it. An MP3 decoder that ignores the encoder's delay/padding tag adds ~50 ms of
// silence at the seam, which then lands in a moment that is already silent.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct ScoreError {
    std::string message;
};

enum class Kind { Pluck, Reed, Bell, Drone, Tabla };

struct Voice {
    Kind kind = Kind::Pluck;
    double gain = 0.5;
    double pan = 0.0;     // -1 left .. 1 right
    double decay = 1.2;   // seconds to fall 60 dB (pluck, bell)
    double bright = 0.5;  // 0 dull .. 1 bright
};

struct Note {
    std::string voice;
    double beat = 0;
    double length = 0;
    double frequency = 0;  // 0 for a tabla stroke
    std::string stroke;
    double velocity = 1.0;
    int line = 0;
};

struct Score {
    double tempo = 84;
    int beats = 0;
    double seam = 0.5;
    double reverbWet = 0.0;
    double reverbDecay = 1.5;
    double peakDb = -3.0;
    std::map<std::string, Voice> voices;
    std::map<std::string, std::vector<std::string>> phrases;
    std::map<std::string, std::vector<double>> holds;
    std::vector<Note> notes;

    long samplesPerBeat() const { return std::lround(kRate * 60.0 / tempo); }
    long totalSamples() const { return samplesPerBeat() * beats; }
};

// ---------------------------------------------------------------- parsing

std::vector<std::string> splitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

double parseNumber(const std::string& s, int line) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used == s.size()) return v;
    } catch (...) {
    }
    throw ScoreError{"line " + std::to_string(line) + ": '" + s + "' is not a number"};
}

// "C4" = middle C, sharps '#', flats 'b', A4 = 440 Hz.
double pitchToFrequency(const std::string& name, int line) {
    static const std::map<char, int> kSemitone{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    auto bad = [&] { return ScoreError{"line " + std::to_string(line) + ": '" + name + "' is not a pitch like C4 or F#5"}; };
    if (name.size() < 2 || !kSemitone.count(name[0])) throw bad();
    int semitone = kSemitone.at(name[0]);
    size_t i = 1;
    if (name[i] == '#') { ++semitone; ++i; }
    else if (name[i] == 'b') { --semitone; ++i; }
    if (i >= name.size()) throw bad();
    int octave = int(parseNumber(name.substr(i), line));
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Kind parseKind(const std::string& s, int line) {
    static const std::map<std::string, Kind> kKinds{
        {"pluck", Kind::Pluck}, {"reed", Kind::Reed}, {"bell", Kind::Bell}, {"drone", Kind::Drone}, {"tabla", Kind::Tabla}};
    auto it = kKinds.find(s);
    if (it == kKinds.end()) throw ScoreError{"line " + std::to_string(line) + ": unknown voice kind '" + s + "'"};
    return it->second;
}

// Splits "head : tail" into the words before and after the colon.
std::pair<std::vector<std::string>, std::vector<std::string>> splitAtColon(const std::string& text, int line) {
    auto colon = text.find(" : ");
    if (colon == std::string::npos) throw ScoreError{"line " + std::to_string(line) + ": expected ' : ' before the notes"};
    return {splitWords(text.substr(0, colon)), splitWords(text.substr(colon + 3))};
}

const Voice& voiceNamed(const Score& score, const std::string& name, int line) {
    auto it = score.voices.find(name);
    if (it == score.voices.end()) throw ScoreError{"line " + std::to_string(line) + ": no voice called '" + name + "'"};
    return it->second;
}

void expandTokens(Score& score, const std::string& voice, double& beat, const std::vector<std::string>& tokens, int line,
                  int depth) {
    if (depth > 8) throw ScoreError{"line " + std::to_string(line) + ": phrases nest too deeply"};
    for (auto& t : tokens) {
        auto colon = t.find(':');
        if (colon == std::string::npos) {
            auto ph = score.phrases.find(t);
            if (ph == score.phrases.end()) throw ScoreError{"line " + std::to_string(line) + ": no phrase called '" + t + "'"};
            expandTokens(score, voice, beat, ph->second, line, depth + 1);
            continue;
        }
        double length = parseNumber(t.substr(colon + 1), line);
        if (length <= 0) throw ScoreError{"line " + std::to_string(line) + ": '" + t + "' has no length"};
        std::string pitch = t.substr(0, colon);
        if (pitch != "-") score.notes.push_back({voice, beat, length, pitchToFrequency(pitch, line), "", 1.0, line});
        beat += length;
    }
}

void parseLine(Score& score, const std::string& raw, int line) {
    std::string text = raw.substr(0, raw.find('#'));
    auto words = splitWords(text);
    if (words.empty()) return;
    const std::string& cmd = words[0];
    auto need = [&](size_t n) {
        if (words.size() < n) throw ScoreError{"line " + std::to_string(line) + ": '" + cmd + "' needs more values"};
    };
    if (cmd == "tempo") { need(2); score.tempo = parseNumber(words[1], line); }
    else if (cmd == "beats") { need(2); score.beats = int(parseNumber(words[1], line)); }
    else if (cmd == "seam") { need(2); score.seam = parseNumber(words[1], line); }
    else if (cmd == "peak") { need(2); score.peakDb = parseNumber(words[1], line); }
    else if (cmd == "reverb") {
        need(3);
        score.reverbWet = parseNumber(words[1], line);
        score.reverbDecay = parseNumber(words[2], line);
    } else if (cmd == "voice") {
        need(3);
        Voice v;
        v.kind = parseKind(words[2], line);
        for (size_t i = 3; i + 1 < words.size(); i += 2) {
            double value = parseNumber(words[i + 1], line);
            if (words[i] == "gain") v.gain = value;
            else if (words[i] == "pan") v.pan = std::clamp(value, -1.0, 1.0);
            else if (words[i] == "decay") v.decay = value;
            else if (words[i] == "bright") v.bright = std::clamp(value, 0.0, 1.0);
            else throw ScoreError{"line " + std::to_string(line) + ": unknown voice setting '" + words[i] + "'"};
        }
        score.voices[words[1]] = v;
    } else if (cmd == "phrase") {
        auto [head, tokens] = splitAtColon(text, line);
        if (head.size() != 2) throw ScoreError{"line " + std::to_string(line) + ": expected 'phrase NAME : notes'"};
        score.phrases[head[1]] = tokens;
    } else if (cmd == "seq") {
        auto [head, tokens] = splitAtColon(text, line);
        if (head.size() != 3) throw ScoreError{"line " + std::to_string(line) + ": expected 'seq VOICE BEAT : notes'"};
        voiceNamed(score, head[1], line);
        double beat = parseNumber(head[2], line);
        expandTokens(score, head[1], beat, tokens, line, 0);
    } else if (cmd == "hold") {
        need(3);
        if (voiceNamed(score, words[1], line).kind != Kind::Drone)
            throw ScoreError{"line " + std::to_string(line) + ": only a drone voice can hold"};
        for (size_t i = 2; i < words.size(); ++i) score.holds[words[1]].push_back(pitchToFrequency(words[i], line));
    } else if (cmd == "rhythm") {
        auto [head, strokes] = splitAtColon(text, line);
        if (head.size() != 5 || strokes.empty())
            throw ScoreError{"line " + std::to_string(line) + ": expected 'rhythm VOICE STEP FROM TO : strokes'"};
        if (voiceNamed(score, head[1], line).kind != Kind::Tabla)
            throw ScoreError{"line " + std::to_string(line) + ": rhythm needs a tabla voice"};
        double step = parseNumber(head[2], line), from = parseNumber(head[3], line), to = parseNumber(head[4], line);
        if (step <= 0) throw ScoreError{"line " + std::to_string(line) + ": step must be positive"};
        size_t i = 0;
        for (double b = from; b < to - 1e-9; b += step, ++i) {
            std::string s = strokes[i % strokes.size()];
            if (s == ".") continue;
            bool accent = std::isupper(static_cast<unsigned char>(s[0]));
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            score.notes.push_back({head[1], b, step, 0, s, accent ? 1.0 : 0.7, line});
        }
    } else {
        throw ScoreError{"line " + std::to_string(line) + ": unknown command '" + cmd + "'"};
    }
}

void validate(const Score& score) {
    if (score.tempo <= 0) throw ScoreError{"tempo must be positive"};
    double spb = kRate * 60.0 / score.tempo;
    if (std::abs(spb - std::round(spb)) > 1e-9)
        throw ScoreError{"tempo " + std::to_string(score.tempo) + " gives " + std::to_string(spb) +
                         " samples per beat; pick a tempo that divides 2646000 (e.g. 84, 90, 105)"};
    if (score.beats <= 0) throw ScoreError{"'beats' must say how long the loop is"};
    if (score.seam < 0 || score.seam * 2 >= score.beats) throw ScoreError{"seam must be shorter than half the loop"};
    static const char* kStrokes[] = {"na", "tin", "ge", "dha", "dhin", "ka"};
    for (auto& n : score.notes) {
        std::string where = "line " + std::to_string(n.line) + ": ";
        if (n.beat < 0 || n.beat + n.length > score.beats + 1e-9)
            throw ScoreError{where + "a note runs past the end of the loop (beat " + std::to_string(n.beat + n.length) + ")"};
        if (n.beat > score.beats - score.seam + 1e-9)
            throw ScoreError{where + "a note starts inside the loop's seam (beat " + std::to_string(n.beat) + ")"};
        if (!n.stroke.empty() && std::none_of(std::begin(kStrokes), std::end(kStrokes), [&](const char* s) { return n.stroke == s; }))
            throw ScoreError{where + "unknown tabla stroke '" + n.stroke + "'"};
    }
}

Score readScore(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScoreError{"cannot read " + path};
    Score score;
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) parseLine(score, raw, line);
    validate(score);
    return score;
}

// ---------------------------------------------------------------- sound

struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(size_t n) : left(n, 0.f), right(n, 0.f) {}
    size_t size() const { return left.size(); }
};

// Deterministic noise so the same score always gives the same file.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }
};

// Adds one mono sound into the loop at `start`, wrapping round the end so the loop stays periodic.
void addWrapped(Stereo& out, long start, const std::vector<float>& mono, double gain, double pan) {
    double angle = (pan + 1.0) * std::numbers::pi / 4.0;  // equal-power pan
    float gl = float(gain * std::cos(angle)), gr = float(gain * std::sin(angle));
    size_t n = out.size();
    for (size_t i = 0; i < mono.size(); ++i) {
        size_t at = size_t(start + long(i)) % n;
        out.left[at] += gl * mono[i];
        out.right[at] += gr * mono[i];
    }
}

// A sum of decaying partials, generated with rotating phasors (cheap and exact in pitch).
struct Partial {
    double frequency;
    double amplitude;
    double decaySeconds;  // 60 dB
};

std::vector<float> decayingPartials(const std::vector<Partial>& partials, double seconds, double attack) {
    size_t n = size_t(seconds * kRate);
    std::vector<float> out(n, 0.f);
    for (auto& p : partials) {
        if (p.frequency >= kRate / 2.0 || p.amplitude <= 0) continue;
        double w = kTwoPi * p.frequency / kRate;
        double cr = std::cos(w), ci = std::sin(w), re = 1.0, im = 0.0;
        double fall = std::pow(0.001, 1.0 / (p.decaySeconds * kRate)), level = p.amplitude;
        for (size_t i = 0; i < n; ++i) {
            out[i] += float(level * im);
            double r2 = re * cr - im * ci;
            im = re * ci + im * cr;
            re = r2;
            level *= fall;
            if ((i & 1023) == 0) {  // keep the phasor on the unit circle
                double m = std::sqrt(re * re + im * im);
                re /= m;
                im /= m;
            }
        }
    }
    size_t a = std::min(n, size_t(attack * kRate));
    for (size_t i = 0; i < a; ++i) out[i] *= float(i) / float(a);
    return out;
}

// Ends a sound smoothly: a raised-cosine release starting at `at` seconds.
void releaseAt(std::vector<float>& s, double at, double release) {
    size_t from = size_t(at * kRate), len = std::max<size_t>(1, size_t(release * kRate));
    if (from >= s.size()) return;
    for (size_t i = from; i < s.size(); ++i) {
        size_t k = i - from;
        s[i] *= k >= len ? 0.f : float(0.5 + 0.5 * std::cos(std::numbers::pi * double(k) / double(len)));
    }
    s.resize(std::min(s.size(), from + len));
}

// Struck strings (santoor-like): slightly stretched harmonics, two strings a few cents apart, a hammer tick.
std::vector<float> pluck(const Voice& v, double f, double seconds, Noise& noise) {
    std::vector<Partial> parts;
    for (int k = 1; k <= 10; ++k) {
        double stretch = std::sqrt(1.0 + 0.0004 * k * k);
        double amp = std::pow(double(k), -(2.2 - 1.4 * v.bright)) * (k % 2 ? 1.0 : 0.8);
        double decay = v.decay / std::pow(double(k), 0.7);
        parts.push_back({f * k * stretch, amp, decay});
        parts.push_back({f * k * stretch * 1.0012, amp * 0.6, decay * 0.9});
    }
    auto s = decayingPartials(parts, seconds + 0.25, 0.002);
    float lp = 0;
    for (size_t i = 0; i < std::min<size_t>(s.size(), size_t(0.004 * kRate)); ++i) {
        lp += 0.3f * (noise.next() - lp);
        s[i] += 0.25f * lp * float(1.0 - double(i) / (0.004 * kRate));
    }
    releaseAt(s, seconds, 0.25);
    return s;
}

// A soft held reed/flute: few harmonics, slow attack, a gentle vibrato that grows in.
std::vector<float> reed(const Voice& v, double f, double seconds) {
    size_t n = size_t((seconds + 0.15) * kRate);
    std::vector<float> s(n, 0.f);
    static const double kAmps[] = {1.0, 0.45, 0.3, 0.16, 0.1, 0.06};
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double vib = 1.0 + 0.004 * std::min(1.0, t / 0.4) * std::sin(kTwoPi * 5.2 * t);
        phase += kTwoPi * f * vib / kRate;
        double x = 0;
        for (int k = 0; k < 6; ++k) x += kAmps[k] * (k ? 0.4 + 0.6 * v.bright : 1.0) * std::sin((k + 1) * phase);
        double attack = std::min(1.0, t / 0.06);
        s[i] = float(0.5 * x * attack);
    }
    releaseAt(s, seconds, 0.15);
    return s;
}

// Bells: inharmonic partials that ring.
std::vector<float> bell(const Voice& v, double f, double seconds) {
    std::vector<Partial> parts{{f, 1.0, v.decay},
                               {f * 2.01, 0.55, v.decay * 0.6},
                               {f * 2.76, 0.4, v.decay * 0.45},
                               {f * 5.40, 0.2 * v.bright + 0.05, v.decay * 0.25},
                               {f * 8.93, 0.1 * v.bright, v.decay * 0.15}};
    double ring = std::max(seconds, v.decay * 0.8);
    auto s = decayingPartials(parts, ring, 0.001);
    releaseAt(s, ring - 0.2, 0.2);
    return s;
}

// Tabla strokes. Dayan (treble) strokes ring on harmonic modes of the tonic; the bayan (bass) swoops down.
std::vector<float> tablaStroke(const std::string& stroke, double tonic, Noise& noise) {
    auto dayan = [&](double decay, double level, bool open) {
        std::vector<Partial> p{{tonic, 1.0, decay}, {tonic * 2, 0.6, decay * 0.8}, {tonic * 3, 0.35, decay * 0.6},
                               {tonic * 4, 0.2, decay * 0.5}};
        if (!open) p.erase(p.begin());
        for (auto& x : p) x.amplitude *= level;
        return decayingPartials(p, decay * 1.2, 0.0008);
    };
    auto bayan = [&](double level) {
        size_t n = size_t(0.55 * kRate);
        std::vector<float> s(n);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / kRate;
            double f = 78 + 40 * std::exp(-t / 0.06);
            phase += kTwoPi * f / kRate;
            s[i] = float(level * (std::sin(phase) + 0.25 * std::sin(2 * phase)) * std::exp(-t / 0.16) * std::min(1.0, t / 0.002));
        }
        return s;
    };
    // Skin noise, low-passed (`tone` 0..1) so a slap thuds rather than hisses.
    auto tick = [&](std::vector<float>& s, double level, double seconds, float tone) {
        float lp = 0;
        size_t n = std::min(s.size(), size_t(seconds * kRate));
        for (size_t i = 0; i < n; ++i) {
            lp += tone * (noise.next() - lp);
            s[i] += float(level * (1.0 - double(i) / double(n))) * lp;
        }
    };
    auto mix = [](std::vector<float> a, const std::vector<float>& b) {
        if (b.size() > a.size()) a.resize(b.size(), 0.f);
        for (size_t i = 0; i < b.size(); ++i) a[i] += b[i];
        return a;
    };
    std::vector<float> s;
    if (stroke == "na") s = dayan(0.35, 0.8, true);
    else if (stroke == "tin") s = dayan(0.16, 0.5, false);
    else if (stroke == "ge") s = bayan(1.0);
    else if (stroke == "dha") s = mix(dayan(0.35, 0.7, true), bayan(0.9));
    else if (stroke == "dhin") s = mix(dayan(0.16, 0.45, false), bayan(0.9));
    else s = decayingPartials({{140, 0.5, 0.05}, {310, 0.2, 0.03}}, 0.08, 0.001);  // "ka": a flat-handed slap
    if (stroke == "ka") tick(s, 1.2, 0.05, 0.08f);
    else tick(s, 0.25, 0.006, 0.3f);
    return s;
}

// The start of the loop rises from exact silence this fast: quick enough that the downbeat is not softened,
// slow enough not to click.
constexpr double kRiseSeconds = 0.025;

// Raised-cosine gain from 0 to 1 over `len` samples.
float riseGain(size_t i, size_t len) { return float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(len))); }

// Held pitches with a tanpura-like shimmer: each harmonic swells slowly at its own rate. Every rate is a
// whole number of cycles per loop, and so is each pitch (nudged by a fraction of a cent), so the drone is
// exactly periodic over the loop.
void drone(Stereo& out, const Voice& v, const std::vector<double>& pitches, size_t breathIn) {
    size_t n = out.size();
    double loopSeconds = double(n) / kRate;
    auto periodic = [&](double hz) { return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds; };
    std::vector<float> mono(n, 0.f);
    for (size_t p = 0; p < pitches.size(); ++p) {
        double f = periodic(pitches[p]);
        for (int k = 1; k <= 8; ++k) {
            double amp = 1.0 / k * (k == 1 ? 0.7 : 1.0);
            double swell = periodic(0.07 + 0.031 * k + 0.017 * double(p));
            double offset = 1.3 * k + 0.7 * double(p);
            double w = kTwoPi * f * k / kRate;
            if (f * k >= kRate / 2.0) continue;
            for (size_t i = 0; i < n; ++i) {
                double t = double(i) / kRate;
                double shimmer = 0.55 + 0.45 * std::sin(kTwoPi * swell * t + offset);
                mono[i] += float(amp * shimmer * std::sin(w * double(i)));
            }
        }
    }
    for (size_t i = 0; i < breathIn && i < n; ++i) mono[i] *= riseGain(i, breathIn);  // the drone swells in
    addWrapped(out, 0, mono, v.gain / double(std::max<size_t>(1, pitches.size())), v.pan);
}

// A small stereo reverb (parallel combs into allpasses). The loop is fed through twice and the second pass
// kept, so the tail of the last bars is already ringing at the start, as it will be when the music repeats.
void reverb(Stereo& mix, double wet, double decaySeconds) {
    if (wet <= 0) return;
    static const int kCombs[2][4] = {{1557, 1617, 1491, 1422}, {1580, 1640, 1514, 1445}};
    static const int kAllpasses[2][2] = {{556, 441}, {579, 464}};
    size_t n = mix.size();
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<float>& x = ch ? mix.right : mix.left;
        std::vector<std::vector<float>> combs, alls;
        std::vector<size_t> ci(4, 0), ai(2, 0);
        std::vector<float> damp(4, 0.f), gains(4);
        for (int c = 0; c < 4; ++c) {
            combs.emplace_back(size_t(kCombs[ch][c]), 0.f);
            gains[size_t(c)] = float(std::pow(0.001, double(kCombs[ch][c]) / (decaySeconds * kRate)));
        }
        for (int a = 0; a < 2; ++a) alls.emplace_back(size_t(kAllpasses[ch][a]), 0.f);
        std::vector<float> wetOut(n, 0.f);
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < n; ++i) {
                float in = x[i] * 0.25f, acc = 0.f;
                for (size_t c = 0; c < 4; ++c) {
                    float y = combs[c][ci[c]];
                    damp[c] = y * 0.7f + damp[c] * 0.3f;
                    combs[c][ci[c]] = in + damp[c] * gains[c];
                    ci[c] = (ci[c] + 1) % combs[c].size();
                    acc += y;
                }
                for (size_t a = 0; a < 2; ++a) {
                    float b = alls[a][ai[a]];
                    alls[a][ai[a]] = acc + b * 0.5f;
                    acc = b - acc * 0.5f;
                    ai[a] = (ai[a] + 1) % alls[a].size();
                }
                if (pass == 1) wetOut[i] = acc;
            }
        }
        for (size_t i = 0; i < n; ++i) x[i] += float(wet) * wetOut[i];
    }
}

void fadeInStart(Stereo& mix, size_t len) {
    for (size_t i = 0; i < len && i < mix.size(); ++i) {
        mix.left[i] *= riseGain(i, len);
        mix.right[i] *= riseGain(i, len);
    }
}

// Falls to exact silence at the last sample.
void fadeOutEnd(Stereo& mix, size_t len) {
    size_t n = mix.size();
    for (size_t i = 0; i < len && i < n; ++i) {
        mix.left[n - 1 - i] *= riseGain(i, len);
        mix.right[n - 1 - i] *= riseGain(i, len);
    }
}

void normalise(Stereo& mix, double peakDb) {
    float peak = 0.f;
    for (size_t i = 0; i < mix.size(); ++i) peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    if (peak <= 0.f) return;
    float g = float(std::pow(10.0, peakDb / 20.0)) / peak;
    for (size_t i = 0; i < mix.size(); ++i) {
        mix.left[i] *= g;
        mix.right[i] *= g;
    }
}

Stereo render(const Score& score) {
    Stereo mix(size_t(score.totalSamples()));
    Noise noise;
    double secondsPerBeat = 60.0 / score.tempo;
    size_t beat = size_t(score.samplesPerBeat());
    for (auto& [name, pitches] : score.holds) drone(mix, score.voices.at(name), pitches, beat);
    for (auto& note : score.notes) {
        const Voice& v = score.voices.at(note.voice);
        double seconds = note.length * secondsPerBeat;
        std::vector<float> s;
        switch (v.kind) {
            case Kind::Pluck: s = pluck(v, note.frequency, seconds, noise); break;
            case Kind::Reed: s = reed(v, note.frequency, seconds); break;
            case Kind::Bell: s = bell(v, note.frequency, seconds); break;
            case Kind::Tabla: s = tablaStroke(note.stroke, 261.63, noise); break;
            case Kind::Drone: continue;  // a drone only holds
        }
        long start = std::lround(note.beat * double(score.samplesPerBeat()));
        addWrapped(mix, start, s, v.gain * note.velocity, v.pan);
    }
    // The dry mix is already silent at the seam, so the reverb that wraps round to the start carries only the
    // tails of earlier bars; the second fall and the short rise make both ends exactly zero.
    size_t seam = size_t(std::lround(score.seam * double(score.samplesPerBeat())));
    fadeOutEnd(mix, seam);
    reverb(mix, score.reverbWet, score.reverbDecay);
    fadeOutEnd(mix, seam);
    fadeInStart(mix, size_t(kRiseSeconds * kRate));
    normalise(mix, score.peakDb);
    return mix;
}

// ---------------------------------------------------------------- output

void put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xFF)).put(char(v >> 8)); }
void put32(std::ofstream& f, uint32_t v) { put16(f, uint16_t(v & 0xFFFF)); put16(f, uint16_t(v >> 16)); }

bool writeWav(const Stereo& mix, const std::string& path) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    uint32_t frames = uint32_t(mix.size()), bytes = frames * 4;
    f.write("RIFF", 4); put32(f, 36 + bytes); f.write("WAVE", 4);
    f.write("fmt ", 4); put32(f, 16); put16(f, 1); put16(f, 2); put32(f, kRate); put32(f, kRate * 4); put16(f, 4); put16(f, 16);
    f.write("data", 4); put32(f, bytes);
    Noise dither;
    for (size_t i = 0; i < mix.size(); ++i) {
        for (float x : {mix.left[i], mix.right[i]}) {
            // TPDF dither, except on exact silence so the seam stays exactly zero.
            double d = x == 0.f ? 0.0 : (dither.next() + dither.next()) * 0.5;
            long v = std::lround(double(x) * 32767.0 + d);
            put16(f, uint16_t(int16_t(std::clamp(v, -32767L, 32767L))));
        }
    }
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tunesynth SCORE OUT.wav\n");
        return 2;
    }
    try {
        Score score = readScore(argv[1]);
        Stereo mix = render(score);
        if (!writeWav(mix, argv[2])) {
            std::fprintf(stderr, "tunesynth: error: cannot write %s\n", argv[2]);
            return 1;
        }
        std::printf("%s: %d beats at %g bpm = %ld samples (%.3f s)\n", argv[2], score.beats, score.tempo,
                    score.totalSamples(), double(score.totalSamples()) / kRate);
    } catch (const ScoreError& e) {
        std::fprintf(stderr, "tunesynth: error: %s: %s\n", argv[1], e.message.c_str());
        return 1;
    }
    return 0;
}
