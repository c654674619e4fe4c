// Measures and draws single lines of text with HarfBuzz shaping through SDL_ttf. A line is split into
// script runs (see Bidi.h); each run picks its font (the main one, or the Arabic fallback when the main
// font lacks some of its letters), its direction and its script, and runs are placed side by side in
// visual order.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace eng::text {

// Fonts a line may use, by index: 0 the main font, 1 the Arabic fallback, 2 and up fallbacks for other
// characters the main font lacks (scripts, emoji).
inline constexpr int kMainFont = 0;
inline constexpr int kArabicFont = 1;

struct FallbackFont {
    FontPtr font;
    // Bitmap fonts (colour emoji) come in one size whatever is asked; their runs are scaled to the line.
    float scale = 1;
    bool colour = false;  // its glyphs carry their own colours
};

struct FontSet {
    FontPtr main;
    FontPtr arabic;  // may be null (then the main font does its best)
    std::vector<FallbackFont> fallbacks;
    std::map<char32_t, int> fontOf;  // characters the main font lacks -> font index (2 and up)

    TTF_Font* get(int index) const {
        if (index == kArabicFont && arabic) return arabic.get();
        if (index >= 2 && index - 2 < int(fallbacks.size()) && fallbacks[index - 2].font)
            return fallbacks[index - 2].font.get();
        return main.get();
    }
    const FallbackFont* fallback(int index) const {
        return index >= 2 && index - 2 < int(fallbacks.size()) ? &fallbacks[index - 2] : nullptr;
    }
    float scale(int index) const { auto* f = fallback(index); return f && f->font ? f->scale : 1.f; }
    bool colour(int index) const { auto* f = fallback(index); return f && f->font && f->colour; }
};

struct ShapedRun {
    std::string utf8;
    int font = kMainFont;
    bool rtl = false;
    bool arabic = false;
    std::string script = "Zyyy";  // ISO 15924, for the shaper
    int width = 0;  // pixels, after scaling
};

struct ShapedLine {
    std::vector<ShapedRun> runs;  // left to right
    int width = 0;
    int ascent = 0;   // above the baseline
    int descent = 0;  // below it
    int height = 0;   // distance to the next line's top
};

class LineShaper {
public:
    explicit LineShaper(FontSet fonts) : fonts_(std::move(fonts)) {}

    int width(std::u32string_view line, bool rtlParagraph) const;
    ShapedLine shape(std::u32string_view line, bool rtlParagraph) const;

    // Draws `line` with `variant` (the same fonts as this shaper's, possibly stroked) calling
    // `blit(surface, x, y, colour)` per run, x/y being where this shaper's unstroked run surface goes and
    // `colour` telling a picture in its own colours from a white coverage mask.
    template <class Blit>
    void draw(const ShapedLine& line, const FontSet& variant, int outline, int x, int baseline, Blit&& blit) const;

    const FontSet& fonts() const { return fonts_; }

private:
    int arabicRunFont(const std::u32string& runText) const;
    int fontFor(char32_t cp) const;
    void addRun(ShapedLine& out, std::u32string text, int font, bool rtl, bool arabic) const;

    FontSet fonts_;
};

// Marks, joiners, variation selectors, emoji modifiers and tags: drawn with the font of the character
// before them, or the cluster would fall apart across fonts.
bool ridesOnPrevious(char32_t cp);

// Sets direction and script on `font` before SDL_ttf shapes with it (the settings live on the font).
void prepareFont(TTF_Font* font, bool rtl, const std::string& script);
// A white, straight-alpha ARGB8888 rendering of `utf8` (colour fonts keep their colours), scaled by
// `scale`; null for text with no visible width.
SDL_Surface* renderRun(TTF_Font* font, const ShapedRun& run, float scale = 1);

template <class Blit>
void LineShaper::draw(const ShapedLine& line, const FontSet& variant, int outline, int x, int baseline,
                      Blit&& blit) const {
    int penX = x;
    for (const ShapedRun& run : line.runs) {
        const float scale = fonts_.scale(run.font);
        const bool colour = fonts_.colour(run.font);
        // Colour glyphs have no stroked form: they are drawn once, in the fill pass.
        if (!(colour && outline > 0)) {
            TTF_Font* font = colour ? fonts_.get(run.font) : variant.get(run.font);
            if (SDL_Surface* surface = renderRun(font, run, scale)) {
                // A stroked glyph surface is larger by the stroke on every side, with the glyph centred in it.
                int top = baseline - static_cast<int>(TTF_FontAscent(fonts_.get(run.font)) * scale + 0.5f);
                int pad = colour ? 0 : outline;
                blit(surface, penX - pad, top - pad, colour);
                SDL_FreeSurface(surface);
            }
        }
        penX += run.width;
    }
}

}  // namespace eng::text
