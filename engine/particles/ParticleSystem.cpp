#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Does not clamp, so callers that need a floor or a 0..1 range apply it to the result.
float varied(float base, float variance) { return base + variance * random().symmetric(); }
float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Both ends of a fade are clamped before the per-second change is worked out, so the fade runs
// between colours that can be shown.
Color4F variedColor(const Color4F& base, const Color4F& var) {
    return {clamp01(varied(base.r, var.r)), clamp01(varied(base.g, var.g)), clamp01(varied(base.b, var.b)),
            clamp01(varied(base.a, var.a))};
}

// Accepts both separators: "fx\star.png" and "fx/star.png" both give "star.png". A path ending in
// a separator gives an empty name, which applyTextureFromDef() treats as no picture named.
std::string bareName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Pictures embedded in definition files, by file name. Weak, so a picture goes with the last system
// using it and never outlives the render device it was made on.
std::shared_ptr<Texture> embeddedTexture(const std::string& plistName, const std::vector<uint8_t>& png) {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> cache;
    // An unnamed definition bypasses the cache in both directions; otherwise all unnamed ones
    // would share the first picture stored under the empty key. An expired entry fails to lock and
    // the picture is decoded again.
    if (!plistName.empty())
        if (auto t = cache[plistName].lock()) return t;
    auto img = decodeImage(png);
    if (!img || img->empty()) {
        log::warnOnce("particles-picture:" + plistName,
                      "particle file \"" + plistName + "\": the embedded picture cannot be decoded");
        return nullptr;
    }
    auto tex = Texture::fromImage(*img);
    if (!plistName.empty()) cache[plistName] = tex;
    return tex;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistName) {
    auto ps = std::make_unique<ParticleSystem>();
    auto def = loadParticleDef(plistName);  // warns once when missing or broken
    if (!def) {
        // The default duration of -1 means endless and would keep a reset system active for good.
        // With 0, the first update() after a reset sees elapsed_ >= duration and stops it.
        ps->def_.duration = 0;  // nothing to emit: finished now and after any reset
        ps->active_ = false;
        return ps;
    }
    ps->def_ = std::move(*def);
    ps->blend_ = ps->def_.drawBlendFunc();
    ps->setPosition(ps->def_.sourcePosition);
    ps->applyTextureFromDef(plistName);
    ps->particles_.reserve(static_cast<size_t>(ps->def_.maxParticles));
    return ps;
}

std::unique_ptr<ParticleSystem> ParticleSystem::createWithDef(const ParticleDef& def, std::shared_ptr<Texture> texture) {
    auto ps = std::make_unique<ParticleSystem>();
    ps->def_ = def;
    // At the cap of 16383 particles there are 65532 vertices, so the highest index is 65531 and
    // still fits in 16 bits.
    ps->def_.maxParticles = std::clamp(def.maxParticles, 0, ParticleDef::kMaxParticles);
    ps->blend_ = def.drawBlendFunc();
    ps->setPosition(def.sourcePosition);
    // With an empty definition name there is no folder to look beside, and an embedded picture is
    // decoded for this system alone.
    if (texture) ps->texture_ = std::move(texture);
    else ps->applyTextureFromDef("");
    ps->particles_.reserve(static_cast<size_t>(ps->def_.maxParticles));
    return ps;
}

// The named picture wins when it can be found (by bare name on the search paths, or beside the
// definition file); then the embedded one; then the named one again, which shows the placeholder and
// warns; with no picture at all particles are plain squares.
void ParticleSystem::applyTextureFromDef(const std::string& plistName) {
    auto& files = FileUtils::instance();
    std::string bare = bareName(def_.textureFileName);
    if (!bare.empty()) {
        if (files.exists(bare)) { texture_ = TextureCache::instance().get(bare); return; }
        std::string plistPath = plistName.empty() ? std::string() : files.fullPath(plistName);
        if (!plistPath.empty()) {
            auto beside = (std::filesystem::path(plistPath).parent_path() / bare).string();
            if (files.exists(beside)) { texture_ = TextureCache::instance().get(beside); return; }
        }
    }
    // A picture that fails to decode comes back null and falls through to the last line.
    if (!def_.textureImageData.empty())
        if (auto t = embeddedTexture(plistName, def_.textureImageData)) { texture_ = std::move(t); return; }
    texture_ = bare.empty() ? Texture::white() : TextureCache::instance().get(bare);
}

// Null becomes plain white, because draw() skips a system whose texture is null.
void ParticleSystem::setTexture(std::shared_ptr<Texture> tex) { texture_ = tex ? std::move(tex) : Texture::white(); }

void ParticleSystem::setTotalParticles(int n) {
    def_.maxParticles = std::clamp(n, 0, ParticleDef::kMaxParticles);
    // Cuts from the end of the vector. Those are not necessarily the youngest particles, since
    // update() moves the last one into gaps.
    if (particles_.size() > static_cast<size_t>(def_.maxParticles)) particles_.resize(def_.maxParticles);
}

void ParticleSystem::setPositionType(PositionType t) {
    if (t == positionType_) return;
    positionType_ = t;
    // The stored frames were taken for the old type and would place particles wrongly under the
    // new one. Emission time and active_ are untouched, so an active system carries on.
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    // Drops the fraction of a particle still owed. elapsed_ is kept, and only resetSystem() starts
    // emission again.
    emitAccumulator_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitAccumulator_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// ---- spaces ----

Affine ParticleSystem::birthFrame() const {
    // Free and Relative freeze the emitter's transform at birth, so later moves of the emitter
    // leave the particle behind. Grouped stores identity and takes the current transform when
    // drawn.
    switch (positionType_) {
        case PositionType::Free: return worldTransform();
        case PositionType::Relative: return localTransform();
        case PositionType::Grouped: break;
    }
    return Affine::identity();
}

Affine ParticleSystem::storageToDraw(const Affine& world) const {
    // `world` is this node's transform into whatever is being drawn (the screen or a render texture).
    switch (positionType_) {
        // Cancels the emitter's present transform, leaving only the step from scene to target. A
        // particle born with the emitter at x = 100 and drawn with it at 150 gets 150 - 150 + 100
        // = 100 on an unscaled screen.
        case PositionType::Free: return world * worldTransform().inverse();
        // Only the emitter's own part is cancelled, so the parent's current movement still carries
        // the particles.
        case PositionType::Relative: return world * localTransform().inverse();
        case PositionType::Grouped: break;
    }
    return world;
}

Affine ParticleSystem::storageToScene() const {
    // Mirrors storageToDraw() with the scene as target. Without a parent, local space is already
    // scene space.
    switch (positionType_) {
        case PositionType::Free: return Affine::identity();
        case PositionType::Relative: return parent() ? parent()->worldTransform() : Affine::identity();
        case PositionType::Grouped: break;
    }
    return worldTransform();
}

// Follows the order of particles_, which removals shuffle, so an index does not identify the same
// particle from one frame to the next.
std::vector<Vec2> ParticleSystem::particleWorldPositions() const {
    Affine toScene = storageToScene();
    std::vector<Vec2> out;
    out.reserve(particles_.size());
    for (const Particle& p : particles_) out.push_back((toScene * p.frame).apply(p.offset));
    return out;
}

// ---- simulation ----

bool ParticleSystem::spawnParticle(Particle& p) {
    const ParticleDef& d = def_;
    float life = varied(d.particleLifespan, d.particleLifespanVariance);
    // Must come before the divisions by life below. Variance can push life under zero: lifespan 1,
    // variance 2 and a draw of -0.6 give -0.2, and no particle is born.
    if (life <= 0) return false;
    p.timeToLive = life;
    p.spawn = {d.sourcePositionVariance.x * random().symmetric(), d.sourcePositionVariance.y * random().symmetric()};
    p.offset = p.spawn;

    p.color = variedColor(d.startColor, d.startColorVariance);
    Color4F end = variedColor(d.finishColor, d.finishColorVariance);
    // Changes are stored per second: alpha going from 1 to 0 over a 2 second life gives -0.5.
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.f, varied(d.startParticleSize, d.startParticleSizeVariance));
    // The sentinel reuses this particle's own varied start size, so deltaSize is 0 and the finish
    // variance is ignored.
    float endSize = d.finishParticleSize == ParticleDef::kSameAsStart
                        ? p.size
                        : std::max(0.f, varied(d.finishParticleSize, d.finishParticleSizeVariance));
    p.deltaSize = (endSize - p.size) / life;

    p.rotation = varied(d.rotationStart, d.rotationStartVariance);
    p.deltaRotation = (varied(d.rotationEnd, d.rotationEndVariance) - p.rotation) / life;

    float dir = varied(d.angle, d.angleVariance) * kDegToRad;
    if (d.emitterType == EmitterMode::Gravity) {
        float speed = varied(d.speed, d.speedVariance);
        p.velocity = Vec2(std::cos(dir), std::sin(dir)) * speed;
        p.radialAccel = varied(d.radialAcceleration, d.radialAccelVariance);
        p.tangentialAccel = varied(d.tangentialAcceleration, d.tangentialAccelVariance);
        // atan2 counts counter-clockwise while rotation is clockwise, hence the minus: travel
        // straight up gives 90 degrees and a rotation of -90. At zero speed there is no direction
        // and the start rotation stays.
        if (d.rotationIsDir && speed != 0) p.rotation = -std::atan2(p.velocity.y, p.velocity.x) / kDegToRad;
    } else {
        p.radius = varied(d.maxRadius, d.maxRadiusVariance);
        p.deltaRadius = (varied(d.minRadius, d.minRadiusVariance) - p.radius) / life;
        p.angle = dir;
        p.degreesPerSecond = varied(d.rotatePerSecond, d.rotatePerSecondVariance);
        // Places the particle on its circle at once, since emit() skips advance() for one of age
        // 0.
        p.offset = p.spawn + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    return true;
}

bool ParticleSystem::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return false;
    const ParticleDef& d = def_;
    if (d.emitterType == EmitterMode::Gravity) {
        float len = p.offset.length();
        // A particle exactly at the emitter's centre has no outward direction; the zero vector
        // avoids a division by zero and switches off both radial and tangential pull.
        Vec2 radial = len > 0 ? p.offset / len : Vec2();
        Vec2 tangential{-radial.y, radial.x};  // counter-clockwise about the emitter
        Vec2 accel = d.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, gravity -100 and dt 0.1 give a velocity of -10 and a move of -1.
        p.velocity += accel * dt;
        p.offset += p.velocity * dt;
        if (d.rotationIsDir && (p.velocity.x != 0 || p.velocity.y != 0))
            p.rotation = -std::atan2(p.velocity.y, p.velocity.x) / kDegToRad;
        else
            p.rotation += p.deltaRotation * dt;
    } else {
        p.angle += p.degreesPerSecond * kDegToRad * dt;
        p.radius += p.deltaRadius * dt;
        // Rebuilt from angle and radius each step, so the circle does not drift through
        // accumulated position errors.
        p.offset = p.spawn + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        p.rotation += p.deltaRotation * dt;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    return true;
}

// `count` particles born at even spacing within the frame; the first is `firstAge` seconds old by the
// frame's end. Stepping each by its age keeps a fast stream smooth instead of clumped once per frame.
void ParticleSystem::emit(int count, double firstAge, double spacing) {
    Affine frame = birthFrame();
    // Once the cap is reached the remaining births are dropped, not postponed. A failed spawn
    // still uses up its slot, which keeps the ages of the later ones right.
    for (int i = 0; i < count && particles_.size() < static_cast<size_t>(def_.maxParticles); ++i) {
        Particle p;
        if (!spawnParticle(p)) continue;
        p.frame = frame;
        float age = static_cast<float>(std::max(0.0, firstAge - i * spacing));
        // A particle whose whole life fits inside its age is never stored.
        if (age > 0 && !advance(p, age)) continue;
        particles_.push_back(p);
    }
}

void ParticleSystem::update(float dt) {
    for (size_t i = 0; i < particles_.size();) {
        if (advance(particles_[i], dt)) {
            ++i;
        } else {
            particles_[i] = particles_.back();  // order does not matter to additive or soft particles
            particles_.pop_back();
        }
    }
    if (active_) {
        double window = def_.isEndless() ? dt : std::clamp(def_.duration - elapsed_, 0.0, double(dt));
        double rate = def_.emissionRate;
        if (rate > 0 && window > 0 && particles_.size() < static_cast<size_t>(def_.maxParticles)) {
            double before = emitAccumulator_;
            // No more are born than there is room for: a rate too high to count (even an infinite one)
            // fills the room at once and keeps the count and the carried fraction finite.
            const double room = static_cast<double>(def_.maxParticles) - static_cast<double>(particles_.size());
            emitAccumulator_ += std::min(window * rate, room + 1);
            const double whole = std::floor(emitAccumulator_);
            emitAccumulator_ -= whole;
            int due = static_cast<int>(std::min(whole, room));
            // The first due particle was born when the accumulator crossed the next whole number.
            if (due > 0) emit(due, dt - (1 - before) / rate, 1 / rate);
        }
        elapsed_ += dt;
        if (!def_.isEndless() && elapsed_ >= def_.duration) stopSystem();
    }
    if (autoRemove_ && isFinished()) removeFromParent();
}

// ---- drawing ----

void ParticleSystem::draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) {
    if (particles_.empty() || displayedOpacity == 0 || !texture_) return;
    const size_t n = particles_.size();
    verts_.resize(n * 4);
    indices_.resize(n * 6);
    // Pictures hold rows from the top, render targets from the bottom; the file may say its picture is
    // stored upside down.
    float vTop = 0, vBottom = 1;
    // The two flips cancel: a flipped texture with a flipped picture needs no swap.
    if (texture_->flippedY() != (def_.yCoordFlipped == -1)) std::swap(vTop, vBottom);
    const float opacity = displayedOpacity / 255.f;
    const Color3B tint = color();  // the node's colour tints every particle (white leaves them as they are)
    const float tr = tint.r / 255.f, tg = tint.g / 255.f, tb = tint.b / 255.f;
    const Affine toDraw = storageToDraw(world);
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        // Corners pass through this matrix too, so the emitter's scale and turn affect a
        // particle's size and shape as well as its place.
        const Affine m = toDraw * p.frame;
        const float h = p.size * 0.5f;
        const float rad = -p.rotation * kDegToRad;  // clockwise on screen
        const float c = std::cos(rad), s = std::sin(rad);
        // Premultiplied colour, as the textures are.
        const float a = clamp01(p.color.a) * opacity;
        auto byte = [](float v) { return static_cast<uint8_t>(v * 255.f + 0.5f); };
        // Opacity enters through a, so it dims colour and alpha together: full red at alpha 0.5
        // with a white tint gives 128 for both red and alpha.
        const uint8_t cr = byte(clamp01(p.color.r) * tr * a), cg = byte(clamp01(p.color.g) * tg * a),
                      cb = byte(clamp01(p.color.b) * tb * a), ca = byte(a);
        static constexpr float kCornerX[4] = {-1, 1, -1, 1}, kCornerY[4] = {-1, -1, 1, 1};
        static constexpr float kU[4] = {0, 1, 0, 1};
        for (int k = 0; k < 4; ++k) {
            float x = kCornerX[k] * h, y = kCornerY[k] * h;
            Vec2 pos = m.apply({p.offset.x + x * c - y * s, p.offset.y + x * s + y * c});
            verts_[i * 4 + k] = {pos.x, pos.y, kU[k], k < 2 ? vBottom : vTop, cr, cg, cb, ca};
        }
        auto base = static_cast<uint16_t>(i * 4);
        uint16_t* q = &indices_[i * 6];
        // Corners run bottom left, bottom right, top left, top right. The triangles share the edge
        // 1-2 and both wind counter-clockwise with y up.
        q[0] = base; q[1] = base + 1; q[2] = base + 2;
        q[3] = base + 2; q[4] = base + 1; q[5] = base + 3;
    }
    r.triangles(texture_->handle(), blend_, verts_.data(), verts_.size(), indices_.data(), indices_.size());
}

}  // namespace eng
