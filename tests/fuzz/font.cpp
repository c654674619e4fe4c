// A font file as the text module opens it: the check for damage (tables inside the file, glyphs that
// draw) on first opening, then text drawn with it when it passed, plain and outlined. No system or
// fallback fonts stand in, so every picture drawn comes from the fuzzed file alone.
#include "engine/platform/Harness.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kFileName = "Fuzzed.ttf";
// Latin, digits, Arabic (shaped and reordered), Devanagari, CJK and an emoji: the glyph probes of the
// check and the shaping paths.
constexpr const char* kSample = "Hello 0123 \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 \xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87 "
                                "\xe4\xb8\x80 \xf0\x9f\x98\x80";

eng::TextLayoutRequest request(float size, float outline) {
    eng::TextLayoutRequest r;
    r.utf8 = kSample;
    r.style.fontFile = kFileName;
    r.style.fontSize = size;
    r.style.outlineWidth = outline;
    r.box = {120, 0};  // wraps the sample onto a few lines
    r.h = eng::HAlign::Center;
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::removeScratchFolderAtExit();
    eng::FileUtils::instance().setSearchPaths({fuzz::scratchFolder().string()});
    eng::setSystemFontPaths({}, {});
    eng::setFallbackFontPaths({}, {});
    static eng::Harness harness({768, 1024, false, true});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeResource(kFileName, data, size);
    auto& fonts = eng::text::FontLibrary::instance();
    // Small sizes: the glyphs' shapes are what is fuzzed, and every pixel drawn costs fuzzing time.
    if (fonts.mainFont(kFileName, 12, 0)) {
        eng::renderText(request(12, 0));
        eng::renderText(request(18, 2));
    }
    // Forgets the file (and what the check said about it) before the next input replaces it.
    fonts.clear();
    return 0;
}
