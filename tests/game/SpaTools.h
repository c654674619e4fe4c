// The tool numbers of the two spa designs, as their panels are laid out.
#pragma once

namespace bridetools {
enum : int {
    kMaskBowl = 0, kMaskBrush = 1, kShower = 2, kTowel = 3, kRoseBowl = 4, kRoseBrush = 5, kSteamer = 6,
    kCucumberPlate = 7, kSliceLeft = 8, kSliceRight = 9, kTweezers = 10, kSpray = 11,
};
}  // namespace bridetools

namespace groomtools {
enum : int {
    kMaskBowl = 0, kMaskBrush = 1, kShower = 2, kTowel = 3, kClayBowl = 4, kClayBrush = 5, kSteamer = 6,
    kCucumberPlate = 7, kSliceLeft = 8, kSliceRight = 9, kEarRemover = 10, kSpray = 11, kThirdBowl = 12,
    kThirdBrush = 13, kTrimmer = 14,
};
}  // namespace groomtools
