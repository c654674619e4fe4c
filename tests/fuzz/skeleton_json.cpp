// A skeleton file as the figure loader reads it, with a fixed atlas whose regions the seeds name; the
// figure then plays every animation and is drawn.
#include "tests/fuzz/skeleton_common.h"

namespace {

constexpr std::string_view kAtlas =
    "page Fuzzed.png\n"
    "size 256 256\n"
    "region head 0 0 64 80\n"
    "region body 64 0 90 140\n"
    "region arm 160 0 30 100\n"
    "region eyesOpen 0 90 40 16\n"
    "region eyesClosed 0 110 40 8\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFigureScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::playFigure(fuzz::asText(data, size), kAtlas);
    return 0;
}
