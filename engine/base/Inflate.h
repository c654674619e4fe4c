// Deflate decompression of our own, for builds without zlib (the browser): raw deflate streams, and
// the zlib and gzip wrappers around them. Every length and distance is checked against the input and
// the output so far; damaged data gives nullopt, never a read outside the buffers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

// A raw deflate stream. Output beyond `maxOut` bytes counts as damage (a bomb, or not our data).
std::optional<std::vector<uint8_t>> inflateRaw(const uint8_t* data, size_t size, size_t maxOut);
// A zlib stream (header, deflate, Adler-32 checked) or a gzip member (header, deflate, CRC-32 checked),
// told apart by their first bytes.
std::optional<std::vector<uint8_t>> inflateWrapped(const std::vector<uint8_t>& data, size_t maxOut);

uint32_t adler32(const uint8_t* data, size_t size, uint32_t start = 1);
uint32_t crc32(const uint8_t* data, size_t size, uint32_t start = 0);

}  // namespace eng
