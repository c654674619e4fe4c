/*
 * Implements the node tree: ownership, draw order, transforms, actions, timers and drawing. A
 * parent owns its children in owned_ and keeps a second list, childOrder_, sorted by z and then by
 * arrival, which stepping, drawing and lookups follow. Callbacks may change the tree or stop
 * things in the middle of a step, so nothing is erased under a running loop: actions and timers
 * are only marked and swept once stepping_ is back to zero, and removed subtrees wait in the
 * graveyard until purgeRemoved frees them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/events/Listeners.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// Ever-growing stamp that breaks ties between siblings of equal z.
uint64_t nextArrival() { static uint64_t n = 0; return ++n; }
std::vector<std::unique_ptr<Node>>& graveyard() { static std::vector<std::unique_ptr<Node>> g; return g; }
Size& designSizeRef() { static Size s{768, 1024}; return s; }

}  // namespace

Size designSize() { return designSizeRef(); }
void setDesignSize(Size s) { designSizeRef() = s; }

// Holds the node's shared self_ cell weakly, so it never keeps a node alive. A removed node is
// still returned by get until the purge destroys it.
NodeRef::NodeRef(Node* n) { if (n) ref_ = n->self_; }
Node* NodeRef::get() const {
    auto s = ref_.lock();
    return s ? *s : nullptr;
}

Node::Node() : self_(std::make_shared<Node*>(this)) {}

Node::~Node() {
    *self_ = nullptr;
    // The actions are marked without calling stop(), as their target is already being destroyed.
    for (auto& a : actions_) a->stopped = true;
    // children go with owned_
}

// ---- tree ----
Node* Node::addChildNode(std::unique_ptr<Node> child, int z, bool zGiven) {
    if (!child) return nullptr;
    if (child->parent_) {
        log::error("node added to a second parent; ignoring");
        return nullptr;
    }
    Node* c = child.get();
    // Without a given z the child keeps the one it already has.
    if (zGiven) c->z_ = z;
    c->parent_ = this;
    c->removed_ = false;
    c->arrival_ = nextArrival();
    owned_.push_back(std::move(child));
    insertInDrawOrder(c);
    // The child is fully linked by now, so its onEnter can use the parent. Under a parent that is
    // not running, it enters later with that parent.
    if (running_) c->onEnter();
    return c;
}

void Node::sortChild(Node* c) {
    // The child's z has already changed, so the list may be out of order until it is taken out;
    // the binary search needs a sorted list.
    std::erase(childOrder_, c);
    insertInDrawOrder(c);
}

void Node::insertInDrawOrder(Node* c) {
    auto before = [](Node* a, Node* b) { return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_; };
    // Most children arrive last at their z: appending keeps adding n children O(n), not O(n^2).
    if (childOrder_.empty() || !before(c, childOrder_.back())) {
        childOrder_.push_back(c);
        return;
    }
    // With siblings at z 0, 0 and 5, a new child at z 0 goes in just before the 5.
    childOrder_.insert(std::upper_bound(childOrder_.begin(), childOrder_.end(), c, before), c);
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) {
        // A fresh stamp puts the node in front of siblings already at the new z; setting the same
        // z again returned above and leaves its place alone.
        arrival_ = nextArrival();
        parent_->sortChild(this);
    }
}

// Hands ownership to the caller, or gives null when the node is not a direct child. Actions and
// timers are left as they are, which is what sets detaching apart from removeChild.
std::unique_ptr<Node> Node::takeChild(Node* child) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == child; });
    if (it == owned_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    owned_.erase(it);
    std::erase(childOrder_, child);
    // parent_ is cleared only afterwards, so onExit can still reach the parent.
    if (child->running_) child->onExit();
    child->parent_ = nullptr;
    return out;
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    auto owned = takeChild(child);
    if (!owned) return;
    // Everything the subtree runs stops now; the memory goes at the end of the frame.
    owned->forEachInDrawOrder([](Node* n) {
        // The mark makes runAction and schedule refuse from here on and ends a stepSelf loop in
        // progress on this node. onExit has already run, so whatever it started is stopped here
        // too.
        n->removed_ = true;
        n->stopAllActions();
        n->unscheduleAll();
        n->updateScheduled_ = false;
    });
    graveyard().push_back(std::move(owned));
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChildByTag(int tag) {
    if (Node* c = childByTag(tag)) removeChild(c);
}

void Node::removeAllChildren() {
    // removeChild edits childOrder_, so the loop needs its own copy; a child that an earlier
    // onExit already removed fails the parent check there.
    auto copy = childOrder_;
    for (Node* c : copy) removeChild(c);
}

std::unique_ptr<Node> Node::detachFromParent() {
    if (!parent_) return nullptr;
    return parent_->takeChild(this);
}

// Looks at direct children only; when several share the tag, the one earliest in draw order wins.
Node* Node::childByTag(int tag) const {
    for (Node* c : childOrder_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    for (Node* c : childOrder_)
        if (c->name_ == name) return c;
    return nullptr;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::purgeRemoved() {
    // Freeing a node may free others (children); swap out first so re-entrant removal stays safe.
    while (!graveyard().empty()) {
        auto batch = std::move(graveyard());
        graveyard().clear();
        batch.clear();
    }
}

// ---- transforms ----
Affine Node::localTransform() const {
    refreshContent();
    Vec2 ap{anchor_.x * size_.width, anchor_.y * size_.height};
    double rad = -rot_ * std::numbers::pi / 180.0;  // clockwise on screen
    float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    // When the anchor is ignored, pos_ places the corner of the unscaled box, yet scaling and
    // rotation still turn about the anchor. A 768 x 1024 layer at 0,0 with anchor 0.5 has its
    // origin at 384,512; at scale 2 the offset below is -768,-1024, so tx is -384 and ty -512.
    Vec2 origin = ignoreAnchor_ ? pos_ + ap : pos_;
    Affine m{c * sx_, s * sx_, -s * sy_, c * sy_, 0, 0};
    // m has no translation yet, so this is purely the scaled and rotated way from the anchor to
    // the corner.
    Vec2 off = m.apply(-ap);
    m.tx = origin.x + off.x;
    m.ty = origin.y + off.y;
    return m;
}

Affine Node::worldTransform() const {
    Affine m = localTransform();
    for (const Node* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

Rect Node::boundingBox() const {
    Affine m = localTransform();
    return m.applyToRect(Rect(0, 0, size_.width, size_.height));
}

Rect Node::worldBoundingBox() const {
    Affine m = worldTransform();
    return m.applyToRect(Rect(0, 0, size_.width, size_.height));
}

// ---- actions ----
Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    if (removed_) return nullptr;  // a removed node runs nothing again
    Action* a = action.get();
    // Stored before it starts, so the node already owns it if starting it calls back into the
    // node.
    actions_.push_back(std::move(action));
    a->startWithTarget(this);
    return a;
}

void Node::sweepActions() {
    // stepSelf walks actions_ by index, and erasing during that walk would shift entries under it.
    if (stepping_ == 0) std::erase_if(actions_, [](auto& a) { return a->stopped; });
}

void Node::stopAction(Action* action) {
    for (auto& a : actions_)
        if (a.get() == action && !a->stopped) {
            // Marked first, so a stop request made from inside stop() does not run it twice.
            a->stopped = true;
            a->stop();
        }
    sweepActions();
}

// Stops just the oldest running action with this tag, whereas unschedule ends every timer with its
// key.
void Node::stopActionByTag(int tag) {
    for (auto& a : actions_)
        if (!a->stopped && a->tag() == tag) {
            a->stopped = true;
            a->stop();
            break;
        }
    sweepActions();
}

void Node::stopAllActions() {
    // The size is read again each time round, so an action added by a stop() call is stopped as
    // well.
    for (size_t i = 0; i < actions_.size(); ++i) {
        Action* a = actions_[i].get();
        if (a->stopped) continue;
        a->stopped = true;
        a->stop();
    }
    sweepActions();
}

Action* Node::actionByTag(int tag) const {
    for (auto& a : actions_)
        if (!a->stopped && a->tag() == tag) return a.get();
    return nullptr;
}

size_t Node::numberOfRunningActions() const {
    return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(), [](auto& a) { return !a->stopped; }));
}

// ---- scheduling ----
void Node::schedule(Callback fn, const std::string& key, float interval, int repeat, float delay) {
    if (removed_) return;
    // A live timer with this key is changed in place and keeps its elapsed time and started state.
    // Dead ones are passed over, so a one-shot callback can schedule itself anew under its own
    // key.
    for (auto& t : timers_)
        if (t->key == key && !t->dead) {
            t->fn = std::move(fn);
            t->interval = interval;
            t->repeatsLeft = repeat;
            t->delay = delay;
            return;
        }
    auto t = std::make_unique<Timer>();
    t->key = key;
    t->fn = std::move(fn);
    t->interval = interval;
    t->repeatsLeft = repeat;
    t->delay = delay;
    timers_.push_back(std::move(t));
}

void Node::scheduleOnce(std::function<void()> fn, float delay, const std::string& key) {
    // Zero repeats means a single call: with a delay of 0.5 and steps of 0.2 it comes on the third
    // step, at 0.6.
    schedule([fn = std::move(fn)](float) { fn(); }, key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    for (auto& t : timers_)
        if (t->key == key) t->dead = true;
    if (stepping_ == 0) std::erase_if(timers_, [](auto& t) { return t->dead; });
}

void Node::unscheduleAll() {
    for (auto& t : timers_) t->dead = true;
    if (stepping_ == 0) timers_.clear();
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](auto& t) { return t->key == key && !t->dead; });
}

void Node::stepSelf(float dt) {
    // A depth count rather than a flag, so that only the outermost step sweeps.
    ++stepping_;
    // Actions added during this loop lie past n and get their first step next frame.
    size_t n = actions_.size();
    for (size_t i = 0; i < n && !removed_; ++i) {
        Action* a = actions_[i].get();
        if (a->stopped) continue;
        a->step(dt);
        // The action may have been stopped from within its own step, in which case stop() has been
        // dealt with already.
        if (!a->stopped && a->isDone()) {
            a->stopped = true;
            a->stop();
        }
    }
    size_t nt = timers_.size();
    for (size_t i = 0; i < nt && !removed_; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead) continue;
        t->elapsed += dt;
        // The first call waits for the delay alone, not the interval: with delay 0 and interval 1
        // it comes on the first step, the second a full second later.
        if (!t->started) {
            if (t->elapsed < t->delay) continue;
            t->started = true;
            t->elapsed = 0;
        } else if (t->elapsed < t->interval) {
            continue;
        } else {
            // The overshoot carries over, so the rhythm does not drift: interval 1 reached at 1.05
            // leaves 0.05. Calls missed in a long step are not made up: interval 0.1 and a step of
            // 0.25 give one call.
            t->elapsed = t->interval > 0 ? std::fmod(t->elapsed, t->interval) : 0;
        }
        // A repeat count of 2 gives three calls, as the counter goes 2, 1, 0 and the call made at
        // 0 is the last. A negative count is never lowered and runs until unscheduled.
        if (t->repeatsLeft == 0) t->dead = true;
        else if (t->repeatsLeft > 0) --t->repeatsLeft;
        auto fn = t->fn;  // the callback may reschedule under the same key
        fn(t->interval > 0 ? t->interval : dt);
    }
    if (updateScheduled_ && !removed_) update(dt);
    --stepping_;
    if (stepping_ == 0) {
        std::erase_if(actions_, [](auto& a) { return a->stopped; });
        std::erase_if(timers_, [](auto& t) { return t->dead; });
    }
}

void Node::stepTree(Node* root, float dt) {
    // Children are stepped from a snapshot, so changes made by callbacks take effect next frame; a
    // node removed meanwhile is skipped (it is still in memory until the frame ends).
    thread_local std::vector<Node*> stack;
    root->stepSelf(dt);
    if (root->removed_) return;
    // Recursive calls share one stack: each level uses its own stretch from begin to end and cuts
    // the stack back when done, which saves an allocation per node.
    size_t begin = stack.size();
    stack.insert(stack.end(), root->childOrder_.begin(), root->childOrder_.end());
    size_t end = stack.size();
    for (size_t i = begin; i < end; ++i) {
        // Indexed afresh each time, because a deeper call may grow the vector and move its
        // storage.
        Node* c = stack[i];
        if (c->parent_ != root || c->removed_) continue;
        stepTree(c, dt);
    }
    stack.resize(begin);
}

// ---- input ----
TouchListener* Node::addTouchListener(std::unique_ptr<TouchListener> l) {
    l->owner_ = this;
    touchListeners_.push_back(std::move(l));
    return touchListeners_.back().get();
}

KeyListener* Node::addKeyListener(std::unique_ptr<KeyListener> l) {
    l->owner_ = this;
    keyListeners_.push_back(std::move(l));
    return keyListeners_.back().get();
}

// Listeners are disabled rather than freed while input is being dispatched; the dispatcher checks the
// owner, so a removed listener is simply never found again.
void Node::removeTouchListener(TouchListener* l) {
    std::erase_if(touchListeners_, [&](auto& p) { return p.get() == l; });
}
void Node::removeKeyListener(KeyListener* l) {
    std::erase_if(keyListeners_, [&](auto& p) { return p.get() == l; });
}

// ---- lifecycle ----
void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks enters at once;
    // the check below then keeps it from entering twice.
    running_ = true;
    auto copy = childOrder_;
    for (Node* c : copy)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    auto copy = childOrder_;
    // Children leave first, the reverse of onEnter, while this node still counts as running.
    for (Node* c : copy)
        if (c->parent_ == this && c->running_) c->onExit();
    running_ = false;
}

void Node::forEachInDrawOrder(const std::function<void(Node*)>& fn) {
    size_t i = 0;
    // Children with negative z come before the node itself, the rest after it: z -1, 0 and 3 give
    // -1, self, 0, 3. The live list is walked, so fn must not add or remove children.
    for (; i < childOrder_.size() && childOrder_[i]->z_ < 0; ++i) childOrder_[i]->forEachInDrawOrder(fn);
    fn(this);
    for (; i < childOrder_.size(); ++i) childOrder_[i]->forEachInDrawOrder(fn);
}

void Node::visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, bool parentCascades) {
    if (!visible_) return;
    Affine world = parentWorld * localTransform();
    // The parent decides whether its opacity carries down. With 128 on both, 128 * 128 / 255 gives
    // 64; without cascading the child shows its own 128.
    uint8_t shown = parentCascades ? static_cast<uint8_t>(opacity_ * parentOpacity / 255) : opacity_;
    size_t i = 0;
    for (; i < childOrder_.size() && childOrder_[i]->z_ < 0; ++i)
        childOrder_[i]->visit(r, world, shown, cascadeOpacity_);
    draw(r, world, shown);
    for (; i < childOrder_.size(); ++i) childOrder_[i]->visit(r, world, shown, cascadeOpacity_);
}

// The size is copied once at construction. Ignoring the centred anchor lets a position of 0,0 fill
// the design area, while scaling still works about the middle.
Layer::Layer() {
    setContentSize(designSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

Scene::Scene() {
    setContentSize(designSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

std::unique_ptr<LayerColor> LayerColor::create(Color4B c, Size s) {
    auto l = std::make_unique<LayerColor>();
    l->fill_ = c;
    l->setContentSize(s);
    // Alpha is held as the node's opacity, so it reaches draw through shown, combined with the
    // parent's where that cascades.
    l->setOpacity(c.a);
    l->setColor({c.r, c.g, c.b});
    return l;
}

void LayerColor::draw(Renderer& r, const Affine& world, uint8_t shown) {
    Size s = contentSize();
    Color3B c = color();
    uint8_t a = shown;
    // Textures and vertices are premultiplied, so colour is scaled by alpha: 200 at alpha 128
    // becomes 100.
    auto pm = [a](uint8_t v) { return static_cast<uint8_t>(v * a / 255); };
    Vertex v[4];
    Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = world.apply(corners[i]);
        v[i] = {p.x, p.y, 0.5f, 0.5f, pm(c.r), pm(c.g), pm(c.b), a};
    }
    // The white texture is kept between frames and fetched again once the device it was made on is
    // gone, as its handle would then mean nothing.
    if (!white_ || !white_->isCurrent()) white_ = Texture::white();
    r.quad(white_->handle(), BlendFunc::normal(), v, true);
}

}  // namespace eng
