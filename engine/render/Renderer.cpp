/*
 * Collects vertices and 16-bit indices in memory and hands them to the render device in batches. A
 * batch ends when the texture or blend changes, when the index range would run out, or when the
 * target or clip changes. Targets and clips are parallel stacks: a pushed target brings an empty
 * clip list of its own, and applyClip turns the top clip into a device scissor.
 */
#include "engine/render/Renderer.h"

#include <cmath>

namespace eng {

Renderer& Renderer::instance() { static Renderer r; return r; }

void Renderer::beginFrame(const Target& window) {
    verts_.clear();
    idx_.clear();
    targets_.assign(1, window);
    clips_.assign(1, {});
    auto& dev = RenderDevice::current();
    dev.bindTarget(window.handle, window.pixelW, window.pixelH, window.units);
    dev.setScissor(0, 0, -1, -1);
}

void Renderer::reserveFor(uint32_t tex, BlendFunc blend, size_t n) {
    // The old batch goes out before tex_ and blend_ change, because flush draws with those stored
    // values. With 65,533 vertices waiting, a quad would make 65,537, so the batch is sent and the
    // quad starts at index 0.
    if (!verts_.empty() && (tex != tex_ || !(blend == blend_) || verts_.size() + n > 65535)) flush();
    tex_ = tex;
    blend_ = blend;
}

void Renderer::quad(uint32_t tex, BlendFunc blend, const Vertex (&v)[4]) {
    reserveFor(tex, blend, 4);
    auto base = static_cast<uint16_t>(verts_.size());
    verts_.insert(verts_.end(), v, v + 4);
    const uint16_t q[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                           static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                           static_cast<uint16_t>(base + 3)};
    idx_.insert(idx_.end(), q, q + 6);
}

void Renderer::triangles(uint32_t tex, BlendFunc blend, const Vertex* v, size_t n, const uint16_t* idx, size_t ni) {
    if (n == 0 || ni == 0 || n > 65535) return;
    reserveFor(tex, blend, n);
    auto base = static_cast<uint16_t>(verts_.size());
    verts_.insert(verts_.end(), v, v + n);
    // With 8 vertices already waiting, the caller's index 2 becomes 10.
    for (size_t i = 0; i < ni; ++i) idx_.push_back(static_cast<uint16_t>(base + idx[i]));
}

void Renderer::flush() {
    if (verts_.empty()) return;
    RenderDevice::current().draw(verts_.data(), verts_.size(), idx_.data(), idx_.size(), tex_, blend_);
    verts_.clear();
    idx_.clear();
}

void Renderer::pushTarget(const Target& t) {
    // Waiting geometry belongs to the target still bound, so it is drawn before the switch.
    flush();
    targets_.push_back(t);
    clips_.emplace_back();
    RenderDevice::current().bindTarget(t.handle, t.pixelW, t.pixelH, t.units);
    applyClip();
}

void Renderer::popTarget() {
    if (targets_.size() <= 1) return;
    flush();
    targets_.pop_back();
    clips_.pop_back();
    auto& t = targets_.back();
    RenderDevice::current().bindTarget(t.handle, t.pixelW, t.pixelH, t.units);
    applyClip();
}

void Renderer::pushClip(const Rect& r) {
    flush();
    auto& stack = clips_.back();
    Rect c = r;
    if (!stack.empty()) {
        const Rect& p = stack.back();
        float x0 = std::max(c.minX(), p.minX()), y0 = std::max(c.minY(), p.minY());
        float x1 = std::min(c.maxX(), p.maxX()), y1 = std::min(c.maxY(), p.maxY());
        // Clips that do not meet get size 0, not a negative one: spans 0 to 100 and 150 to 200
        // give x0 150, x1 100 and width 0.
        c = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    stack.push_back(c);
    applyClip();
}

void Renderer::popClip() {
    flush();
    if (!clips_.back().empty()) clips_.back().pop_back();
    applyClip();
}

void Renderer::applyClip() {
    auto& dev = RenderDevice::current();
    auto& stack = clips_.back();
    if (stack.empty()) {
        dev.setScissor(0, 0, -1, -1);
        return;
    }
    const Target& t = targets_.back();
    float sx = t.pixelW / t.units.width, sy = t.pixelH / t.units.height;
    const Rect& c = stack.back();
    // Rounds outwards to keep partly covered pixels: at 1.5 pixels per unit, a clip from 1 to 3
    // becomes pixels 1 to 5.
    int x0 = static_cast<int>(std::floor(c.minX() * sx)), y0 = static_cast<int>(std::floor(c.minY() * sy));
    int x1 = static_cast<int>(std::ceil(c.maxX() * sx)), y1 = static_cast<int>(std::ceil(c.maxY() * sy));
    dev.setScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace eng
