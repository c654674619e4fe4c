// A particle emitter node driven by a ParticleDef: gravity or radius motion, emission at a steady rate
// up to a particle cap, for a duration or endlessly. Particles step in update() (so they pause with the
// director) and draw as one batch: a single Renderer call, one draw call per system.
//
// Each particle remembers the emitter's frame at its birth (position, turn and scale in the space given
// by the position type) and moves in the emitter's units within that frame:
//   Free      the frame is the scene: particles stay where they were born when the emitter moves
//             (an emitter on a moving tool leaves a trail);
//   Relative  the frame is the emitter's parent: particles follow the parent but not the emitter;
//   Grouped   the frame is the emitter itself: particles move, turn and scale with it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/ParticleDef.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture;

enum class PositionType { Free, Relative, Grouped };

class ParticleSystem : public Node {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // By bare name through the search paths. A missing or broken file gives one warning and an empty
    // system that is finished from the start (and, set to auto-remove, goes at its first update).
    // The emitter is placed at the file's source position.
    static std::unique_ptr<ParticleSystem> create(const std::string& plistName);
    // `texture` null: the definition's picture (textureFileName, else its embedded data, else plain white).
    static std::unique_ptr<ParticleSystem> createWithDef(const ParticleDef& def,
                                                         std::shared_ptr<Texture> texture = nullptr);
    const char* className() const override { return "ParticleSystem"; }

    const ParticleDef& def() const { return def_; }

    // Emission
    void stopSystem();   // no new particles; the live ones run out their lives
    void resetSystem();  // drops every particle and starts emitting again from time 0
    bool isActive() const { return active_; }
    // Not emitting and no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    void setAutoRemoveOnFinish(bool v) { autoRemove_ = v; }
    bool autoRemoveOnFinish() const { return autoRemove_; }
    float emissionRate() const { return def_.emissionRate; }
    void setEmissionRate(float perSecond) { def_.emissionRate = perSecond < 0 ? 0 : perSecond; }
    int totalParticles() const { return def_.maxParticles; }
    void setTotalParticles(int n);
    float duration() const { return def_.duration; }
    void setDuration(float seconds) { def_.duration = seconds < 0 ? ParticleDef::kEndless : seconds; }

    // Particles of different types live in different spaces, so a change drops the live ones.
    void setPositionType(PositionType t);
    PositionType positionType() const { return positionType_; }

    // Look
    void setStartColor(Color4F c) { def_.startColor = c; }
    void setEndColor(Color4F c) { def_.finishColor = c; }
    void setTexture(std::shared_ptr<Texture> tex);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The blend actually drawn with (premultiplied; see premultipliedBlend()).
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc blendFunc() const { return blend_; }

    // Live particles and where they are in scene (design) space.
    size_t particleCount() const { return particles_.size(); }
    std::vector<Vec2> particleWorldPositions() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& r, const Affine& world, uint8_t displayedOpacity) override;

private:
    struct Particle {
        Affine frame;        // emitter units -> storage space (per position type), fixed at birth
        Vec2 spawn;          // birth point in emitter units (position variance)
        Vec2 offset;         // current position in emitter units, from the emitter's centre
        Vec2 velocity;       // gravity mode
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  // radius mode
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
    };

    void applyTextureFromDef(const std::string& plistName);
    void emit(int count, double firstAge, double spacing);
    bool spawnParticle(Particle& p);
    // Advances one particle; false when its life is over.
    bool advance(Particle& p, float dt) const;
    // Emitter units -> storage space now, for the current position type.
    Affine birthFrame() const;
    // Storage space -> the space `world` draws into.
    Affine storageToDraw(const Affine& world) const;
    // Storage space -> scene space.
    Affine storageToScene() const;

    ParticleDef def_;
    std::shared_ptr<Texture> texture_;
    BlendFunc blend_ = BlendFunc::normal();
    PositionType positionType_ = PositionType::Free;
    std::vector<Particle> particles_;
    std::vector<Vertex> verts_;
    std::vector<uint16_t> indices_;
    double elapsed_ = 0, emitAccumulator_ = 0;
    bool active_ = true, autoRemove_ = false;
};

}  // namespace eng
