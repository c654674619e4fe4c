// Measures and draws single lines of text with HarfBuzz shaping through SDL_ttf. A line is split into
// script runs (see Bidi.h); each run picks its font (the main one, or the Arabic fallback when the main
// font lacks some of its letters), its direction and its script, and runs are placed side by side in
// visual order.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace eng::text {

enum class FontRole { Main, Arabic };

// One font in the roles a line can use. `arabic` may be null (then the main font does its best).
struct FontSet {
    FontPtr main;
    FontPtr arabic;
    TTF_Font* get(FontRole role) const { return role == FontRole::Arabic && arabic ? arabic.get() : main.get(); }
};

struct ShapedRun {
    std::string utf8;
    FontRole role = FontRole::Main;
    bool rtl = false;
    bool arabic = false;
    int width = 0;  // pixels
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
    // `blit(surface, x, y)` per run, x/y being where this shaper's unstroked run surface goes.
    template <class Blit>
    void draw(const ShapedLine& line, const FontSet& variant, int outline, int x, int baseline, Blit&& blit) const;

    const FontSet& fonts() const { return fonts_; }

private:
    FontRole roleFor(const std::u32string& runText, bool arabic) const;

    FontSet fonts_;
};

// Sets direction and script on `font` before SDL_ttf shapes with it (the settings live on the font).
void prepareFont(TTF_Font* font, bool rtl, bool arabic);
// A white, straight-alpha ARGB8888 rendering of `utf8`; null for text with no visible width.
SDL_Surface* renderRun(TTF_Font* font, const ShapedRun& run);

template <class Blit>
void LineShaper::draw(const ShapedLine& line, const FontSet& variant, int outline, int x, int baseline,
                      Blit&& blit) const {
    int penX = x;
    for (const ShapedRun& run : line.runs) {
        TTF_Font* font = variant.get(run.role);
        if (SDL_Surface* surface = renderRun(font, run)) {
            // A stroked glyph surface is larger by the stroke on every side, with the glyph centred in it.
            int top = baseline - TTF_FontAscent(fonts_.get(run.role));
            blit(surface, penX - outline, top - outline);
            SDL_FreeSurface(surface);
        }
        penX += run.width;
    }
}

}  // namespace eng::text
