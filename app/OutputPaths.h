// Checks, before a run starts, that every file and folder it will write can be written, so that a bad
// path is one clear line and exit status 4 instead of a lost result at the end (or an abort).
#pragma once
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace game {

// Creates the shots folder and the writable folder if needed. Returns the line to print for the first
// path that cannot be written; nothing when all can.
std::optional<std::string> checkOutputPaths(const Options& o, const std::string& writableFolder);

// Removes the temporary files that runs stopped in the middle of a save left in the writable folder and
// beside this run's own output files (ours only, by their exact names), with a log line each. Returns
// how many went.
int removeLeftoversOfStoppedRuns(const Options& o, const std::string& writableFolder);

}  // namespace game
