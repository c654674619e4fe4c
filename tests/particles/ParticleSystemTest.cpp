/*
 * Checks how a particle system emits, moves, ends, loads its definition and draws. A typical test
 * builds a ParticleDef with stillDef, adds the system to a Stage's scene, advances a whole number
 * of frames through the harness, and compares counts or world positions with values worked out by
 * hand. The loading tests write definition files into a scratch folder first, and the last two
 * tests read rendered frames back and skip without a GL context. The scene tree owns the added
 * systems, so the raw pointers held by the tests are good only while the nodes stay in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "ParticleTestSupport.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"

using namespace eng;
using namespace ptest;

namespace {

// Turns seconds into harness steps: kFps / 4 is 15 frames, or 0.25 s. The expected counts below
// rest on a step being 1/60 s.
constexpr int kFps = 60;

// Particles that stay where they are born and live long, so counts and places are easy to predict.
ParticleDef stillDef(float rate, int max, float life = 100, float duration = ParticleDef::kEndless) {
    // Speed, gravity and the variances keep ParticleDef's own defaults, so a test that wants
    // motion or randomness sets those fields itself.
    ParticleDef d;
    d.maxParticles = max;
    d.emissionRate = rate;
    d.particleLifespan = life;
    d.duration = duration;
    d.startParticleSize = 8;
    d.startColor = {1, 1, 1, 1};
    d.finishColor = {1, 1, 1, 1};
    return d;
}

// A running scene on the null device (or on GL when asked and available).
struct Stage {
    Harness h;
    // Not an owner: the scene is handed to the harness in the constructor, and this pointer stays
    // behind for adding nodes.
    Scene* scene = nullptr;
    explicit Stage(bool gpu = false) : h(Harness::Options{768, 1024, gpu, true}) {
        auto s = Scene::create();
        // Taken before the move below, which leaves s empty.
        scene = s.get();
        h.run(std::move(s));
    }
    // Without a parent the system goes straight under the scene. The returned pointer dangles once
    // the node is removed and freed, so tests that expect removal must watch it another way.
    ParticleSystem* add(std::unique_ptr<ParticleSystem> ps, Node* parent = nullptr) {
        return (parent ? parent : scene)->addChild(std::move(ps));
    }
};

// Compares by distance, so the tolerance is a circle around the point and absorbs float rounding
// in the transforms.
bool near(Vec2 a, Vec2 b, float tol = 0.01f) { return a.distance(b) <= tol; }

}  // namespace

TEST(ParticleSystem, EmitsRateTimesTimeWithFractionsCarriedOver) {
    struct Case { float rate; int frames; };
    // 7.5/s gives less than one particle a frame; 250 and 1000/s several a frame.
    const Case cases[] = {{7.5f, 120}, {30, 60}, {45, 100}, {250, 30}, {1000, 12}};
    // At 7.5/s a frame is worth 0.125 particles, so dropping the fraction each frame would give
    // none at all, while carrying it gives 7.5 * 120 / 60 = 15. At 1000/s a frame is worth 16.67,
    // and 12 frames give 200.
    for (auto& c : cases) {
        Stage stage;
        // The cap of 10000 and the life of 100 s are far out of reach here, so the count equals
        // the number of births.
        auto* ps = stage.add(ParticleSystem::createWithDef(stillDef(c.rate, 10000)));
        stage.h.step(c.frames);
        float expected = c.rate * c.frames / kFps;
        // One particle of slack covers a fraction that has not yet added up to a birth.
        EXPECT_NEAR(float(ps->particleCount()), expected, 1.0f) << "rate " << c.rate;
    }
}

TEST(ParticleSystem, EmissionStopsAtTheCapAndAfterTheDuration) {
    Stage stage;
    // A life of 0.5 s makes the first 20 particles die during the test, so the second count sees
    // refilled slots and not the original particles.
    auto* capped = stage.add(ParticleSystem::createWithDef(stillDef(1000, 20, 0.5f)));
    auto* timed = stage.add(ParticleSystem::createWithDef(stillDef(100, 10000, 100, 0.5f)));
    // In 0.25 s the capped system's rate would allow 250 births, so 20 shows the cap at work.
    stage.h.step(kFps / 4);
    EXPECT_EQ(capped->particleCount(), 20u);
    stage.h.step(kFps);
    EXPECT_EQ(capped->particleCount(), 20u) << "freed slots refill without overshooting the cap";
    EXPECT_NEAR(float(timed->particleCount()), 50, 1) << "100/s for 0.5 s";
    // Inactive means that emission has ended, not that the particles are gone: about 50 are still
    // alive here. A full endless system, by contrast, still counts as active.
    EXPECT_FALSE(timed->isActive());
    EXPECT_TRUE(capped->isActive());
}

// A file's rate can be far beyond counting (or infinite, from a lifespan near zero): the system fills its
// room in the first frame and stays full, as with any rate above what the cap allows.
TEST(ParticleSystem, ARateBeyondCountingFillsTheCapAtOnce) {
    // Even one frame's share of 3e38, about 5e36, fits no integer type, so the birth count has to
    // be limited before it is converted.
    for (float rate : {3e38f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(rate);
        Stage stage;
        auto* ps = stage.add(ParticleSystem::createWithDef(stillDef(rate, 50)));
        stage.h.step();
        EXPECT_EQ(ps->particleCount(), 50u);
        stage.h.step(kFps);
        EXPECT_EQ(ps->particleCount(), 50u);
        EXPECT_TRUE(ps->isActive());
    }
}

TEST(ParticleSystem, EndlessSystemNeverFinishes) {
    Stage stage;
    // 30/s with a life of 0.5 s settles near 15 living particles, well under the cap of 40, so
    // births and deaths go on throughout.
    auto def = stillDef(30, 40, 0.5f);
    auto* ps = stage.add(ParticleSystem::createWithDef(def));
    // With auto-removal on, a system wrongly taken for finished would drop out of the scene, which
    // the parent check below would notice.
    ps->setAutoRemoveOnFinish(true);
    for (int second = 0; second < 20; ++second) {
        stage.h.step(kFps);
        ASSERT_EQ(ps->parent(), stage.scene) << "after " << second + 1 << " s";
        EXPECT_TRUE(ps->isActive());
        EXPECT_GT(ps->particleCount(), 0u);
        EXPECT_LE(ps->particleCount(), 40u);
    }
}

TEST(ParticleSystem, FinishedSystemRemovesItselfWhenAsked) {
    struct Case {
        const char* name;
        float duration, life;
        bool autoRemove;
        std::function<void(ParticleSystem&)> afterStart;
        // Both times count from the start and bracket the death of the last particle. The finite
        // case ends near 0.5 + 0.4 = 0.9 s, between 0.85 and 0.95. The endless one is stopped at
        // 0.1 s and ends near 0.1 + 0.3 = 0.4 s, between 0.3 and 0.45.
        double stillThereAt, goneBy;  // seconds; goneBy < 0: never goes
    };
    const Case cases[] = {
        {"finite: duration + life", 0.5f, 0.4f, true, nullptr, 0.85, 0.95},
        {"finite, kept", 0.5f, 0.4f, false, nullptr, 0.85, -1},
        {"endless, stopped at once", ParticleDef::kEndless, 0.3f, true,
         [](ParticleSystem& ps) { ps.stopSystem(); }, 0.3, 0.45},
    };
    for (auto& c : cases) {
        Stage stage;
        auto* ps = stage.add(ParticleSystem::createWithDef(stillDef(40, 100, c.life, c.duration)));
        ps->setAutoRemoveOnFinish(c.autoRemove);
        // Tells whether the node still exists. After a removal ps dangles, so the last branch
        // looks at ref and the scene and leaves ps alone.
        NodeRef ref(ps);
        stage.h.step(6);  // 0.1 s of emission
        if (c.afterStart) c.afterStart(*ps);
        // The 6 frames already run are taken off: 0.85 s is frame 51, so 45 more are stepped.
        stage.h.step(static_cast<int>(std::lround(c.stillThereAt * kFps)) - 6);
        ASSERT_TRUE(ref) << c.name;
        EXPECT_EQ(ps->parent(), stage.scene) << c.name << ": still has particles";
        EXPECT_GT(ps->particleCount(), 0u) << c.name;
        // A system that should stay is watched until 3 s, long after its last particle died at
        // about 0.9 s.
        double until = c.goneBy < 0 ? 3.0 : c.goneBy;
        stage.h.step(static_cast<int>(std::lround((until - c.stillThereAt) * kFps)));
        if (c.goneBy < 0) {
            ASSERT_TRUE(ref) << c.name;
            EXPECT_TRUE(ps->isFinished()) << c.name;
            EXPECT_EQ(ps->parent(), stage.scene) << c.name;
        } else {
            EXPECT_FALSE(ref) << c.name << ": removed and freed";
            EXPECT_EQ(stage.scene->childCount(), 0u) << c.name;
        }
    }
}

TEST(ParticleSystem, ResetStartsAFinishedSystemAgain) {
    Stage stage;
    auto* ps = stage.add(ParticleSystem::createWithDef(stillDef(60, 100, 0.2f, 0.2f)));
    // Emission ends at 0.2 s and the last particle dies near 0.4 s, so one second is ample.
    stage.h.step(kFps);
    ASSERT_TRUE(ps->isFinished());
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    // 6 frames at 60/s give 6 births. No older particles are left to add to the count.
    stage.h.step(6);
    EXPECT_NEAR(float(ps->particleCount()), 6, 1);
}

// Particles born, then the emitter and its parent move: where are the particles in the scene?
TEST(ParticleSystem, PositionTypesDecideWhoParticlesFollow) {
    // Expected world positions after the two moves. Particles start at (50, 0) + (100, 100) =
    // (150, 100). The emitter then moves 200 to the right, which only grouped particles follow,
    // and the parent moves 200 up, which both relative and grouped ones follow.
    struct Case { PositionType type; const char* name; Vec2 afterEmitterMoves, afterParentMoves; };
    const Case cases[] = {
        {PositionType::Free, "free", {150, 100}, {150, 100}},
        {PositionType::Relative, "relative", {150, 100}, {150, 300}},
        {PositionType::Grouped, "grouped", {350, 100}, {350, 300}},
    };
    for (auto& c : cases) {
        Stage stage;
        Node* parent = stage.scene->addChild(Node::create());
        parent->setPosition(50, 0);
        auto* ps = stage.add(ParticleSystem::createWithDef(stillDef(60, 5)), parent);
        // Set before the first step, so that the particles are born under the type being tested.
        ps->setPositionType(c.type);
        ps->setPosition(100, 100);
        // At one birth a frame, 10 frames are enough to reach the cap of 5. Stopping afterwards
        // keeps new particles from appearing at the moved emitter.
        stage.h.step(10);
        ps->stopSystem();
        ASSERT_EQ(ps->particleCount(), 5u) << c.name;
        for (Vec2 p : ps->particleWorldPositions()) EXPECT_TRUE(near(p, {150, 100})) << c.name;

        ps->setPosition(300, 100);
        stage.h.step();
        for (Vec2 p : ps->particleWorldPositions())
            EXPECT_TRUE(near(p, c.afterEmitterMoves)) << c.name << ": " << p.x << "," << p.y;

        parent->setPosition(50, 200);
        stage.h.step();
        for (Vec2 p : ps->particleWorldPositions())
            EXPECT_TRUE(near(p, c.afterParentMoves)) << c.name << ": " << p.x << "," << p.y;
    }
}

TEST(ParticleSystem, FreeEmitterOnAMovingToolLeavesATrail) {
    Stage stage;
    auto* ps = stage.add(ParticleSystem::createWithDef(stillDef(60, 1000)));
    ps->setPositionType(PositionType::Free);
    for (int f = 0; f < 60; ++f) {
        // The emitter advances 10 units a frame, from 0 to 590, with about one birth a frame. The
        // limits of 30 and 560 below leave a few frames of slack at each end of the trail.
        ps->setPosition(10.f * f, 400);
        stage.h.step();
    }
    auto pts = ps->particleWorldPositions();
    ASSERT_GT(pts.size(), 50u);
    float lo = 1e9f, hi = -1e9f;
    for (Vec2 p : pts) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
        EXPECT_FLOAT_EQ(p.y, 400);
    }
    EXPECT_LT(lo, 30);
    EXPECT_GT(hi, 560);
}

TEST(ParticleSystem, MotionFollowsTheEmitterMode) {
    Stage stage;
    // Gravity: thrown right at 100/s, falling at 100/s^2: y = -g x^2 / (2 v^2) along the path.
    ParticleDef thrown = stillDef(1, 1);
    thrown.speed = 100;
    thrown.angle = 0;
    thrown.gravity = {0, -100};
    // Radius: from radius 100 down to 0 over 1 s while turning 90 degrees a second, so the radius
    // shrinks by 100 per quarter turn.
    ParticleDef spiral = stillDef(1, 1, 1);
    spiral.emitterType = EmitterMode::Radius;
    spiral.maxRadius = 100;
    spiral.minRadius = 0;
    spiral.rotatePerSecond = 90;
    spiral.angle = 0;
    auto* a = stage.add(ParticleSystem::createWithDef(thrown));
    auto* b = stage.add(ParticleSystem::createWithDef(spiral));
    a->setPosition(100, 600);
    b->setPosition(400, 300);
    // 90 frames leave both particles about 0.5 s old.
    stage.h.step(kFps + kFps / 2);  // the first particle is born after 1 s
    ASSERT_EQ(a->particleCount(), 1u);
    ASSERT_EQ(b->particleCount(), 1u);
    Vec2 pa = a->particleWorldPositions()[0] - Vec2(100, 600);
    EXPECT_GT(pa.x, 30);
    // Time is eliminated from the path, so the exact age at birth does not matter. At x = 50 the
    // height should be -100 * 2500 / 20000 = -12.5.
    EXPECT_NEAR(pa.y, -100 * pa.x * pa.x / (2 * 100 * 100), 1.5f);
    Vec2 pb = b->particleWorldPositions()[0] - Vec2(400, 300);
    float turned = std::atan2(pb.y, pb.x);
    EXPECT_GT(turned, 0.3f);
    // The angle stands in for the age here. Half way through its life the particle has turned 45
    // degrees, and the radius should be 100 * (1 - 0.5) = 50.
    EXPECT_NEAR(pb.length(), 100 * (1 - turned / (std::numbers::pi_v<float> / 2)), 0.5f);
}

TEST(ParticleSystem, SameSeedSameParticles) {
    ParticleDef d = stillDef(40, 100, 2);
    d.speed = 80;
    d.speedVariance = 40;
    d.angleVariance = 180;
    d.sourcePositionVariance = {30, 30};
    d.gravity = {0, -50};
    auto run = [&](uint64_t seed) {
        Stage stage;
        // Seeding comes after the stage is built and before the system exists, so random draws
        // during stage setup cannot shift the sequence the particles get.
        seedRandom(seed);
        auto* ps = stage.add(ParticleSystem::createWithDef(d));
        stage.h.step(30);
        return ps->particleWorldPositions();
    };
    auto first = run(7), again = run(7), other = run(8);
    // Stops the test before the loop below could index past the end of the shorter list.
    ASSERT_EQ(first.size(), again.size());
    // Exact equality on purpose: the same seed and the same steps must repeat the same arithmetic,
    // so no tolerance is needed.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], again[i]);
    EXPECT_NE(first, other);
}

TEST(ParticleSystem, PausesWithTheDirector) {
    Stage stage;
    ParticleDef d = stillDef(30, 100);
    // Moving particles make a single unpaused frame visible in the positions, even when nothing is
    // born in it.
    d.speed = 50;
    auto* ps = stage.add(ParticleSystem::createWithDef(d));
    stage.h.step(20);
    auto before = ps->particleWorldPositions();
    stage.h.director().pause();
    // The harness goes on stepping frames while the director is paused, so unchanged positions
    // come from the pause.
    stage.h.step(20);
    EXPECT_EQ(ps->particleWorldPositions(), before);
    stage.h.director().resume();
    stage.h.step(2);
    EXPECT_NE(ps->particleWorldPositions(), before);
}

TEST(ParticleSystem, EachSystemDrawsInOneCall) {
    Stage stage;
    ParticleDef glow = stillDef(1000, 300);
    glow.blendFuncDestination = blend::ONE;  // additive: cannot share a batch with the normal one
    auto* a = stage.add(ParticleSystem::createWithDef(glow));
    auto* b = stage.add(ParticleSystem::createWithDef(stillDef(1000, 200)));
    // A rate of 0 keeps this system without particles, and it must add no draw call to the count
    // of 2.
    auto* empty = stage.add(ParticleSystem::createWithDef(stillDef(0, 10)));
    // Half a second allows 500 births, more than either cap, so both systems are full and their
    // counts hold steady through the measured frame.
    stage.h.step(30);
    ASSERT_EQ(a->particleCount(), 300u);
    ASSERT_EQ(b->particleCount(), 200u);
    ASSERT_EQ(empty->particleCount(), 0u);
    auto& device = RenderDevice::current();
    // Drops what the warm-up frames added, so the numbers cover exactly one frame: 2 calls and 4 *
    // (300 + 200) = 2000 vertices.
    device.resetStats();
    stage.h.step();
    EXPECT_EQ(device.stats().drawCalls, 2u);
    EXPECT_EQ(device.stats().vertices, 4u * (a->particleCount() + b->particleCount()));
}

TEST(ParticleSystem, MissingOrBrokenFileGivesAnEmptySystemAndOneWarning) {
    for (bool broken : {false, true}) {
        ScratchFolder scratch(broken ? "broken" : "missing");
        std::string name = broken ? "broken-effect.plist" : "missing-effect.plist";
        // The text stops before dict and plist are closed, so the file exists but is not
        // well-formed XML.
        if (broken) scratch.write(name, "<plist><dict><key>duration</key><real>1</real>");
        WarningCatcher warnings;
        Stage stage;
        auto* kept = stage.add(ParticleSystem::create(name));
        // A second request for the same bad name must not warn again, as the count at the end is
        // exactly 1 for both systems and the reset.
        auto* removed = stage.add(ParticleSystem::create(name));
        removed->setAutoRemoveOnFinish(true);
        EXPECT_TRUE(kept->isFinished()) << name;
        EXPECT_FALSE(kept->isActive()) << name;
        RenderDevice::current().resetStats();
        stage.h.step(3);
        EXPECT_EQ(stage.scene->childCount(), 1u) << name << ": the auto-removing one went at once";
        EXPECT_EQ(RenderDevice::current().stats().drawCalls, 0u) << name;
        kept->resetSystem();
        stage.h.step(3);
        EXPECT_TRUE(kept->isFinished()) << name << ": nothing to emit after a reset either";
        EXPECT_EQ(warnings.mentioning(name), 1u) << name;
    }
}

TEST(ParticleSystem, PictureComesFromTheNamedFileOrTheEmbeddedData) {
    ScratchFolder scratch("pictures");
    fs::create_directories(scratch.dir / "art");
    // Opaque white squares whose size is their mark: the width of the loaded texture tells which
    // source was used.
    auto filled = [](int w, int h) {
        Image img(w, h);
        for (auto& b : img.rgba) b = 255;
        return img;
    };
    savePng(filled(2, 2), (scratch.dir / "spark.png").string());
    savePng(filled(6, 6), (scratch.dir / "art" / "beside.png").string());
    // Packs the 4x4 picture as PNG bytes, then gzip, then base64, the form the textureImageData
    // key holds.
    std::string embedded = base64(compress(pngBytes(filled(4, 4), scratch.dir), true));
    struct Case { const char* name; std::string file; std::string textureFileName; bool withData; int wantWidth; bool warns; };
    const Case cases[] = {
        {"named file wins", "named.plist", "spark.png", true, 2, false},
        {"editor path, bare name", "pathed.plist", "../../images/spark.png", false, 2, false},
        {"beside the definition", "art/beside.plist", "beside.png", false, 6, false},
        {"embedded when the file is absent", "embedded.plist", "gone.png", true, 4, false},
        {"placeholder when nothing", "nothing.plist", "gone-too.png", false, Texture::kPlaceholderSize, true},
        {"plain squares without a picture", "plain.plist", "", false, 1, false},
    };
    Stage stage;
    for (auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> keys{{"maxParticles", integer(4)},
                                                               {"textureFileName", string(c.textureFileName)}};
        if (c.withData) keys.push_back({"textureImageData", string(embedded)});
        std::string path = scratch.write(c.file, plistText(keys));
        // A new catcher for each case, so a warning counts against the case that caused it.
        WarningCatcher warnings;
        // The one beside its picture is opened by path, as its folder is not a search folder.
        auto ps = ParticleSystem::create(c.file.find('/') != std::string::npos ? path : c.file);
        ASSERT_TRUE(ps->texture()) << c.name;
        EXPECT_EQ(ps->texture()->width(), c.wantWidth) << c.name;
        EXPECT_EQ(!warnings.lines.empty(), c.warns) << c.name;
    }
    // Embedded pictures are decoded once per definition file while in use.
    auto first = ParticleSystem::create("embedded.plist");
    // Loaded while first is still held, so its picture is in use and both must share one texture
    // object.
    auto second = ParticleSystem::create("embedded.plist");
    EXPECT_EQ(first->texture(), second->texture());
}

TEST(ParticleSystem, CreatePlacesTheEmitterAndTakesTheBlendFromTheFile) {
    ScratchFolder scratch("placed");
    scratch.write("placed.plist", plistText({{"maxParticles", integer(3)}, {"sourcePositionx", real(160)},
                                         {"sourcePositiony", real(240)}, {"blendFuncSource", integer(770)},
                                         {"blendFuncDestination", integer(1)}}));
    auto ps = ParticleSystem::create("placed.plist");
    EXPECT_EQ(ps->position(), Vec2(160, 240));
    // The two blend numbers written to the file must come out as the engine's additive pair.
    EXPECT_EQ(ps->blendFunc(), BlendFunc::additive());
    EXPECT_TRUE(ps->isActive());
}

// ---- on the GPU: what reaches the screen ----

namespace {

// Looks at the red channel alone, which is enough for white particles on black. Ties keep the
// first pixel found, from the lowest row up and left to right. An area without pixels gives -1,
// and the area must lie inside the image.
Vec2 frameBrightest(const Image& img, Rect area, int* value) {
    int best = -1;
    Vec2 at;
    for (int y = int(area.minY()); y < int(area.maxY()); ++y)
        for (int x = int(area.minX()); x < int(area.maxX()); ++x) {
            // Scene y grows upwards while image rows count from the top, hence the flip: in a
            // picture 1024 high, y = 500 is row 523.
            const uint8_t* p = img.pixel(x, img.height - 1 - y);
            if (p[0] > best) { best = p[0]; at = {float(x), float(y)}; }
        }
    *value = best;
    return at;
}

}  // namespace

TEST(ParticleSystem, FileBlendsLookRightOnPremultipliedPictures) {
    struct Case { const char* name; uint32_t src, dst; int red, green; };
    // Half-transparent red over grey 51: additive adds 128 red; normal covers half the grey.
    const Case cases[] = {
        {"additive", blend::SRC_ALPHA, blend::ONE, 51 + 128, 51},
        {"normal", blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA, 128 + 26, 26},
    };
    for (auto& c : cases) {
        Stage stage(true);
        // Asking for the GPU does not guarantee one. The skip leaves the whole test, not just this
        // case.
        if (!stage.h.hasGpu()) GTEST_SKIP() << "no GL context";
        stage.scene->addChild(LayerColor::create({51, 51, 51, 255}, {768, 1024}));
        // The cap of 1 matters: a second particle on the same spot would add its red again and
        // spoil the expected sums.
        ParticleDef d = stillDef(60, 1);
        d.startParticleSize = 64;
        // Colour with straight alpha on a white texture, so the result depends on this value
        // alone. Red adds 255 * 0.5 = 128, giving 179 for additive. Normal blending keeps half of
        // the grey, about 26, giving 154.
        d.startColor = d.finishColor = {1, 0, 0, 0.5f};
        d.blendFuncSource = c.src;
        d.blendFuncDestination = c.dst;
        auto* ps = stage.add(ParticleSystem::createWithDef(d, Texture::white()));
        ps->setPosition(384, 512);
        // One particle is due per frame at 60/s, so three frames leave it time to be born and
        // drawn.
        stage.h.step(3);
        Image img = stage.h.readFrame();
        const uint8_t* p = img.pixel(384, img.height - 1 - 512);
        EXPECT_NEAR(p[0], c.red, 3) << c.name;
        EXPECT_NEAR(p[1], c.green, 3) << c.name;
    }
}

TEST(ParticleSystem, DrawnWhereTheirPositionTypeKeepsThem) {
    struct Case { PositionType type; const char* name; Vec2 lit, dark; };
    const Case cases[] = {
        {PositionType::Free, "free", {200, 500}, {600, 500}},
        {PositionType::Grouped, "grouped", {600, 500}, {200, 500}},
    };
    for (auto& c : cases) {
        Stage stage(true);
        if (!stage.h.hasGpu()) GTEST_SKIP() << "no GL context";
        // All three particles are born within the 6 frames before the move and outlive the test,
        // so a free system has no room to emit at the new place and light the dark area.
        ParticleDef d = stillDef(60, 3);
        d.startParticleSize = 40;
        auto* ps = stage.add(ParticleSystem::createWithDef(d, Texture::white()));
        ps->setPositionType(c.type);
        ps->setPosition(200, 500);
        stage.h.step(6);
        ps->setPosition(600, 500);
        stage.h.step();
        Image img = stage.h.readFrame();
        int lit = 0, dark = 0;
        // The box reaches 30 to each side of the point and so encloses a particle 40 wide. The
        // brightness is what counts here, and the returned position is ignored.
        frameBrightest(img, Rect(c.lit.x - 30, c.lit.y - 30, 60, 60), &lit);
        frameBrightest(img, Rect(c.dark.x - 30, c.dark.y - 30, 60, 60), &dark);
        EXPECT_EQ(lit, 255) << c.name;
        EXPECT_EQ(dark, 0) << c.name;
    }
}
