// A picture file (PNG or JPEG, told apart by its bytes) loaded the way sprites get theirs: by name
// through the texture cache, decoded and uploaded to the null render device.
#include <zlib.h>

#include <cstring>

#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kFileName = "Fuzzed.png";
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t readBigEndian(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// A mutated PNG chunk almost always fails its checksum, and the decoder then stops before looking at
// what changed; the checksums are made right again so the mutations reach the chunk's contents.
void fixPngChecksums(uint8_t* data, size_t size) {
    if (size < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0) return;
    size_t at = sizeof kPngSignature;
    while (at + 12 <= size) {
        const uint32_t length = readBigEndian(data + at);
        if (length > size - at - 12) return;
        const uint32_t crc = static_cast<uint32_t>(::crc32(0, data + at + 4, length + 4));
        uint8_t* out = data + at + 8 + length;
        out[0] = static_cast<uint8_t>(crc >> 24), out[1] = static_cast<uint8_t>(crc >> 16);
        out[2] = static_cast<uint8_t>(crc >> 8), out[3] = static_cast<uint8_t>(crc);
        at += 12 + length;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    fixPngChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::removeScratchFolderAtExit();
    eng::FileUtils::instance().setSearchPaths({fuzz::scratchFolder().string()});
    static eng::Harness harness({768, 1024, false, true});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeResource(kFileName, data, size);
    auto& cache = eng::TextureCache::instance();
    auto texture = cache.get(kFileName);
    // A picture that did not decode is the placeholder, never nothing.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) __builtin_trap();
    cache.removeAll();
    return 0;
}
