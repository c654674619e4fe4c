// What the touch widgets (buttons, menus, scroll and page views) share: one touch listener on the widget's
// own node, the enabled / touch-enabled / swallow switches, and the hit tests.
//
// Every hit test works on a touch's design location taken into the node's own space
// (Node::convertToNodeSpace), so layers scaled to fit a tall screen, rotated parents and zoomed buttons all
// hit exactly where they are drawn. A point hidden by a clipping widget above the node (the part of a
// scroll view's content scrolled out of its view) does not hit.
//
// A scroll or page view that turns a touch into a drag tells the other widgets holding that touch through
// cancelTouch(), so a button under the finger ends with Canceled instead of firing.
#pragma once
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/events/Listeners.h"
#include "engine/scene/Node.h"

namespace eng {

class Renderer;
class Texture;

// How far (design units) a touch travels before a scroll or page view takes it over as a drag.
inline constexpr float kDragThreshold = 10.f;

class Widget : public Node {
public:
    Widget();
    ~Widget() override;

    // Off: the widget takes no new touches (a press already going on runs to its end).
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Off: no touches and, where the widget has one, the disabled look.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // On (the default): a touch this widget takes is hidden from what lies behind it.
    void setSwallowTouches(bool on);
    bool isSwallowingTouches() const;

    // Another widget took the touch over (a scroll view started dragging): drop the press quietly, with
    // a Canceled where the widget reports one, and ignore the rest of that touch.
    virtual void cancelTouch(int touchId) {}
    // Clipping widgets hide their children outside their content rectangle, for drawing and for touches.
    virtual bool clipsChildren() const { return false; }

    void onExit() override;

protected:
    // The handlers of the widget's listener; began returns whether the widget takes the touch.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    // The widget left the scene, possibly mid-press: back to the resting look, telling nobody.
    virtual void resetTouchState() {}
    virtual void enabledChanged() {}

    // Enabled, touch-enabled and shown (itself and every parent).
    bool acceptsTouches() const;

private:
    TouchListener* listener_ = nullptr;
    bool touchEnabled_ = true, enabled_ = true;
};

// The touch's design location falls on the node's content rectangle in the node's own space. A node
// scaled to nothing (itself or through a parent) is never hit.
bool hitsContent(const Node& node, Vec2 world);
// No clipping widget above the node hides the point.
bool visibleThroughClips(const Node& node, Vec2 world);
// Shown in the tree, on its content rectangle and not clipped away: where a touch may land on the node.
bool touchLandsOn(const Node& node, Vec2 world);

// Tells every widget in the subtree of `root` (root included) and every widget above it, except `keeper`,
// that `keeper` has taken the touch over.
void cancelTouchAround(Node& root, int touchId, const Widget* keeper);

// Draws a picture stretched over `size` in node space (bottom-left at the origin), tinted by `tint`.
void drawPicture(Renderer& r, const Affine& world, const Texture& tex, Size size, Color3B tint, uint8_t opacity);

}  // namespace eng
