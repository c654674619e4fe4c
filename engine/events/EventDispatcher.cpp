/*
 * Routes touches, keys and typed text to listeners found by walking the running scene. A touch is
 * offered around when it begins, and the listeners that claim it are kept under its id in
 * touches_, where later moves, ends and cancels look them up. Handlers may change the scene during
 * delivery, so events go out from a separate list whose entries are checked again before their
 * handler is called. A focused text target takes typed text, and takes Backspace and the release
 * of Enter ahead of the key listeners.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <functional>

namespace eng {

void EventDispatcher::setRoot(Node* root) {
    // Held touches survive only when the same root is set again; text focus is dropped either way.
    if (root != root_) cancelAllTouches();
    root_ = root;
    focused_ = nullptr;
    focusedNode_ = NodeRef();
}

// The listener pointer is only compared here, never followed, because the listener may have been
// destroyed since the claim was made.
bool EventDispatcher::stillThere(const Claim& c) {
    Node* n = c.owner.get();
    if (!n || !n->isRunning() || n->isRemoved()) return false;
    for (auto& l : n->touchListeners())
        if (l.get() == c.listener) return true;
    return false;
}

void EventDispatcher::touchBegan(int id, Vec2 p) {
    if (!root_) return;
    // An id still in use is finished as cancelled, so its old claimants hear about it before the
    // new touch takes over the id.
    if (touches_.count(id)) finish(id, p, true);
    TouchState st;
    st.touch.id = id;
    st.touch.location = st.touch.previous = st.touch.start = p;

    std::vector<Claim> order;
    auto collect = [&](Node* n) {
        for (auto& l : n->touchListeners()) order.push_back({NodeRef(n), l.get()});
    };
    root_->forEachInDrawOrder(collect);
    if (overlay_) overlay_->forEachInDrawOrder(collect);  // drawn last, so asked first
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!stillThere(*it) || !it->listener->isEnabled() || !it->listener->onBegan) continue;
        bool claimed = it->listener->onBegan(st.touch);
        if (!claimed) continue;
        st.claims.push_back(*it);
        if (it->listener->swallowTouches) break;
    }
    // A touch nobody claimed is not stored, so its later moves and its end find no entry and do
    // nothing.
    if (!st.claims.empty()) touches_[id] = std::move(st);
}

void EventDispatcher::touchMoved(int id, Vec2 p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.touch.previous = it->second.touch.location;
    it->second.touch.location = p;
    Touch t = it->second.touch;
    auto claims = it->second.claims;  // a handler may end this touch
    for (auto& c : claims)
        if (stillThere(c) && c.listener->isEnabled() && c.listener->onMoved) c.listener->onMoved(t);
}

void EventDispatcher::touchEnded(int id, Vec2 p) { finish(id, p, false); }

void EventDispatcher::touchCancelled(int id) {
    auto it = touches_.find(id);
    if (it != touches_.end()) finish(id, it->second.touch.location, true);
}

void EventDispatcher::finish(int id, Vec2 p, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    TouchState st = std::move(it->second);
    // Erased before any handler runs, so a handler that calls back in finds the id free and cannot
    // finish the same touch twice.
    touches_.erase(it);
    st.touch.previous = st.touch.location;
    st.touch.location = p;
    for (auto& c : st.claims) {
        if (!stillThere(c) || !c.listener->isEnabled()) continue;
        // A listener without onCancelled hears a cancel through onEnded, so that it can still let
        // go.
        auto& fn = cancelled ? (c.listener->onCancelled ? c.listener->onCancelled : c.listener->onEnded)
                             : c.listener->onEnded;
        if (fn) fn(st.touch);
    }
}

void EventDispatcher::cancelHeldTouches() {
    // The ids are copied first because finish() erases from touches_, which would break a loop
    // running over the map.
    std::vector<int> ids;
    for (auto& [id, st] : touches_) ids.push_back(id);
    for (int id : ids) touchCancelled(id);
}

void EventDispatcher::cancelAllTouches() {
    // The scene is going: its listeners hear nothing more, not even the cancel.
    touches_.clear();
}

// Key listeners hear every key, front to back, as long as their node is in the running scene.
void EventDispatcher::forEachKeyListener(const std::function<void(KeyListener&)>& fn) {
    std::vector<std::pair<NodeRef, KeyListener*>> all;
    // Walks only the scene, not the overlay. Callers must have checked that root_ is set.
    root_->forEachInDrawOrder([&](Node* n) {
        for (auto& l : n->keyListeners()) all.emplace_back(NodeRef(n), l.get());
    });
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Node* n = it->first.get();
        if (!n || !n->isRunning()) continue;
        auto& ls = n->keyListeners();
        if (std::none_of(ls.begin(), ls.end(), [&](auto& l) { return l.get() == it->second; })) continue;
        if (it->second->isEnabled()) fn(*it->second);
    }
}

void EventDispatcher::keyPressed(KeyCode k) {
    if (!root_) return;
    // Only the release deletes, in keyReleased, so one full press removes one character and
    // listeners see neither half.
    if (focusedText() && k == KeyCode::Backspace) return;
    forEachKeyListener([k](KeyListener& l) {
        if (l.onKeyPressed) l.onKeyPressed(k);
    });
}

void EventDispatcher::keyReleased(KeyCode k) {
    if (!root_) return;
    if (TextInputTarget* t = focusedText()) {
        if (k == KeyCode::Backspace) { t->deleteBackward(); return; }
        if (k == KeyCode::Enter) { t->returnPressed(); return; }
    }
    forEachKeyListener([k](KeyListener& l) {
        if (l.onKeyReleased) l.onKeyReleased(k);
    });
}

void EventDispatcher::focusText(TextInputTarget* target) {
    focused_ = target;
    focusedNode_ = NodeRef(target ? target->textInputNode() : nullptr);
}

void EventDispatcher::unfocusText(TextInputTarget* target) {
    // A late call from a target that has already lost the focus must not take it from the new one.
    if (focused_ == target) {
        focused_ = nullptr;
        focusedNode_ = NodeRef();
    }
}

// Goes by the node first: without a running node there is no target, and focused_ is not handed
// out.
TextInputTarget* EventDispatcher::focusedText() const {
    Node* n = focusedNode_.get();
    if (!focused_ || !n || !n->isRunning()) return nullptr;
    return focused_;
}

void EventDispatcher::textInput(const std::string& utf8) {
    if (TextInputTarget* t = focusedText()) t->insertText(utf8);
}

void EventDispatcher::textComposition(const std::string& utf8) {
    if (TextInputTarget* t = focusedText()) t->setComposition(utf8);
}

}  // namespace eng
