/*
 * Draws a picture button and turns one finger's touch into Began, Moved, Ended and Canceled
 * reports to a callback. The finger that starts a press is remembered by id, and events of other
 * fingers are ignored until release. Highlighting follows that finger on and off the button,
 * choosing the picture and, with a non-zero zoom, the scale. The scale at rest is saved on
 * highlighting and put back afterwards.
 */
#include "engine/ui/Button.h"

#include "engine/render/Texture.h"

namespace eng {

namespace {
std::shared_ptr<Texture> optionalPicture(const std::string& name) {
    return name.empty() ? nullptr : TextureCache::instance().get(name);
}
}  // namespace

Button::Button() { setAnchorPoint({0.5f, 0.5f}); }
Button::~Button() = default;

std::unique_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    auto b = std::make_unique<Button>();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    normalFile_ = normal;
    normal_ = TextureCache::instance().get(normal);
    pressed_ = optionalPicture(pressed);
    disabled_ = optionalPicture(disabled);
    // Calls the Node version because the override below would mark the size as custom, and later
    // pictures would no longer set it.
    if (!customSize_) Node::setContentSize(normal_->size());
}

void Button::setContentSize(Size s) {
    customSize_ = true;
    Node::setContentSize(s);
}

const Texture* Button::pictureToDraw() const {
    // Without a disabled picture, a disabled button falls through to the pressed or normal one.
    if (!isEnabled() && disabled_) return disabled_.get();
    if (highlighted_ && pressed_) return pressed_.get();
    return normal_.get();
}

void Button::draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) {
    if (const Texture* tex = pictureToDraw()) drawPicture(r, world, *tex, contentSize(), color(), displayedOpacity);
}

bool Button::isTouchOn(Vec2 world) const { return isEnabled() && touchLandsOn(*this, world); }

// The hit area does not grow with the zoom: whether a moving or lifting finger is on the button is judged
// against the button as it rests.
bool Button::isTouchOnAtRest(Vec2 world) {
    if (!highlighted_ || zoom_ == 0) return isTouchOn(world);
    setScale(restScaleX_, restScaleY_);
    bool on = isTouchOn(world);
    setScale(restScaleX_ * (1 + zoom_), restScaleY_ * (1 + zoom_));
    return on;
}

void Button::setHighlighted(bool on) {
    // A repeated highlight must not save the zoomed scale as the resting one: with zoom 0.1, 1.0
    // would grow to 1.1, then 1.21.
    if (on == highlighted_) return;
    highlighted_ = on;
    if (zoom_ == 0) return;
    if (on) {
        restScaleX_ = scaleX();
        restScaleY_ = scaleY();
        setScale(restScaleX_ * (1 + zoom_), restScaleY_ * (1 + zoom_));
    } else {
        setScale(restScaleX_, restScaleY_);
    }
}

void Button::report(TouchEventType type) {
    auto cb = callback_;  // the callback may replace itself
    if (cb) cb(this, type);
}

void Button::release() {
    touchId_ = -1;
    setHighlighted(false);
}

bool Button::touchBegan(const Touch& t) {
    if (isPressed() || !isTouchEnabled() || !acceptsTouches() || !isTouchOn(t.location)) return false;
    touchId_ = t.id;
    setHighlighted(true);
    report(TouchEventType::Began);
    return true;
}

void Button::touchMoved(const Touch& t) {
    if (t.id != touchId_) return;
    setHighlighted(isTouchOnAtRest(t.location));  // the pressed look follows the finger on and off
    report(TouchEventType::Moved);
}

void Button::touchEnded(const Touch& t) {
    if (t.id != touchId_) return;
    // Disabling the button during a press makes this false, so the lift reports Canceled.
    bool on = isTouchOnAtRest(t.location);
    // Released before reporting, so the callback finds the touch id cleared and the resting scale
    // restored.
    release();
    report(on ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Button::touchCancelled(const Touch& t) {
    if (t.id != touchId_) return;
    release();
    report(TouchEventType::Canceled);
}

void Button::cancelTouch(int touchId) {
    if (touchId != touchId_) return;
    release();
    report(TouchEventType::Canceled);
}

// Drops the press silently: unlike cancelTouch, the callback hears nothing.
void Button::resetTouchState() {
    if (isPressed()) release();
}

}  // namespace eng
