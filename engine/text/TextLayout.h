// Breaks text into lines: at '\n', at spaces when a line would be wider than the wrap width, and inside
// a word that is wider than a whole line on its own.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/LineShaper.h"

namespace eng::text {

struct TextLines {
    std::vector<ShapedLine> lines;
    int width = 0;   // widest line
    int height = 0;  // sum of line heights
    bool brokeInsideWord = false;
};

// `wrapWidth` 0 means no wrapping. Spaces where a line was wrapped are dropped.
TextLines layoutLines(std::u32string_view text, const LineShaper& shaper, int wrapWidth);

// Keeps the leading lines whose total height fits in `maxHeight` (at least one, so a box too small
// for any line still shows the start of the text).
void keepLinesThatFit(TextLines& text, int maxHeight);

}  // namespace eng::text
