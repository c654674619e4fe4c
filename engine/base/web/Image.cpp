// Pictures in the browser build: the engine's own PNG and JPEG decoders (no SDL_image in wasm), so a
// picture is ready the moment it is asked for, as on the desktop.
#include "engine/base/Image.h"

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/base/PictureCodecs.h"
#include "engine/files/FileUtils.h"

namespace eng {

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    std::string why;
    auto img = decodePicture(bytes, &why);
    if (!img) log::warn("cannot decode a picture: " + why);
    return img;
}

std::optional<Image> loadImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeImage(bytes);
}

void premultiplyInPlace(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * a + 127) / 255);
    }
}

// The engine's decoder gives straight rows; premultiplying them afterwards gives the same bytes as the
// desktop's one-pass path.
std::optional<Image> decodePremultiplied(const std::vector<uint8_t>& bytes) {
    auto img = decodeImage(bytes);
    if (img) premultiplyInPlace(*img);
    return img;
}

std::optional<Image> loadPremultipliedFile(const std::string& path) {
    auto img = loadImageFile(path);
    if (img) premultiplyInPlace(*img);
    return img;
}

std::vector<uint8_t> encodePng(const Image& image) { return image.empty() ? std::vector<uint8_t>{} : encodePngStored(image); }

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        log::warn("not saving an empty picture to " + path);
        return false;
    }
    const std::vector<uint8_t> png = encodePng(image);
    std::string why;
    bool ok = replaceFileWhole(path, [&](const std::string& temporary) {
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out.flush()) why = "write failed";
        return static_cast<bool>(out);
    }, &why);
    if (!ok) log::warn("cannot write picture " + path + ": " + why);
    return ok;
}

}  // namespace eng
