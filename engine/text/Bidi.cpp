#include "engine/text/Bidi.h"

#include <algorithm>
#include <cstdint>

namespace eng::bidi {
namespace {

// Bidi character classes, reduced to what the rules below use.
enum class Cls : uint8_t { L, R, AL, EN, AN, NSM, WS, ON };

bool inRange(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

bool isCombiningMark(char32_t cp) {
    return inRange(cp, 0x0300, 0x036F) || inRange(cp, 0x0591, 0x05BD) || inRange(cp, 0x0610, 0x061A) ||
           inRange(cp, 0x064B, 0x065F) || cp == 0x0670 || inRange(cp, 0x06D6, 0x06DC) ||
           inRange(cp, 0x06DF, 0x06E4) || inRange(cp, 0x06E7, 0x06E8) || inRange(cp, 0x06EA, 0x06ED) ||
           inRange(cp, 0x08D3, 0x08FF) || inRange(cp, 0x20D0, 0x20FF) || inRange(cp, 0xFE00, 0xFE0F) ||
           inRange(cp, 0xFE20, 0xFE2F) ||
           // Joiners carry no direction; keeping them inside their neighbours' run keeps Persian and Urdu
           // words (which use ZWNJ) in one piece.
           cp == 0x200C || cp == 0x200D;
}

bool isSpace(char32_t cp) {
    return cp == ' ' || cp == 0x00A0 || inRange(cp, 0x2000, 0x200A) || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

bool isNeutralSymbol(char32_t cp) {
    if (cp < 0x80) return !((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9'));
    return inRange(cp, 0x00A1, 0x00BF) || cp == 0x00D7 || cp == 0x00F7 || inRange(cp, 0x2010, 0x2BFF) ||
           inRange(cp, 0x3001, 0x303F) || inRange(cp, 0xFE50, 0xFE6F) || inRange(cp, 0xFFF0, 0xFFFF) ||
           inRange(cp, 0x1F000, 0x1FAFF);
}

Cls classify(char32_t cp) {
    if (isCombiningMark(cp)) return Cls::NSM;
    if (isSpace(cp)) return Cls::WS;
    if (cp >= '0' && cp <= '9') return Cls::EN;
    if (inRange(cp, 0x06F0, 0x06F9)) return Cls::EN;  // Persian/Urdu digits
    if (inRange(cp, 0x0660, 0x0669) || cp == 0x066B || cp == 0x066C) return Cls::AN;
    if (isArabicScript(cp)) return Cls::AL;
    if (inRange(cp, 0x0590, 0x05FF) || inRange(cp, 0xFB1D, 0xFB4F)) return Cls::R;  // Hebrew
    if (isNeutralSymbol(cp)) return Cls::ON;
    return Cls::L;
}

bool isStrong(Cls c) { return c == Cls::L || c == Cls::R || c == Cls::AL; }
bool isNeutral(Cls c) { return c == Cls::WS || c == Cls::ON; }

// Direction a resolved class pushes neighbouring neutrals towards (numbers count as right-to-left).
bool pullsRtl(Cls c) { return c != Cls::L; }

std::vector<Cls> resolveClasses(std::u32string_view line, bool rtlParagraph) {
    const Cls sos = rtlParagraph ? Cls::R : Cls::L;
    std::vector<Cls> cls(line.size());
    for (size_t i = 0; i < line.size(); ++i) cls[i] = classify(line[i]);

    // Marks take the class of what they sit on.
    for (size_t i = 0; i < cls.size(); ++i)
        if (cls[i] == Cls::NSM) cls[i] = i == 0 ? sos : cls[i - 1];

    // European digits after Arabic letters behave as Arabic numbers; after Latin letters as Latin.
    Cls lastStrong = sos;
    for (auto& c : cls) {
        if (isStrong(c)) lastStrong = c;
        else if (c == Cls::EN && lastStrong == Cls::AL) c = Cls::AN;
        else if (c == Cls::EN && lastStrong == Cls::L) c = Cls::L;
    }
    for (auto& c : cls)
        if (c == Cls::AL) c = Cls::R;

    // Neutrals between two runs of the same direction take it; otherwise the paragraph's.
    for (size_t i = 0; i < cls.size();) {
        if (!isNeutral(cls[i])) { ++i; continue; }
        size_t end = i;
        while (end < cls.size() && isNeutral(cls[end])) ++end;
        bool before = i == 0 ? rtlParagraph : pullsRtl(cls[i - 1]);
        bool after = end == cls.size() ? rtlParagraph : pullsRtl(cls[end]);
        Cls resolved = before == after ? (before ? Cls::R : Cls::L) : sos;
        std::fill(cls.begin() + i, cls.begin() + end, resolved);
        i = end;
    }
    return cls;
}

std::vector<int> embeddingLevels(std::u32string_view line, const std::vector<Cls>& cls, bool rtlParagraph) {
    const int base = rtlParagraph ? 1 : 0;
    std::vector<int> levels(cls.size(), base);
    for (size_t i = 0; i < cls.size(); ++i) {
        Cls c = cls[i];
        if (base == 0) levels[i] = c == Cls::R ? 1 : (c == Cls::AN || c == Cls::EN) ? 2 : 0;
        else levels[i] = c == Cls::R ? 1 : 2;
    }
    // Spaces at the end of the line sit at the paragraph level, so they stay at its trailing edge.
    for (size_t i = line.size(); i > 0 && isSpace(line[i - 1]); --i) levels[i - 1] = base;
    return levels;
}

// Which characters go to the Arabic-capable font: the Arabic ones, plus the spaces, punctuation and
// marks that continue (or open) an Arabic stretch at the same level, so a phrase stays one shaping run.
std::vector<bool> arabicFontFlags(std::u32string_view line, const std::vector<int>& levels) {
    const size_t n = line.size();
    auto takesNeighbourFont = [&](size_t i) {
        Cls c = classify(line[i]);
        return c == Cls::WS || c == Cls::ON || c == Cls::NSM;
    };
    std::vector<bool> arabic(n);
    for (size_t i = 0; i < n; ++i) {
        if (!takesNeighbourFont(i)) { arabic[i] = isArabicScript(line[i]); continue; }
        if (i > 0 && levels[i - 1] == levels[i]) { arabic[i] = arabic[i - 1]; continue; }
        size_t next = i;
        while (next < n && takesNeighbourFont(next)) ++next;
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
    for (char32_t cp : paragraph) {
        Cls c = classify(cp);
        if (c == Cls::L) return false;
        if (c == Cls::R || c == Cls::AL) return true;
    }
    return false;
}

std::vector<ScriptRun> visualRuns(std::u32string_view line, bool rtlParagraph) {
    if (line.empty()) return {};
    std::vector<Cls> cls = resolveClasses(line, rtlParagraph);
    std::vector<int> levels = embeddingLevels(line, cls, rtlParagraph);
    std::vector<bool> arabic = arabicFontFlags(line, levels);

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
