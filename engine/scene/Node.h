// The scene graph. A node owns its children, its actions, its scheduled callbacks and its input
// listeners; all of them go with it. A removed node is detached at once (so nothing reaches it again)
// and freed at the end of the frame, so removing a node from inside its own callback or handler is safe.
//
// Enter/exit order: when a subtree joins the running scene, the parent's onEnter runs before its
// children's; on leaving, children's onExit run before the parent's. Replacing a scene runs the old
// scene's onExit (all of it) before the new scene's onEnter.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Action;
class Renderer;
class Node;
class TouchListener;
class KeyListener;

// A reference that turns null when its node is freed (for actions that target another node).
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(Node* n);
    Node* get() const;
    explicit operator bool() const { return get() != nullptr; }
private:
    std::weak_ptr<Node*> ref_;
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }
    virtual const char* className() const { return "Node"; }

    // ---- tree ----
    template <class T>
    T* addChild(std::unique_ptr<T> child) { return static_cast<T*>(addChildNode(std::move(child), 0, false)); }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z) { return static_cast<T*>(addChildNode(std::move(child), z, true)); }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z, int tag) {
        T* c = addChild(std::move(child), z);
        c->setTag(tag);
        return c;
    }
    // Detaches and frees the node at the end of the frame (its actions, timers and listeners stop now).
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    // Detaches and hands over ownership (to move a node elsewhere); actions and listeners stay with it
    // and resume when it is added again.
    std::unique_ptr<Node> detachFromParent();

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return childOrder_; }
    size_t childCount() const { return childOrder_.size(); }
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;
    bool isRunning() const { return running_; }
    bool isRemoved() const { return removed_; }

    // ---- placement ----
    Vec2 position() const { return pos_; }
    void setPosition(Vec2 p) { pos_ = p; }
    void setPosition(float x, float y) { pos_ = {x, y}; }
    void setPositionX(float x) { pos_.x = x; }
    void setPositionY(float y) { pos_.y = y; }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size contentSize() const { refreshContent(); return size_; }
    virtual void setContentSize(Size s) { size_ = s; }
    // Layers and scenes: the position is their bottom-left corner, yet they scale and turn about their anchor.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool v) { ignoreAnchor_ = v; }
    float scaleX() const { return sx_; }
    float scaleY() const { return sy_; }
    float scale() const { return sx_; }
    void setScale(float s) { sx_ = sy_ = s; }
    void setScale(float sx, float sy) { sx_ = sx; sy_ = sy; }
    void setScaleX(float s) { sx_ = s; }
    void setScaleY(float s) { sy_ = s; }
    // Degrees; positive turns clockwise on screen.
    float rotation() const { return rot_; }
    void setRotation(float deg) { rot_ = deg; }
    int localZOrder() const { return z_; }
    void setLocalZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // ---- look ----
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisibleInTree() const;
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    // When on, this node's opacity multiplies into its children's.
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool v) { cascadeOpacity_ = v; }
    Color3B color() const { return color_; }
    void setColor(Color3B c) { color_ = c; }

    // ---- transforms ----
    Affine localTransform() const;   // node space -> parent space
    Affine worldTransform() const;   // node space -> scene (design) space
    Vec2 convertToNodeSpace(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return worldTransform().apply(local); }
    Rect boundingBox() const;        // in the parent's space
    Rect worldBoundingBox() const;   // in scene (design) space

    // ---- actions ----
    Action* runAction(std::unique_ptr<Action> action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // ---- scheduling ----
    using Callback = std::function<void(float)>;
    // Every `interval` seconds (0 = every frame), `repeat` extra times after the first (-1 = forever),
    // starting after `delay`.
    void schedule(Callback fn, const std::string& key, float interval = 0, int repeat = -1, float delay = 0);
    void scheduleOnce(std::function<void()> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    void scheduleUpdate() { updateScheduled_ = true; }
    void unscheduleUpdate() { updateScheduled_ = false; }
    virtual void update(float dt) {}

    // ---- input ----
    TouchListener* addTouchListener(std::unique_ptr<TouchListener> l);
    KeyListener* addKeyListener(std::unique_ptr<KeyListener> l);
    void removeTouchListener(TouchListener* l);
    void removeKeyListener(KeyListener* l);
    const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<std::unique_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

    // Nodes whose size follows lazily laid-out content (labels) bring it up to date here; every size,
    // box and transform query calls it first, so nobody sees a stale size.
    virtual void refreshContent() const {}

    // ---- lifecycle and drawing (engine side) ----
    virtual void onEnter();
    virtual void onExit();
    // Draws this node itself (children are drawn by visit).
    virtual void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) {}
    void visit(Renderer& r, const Affine& parentWorld, uint8_t parentOpacity, bool parentCascades);
    // Steps actions, timers and update() of the whole subtree (nodes added during the step start next frame).
    static void stepTree(Node* root, float dt);
    // Frees the nodes removed since the last call (the director calls this at the end of each frame).
    static void purgeRemoved();
    // Calls fn on every node of the subtree in drawing order.
    void forEachInDrawOrder(const std::function<void(Node*)>& fn);

    // For scenes: make the root the running one (the director calls these).
    void enterTree() { if (!running_) onEnter(); }
    void exitTree() { if (running_) onExit(); }

protected:
    Node* addChildNode(std::unique_ptr<Node> child, int z, bool zGiven);

private:
    void stepSelf(float dt);
    void sortChild(Node* c);
    void insertInDrawOrder(Node* c);  // c is not in childOrder_ yet
    void sweepActions();
    std::unique_ptr<Node> takeChild(Node* child);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> owned_;
    std::vector<Node*> childOrder_;  // sorted by z, ties in insertion order
    Vec2 pos_, anchor_;
    Size size_;
    float sx_ = 1, sy_ = 1, rot_ = 0;
    int z_ = 0, tag_ = -1;
    uint64_t arrival_ = 0;
    std::string name_;
    bool visible_ = true, running_ = false, removed_ = false, ignoreAnchor_ = false, cascadeOpacity_ = false;
    bool updateScheduled_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;

    std::vector<std::unique_ptr<Action>> actions_;
    int stepping_ = 0;

    struct Timer {
        std::string key;
        Callback fn;
        float interval = 0, elapsed = 0, delay = 0;
        int repeatsLeft = -1;
        bool started = false, dead = false;
    };
    std::vector<std::unique_ptr<Timer>> timers_;

    std::vector<std::unique_ptr<TouchListener>> touchListeners_;
    std::vector<std::unique_ptr<KeyListener>> keyListeners_;

    std::shared_ptr<Node*> self_;
    friend class NodeRef;
};

// A full-window node: design size, anchored at its centre, positioned by its corner.
class Layer : public Node {
public:
    Layer();
    static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
    const char* className() const override { return "Layer"; }
};

class Scene : public Node {
public:
    Scene();
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
    const char* className() const override { return "Scene"; }
};

// A plain coloured rectangle (content size), e.g. a veil over a scene.
class LayerColor : public Node {
public:
    static std::unique_ptr<LayerColor> create(Color4B c, Size s);
    const char* className() const override { return "LayerColor"; }
    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;
private:
    Color4B fill_;
    std::shared_ptr<class Texture> white_;
};

// The size scenes are laid out in (768 x 1024 after the design resolution is set).
Size designSize();
void setDesignSize(Size s);

}  // namespace eng
