/*
 * Supplies a device that draws nothing but counts uploads, draw calls and vertices, and keeps the
 * one device slot the engine shares. The slot is filled with the null device on first use if
 * nothing was installed. Filling, installing and uninstalling each raise the generation, so
 * holders of old handles can tell.
 */
#include "engine/render/RenderDevice.h"

namespace eng {
namespace {

class NullDevice final : public RenderDevice {
public:
    bool isNull() const override { return true; }
    uint32_t createTexture(int, int, const uint8_t*) override { ++stats_.textureUploads; return ++next_; }
    void updateTexture(uint32_t, int, int, const uint8_t*) override { ++stats_.textureUploads; }
    void deleteTexture(uint32_t) override {}
    // Shares its counter with createTexture; counting up before returning keeps 0 free, the value
    // that means failure.
    uint32_t createTarget(uint32_t) override { return ++next_; }
    void deleteTarget(uint32_t) override {}
    void bindTarget(uint32_t, int w, int h, Size units) override { noteTarget(w, h, units); }
    void clear(Color4F) override {}
    void setScissor(int x, int y, int w, int h) override { noteScissor(x, y, w, h); }
    void draw(const Vertex* v, size_t n, const uint16_t* idx, size_t ni, uint32_t, BlendFunc) override {
        ++stats_.drawCalls;
        stats_.vertices += n;
        // The base class sees the geometry too, as it does the target and scissor.
        countDraw(v, n, idx, ni);
    }
    Image readPixels(int, int, int w, int h) override { return Image(w, h); }

private:
    uint32_t next_ = 0;
};

std::unique_ptr<RenderDevice>& slot() { static std::unique_ptr<RenderDevice> d; return d; }
uint64_t& generationRef() { static uint64_t g = 1; return g; }

}  // namespace

std::unique_ptr<RenderDevice> createNullDevice() { return std::make_unique<NullDevice>(); }

RenderDevice& RenderDevice::current() {
    if (!slot()) {
        slot() = createNullDevice();
        ++generationRef();
    }
    return *slot();
}
void RenderDevice::install(std::unique_ptr<RenderDevice> device) {
    slot() = std::move(device);
    ++generationRef();
}
void RenderDevice::uninstall() {
    // The next current() call installs a null device.
    slot().reset();
    ++generationRef();
}
uint64_t RenderDevice::generation() { return generationRef(); }
bool RenderDevice::hasDevice() { return slot() != nullptr; }

}  // namespace eng
