/*
 * Splits text into paragraphs at '\n' and wraps each to a width, measuring with the LineShaper. A
 * ParagraphWrapper adds words to a line while the whole line still fits, then shapes it and
 * appends it to the TextLines that all paragraphs share. The totals grow with each appended line,
 * and keepLinesThatFit works them out again after cutting lines off.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Bidi.h"

namespace eng::text {
namespace {

// The no-break space U+00A0 and the figure space U+2007 are left out, since a line must not break
// at them.
bool isBreakSpace(char32_t cp) { return cp == ' ' || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A && cp != 0x2007); }

// Characters that must not begin a line, because a cut before them would part a mark or joiner
// from its letter.
bool isCombining(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 ||
           (cp >= 0x06D6 && cp <= 0x06ED) || cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
}

class ParagraphWrapper {
public:
    ParagraphWrapper(const LineShaper& shaper, int wrapWidth, bool rtl, TextLines& out)
        : shaper_(shaper), wrapWidth_(wrapWidth), rtl_(rtl), out_(out) {}

    void wrap(std::u32string_view paragraph) {
        if (wrapWidth_ <= 0) { emit(std::u32string(paragraph)); return; }
        std::u32string line;
        size_t i = 0;
        while (i < paragraph.size()) {
            size_t wordStart = i;
            while (wordStart < paragraph.size() && isBreakSpace(paragraph[wordStart])) ++wordStart;
            size_t wordEnd = wordStart;
            while (wordEnd < paragraph.size() && !isBreakSpace(paragraph[wordEnd])) ++wordEnd;
            // Kept apart from the word so that they can be left out if the word moves to a new
            // line.
            std::u32string_view spaces = paragraph.substr(i, wordStart - i);
            std::u32string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
            i = wordEnd;

            std::u32string candidate = line;
            candidate.append(spaces).append(word);
            // The whole candidate is measured, not the sum of its words, because shaping can
            // change widths.
            if (fits(candidate)) { line = std::move(candidate); continue; }
            // With "the" on the line and " cat" too wide to add, "the" is emitted and "cat" starts
            // the next line. An empty line is not emitted, so a too-wide first word leaves no
            // blank line above it.
            if (!line.empty()) { emit(std::move(line)); line.clear(); }
            line = placeWordOnFreshLines(word);
        }
        // Also runs for an empty paragraph, which is how "a\n\nb" gets its blank middle line.
        emit(std::move(line));
    }

private:
    bool fits(std::u32string_view text) const { return shaper_.width(text, rtl_) <= wrapWidth_; }

    // Starts `word` at the left of an empty line, cutting it into line-wide pieces while it is too wide;
    // returns the last piece (the start of the current line).
    std::u32string placeWordOnFreshLines(std::u32string_view word) {
        while (!word.empty() && !fits(word)) {
            // The cut is at least 1, so the word shrinks on every pass and the loop ends.
            size_t cut = longestFittingPrefix(word);
            emit(std::u32string(word.substr(0, cut)));
            word.remove_prefix(cut);
            out_.brokeInsideWord = true;
        }
        return std::u32string(word);
    }

    // At least one character (with its marks), so even a line narrower than a letter makes progress.
    size_t longestFittingPrefix(std::u32string_view word) const {
        // Needs a non-empty word, or `hi` would wrap around. Of 10 characters with 6 fitting, the
        // search tries 5, 7 and 6 and settles on 6; for a single character `hi` is 0 and the loop
        // is skipped.
        size_t lo = 1, hi = word.size() - 1;  // word itself does not fit
        size_t best = 1;
        while (lo <= hi) {
            size_t mid = (lo + hi) / 2;
            if (fits(word.substr(0, mid))) { best = mid; lo = mid + 1; }
            else { hi = mid - 1; }
        }
        while (best < word.size() && isCombining(word[best])) ++best;
        return best;
    }

    void emit(std::u32string line) {
        ShapedLine shaped = shaper_.shape(line, rtl_);
        out_.width = std::max(out_.width, shaped.width);
        out_.height += shaped.height;
        out_.lines.push_back(std::move(shaped));
    }

    const LineShaper& shaper_;
    int wrapWidth_;
    bool rtl_;
    TextLines& out_;
};

}  // namespace

TextLines layoutLines(std::u32string_view text, const LineShaper& shaper, int wrapWidth) {
    TextLines out;
    // Empty text has no lines at all, while "\n" alone gives two blank ones.
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        std::u32string_view paragraph = text.substr(start, end == std::u32string_view::npos ? end : end - start);
        // The direction is decided for each paragraph on its own.
        ParagraphWrapper(shaper, wrapWidth, bidi::startsRightToLeft(paragraph), out).wrap(paragraph);
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    return out;
}

void keepLinesThatFit(TextLines& text, int maxHeight) {
    int height = 0;
    size_t keep = 0;
    // Three lines of height 30 in a `maxHeight` of 70 keep two, with height 60.
    while (keep < text.lines.size() && (keep == 0 || height + text.lines[keep].height <= maxHeight))
        height += text.lines[keep++].height;
    text.lines.resize(keep);
    text.height = height;
    // The widest line may be among those dropped, so the width is measured afresh.
    text.width = 0;
    for (auto& line : text.lines) text.width = std::max(text.width, line.width);
}

}  // namespace eng::text
