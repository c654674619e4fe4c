// Loading from files (missing and broken ones) and drawing.
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/platform/Harness.h"
#include "engine/render/RenderDevice.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace eng;
using namespace skeltest;

namespace {

// Writes small skeleton, atlas and page files into a temporary search folder, loads a figure from
// them by name and checks what comes out. Broken input is judged by the warning count and an empty
// figure, good input by the vertices and draw calls of a stepped frame or by pixels read back. In
// each test the files must exist before the figure is created, and the figure joins a scene that
// is then handed to the harness to run.
const char* kGoodAtlas = "# two squares\npage squares.png\nsize 8 4\nregion red 0 0 4 4\nregion blue 4 0 4 4\n";

// Three quads from one page: a 40 x 40 red body, a 20 x 20 blue patch in front, and a hat that can hide.
const char* kGoodJson = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 20}],
  "slots": [
    {"name": "back", "bone": "body", "attachment": "red"},
    {"name": "front", "bone": "body", "attachment": "blue"},
    {"name": "hat", "bone": "body", "attachment": "hat"}
  ],
  "attachments": {
    "back": {"red": {"width": 40, "height": 40}},
    "front": {"blue": {"width": 20, "height": 20}},
    "hat": {"hat": {"region": "blue", "y": 25, "width": 10, "height": 10}}
  },
  "animations": {"1": {"slots": {"hat": {"attachment": [{"time": 0.5, "name": null}]}}}}
})";

// One faulty input pair; a null text means that file is never written, while an empty string still
// writes an empty file.
struct Files {
    const char* name;
    const char* json;   // nullptr: the file is not there
    const char* atlas;
};

// Counts the vertices of the next frame alone, because the counters are cleared just before the
// step. A quad adds 4, so 12 means three quads. The call also advances the scene by that step.
size_t verticesDrawn(Harness& h) {
    RenderDevice::current().resetStats();
    h.step();
    return RenderDevice::current().stats().vertices;
}

}  // namespace

TEST(SkeletonFiles, MissingOrBrokenFilesGiveOneWarningAndAnEmptyFigure) {
    // Each case spoils one file and keeps the other good or absent-free, so the single expected
    // warning can only come from the named fault.
    const Files cases[] = {
        {"no skeleton file", nullptr, kGoodAtlas},
        {"no atlas file", kGoodJson, nullptr},
        {"not JSON", "{\"bones\": [", kGoodAtlas},
        {"not an object", "[1, 2]", kGoodAtlas},
        {"no bones", R"({"slots": []})", kGoodAtlas},
        {"parent listed later", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", kGoodAtlas},
        {"number as text", R"({"bones": [{"name": "a", "x": "12"}]})", kGoodAtlas},
        {"slot on unknown bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "zz"}]})", kGoodAtlas},
        {"bad colour", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", kGoodAtlas},
        {"negative key time", R"({"bones": [{"name": "a"}], "animations": {"1": {"bones": {"a": {"rotate": [{"time": -1, "value": 1}]}}}}})", kGoodAtlas},
        {"atlas region not numbers", kGoodJson, "page squares.png\nregion red 0 0 four 4\n"},
        {"atlas region before page", kGoodJson, "region red 0 0 4 4\n"},
        {"atlas unknown keyword", kGoodJson, "page squares.png\nrotate red\n"},
        {"empty atlas", kGoodJson, ""},
    };
    Harness h({768, 1024, false, true});
    for (const Files& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case: the path is the same every time, and its destructor deletes the
        // files. Otherwise the atlas written for the first case would still be found by the
        // second, which needs it missing.
        ResourceFolder folder("broken");
        // The page picture is present in every case, so it cannot add a warning of its own.
        folder.writePage("squares.png", 8, 4);
        if (c.json) folder.write("fig.json", c.json);
        if (c.atlas) folder.write("fig.atlas", c.atlas);
        WarningLog warnings;
        auto scene = Scene::create();
        auto* figure = scene->addChild(SkeletonAnimation::create("fig.json", "fig.atlas", 1));
        EXPECT_EQ(warnings.count(), 1u) << (warnings.count() ? warnings.lines[0] : "");
        EXPECT_TRUE(figure->isEmpty());
        EXPECT_EQ(figure->contentSize(), Size(0, 0));
        EXPECT_FALSE(figure->setAnimation(1, "1", false));
        EXPECT_FALSE(figure->addAnimation(1, "1", false, 0));
        EXPECT_EQ(warnings.count(), 1u) << "an empty figure does not go on about its animations";
        EXPECT_FALSE(figure->boneTransform("root"));
        h.run(std::move(scene));
        EXPECT_EQ(verticesDrawn(h), 0u);
        h.step(30);  // and it steps without harm
    }
}

TEST(SkeletonFiles, ContentFaultsWarnAndTheRestStillDraws) {
    // The hat's region is missing, the animation names a bone and a slot that do not exist.
    const char* json = R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "back", "bone": "root", "attachment": "red"},
                {"name": "hat", "bone": "root", "attachment": "hat"}],
      "attachments": {"back": {"red": {}}, "hat": {"hat": {"region": "gone"}}},
      "animations": {"1": {"duration": 1, "bones": {"ghost": {"rotate": [{"time": 0, "value": 5}]}},
                           "slots": {"nobody": {"attachment": [{"time": 0, "name": null}]}}}}
    })";
    Harness h({768, 1024, false, true});
    ResourceFolder folder("faults");
    folder.writePage("squares.png", 8, 4);
    folder.write("fig.json", json);
    folder.write("fig.atlas", kGoodAtlas);
    WarningLog warnings;
    auto scene = Scene::create();
    auto* figure = scene->addChild(SkeletonAnimation::create("fig.json", "fig.atlas", 1));
    // One warning each for the region "gone", the bone "ghost" and the slot "nobody".
    EXPECT_EQ(warnings.count(), 3u);
    EXPECT_FALSE(figure->isEmpty());
    EXPECT_EQ(figure->contentSize(), Size(4, 4)) << "the region's own size when none is given";
    EXPECT_TRUE(figure->setAnimation(1, "1", true));
    h.run(std::move(scene));
    EXPECT_EQ(verticesDrawn(h), 4u) << "one quad: the red square";
}

TEST(SkeletonFiles, AllQuadsOfOnePageGoOutInOneDrawCall) {
    Harness h({768, 1024, false, true});
    ResourceFolder folder("batch");
    folder.writePage("squares.png", 8, 4);
    folder.write("fig.json", kGoodJson);
    folder.write("fig.atlas", kGoodAtlas);
    auto scene = Scene::create();
    auto* figure = scene->addChild(SkeletonAnimation::create("fig.json", "fig.atlas", 1));
    figure->setPosition(100, 100);
    // Not looped, so the hat's null key at 0.5 s still holds in the later frame that is counted.
    figure->setAnimation(1, "1", false);
    h.run(std::move(scene));
    // Cleared by hand here because draw calls and vertices are both read from the same frame.
    RenderDevice::current().resetStats();
    h.step();
    EXPECT_EQ(RenderDevice::current().stats().drawCalls, 1u);
    // Body, patch and hat: 3 quads of 4 vertices.
    EXPECT_EQ(RenderDevice::current().stats().vertices, 12u);
    h.stepSeconds(0.5);
    EXPECT_EQ(verticesDrawn(h), 8u) << "the hat is switched off at 0.5 s";
}

TEST(SkeletonFiles, DrawsRegionsUprightAtTheirBonesInSlotOrder) {
    Harness h;
    if (!h.hasGpu()) GTEST_SKIP() << "no GL context";
    ResourceFolder folder("draw");
    // Left region: green top half over red bottom half (rows from the top); right region: blue.
    Image page(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = page.pixel(x, y);
            if (x >= 4) p[2] = 255;
            else if (y < 2) p[1] = 255;
            else p[0] = 255;
            p[3] = 255;
        }
    folder.writePicture("squares.png", page);
    folder.write("fig.json", kGoodJson);
    folder.write("fig.atlas", kGoodAtlas);
    auto scene = Scene::create();
    auto* figure = scene->addChild(SkeletonAnimation::create("fig.json", "fig.atlas", 1));
    figure->setPosition(200, 300);
    h.run(std::move(scene));
    h.step();
    Image frame = h.readFrame();
    // Takes y counted upwards, as in the scene, and flips it to the picture's rows from the top:
    // in a frame 1000 high, y 335 is row 664. It captures `frame` by reference.
    auto at = [&](int x, int y) { return frame.pixel(x, frame.height - 1 - y); };
    // The body bone is 20 above the origin: the red/green square spans 180..220 x 300..340.
    EXPECT_GT(at(185, 335)[1], 200) << "the region's top row is drawn at the top";
    // Left of the blue patch, which spans 190..210 x 310..330, and in the lower half of the
    // square, so red shows.
    EXPECT_GT(at(185, 305)[0], 200);
    EXPECT_LT(at(185, 305)[1], 50);
    EXPECT_GT(at(200, 320)[2], 200) << "the later slot covers the earlier one";
    // The hat's centre is 25 above the body bone at y 320, so it spans 340..350.
    EXPECT_GT(at(200, 345)[2], 200) << "the hat above the body";
    EXPECT_LT(at(230, 320)[0] + at(230, 320)[1] + at(230, 320)[2], 10) << "nothing outside the figure";
    // The pointer is still good after the scene was moved, since the harness now holds the scene.
    figure->setOpacity(0);
    h.step();
    // Assigned to the same variable, so `at` reads the new picture.
    frame = h.readFrame();
    EXPECT_LT(at(200, 320)[2], 10) << "opacity hides the whole figure";
}
