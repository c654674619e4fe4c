// The rules a text picture is sized by, whatever draws the glyphs (FreeType through SDL_ttf on the
// desktop, the browser's canvas): cleaning the string, clamping sizes, the room kept for outline and
// shadow, shrinking to a box, and where the lines go in the picture.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"

namespace eng::text {

inline constexpr int kMinShrinkSize = 6;      // below this text is unreadable anyway
inline constexpr int kMaxFontSize = 512;
inline constexpr int kMaxOutline = 64;
inline constexpr int kMaxTextPictureSide = 4096;  // keeps a bad box size from allocating gigabytes

// Control characters would show as boxes, and explicit bidi controls are not supported; tabs become
// spaces and every kind of line end becomes '\n'.
inline std::u32string cleanText(std::string_view utf8) {
    std::u32string decoded = utf8::decode(utf8);
    std::u32string out;
    out.reserve(decoded.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        char32_t cp = decoded[i];
        if (cp == '\r') {
            if (i + 1 < decoded.size() && decoded[i + 1] == '\n') continue;
            cp = '\n';
        }
        if (cp == 0x2028 || cp == 0x2029) cp = '\n';
        if (cp == '\t') cp = ' ';
        bool control = (cp < 0x20 && cp != '\n') || (cp >= 0x7F && cp < 0xA0);
        bool bidiControl = cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
                           (cp >= 0x2066 && cp <= 0x2069);
        if (control || bidiControl || cp == 0xFEFF) continue;
        out.push_back(cp);
    }
    return out;
}

inline int pixelSizeFor(float fontSize) {
    if (!std::isfinite(fontSize) || fontSize <= 0) {
        log::warnOnce("text:bad-size", "text font size " + std::to_string(fontSize) + " is not usable; using 24");
        return 24;
    }
    return static_cast<int>(std::lround(std::clamp(fontSize, 1.f, float(kMaxFontSize))));
}

inline int outlinePixels(const TextStyle& style) {
    if (!(style.outlineWidth > 0)) return 0;  // also rejects NaN
    return std::max(1, static_cast<int>(std::lround(std::min(style.outlineWidth, float(kMaxOutline)))));
}

// Rounds a box side up to whole pixels; 0 means "fit the text".
inline int boxSide(float side) {
    if (!std::isfinite(side) || side <= 0) return 0;
    if (side > kMaxTextPictureSide) {
        log::warnOnce("text:huge-box", "text box side " + std::to_string(side) + " clamped to " +
                                           std::to_string(kMaxTextPictureSide));
        return kMaxTextPictureSide;
    }
    return static_cast<int>(std::ceil(side));
}

// The shadow in picture pixels (y down).
struct ShadowShape {
    bool on = false;
    int dx = 0, dy = 0, blur = 0;
};

inline ShadowShape shadowShape(const TextStyle& style) {
    if (!style.shadow || style.shadowColor.a == 0) return {};
    auto px = [](float v, float limit) {
        return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, -limit, limit))) : 0;
    };
    return {true, px(style.shadowOffset.x, 256), px(-style.shadowOffset.y, 256), std::max(0, px(style.shadowBlur, 64))};
}

// Room around the lines for the outline and the shadow, so neither is cut off.
struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

inline Margins marginsFor(int outline, const ShadowShape& shadow) {
    Margins m{outline, outline, outline, outline};
    if (!shadow.on) return m;
    m.left = std::max(m.left, outline - shadow.dx + shadow.blur);
    m.right = std::max(m.right, outline + shadow.dx + shadow.blur);
    m.top = std::max(m.top, outline - shadow.dy + shadow.blur);
    m.bottom = std::max(m.bottom, outline + shadow.dy + shadow.blur);
    return m;
}

// Everything about the request that does not change while the font size is searched.
struct Frame {
    int boxWidth = 0, boxHeight = 0;  // 0 = fit the text
    Margins margins;
    bool wraps = true;                // false: the text keeps its own lines whatever the box's width
    int innerWidth() const { return std::max(1, boxWidth - margins.left - margins.right); }
    int wrapWidth() const { return boxWidth > 0 && wraps ? innerWidth() : 0; }
    int innerHeight() const { return boxHeight - margins.top - margins.bottom; }
};

// `Lines` has the laid-out text's width, height and brokeInsideWord.
template <class Lines>
bool fitsFrame(const Lines& lines, const Frame& frame, bool allowBrokenWords) {
    bool heightFits = frame.boxHeight <= 0 || lines.height <= frame.innerHeight();
    if (!frame.wraps) return heightFits && (frame.boxWidth <= 0 || lines.width <= frame.innerWidth());
    bool widthFits = frame.boxWidth <= 0 || allowBrokenWords || !lines.brokeInsideWord;
    return heightFits && widthFits;
}

// The largest size in [lo, hi] for which `fits` holds, assuming larger text never fits better; 0 if none.
template <class Fits>
int largestFitting(int lo, int hi, Fits&& fits) {
    int best = 0;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) { best = mid; lo = mid + 1; }
        else { hi = mid - 1; }
    }
    return best;
}

// The font size for Shrink and ShrinkKeepLines: `requested` when the text fits the frame at it, else the
// largest smaller size at which it fits without breaking words, else the largest at which it fits at
// all, else the smallest size tried. `fitsAt(size, allowBrokenWords)` lays the text out at a size.
template <class FitsAt>
int shrunkSize(int requested, const Frame& frame, FitsAt&& fitsAt) {
    if (frame.boxWidth <= 0 && frame.boxHeight <= 0) return requested;
    if (fitsAt(requested, false)) return requested;
    const int lo = std::min(kMinShrinkSize, requested);
    int size = largestFitting(lo, requested - 1, [&](int s) { return fitsAt(s, false); });
    if (size == 0) size = largestFitting(lo, requested - 1, [&](int s) { return fitsAt(s, true); });
    return size == 0 ? lo : size;
}

inline int alignOffset(int room, int slot) {
    // slot: 0 start, 1 centre, 2 end. Floor so odd leftovers go the same way for every line.
    return slot == 0 ? 0 : slot == 1 ? static_cast<int>(std::floor(room / 2.0)) : room;
}

inline int slotOf(HAlign h) { return h == HAlign::Left ? 0 : h == HAlign::Center ? 1 : 2; }
inline int slotOf(VAlign v) { return v == VAlign::Top ? 0 : v == VAlign::Center ? 1 : 2; }

struct Placement {
    int width = 0, height = 0;  // picture
    int top = 0;                // first line's top
    int left = 0;               // left of the area lines are aligned in
    int lineRoom = 0;           // width of that area
};

template <class Lines>
Placement place(const Lines& lines, const Frame& frame, const TextLayoutRequest& request) {
    const Margins& m = frame.margins;
    Placement p;
    p.width = frame.boxWidth > 0 ? frame.boxWidth : lines.width + m.left + m.right;
    p.height = frame.boxHeight > 0 ? frame.boxHeight : lines.height + m.top + m.bottom;
    int innerHeight = frame.boxHeight > 0 ? frame.innerHeight() : lines.height;
    p.top = m.top + alignOffset(innerHeight - lines.height, slotOf(request.v));
    p.left = m.left;
    p.lineRoom = frame.boxWidth > 0 ? frame.boxWidth - m.left - m.right : lines.width;
    if (p.width > kMaxTextPictureSide || p.height > kMaxTextPictureSide) {
        log::warnOnce("text:huge-text", "text picture larger than " + std::to_string(kMaxTextPictureSide) +
                                            " pixels is cut off");
        p.width = std::min(p.width, kMaxTextPictureSide);
        p.height = std::min(p.height, kMaxTextPictureSide);
    }
    return p;
}

}  // namespace eng::text
