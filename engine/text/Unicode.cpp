/*
 * Looks code points up in utf8proc for category, title case and character boundaries. Counting,
 * cutting and finding the last character share one front-to-back scan that hands each boundary to
 * a visitor. Positions are counted in code points, and no state outlives a call.
 */
#include "engine/text/Unicode.h"

#include <utf8proc.h>

namespace eng::unicode {
namespace {

utf8proc_int32_t cp32(char32_t cp) { return static_cast<utf8proc_int32_t>(cp); }

// Character boundaries: true at each position i (0 < i < size) where a new character starts.
template <class Visit>
void forEachBoundary(std::u32string_view text, Visit&& visit) {
    // Carried from pair to pair because some breaks depend on earlier code points: four regional
    // indicators make two flags, so only position 2 is reported.
    utf8proc_int32_t state = 0;
    for (size_t i = 1; i < text.size(); ++i)
        if (utf8proc_grapheme_break_stateful(cp32(text[i - 1]), cp32(text[i]), &state)) {
            if (!visit(i)) return;
        }
}

}  // namespace

bool isLetter(char32_t cp) {
    switch (utf8proc_category(cp32(cp))) {
        case UTF8PROC_CATEGORY_LU: case UTF8PROC_CATEGORY_LL: case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM: case UTF8PROC_CATEGORY_LO:
            return true;
        default:
            return false;
    }
}

bool isWhitespace(char32_t cp) {
    // These three are control characters by category, so the separator test below would miss them.
    if (cp == '\t' || cp == '\n' || cp == '\r') return true;
    auto c = utf8proc_category(cp32(cp));
    return c == UTF8PROC_CATEGORY_ZS || c == UTF8PROC_CATEGORY_ZL || c == UTF8PROC_CATEGORY_ZP;
}

char32_t toTitle(char32_t cp) { return static_cast<char32_t>(utf8proc_totitle(cp32(cp))); }

std::u32string capitalizeWords(std::u32string_view typed, std::u32string_view before) {
    // A word's first letter is the first letter after whitespace; punctuation or marks before it
    // ("(ana", "'ola") do not use the capital up, a digit or another letter does.
    bool awaitingFirst = true;
    auto advance = [&](char32_t cp) {
        if (isWhitespace(cp)) awaitingFirst = true;
        else if (isLetter(cp) || utf8proc_category(cp32(cp)) == UTF8PROC_CATEGORY_ND) awaitingFirst = false;
    };
    for (char32_t cp : before) advance(cp);
    std::u32string out;
    out.reserve(typed.size());
    for (char32_t cp : typed) {
        // The flag is read before advance() updates it; the other way round a letter would clear
        // it first and never be capitalised.
        out.push_back(awaitingFirst && isLetter(cp) ? toTitle(cp) : cp);
        advance(cp);
    }
    return out;
}

size_t characterCount(std::u32string_view text) {
    if (text.empty()) return 0;
    size_t count = 1;
    forEachBoundary(text, [&](size_t) { ++count; return true; });
    return count;
}

std::u32string_view firstCharacters(std::u32string_view text, size_t count) {
    if (count == 0) return text.substr(0, 0);
    // No boundary precedes the first character, so counting starts at one: for "abc" and count 2,
    // position 1 raises seen to 2 and position 2 becomes the end. Shorter text comes back whole.
    size_t seen = 1, end = text.size();
    forEachBoundary(text, [&](size_t i) {
        if (seen == count) { end = i; return false; }
        ++seen;
        return true;
    });
    return text.substr(0, end);
}

size_t lastCharacterStart(std::u32string_view text) {
    if (text.empty()) return 0;
    size_t start = 0;
    forEachBoundary(text, [&](size_t i) { start = i; return true; });
    return start;
}

}  // namespace eng::unicode
