/*
 * Gathers the running game into one JSON document and writes it to disk. Control runs from
 * writeStateDump to dumpRun, which reads the director, the global state and the host, system and
 * sound journals, and from there to dumpNode, which walks the running layer's tree. The whole text
 * is built in memory before the output file is opened.
 */
#include "app/StateDump.h"

#include <fstream>

#include "app/Autoplay.h"
#include "app/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/System.h"
#include "platform/Host.h"

namespace game {

// Recurses depth first, so each node's JSON contains its children's. `n` is dereferenced at once
// and must not be null; dumpRun checks the layer before calling.
nlohmann::json dumpNode(eng::Node* n) {
    using nlohmann::json;
    json j;
    j["class"] = n->className();
    auto* sprite = dynamic_cast<eng::Sprite*>(n);
    // The key is present for every node: null marks a node that is no sprite or a sprite without a
    // file name.
    j["file"] = sprite && !sprite->fileName().empty() ? json(sprite->fileName()) : json(nullptr);
    // What a scene shows in words: a label's string, an edit box's typed text and its placeholder.
    if (auto* box = dynamic_cast<eng::EditBox*>(n)) {
        j["text"] = box->text();
        j["placeholder"] = box->placeholder();
    } else if (auto* label = dynamic_cast<eng::Label*>(n)) {
        j["text"] = label->string();
    }
    j["tag"] = n->tag();
    j["pos"] = {n->position().x, n->position().y};
    j["size"] = {n->contentSize().width, n->contentSize().height};
    j["anchor"] = {n->anchorPoint().x, n->anchorPoint().y};
    j["scale"] = {n->scaleX(), n->scaleY()};
    j["rotation"] = n->rotation();
    j["opacity"] = n->opacity();
    j["visible"] = n->isVisible();
    j["z"] = n->localZOrder();
    j["actions"] = n->numberOfRunningActions();
    eng::Rect w = n->worldBoundingBox();
    // Corner and size, not two corners: a box from (10, 20) to (110, 70) gives [10, 20, 100, 50].
    j["world"] = {w.minX(), w.minY(), w.size.width, w.size.height};
    // Starting from an explicit array makes a leaf print [] instead of null.
    json kids = json::array();
    for (eng::Node* c : n->children()) kids.push_back(dumpNode(c));
    j["children"] = std::move(kids);
    return j;
}

nlohmann::json dumpRun(const std::map<int, long>& framesByLevel) {
    using nlohmann::json;
    auto& d = eng::Director::instance();
    json j;
    j["scene"] = runningSceneClass();
    j["time"] = d.time();
    json frames = json::object();
    // JSON keys must be strings, and the object sorts them as text, so code 10 comes before code
    // 2.
    for (auto [code, n] : framesByLevel) frames[std::to_string(code)] = n;
    j["frames_by_level"] = std::move(frames);
    j["state"] = dumpGameState();
    eng::Node* layer = runningLayer();
    j["nodes"] = layer ? dumpNode(layer) : json(nullptr);
    json hostCalls = host::journal();
    json system = json::array();
    for (auto& c : eng::systemJournal()) {
        // The journal's two strings change meaning with the kind: title and text for a message
        // box, url and result otherwise.
        if (c.kind == "messageBox") system.push_back({{"call", "message_box"}, {"title", c.a}, {"text", c.b}});
        else system.push_back({{"call", c.kind}, {"url", c.a}, {"result", c.b}});
    }
    json sounds = json::array();
    for (auto& c : eng::AudioEngine::get().recentCalls())
        sounds.push_back({{"kind", c.kind == eng::AudioCall::Kind::Music ? "music" : "effect"}, {"name", c.name},
                          {"loop", c.loop}, {"id", c.id}, {"started", c.started}});
    j["host"] = {{"calls", hostCalls}, {"system", system}, {"sounds", sounds}};
    j["resources_asked"] = eng::FileUtils::instance().namesAskedFor();
    return j;
}

bool writeStateDump(const std::string& path, const std::map<int, long>& framesByLevel) {
    // Names typed by the player may hold anything; broken UTF-8 is replaced rather than failing.
    std::string text = dumpRun(framesByLevel).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string why;
    // The callback fills the path it is handed, not `path` itself. Its result comes from the
    // stream after the flush, so a failed open, write or flush all report false.
    bool ok = eng::replaceFileWhole(path, [&](const std::string& temporary) {
        std::ofstream out(temporary);
        out << text;
        return static_cast<bool>(out.flush());
    }, &why);
    if (!ok) eng::log::warn("cannot write the state dump " + path + ": " + why);
    return ok;
}

}  // namespace game
