// The drawing back end behind the batching renderer: a real OpenGL ES 2 device, or a null device
// that only counts what it is asked to do (tests of the scene graph run without a GPU).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"

namespace eng {

// Blend factors use the GL enum values so that scenes can write them the usual way.
namespace blend {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_COLOR = 0x0300;
constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr uint32_t SRC_ALPHA = 0x0302;
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr uint32_t DST_ALPHA = 0x0304;
constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr uint32_t DST_COLOR = 0x0306;
constexpr uint32_t ONE_MINUS_DST_COLOR = 0x0307;
}  // namespace blend

struct BlendFunc {
    uint32_t src = blend::ONE, dst = blend::ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;
    // Premultiplied alpha throughout: normal drawing, additive glow, and the erase stamp that removes
    // exactly in proportion to the brush's alpha.
    static constexpr BlendFunc normal() { return {blend::ONE, blend::ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {blend::ONE, blend::ONE}; }
    static constexpr BlendFunc erase() { return {blend::ZERO, blend::ONE_MINUS_SRC_ALPHA}; }
};

struct Vertex {
    float x, y;       // design (or target) units
    float u, v;
    uint8_t r, g, b, a;  // premultiplied colour
};

struct DeviceStats {
    uint64_t drawCalls = 0, vertices = 0, textureUploads = 0;
    // Target pixels covered by the drawn triangles, clipped to the viewport and the scissor box; every
    // pixel of a triangle counts, transparent or not, so the figure is the same on any machine.
    uint64_t pixelsFilled = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual bool isNull() const = 0;

    // Texture with premultiplied RGBA8 pixels (rows from the top; nullptr = uninitialised). Returns a handle.
    virtual uint32_t createTexture(int w, int h, const uint8_t* premultipliedRgba) = 0;
    virtual void updateTexture(uint32_t tex, int w, int h, const uint8_t* premultipliedRgba) = 0;
    virtual void deleteTexture(uint32_t tex) = 0;
    // A framebuffer drawing into the texture; 0 means failure.
    virtual uint32_t createTarget(uint32_t tex) = 0;
    virtual void deleteTarget(uint32_t target) = 0;

    // Binds a target (0 = the window) with a viewport in pixels and an orthographic projection over
    // `units` (what the drawn coordinates span).
    virtual void bindTarget(uint32_t target, int pixelW, int pixelH, Size units) = 0;
    virtual void clear(Color4F c) = 0;
    // Clipping rectangle in target pixels (y up); disabled when w or h < 0.
    virtual void setScissor(int x, int y, int w, int h) = 0;
    virtual void draw(const Vertex* v, size_t vertexCount, const uint16_t* idx, size_t indexCount, uint32_t tex,
                      BlendFunc blend) = 0;
    // Pixels of the bound target, rows from the top, straight alpha.
    virtual Image readPixels(int x, int y, int w, int h) = 0;

    const DeviceStats& stats() const { return stats_; }
    // Pixels filled are counted only while someone asks for them (--stats, tools/perf, tests): clipping
    // every triangle costs more than many a draw.
    static void setCountingFill(bool on);
    static bool countingFill();
    void resetStats() { stats_ = {}; }

    // The device of the running engine (null device until a GL one is installed).
    static RenderDevice& current();
    static void install(std::unique_ptr<RenderDevice> device);
    static void uninstall();
    static bool hasDevice();
    // Changes whenever a device is installed or removed: a texture made under another device is not
    // this device's to draw or delete.
    static uint64_t generation();

protected:
    // Book-keeping every device does the same way, so that the counts do not depend on the back end.
    void noteTarget(int pixelW, int pixelH, Size units);
    void noteScissor(int x, int y, int w, int h);
    void countDraw(const Vertex* v, size_t vertexCount, const uint16_t* idx, size_t indexCount);

    DeviceStats stats_;

private:
    int targetW_ = 0, targetH_ = 0;
    Size units_{1, 1};
    bool scissorOn_ = false;
    int scissorX_ = 0, scissorY_ = 0, scissorW_ = 0, scissorH_ = 0;
};

// Area in pixels of a triangle given in pixel coordinates, clipped to the box [x0, x1] x [y0, y1].
double clippedTriangleArea(const Vec2 (&corners)[3], float x0, float y0, float x1, float y1);

std::unique_ptr<RenderDevice> createNullDevice();
std::unique_ptr<RenderDevice> createGLDevice();  // needs a current GL ES 2 context

}  // namespace eng
