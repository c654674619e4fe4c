// Batches quads and triangles: consecutive geometry with the same texture and blend goes out in one draw
// call. Also keeps the stack of render targets and clipping rectangles.
//
// What is drawn into one target is held until the target changes or someone needs the pixels (flush), so
// that a batch lying wholly under an opaque quad drawn later can be left out: the quad overwrites every
// pixel the batch would have touched, so the picture is the same without it.
#pragma once
#include <vector>

#include "engine/render/RenderDevice.h"

namespace eng {

class Renderer {
public:
    static Renderer& instance();
    Renderer();
    ~Renderer();

    struct Target {
        uint32_t handle = 0;  // 0 = the window
        int pixelW = 0, pixelH = 0;
        Size units;           // what drawn coordinates span over the target
    };

    void beginFrame(const Target& window);
    void endFrame() { flush(); }

    // Four corners in order bottom-left, bottom-right, top-left, top-right. `opaqueTexture`: the texture
    // has no transparent pixel (Texture::isOpaque); with full alpha at every corner, the normal blend and
    // no turn, the quad then hides what was drawn under it before.
    void quad(uint32_t tex, BlendFunc blend, const Vertex (&v)[4], bool opaqueTexture = false);
    // A quad that can change pixels only inside `reach` (target units; say, around the part of its picture
    // that is not transparent): drawn clipped to that box, so the rest is never filled.
    void quadWithin(uint32_t tex, BlendFunc blend, const Vertex (&v)[4], const Rect& reach);
    // Triangles with indices relative to `v`.
    void triangles(uint32_t tex, BlendFunc blend, const Vertex* v, size_t n, const uint16_t* idx, size_t ni);
    // Sends everything held to the device, leaving out the batches hidden under a later opaque quad.
    void flush();
    // Batches left out since the start because an opaque quad drawn later covered them.
    uint64_t hiddenBatches() const { return hiddenBatches_; }
    // Off: every batch is drawn and every sprite whole, to see that leaving things out changes no pixel.
    void setLeavingOutUnseen(bool on) { leavingOut_ = on; }
    bool leavesOutUnseen() const { return leavingOut_; }

    void pushTarget(const Target& t);
    void popTarget();
    const Target& currentTarget() const { return targets_.back(); }

    // Clipping in the current target's units; nested clips intersect.
    void pushClip(const Rect& r);
    void popClip();

    // A box in target pixels (x right, y up), edges included as the rasteriser sees them.
    struct PixelBox {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // The scissor box in target pixels; w < 0 means none.
    struct Scissor {
        int x = 0, y = 0, w = -1, h = -1;
        bool operator==(const Scissor&) const = default;
    };

private:
    struct Batch {
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        uint32_t tex = 0;
        BlendFunc blend;
        Scissor scissor;
    };
    // An opaque quad's area as it will be drawn (its clip applied), and the batch it belongs to.
    struct Cover {
        size_t batch = 0;
        PixelBox box;
    };
    Batch& batchFor(uint32_t tex, BlendFunc blend, size_t n);
    void noteCover(const Vertex (&v)[4]);
    PixelBox clipBox(const Scissor& s) const;
    bool hidden(size_t batch) const;
    void submit();
    void setDeviceScissor(const Scissor& s);
    void applyClip();

    std::vector<Vertex> verts_;
    std::vector<uint16_t> idx_;
    std::vector<Batch> batches_;
    std::vector<Cover> covers_;
    Scissor scissor_;        // for the batches to come
    Scissor deviceScissor_;  // what the device has
    uint64_t hiddenBatches_ = 0;
    bool leavingOut_ = true;
    std::vector<Target> targets_{Target{}};
    std::vector<std::vector<Rect>> clips_{{}};
};

// Sends what the renderer holds to the device before a texture's pixels change or the texture goes, so
// held batches draw what they were given (does nothing when no renderer exists).
void flushHeldDraws();

}  // namespace eng
