/*
 * Ties a widget to touch dispatch through one listener, whose callbacks forward to the virtual
 * touch handlers. The free functions answer whether a point lands on a node, by going through node
 * space and up the parents, and tell other widgets to drop a touch that one of them has taken
 * over. drawPicture is separate from touches and turns a textured rectangle into one quad.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

// The lambdas call virtual methods through this, so a subclass's overrides are reached once it is
// constructed.
Widget::Widget() {
    auto l = TouchListener::create();
    l->swallowTouches = true;
    l->onBegan = [this](const Touch& t) { return touchBegan(t); };
    l->onMoved = [this](const Touch& t) { touchMoved(t); };
    l->onEnded = [this](const Touch& t) { touchEnded(t); };
    l->onCancelled = [this](const Touch& t) { touchCancelled(t); };
    listener_ = addTouchListener(std::move(l));
}

Widget::~Widget() = default;

void Widget::setEnabled(bool on) {
    // Setting the same value again must not run the enabledChanged hook; the hook itself sees the
    // new value.
    if (on == enabled_) return;
    enabled_ = on;
    enabledChanged();
}

void Widget::setSwallowTouches(bool on) { listener_->setSwallowTouches(on); }
bool Widget::isSwallowingTouches() const { return listener_->swallowTouches; }

void Widget::onExit() {
    // The dispatcher stops talking to a node that left the scene, so whatever press was going on is over.
    resetTouchState();
    Node::onExit();
}

bool Widget::acceptsTouches() const { return enabled_ && touchEnabled_ && isVisibleInTree(); }

bool hitsContent(const Node& node, Vec2 world) {
    Affine m = node.worldTransform();
    // A zero determinant has no inverse, so the point could not be taken into node space. A
    // horizontal scale of 0 makes a and b both 0, and so the determinant.
    if (m.a * m.d - m.b * m.c == 0) return false;  // squashed flat: nothing on screen to touch
    Size s = node.contentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(node.convertToNodeSpace(world));
}

bool visibleThroughClips(const Node& node, Vec2 world) {
    // Starts at the parent, so the node's own clipping does not count. Each clipping ancestor is
    // tested in its own space, and one miss hides the point.
    for (const Node* p = node.parent(); p; p = p->parent()) {
        auto* w = dynamic_cast<const Widget*>(p);
        if (w && w->clipsChildren() && !hitsContent(*w, world)) return false;
    }
    return true;
}

bool touchLandsOn(const Node& node, Vec2 world) {
    return node.isVisibleInTree() && hitsContent(node, world) && visibleThroughClips(node, world);
}

namespace {

// Only the call on keeper is skipped; the walk still goes on into its children.
void cancelInSubtree(Node& n, int touchId, const Widget* keeper) {
    if (auto* w = dynamic_cast<Widget*>(&n); w && w != keeper) w->cancelTouch(touchId);
    auto children = n.children();  // a cancel handler may change the tree
    for (Node* c : children)
        if (c->parent() == &n) cancelInSubtree(*c, touchId, keeper);
}

}  // namespace

// For a button in view B in view A, with B as both root and keeper, the button and A are told; B
// and its siblings are not.
void cancelTouchAround(Node& root, int touchId, const Widget* keeper) {
    cancelInSubtree(root, touchId, keeper);
    for (Node* p = root.parent(); p; p = p->parent())
        if (auto* w = dynamic_cast<Widget*>(p); w && w != keeper) w->cancelTouch(touchId);
}

void drawPicture(Renderer& r, const Affine& world, const Texture& tex, Size size, Color3B tint, uint8_t opacity) {
    if (opacity == 0 || size.width <= 0 || size.height <= 0) return;
    // Pictures hold rows from the top; render-target textures from the bottom.
    float vBottom = tex.flippedY() ? 0.f : 1.f, vTop = 1.f - vBottom;
    // Premultiplies the tint by the opacity: 200 at opacity 128 becomes 200 * 128 / 255 = 100.
    auto pm = [opacity](uint8_t c) { return static_cast<uint8_t>(c * opacity / 255); };
    // us and vs below follow this same order: bottom-left, bottom-right, top-left, top-right.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {vBottom, vBottom, vTop, vTop};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = world.apply(corners[i]);
        v[i] = {p.x, p.y, us[i], vs[i], pm(tint.r), pm(tint.g), pm(tint.b), opacity};
    }
    r.quad(tex.handle(), BlendFunc::normal(), v, tex.isOpaque());
}

}  // namespace eng
