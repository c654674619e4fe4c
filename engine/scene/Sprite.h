// A textured quad. The picture comes by bare file name through the texture cache; a missing picture shows
// the placeholder. The texture rectangle is in picture pixels; one larger than the picture stretches the
// edge pixels.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture;

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> tex);
    const char* className() const override { return "Sprite"; }

    // New picture, same position, anchor, scale and so on; the content size follows the picture.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> tex);
    const std::shared_ptr<Texture>& texture() const { return tex_; }
    const std::string& fileName() const { return file_; }

    void setTextureRect(const Rect& pixels);
    Rect textureRect() const { return rect_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc blendFunc() const { return blend_; }

    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;
    // The four vertices as drawn (for batching by other nodes, e.g. brush strokes).
    void buildQuad(const Affine& world, uint8_t displayedOpacity, Vertex (&out)[4]) const;

    // Where, in scene units under `world`, drawing this sprite can change a pixel: around the texels of
    // its picture that hold something (one texel more for the linear filter), when that is well short
    // of the whole quad. Nothing when the whole quad counts; an empty box when nothing of it shows.
    std::optional<Rect> reach(const Affine& world) const;

private:
    std::shared_ptr<Texture> tex_;
    std::string file_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = BlendFunc::normal();
};

}  // namespace eng
