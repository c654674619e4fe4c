#include "engine/text/LineShaper.h"

#include <hb.h>
#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace eng::text {
namespace {

}  // namespace

bool ridesOnPrevious(char32_t cp) {
    // Joiners and tags are format characters and the emoji modifiers are symbols by category, so
    // the mark test below would miss them.
    if (cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0020 && cp <= 0xE007F) ||
        (cp >= 0x1F3FB && cp <= 0x1F3FF) || cp == 0x20E3)
        return true;
    auto c = utf8proc_category(static_cast<utf8proc_int32_t>(cp));
    return c == UTF8PROC_CATEGORY_MN || c == UTF8PROC_CATEGORY_MC || c == UTF8PROC_CATEGORY_ME;
}

namespace {

// The ISO 15924 name of the first character of `text` that belongs to a script, "Zyyy" if none does:
// HarfBuzz needs it to pick the script's shaper (Devanagari reordering, Bengali conjuncts, ...).
std::string scriptOf(std::u32string_view text) {
    hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
    for (char32_t cp : text) {
        hb_script_t script = hb_unicode_script(funcs, cp);
        // Spaces, digits and punctuation are common to many scripts and say nothing about the
        // shaper: "12 क" skips three characters and yields "Deva".
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) continue;
        // hb_tag_to_string writes four characters and no terminator; the zeroed fifth byte ends
        // the string.
        char name[5] = {};
        hb_tag_to_string(hb_script_to_iso15924_tag(script), name);
        return name;
    }
    return "Zyyy";
}

// Area-weighted resampling of a straight-alpha ARGB8888 surface (weights by alpha, so transparent
// pixels do not darken the edges).
SDL_Surface* scaled(SDL_Surface* src, float scale) {
    const int w = std::max(1, static_cast<int>(std::lround(src->w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(src->h * scale)));
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    // Source pixels per target pixel, taken from the rounded size and not from `scale`, so the
    // last row and column end at the source's edge.
    const float sx = float(src->w) / w, sy = float(src->h) / h;
    auto srcPixel = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + size_t(y) * src->pitch)[x];
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + size_t(y) * dst->pitch);
        // The clamp matters: rounding in the product could pass the source height, and the ceil
        // below would then read a row too far.
        const float y0 = y * sy, y1 = std::min(float(src->h), (y + 1) * sy);
        for (int x = 0; x < w; ++x) {
            const float x0 = x * sx, x1 = std::min(float(src->w), (x + 1) * sx);
            double a = 0, r = 0, g = 0, b = 0, area = 0;
            for (int py = int(y0); py < int(std::ceil(y1)); ++py) {
                const float wy = std::min(y1, py + 1.f) - std::max(y0, float(py));
                for (int px = int(x0); px < int(std::ceil(x1)); ++px) {
                    // The weight is the overlap of source and target pixel. With sx = 2.5, target
                    // column 1 covers 2.5 to 5, so source column 2 counts 0.5 and columns 3 and 4
                    // count 1 each.
                    const float wgt = wy * (std::min(x1, px + 1.f) - std::max(x0, float(px)));
                    const uint32_t p = srcPixel(px, py);
                    const double pa = (p >> 24) * wgt;
                    a += pa;
                    r += ((p >> 16) & 255) * pa;
                    g += ((p >> 8) & 255) * pa;
                    b += (p & 255) * pa;
                    area += wgt;
                }
            }
            // A fully transparent area has no colour to average, and dividing by its zero alpha
            // sum must be avoided.
            if (a <= 0 || area <= 0) { row[x] = 0; continue; }
            auto channel = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
            // Alpha is averaged over the area, colour over the alpha sum: an opaque white and a
            // clear pixel in equal parts give alpha 128 and still pure white.
            row[x] = channel(a / area) << 24 | channel(r / a) << 16 | channel(g / a) << 8 | channel(b / a);
        }
    }
    return dst;
}

}  // namespace

// Runs may share one font, so whatever the last run set is still there; call this directly before
// each measurement or rendering.
void prepareFont(TTF_Font* font, bool rtl, const std::string& script) {
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    // "Arab" turns on the joining forms; "Zyyy" (common) lets HarfBuzz use the font's default lookups.
    TTF_SetFontScriptName(font, script.c_str());
}

// Wider than any picture a device takes (and than any text of ours): a damaged font's advances can make
// a short run hundreds of thousands of pixels wide, and its picture gigabytes.
constexpr int kWidestRun = 8192;

SDL_Surface* renderRun(TTF_Font* font, const ShapedRun& run, float scale) {
    if (!font || run.utf8.empty() || run.width <= 0) return nullptr;
    if (run.width > kWidestRun || (scale > 0 && run.width / scale > kWidestRun)) {
        log::warn("text run of " + std::to_string(run.width) + " pixels is not drawn: the font's glyphs are far too wide");
        return nullptr;
    }
    prepareFont(font, run.rtl, run.script);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (surface && scale != 1) {
        SDL_Surface* resized = scaled(surface, scale);
        SDL_FreeSurface(surface);
        surface = resized;
    }
    return surface;
}

int LineShaper::arabicRunFont(const std::u32string& runText) const {
    if (!fonts_.arabic) return kMainFont;
    // The whole run goes to one font: switching fonts inside a word would break the letters' joins.
    bool mainCovers = std::all_of(runText.begin(), runText.end(), [&](char32_t cp) {
        // Characters outside the Arabic script do not count against the main font, but one missing
        // Arabic letter sends the whole run to the fallback.
        return !bidi::isArabicScript(cp) || TTF_GlyphIsProvided32(fonts_.main.get(), cp);
    });
    return mainCovers ? kMainFont : kArabicFont;
}

// A character without an entry is drawn with the main font, even if that font lacks it too.
int LineShaper::fontFor(char32_t cp) const {
    auto it = fonts_.fontOf.find(cp);
    return it == fonts_.fontOf.end() ? kMainFont : it->second;
}

void LineShaper::addRun(ShapedLine& out, std::u32string text, int font, bool rtl, bool arabic) const {
    ShapedRun run;
    run.font = font;
    run.rtl = rtl;
    run.arabic = arabic;
    run.script = arabic ? "Arab" : scriptOf(text);
    run.utf8 = utf8::encode(text);
    TTF_Font* ttf = fonts_.get(font);
    const float scale = fonts_.scale(font);
    prepareFont(ttf, run.rtl, run.script);
    int w = 0, h = 0;
    // A failed measurement counts as width 0, so the run takes no room on the line.
    run.width = TTF_SizeUTF8(ttf, run.utf8.c_str(), &w, &h) == 0 ? static_cast<int>(std::lround(w * scale)) : 0;
    out.width += run.width;
    out.ascent = std::max(out.ascent, static_cast<int>(std::lround(TTF_FontAscent(ttf) * scale)));
    // SDL_ttf gives the descent as a negative number, hence the sign change. Taking the maximum
    // lets a taller fallback font make room for itself.
    out.descent = std::max(out.descent, static_cast<int>(std::lround(-TTF_FontDescent(ttf) * scale)));
    out.runs.push_back(std::move(run));
}

ShapedLine LineShaper::shape(std::u32string_view line, bool rtlParagraph) const {
    ShapedLine out;
    TTF_Font* main = fonts_.main.get();
    // Starting from the main font's metrics gives a line without runs its normal height.
    out.ascent = TTF_FontAscent(main);
    out.descent = -TTF_FontDescent(main);
    for (auto& script : bidi::visualRuns(line, rtlParagraph)) {
        if (script.arabic) {
            addRun(out, script.text, arabicRunFont(script.text), script.rtl, true);
            continue;
        }
        // Pieces of the run in the font that has their characters, in reading order; a right-to-left
        // run's pieces are then laid out from its right end.
        std::vector<std::pair<std::u32string, int>> pieces;
        // Starts afresh in each run. In man, U+200D, woman, the joiner stays in the man's piece
        // and the woman follows it there without a lookup of her own.
        char32_t previous = 0;
        for (char32_t cp : script.text) {
            // After a zero-width joiner the next pictograph is part of the same emoji.
            bool joined = !pieces.empty() && (ridesOnPrevious(cp) || previous == 0x200D);
            previous = cp;
            int font = joined ? pieces.back().second : fontFor(cp);
            // Neighbours with the same font share a piece, so "ab😀c" with an emoji fallback
            // becomes "ab", "😀" and "c".
            if (pieces.empty() || pieces.back().second != font) pieces.push_back({{}, font});
            pieces.back().first.push_back(cp);
        }
        // Only the order of the pieces is turned round; the characters inside each stay in reading
        // order, as HarfBuzz expects.
        if (script.rtl) std::reverse(pieces.begin(), pieces.end());
        for (auto& [text, font] : pieces) addRun(out, std::move(text), font, script.rtl, false);
    }
    // Uses the larger value, so a tall fallback run does not reach into the next line.
    out.height = std::max(TTF_FontLineSkip(main), out.ascent + out.descent);
    return out;
}

int LineShaper::width(std::u32string_view line, bool rtlParagraph) const {
    return shape(line, rtlParagraph).width;
}

}  // namespace eng::text
