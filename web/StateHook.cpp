// The page's test hook: the running scene, the shared game state and the node tree as JSON (what
// --dump-state writes), read from the page without touching the game's input.
#include <emscripten/emscripten.h>

#include <string>

#include "app/StateDump.h"
#include "engine/scene/Director.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_state() {
    static std::string text;
    nlohmann::json j = game::dumpRun();
    eng::Size frame = eng::Director::instance().frameSize();
    eng::Size design = eng::Director::instance().windowSize();
    j["frame"] = {frame.width, frame.height};
    j["design"] = {design.width, design.height};
    text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}
