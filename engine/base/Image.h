// A CPU-side picture: 8-bit RGBA, straight (not premultiplied) alpha, rows from the top.
// Textures premultiply on upload; PNG files hold straight alpha.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Decodes PNG or JPEG bytes (told apart by their signature); nullopt for any other format and for data
// that is not a picture we can read.
std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes);
std::optional<Image> loadImageFile(const std::string& path);
// The same pictures as textures hold them: premultiplied alpha, written straight from the decoder's
// rows in one pass (an opaque picture is only widened to four channels). The file is read in one piece.
std::optional<Image> decodePremultiplied(const std::vector<uint8_t>& bytes);
std::optional<Image> loadPremultipliedFile(const std::string& path);
// Straight alpha to premultiplied, rounded to nearest, in place.
void premultiplyInPlace(Image& image);
// PNG file bytes of `image` (with alpha; fast to make, for frames saved while a run plays or ends).
std::vector<uint8_t> encodePng(const Image& image);
// Writes a PNG with alpha; false (and a warning) when the file cannot be written.
bool savePng(const Image& image, const std::string& path);

}  // namespace eng
