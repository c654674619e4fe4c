// Picture decoders and a PNG writer of our own, for builds without SDL_image (the browser). They read
// what the resource pipeline writes and what other tools commonly write: PNG in every colour type and
// bit depth (interlaced too), and baseline JPEG (greyscale or YCbCr, any chroma subsampling, restart
// markers). Progressive and arithmetic-coded JPEG are refused. Damaged files give nullopt.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Image.h"

namespace eng {

// Pictures larger than this on either side are refused before anything is allocated.
inline constexpr int kMaxPictureSide = 16384;

std::optional<Image> decodePng(const std::vector<uint8_t>& bytes, std::string* why = nullptr);
std::optional<Image> decodeJpeg(const std::vector<uint8_t>& bytes, std::string* why = nullptr);
// PNG or JPEG, told apart by the first bytes.
std::optional<Image> decodePicture(const std::vector<uint8_t>& bytes, std::string* why = nullptr);

// An RGBA PNG of `image` in deflate's stored blocks (no compressor needed; the browser build's encodePng).
std::vector<uint8_t> encodePngStored(const Image& image);

}  // namespace eng
