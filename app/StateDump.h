// What --dump-state writes: the running scene, the time, every global, the node tree and the host calls.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Node;
}

namespace game {
nlohmann::json dumpNode(eng::Node* n);
nlohmann::json dumpRun();
// Writes the dump; false (and a warning) when the file cannot be written.
bool writeStateDump(const std::string& path);
}  // namespace game
