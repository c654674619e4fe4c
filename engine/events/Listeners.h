// Input listeners. A listener belongs to a node and only hears input while that node is part of the
// running scene; it is never called for a removed node, and works again when the node is re-added.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;       // design (window) coordinates, y up
    Vec2 previous;       // location at the previous event of this touch
    Vec2 start;          // location when it began
};

class TouchListener {
public:
    static std::unique_ptr<TouchListener> create() { return std::make_unique<TouchListener>(); }
    // Began returns whether this listener claims the touch; only claimed touches bring moved/ended.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved, onEnded, onCancelled;
    // A claimed, swallowing listener hides the touch from the listeners behind it.
    bool swallowTouches = false;
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    void setSwallowTouches(bool s) { swallowTouches = s; }
    Node* owner() const { return owner_; }
private:
    bool enabled_ = true;
    Node* owner_ = nullptr;
    friend class Node;
};

enum class KeyCode { Unknown, Back, Escape, Backspace, Enter, Left, Right, Up, Down, Space, Tab, Delete, Home, End };

class KeyListener {
public:
    static std::unique_ptr<KeyListener> create() { return std::make_unique<KeyListener>(); }
    std::function<void(KeyCode)> onKeyPressed, onKeyReleased;
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    Node* owner() const { return owner_; }
private:
    bool enabled_ = true;
    Node* owner_ = nullptr;
    friend class Node;
};

// Something that takes typed text while focused (edit boxes).
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void setComposition(const std::string& utf8) {}
    virtual void returnPressed() {}
    virtual Node* textInputNode() = 0;  // the node whose removal ends the focus
};

}  // namespace eng
