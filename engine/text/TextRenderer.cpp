#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/text/Bidi.h"
#include "engine/text/Coverage.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LineShaper.h"
#include "engine/text/TextFrame.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

using text::Coverage;
using text::FontLibrary;
using text::FontSet;
using text::LineShaper;
using text::TextLines;
using namespace text;

bool mainFontLacksArabic(TTF_Font* main, std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [&](char32_t cp) {
        return bidi::isArabicScript(cp) && !TTF_GlyphIsProvided32(main, cp);
    });
}

// Whether a font draws its glyphs in their own colours (colour emoji): its rendering of a character
// it has is not plain white. Remembered per file.
bool drawsInColour(const std::string& path, TTF_Font* font, char32_t sample) {
    static std::map<std::string, bool> known;
    if (auto it = known.find(path); it != known.end()) return it->second;
    bool colour = false;
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(sample), SDL_Color{255, 255, 255, 255})) {
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
            for (int y = 0; y < argb->h && !colour; ++y) {
                auto* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(argb->pixels) + size_t(y) * argb->pitch);
                for (int x = 0; x < argb->w && !colour; ++x)
                    colour = (row[x] >> 24) > 128 && (row[x] & 0xFFFFFF) != 0xFFFFFF;
            }
            SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
    }
    return known[path] = colour;
}

// The characters of `text` the main font lacks go to fallback fonts (Arabic has its own, chosen for
// whole runs, see LineShaper). The same text always gives the same fonts in the same order, so the
// stroked and the plain set of a line agree on every index.
void addFallbacks(FontSet& fonts, int pixelSize, int outline, std::u32string_view text) {
    FontLibrary& library = FontLibrary::instance();
    std::vector<std::string> paths;
    std::vector<char32_t> samples;  // per path, a character it is used for
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        // U+FE0F asks for the emoji form: "❤️" from a phone keyboard is a colour heart even when the
        // main font has a plain one.
        const bool emojiForm = i + 1 < text.size() && text[i + 1] == 0xFE0F;
        if (cp < 0x20 || bidi::isArabicScript(cp) || text::ridesOnPrevious(cp) || fonts.fontOf.count(cp) ||
            (!emojiForm && TTF_GlyphIsProvided32(fonts.main.get(), static_cast<Uint32>(cp))))
            continue;
        std::string path = library.fallbackFor(cp);
        if (path.empty()) continue;  // no font has it: the main font's box it is
        size_t index = std::find(paths.begin(), paths.end(), path) - paths.begin();
        if (index == paths.size()) {
            paths.push_back(path);
            samples.push_back(cp);
        }
        fonts.fontOf[cp] = 2 + static_cast<int>(index);
    }
    const int mainHeight = TTF_FontHeight(fonts.main.get());
    for (size_t i = 0; i < paths.size(); ++i) {
        text::FallbackFont f;
        f.font = library.fallbackFont(paths[i], pixelSize, outline);
        if (f.font) {
            // A bitmap font ignores the size asked for; its glyphs are scaled to the main font's height.
            int height = TTF_FontHeight(f.font.get());
            if (height > mainHeight * 3 / 2) f.scale = float(mainHeight) / float(height);
            f.colour = outline == 0 && drawsInColour(paths[i], f.font.get(), samples[i]);
        }
        fonts.fallbacks.push_back(std::move(f));
    }
}

FontSet fontsAt(const std::string& name, int pixelSize, int outline, std::u32string_view text) {
    FontLibrary& library = FontLibrary::instance();
    FontSet fonts;
    fonts.main = library.mainFont(name, pixelSize, outline);
    if (!fonts.main) return fonts;
    if (mainFontLacksArabic(fonts.main.get(), text)) fonts.arabic = library.arabicFont(pixelSize, outline);
    addFallbacks(fonts, pixelSize, outline, text);
    return fonts;
}

int shrinkToFit(std::u32string_view text, const std::string& fontName, int requested, const Frame& frame) {
    return shrunkSize(requested, frame, [&](int size, bool allowBrokenWords) {
        FontSet fonts = fontsAt(fontName, size, 0, text);
        if (!fonts.main) return true;
        return fitsFrame(text::layoutLines(text, LineShaper(fonts), frame.wrapWidth()), frame, allowBrokenWords);
    });
}

struct Layers {
    Coverage fill, outline;
    Image colour;           // glyphs in their own colours (emoji), drawn over the fill
    Coverage colourAlpha;   // their silhouette, for the shadow
};

Layers drawLines(const TextLines& lines, const LineShaper& shaper, const FontSet& outlineFonts, int outline,
                 const Placement& p, HAlign h) {
    Layers layers{Coverage(p.width, p.height), Coverage(outline > 0 ? p.width : 0, outline > 0 ? p.height : 0),
                  Image(), Coverage()};
    int y = p.top;
    for (const auto& line : lines.lines) {
        int x = p.left + alignOffset(p.lineRoom - line.width, slotOf(h));
        int baseline = y + line.ascent;
        shaper.draw(line, shaper.fonts(), 0, x, baseline, [&](SDL_Surface* s, int sx, int sy, bool colour) {
            if (!colour) { text::addSurface(layers.fill, *s, sx, sy); return; }
            if (layers.colour.empty()) {
                layers.colour = Image(p.width, p.height);
                layers.colourAlpha = Coverage(p.width, p.height);
            }
            text::paintSurfaceOver(layers.colour, *s, sx, sy, 255);
            text::addSurface(layers.colourAlpha, *s, sx, sy);
        });
        if (outline > 0)
            shaper.draw(line, outlineFonts, outline, x, baseline, [&](SDL_Surface* s, int sx, int sy, bool) {
                text::addSurface(layers.outline, *s, sx, sy);
            });
        y += line.height;
    }
    return layers;
}

Image composite(const Layers& layers, const TextStyle& style, const ShadowShape& shadow, int outline) {
    Image image(layers.fill.width, layers.fill.height);
    const Coverage* outlineMask = outline > 0 ? &layers.outline : nullptr;
    if (shadow.on) {
        Coverage silhouette = layers.fill;
        if (!layers.colour.empty())
            for (size_t i = 0; i < silhouette.alpha.size(); ++i)
                silhouette.alpha[i] = std::max(silhouette.alpha[i], layers.colourAlpha.alpha[i]);
        Coverage cast = text::shiftedUnion(silhouette, outlineMask, shadow.dx, shadow.dy);
        text::boxBlur(cast, shadow.blur);
        text::paintOver(image, cast, style.shadowColor);
    }
    if (outlineMask) text::paintOver(image, *outlineMask, style.outlineColor);
    text::paintOver(image, layers.fill, style.color);
    if (!layers.colour.empty()) {
        SDL_Surface* colour = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(layers.colour.rgba.data()), layers.colour.width, layers.colour.height, 32,
            layers.colour.width * 4, SDL_PIXELFORMAT_ABGR8888);
        if (colour) {
            // Image is RGBA in memory; seen as ARGB words on a little-endian machine that is ABGR8888,
            // so swap through a converted copy.
            if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(colour, SDL_PIXELFORMAT_ARGB8888, 0)) {
                text::paintSurfaceOver(image, *argb, 0, 0, style.color.a);
                SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(colour);
        }
    }
    return image;
}

}  // namespace

RenderedText renderText(const TextLayoutRequest& request) {
    RenderedText result;
    if (!FontLibrary::instance().ready()) return result;
    const TextStyle& style = request.style;
    const std::u32string text = cleanText(request.utf8);
    const int outline = outlinePixels(style);
    const ShadowShape shadow = shadowShape(style);
    const Frame frame{boxSide(request.box.width), boxSide(request.box.height), marginsFor(outline, shadow),
                      request.overflow != Overflow::ShrinkKeepLines};

    int size = pixelSizeFor(style.fontSize);
    if (request.overflow == Overflow::Shrink || request.overflow == Overflow::ShrinkKeepLines)
        size = shrinkToFit(text, style.fontFile, size, frame);
    FontSet fonts = fontsAt(style.fontFile, size, 0, text);
    if (!fonts.main) return result;
    result.fontSizeUsed = static_cast<float>(size);

    LineShaper shaper(fonts);
    TextLines lines = text::layoutLines(text, shaper, frame.wrapWidth());
    if (request.overflow != Overflow::None && frame.boxHeight > 0) text::keepLinesThatFit(lines, frame.innerHeight());
    result.lineCount = static_cast<int>(lines.lines.size());
    if (!lines.lines.empty()) {
        const Margins& m = frame.margins;
        result.contentSize = Size(float(lines.width + m.left + m.right), float(lines.height + m.top + m.bottom));
    }

    if (lines.lines.empty()) {
        // Nothing to draw: a clear picture of the box when it has one, else none at all.
        if (frame.boxWidth > 0 && frame.boxHeight > 0) result.image = Image(frame.boxWidth, frame.boxHeight);
        return result;
    }
    Placement placement = place(lines, frame, request);
    // If the stroked font cannot be had, the variant stays empty and the text is drawn without outline.
    FontSet outlineFonts = outline > 0 ? fontsAt(style.fontFile, size, outline, text) : FontSet{};
    Layers layers = drawLines(lines, shaper, outlineFonts, outline, placement, request.h);
    result.image = composite(layers, style, shadow, outline);
    return result;
}

void setSystemFontPaths(std::vector<std::string> general, std::vector<std::string> arabic) {
    text::FontLibrary::instance().setSystemFonts(std::move(general), std::move(arabic));
}

void clearFontCache() { text::FontLibrary::instance().clear(); }

void setFallbackFontPaths(std::vector<std::string> text, std::vector<std::string> emoji) {
    text::FontLibrary::instance().setFallbackFonts(std::move(text), std::move(emoji));
}

void resetFallbackFontPaths() { text::FontLibrary::instance().resetFallbackFonts(); }

std::u32string charactersWithoutFont(const std::string& utf8, const std::string& fontFile) {
    std::u32string missing;
    if (!FontLibrary::instance().ready()) return cleanText(utf8);
    const std::u32string text = cleanText(utf8);
    FontSet fonts = fontsAt(fontFile, 24, 0, text);
    if (!fonts.main) return text;
    auto drawable = [&](char32_t cp) {
        if (unicode::isWhitespace(cp) || text::ridesOnPrevious(cp)) return true;
        if (TTF_GlyphIsProvided32(fonts.main.get(), static_cast<Uint32>(cp))) return true;
        if (bidi::isArabicScript(cp) && fonts.arabic && TTF_GlyphIsProvided32(fonts.arabic.get(), static_cast<Uint32>(cp)))
            return true;
        return fonts.fontOf.count(cp) > 0;
    };
    for (char32_t cp : text)
        if (!drawable(cp)) missing.push_back(cp);
    return missing;
}

}  // namespace eng
