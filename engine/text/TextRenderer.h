// Turns a string into a picture: font lookup, shaping (HarfBuzz through SDL_ttf, with FriBidi's
// right-to-left order), fallback fonts run by run for characters the main font lacks (Noto for other
// scripts and CJK, colour emoji scaled to the line), line breaking, alignment in a box, outline, shadow. CPU only; the Label node
// uploads the resulting Image. One pixel of the picture is one design unit. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"

namespace eng {

struct TextStyle {
    std::string fontFile;  // bare resource name, found through FileUtils search paths
    float fontSize = 24;   // pixel size of the em
    Color4B color{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 255};
    float outlineWidth = 0;  // 0 = no outline; grows every glyph by this much on each side
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Vec2 shadowOffset{2, -2};  // design units, y up: -2 is down on screen
    float shadowBlur = 0;      // box blur radius
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// What happens when the text needs more room than the box has:
//   None   all lines are laid out and aligned; what falls outside the box is cut off by the picture edge
//   Clamp  only the whole lines that fit the box height are kept (at least the first)
//   Shrink the font size is lowered until the text fits the box without breaking words (or, if that is
//          impossible, until it fits the height), then clamped like Clamp
//   ShrinkKeepLines  the text keeps its own lines (it is never wrapped): the font size is lowered until
//          the widest line fits the box's width and all lines its height, then clamped like Clamp. For
//          names and other lines that must stay whole on one line each, however long the entry
enum class Overflow { None, Clamp, Shrink, ShrinkKeepLines };

struct TextLayoutRequest {
    std::string utf8;
    TextStyle style;
    // Zero width: no wrapping and the picture is as wide as the text; zero height: the picture is as tall
    // as the text. A non-zero side makes the picture exactly that size with the text aligned inside.
    Size box{0, 0};
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    Overflow overflow = Overflow::None;
};

struct RenderedText {
    Image image;
    Size contentSize;         // the laid-out text, outline and shadow included (may exceed the box)
    float fontSizeUsed = 0;   // after shrink-to-fit and rounding to whole pixels
    int lineCount = 0;        // lines drawn
};

// Never fails: bad UTF-8 shows as U+FFFD, a missing font is replaced by a system font (one warning per
// name), and with no usable font at all the picture is empty.
RenderedText renderText(const TextLayoutRequest& request);

// The characters of `utf8` that would show as empty boxes with `fontFile` as the main font: neither it
// nor the Arabic or any fallback font has them. Spaces, controls and marks that ride on another
// character are not counted.
std::u32string charactersWithoutFont(const std::string& utf8, const std::string& fontFile);

// Fonts tried, in order, when a requested font is missing (general) and when Arabic-script text needs a
// font and no "Fallback-Arabic.ttf" resource exists (arabic). Defaults cover Debian and Android paths.
void setSystemFontPaths(std::vector<std::string> general, std::vector<std::string> arabic);
// Closes cached fonts: after the resource folders change, and before anyone calls TTF_Quit (this module
// starts SDL_ttf on first use and never stops it).
void clearFontCache();
// Text and emoji fonts tried, in order, for characters the main font lacks (folders stand for the fonts
// in them). Defaults cover Debian's Noto, DejaVu and Symbola packages and Android's font folder.
void setFallbackFontPaths(std::vector<std::string> text, std::vector<std::string> emoji);
void resetFallbackFontPaths();  // back to the defaults

}  // namespace eng
