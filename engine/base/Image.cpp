/*
 * Decodes pictures from memory or disk into RGBA images and saves images as PNG. Loading a file
 * reads it whole and passes the bytes to the in-memory decoder, so both routes share one
 * conversion to four bytes per pixel. Failed loads give an empty optional.
 */
#include "engine/base/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {

void ensureImageLib() {
    // The initializer of a local static runs once, however often this is called.
    static bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

// Takes ownership of the loaded surface and frees it even when the conversion fails.
std::optional<Image> fromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    Image img(s->w, s->h);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may include padding, while the image rows are
    // read and written as width * 4 bytes.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(img.pixel(0, y), static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    ensureImageLib();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, even if decoding fails.
    return fromSurface(IMG_Load_RW(rw, 1));
}

std::optional<Image> loadImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives no bytes, which decodeImage refuses.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeImage(bytes);
}

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        log::warn("not saving an empty picture to " + path);
        return false;
    }
    ensureImageLib();
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it; the const_cast is there because SDL takes a mutable pointer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // Through a temporary file: a kill in the middle of the save leaves the previous picture whole.
    std::string why;
    bool ok = replaceFileWhole(path, [&](const std::string& temporary) {
        if (IMG_SavePNG(s, temporary.c_str()) == 0) return true;
        why = SDL_GetError();
        return false;
    }, &why);
    SDL_FreeSurface(s);
    if (!ok) log::warn("cannot write picture " + path + ": " + why);
    return ok;
}

}  // namespace eng
