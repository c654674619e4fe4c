// Runs the game with parsed options; returns the exit code.
#pragma once
#include "app/CommandLine.h"

namespace game {
int runGame(const Options& opts);
}
