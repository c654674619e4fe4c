// Inflating embedded particle pictures with zlib (the desktop build).
#include <zlib.h>

#include <array>

#include "engine/particles/ParticleDef.h"

namespace eng {

std::optional<std::vector<uint8_t>> inflateZlibOrGzip(const std::vector<uint8_t>& data) {
    if (data.empty()) return std::nullopt;
    z_stream zs{};
    // 15 window bits + 32: zlib detects a zlib or a gzip header by itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;
    std::vector<uint8_t> out;
    std::array<uint8_t, 16384> chunk;
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
        if (out.size() > kMaxInflated) { rc = Z_MEM_ERROR; break; }
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) { rc = Z_BUF_ERROR; break; }  // cut short
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace eng
