// Runs the game with parsed options; returns the exit code.
#pragma once
#include <string>
#include "app/CommandLine.h"

namespace game {
// Exit codes: 0 done, 2 a --scene code with no scene, 3 autoplay did not reach its end.
int runGame(const Options& opts);
// The codes whose scene exists, in table order ("0, 5, 6, ...").
std::string builtLevelCodes();
}
