// A text node: the string is rasterised by the text renderer into one picture (colours, outline and
// shadow baked in) and drawn as one textured quad, tinted by the node's colour and faded by its opacity.
//
// Changes only mark the label dirty; the text is laid out again once, when the label is next drawn or
// its size is asked for, and uploaded into the same texture. The content size is the picture's size:
// the box when one is set, otherwise the text's own extent.
#pragma once
#include <memory>
#include <string>

#include "engine/base/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"

namespace eng {

class Texture;

class Label : public Node {
public:
    Label();
    ~Label() override;
    // `box` zero: the label is as large as its text; a zero width means no wrapping, a non-zero width wraps
    // the text and a non-zero height fixes the height (the text aligned inside).
    static std::unique_ptr<Label> create(const std::string& text, const std::string& fontFile, float fontSize,
                                         Size box = {0, 0}, HAlign h = HAlign::Center, VAlign v = VAlign::Center);
    const char* className() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& string() const { return request_.utf8; }

    void setFontFile(const std::string& fontFile);
    const std::string& fontFile() const { return request_.style.fontFile; }
    void setFontSize(float size);
    float fontSize() const { return request_.style.fontSize; }
    void setTextColor(Color4B c);
    Color4B textColor() const { return request_.style.color; }
    void enableOutline(Color4B c, int width);
    // Offset in design units, y up (a negative y casts the shadow downwards); blur is a radius in pixels.
    void enableShadow(Color4B c = {0, 0, 0, 128}, Vec2 offset = {2, -2}, int blur = 0);
    void disableEffects();  // no outline, no shadow

    void setDimensions(Size box);
    Size dimensions() const { return request_.box; }
    void setAlignment(HAlign h, VAlign v);
    void setAlignment(HAlign h) { setAlignment(h, request_.v); }
    HAlign horizontalAlignment() const { return request_.h; }
    VAlign verticalAlignment() const { return request_.v; }
    void setOverflow(Overflow o);
    Overflow overflow() const { return request_.overflow; }

    // Only the part of the label inside `window` (label space) is drawn, cut in geometry and texture
    // coordinates (for edit boxes and other clipped text); a zero-sized window shows everything again.
    void setVisibleWindow(const Rect& window) { window_ = window; }
    const Rect& visibleWindow() const { return window_; }

    // Lays the text out now if anything changed since the last time (drawing does this by itself).
    void updateContent();
    // Asking a label for its size, box or transform lays out pending changes first.
    void refreshContent() const override;
    // About the last layout: the laid-out text (may be larger than the box), the font size after
    // shrinking, and the lines drawn.
    Size textSize() const;
    float fontSizeUsed() const;
    int lineCount() const;
    // The texture the label draws from (null while the text is empty).
    const std::shared_ptr<Texture>& texture();

    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;

private:
    void markDirty() { dirty_ = true; }
    void uploadPending();
    Label* self() const { return const_cast<Label*>(this); }

    TextLayoutRequest request_;
    bool dirty_ = true;
    bool uploadPending_ = false;
    bool hasPicture_ = false;
    Image picture_;  // laid out, not yet uploaded
    std::shared_ptr<Texture> texture_;
    Size textSize_;
    float fontSizeUsed_ = 0;
    int lineCount_ = 0;
    Rect window_;
};

}  // namespace eng
