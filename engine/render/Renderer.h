// Batches quads and triangles: consecutive geometry with the same texture and blend goes out in one draw
// call. Also keeps the stack of render targets and clipping rectangles.
#pragma once
#include <vector>

#include "engine/render/RenderDevice.h"

namespace eng {

class Renderer {
public:
    static Renderer& instance();

    struct Target {
        uint32_t handle = 0;  // 0 = the window
        int pixelW = 0, pixelH = 0;
        Size units;           // what drawn coordinates span over the target
    };

    void beginFrame(const Target& window);
    void endFrame() { flush(); }

    // Four corners in order bottom-left, bottom-right, top-left, top-right.
    void quad(uint32_t tex, BlendFunc blend, const Vertex (&v)[4]);
    // Triangles with indices relative to `v`.
    void triangles(uint32_t tex, BlendFunc blend, const Vertex* v, size_t n, const uint16_t* idx, size_t ni);
    void flush();

    void pushTarget(const Target& t);
    void popTarget();
    const Target& currentTarget() const { return targets_.back(); }

    // Clipping in the current target's units; nested clips intersect.
    void pushClip(const Rect& r);
    void popClip();

private:
    void reserveFor(uint32_t tex, BlendFunc blend, size_t n);
    void applyClip();
    std::vector<Vertex> verts_;
    std::vector<uint16_t> idx_;
    uint32_t tex_ = 0;
    BlendFunc blend_;
    std::vector<Target> targets_{Target{}};
    std::vector<std::vector<Rect>> clips_{{}};
};

}  // namespace eng
