// What a particle definition file (".plist" as particle editors write it) says, as plain values.
// Field names follow the file's keys. Angles are in degrees: `angle` counts counter-clockwise from +x
// (y up), spins (`rotationStart`/`rotationEnd`) turn clockwise on screen like Node::rotation. Sizes and
// distances are in the emitter's units (design units for an unscaled emitter).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/RenderDevice.h"

namespace eng {

enum class EmitterMode { Gravity = 0, Radius = 1 };

struct ParticleDef {
    static constexpr float kEndless = -1;        // duration
    static constexpr float kSameAsStart = -1;    // finishParticleSize
    static constexpr int kMaxParticles = 16383;  // four vertices each must fit one 16-bit indexed draw

    int maxParticles = 0;
    float duration = kEndless;  // seconds of emission
    float emissionRate = 0;     // particles per second (file value, else maxParticles / particleLifespan)
    EmitterMode emitterType = EmitterMode::Gravity;

    float particleLifespan = 0, particleLifespanVariance = 0;
    float startParticleSize = 0, startParticleSizeVariance = 0;
    float finishParticleSize = kSameAsStart, finishParticleSizeVariance = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    float angle = 0, angleVariance = 0;

    Vec2 sourcePosition;           // where the emitter is placed when created
    Vec2 sourcePositionVariance;   // half-extent of the area particles are born in

    // Gravity mode
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;  // spin follows the direction of travel

    // Radius mode: particles circle the emitter, the radius going from maxRadius to minRadius over life.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees, counter-clockwise

    // Blend factors as written (GL enums for straight-alpha pictures); see drawBlendFunc().
    uint32_t blendFuncSource = blend::SRC_ALPHA, blendFuncDestination = blend::ONE_MINUS_SRC_ALPHA;

    std::string textureFileName;
    std::vector<uint8_t> textureImageData;  // the embedded picture's file bytes (PNG), already inflated
    int yCoordFlipped = 1;                  // -1: the picture's rows are stored bottom-up

    bool isEndless() const { return duration < 0; }
    // The blend to draw with, given that our textures and vertex colours are premultiplied.
    BlendFunc drawBlendFunc() const;
};

// Parses the text of a definition file; nullopt with the reason in `error` when it is not one. Values it
// cannot use (a number out of range, a blend factor that is none, damaged picture data) keep their
// defaults and are listed in `error`, the rest of the file still counts.
std::optional<ParticleDef> parseParticleDef(std::string_view xml, std::string& error);
// Reads a definition by bare name through the search paths; a missing or broken file gives one
// warning and nullopt.
std::optional<ParticleDef> loadParticleDef(const std::string& name);

// Maps a blend written for straight alpha onto premultiplied textures and colours.
BlendFunc premultipliedBlend(uint32_t fileSrc, uint32_t fileDst);

// Base64 text (whitespace ignored) to bytes; nullopt on characters outside the alphabet.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);
// A particle picture is small; inflated data larger than this is not one.
inline constexpr size_t kMaxInflated = 32u << 20;
// Inflates zlib or gzip data (told apart by the header); nullopt when it is neither or is cut short.
std::optional<std::vector<uint8_t>> inflateZlibOrGzip(const std::vector<uint8_t>& data);

}  // namespace eng
