#include "engine/base/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <zlib.h>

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

// Our pictures are PNG or JPEG, and only those two decoders are used. Left to guess from the bytes,
// SDL_image also runs its BMP, GIF, SVG, XPM, TGA, PCX ... decoders, which no resource needs and which
// are its least tried (a malformed SVG leaks in its decoder).
enum class PictureFormat { Png, Jpeg, Other };

PictureFormat formatOf(const std::vector<uint8_t>& bytes) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};  // start of image, then a marker
    auto startsWith = [&](const auto& signature) {
        return bytes.size() >= sizeof signature && std::memcmp(bytes.data(), signature, sizeof signature) == 0;
    };
    if (startsWith(kPng)) return PictureFormat::Png;
    if (startsWith(kJpeg)) return PictureFormat::Jpeg;
    return PictureFormat::Other;
}

// Sides above this are no picture of ours (the largest is under 2048) and no texture a device takes;
// the decoders would allocate whatever a header claims, gigabytes for a few bytes of file.
constexpr uint32_t kMaxPictureSide = 4096;

uint32_t bigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

struct Dimensions {
    uint32_t width = 0, height = 0;
};

// From the header chunk, which a PNG must start with.
std::optional<Dimensions> pngDimensions(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return Dimensions{bigEndian(&bytes[16], 4), bigEndian(&bytes[20], 4)};
}

// Whether every chunk lies inside the bytes, up to the end chunk. The library's reader does not notice
// reading past the end of the bytes and then takes whatever it last read for the next chunk: a cut-off
// file could keep it checksumming gigabytes that are not there, for minutes.
bool pngIsWhole(const std::vector<uint8_t>& bytes) {
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian(&bytes[at], 4);
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += 12 + size_t(length);
    }
    return false;
}

// From the first start-of-frame segment, found by walking the segments before the scan the way the
// decoder does (it skips stray bytes between segments too).
std::optional<Dimensions> jpegDimensions(const std::vector<uint8_t>& bytes) {
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) { ++at; continue; }
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) { ++at; continue; }  // fill byte
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { at += 2; continue; }  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end of image or the scan, and no frame yet
        const size_t length = bigEndian(&bytes[at + 2], 2);
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return Dimensions{bigEndian(&bytes[at + 7], 2), bigEndian(&bytes[at + 5], 2)};
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// Whether the bytes are worth handing to the decoder: a whole PNG, and a size no larger than ours can be
// (the caller's warning about a picture that does not decode covers these too). A JPEG whose size cannot
// be read is left to the decoder, which refuses it.
bool worthDecoding(PictureFormat format, const std::vector<uint8_t>& bytes) {
    if (format == PictureFormat::Png && !pngIsWhole(bytes)) return false;
    auto d = format == PictureFormat::Png ? pngDimensions(bytes) : jpegDimensions(bytes);
    return !d || (d->width <= kMaxPictureSide && d->height <= kMaxPictureSide);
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

inline uint8_t times(unsigned c, unsigned a) { return static_cast<uint8_t>((c * a + 127) / 255); }

// One row of straight RGBA into premultiplied RGBA.
void premultiplyRow(const uint8_t* from, uint8_t* to, int width) {
    for (int x = 0; x < width; ++x, from += 4, to += 4) {
        unsigned a = from[3];
        to[0] = times(from[0], a);
        to[1] = times(from[1], a);
        to[2] = times(from[2], a);
        to[3] = static_cast<uint8_t>(a);
    }
}

void widenRow(const uint8_t* rgb, uint8_t* to, int width) {
    for (int x = 0; x < width; ++x, rgb += 3, to += 4) {
        to[0] = rgb[0];
        to[1] = rgb[1];
        to[2] = rgb[2];
        to[3] = 255;
    }
}

// The decoder's rows as premultiplied RGBA. Four- and three-channel byte layouts are read as they
// come; any other format (palettes, 16-bit) or a colour key (a transparent colour of an RGB file) goes
// through SDL's conversion first.
std::optional<Image> premultipliedFromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SDL_Surface* s = loaded;
    const bool direct = !SDL_HasColorKey(s) && (s->format->format == SDL_PIXELFORMAT_RGBA32 ||
                                                s->format->format == SDL_PIXELFORMAT_RGB24);
    if (!direct) {
        s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!s) return std::nullopt;
    }
    Image img(s->w, s->h);
    const bool opaque = s->format->format == SDL_PIXELFORMAT_RGB24;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        if (opaque) widenRow(row, img.pixel(0, y), s->w);
        else premultiplyRow(row, img.pixel(0, y), s->w);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

std::optional<std::vector<uint8_t>> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// The decoder's surface for bytes of a PNG or a JPEG worth decoding; null for anything else. Both the
// straight and the premultiplied paths come through here, so neither hands other formats, cut-off PNGs
// or oversized headers to the library.
SDL_Surface* decodeSurface(const std::vector<uint8_t>& bytes) {
    const PictureFormat format = formatOf(bytes);
    if (format == PictureFormat::Other || !worthDecoding(format, bytes)) return nullptr;
    ensureImageLib();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    return loaded;
}

}  // namespace

void premultiplyInPlace(Image& image) {
    for (int y = 0; y < image.height; ++y) premultiplyRow(image.pixel(0, y), image.pixel(0, y), image.width);
}

std::optional<Image> decodePremultiplied(const std::vector<uint8_t>& bytes) {
    return premultipliedFromSurface(decodeSurface(bytes));
}

std::optional<Image> loadPremultipliedFile(const std::string& path) {
    auto bytes = readWhole(path);
    if (!bytes) return std::nullopt;
    return decodePremultiplied(*bytes);
}

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes) { return fromSurface(decodeSurface(bytes)); }

std::optional<Image> loadImageFile(const std::string& path) {
    auto bytes = readWhole(path);
    if (!bytes) return std::nullopt;
    return decodeImage(*bytes);
}

std::vector<uint8_t> encodePng(const Image& image) {
    if (image.empty()) return {};
    const size_t stride = static_cast<size_t>(image.width) * 4;
    // Every row with the "up" filter (its difference to the row above): drawn frames have long runs that
    // repeat from row to row, which the fastest deflate level then packs about as well as libpng's
    // default packs them, in a fraction of its time (it tries five filters on every row at level 6).
    std::vector<uint8_t> filtered((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        uint8_t* out = &filtered[(stride + 1) * y];
        const uint8_t* row = image.pixel(0, y);
        out[0] = 2;
        if (y == 0) {
            std::memcpy(out + 1, row, stride);
            continue;
        }
        const uint8_t* above = image.pixel(0, y - 1);
        for (size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<uint8_t>(row[i] - above[i]);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 1) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto put32 = [&png](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    };
    auto chunk = [&](const char* type, const uint8_t* data, size_t size) {
        put32(static_cast<uint32_t>(size));
        size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data, data + size);
        put32(static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(size + 4))));
    };
    uint8_t header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<uint8_t>(static_cast<uint32_t>(image.width) >> (24 - 8 * i));
        header[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(image.height) >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per channel
    header[9] = 6;  // RGBA
    chunk("IHDR", header, sizeof header);
    chunk("IDAT", packed.data(), packed.size());
    chunk("IEND", nullptr, 0);
    return png;
}

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        log::warn("not saving an empty picture to " + path);
        return false;
    }
    std::vector<uint8_t> png = encodePng(image);
    // Through a temporary file: a kill in the middle of the save leaves the previous picture whole.
    std::string why = png.empty() ? "the picture could not be packed" : "";
    bool ok = !png.empty() && replaceFileWhole(path, [&](const std::string& temporary) {
        std::ofstream out(temporary, std::ios::binary);
        if (!out) {
            why = "cannot create " + temporary + ": " + std::strerror(errno);
            return false;
        }
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) why = "cannot write " + temporary + " (disk full?)";
        return static_cast<bool>(out);
    }, &why);
    if (!ok) log::warn("cannot write picture " + path + ": " + why);
    return ok;
}

}  // namespace eng
