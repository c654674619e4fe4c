/*
 * Feeds property-list text to parseParticleDef and compares the definition that comes back, field
 * by field. The inputs are built from pairs of a key and a ready-made value element, so a case can
 * also hold markup that no helper would write. Two results are read together: no definition means
 * the text was refused and the error says why, while a definition with a non-empty error means
 * that only some values were unusable. The last tests turn to the blend factors for premultiplied
 * pictures and to loading by file name, where failures show up as logged warnings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ParticleTestSupport.h"
#include "engine/particles/ParticleDef.h"

using namespace eng;
using namespace ptest;

namespace {

// A small picture with distinct corners, so a decoded copy can be told apart from any other.
Image cornerPicture() {
    // Width and height differ, so swapped dimensions would show up.
    Image img(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = img.pixel(x, y);
            // Each product stays within a byte: pixel (3, 2) becomes 180, 200, 200 with alpha 105.
            // Alpha varies too, so a copy whose colours had been multiplied by alpha on the way
            // would not compare equal.
            p[0] = static_cast<uint8_t>(x * 60);
            p[1] = static_cast<uint8_t>(y * 100);
            p[2] = 200;
            p[3] = static_cast<uint8_t>(255 - x * 50);
        }
    return img;
}

// Everything an editor writes, with values chosen so that no two keys could be confused.
std::vector<std::pair<std::string, std::string>> fullFixture(const std::string& imageData) {
    // FinishParticleSizeVariance really starts with a capital, unlike its neighbours, and the
    // parser has to know it in that spelling. The gravity and the radius settings are both present
    // although the emitter type selects one mode, because each key has to be read whatever the
    // type. The rate of 80 is also what 120 particles living 1.5 s would give; that a written rate
    // beats the derived one is checked in DefaultsAndDerivedValues.
    return {
        {"maxParticles", integer(120)}, {"duration", real(2.5f)}, {"emitterType", integer(1)},
        {"particleLifespan", real(1.5f)}, {"particleLifespanVariance", real(0.25f)},
        {"startParticleSize", real(32)}, {"startParticleSizeVariance", real(4)},
        {"finishParticleSize", real(8)}, {"FinishParticleSizeVariance", real(2)},
        {"startColorRed", real(0.9f)}, {"startColorGreen", real(0.8f)}, {"startColorBlue", real(0.7f)},
        {"startColorAlpha", real(0.6f)}, {"startColorVarianceRed", real(0.01f)},
        {"startColorVarianceGreen", real(0.02f)}, {"startColorVarianceBlue", real(0.03f)},
        {"startColorVarianceAlpha", real(0.04f)}, {"finishColorRed", real(0.1f)},
        {"finishColorGreen", real(0.2f)}, {"finishColorBlue", real(0.3f)}, {"finishColorAlpha", real(0)},
        {"finishColorVarianceRed", real(0.05f)}, {"finishColorVarianceGreen", real(0.06f)},
        {"finishColorVarianceBlue", real(0.07f)}, {"finishColorVarianceAlpha", real(0.08f)},
        {"rotationStart", real(10)}, {"rotationStartVariance", real(11)}, {"rotationEnd", real(12)},
        {"rotationEndVariance", real(13)}, {"angle", real(45)}, {"angleVariance", real(15)},
        {"speed", real(120)}, {"speedVariance", real(20)}, {"gravityx", real(-5)}, {"gravityy", real(-98)},
        {"radialAcceleration", real(-30)}, {"radialAccelVariance", real(3)},
        {"tangentialAcceleration", real(40)}, {"tangentialAccelVariance", real(4)},
        {"sourcePositionVariancex", real(50)}, {"sourcePositionVariancey", real(60)},
        {"sourcePositionx", real(160)}, {"sourcePositiony", real(240)},
        {"maxRadius", real(100)}, {"maxRadiusVariance", real(10)}, {"minRadius", real(5)},
        {"minRadiusVariance", real(1)}, {"rotatePerSecond", real(90)}, {"rotatePerSecondVariance", real(9)},
        {"blendFuncSource", integer(770)}, {"blendFuncDestination", integer(1)},
        {"textureFileName", string("spark.png")}, {"textureImageData", string(imageData)},
        {"yCoordFlipped", integer(-1)}, {"emissionRate", real(80)},
    };
}

}  // namespace

TEST(ParticleDef, ReadsEveryPropertyOfAnEditorFile) {
    ScratchFolder scratch("def");
    Image picture = cornerPicture();
    // The picture is wrapped as PNG, then gzip, then base64, and the parser has to undo the outer
    // two layers in reverse order.
    std::string data = base64(compress(pngBytes(picture, scratch.dir), /*gzip=*/true));
    std::string error;
    auto def = parseParticleDef(plistText(fullFixture(data)), error);
    ASSERT_TRUE(def) << error;
    // A returned definition is not enough, since damaged values are reported through the error
    // while the rest still loads.
    EXPECT_EQ(error, "");

    // Everything is compared as a float so that one loop can serve all the numbers; the name tells
    // which row failed.
    struct Field { const char* name; float got, want; };
    const ParticleDef& d = *def;
    const Field fields[] = {
        {"maxParticles", float(d.maxParticles), 120}, {"duration", d.duration, 2.5f},
        {"emissionRate", d.emissionRate, 80}, {"life", d.particleLifespan, 1.5f},
        {"lifeVar", d.particleLifespanVariance, 0.25f}, {"startSize", d.startParticleSize, 32},
        {"startSizeVar", d.startParticleSizeVariance, 4}, {"finishSize", d.finishParticleSize, 8},
        {"finishSizeVar (capitalised key)", d.finishParticleSizeVariance, 2},
        {"startRed", d.startColor.r, 0.9f}, {"startGreen", d.startColor.g, 0.8f},
        {"startBlue", d.startColor.b, 0.7f}, {"startAlpha", d.startColor.a, 0.6f},
        {"startVarRed", d.startColorVariance.r, 0.01f}, {"startVarAlpha", d.startColorVariance.a, 0.04f},
        {"finishRed", d.finishColor.r, 0.1f}, {"finishBlue", d.finishColor.b, 0.3f},
        {"finishAlpha", d.finishColor.a, 0}, {"finishVarGreen", d.finishColorVariance.g, 0.06f},
        {"finishVarAlpha", d.finishColorVariance.a, 0.08f}, {"rotationStart", d.rotationStart, 10},
        {"rotationStartVar", d.rotationStartVariance, 11}, {"rotationEnd", d.rotationEnd, 12},
        {"rotationEndVar", d.rotationEndVariance, 13}, {"angle", d.angle, 45},
        {"angleVar", d.angleVariance, 15}, {"speed", d.speed, 120}, {"speedVar", d.speedVariance, 20},
        {"gravityx", d.gravity.x, -5}, {"gravityy", d.gravity.y, -98},
        {"radial", d.radialAcceleration, -30}, {"radialVar", d.radialAccelVariance, 3},
        {"tangential", d.tangentialAcceleration, 40}, {"tangentialVar", d.tangentialAccelVariance, 4},
        {"posVarX", d.sourcePositionVariance.x, 50}, {"posVarY", d.sourcePositionVariance.y, 60},
        {"sourceX", d.sourcePosition.x, 160}, {"sourceY", d.sourcePosition.y, 240},
        {"maxRadius", d.maxRadius, 100}, {"maxRadiusVar", d.maxRadiusVariance, 10},
        {"minRadius", d.minRadius, 5}, {"minRadiusVar", d.minRadiusVariance, 1},
        {"rotatePerSecond", d.rotatePerSecond, 90}, {"rotatePerSecondVar", d.rotatePerSecondVariance, 9},
        {"yCoordFlipped", float(d.yCoordFlipped), -1},
    };
    // The decimals pass through text on the way, so a small tolerance is allowed instead of exact
    // equality.
    for (auto& f : fields) EXPECT_NEAR(f.got, f.want, 1e-5) << f.name;
    // The file holds plain numbers here: emitter type 1 has to arrive as the radius mode, and 770
    // and 1 as the GL factors SRC_ALPHA and ONE.
    EXPECT_EQ(d.emitterType, EmitterMode::Radius);
    EXPECT_EQ(d.blendFuncSource, blend::SRC_ALPHA);
    EXPECT_EQ(d.blendFuncDestination, blend::ONE);
    EXPECT_EQ(d.textureFileName, "spark.png");

    // The definition keeps the bytes of the PNG file, not pixels, so they are decoded before the
    // comparison with the original picture.
    auto decoded = decodeImage(d.textureImageData);
    ASSERT_TRUE(decoded) << "the embedded picture inflates to a readable PNG";
    EXPECT_EQ(decoded->width, 4);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->rgba, picture.rgba);
}

// Whatever the wrapping, the result must be the same PNG bytes, so the parser has to tell gzip,
// zlib and unpacked data apart by the content: no key in the file says which one it is.
TEST(ParticleDef, EmbeddedPictureIsFoundInEveryWrapping) {
    ScratchFolder scratch("wrap");
    auto png = pngBytes(cornerPicture(), scratch.dir);
    struct Case { const char* name; std::string data; };
    const Case cases[] = {
        {"gzip", base64(compress(png, true))},
        {"zlib", base64(compress(png, false))},
        {"zlib on one line", base64(compress(png, false), 0)},
        {"plain PNG", base64(png)},
    };
    // The picture is the only entry, which also shows that no other key is required for a
    // definition to load.
    for (auto& c : cases) {
        std::string error;
        auto def = parseParticleDef(plistText({{"textureImageData", string(c.data)}}), error);
        ASSERT_TRUE(def) << c.name << ": " << error;
        EXPECT_EQ(def->textureImageData, png) << c.name;
    }
}

// Each sample fails at a different layer: characters outside the base64 alphabet, a gzip stream
// that breaks off halfway, and valid base64 whose six bytes are neither packed data nor a picture.
// In each case the picture is left empty and the error is set, but a definition still comes back.
TEST(ParticleDef, DamagedPictureDataKeepsTheRestOfTheFile) {
    ScratchFolder scratch("damaged");
    auto packed = compress(pngBytes(cornerPicture(), scratch.dir), true);
    auto cut = std::vector<uint8_t>(packed.begin(), packed.begin() + packed.size() / 2);
    const std::string cases[] = {"not*base64!", base64(cut), base64({1, 2, 3, 4, 5, 6})};
    for (auto& data : cases) {
        std::string error;
        // The count beside the picture is the witness that the good entries survive the bad one.
        auto def = parseParticleDef(plistText({{"maxParticles", integer(9)}, {"textureImageData", string(data)}}), error);
        ASSERT_TRUE(def) << data;
        EXPECT_EQ(def->maxParticles, 9);
        EXPECT_TRUE(def->textureImageData.empty());
        EXPECT_NE(error, "") << "the damage is reported";
    }
}

// Each case writes only the keys it needs and reads one value back, so all the other fields stand
// at their defaults.
TEST(ParticleDef, DefaultsAndDerivedValues) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
        // Returning a float lets counts, flags, the emitter type and even a text comparison (1 for
        // equal, 0 for not) share one table.
        std::function<float(const ParticleDef&)> read;
        float want;
    };
    // The derived rate is the count divided by the life: 50 particles living 2 s give 25 per
    // second. Without a life there is nothing to divide by and the rate is 0. A finish size of -1
    // stands for "same as the start size", and a duration of -3 is turned into the one endless
    // value, -1. A count of 1000000 is cut to kMaxParticles and -4 is raised to 0. In the text
    // case the entity gives "&", the CDATA section keeps "<c>" as plain characters, and the
    // hexadecimal reference 44 is "D".
    const Case cases[] = {
        {"emission rate from count and life", {{"maxParticles", integer(50)}, {"particleLifespan", real(2)}},
         [](auto& d) { return d.emissionRate; }, 25},
        {"no life, no rate", {{"maxParticles", integer(50)}}, [](auto& d) { return d.emissionRate; }, 0},
        {"written rate wins", {{"maxParticles", integer(50)}, {"particleLifespan", real(2)}, {"emissionRate", real(7)}},
         [](auto& d) { return d.emissionRate; }, 7},
        {"endless by default", {}, [](auto& d) { return d.duration; }, ParticleDef::kEndless},
        {"any negative duration is endless", {{"duration", real(-3)}}, [](auto& d) { return d.duration; }, -1},
        {"finish size same as start by default", {}, [](auto& d) { return d.finishParticleSize; }, -1},
        {"cap fits one draw call", {{"maxParticles", integer(1000000)}},
         [](auto& d) { return float(d.maxParticles); }, float(ParticleDef::kMaxParticles)},
        {"negative count", {{"maxParticles", integer(-4)}}, [](auto& d) { return float(d.maxParticles); }, 0},
        {"number written as string", {{"speed", string(" 12.5 ")}}, [](auto& d) { return d.speed; }, 12.5f},
        {"boolean as number", {{"rotationIsDir", "<true/>"}}, [](auto& d) { return float(d.rotationIsDir); }, 1},
        {"unreadable number keeps default", {{"angle", real(0) + "<!-- -->"}, {"speed", string("fast")}},
         [](auto& d) { return d.speed; }, 0},
        {"entities and CDATA in strings", {{"textureFileName", "<string>a&amp;b<![CDATA[<c>]]>&#x44;</string>"}},
         [](auto& d) { return d.textureFileName == "a&b<c>D" ? 1.f : 0.f; }, 1},
        {"nested values are skipped", {{"extra", "<dict><key>k</key><array><real>1</real><dict/></array></dict>"},
                                       {"speed", real(3)}},
         [](auto& d) { return d.speed; }, 3},
        {"gravity emitter by default", {}, [](auto& d) { return float(d.emitterType); }, 0},
    };
    for (auto& c : cases) {
        std::string error;
        auto def = parseParticleDef(plistText(c.entries), error);
        ASSERT_TRUE(def) << c.name << ": " << error;
        EXPECT_FLOAT_EQ(c.read(*def), c.want) << c.name;
    }
}

// Numbers a fuzzer wrote where editors write small ones: each would have become an undefined conversion
// to a count, a flag or a GL factor. They keep their defaults (the flip flag: anything but -1 is not
// flipped), the file still loads, and the warning names the keys whose value was unusable.
TEST(ParticleDef, NumbersItCannotUseKeepTheirDefaultsAndAreNamed) {
    struct Case {
        const char* key;
        std::string value;
        std::function<float(const ParticleDef&)> read;
        // What the field must hold after the bad value was passed over, which is the same as if
        // the key had not been written.
        float want;
        // Whether the error has to mention the key; false demands that it does not.
        bool named = true;
    };
    // The values fail in different ways: not a number, infinite, negative, fractional, or too
    // large for the field. The two flip flags differ on purpose: -1e20 still fits a float and is
    // merely not -1, so it means "not flipped" without a complaint, while -1e300 is beyond a
    // float's range of about 3.4e38 and is reported.
    const Case cases[] = {
        {"maxParticles", "<integer>nan</integer>", [](auto& d) { return float(d.maxParticles); }, 0},
        {"maxParticles", "<real>-inf</real>", [](auto& d) { return float(d.maxParticles); }, 0},
        {"blendFuncSource", "<real>1e20</real>", [](auto& d) { return float(d.blendFuncSource); }, blend::SRC_ALPHA},
        {"blendFuncDestination", "<real>-3</real>", [](auto& d) { return float(d.blendFuncDestination); },
         blend::ONE_MINUS_SRC_ALPHA},
        {"blendFuncDestination", "<real>1.5</real>", [](auto& d) { return float(d.blendFuncDestination); },
         blend::ONE_MINUS_SRC_ALPHA},
        {"yCoordFlipped", "<real>-1e20</real>", [](auto& d) { return float(d.yCoordFlipped); }, 1, false},
        {"yCoordFlipped", "<real>-1e300</real>", [](auto& d) { return float(d.yCoordFlipped); }, 1},
        {"speed", "<real>1e39</real>", [](auto& d) { return d.speed; }, 0},  // beyond a float
        {"particleLifespan", "<string>inf</string>", [](auto& d) { return d.particleLifespan; }, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        std::string error;
        // The angle comes after the bad entry, so reading 33 back shows that the parser went on
        // past it.
        auto def = parseParticleDef(plistText({{c.key, c.value}, {"angle", real(33)}}), error);
        ASSERT_TRUE(def) << error;
        EXPECT_FLOAT_EQ(c.read(*def), c.want);
        EXPECT_FLOAT_EQ(def->angle, 33) << "the rest of the file counts";
        // Compared in both directions: a missing mention fails where one is due, and a needless
        // one fails for the flag that was readable.
        EXPECT_EQ(error.find(c.key) != std::string::npos, c.named) << error;
    }
}

// These faults are in the structure, not in a single value, so nothing is kept: there is no
// definition at all, and the error must give a reason. The samples include an array where the
// dictionary should be, an element of unknown type, and an entity that XML does not predefine.
TEST(ParticleDef, RejectsTextThatIsNotAPropertyList) {
    const char* cases[] = {
        "",
        "just words",
        "<plist><array><real>1</real></array></plist>",
        "<plist><dict><key>a</key><real>1</real>",           // cut short
        "<plist><dict><key>a</key><real>1</integer></dict></plist>",  // mismatched
        "<plist><dict><real>1</real></dict></plist>",        // value without key
        "<plist><dict><key>a</key><blob>1</blob></dict></plist>",
        "<plist><dict><key>a</key><string>&bogus;</string></dict></plist>",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(parseParticleDef(text, error)) << text;
        EXPECT_NE(error, "") << text;
    }
    // Well formed but deep enough to exhaust the stack if followed.
    std::string deep = "<plist><dict>";
    // Opening and closing tags match in number, so the text is well formed and its depth is the
    // only ground for refusing it. A parser that called itself for each level would need 50000
    // nested calls.
    for (int i = 0; i < 50000; ++i) deep += "<key>k</key><dict>";
    for (int i = 0; i < 50000; ++i) deep += "</dict>";
    deep += "</dict></plist>";
    std::string error;
    EXPECT_FALSE(parseParticleDef(deep, error)) << "deep nesting is refused, not recursed into";
}

// In a premultiplied picture the colour already contains its alpha, and a source factor of
// SRC_ALPHA would apply it twice: a red of 200 at half alpha is stored as about 100 and would be
// drawn as 50. So SRC_ALPHA and ONE as the source give the same blend here, once with
// ONE_MINUS_SRC_ALPHA and once with ONE as the destination. A pair that does not involve the
// source alpha passes through unchanged.
TEST(ParticleDef, BlendForPremultipliedPictures) {
    struct Case { uint32_t src, dst; BlendFunc want; };
    const Case cases[] = {
        {blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA, BlendFunc::normal()},
        {blend::SRC_ALPHA, blend::ONE, BlendFunc::additive()},
        {blend::ONE, blend::ONE_MINUS_SRC_ALPHA, BlendFunc::normal()},
        {blend::ONE, blend::ONE, BlendFunc::additive()},
        {blend::DST_COLOR, blend::ZERO, {blend::DST_COLOR, blend::ZERO}},
    };
    for (auto& c : cases) EXPECT_EQ(premultipliedBlend(c.src, c.dst), c.want) << c.src << "," << c.dst;
}

// A file that is not there and one that breaks off in the middle end the same way for the caller,
// with no definition. The log gets one line for each name, however often it is asked for.
TEST(ParticleDef, MissingOrBrokenFileWarnsOnce) {
    ScratchFolder scratch("load");
    scratch.write("garbled.plist", "<plist><dict><key>maxParticles</key>");
    WarningCatcher warnings;
    // Three rounds, so a warning on every attempt would be counted as 3 below, not 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(loadParticleDef("absent-effect.plist"));
        EXPECT_FALSE(loadParticleDef("garbled.plist"));
    }
    EXPECT_EQ(warnings.mentioning("absent-effect.plist"), 1u);
    EXPECT_EQ(warnings.mentioning("garbled.plist"), 1u);
}
