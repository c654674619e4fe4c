// An atlas file as the figure loader reads it: parsed alone, then used by a fixed skeleton whose
// attachments name regions the seeds have, and the figure played and drawn.
#include "engine/skeleton/Atlas.h"
#include "tests/fuzz/skeleton_common.h"

namespace {

constexpr std::string_view kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "hips", "parent": "root", "y": 120},
            {"name": "head", "parent": "hips", "y": 90}],
  "slots": [{"name": "body", "bone": "hips", "attachment": "body"},
            {"name": "head", "bone": "head", "attachment": "head"},
            {"name": "eyes", "bone": "head", "attachment": "eyesOpen"}],
  "attachments": {
    "body": {"body": {"y": 40}},
    "head": {"head": {"y": 30, "rotation": 5}},
    "eyes": {"eyesOpen": {"y": 35}, "eyesClosed": {"region": "eyesClosed", "y": 35}}
  },
  "animations": {
    "blink": {"duration": 1,
              "slots": {"eyes": {"attachment": [{"time": 0.5, "name": "eyesClosed"}, {"time": 0.6, "name": "eyesOpen"}]}},
              "bones": {"head": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 8, "curve": "smooth"}]}}}
  }
})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFigureScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (auto atlas = eng::parseAtlas(fuzz::asText(data, size), error)) {
        for (const auto& region : atlas->regions) atlas->findRegion(region.name);
    }
    fuzz::playFigure(kSkeleton, fuzz::asText(data, size));
    return 0;
}
