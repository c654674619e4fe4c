// A picture stretched to any size without stretching its corners: the picture is cut into a 3 x 3 grid
// by four insets; corners keep their size, edges stretch along one axis and the centre along both.
// When the node is smaller than two corners, the corners shrink in proportion.
#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture;

class NineSlice : public Node {
public:
    // Insets in picture pixels from each edge.
    struct Insets {
        float left = 0, right = 0, top = 0, bottom = 0;
        constexpr bool operator==(const Insets&) const = default;
    };

    NineSlice();
    ~NineSlice() override;
    // The picture by bare file name (a missing one shows the placeholder); the insets start at a third
    // of each side.
    static std::unique_ptr<NineSlice> create(const std::string& picture, Size size);
    static std::unique_ptr<NineSlice> createWithTexture(std::shared_ptr<Texture> texture, Size size);
    const char* className() const override { return "NineSlice"; }

    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return tex_; }
    // Insets beyond the picture are cut to fit it.
    void setInsets(const Insets& insets);
    const Insets& insets() const { return insets_; }
    static Insets thirds(Size picture);
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    // The 4 x 4 grid of vertices (rows from the bottom) as drawn.
    void buildGrid(const Affine& world, uint8_t displayedOpacity, Vertex (&out)[16]) const;
    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;

private:
    std::shared_ptr<Texture> tex_;
    Insets insets_;
    BlendFunc blend_ = BlendFunc::normal();
};

}  // namespace eng
