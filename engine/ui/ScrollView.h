// A clipped view onto a larger inner container that the finger drags, with inertia after a fling and an
// elastic return when pulled past an end (bounce; off = the content stops hard at its ends).
//
// Touches: a touch that starts inside the view is the view's (nothing behind the view hears it), yet the
// buttons and menus in the content get it first; once it has travelled kDragThreshold along the scroll
// direction the view takes it over and those widgets end their press with Canceled. Touches outside the
// view pass on, and content scrolled out of the view can be neither seen nor touched.
//
// The content goes into innerContainer() (addContentChild), whose bottom-left corner sits at the content
// offset in the view's space: (0, 0) shows the bottom-left of the content, and a vertical view starts
// showing the top. The view's size is its content size; no scroll bar is drawn.
#pragma once
#include <deque>
#include <memory>

#include "engine/ui/Widget.h"

namespace eng {

class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal, Both };

    ScrollView();
    ~ScrollView() override;
    static std::unique_ptr<ScrollView> create(Direction d = Direction::Vertical, Size view = {});
    const char* className() const override { return "ScrollView"; }

    void setDirection(Direction d) { direction_ = d; }
    Direction direction() const { return direction_; }
    void setViewSize(Size s);
    Size viewSize() const { return contentSize(); }
    void setContentSize(Size s) override { setViewSize(s); }
    // At least the view size in each direction.
    void setInnerContainerSize(Size s);
    Size innerContainerSize() const;
    Node* innerContainer() const { return inner_; }
    template <class T>
    T* addContentChild(std::unique_ptr<T> child, int z = 0) { return inner_->addChild(std::move(child), z); }

    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    // Scroll to an end over `seconds` (0 = at once); attenuated slows down towards the end. A touch on the
    // view stops it.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    // Percent 0..100: 0 = left / top, 100 = right / bottom.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void jumpToTop() { scrollToTop(0, false); }
    void jumpToBottom() { scrollToBottom(0, false); }
    void jumpToLeft() { scrollToLeft(0, false); }
    void jumpToRight() { scrollToRight(0, false); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }

    // The inner container's position in the view's space.
    Vec2 contentOffset() const;
    // The range the offset may take at rest: x in [minOffset.x, 0], y in [minOffset.y, 0].
    Vec2 minOffset() const;
    // Dragging, coasting, springing back or scrolling by request.
    bool isScrolling() const;
    bool isDragging() const { return dragging_; }

    bool clipsChildren() const override { return true; }
    void cancelTouch(int touchId) override;
    void update(float dt) override;
    void onEnter() override;

protected:
    // The finger let go (or the touch was taken away), moving at `velocity` (view units per second; zero
    // when the touch never became a drag): coast, spring back into range, or come to rest.
    virtual void settle(Vec2 velocity);
    // After setViewSize.
    virtual void viewResized() {}
    // Moves the content to `offset` over `seconds` (0 = at once), easing out when attenuated.
    void scrollTo(Vec2 offset, float seconds, bool attenuated);
    void stopMotion();
    Vec2 clampToRange(Vec2 offset) const;
    void setOffset(Vec2 offset);

    // The view's own listener is behind its content: it takes what the content leaves, so that touches
    // inside the view do not reach what lies behind it.
    bool touchBegan(const Touch& t) override;
    void resetTouchState() override;

private:
    class Watcher;
    class ClipStart;
    friend class Watcher;
    friend class ClipStart;

    // The watcher's listener is in front of the content and follows every touch that starts in the view.
    bool watchBegan(const Touch& t);
    void watchMoved(const Touch& t);
    void watchEnded(const Touch& t);
    bool canScroll(int axis) const;
    Vec2 toView(Vec2 world) const { return convertToNodeSpace(world); }
    float travelAlongScrollAxes(const Touch& t) const;
    void takeOver(const Touch& t);
    void dragBy(Vec2 delta);
    void recordSample(Vec2 viewPoint);
    Vec2 releaseVelocity() const;
    void stepAutoScroll(float dt);
    void stepCoasting(float dt);

    Node* inner_ = nullptr;
    Size innerWanted_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = true, inertia_ = true;

    int touchId_ = -1;
    bool dragging_ = false;
    struct Sample {
        double time;
        Vec2 point;
    };
    std::deque<Sample> samples_;

    Vec2 velocity_;
    bool coasting_ = false;
    struct AutoScroll {
        bool active = false;
        Vec2 from, to;
        float seconds = 0, elapsed = 0;
        bool attenuated = false;
    } auto_;
};

}  // namespace eng
