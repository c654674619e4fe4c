/*
 * Runs one scene at a time, plus an overlay tree, turning queued input, a time step and a draw
 * into one frame. A scene that arrives while another runs waits in pending_, and stepFrame swaps
 * it in at the start of a frame, or at the dark middle of a fade. Input collects in input_ until
 * stepFrame hands it to the event dispatcher in design coordinates. stepFrame counts fadeLeft_
 * down, and drawFrame turns it into a black cover.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

Director& Director::instance() { static Director d; return d; }

// The size also goes to the value that Layer and Scene read in their constructors, so set it
// before building a scene: one built earlier keeps its old size.
void Director::setDesignResolution(Size design) {
    design_ = design;
    hasDesign_ = true;
    setDesignSize(design);
}

Node* Director::setOverlay(std::unique_ptr<Node> overlay) {
    if (overlay_) overlay_->exitTree();
    overlay_ = std::move(overlay);
    events_.setOverlayRoot(overlay_.get());
    if (overlay_) overlay_->enterTree();
    return overlay_.get();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    // Only the first scene enters here, so it must not be null; a later one waits for a frame to
    // start.
    if (running_) { replaceScene(std::move(scene)); return; }
    running_ = std::move(scene);
    events_.setRoot(running_.get());
    running_->enterTree();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    // A second call before the swap frees the scene that was waiting.
    pending_ = std::move(scene);
    fadeTotal_ = std::max(0.f, fadeSeconds);
}

void Director::swapScene() {
    std::unique_ptr<Scene> next = std::move(pending_);
    if (running_) {
        // Touches are cancelled while the old scene's nodes still exist to be told.
        events_.cancelAllTouches();
        running_->exitTree();
    }
    running_.reset();
    Node::purgeRemoved();
    running_ = std::move(next);
    events_.setRoot(running_.get());
    running_->enterTree();
}

void Director::queueInput(InputEvent e) {
    using T = InputEvent::Type;
    if (e.type == T::TouchDown || e.type == T::TouchMove || e.type == T::TouchUp) {
        bool placed = !std::isnan(e.px.x) && !std::isnan(e.px.y);
        if (placed) {
            e.px = {std::fmin(std::fmax(e.px.x, 0.f), frame_.width), std::fmin(std::fmax(e.px.y, 0.f), frame_.height)};
        } else if (e.type == T::TouchUp && lastTouchPx_.count(e.id)) {
            e.px = lastTouchPx_[e.id];
        } else {
            return;
        }
        // Once the finger is forgotten, a further end with no place for the same id is dropped.
        if (e.type == T::TouchUp) lastTouchPx_.erase(e.id);
        else lastTouchPx_[e.id] = e.px;
    }
    input_.push_back(std::move(e));
}

void Director::stepFrame(float dt, bool draw) {
    if (pending_) {
        if (fadeTotal_ > 0 && fadeLeft_ <= 0) fadeLeft_ = fadeTotal_;  // start fading out the old scene
        // With a fade of 1 second the old scene stays until fadeLeft_ is down to 0.5, where the
        // cover is darkest.
        if (fadeTotal_ <= 0 || fadeLeft_ <= fadeTotal_ / 2) {
            swapScene();
        }
    }
    // Emptying the queue first makes events queued by a handler wait for the next frame.
    auto queued = std::move(input_);
    input_.clear();
    bool fading = fadeLeft_ > 0;
    for (auto& e : queued)
        if (!fading || e.type == InputEvent::Type::Quit || e.type == InputEvent::Type::Background ||
            e.type == InputEvent::Type::Foreground)
            dispatch(e);
    // A pause stops the overlay and time_ as well, but drawing, the fade and the frame count go
    // on.
    if (!paused_ && running_) {
        Node::stepTree(running_.get(), dt);
        if (overlay_) Node::stepTree(overlay_.get(), dt);
        time_ += dt;
    }
    if (draw) drawFrame();
    if (fadeLeft_ > 0) {
        fadeLeft_ -= dt;
        // Clearing fadeTotal_ too means that a scene still pending after one very long step is
        // swapped in next frame instead of starting the fade again.
        if (fadeLeft_ <= 0) { fadeLeft_ = 0; fadeTotal_ = 0; }
    }
    Node::purgeRemoved();
    ++frames_;
}

void Director::dispatch(const InputEvent& e) {
    if (onInputDispatched) onInputDispatched(e, frameToDesign(e.px));
    switch (e.type) {
        case InputEvent::Type::TouchDown: events_.touchBegan(e.id, frameToDesign(e.px)); break;
        case InputEvent::Type::TouchMove: events_.touchMoved(e.id, frameToDesign(e.px)); break;
        case InputEvent::Type::TouchUp: events_.touchEnded(e.id, frameToDesign(e.px)); break;
        case InputEvent::Type::KeyDown:
            events_.keyPressed(e.key);
            if ((e.key == KeyCode::Escape || e.key == KeyCode::Backspace) && !events_.focusedText())
                events_.keyPressed(KeyCode::Back);
            break;
        case InputEvent::Type::KeyUp: {
            // Read before the release is passed on, because a handler may move the focus.
            bool typing = events_.focusedText() != nullptr;
            events_.keyReleased(e.key);
            // The Android back key is Escape or Backspace on desktop.
            if (e.key == KeyCode::Escape || (e.key == KeyCode::Backspace && !typing)) events_.keyReleased(KeyCode::Back);
            break;
        }
        case InputEvent::Type::Text: events_.textInput(e.text); break;
        case InputEvent::Type::Composition: events_.textComposition(e.text); break;
        case InputEvent::Type::Quit: if (onQuitRequest) onQuitRequest(); else end(); break;
        case InputEvent::Type::Background:
            // A finger (or mouse button) held as the window goes is let go: its release may never come.
            events_.cancelHeldTouches();
            lastTouchPx_.clear();
            if (onBackground) onBackground();
            break;
        case InputEvent::Type::Foreground: if (onForeground) onForeground(); break;
    }
}

void Director::drawFrame() {
    Size d = drawable_.width > 0 ? drawable_ : frame_;
    Renderer& r = Renderer::instance();
    r.beginFrame({0, static_cast<int>(d.width), static_cast<int>(d.height), windowSize()});
    RenderDevice::current().clear({0, 0, 0, 1});
    if (running_) running_->visit(r, Affine::identity(), 255, false);
    if (overlay_) overlay_->visit(r, Affine::identity(), 255, false);
    if (fadeTotal_ > 0 && fadeLeft_ > 0) {
        float half = fadeTotal_ / 2;
        // The cover rises to full at the middle and falls again. For a total of 1, fadeLeft_ at
        // 0.75 gives 0.5 (alpha 127), at 0.5 gives 1 (alpha 255) and at 0.25 gives 0.5 again.
        float k = fadeLeft_ > half ? (fadeTotal_ - fadeLeft_) / half : fadeLeft_ / half;
        auto a = static_cast<uint8_t>(std::clamp(k, 0.f, 1.f) * 255);
        Size w = windowSize();
        Vertex v[4] = {{0, 0, .5f, .5f, 0, 0, 0, a}, {w.width, 0, .5f, .5f, 0, 0, 0, a},
                       {0, w.height, .5f, .5f, 0, 0, 0, a}, {w.width, w.height, .5f, .5f, 0, 0, 0, a}};
        r.quad(Texture::white()->handle(), BlendFunc::normal(), v);
    }
    r.endFrame();
}

Image Director::readFrame() {
    Size d = drawable_.width > 0 ? drawable_ : frame_;
    // Quads still batched in the renderer must reach the device before its pixels are read.
    Renderer::instance().flush();
    return RenderDevice::current().readPixels(0, 0, static_cast<int>(d.width), static_cast<int>(d.height));
}

void Director::reset() {
    // The dispatcher lets go of the root before the scene is freed. Hooks, frame size and drawable
    // size outlive a reset.
    events_.setRoot(nullptr);
    setOverlay(nullptr);
    if (running_) running_->exitTree();
    running_.reset();
    pending_.reset();
    Node::purgeRemoved();
    input_.clear();
    lastTouchPx_.clear();
    paused_ = ended_ = false;
    hasDesign_ = false;
    fadeTotal_ = fadeLeft_ = 0;
    frames_ = 0;
    time_ = 0;
}

}  // namespace eng
