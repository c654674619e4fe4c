// The reveal-and-measure mechanism of the rubbing steps. A window-sized canvas lies over the character:
// a snapshot draws the look before the step into it, the real layers switch to the look after the
// step, and every stroke of the tool erases the canvas along the finger so the new look shows through.
// An ordered list of check points measures progress: each move event removes at most the first point
// under the tool's hit box, and the step ends when no more than a threshold remain.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
class RenderTexture;
class Sprite;
}  // namespace eng

namespace game {

struct Stamp {
    float scale = 1;
    bool randomRotation = false;
    eng::Vec2 offset;  // from the finger to where stamps are laid
};

class BrushCoverage {
public:
    // However far a single move jumps, a stroke lays at most this many stamps, spread evenly. It is
    // more than the longest jump inside the window in any layer's space, so every stroke a finger can
    // make is still stamped unit by unit (and scenes may place things at "stamp k is k units along").
    static constexpr int kMaxStampsPerStroke = 4096;

    // Adds the canvas (z `canvasZ`, at the window centre) and the probe (behind everything, parked)
    // to `layer`. Call it after the layers the canvas covers and before the ones that stay on top.
    void attach(eng::Node* layer, float probeScale, int canvasZ = 0);

    // Draws the listed layers into the canvas as they look now, in the layer's space.
    void snapshot(std::initializer_list<eng::Node*> layers);
    void snapshot(const std::vector<eng::Node*>& layers);
    // Loads the check points of a step and its threshold.
    void load(std::vector<eng::Vec2> points, int threshold);

    // Touch began: strokes start here.
    void begin(eng::Vec2 touchPoint) { lastPoint = touchPoint; }
    // Erases from lastPoint towards touchPoint: one stamp per whole unit, the end point excluded; a jump
    // longer than kMaxStampsPerStroke units gets that many stamps spread evenly along it. Returns the
    // number of stamps laid.
    int stroke(eng::Vec2 touchPoint, const Stamp& stamp);
    void placeProbe(eng::Vec2 p);

    enum class Result { Nothing, Removed, Finished };
    // Removes the first check point inside the probe's box; finishes when at most the threshold remain.
    Result measure();
    // Clears the canvas and empties the points.
    void finish();

    bool armed() const { return !tracePoints.empty(); }
    int threshold() const { return threshold_; }

    eng::RenderTexture* maskCanvas = nullptr;
    eng::Sprite* probe = nullptr;
    std::vector<eng::Vec2> tracePoints;
    eng::Vec2 lastPoint;

private:
    eng::Node* layer_ = nullptr;
    eng::Sprite* brush_ = nullptr;  // one stamp sprite reused for every stamp (never drawn in the scene)
    int threshold_ = 0;
};

}  // namespace game
