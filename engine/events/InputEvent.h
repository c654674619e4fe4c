// Raw input as a window reports it, before the director turns it into touches and keys, and the one
// mapping between frame pixels and design coordinates that input and drawing share.
#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/events/Listeners.h"

namespace eng {

struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Text, Composition, Quit, Background, Foreground };
    Type type;
    int id = 0;
    Vec2 px;            // frame pixels, origin top-left, y down (as windows report them)
    KeyCode key = KeyCode::Unknown;
    std::string text;
};

// Maps a point in frame pixels (origin top-left, y down) to design coordinates (origin bottom-left,
// y up) when the design area is stretched over the whole frame.
Vec2 frameToDesign(Vec2 framePx, Size frame, Size design);
Vec2 designToFrame(Vec2 design, Size frame, Size designSize);

}  // namespace eng
