// A pressable picture. Began comes when a touch starts on the button, Moved while it is dragged, and the
// press ends with Ended only when the finger lifts on the button; lifting elsewhere, or a scroll view
// taking the drag over, gives Canceled. The hit area is the button's content rectangle, which is the
// normal picture's size unless setContentSize gave another (the pictures then stretch to it).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Texture;

enum class TouchEventType { Began, Moved, Ended, Canceled };

class Button : public Widget {
public:
    using TouchCallback = std::function<void(Button* sender, TouchEventType type)>;

    Button();
    ~Button() override;
    // Pictures by bare file name; the pressed and disabled ones are optional (the normal one stands in).
    static std::unique_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                          const std::string& disabled = "");
    const char* className() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    // The bare name of the normal picture, as last loaded.
    const std::string& normalFile() const { return normalFile_; }

    // While pressed the button grows by (1 + zoom) times the scale it had when pressed; 0 turns it off.
    void setZoomScale(float zoom) { zoom_ = zoom; }
    float zoomScale() const { return zoom_; }

    // One callback at a time; a new one replaces the old.
    void addTouchEventListener(TouchCallback cb) { callback_ = std::move(cb); }
    bool isPressed() const { return touchId_ >= 0; }
    // Whether the pressed look shows (the finger is down and on the button).
    bool isHighlighted() const { return highlighted_; }

    // The given size becomes the hit area and the drawn size.
    void setContentSize(Size s) override;

    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;
    void cancelTouch(int touchId) override;

protected:
    bool touchBegan(const Touch& t) override;
    void touchMoved(const Touch& t) override;
    void touchEnded(const Touch& t) override;
    void touchCancelled(const Touch& t) override;
    void resetTouchState() override;

private:
    bool isTouchOn(Vec2 world) const;
    bool isTouchOnAtRest(Vec2 world);
    void setHighlighted(bool on);
    void release();
    void report(TouchEventType type);
    const Texture* pictureToDraw() const;

    std::shared_ptr<Texture> normal_, pressed_, disabled_;
    std::string normalFile_;
    bool customSize_ = false;
    float zoom_ = 0;
    int touchId_ = -1;
    bool highlighted_ = false;
    float restScaleX_ = 1, restScaleY_ = 1;
    TouchCallback callback_;
};

}  // namespace eng
