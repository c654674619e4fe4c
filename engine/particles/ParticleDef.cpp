#include "engine/particles/ParticleDef.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/Plist.h"

namespace eng {
namespace {

class Keys {
public:
    // Values that cannot be used are noted in `problems` (the file still loads with the defaults).
    Keys(const plist::Dict& d, std::string& problems) : d_(d), problems_(problems) {}

    const plist::Value* find(std::string_view key) const {
        auto it = d_.find(std::string(key));
        return it == d_.end() ? nullptr : &it->second;
    }
    // Numbers a float cannot hold (and nan, inf) would turn into garbage on their way to the counts and
    // factors below; they keep the default.
    float num(std::string_view key, float fallback) const {
        const plist::Value* v = find(key);
        if (!v) return fallback;
        auto n = v->number();
        if (!n) return fallback;
        if (!std::isfinite(*n) || std::fabs(*n) > FLT_MAX) {
            note(std::string(key) + " " + v->text + " is out of range");
            return fallback;
        }
        return static_cast<float>(*n);
    }
    // A GL blend factor: a whole number from 0 to 0xFFFF.
    uint32_t blendFactor(std::string_view key, uint32_t fallback) const {
        const float f = num(key, static_cast<float>(fallback));
        if (f >= 0 && f <= 0xFFFF && f == std::floor(f)) return static_cast<uint32_t>(f);
        note(std::string(key) + " " + find(key)->text + " is not a blend factor");
        return fallback;
    }
    void note(const std::string& problem) const { problems_ += (problems_.empty() ? "" : "; ") + problem; }
    // Editors differ in spelling a few keys; the first one present counts.
    float num(std::initializer_list<std::string_view> keys, float fallback) const {
        for (auto k : keys)
            if (find(k)) return num(k, fallback);
        return fallback;
    }
    std::string str(std::string_view key) const {
        const plist::Value* v = find(key);
        return v ? v->text : std::string();
    }
    Color4F color(std::string_view prefix, Color4F fallback) const {
        std::string p(prefix);
        return {num(p + "Red", fallback.r), num(p + "Green", fallback.g), num(p + "Blue", fallback.b),
                num(p + "Alpha", fallback.a)};
    }

private:
    const plist::Dict& d_;
    std::string& problems_;
};

void readEmission(const Keys& k, ParticleDef& d) {
    // The clamp works on the float, before the cast, because converting a float beyond the range
    // of int is undefined. A count of -5 becomes 0.
    d.maxParticles = static_cast<int>(std::clamp(k.num("maxParticles", 0), 0.f, float(ParticleDef::kMaxParticles)));
    d.duration = k.num("duration", ParticleDef::kEndless);
    if (d.duration < 0) d.duration = ParticleDef::kEndless;  // editors write -1; any negative means endless
    // Exactly 1 selects radius mode; a missing key or another number means gravity mode.
    d.emitterType = k.num("emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    d.particleLifespan = std::max(0.f, k.num("particleLifespan", 0));
    d.particleLifespanVariance = k.num("particleLifespanVariance", 0);
    // Without a rate in the file, one is derived that keeps the emitter full: 100 particles with a
    // lifespan of 4 give 25. A lifespan of 0 gives a rate of 0 instead of a division by zero. Both
    // inputs must have been read above.
    if (k.find("emissionRate")) d.emissionRate = std::max(0.f, k.num("emissionRate", 0));
    else d.emissionRate = d.particleLifespan > 0 ? d.maxParticles / d.particleLifespan : 0;
}

void readLook(const Keys& k, ParticleDef& d) {
    d.startParticleSize = k.num("startParticleSize", 0);
    d.startParticleSizeVariance = k.num("startParticleSizeVariance", 0);
    d.finishParticleSize = k.num("finishParticleSize", ParticleDef::kSameAsStart);
    d.finishParticleSizeVariance = k.num({"finishParticleSizeVariance", "FinishParticleSizeVariance"}, 0);
    d.startColor = k.color("startColor", d.startColor);
    d.startColorVariance = k.color("startColorVariance", d.startColorVariance);
    d.finishColor = k.color("finishColor", d.finishColor);
    d.finishColorVariance = k.color("finishColorVariance", d.finishColorVariance);
    d.rotationStart = k.num("rotationStart", 0);
    d.rotationStartVariance = k.num("rotationStartVariance", 0);
    d.rotationEnd = k.num("rotationEnd", 0);
    d.rotationEndVariance = k.num("rotationEndVariance", 0);
    d.blendFuncSource = k.blendFactor("blendFuncSource", blend::SRC_ALPHA);
    d.blendFuncDestination = k.blendFactor("blendFuncDestination", blend::ONE_MINUS_SRC_ALPHA);
    d.textureFileName = k.str("textureFileName");
    d.yCoordFlipped = k.num("yCoordFlipped", 1) == -1 ? -1 : 1;
}

void readMotion(const Keys& k, ParticleDef& d) {
    d.angle = k.num("angle", 0);
    d.angleVariance = k.num("angleVariance", 0);
    d.sourcePosition = {k.num("sourcePositionx", 0), k.num("sourcePositiony", 0)};
    d.sourcePositionVariance = {k.num("sourcePositionVariancex", 0), k.num("sourcePositionVariancey", 0)};
    d.gravity = {k.num("gravityx", 0), k.num("gravityy", 0)};
    d.speed = k.num("speed", 0);
    d.speedVariance = k.num("speedVariance", 0);
    d.radialAcceleration = k.num("radialAcceleration", 0);
    d.radialAccelVariance = k.num({"radialAccelVariance", "radialAccelerationVariance"}, 0);
    d.tangentialAcceleration = k.num("tangentialAcceleration", 0);
    d.tangentialAccelVariance = k.num({"tangentialAccelVariance", "tangentialAccelerationVariance"}, 0);
    d.rotationIsDir = k.num("rotationIsDir", 0) != 0;
    d.maxRadius = k.num("maxRadius", 0);
    d.maxRadiusVariance = k.num("maxRadiusVariance", 0);
    d.minRadius = k.num("minRadius", 0);
    d.minRadiusVariance = k.num("minRadiusVariance", 0);
    d.rotatePerSecond = k.num("rotatePerSecond", 0);
    d.rotatePerSecondVariance = k.num("rotatePerSecondVariance", 0);
}

// Embedded pictures are base64 of a compressed PNG; some tools store the PNG uncompressed.
std::optional<std::vector<uint8_t>> decodeEmbeddedPicture(std::string_view base64) {
    auto raw = decodeBase64(base64);
    if (!raw || raw->empty()) return std::nullopt;
    static constexpr std::array<uint8_t, 4> kPng{0x89, 'P', 'N', 'G'};
    // The size test keeps std::equal from reading past a shorter buffer; such short data goes on
    // to the inflater, which rejects it.
    if (raw->size() >= 4 && std::equal(kPng.begin(), kPng.end(), raw->begin())) return raw;
    return inflateZlibOrGzip(*raw);
}

}  // namespace

BlendFunc ParticleDef::drawBlendFunc() const { return premultipliedBlend(blendFuncSource, blendFuncDestination); }

// Files describe blending for straight-alpha pictures and colours. Our textures and the vertex colours
// we send are premultiplied (rgb already carries alpha), so a source factor of SRC_ALPHA would apply
// alpha twice. It becomes ONE, which gives the same result:
//   (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) normal   -> (ONE, ONE_MINUS_SRC_ALPHA)
//   (SRC_ALPHA, ONE)                 additive -> (ONE, ONE)   (fading alpha still fades the glow)
// Other pairs already suit premultiplied data, or have no straight-alpha meaning to convert, and pass as
// written.
BlendFunc premultipliedBlend(uint32_t src, uint32_t dst) {
    if (src == blend::SRC_ALPHA) src = blend::ONE;
    return {src, dst};
}

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    auto sextet = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+' || c == '-') return 62;  // '-' and '_' : the URL-safe alphabet
        if (c == '/' || c == '_') return 63;
        return -1;
    };
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        // After the first '=' only more '=' or white space may follow; another letter makes the
        // whole text invalid. The number of '=' is not checked.
        if (c == '=') { padding = true; continue; }
        int v = sextet(c);
        if (v < 0 || padding) return std::nullopt;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Fewer than eight bits may be left over here; they are dropped, so text without its padding
    // decodes too.
    return out;
}

std::optional<ParticleDef> parseParticleDef(std::string_view xml, std::string& error) {
    auto dict = plist::parseDict(xml, error);
    if (!dict) return std::nullopt;
    std::string problems;
    Keys k(*dict, problems);
    ParticleDef d;
    readEmission(k, d);
    readLook(k, d);
    readMotion(k, d);
    if (auto* data = k.find("textureImageData"); data && !data->text.empty()) {
        if (auto png = decodeEmbeddedPicture(data->text)) d.textureImageData = std::move(*png);
        else k.note("textureImageData is not base64 of a zlib or gzip stream");  // the rest still counts
    }
    error = problems;
    return d;
}

std::optional<ParticleDef> loadParticleDef(const std::string& name) {
    auto text = FileUtils::instance().readText(name);
    if (!text) {
        // All three warnings here share one key, so a file name gives at most one line per
        // process, however many effects use it.
        log::warnOnce("particles:" + name, "particle file not found: \"" + name + "\" (the effect shows nothing)");
        return std::nullopt;
    }
    std::string error;
    auto def = parseParticleDef(*text, error);
    if (!def) {
        log::warnOnce("particles:" + name,
                      "particle file \"" + name + "\" cannot be read: " + error + " (the effect shows nothing)");
        return std::nullopt;
    }
    // The definition is usable but came with a complaint, such as a picture that could not be
    // decoded; it is reported and the effect still loads.
    if (!error.empty()) log::warnOnce("particles:" + name, "particle file \"" + name + "\": " + error);
    return def;
}

}  // namespace eng
