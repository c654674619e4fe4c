#include "engine/text/LineShaper.h"

#include <algorithm>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace eng::text {

void prepareFont(TTF_Font* font, bool rtl, bool arabic) {
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    // "Arab" turns on the joining forms; "Zyyy" (common) lets HarfBuzz use the font's default lookups.
    TTF_SetFontScriptName(font, arabic ? "Arab" : rtl ? "Hebr" : "Zyyy");
}

SDL_Surface* renderRun(TTF_Font* font, const ShapedRun& run) {
    if (!font || run.utf8.empty() || run.width <= 0) return nullptr;
    prepareFont(font, run.rtl, run.arabic);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

FontRole LineShaper::roleFor(const std::u32string& runText, bool arabic) const {
    if (!arabic || !fonts_.arabic) return FontRole::Main;
    // The whole run goes to one font: switching fonts inside a word would break the letters' joins.
    bool mainCovers = std::all_of(runText.begin(), runText.end(), [&](char32_t cp) {
        return !bidi::isArabicScript(cp) || TTF_GlyphIsProvided32(fonts_.main.get(), cp);
    });
    return mainCovers ? FontRole::Main : FontRole::Arabic;
}

ShapedLine LineShaper::shape(std::u32string_view line, bool rtlParagraph) const {
    ShapedLine out;
    TTF_Font* main = fonts_.main.get();
    out.ascent = TTF_FontAscent(main);
    out.descent = -TTF_FontDescent(main);
    for (auto& script : bidi::visualRuns(line, rtlParagraph)) {
        ShapedRun run;
        run.role = roleFor(script.text, script.arabic);
        run.rtl = script.rtl;
        run.arabic = script.arabic;
        run.utf8 = utf8::encode(script.text);
        TTF_Font* font = fonts_.get(run.role);
        prepareFont(font, run.rtl, run.arabic);
        int h = 0;
        if (TTF_SizeUTF8(font, run.utf8.c_str(), &run.width, &h) != 0) run.width = 0;
        out.width += run.width;
        out.ascent = std::max(out.ascent, TTF_FontAscent(font));
        out.descent = std::max(out.descent, -TTF_FontDescent(font));
        out.runs.push_back(std::move(run));
    }
    out.height = std::max(TTF_FontLineSkip(main), out.ascent + out.descent);
    return out;
}

int LineShaper::width(std::u32string_view line, bool rtlParagraph) const {
    return shape(line, rtlParagraph).width;
}

}  // namespace eng::text
