// What --dump-state writes: the running scene, the time, every global, the node tree and the host calls.
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Node;
}

namespace game {
nlohmann::json dumpNode(eng::Node* n);
// `framesByLevel`: how many frames the run spent in each level code (levelCodeOfScene), by code.
nlohmann::json dumpRun(const std::map<int, long>& framesByLevel = {});
// Writes the dump; false (and a warning) when the file cannot be written.
bool writeStateDump(const std::string& path, const std::map<int, long>& framesByLevel = {});
}  // namespace game
