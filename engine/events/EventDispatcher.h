// Delivers touches, keys and typed text to the listeners of the running scene. Touch listeners hear a
// new touch front to back (the node drawn last first); a claimed touch brings its moved/ended events to
// the listeners that claimed it, as long as their node is still in the running scene and they are enabled.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/events/Listeners.h"
#include "engine/scene/Node.h"

namespace eng {

class EventDispatcher {
public:
    void setRoot(Node* root);
    Node* root() const { return root_; }
    // Nodes drawn over every scene (the host's overlays); their listeners hear touches first.
    void setOverlayRoot(Node* overlay) { overlay_ = overlay; }

    void touchBegan(int id, Vec2 design);
    void touchMoved(int id, Vec2 design);
    void touchEnded(int id, Vec2 design);
    void touchCancelled(int id);
    void cancelAllTouches();
    // Ends every touch in progress as cancelled: its listeners hear the cancel (or the end).
    void cancelHeldTouches();
    size_t activeTouches() const { return touches_.size(); }

    void keyPressed(KeyCode k);
    void keyReleased(KeyCode k);

    // Typed text goes to the focused target; while one is focused, Backspace deletes instead of going back.
    void focusText(TextInputTarget* target);
    void unfocusText(TextInputTarget* target);
    TextInputTarget* focusedText() const;
    void textInput(const std::string& utf8);
    void textComposition(const std::string& utf8);

private:
    struct Claim {
        NodeRef owner;
        TouchListener* listener;
    };
    struct TouchState {
        Touch touch;
        std::vector<Claim> claims;
    };
    static bool stillThere(const Claim& c);
    void forEachKeyListener(const std::function<void(KeyListener&)>& fn);
    void finish(int id, Vec2 design, bool cancelled);

    Node* root_ = nullptr;
    Node* overlay_ = nullptr;
    std::map<int, TouchState> touches_;
    TextInputTarget* focused_ = nullptr;
    NodeRef focusedNode_;
};

}  // namespace eng
