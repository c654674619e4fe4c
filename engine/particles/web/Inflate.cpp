// Inflating embedded particle pictures with the engine's own inflater (the browser build has no zlib).
#include "engine/base/Inflate.h"
#include "engine/particles/ParticleDef.h"

namespace eng {

std::optional<std::vector<uint8_t>> inflateZlibOrGzip(const std::vector<uint8_t>& data) {
    if (data.empty()) return std::nullopt;
    return inflateWrapped(data, kMaxInflated);
}

}  // namespace eng
