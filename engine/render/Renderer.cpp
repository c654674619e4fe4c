/*
 * Collects geometry into shared vertex and index arrays, cut into batches by texture, blend and
 * clip, and sends them to the current device in drawing order. Large opaque quads are noted as
 * covers while they are added, and submit() skips earlier batches whose clipped bounds lie inside
 * one. Covers, clips and batches are all measured against the top of the target stack, so held
 * work must go out before that stack changes. The scissor for coming batches is tracked apart from
 * the one the device has, because drawing is delayed.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// An opaque quad smaller than this (in target pixels) is not worth remembering as a cover.
constexpr float kLeastCoverArea = 64 * 64;
// Covers remembered per target change at most: each held batch is tested against the later ones.
constexpr size_t kMostCovers = 32;
// A cover's edge that lies inside its clip is pulled in by this much (pixels), so that rounding in the
// device's projection can never leave a pixel of the hidden batch uncovered.
constexpr float kCoverMargin = 1.f / 64;

// The renderer built last. Going through this pointer instead of instance() means a flush never
// creates a renderer, and finds null once that one is destroyed.
Renderer* liveRenderer = nullptr;

bool hidesWhatIsUnder(BlendFunc b) {
    // Source colour plus nothing (or the destination times 1 - source alpha, which a full alpha makes nothing).
    return b.src == blend::ONE && (b.dst == blend::ONE_MINUS_SRC_ALPHA || b.dst == blend::ZERO);
}

// Exact comparison: corners 0 and 1 share the bottom edge, 2 and 3 the top, 0 and 2 one side, 1
// and 3 the other. Even a slight turn fails, while a mirrored quad passes.
bool isUpright(const Vertex (&v)[4]) {
    return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[2].x && v[1].x == v[3].x;
}

}  // namespace

void flushHeldDraws() {
    if (liveRenderer) liveRenderer->flush();
}

Renderer& Renderer::instance() { static Renderer r; return r; }
Renderer::Renderer() { liveRenderer = this; }
Renderer::~Renderer() {
    if (liveRenderer == this) liveRenderer = nullptr;
}

void Renderer::beginFrame(const Target& window) {
    // Anything still held is discarded, not drawn; endFrame() or flush() must have sent it before.
    verts_.clear();
    idx_.clear();
    batches_.clear();
    covers_.clear();
    targets_.assign(1, window);
    clips_.assign(1, {});
    auto& dev = RenderDevice::current();
    dev.bindTarget(window.handle, window.pixelW, window.pixelH, window.units);
    scissor_ = {};
    deviceScissor_ = {};
    dev.setScissor(0, 0, -1, -1);
}

Renderer::Batch& Renderer::batchFor(uint32_t tex, BlendFunc blend, size_t n) {
    if (!batches_.empty()) {
        Batch& open = batches_.back();
        // Only the last batch may grow, since joining an earlier one would change the drawing
        // order. The limit keeps indices within 16 bits: at 65532 vertices, four more would make
        // 65536, so a new batch starts. The returned reference lasts only until the next batch is
        // added.
        if (open.tex == tex && open.blend == blend && open.scissor == scissor_ && open.vertexCount + n <= 65535) return open;
    }
    Batch b;
    b.firstVertex = verts_.size();
    b.firstIndex = idx_.size();
    b.tex = tex;
    b.blend = blend;
    b.scissor = scissor_;
    batches_.push_back(b);
    return batches_.back();
}

void Renderer::quad(uint32_t tex, BlendFunc blend, const Vertex (&v)[4], bool opaqueTexture) {
    Batch& b = batchFor(tex, blend, 4);
    auto base = static_cast<uint16_t>(b.vertexCount);
    verts_.insert(verts_.end(), v, v + 4);
    // Two triangles sharing the diagonal between corners 1 and 2; with base 4 the indices are 4,
    // 5, 6 and 6, 5, 7.
    const uint16_t q[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                           static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                           static_cast<uint16_t>(base + 3)};
    idx_.insert(idx_.end(), q, q + 6);
    b.vertexCount += 4;
    b.indexCount += 6;
    // Must follow batchFor(), because the cover is recorded against the last batch.
    if (opaqueTexture && leavingOut_ && hidesWhatIsUnder(blend)) noteCover(v);
}

void Renderer::quadWithin(uint32_t tex, BlendFunc blend, const Vertex (&v)[4], const Rect& reach) {
    const Target& t = targets_.back();
    if (!leavingOut_ || t.units.width <= 0 || t.units.height <= 0) return quad(tex, blend, v);
    const float sx = t.pixelW / t.units.width, sy = t.pixelH / t.units.height;
    // Whole pixels around the box, one more on every side for rounding; then within the clip in force.
    PixelBox clip = clipBox(scissor_);
    // At 2 pixels per unit, a reach from x 10.3 to 20.2 covers pixels 20.6 to 40.4, giving 19 to
    // 42 after rounding outwards and the extra pixel.
    float x0 = std::max(clip.x0, std::floor(reach.minX() * sx) - 1), x1 = std::min(clip.x1, std::ceil(reach.maxX() * sx) + 1);
    float y0 = std::max(clip.y0, std::floor(reach.minY() * sy) - 1), y1 = std::min(clip.y1, std::ceil(reach.maxY() * sy) + 1);
    if (!(x1 > x0 && y1 > y0)) return;  // nothing of it lands inside the clip
    const Scissor around = scissor_;
    // The narrower box becomes part of the batch key, so this quad joins the open batch only if
    // that has the same box. The former clip is put back afterwards for later geometry.
    scissor_ = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    quad(tex, blend, v);
    scissor_ = around;
}

void Renderer::triangles(uint32_t tex, BlendFunc blend, const Vertex* v, size_t n, const uint16_t* idx, size_t ni) {
    if (n == 0 || ni == 0 || n > 65535) return;
    Batch& b = batchFor(tex, blend, n);
    auto base = static_cast<uint16_t>(b.vertexCount);
    verts_.insert(verts_.end(), v, v + n);
    // Indices are made relative to the batch's first vertex, which is where submit() points the
    // device: index 2 with base 8 becomes 10.
    for (size_t i = 0; i < ni; ++i) idx_.push_back(static_cast<uint16_t>(base + idx[i]));
    b.vertexCount += n;
    b.indexCount += ni;
}

// With no scissor the box is the whole target. A scissor lying off the target can give an inverted
// box, which empty() reports as empty.
Renderer::PixelBox Renderer::clipBox(const Scissor& s) const {
    const Target& t = targets_.back();
    PixelBox box{0, 0, static_cast<float>(t.pixelW), static_cast<float>(t.pixelH)};
    if (s.w >= 0 && s.h >= 0) {
        box.x0 = std::max(box.x0, static_cast<float>(s.x));
        box.y0 = std::max(box.y0, static_cast<float>(s.y));
        box.x1 = std::min(box.x1, static_cast<float>(s.x + s.w));
        box.y1 = std::min(box.y1, static_cast<float>(s.y + s.h));
    }
    return box;
}

void Renderer::noteCover(const Vertex (&v)[4]) {
    // A quad that is refused here is still drawn; it just hides nothing.
    if (covers_.size() >= kMostCovers || !isUpright(v)) return;
    for (const Vertex& c : v)
        if (c.a != 255) return;
    const Target& t = targets_.back();
    if (t.units.width <= 0 || t.units.height <= 0) return;
    const float sx = t.pixelW / t.units.width, sy = t.pixelH / t.units.height;
    float x0 = std::min(v[0].x, v[1].x) * sx, x1 = std::max(v[0].x, v[1].x) * sx;
    float y0 = std::min(v[0].y, v[2].y) * sy, y1 = std::max(v[0].y, v[2].y) * sy;
    // Where the clip cuts the quad, the clip's edge is exact; elsewhere the quad's own edge, pulled in.
    PixelBox clip = clipBox(scissor_), box;
    box.x0 = x0 <= clip.x0 ? clip.x0 : x0 + kCoverMargin;
    box.y0 = y0 <= clip.y0 ? clip.y0 : y0 + kCoverMargin;
    box.x1 = x1 >= clip.x1 ? clip.x1 : x1 - kCoverMargin;
    box.y1 = y1 >= clip.y1 ? clip.y1 : y1 - kCoverMargin;
    // The area is measured after clipping and pulling in: a 64 by 64 quad wholly inside its clip
    // shrinks to about 4092 pixels and falls just short of 4096.
    if (box.empty() || (box.x1 - box.x0) * (box.y1 - box.y0) < kLeastCoverArea) return;
    covers_.push_back({batches_.size() - 1, box});
}

bool Renderer::hidden(size_t batch) const {
    // Covers are added in batch order, so if the last one is not later than this batch, none is. A
    // cover never hides its own batch.
    if (covers_.empty() || covers_.back().batch <= batch) return false;
    const Batch& b = batches_[batch];
    const Target& t = targets_.back();
    const float sx = t.pixelW / t.units.width, sy = t.pixelH / t.units.height;
    PixelBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (size_t i = b.firstVertex; i < b.firstVertex + b.vertexCount; ++i) {
        box.x0 = std::min(box.x0, verts_[i].x * sx);
        box.x1 = std::max(box.x1, verts_[i].x * sx);
        box.y0 = std::min(box.y0, verts_[i].y * sy);
        box.y1 = std::max(box.y1, verts_[i].y * sy);
    }
    // A batch with bounds that are not finite is drawn rather than judged.
    if (!std::isfinite(box.x0) || !std::isfinite(box.x1) || !std::isfinite(box.y0) || !std::isfinite(box.y1)) return false;
    PixelBox clip = clipBox(b.scissor);
    box.x0 = std::max(box.x0, clip.x0);
    box.y0 = std::max(box.y0, clip.y0);
    box.x1 = std::min(box.x1, clip.x1);
    box.y1 = std::min(box.y1, clip.y1);
    // One cover must contain the whole box; two covers that hide it only together do not count.
    for (auto c = covers_.rbegin(); c != covers_.rend() && c->batch > batch; ++c)
        if (box.x0 >= c->box.x0 && box.x1 <= c->box.x1 && box.y0 >= c->box.y0 && box.y1 <= c->box.y1) return true;
    return false;
}

void Renderer::submit() {
    if (batches_.empty()) return;
    auto& dev = RenderDevice::current();
    // No clip in use has a width of -2, so the comparison in setDeviceScissor() fails and the call
    // reaches the device.
    deviceScissor_ = {-1, -1, -2, -2};  // unknown: the first batch sets it
    for (size_t i = 0; i < batches_.size(); ++i) {
        const Batch& b = batches_[i];
        if (b.indexCount == 0) continue;
        if (hidden(i)) {
            ++hiddenBatches_;
            continue;
        }
        setDeviceScissor(b.scissor);
        dev.draw(&verts_[b.firstVertex], b.vertexCount, &idx_[b.firstIndex], b.indexCount, b.tex, b.blend);
    }
    // Leaves the device with the clip now in force, not that of the last batch drawn.
    setDeviceScissor(scissor_);
    verts_.clear();
    idx_.clear();
    batches_.clear();
    covers_.clear();
}

void Renderer::flush() { submit(); }

void Renderer::setDeviceScissor(const Scissor& s) {
    if (s == deviceScissor_) return;
    RenderDevice::current().setScissor(s.x, s.y, s.w, s.h);
    deviceScissor_ = s;
}

void Renderer::pushTarget(const Target& t) {
    // Comes before the push: the held batches belong to the target still bound, and hidden()
    // scales them by the top of the stack.
    submit();
    targets_.push_back(t);
    // The new target starts with an empty clip stack, so outer clips do not reach into it.
    clips_.emplace_back();
    RenderDevice::current().bindTarget(t.handle, t.pixelW, t.pixelH, t.units);
    applyClip();
    deviceScissor_ = {-1, -1, -2, -2};
    setDeviceScissor(scissor_);
}

void Renderer::popTarget() {
    // The frame's first target always stays, as the rest of the class reads the top without
    // checking.
    if (targets_.size() <= 1) return;
    submit();
    targets_.pop_back();
    clips_.pop_back();
    auto& t = targets_.back();
    RenderDevice::current().bindTarget(t.handle, t.pixelW, t.pixelH, t.units);
    applyClip();
    deviceScissor_ = {-1, -1, -2, -2};
    setDeviceScissor(scissor_);
}

void Renderer::pushClip(const Rect& r) {
    auto& stack = clips_.back();
    Rect c = r;
    if (!stack.empty()) {
        const Rect& p = stack.back();
        float x0 = std::max(c.minX(), p.minX()), y0 = std::max(c.minY(), p.minY());
        float x1 = std::min(c.maxX(), p.maxX()), y1 = std::min(c.maxY(), p.maxY());
        // Stores the intersection, so only the top entry is ever needed. Clips that do not meet,
        // such as 0 to 10 and 20 to 30, get width 0, which shows nothing; a negative width would
        // turn clipping off.
        c = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    stack.push_back(c);
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.back().empty()) clips_.back().pop_back();
    applyClip();
}

// The clip of the batches to come, in target pixels; held batches keep the clip they were drawn with.
void Renderer::applyClip() {
    auto& stack = clips_.back();
    if (stack.empty()) {
        scissor_ = {};
        return;
    }
    const Target& t = targets_.back();
    float sx = t.pixelW / t.units.width, sy = t.pixelH / t.units.height;
    const Rect& c = stack.back();
    // Rounds outwards so partly covered pixels stay inside: at 1.5 pixels per unit, 3 to 5 becomes
    // 4.5 to 7.5, then 4 to 8.
    int x0 = static_cast<int>(std::floor(c.minX() * sx)), y0 = static_cast<int>(std::floor(c.minY() * sy));
    int x1 = static_cast<int>(std::ceil(c.maxX() * sx)), y1 = static_cast<int>(std::ceil(c.maxY() * sy));
    scissor_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace eng
