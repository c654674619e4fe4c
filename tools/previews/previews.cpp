// previews effects|couple OUT [RESOURCES]
//
// Pictures for looking at art in motion, from the built resource tree:
//   effects  each of the game's particle effects over a plain backdrop at 0.5, 1, 2 and 2.8 s
//   couple   the menu's couple on the sofa, a frame every 0.1 s for 4 s
// OUT is created if needed; RESOURCES defaults to the build's resource tree.
#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Harness.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/scene/Node.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// The stem of file also names the pictures, so two entries with the same stem would overwrite each
// other's output.
struct Effect {
    const char* file;
    Vec2 placedAt;
};
// Where the game places each effect.
const Effect kEffects[] = {
    {"BgStar.plist", {384, 712}},
    {"toolCompletemakeup.plist", {300, 400}},
    {"Flowerpart1.plist", {384, 512}},
    {"Flowerpart2.plist", {384, 512}},
};

// name picks both the .json and the .atlas; first and second are the animations couple() plays one
// after the other.
struct Figure {
    const char* name;
    const char* first;
    const char* second;
    Vec2 position;
};
// The couple as the main menu seats them, with the props in front of and behind them.
const Figure kFigures[] = {
    {"PraposalGirl", "1", "2", {176, 251}},
    {"PraposalBoy", "1", "animation2", {558, 268}},
};
struct Prop {
    const char* file;
    Vec2 at;
    // Decides whether couple() adds the prop after the two figures (true) or before them (false).
    bool inFront;
};
// Rows with the same inFront are added in this order, so the backdrop goes in before the sofa and
// the table before the cups.
const Prop kProps[] = {
    {"PVBg.jpg", {384, 512}, false},    {"PVSofa.png", {383, 474}, false}, {"PVShadow.png", {400, 231}, true},
    {"PVTable.png", {383, 209}, true},  {"SVCup2.png", {192, 334}, true},  {"SVCup2.png", {525, 334}, true},
    {"SVCup.png", {208, 362}, true},    {"SVCup.png", {539, 359}, true},   {"SVTea.png", {198, 394}, true},
    {"SVTea.png", {528, 392}, true},    {"SVPlate.png", {360, 364}, true}, {"SVTost.png", {356, 366}, true},
};

// Makes each immediate subfolder of root a search folder, by bare name, so pictures can be asked
// for without their folder. If root cannot be opened, ec takes the error and the list stays empty.
void useResourceTree(const std::string& root) {
    auto& files = FileUtils::instance();
    files.setResourceRoot(root);
    std::vector<std::string> folders;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(root, ec))
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    files.setSearchPaths(folders);
}

// Saves the frame as it stands without advancing time, so callers step first. It reports its own
// failure; callers only pass on the exit code.
bool save(Harness& h, const fs::path& file) {
    if (savePng(h.readFrame(), file.string())) return true;
    std::cerr << "previews: cannot write " << file << "\n";
    return false;
}

int effects(Harness& h, const fs::path& out) {
    for (const Effect& e : kEffects) {
        auto scene = Scene::create();
        scene->addChild(LayerColor::create({58, 34, 66, 255}, {768, 1024}));
        scene->addChild(ParticleSystem::create(e.file))->setPosition(e.placedAt);
        h.run(std::move(scene));
        // Reseeded for each effect, so its random numbers do not depend on how many the effects
        // before it used.
        seedRandom(2024);
        double shown = 0;
        for (double at : {0.5, 1.0, 2.0, 2.8}) {
            // The times count from the effect's start, so only the difference is stepped: 0.5,
            // 0.5, 1 and 0.8 s.
            h.stepSeconds(at - shown);
            shown = at;
            // The time goes into the name in milliseconds: BgStar.plist at 0.5 s becomes
            // BgStar-500ms.png.
            std::string name = fs::path(e.file).stem().string() + "-" + std::to_string(int(at * 1000)) + "ms.png";
            if (!save(h, out / name)) return 1;
        }
    }
    return 0;
}

int couple(Harness& h, const fs::path& out) {
    auto scene = Scene::create();
    for (const Prop& p : kProps)
        if (!p.inFront) scene->addChild(Sprite::create(p.file))->setPosition(p.at);
    for (const Figure& f : kFigures) {
        auto* figure = scene->addChild(SkeletonAnimation::create(std::string(f.name) + ".json", std::string(f.name) + ".atlas", 1));
        figure->setPosition(f.position);
        figure->setAnimation(1, f.first, false);
        // Queued on the same track as the first animation; neither loops.
        figure->addAnimation(1, f.second, false, 0);
    }
    for (const Prop& p : kProps)
        if (p.inFront) scene->addChild(Sprite::create(p.file))->setPosition(p.at);
    h.run(std::move(scene));
    // The loop's first pass asks for 0 s, so this step comes before picture 0000 and the later
    // times count from it.
    h.step();
    double shown = 0;
    // Both ends are included, which gives 41 pictures. Times come from the whole number tenth, so
    // rounding errors do not add up.
    for (int tenth = 0; tenth <= 40; ++tenth) {
        h.stepSeconds(tenth / 10.0 - shown);
        shown = tenth / 10.0;
        char name[32];
        // Padded milliseconds keep the files in order by name: tenth 7 gives couple-0700.png, the
        // last couple-4000.png.
        std::snprintf(name, sizeof name, "couple-%04d.png", tenth * 100);
        if (!save(h, out / name)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists. A bad command line exits
    // with 2, a later failure with 1.
    if (argc < 3 || (std::string(argv[1]) != "effects" && std::string(argv[1]) != "couple")) {
        std::cerr << "usage: previews effects|couple OUT [RESOURCES]\n";
        return 2;
    }
    fs::path out = argv[2];
    std::error_code ec;
    // A folder that already exists is no error, so ec is checked rather than the return value.
    fs::create_directories(out, ec);
    if (ec) {
        std::cerr << "previews: cannot create " << out << ": " << ec.message() << "\n";
        return 1;
    }
    // Set before the Harness is made, because SDL reads these when it starts up. The final 0 keeps
    // a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    useResourceTree(argc > 3 ? argv[3] : VELMORA_RESOURCE_DIR);
    Harness h;
    if (!h.hasGpu()) {
        std::cerr << "previews: no GL context\n";
        return 1;
    }
    int rc = std::string(argv[1]) == "effects" ? effects(h, out) : couple(h, out);
    if (rc == 0) std::cout << "previews: pictures in " << out.string() << "\n";
    return rc;
}
