/*
 * Reads timed inputs from JSON lines, plays them into the director's queue and writes live input
 * in the same form. Replay text becomes a list sorted by time, which ReplayFeeder hands over as
 * the clock advances. Positions stay in design coordinates until they are fed, so a recording does
 * not depend on the frame size.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// Checks each type before reading it, because the JSON library throws on a mismatch; an unusable
// line gives nullopt. Touch is tried first, then key, then text, so a line with several is read as
// the first of them.
std::optional<ScriptedInput> parseLine(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("t") || !j["t"].is_number()) return std::nullopt;
    ScriptedInput in;
    in.t = j["t"].get<double>();
    if (!std::isfinite(in.t) || in.t < 0) return std::nullopt;
    if (j.contains("touch")) {
        if (!j["touch"].is_string() || !j.contains("x") || !j.contains("y") || !j["x"].is_number() || !j["y"].is_number())
            return std::nullopt;
        std::string phase = j["touch"];
        if (phase == "down") in.type = eng::InputEvent::Type::TouchDown;
        else if (phase == "move") in.type = eng::InputEvent::Type::TouchMove;
        else if (phase == "up") in.type = eng::InputEvent::Type::TouchUp;
        else return std::nullopt;
        double x = j["x"].get<double>(), y = j["y"].get<double>();
        // Tested before the clamp, which cannot bring a NaN into range.
        if (std::isnan(x) || std::isnan(y)) return std::nullopt;
        // Far outside the window is only far outside: the director puts it on the frame's edge. Bounded
        // here so that the narrowing to float stays defined.
        constexpr double kFar = 1e7;
        in.design = {static_cast<float>(std::clamp(x, -kFar, kFar)), static_cast<float>(std::clamp(y, -kFar, kFar))};
        return in;
    }
    if (j.contains("key")) {
        if (!j["key"].is_string()) return std::nullopt;
        std::string k = j["key"];
        // A key line stands for a whole press: only the release is stored, and feed puts the
        // matching KeyDown in front of it.
        in.type = eng::InputEvent::Type::KeyUp;
        if (k == "back") in.key = eng::KeyCode::Back;
        else if (k == "backspace") in.key = eng::KeyCode::Backspace;
        else return std::nullopt;
        return in;
    }
    if (j.contains("text") && j["text"].is_string()) {
        in.type = eng::InputEvent::Type::Text;
        in.text = j["text"];
        return in;
    }
    return std::nullopt;
}

}  // namespace

std::vector<ScriptedInput> parseReplay(const std::string& text) {
    std::vector<ScriptedInput> out;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines are skipped, so a warning gives the line's real place in the
        // file.
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions switched off, bad JSON comes back as a discarded value and costs only
        // its own line.
        auto j = nlohmann::json::parse(line, nullptr, false);
        auto in = j.is_discarded() ? std::nullopt : parseLine(j);
        if (!in) {
            eng::log::warn("replay line " + std::to_string(number) + " is not an input; skipped");
            continue;
        }
        out.push_back(*in);
    }
    // Stable, so inputs with equal times keep their file order and a "down" is not moved behind
    // its "up".
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.t < b.t; });
    return out;
}

std::vector<ScriptedInput> loadReplay(const std::string& path) {
    std::error_code ec;
    // Tested first because some systems let a folder be opened like a file. With the error code, a
    // failed test does not throw and falls through to the open below.
    if (std::filesystem::is_directory(path, ec)) {
        eng::log::warn("the replay file " + path + " is a folder; playing without input");
        return {};
    }
    std::ifstream in(path);
    if (!in) {
        eng::log::warn("cannot read the replay file " + path);
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseReplay(ss.str());
}

// next_ only moves forward, so an input is sent once; after a long frame all that are due go out
// in one call, in order.
void ReplayFeeder::feed(double now) {
    auto& d = eng::Director::instance();
    // A small tolerance so an event at t lands in the frame that starts at t.
    while (next_ < inputs_.size() && inputs_[next_].t <= now + 1e-6) {
        const ScriptedInput& in = inputs_[next_++];
        eng::InputEvent e{in.type, 0, eng::designToFrame(in.design, d.frameSize(), d.windowSize()), in.key, in.text};
        if (in.type == eng::InputEvent::Type::KeyUp) d.queueInput({eng::InputEvent::Type::KeyDown, 0, {}, in.key});
        d.queueInput(e);
    }
}

InputRecorder::InputRecorder(const std::string& path) : out_(path) {
    if (!out_) eng::log::warn("cannot write the record file " + path);
}

void InputRecorder::onInput(const eng::InputEvent& e, eng::Vec2 design, double now) {
    if (!out_) return;
    using T = eng::InputEvent::Type;
    nlohmann::json j{{"t", now}};
    switch (e.type) {
        case T::TouchDown: j["touch"] = "down"; break;
        case T::TouchMove: j["touch"] = "move"; break;
        case T::TouchUp: j["touch"] = "up"; break;
        // Only the release is recorded, since replay adds the press itself. Escape and Back are
        // both written as "back", so either one replays as Back.
        case T::KeyUp:
            if (e.key == eng::KeyCode::Escape || e.key == eng::KeyCode::Back) j["key"] = "back";
            else if (e.key == eng::KeyCode::Backspace) j["key"] = "backspace";
            else return;
            break;
        case T::Text: j["text"] = e.text; break;
        default: return;
    }
    if (j.contains("touch")) {
        j["x"] = design.x;
        j["y"] = design.y;
    }
    // Typed text with invalid UTF-8 gets replacement characters here instead of making dump throw.
    out_ << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // Flushed line by line, so a run that stops abruptly still leaves its inputs up to that point
    // in the file.
    out_.flush();
}

}  // namespace game
