#include "engine/render/Texture.h"

#include <chrono>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

std::vector<uint8_t> premultiply(const Image& img) {
    std::vector<uint8_t> out(img.rgba.size());
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        unsigned a = img.rgba[i + 3];
        // Adding 127 rounds to the nearest value instead of down: 150 at alpha 100 is 58.8 and
        // gives 59.
        out[i + 0] = static_cast<uint8_t>((img.rgba[i + 0] * a + 127) / 255);
        out[i + 1] = static_cast<uint8_t>((img.rgba[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<uint8_t>((img.rgba[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<uint8_t>(a);
    }
    return out;
}

Image checkerboard() {
    const int n = Texture::kPlaceholderSize;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Squares are 8 pixels wide: x 8, y 0 gives 1 + 0, which is odd and so dark, while x
            // 8, y 8 gives 2 and is light.
            bool dark = ((x / 8) + (y / 8)) % 2;
            uint8_t* p = img.pixel(x, y);
            p[0] = dark ? 200 : 255;
            p[1] = dark ? 0 : 255;
            p[2] = dark ? 200 : 255;
            p[3] = 255;
        }
    return img;
}

struct LiveTextures {
    uint64_t bytes = 0;
    size_t count = 0;
};
LiveTextures& live() { static LiveTextures l; return l; }

// True when every alpha byte of the RGBA pixels is 255; eight bytes (two pixels) at a time, stopping at the
// first pixel that lets something through (a cut-out picture has one in its first row).
bool allOpaque(const std::vector<uint8_t>& rgba) {
    constexpr uint64_t kAlphas = 0xFF000000FF000000ull;  // bytes 3 and 7 of two little-endian pixels
    size_t i = 0;
    for (; i + 8 <= rgba.size(); i += 8) {
        uint64_t two;
        std::memcpy(&two, &rgba[i], 8);
        if ((two & kAlphas) != kAlphas) return false;
    }
    for (i += 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

// The box of texels whose alpha is not 0 (empty when there is none): rows from the top and the bottom
// until one holds something, then each row between only up to its first such pixel from either side.
Rect visibleBox(const std::vector<uint8_t>& rgba, int w, int h) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return {};
    auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
    auto rowHolds = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (alpha(x, y)) return true;
        return false;
    };
    int top = 0;
    while (top < h && !rowHolds(top)) ++top;
    if (top == h) return {};
    int bottom = h - 1;
    while (bottom > top && !rowHolds(bottom)) --bottom;
    int left = w, right = -1;  // the top row holds a pixel, so both are found
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < left; ++x)
            if (alpha(x, y)) { left = x; break; }
        for (int x = w - 1; x > right; --x)
            if (alpha(x, y)) { right = x; break; }
    }
    return Rect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                static_cast<float>(bottom - top + 1));
}

uint64_t rgbaBytes(int w, int h) { return w > 0 && h > 0 ? static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4 : 0; }

}  // namespace

Texture::Texture() { ++live().count; }

void Texture::account(int w, int h) {
    live().bytes -= rgbaBytes(w_, h_);
    w_ = w;
    h_ = h;
    live().bytes += rgbaBytes(w_, h_);
}

void Texture::notePixels(const std::vector<uint8_t>& rgba) {
    opaque_ = allOpaque(rgba);
    visible_ = opaque_ ? Rect(0, 0, static_cast<float>(w_), static_cast<float>(h_)) : visibleBox(rgba, w_, h_);
}

uint64_t Texture::liveBytes() { return live().bytes; }
size_t Texture::liveCount() { return live().count; }

std::shared_ptr<Texture> Texture::fromImage(const Image& image) {
    RenderDevice& device = RenderDevice::current();  // installs the null device first if none is there
    std::shared_ptr<Texture> t(new Texture());
    t->account(image.width, image.height);
    auto px = premultiply(image);
    t->notePixels(px);
    t->handle_ = device.createTexture(image.width, image.height, px.data());
    return t;
}

std::shared_ptr<Texture> Texture::fromPremultiplied(const Image& premultiplied) {
    RenderDevice& device = RenderDevice::current();
    std::shared_ptr<Texture> t(new Texture());
    t->account(premultiplied.width, premultiplied.height);
    t->notePixels(premultiplied.rgba);
    t->handle_ = device.createTexture(premultiplied.width, premultiplied.height, premultiplied.rgba.data());
    return t;
}

std::shared_ptr<Texture> Texture::blank(int w, int h) {
    RenderDevice& device = RenderDevice::current();
    std::shared_ptr<Texture> t(new Texture());
    t->account(w, h);
    t->visible_ = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));  // whatever is drawn into it
    std::vector<uint8_t> zero(static_cast<size_t>(w) * h * 4, 0);
    t->handle_ = device.createTexture(w, h, zero.data());
    return t;
}

std::shared_ptr<Texture> Texture::placeholder() {
    auto t = fromImage(checkerboard());
    t->placeholder_ = true;
    return t;
}

std::shared_ptr<Texture> Texture::white() {
    static std::weak_ptr<Texture> shared;
    // Only a weak reference is kept here, so the texture is freed when its last user lets go and
    // is made again on the next call or after a device change.
    if (auto t = shared.lock(); t && t->isCurrent()) return t;
    Image img(1, 1);
    img.rgba = {255, 255, 255, 255};
    auto t = fromImage(img);
    shared = t;
    return t;
}

void Texture::replaceImage(const Image& image) {
    account(image.width, image.height);
    auto px = premultiply(image);
    notePixels(px);
    flushHeldDraws();  // quads held with the old pixels draw them
    RenderDevice::current().updateTexture(handle_, w_, h_, px.data());
}

Texture::~Texture() {
    live().bytes -= rgbaBytes(w_, h_);
    --live().count;
    if (handle_ && RenderDevice::hasDevice() && isCurrent()) {
        flushHeldDraws();  // a held quad of this texture draws before it goes
        RenderDevice::current().deleteTexture(handle_);
    }
}

// The textures the cache still holds at exit ask for the render device as they go, so the device's slot is
// made before the cache: statics end in the reverse order of their making, so the slot outlives the cache.
TextureCache::TextureCache() { RenderDevice::hasDevice(); }
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() { static TextureCache c; return c; }

std::shared_ptr<Texture> TextureCache::upload(const std::string& name, const std::string& path,
                                              const std::optional<Image>& pixels, double seconds) {
    std::shared_ptr<Texture> tex;
    if (pixels) {
        auto started = std::chrono::steady_clock::now();
        tex = Texture::fromPremultiplied(*pixels);
        ++decodes_.pictures;
        decodes_.seconds += seconds + std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    } else {
        log::warnOnce("picture:" + name, "picture cannot be decoded: \"" + path + "\" (showing a placeholder)");
        tex = Texture::placeholder();
    }
    map_[name] = tex;
    return tex;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (auto it = map_.find(name); it != map_.end() && it->second->isCurrent()) return it->second;
    std::string path = FileUtils::instance().fullPath(name);
    if (path.empty()) {
        log::warnOnce("picture:" + name, "picture not found: \"" + name + "\" (showing a placeholder)");
        return map_[name] = Texture::placeholder();
    }
    // The time counted is this thread's: waiting for a worker or decoding here, then the upload.
    auto started = std::chrono::steady_clock::now();
    PictureDecoder::Result ahead = decoder_ ? decoder_->take(name) : PictureDecoder::Result{};
    std::optional<Image> pixels = ahead.queued ? std::move(ahead.pixels) : loadPremultipliedFile(path);
    return upload(name, path, pixels, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (auto it = map_.find(name); it != map_.end() && it->second->isCurrent()) continue;
        std::string path = FileUtils::instance().fullPath(name);
        if (path.empty()) continue;  // `get` says so when it is asked for
        if (!decoder_) decoder_ = std::make_unique<PictureDecoder>(kDecodeWorkers);
        decoder_->queue(name, path);
    }
}

size_t TextureCache::uploadPrefetched(size_t most) {
    if (!decoder_) return 0;
    auto finished = decoder_->takeFinished(most);
    for (auto& [name, pixels] : finished) upload(name, FileUtils::instance().fullPath(name), pixels, 0);
    if (!finished.empty() || most == 0) return finished.size();
    auto next = decoder_->pendingNames();
    if (next.empty()) return 0;
    get(next.front());
    return 1;
}

size_t TextureCache::prefetchPending() const { return decoder_ ? decoder_->pending() : 0; }

void TextureCache::completePrefetch() {
    if (!decoder_) return;
    for (const std::string& name : decoder_->pendingNames()) get(name);
}

void TextureCache::removeAll() {
    map_.clear();
    if (decoder_) decoder_->forgetAll();
}

// A use count of 1 means the map's own reference is the only one left.
void TextureCache::removeUnused() {
    for (auto it = map_.begin(); it != map_.end();)
        it = it->second.use_count() == 1 ? map_.erase(it) : std::next(it);
}

size_t TextureCache::keepOnly(const std::unordered_set<std::string>& keep) {
    if (decoder_) decoder_->forgetAllBut(keep);
    size_t dropped = 0;
    for (auto it = map_.begin(); it != map_.end();) {
        if (it->second.use_count() == 1 && !keep.count(it->first)) {
            it = map_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

bool TextureCache::dropIfUnused(const Texture* texture) {
    for (auto it = map_.begin(); it != map_.end(); ++it)
        if (it->second.get() == texture) {
            if (it->second.use_count() > 1) return false;
            map_.erase(it);
            return true;
        }
    return false;
}

bool TextureCache::isInUse(const std::string& name) const {
    auto it = map_.find(name);
    return it != map_.end() && it->second.use_count() > 1;
}

}  // namespace eng
