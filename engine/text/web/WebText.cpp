// Text in the browser build: the page's Canvas 2D measures, breaks and draws the lines (it shapes Arabic,
// Urdu and Devanagari and falls back to the device's fonts, emoji among them), with the shipped fonts
// loaded through FontFace (library_text.js). Sizes, shrinking and placement follow the same rules as the
// desktop's renderer (TextFrame.h). Character classes and user-perceived characters come from the
// browser's Unicode tables (regular expressions, Intl.Segmenter).
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Bidi.h"
#include "engine/text/TextFrame.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

extern "C" {
// library_text.js beside this file
int velmora_text_font(const char* name, const char* path);
void velmora_text_layout(const char* utf8, const char* font, int size, int wrapWidth, int* out);
int velmora_text_keep(int lines);
uint8_t* velmora_text_draw(const float* params);
int velmora_text_class(int cp);
int velmora_text_title(int cp);
int velmora_text_graphemes(const char* utf8, int* lengths, int max);
}

namespace eng {
namespace {

using namespace text;

// What the page reports of a layout (the lines themselves stay on the page for the drawing).
struct WebLines {
    int count = 0, width = 0, height = 0, lineHeight = 0;
    bool brokeInsideWord = false;
};

WebLines layout(const std::string& utf8, const std::string& font, int size, int wrapWidth) {
    int out[5] = {};
    velmora_text_layout(utf8.c_str(), font.c_str(), size, wrapWidth, out);
    return {out[0], out[1], out[2], out[4], out[3] != 0};
}

// The name the page knows a resource font by; a missing font is the page's own (one warning a name).
std::string fontFor(const std::string& fontFile) {
    std::string path = FileUtils::instance().fullPath(fontFile);
    if (path.empty()) log::warnOnce("font:" + fontFile, "font '" + fontFile + "' not found; using the browser's sans-serif");
    if (!velmora_text_font(fontFile.c_str(), path.c_str()) && !path.empty())
        log::warnOnce("font:" + fontFile, "font '" + fontFile + "' cannot be read; using the browser's sans-serif");
    return fontFile;
}

enum CharClass { kLetter = 1, kWhitespace = 2, kDigit = 4, kStrongRtl = 8 };

}  // namespace

RenderedText renderText(const TextLayoutRequest& request) {
    RenderedText result;
    const TextStyle& style = request.style;
    const std::string utf8 = utf8::encode(cleanText(request.utf8));
    const int outline = outlinePixels(style);
    const ShadowShape shadow = shadowShape(style);
    const Frame frame{boxSide(request.box.width), boxSide(request.box.height), marginsFor(outline, shadow),
                      request.overflow != Overflow::ShrinkKeepLines};
    const std::string font = fontFor(style.fontFile);

    int size = pixelSizeFor(style.fontSize);
    if (request.overflow == Overflow::Shrink || request.overflow == Overflow::ShrinkKeepLines)
        size = shrunkSize(size, frame, [&](int s, bool allowBrokenWords) {
            return fitsFrame(layout(utf8, font, s, frame.wrapWidth()), frame, allowBrokenWords);
        });
    result.fontSizeUsed = static_cast<float>(size);

    WebLines lines = layout(utf8, font, size, frame.wrapWidth());
    if (request.overflow != Overflow::None && frame.boxHeight > 0 && lines.count > 1 && lines.lineHeight > 0) {
        // The leading lines that fit the box's height, at least one.
        int keep = std::max(1, std::min(lines.count, frame.innerHeight() / lines.lineHeight));
        if (keep < lines.count) {
            lines.width = velmora_text_keep(keep);
            lines.count = keep;
            lines.height = keep * lines.lineHeight;
        }
    }
    result.lineCount = lines.count;
    const Margins& m = frame.margins;
    if (lines.count > 0)
        result.contentSize = Size(float(lines.width + m.left + m.right), float(lines.height + m.top + m.bottom));
    if (lines.count == 0) {
        if (frame.boxWidth > 0 && frame.boxHeight > 0) result.image = Image(frame.boxWidth, frame.boxHeight);
        return result;
    }
    const Placement p = place(lines, frame, request);
    if (p.width <= 0 || p.height <= 0) return result;
    auto rgba = [](Color4B c, float* to) {
        to[0] = c.r, to[1] = c.g, to[2] = c.b, to[3] = c.a;
    };
    float params[26] = {float(p.width), float(p.height), float(p.top), float(p.left), float(p.lineRoom),
                        float(slotOf(request.h)), float(outline), shadow.on ? 1.f : 0.f, float(shadow.dx),
                        float(shadow.dy), float(shadow.blur), float(size)};
    rgba(style.color, params + 12);
    rgba(style.outlineColor, params + 16);
    rgba(style.shadowColor, params + 20);
    uint8_t* pixels = velmora_text_draw(params);
    if (!pixels) return result;
    result.image = Image(p.width, p.height);
    std::memcpy(result.image.rgba.data(), pixels, result.image.rgba.size());
    std::free(pixels);
    return result;
}

// The browser falls back to the device's fonts for every character and cannot say which of them it
// would draw as an empty box, so nothing is reported missing here.
std::u32string charactersWithoutFont(const std::string&, const std::string&) { return {}; }

// The page's fonts are the shipped ones and the device's; there are no system font files to point at.
void setSystemFontPaths(std::vector<std::string>, std::vector<std::string>) {}
void clearFontCache() {}
void setFallbackFontPaths(std::vector<std::string>, std::vector<std::string>) {}
void resetFallbackFontPaths() {}

namespace unicode {

bool isLetter(char32_t cp) { return velmora_text_class(static_cast<int>(cp)) & kLetter; }
bool isWhitespace(char32_t cp) {
    return cp == '\t' || cp == '\n' || cp == '\r' || (velmora_text_class(static_cast<int>(cp)) & kWhitespace);
}
char32_t toTitle(char32_t cp) { return static_cast<char32_t>(velmora_text_title(static_cast<int>(cp))); }

std::u32string capitalizeWords(std::u32string_view typed, std::u32string_view before) {
    // As on the desktop: a word's first letter is the first letter after whitespace; punctuation before
    // it does not use the capital up, a digit or another letter does.
    bool awaitingFirst = true;
    auto advance = [&](char32_t cp) {
        int c = velmora_text_class(static_cast<int>(cp));
        if (isWhitespace(cp)) awaitingFirst = true;
        else if (c & (kLetter | kDigit)) awaitingFirst = false;
    };
    for (char32_t cp : before) advance(cp);
    std::u32string out;
    out.reserve(typed.size());
    for (char32_t cp : typed) {
        out.push_back(awaitingFirst && isLetter(cp) ? toTitle(cp) : cp);
        advance(cp);
    }
    return out;
}

namespace {
// Lengths in code points of the user-perceived characters of `text`.
std::vector<int> characterLengths(std::u32string_view text) {
    std::vector<int> lengths(text.size() + 1);
    const std::string utf8 = utf8::encode(text);
    int n = velmora_text_graphemes(utf8.c_str(), lengths.data(), static_cast<int>(lengths.size()));
    lengths.resize(static_cast<size_t>(std::max(0, n)));
    return lengths;
}
}  // namespace

size_t characterCount(std::u32string_view text) { return text.empty() ? 0 : characterLengths(text).size(); }

std::u32string_view firstCharacters(std::u32string_view text, size_t count) {
    size_t end = 0, seen = 0;
    for (int len : characterLengths(text)) {
        if (seen++ == count) break;
        end += static_cast<size_t>(len);
    }
    return text.substr(0, std::min(end, text.size()));
}

size_t lastCharacterStart(std::u32string_view text) {
    if (text.empty()) return 0;
    auto lengths = characterLengths(text);
    size_t start = text.size();
    if (!lengths.empty()) start -= std::min<size_t>(static_cast<size_t>(lengths.back()), text.size());
    return start;
}

}  // namespace unicode

namespace bidi {

bool isArabicScript(char32_t cp) {
    auto in = [cp](char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; };
    return in(0x0600, 0x06FF) || in(0x0750, 0x077F) || in(0x08A0, 0x08FF) || in(0xFB50, 0xFDFF) || in(0xFE70, 0xFEFF);
}

bool containsArabicScript(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), isArabicScript);
}

// The first strongly directional character decides: a letter of a right-to-left script, or any other
// letter.
bool startsRightToLeft(std::u32string_view paragraph) {
    for (char32_t cp : paragraph) {
        int c = velmora_text_class(static_cast<int>(cp));
        if (c & kStrongRtl) return true;
        if (c & kLetter) return false;
    }
    return false;
}

}  // namespace bidi

}  // namespace eng
