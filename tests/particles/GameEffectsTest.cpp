// The game's own particle definitions (assets/): they load cleanly, name a picture that the resource
// pipeline draws, and put their particles where the screens expect them.
//
// With VELMORA_PARTICLE_PREVIEW=<folder> set (and rsvg-convert installed), each effect is also drawn
// on GL over a plain backdrop and saved as <folder>/<effect>-<time>.png, to look at while tuning.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ParticleTestSupport.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Harness.h"

using namespace eng;
using namespace ptest;

namespace {

const fs::path kAssets = fs::path(VELMORA_ASSET_SOURCE_DIR);

struct Effect {
    const char* folder;
    const char* file;
    Vec2 placedAt;      // where the game puts it
    bool endless, additive;
    Rect area;          // every particle stays in here (scene space)
    double spreadAt;    // seconds after the start when the spread is measured
    Size minSpread;     // the particles' bounding box at that moment is at least this big
};

// BgStar covers the upper two thirds of the screen; the step sparkle stays near its spot; the two
// celebrations reach across the whole screen.
const Effect kEffects[] = {
    {"Resources", "BgStar.plist", {384, 712}, true, true, Rect(-20, 320, 808, 780), 6.0, {600, 500}},
    {"Common", "toolCompletemakeup.plist", {300, 400}, false, true, Rect(0, 80, 600, 620), 0.5, {180, 180}},
    {"Common", "Flowerpart1.plist", {384, 512}, false, false, Rect(-2000, -2000, 4768, 5024), 1.5, {650, 800}},
    {"Common", "Flowerpart2.plist", {384, 512}, false, false, Rect(-2000, -2000, 4768, 5024), 1.5, {600, 500}},
};

std::string stem(const char* file) { return fs::path(file).stem().string(); }

void useAssetFolders(const std::string& first = {}) {
    std::vector<std::string> paths;
    if (!first.empty()) paths.push_back(first);
    paths.push_back((kAssets / "Resources").string());
    paths.push_back((kAssets / "Common").string());
    FileUtils::instance().setSearchPaths(paths);
}

Rect bounds(const std::vector<Vec2>& pts) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return pts.empty() ? Rect() : Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

TEST(GameEffects, DefinitionsLoadAndNameAPictureThatIsDrawn) {
    useAssetFolders();
    for (const Effect& e : kEffects) {
        WarningCatcher warnings;
        auto def = loadParticleDef(e.file);
        ASSERT_TRUE(def) << e.file;
        EXPECT_TRUE(warnings.lines.empty()) << e.file << ": " << (warnings.lines.empty() ? "" : warnings.lines[0]);
        EXPECT_FALSE(def->textureFileName.empty()) << e.file;
        EXPECT_TRUE(fs::exists(kAssets / e.folder / (def->textureFileName + ".svg")))
            << e.file << ": " << def->textureFileName << " has its SVG source beside the definition";
        EXPECT_EQ(def->isEndless(), e.endless) << e.file;
        EXPECT_EQ(def->drawBlendFunc() == BlendFunc::additive(), e.additive) << e.file;
        EXPECT_LE(def->maxParticles, 200) << e.file << ": light enough for a phone";
        EXPECT_GT(def->emissionRate, 0) << e.file;
    }
}

TEST(GameEffects, ParticlesCoverTheirPartOfTheScreen) {
    useAssetFolders();
    for (const Effect& e : kEffects) {
        Harness h(Harness::Options{768, 1024, false, true});
        auto scene = Scene::create();
        Scene* s = scene.get();
        h.run(std::move(scene));
        seedRandom(2024);
        auto* ps = s->addChild(ParticleSystem::create(e.file));
        ps->setPosition(e.placedAt);
        ps->setAutoRemoveOnFinish(!e.endless);
        NodeRef ref(ps);
        h.stepSeconds(e.spreadAt);
        ASSERT_TRUE(ref) << e.file;
        auto pts = ps->particleWorldPositions();
        ASSERT_GT(pts.size(), 20u) << e.file;
        Rect box = bounds(pts);
        EXPECT_GE(box.size.width, e.minSpread.width) << e.file;
        EXPECT_GE(box.size.height, e.minSpread.height) << e.file;
        for (Vec2 p : pts) ASSERT_TRUE(e.area.containsPoint(p)) << e.file << " at " << p.x << "," << p.y;

        const ParticleDef& d = ps->def();
        if (e.endless) {
            h.stepSeconds(30);
            EXPECT_TRUE(ref) << e.file << " keeps twinkling";
        } else {
            double end = d.duration + d.particleLifespan + d.particleLifespanVariance;
            h.stepSeconds(end - e.spreadAt + 0.1);
            EXPECT_FALSE(ref) << e.file << " is gone " << end << " s after it started";
        }
    }
}

