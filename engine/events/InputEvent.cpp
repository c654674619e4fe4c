/*
 * Scales points between the frame and the design area and flips y.
 */
#include "engine/events/InputEvent.h"

namespace eng {

Vec2 frameToDesign(Vec2 p, Size frame, Size design) {
    if (frame.width <= 0 || frame.height <= 0) return p;
    // With a 200 by 100 frame and a 400 by 200 design, (50, 25) becomes (100, 150).
    return {p.x * design.width / frame.width, design.height - p.y * design.height / frame.height};
}

Vec2 designToFrame(Vec2 d, Size frame, Size design) {
    if (design.width <= 0 || design.height <= 0) return d;
    return {d.x * frame.width / design.width, (design.height - d.y) * frame.height / design.height};
}

}  // namespace eng
