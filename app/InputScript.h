// Input as JSON lines, for --replay and --record. Each line has "t" (seconds of game time since launch)
// and one of: {"touch": "down"|"move"|"up", "x", "y"} in design window coordinates (768 x 1024, origin
// bottom-left, y up), {"key": "back"}, {"key": "backspace"}, {"text": "..."}.
#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Window.h"

namespace game {

struct ScriptedInput {
    double t = 0;
    eng::InputEvent::Type type = eng::InputEvent::Type::TouchDown;
    eng::Vec2 design;
    eng::KeyCode key = eng::KeyCode::Unknown;
    std::string text;
};

// Reads a replay file; a malformed line is skipped with one warning naming its line number.
std::vector<ScriptedInput> loadReplay(const std::string& path);
std::vector<ScriptedInput> parseReplay(const std::string& text);

// Feeds the inputs whose time has come into the director, as frame pixels.
class ReplayFeeder {
public:
    explicit ReplayFeeder(std::vector<ScriptedInput> inputs) : inputs_(std::move(inputs)) {}
    void feed(double now);
    bool done() const { return next_ >= inputs_.size(); }
private:
    std::vector<ScriptedInput> inputs_;
    size_t next_ = 0;
};

// Writes what the player does, one JSON line per event.
class InputRecorder {
public:
    explicit InputRecorder(const std::string& path);
    void onInput(const eng::InputEvent& e, eng::Vec2 design, double now);
    bool ok() const { return static_cast<bool>(out_); }
private:
    std::ofstream out_;
};

}  // namespace game
