// An offscreen picture to draw nodes into, shown through its own sprite. Drawing is immediate: begin(),
// visit nodes, end() puts everything queued on the texture at once.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/Sprite.h"

namespace eng {

class Texture;

class RenderTexture : public Node {
public:
    // w x h pixels; one unit of the nodes drawn into it is one pixel.
    static std::unique_ptr<RenderTexture> create(int w, int h);
    ~RenderTexture() override;
    const char* className() const override { return "RenderTexture"; }

    void begin();
    void beginWithClear(Color4F c);
    // Draws the node (and its children) as it appears in the scene (its ancestors' transforms applied).
    void visitNode(Node* node);
    // Draws the node with only the transforms below `ancestor` applied (the node's place in that
    // ancestor's space); a null ancestor means the node's own transform alone.
    void visitNodeIn(Node* node, const Node* ancestor);
    void end();
    void clear(Color4F c);  // outside begin/end too

    Image readPixels();  // rows from the top, straight alpha
    // Saves as PNG with alpha in the writable folder; returns the full path, or empty on failure.
    std::string saveToFile(const std::string& name);

    Sprite* sprite() const { return sprite_; }
    const std::shared_ptr<Texture>& texture() const { return tex_; }
    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }
    bool isValid() const { return target_ != 0; }

private:
    RenderTexture() = default;
    // Widens the box of texels that may hold something (its sprite is drawn clipped to it) by where
    // drawing `node` under `parentTransform` can put colour.
    void noteDrawn(const Node* node, const Affine& parentTransform);
    void noteCleared(Color4F c);
    int w_ = 0, h_ = 0;
    uint32_t target_ = 0;
    bool drawing_ = false;
    std::shared_ptr<Texture> tex_;
    Sprite* sprite_ = nullptr;
};

}  // namespace eng
