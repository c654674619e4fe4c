// Drawing less without changing a pixel: batches under a later opaque quad are left out, big cut-out
// pictures are clipped to the texels that hold something, a canvas to what has been drawn into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// opaque.png: 256 x 256 all opaque; holed.png: the same with one clear pixel; small.png: 32 x 32 opaque;
// patch.png: 256 x 256 clear but for an opaque 40 x 20 patch at (100, 30); soft.png: 300 x 200, a
// soft-edged disc in its middle; clear.png: 200 x 200 wholly transparent.
struct Pictures {
    fs::path dir = fs::temp_directory_path() / ("velmora-unseen-" + std::to_string(::getpid()));
    Pictures() {
        fs::create_directories(dir);
        save("opaque.png", 256, 256, [](int, int) { return 255; });
        save("holed.png", 256, 256, [](int x, int y) { return x == 200 && y == 7 ? 0 : 255; });
        save("small.png", 32, 32, [](int, int) { return 255; });
        save("patch.png", 256, 256, [](int x, int y) { return x >= 100 && x < 140 && y >= 30 && y < 50 ? 255 : 0; });
        save("soft.png", 300, 200, [](int x, int y) {
            float d = std::hypot(x - 150.f, y - 100.f);
            return d < 40 ? 255 : d < 60 ? static_cast<int>(255 * (60 - d) / 20) : 0;
        });
        save("clear.png", 200, 200, [](int, int) { return 0; });
        FileUtils::instance().setSearchPaths({dir.string()});
        TextureCache::instance().removeAll();
    }
    ~Pictures() {
        TextureCache::instance().removeAll();
        fs::remove_all(dir);
    }
    void save(const char* name, int w, int h, const std::function<int(int, int)>& alpha) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = img.pixel(x, y);
                p[0] = static_cast<uint8_t>(40 + x % 200);
                p[1] = static_cast<uint8_t>(30 + y % 200);
                p[2] = static_cast<uint8_t>((x * 7 + y * 3) % 256);
                p[3] = static_cast<uint8_t>(alpha(x, y));
            }
        savePng(img, (dir / name).string());
    }
};

struct CountingFill {
    CountingFill() { RenderDevice::setCountingFill(true); }
    ~CountingFill() { RenderDevice::setCountingFill(false); }
};

struct LeavingOut {
    explicit LeavingOut(bool on) { Renderer::instance().setLeavingOutUnseen(on); }
    ~LeavingOut() { Renderer::instance().setLeavingOutUnseen(true); }
};

// Batches left out and pixels filled over one frame of the running scene.
struct FrameFigures {
    uint64_t hidden = 0, pixels = 0, draws = 0;
};
FrameFigures oneFrame(Harness& h) {
    CountingFill counting;
    h.step();
    const uint64_t hidden = Renderer::instance().hiddenBatches();
    const DeviceStats before = RenderDevice::current().stats();
    h.step();
    return {Renderer::instance().hiddenBatches() - hidden, RenderDevice::current().stats().pixelsFilled - before.pixelsFilled,
            RenderDevice::current().stats().drawCalls - before.drawCalls};
}

}  // namespace

TEST(UnseenDraws, TexturesKnowWhetherTheyAreOpaqueAndWhereTheirPixelsAre) {
    Harness h({768, 1024, false, true});
    Pictures pics;
    struct Case {
        const char* name;
        bool opaque;
        Rect visible;
    };
    const Case cases[] = {
        {"opaque.png", true, {0, 0, 256, 256}},
        {"holed.png", false, {0, 0, 256, 256}},
        {"patch.png", false, {100, 30, 40, 20}},
        {"soft.png", false, {91, 41, 119, 119}},
        {"clear.png", false, {}},
    };
    for (const Case& k : cases) {
        auto tex = TextureCache::instance().get(k.name);
        EXPECT_EQ(tex->isOpaque(), k.opaque) << k.name;
        EXPECT_EQ(tex->visibleTexels(), k.visible) << k.name;
    }
    EXPECT_FALSE(Texture::blank(8, 8)->isOpaque()) << "a canvas is never taken for opaque";
}

TEST(UnseenDraws, OnlyAnHonestlyOpaqueQuadDrawnLaterHidesWhatIsUnderIt) {
    Harness h({768, 1024, false, true});
    Pictures pics;
    struct Case {
        const char* what;
        std::function<void(Sprite* under, Sprite* cover)> arrange;
        uint64_t hidden;
    };
    const Case cases[] = {
        {"an opaque picture over it", [](Sprite*, Sprite*) {}, 1},
        {"over it, squeezed and mirrored", [](Sprite*, Sprite* c) { c->setScale(-1.2f, 0.9f); }, 1},
        {"the cover not quite opaque", [](Sprite*, Sprite* c) { c->setOpacity(254); }, 0},
        {"the cover turned", [](Sprite*, Sprite* c) { c->setRotation(10); }, 0},
        {"one clear pixel in the cover", [](Sprite*, Sprite* c) { c->setTexture("holed.png"); }, 0},
        {"the cover glowing (additive)", [](Sprite*, Sprite* c) { c->setBlendFunc(BlendFunc::additive()); }, 0},
        {"the cover drawn first", [](Sprite*, Sprite* c) { c->setLocalZOrder(-1); }, 0},
        {"reaching past the cover's edge", [](Sprite* u, Sprite*) { u->setPosition(520, 400); }, 0},
        {"the cover hidden", [](Sprite*, Sprite* c) { c->setVisible(false); }, 0},
        // Past the screen's edge the screen clips both alike, so a cover reaching the edge still hides.
        {"both past the left edge", [](Sprite* u, Sprite* c) { u->setPosition(5, 400); c->setPosition(60, 400); }, 1},
    };
    for (const Case& k : cases) {
        auto scene = Scene::create();
        auto* under = scene->addChild(Sprite::create("small.png"));
        under->setPosition(400, 400);
        auto* cover = scene->addChild(Sprite::create("opaque.png"));
        cover->setPosition(400, 400);
        k.arrange(under, cover);
        h.run(std::move(scene));
        EXPECT_EQ(oneFrame(h).hidden, k.hidden) << k.what;
    }
}

TEST(UnseenDraws, AnOpaqueColourLayerHidesAndAClipNarrowsTheCover) {
    Harness h({768, 1024, false, true});
    Pictures pics;
    auto scene = Scene::create();
    scene->addChild(Sprite::create("opaque.png"))->setPosition(384, 512);
    scene->addChild(LayerColor::create({10, 20, 30, 255}, {768, 1024}));
    h.run(std::move(scene));
    FrameFigures f = oneFrame(h);
    EXPECT_EQ(f.hidden, 1u);
    EXPECT_EQ(f.pixels, 768u * 1024) << "only the colour layer is filled";

    // A node of its own that clips what it draws: the cover counts only inside the clip.
    struct Clipped : Node {
        Rect box;
        void draw(Renderer& r, const Affine&, uint8_t) override { r.pushClip(box); }
    };
    struct Unclip : Node {
        void draw(Renderer& r, const Affine&, uint8_t) override { r.popClip(); }
    };
    for (bool inside : {true, false}) {
        auto s = Scene::create();
        s->addChild(Sprite::create("small.png"))->setPosition(400, 400);
        auto clip = std::make_unique<Clipped>();
        clip->box = inside ? Rect(300, 300, 200, 200) : Rect(390, 300, 200, 200);
        s->addChild(std::move(clip));
        s->addChild(Sprite::create("opaque.png"))->setPosition(400, 400);
        s->addChild(std::make_unique<Unclip>());
        h.run(std::move(s));
        EXPECT_EQ(oneFrame(h).hidden, inside ? 1u : 0u) << (inside ? "clip around the sprite" : "clip cutting it");
    }
}

TEST(UnseenDraws, CutOutPicturesFillOnlyAroundWhatHoldsSomething) {
    Harness h({768, 1024, false, true});
    Pictures pics;
    struct Case {
        const char* what;
        const char* file;
        float scale;
        uint64_t most, least;  // pixels filled
    };
    const Case cases[] = {
        // The 40 x 20 patch and a texel around it, in whole pixels with one more for rounding.
        {"a patch in a big clear picture", "patch.png", 1, 46 * 26, 40 * 20},
        {"scaled up twice", "patch.png", 2, 86 * 46, 80 * 40},
        {"nothing in it: not drawn", "clear.png", 1, 0, 0},
        {"a small picture is drawn whole", "small.png", 1, 32 * 32, 32 * 32},
        {"an opaque one whole", "opaque.png", 1, 256 * 256, 256 * 256},
    };
    for (const Case& k : cases) {
        auto scene = Scene::create();
        auto* s = scene->addChild(Sprite::create(k.file));
        s->setPosition(384, 512);
        s->setScale(k.scale);
        h.run(std::move(scene));
        FrameFigures f = oneFrame(h);
        EXPECT_LE(f.pixels, k.most) << k.what;
        EXPECT_GE(f.pixels, k.least) << k.what;
    }
}

TEST(UnseenDraws, ACanvasKnowsWhereItHoldsSomething) {
    Harness h({768, 1024, false, true});
    Pictures pics;
    auto canvas = RenderTexture::create(400, 300);
    const Rect whole(0, 0, 400, 300);
    EXPECT_EQ(canvas->texture()->visibleTexels(), whole) << "not known yet";
    canvas->clear({0, 0, 0, 0});
    EXPECT_EQ(canvas->texture()->visibleTexels(), Rect()) << "cleared to nothing";

    auto stamp = Sprite::create("small.png");
    stamp->setPosition(100, 50);
    canvas->visitNode(stamp.get());
    EXPECT_EQ(canvas->texture()->visibleTexels(), Rect(84, 34, 32, 32));

    auto eraser = Sprite::create("small.png");
    eraser->setBlendFunc(BlendFunc::erase());
    eraser->setPosition(300, 200);
    canvas->visitNode(eraser.get());
    EXPECT_EQ(canvas->texture()->visibleTexels(), Rect(84, 34, 32, 32)) << "erasing adds nothing";

    stamp->setPosition(200, 100);
    canvas->visitNode(stamp.get());
    EXPECT_EQ(canvas->texture()->visibleTexels(), Rect(84, 34, 132, 82)) << "both stamps";

    // A node that draws in its own way (text, particles) is not measured: the whole canvas counts.
    struct OwnDrawing : Node {
        void draw(Renderer&, const Affine&, uint8_t) override {}
    };
    OwnDrawing own;
    canvas->visitNode(&own);
    EXPECT_EQ(canvas->texture()->visibleTexels(), whole);

    canvas->clear({0, 0, 0, 1});
    EXPECT_EQ(canvas->texture()->visibleTexels(), whole) << "cleared to a colour";
}

// On the GL device: the same scene, with everything unseen left out and with everything drawn.
TEST(UnseenDraws, LeavingOutChangesNoPixel) {
    Harness h({1080, 1920, true, true});
    if (!h.hasGpu()) GTEST_SKIP() << "no GL context";
    Pictures pics;
    auto scene = Scene::create();
    // Under an opaque backdrop: nothing of these shows.
    scene->addChild(Sprite::create("soft.png"))->setPosition(300, 300);
    scene->addChild(Sprite::create("patch.png"))->setPosition(200, 700);
    auto* backdrop = scene->addChild(Sprite::create("opaque.png"));
    backdrop->setPosition(384, 512);
    backdrop->setScale(3.0f, 4.0f);
    // Cut-outs over it: scaled by odd amounts, mirrored, turned, faded.
    auto* a = scene->addChild(Sprite::create("soft.png"));
    a->setPosition(231.3f, 377.7f);
    a->setScale(1.37f, 0.83f);
    a->setFlippedX(true);
    auto* b = scene->addChild(Sprite::create("soft.png"));
    b->setPosition(520.5f, 610.25f);
    b->setRotation(23);
    b->setOpacity(180);
    auto* c = scene->addChild(Sprite::create("patch.png"));
    c->setPosition(400, 850);
    c->setScale(0.61f);
    c->setFlippedY(true);
    // A canvas with a stamp in one corner, part of it erased.
    auto* canvas = scene->addChild(RenderTexture::create(768, 1024));
    canvas->setPosition(384, 512);
    canvas->clear({0, 0, 0, 0});
    auto stamp = Sprite::create("soft.png");
    stamp->setPosition(600, 200);
    canvas->visitNode(stamp.get());
    auto eraser = Sprite::create("small.png");
    eraser->setBlendFunc(BlendFunc::erase());
    eraser->setPosition(610, 190);
    canvas->visitNode(eraser.get());
    h.run(std::move(scene));

    FrameFigures left = oneFrame(h);
    Image leftOut = h.readFrame();
    LeavingOut off(false);
    FrameFigures all = oneFrame(h);
    Image whole = h.readFrame();

    EXPECT_EQ(left.hidden, 2u);
    // The canvas's empty part and the two under the backdrop, at 1080 x 1920, are well over 2.3 Mpx.
    EXPECT_GT(all.pixels - left.pixels, 2'300'000u);
    ASSERT_EQ(leftOut.rgba.size(), whole.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < whole.rgba.size(); ++i) differing += leftOut.rgba[i] != whole.rgba[i];
    EXPECT_EQ(differing, 0u);
}
