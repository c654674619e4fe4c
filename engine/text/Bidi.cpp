#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <cstdint>

namespace eng::bidi {
namespace {

bool inRange(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

std::vector<FriBidiCharType> bidiTypes(std::u32string_view text) {
    std::vector<FriBidiCharType> types(text.size());
    if (!text.empty())
        fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(text.data()), FriBidiStrIndex(text.size()),
                               types.data());
    return types;
}

// Levels of the Unicode bidirectional algorithm (FriBidi: explicit embeddings, weak and neutral types,
// bracket pairs, trailing whitespace back at the paragraph level).
std::vector<int> embeddingLevels(std::u32string_view line, const std::vector<FriBidiCharType>& types,
                                 bool rtlParagraph) {
    const auto* chars = reinterpret_cast<const FriBidiChar*>(line.data());
    const auto n = FriBidiStrIndex(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    std::vector<FriBidiLevel> raw(line.size());
    FriBidiParType base = rtlParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    std::vector<int> levels(line.size(), rtlParagraph ? 1 : 0);
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, raw.data()) == 0) return levels;
    for (size_t i = 0; i < raw.size(); ++i) levels[i] = raw[i];
    return levels;
}

// Spaces, punctuation, marks and other characters with no direction of their own.
bool takesNeighbourFont(FriBidiCharType t) {
    return t == FRIBIDI_TYPE_WS || t == FRIBIDI_TYPE_ON || t == FRIBIDI_TYPE_NSM || t == FRIBIDI_TYPE_CS ||
           t == FRIBIDI_TYPE_ES || t == FRIBIDI_TYPE_ET || t == FRIBIDI_TYPE_BN;
}

// Which characters go to the Arabic-capable font: the Arabic ones, plus the spaces, punctuation and
// marks that continue (or open) an Arabic stretch at the same level, so a phrase stays one shaping run.
std::vector<bool> arabicFontFlags(std::u32string_view line, const std::vector<FriBidiCharType>& types,
                                  const std::vector<int>& levels) {
    const size_t n = line.size();
    std::vector<bool> arabic(n);
    for (size_t i = 0; i < n; ++i) {
        if (!takesNeighbourFont(types[i])) { arabic[i] = isArabicScript(line[i]); continue; }
        if (i > 0 && levels[i - 1] == levels[i]) { arabic[i] = arabic[i - 1]; continue; }
        size_t next = i;
        while (next < n && takesNeighbourFont(types[next])) ++next;
        arabic[i] = next < n && levels[next] == levels[i] && isArabicScript(line[next]);
    }
    return arabic;
}

}  // namespace

bool isArabicScript(char32_t cp) {
    return inRange(cp, 0x0600, 0x06FF) || inRange(cp, 0x0750, 0x077F) || inRange(cp, 0x08A0, 0x08FF) ||
           inRange(cp, 0xFB50, 0xFDFF) || inRange(cp, 0xFE70, 0xFEFF);
}

bool containsArabicScript(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), isArabicScript);
}

bool startsRightToLeft(std::u32string_view paragraph) {
    if (paragraph.empty()) return false;
    std::vector<FriBidiCharType> types = bidiTypes(paragraph);
    return fribidi_get_par_direction(types.data(), FriBidiStrIndex(types.size())) == FRIBIDI_PAR_RTL;
}

std::vector<ScriptRun> visualRuns(std::u32string_view line, bool rtlParagraph) {
    if (line.empty()) return {};
    std::vector<FriBidiCharType> types = bidiTypes(line);
    std::vector<int> levels = embeddingLevels(line, types, rtlParagraph);
    std::vector<bool> arabic = arabicFontFlags(line, types, levels);

    struct LevelRun { ScriptRun run; int level; };
    std::vector<LevelRun> runs;
    for (size_t i = 0; i < line.size(); ++i) {
        if (runs.empty() || runs.back().level != levels[i] || runs.back().run.arabic != arabic[i])
            runs.push_back({ScriptRun{{}, levels[i] % 2 == 1, arabic[i]}, levels[i]});
        runs.back().run.text.push_back(line[i]);
    }

    // From the highest level down to the lowest odd one, reverse every stretch of runs at or above it.
    int highest = 0, lowestOdd = 1000;
    for (auto& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) { ++i; continue; }
            size_t end = i;
            while (end < runs.size() && runs[end].level >= level) ++end;
            std::reverse(runs.begin() + i, runs.begin() + end);
            i = end;
        }
    }

    std::vector<ScriptRun> out;
    out.reserve(runs.size());
    for (auto& r : runs) out.push_back(std::move(r.run));
    return out;
}

}  // namespace eng::bidi
