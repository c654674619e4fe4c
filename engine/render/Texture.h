// GPU textures (premultiplied alpha) and the texture cache.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Image.h"
#include "engine/render/RenderDevice.h"

namespace eng {

class Texture {
public:
    // Uploads a straight-alpha picture, premultiplying it.
    static std::shared_ptr<Texture> fromImage(const Image& image);
    // Uploads pixels that are premultiplied already (as loadPremultipliedFile gives them).
    static std::shared_ptr<Texture> fromPremultiplied(const Image& premultiplied);
    // An uninitialised texture (render targets).
    static std::shared_ptr<Texture> blank(int w, int h);
    // The fixed-size checkerboard shown where a picture is missing.
    static std::shared_ptr<Texture> placeholder();
    // A 1 x 1 white texture for plain coloured quads.
    static std::shared_ptr<Texture> white();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    Size size() const { return {static_cast<float>(w_), static_cast<float>(h_)}; }
    uint32_t handle() const { return handle_; }
    // Render-target textures hold rows from the bottom.
    bool flippedY() const { return flippedY_; }
    bool isPlaceholder() const { return placeholder_; }
    // No pixel of the picture lets anything through (every alpha is 255): drawn at full opacity with the
    // normal blend, it hides whatever lies under it. Render targets never count as opaque.
    bool isOpaque() const { return opaque_; }
    // A box of texels (rows from the top; a render target's from the bottom) holding every pixel that is
    // not wholly transparent: the smallest for a picture, what has been drawn for a render target (the
    // whole of it when that is not known). Empty when nothing is in it.
    Rect visibleTexels() const { return visible_; }
    // False once the device it was made on is gone (its handle means nothing to the current one).
    bool isCurrent() const { return generation_ == RenderDevice::generation(); }
    void replaceImage(const Image& image);  // same object, new pixels (labels)

    static constexpr int kPlaceholderSize = 64;
    // RGBA bytes of every texture alive now (what the device holds for them), and how many there are.
    static uint64_t liveBytes();
    static size_t liveCount();

private:
    Texture();
    void account(int w, int h);
    void notePixels(const std::vector<uint8_t>& premultipliedRgba);
    int w_ = 0, h_ = 0;
    uint32_t handle_ = 0;
    bool flippedY_ = false;
    bool placeholder_ = false;
    bool opaque_ = false;
    Rect visible_;
    uint64_t generation_ = RenderDevice::generation();
    friend class RenderTexture;
};

// Loads each picture once. The cache holds one reference; sprites, particle systems and render textures
// hold their own, so dropping the cache's hold never frees a texture still in use.
class PictureDecoder;

class TextureCache {
public:
    static TextureCache& instance();
    ~TextureCache();
    // By bare name through the search paths. A missing or undecodable picture gives the placeholder and
    // one warning line per name.
    std::shared_ptr<Texture> get(const std::string& name);
    bool contains(const std::string& name) const { return map_.count(name) != 0; }
    void removeAll();     // drops every hold of the cache
    void removeUnused();  // drops the cache's hold where nobody else holds the texture
    // Drops the cache's hold on every picture that is neither named in `keep` nor held by anyone else;
    // returns how many went.
    size_t keepOnly(const std::unordered_set<std::string>& keep);
    // Drops the cache's hold on this one texture if nobody else holds it (a picture just replaced on
    // screen); true when it went.
    bool dropIfUnused(const Texture* texture);
    // True when the picture is loaded and something besides the cache holds it (a sprite, say).
    bool isInUse(const std::string& name) const;
    size_t size() const { return map_.size(); }

    // Decodes the pictures on worker threads, ahead of their use (names already loaded or not found are
    // left out). `get` of one of them takes its decoded pixels, or decodes it at once when no worker has
    // begun it.
    void prefetch(const std::vector<std::string>& names);
    // Uploads up to `most` pictures the workers have finished; returns how many. When none is finished,
    // the next pending picture is taken all the same (waited for, or decoded here when no worker has
    // begun it), so a run faster than real time still gets through its list a picture a frame.
    size_t uploadPrefetched(size_t most);
    // Pictures handed to `prefetch` and not yet uploaded.
    size_t prefetchPending() const;
    // Uploads every pending picture now, waiting for the workers (or decoding here what none has begun).
    void completePrefetch();
    // Worker threads decoding for `prefetch`.
#if defined(__EMSCRIPTEN__)
    // The browser build has no threads: the interlude's frames decode the list themselves.
    static constexpr unsigned kDecodeWorkers = 0;
#else
    static constexpr unsigned kDecodeWorkers = 2;
#endif

    // Pictures decoded from files since the start, and the time that took (decode and upload).
    struct DecodeCounts {
        uint64_t pictures = 0;
        double seconds = 0;
    };
    const DecodeCounts& decodes() const { return decodes_; }

private:
    TextureCache();
    std::shared_ptr<Texture> upload(const std::string& name, const std::string& path, const std::optional<Image>& pixels,
                                    double seconds);
    std::unordered_map<std::string, std::shared_ptr<Texture>> map_;
    std::unique_ptr<PictureDecoder> decoder_;
    DecodeCounts decodes_;
};

}  // namespace eng
