// Runs the scene loop. One frame, in this order:
//   1. a pending scene replacement happens here and only here (the old scene exits and is freed with
//      all its nodes, actions, timers and listeners, then the new one enters);
//   2. queued input is dispatched to the running scene;
//   3. actions, timers and update() of the running scene step (unless paused);
//   4. the scene is drawn;
//   5. nodes removed during the frame are freed.
#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Image.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputEvent.h"
#include "engine/scene/Node.h"

namespace eng {

class Director {
public:
    static Director& instance();

    // Frame (screen) size in pixels; until a design resolution is set, scenes see this as the window size.
    void setFrameSize(Size px) { frame_ = px; }
    Size frameSize() const { return frame_; }
    // Drawable size of the GL surface (defaults to the frame size).
    void setDrawableSize(Size px) { drawable_ = px; }
    // Stretches the design area over the whole frame, x and y independently.
    void setDesignResolution(Size design);
    bool hasDesignResolution() const { return hasDesign_; }
    Size windowSize() const { return hasDesign_ ? design_ : frame_; }
    Vec2 frameToDesign(Vec2 framePx) const { return eng::frameToDesign(framePx, frame_, windowSize()); }

    void setAnimationInterval(double s) { interval_ = s; }
    double animationInterval() const { return interval_; }

    void runWithScene(std::unique_ptr<Scene> scene);
    // The swap happens at the start of the next frame; with a fade the screen goes to black and back
    // over `fadeSeconds` (input is ignored meanwhile).
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
    Scene* runningScene() const { return running_.get(); }
    // The scene built to replace the running one, until the swap at the start of a frame (else null).
    Scene* pendingScene() const { return pending_.get(); }
    // A node tree drawn over every scene and kept across scene changes (the host's test ads).
    Node* setOverlay(std::unique_ptr<Node> overlay);
    Node* overlay() const { return overlay_.get(); }
    bool hasPendingScene() const { return pending_ != nullptr; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // Every input enters here. A touch outside the frame is moved onto its nearest edge; a touch with no
    // place at all (not a number) is dropped, except that its end lands where the finger last was.
    void queueInput(InputEvent e);
    EventDispatcher& events() { return events_; }

    // One frame of `dt` seconds (drawing into the bound window target when `draw` is set).
    void stepFrame(float dt, bool draw = true);
    uint64_t frameCount() const { return frames_; }
    double time() const { return time_; }  // seconds of game time since start

    // Pixels of the last drawn frame (rows from the top, drawable size).
    Image readFrame();
    // Draws the current state again without stepping anything (for a picture of the final frame).
    void redraw() { drawFrame(); }

    // Hooks for the host: background / foreground / quit requests from the window.
    std::function<void()> onBackground, onForeground, onQuitRequest;
    std::function<void(bool)> onTextInputWanted;
    // Sees every input event as it is dispatched, with its design location (recording).
    std::function<void(const InputEvent&, Vec2 design)> onInputDispatched;

    // Ends the running scene and frees everything (tests and shutdown).
    void reset();

private:
    void swapScene();
    void dispatch(const InputEvent& e);
    void drawFrame();

    Size frame_{768, 1024}, drawable_{0, 0}, design_{768, 1024};
    bool hasDesign_ = false;
    double interval_ = 1.0 / 60;
    std::unique_ptr<Scene> running_, pending_;
    std::unique_ptr<Node> overlay_;
    float fadeTotal_ = 0, fadeLeft_ = 0;
    bool paused_ = false, ended_ = false;
    std::vector<InputEvent> input_;
    std::unordered_map<int, Vec2> lastTouchPx_;  // where each finger was last seen, in frame pixels
    EventDispatcher events_;
    uint64_t frames_ = 0;
    double time_ = 0;
};

}  // namespace eng
