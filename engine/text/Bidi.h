// Splits one line of text into runs that can each be shaped with a single font and direction, and puts
// the runs in the order they appear on screen, by the Unicode bidirectional algorithm (FriBidi).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng::bidi {

// Characters that need a font with Arabic shaping (letters, marks, digits, presentation forms).
bool isArabicScript(char32_t cp);
bool containsArabicScript(std::u32string_view text);

// A paragraph reads right-to-left when its first strongly directional letter does.
bool startsRightToLeft(std::u32string_view paragraph);

struct ScriptRun {
    std::u32string text;  // logical (reading) order; the shaper reverses RTL runs itself
    bool rtl = false;
    bool arabic = false;  // shape with script "Arab" and a font that covers Arabic
};

// Runs of `line`, left to right as drawn.
std::vector<ScriptRun> visualRuns(std::u32string_view line, bool rtlParagraph);

}  // namespace eng::bidi
