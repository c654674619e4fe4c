/*
 * Puts a skeletal figure into the scene graph by joining a Skeleton with an AnimationState. Time
 * enters through update(), advance() steps the tracks and pose() rebuilds the bones; draw() only
 * reads the finished pose. Setting or clearing a track poses at once, while queueing an animation
 * leaves the pose as it is. setupBounds_ is measured once in the constructor, and its lower corner
 * is the shift between figure space and node space in both draw() and boneWorldTransform().
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

struct TexCoords {
    float u0, u1, vTop, vBottom;
};

// Region pixels are counted on the page as the atlas declares it, so a page rendered at another
// resolution still maps right; without a declared size the picture's own size is used.
TexCoords texCoordsOf(const AtlasRegion& region, const AtlasPage& page, const Texture& tex) {
    // A placeholder has no regions to cut out, so the whole picture is stretched over the quad.
    if (tex.isPlaceholder()) return {0, 1, 0, 1};
    // With a declared width of 1024, a region edge at 256 gives u = 0.25, which is pixel 512 on a
    // picture rendered 2048 wide.
    Size s = page.declaredSize.width > 0 ? page.declaredSize : tex.size();
    TexCoords c{region.pixels.minX() / s.width, region.pixels.maxX() / s.width, region.pixels.minY() / s.height,
                region.pixels.maxY() / s.height};
    // In a flipped texture the rows run the other way, so v = 0.25 becomes 0.75. Top and bottom
    // keep their meaning; only their values change.
    if (tex.flippedY()) {
        c.vTop = 1 - c.vTop;
        c.vBottom = 1 - c.vBottom;
    }
    return c;
}

// Clamping comes first because a value outside 0..1 would not fit a byte; adding 0.5 rounds to
// nearest, so 0.5 becomes 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

std::unique_ptr<SkeletonAnimation> SkeletonAnimation::create(const std::string& jsonFile,
                                                             const std::string& atlasFile, float scale) {
    return createWithData(SkeletonData::load(jsonFile, atlasFile, scale));
}

std::unique_ptr<SkeletonAnimation> SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    // The Skeleton constructor dereferences its data, so null is swapped for an empty figure here.
    // Code calling the constructor directly must pass a real pointer.
    if (!data) data = SkeletonData::emptyFigure("(no data)");
    return std::make_unique<SkeletonAnimation>(std::move(data));
}

// skeleton_ is declared before state_ and so is built first; state_ takes the pointer back from it
// because `data` has already been moved from. Reordering the members would break this.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : skeleton_(std::move(data)), state_(skeleton_.dataPtr()) {
    setupBounds_ = skeleton_.bounds();
    Size size = setupBounds_.size;
    setContentSize(size);
    // Puts the anchor on the figure's origin: a box from x = -30 with width 80 gives 0.375, and
    // 0.375 * 80 is 30 from the left edge. A zero size would divide by zero, hence the fallback.
    setAnchorPoint({size.width > 0 ? -setupBounds_.minX() / size.width : 0,
                    size.height > 0 ? -setupBounds_.minY() / size.height : 0});
    loadPages();
}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::loadPages() {
    // One entry per atlas page in the same order, since draw() uses region.page for both lists.
    for (const AtlasPage& page : data().atlas.pages) pages_.push_back(TextureCache::instance().get(page.file));
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!state_.setAnimation(track, name, loop)) return false;
    pose();  // show the first frame at once, not only after the next update
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return state_.addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTrack(int track) {
    state_.clearTrack(track);
    pose();
}

void SkeletonAnimation::clearTracks() {
    state_.clearTracks();
    pose();
}

std::string SkeletonAnimation::currentAnimation(int track) const {
    const AnimationData* a = state_.current(track);
    return a ? a->name : std::string();
}

float SkeletonAnimation::animationDuration(const std::string& name) const {
    const AnimationData* a = data().findAnimation(name);
    return a ? a->duration : 0;
}

void SkeletonAnimation::advance(float dt) {
    state_.update(dt * timeScale_);
    pose();
}

void SkeletonAnimation::pose() {
    // apply() writes only keyed values, so without this reset bones moved by an animation that has
    // ended would stay where it left them.
    skeleton_.setToSetupPose();
    state_.apply(skeleton_);
    skeleton_.updateWorldTransforms();
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) { advance(dt); }

std::optional<Affine> SkeletonAnimation::boneTransform(const std::string& bone) const {
    int i = data().findBone(bone);
    if (i < 0) return std::nullopt;
    return skeleton_.boneWorld(i);
}

std::optional<Affine> SkeletonAnimation::boneWorldTransform(const std::string& bone) const {
    auto local = boneTransform(bone);
    if (!local) return std::nullopt;
    // Node space has its corner at the setup box's corner; the figure's origin sits at -corner.
    Affine figureToNode{1, 0, 0, 1, -setupBounds_.minX(), -setupBounds_.minY()};
    // Read from right to left: bone to figure space, figure to node space, node to scene.
    return worldTransform() * figureToNode * *local;
}

std::string SkeletonAnimation::slotAttachment(const std::string& slot) const {
    int i = data().findSlot(slot);
    if (i < 0) return {};
    const RegionAttachment* a = skeleton_.attachmentOf(i);
    return a ? a->name : std::string();
}

std::optional<Color4F> SkeletonAnimation::slotColor(const std::string& slot) const {
    int i = data().findSlot(slot);
    if (i < 0) return std::nullopt;
    return skeleton_.slot(i).color;
}

void SkeletonAnimation::draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) {
    if (displayedOpacity == 0 || isEmpty()) return;
    const Affine figureToWorld = world * Affine{1, 0, 0, 1, -setupBounds_.minX(), -setupBounds_.minY()};
    const Color3B tint = color();
    const float nodeAlpha = displayedOpacity / 255.f;
    const SkeletonData& d = data();
    for (size_t i = 0; i < d.slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        const RegionAttachment* att = skeleton_.attachmentOf(slot);
        // An attachment whose region was not found in the atlas has region -1 and must not reach
        // the lookup below.
        if (!att || att->region < 0) continue;
        const AtlasRegion& region = d.atlas.regions[att->region];
        const Texture* tex = pages_[region.page].get();
        if (!tex) continue;
        const Color4F& c = skeleton_.slot(slot).color;
        const float a = c.a * nodeAlpha;
        if (a <= 0) continue;
        // Premultiplied vertex colour: slot colour times node colour, times alpha.
        const uint8_t cr = channel(c.r * tint.r / 255.f * a), cg = channel(c.g * tint.g / 255.f * a),
                      cb = channel(c.b * tint.b / 255.f * a), ca = channel(a);
        const TexCoords uv = texCoordsOf(region, d.atlas.pages[region.page], *tex);
        const Affine m = figureToWorld * skeleton_.attachmentWorld(slot);
        const float hw = att->width / 2, hh = att->height / 2;
        // Bottom-left, bottom-right, top-left, top-right, with y up. us and vs must keep this same
        // order; the lower corners take vBottom because atlas rows run downwards.
        const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh}};
        const float us[4] = {uv.u0, uv.u1, uv.u0, uv.u1};
        const float vs[4] = {uv.vBottom, uv.vBottom, uv.vTop, uv.vTop};
        Vertex v[4];
        for (int k = 0; k < 4; ++k) {
            Vec2 p = m.apply(corners[k]);
            v[k] = {p.x, p.y, us[k], vs[k], cr, cg, cb, ca};
        }
        r.quad(tex->handle(), BlendFunc::normal(), v);
    }
}

}  // namespace eng
