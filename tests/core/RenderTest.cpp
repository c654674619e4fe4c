/*
 * Checks how sprites are drawn and how textures are loaded, cached and given back to their device,
 * by reading back pixels, texture handles or draw statistics. A test puts up its Harness first and
 * then a PictureFolder, which writes pictures to disk and points the file search at them, so
 * sprites can be made from a bare file name. Tests that compare pixels skip themselves without a
 * GPU, while those on caching, warnings and batching run without one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "engine/scene/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A folder of small pictures for the tests, on the search path.
struct PictureFolder {
    // The process id keeps test processes running side by side from deleting each other's
    // pictures.
    fs::path dir = fs::temp_directory_path() / ("velmora-render-" + std::to_string(::getpid()));
    PictureFolder() {
        fs::create_directories(dir);
        Image img(4, 2);  // left half red, right half blue, opaque
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                uint8_t* p = img.pixel(x, y);
                p[0] = x < 2 ? 255 : 0;
                p[2] = x < 2 ? 0 : 255;
                p[3] = 255;
            }
        savePng(img, (dir / "halves.png").string());
        Image white(16, 16);
        for (auto& b : white.rgba) b = 255;
        savePng(white, (dir / "white.png").string());
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a sprite asks for it.
        std::ofstream(dir / "broken.png") << "not a picture";
        FileUtils::instance().setSearchPaths({dir.string()});
        FileUtils::instance().setWritablePath((dir / "out").string());
    }
    // Takes the "out" folder along too, with whatever a test saved there.
    ~PictureFolder() { fs::remove_all(dir); }
};

// Image rows run from the top down while scene y runs up: in a 64 pixel high image, y 32 is row
// 31. The pointer leads into img, so with a temporary image it is good only until the end of the
// full expression.
const uint8_t* at(const Image& img, int x, int yFromBottom) { return img.pixel(x, img.height - 1 - yFromBottom); }

}  // namespace

// Erasing scales what is on the canvas by one minus the brush alpha: 255 leaves nothing, 128
// leaves 255 - 128 = 127. Red still reads 255 at alpha 127, so the pixels come back with straight
// colour, not multiplied by alpha.
TEST(Render, EraseBlendRemovesInProportionToBrushAlpha) {
    Harness h;
    if (!h.hasGpu()) GTEST_SKIP() << "no GL context";
    PictureFolder pics;
    auto rt = RenderTexture::create(64, 64);
    rt->clear({1, 0, 0, 1});  // opaque red canvas
    auto brush = Sprite::create("white.png");
    brush->setBlendFunc(BlendFunc::erase());
    brush->setPosition(16, 32);
    brush->setOpacity(255);
    rt->begin();
    rt->visitNode(brush.get());
    // The same brush is moved and faded before end(), so a visit has to take over position and
    // opacity at once; otherwise both stamps would land at x 48.
    brush->setPosition(48, 32);
    brush->setOpacity(128);  // half-strength stamp removes about half
    rt->visitNode(brush.get());
    rt->end();
    Image img = rt->readPixels();
    EXPECT_EQ(at(img, 16, 32)[3], 0);
    EXPECT_NEAR(at(img, 48, 32)[3], 127, 2);
    EXPECT_EQ(at(img, 48, 32)[0], 255) << "what remains keeps its colour";
    EXPECT_EQ(at(img, 32, 60)[3], 255) << "outside the stamps nothing changes";
    rt->saveToFile("canvas.png");
    // The name is appended without a separator, so writablePath() has to end in one even though
    // the folder was set without it.
    auto saved = loadImageFile(FileUtils::instance().writablePath() + "canvas.png");
    ASSERT_TRUE(saved);
    // Row 31 from the top is y 32 from the bottom (64 - 1 - 32), so the saved file is the same way
    // up as the image read back.
    EXPECT_EQ(saved->pixel(16, 31)[3], 0);
    EXPECT_NEAR(saved->pixel(48, 31)[3], 127, 2);
}

TEST(Render, TextureRectLargerThanPictureStretchesEdgePixels) {
    Harness h;
    if (!h.hasGpu()) GTEST_SKIP() << "no GL context";
    PictureFolder pics;
    auto scene = Scene::create();
    auto* s = scene->addChild(Sprite::create("halves.png"));
    // At scale 4 the sprite covers 160 x 8 pixels and the picture itself only the first 16 of
    // them. Pixel x 2 falls on the red first column, x 150 on column 37, far beyond the last real
    // one.
    s->setTextureRect(Rect(0, 0, 40, 2));  // 36 pixels beyond the right edge
    s->setAnchorPoint({0, 0});
    s->setScale(4);
    s->setPosition(0, 0);
    h.run(std::move(scene));
    h.step();
    Image frame = h.readFrame();
    const uint8_t* left = at(frame, 2, 2);
    const uint8_t* far = at(frame, 150, 2);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 50);
    EXPECT_LT(far[0], 50) << "beyond the picture the last column repeats (blue)";
    EXPECT_GT(far[2], 200);
}

TEST(Render, MissingOrBrokenPictureShowsPlaceholderWithOneWarningEach) {
    Harness h({768, 1024, false, true});
    PictureFolder pics;
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so the former one must be back in place before that
    // vector goes away.
    auto old = log::setSink([&](log::Level l, std::string_view m) {
        if (l == log::Level::Warn) warnings.emplace_back(m);
    });
    auto a = Sprite::create("nowhere-to-be-found.png");
    auto b = Sprite::create("nowhere-to-be-found.png");
    auto c = Sprite::create("broken.png");
    log::setSink(old);
    EXPECT_TRUE(a->texture()->isPlaceholder());
    EXPECT_TRUE(c->texture()->isPlaceholder());
    EXPECT_EQ(a->contentSize(), Size(Texture::kPlaceholderSize, Texture::kPlaceholderSize));
    // Three sprites but two warnings: the missing name warns once although it is asked for twice,
    // the broken file once.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(Render, CacheDropsOnlyItsOwnHold) {
    Harness h({768, 1024, false, true});
    PictureFolder pics;
    auto s = Sprite::create("white.png");
    auto again = TextureCache::instance().get("white.png");
    EXPECT_EQ(s->texture(), again) << "loaded once";
    // With this handle gone, only the sprite and the cache still hold the texture, so after
    // removeAll() the sprite alone keeps it alive.
    again.reset();
    TextureCache::instance().removeAll();
    ASSERT_TRUE(s->texture());
    EXPECT_EQ(s->texture()->width(), 16) << "a sprite keeps its texture after the cache lets go";
    auto other = Sprite::create("halves.png");
    // The sprite goes at once and leaves the cache as the only holder of halves.png, which is what
    // removeUnused() looks for.
    other.reset();
    TextureCache::instance().get("white.png");
    TextureCache::instance().removeUnused();
    EXPECT_FALSE(TextureCache::instance().contains("halves.png"));
}

TEST(Render, SpritesSharingTextureAndBlendGoOutInOneDrawCall) {
    Harness h({768, 1024, false, true});
    PictureFolder pics;
    auto scene = Scene::create();
    for (int i = 0; i < 200; ++i) scene->addChild(Sprite::create("white.png"))->setPosition(i, i);
    // Shares the texture but not the blend, which breaks the batch. It is added last, so the
    // change of blend comes once, after all the plain sprites.
    auto* odd = scene->addChild(Sprite::create("white.png"));
    odd->setBlendFunc(BlendFunc::additive());
    h.run(std::move(scene));
    h.step();
    // The first frame is left out of the count; only the next one is measured.
    RenderDevice::current().resetStats();
    h.step();
    EXPECT_EQ(RenderDevice::current().stats().drawCalls, 2u);  // 200 batched + the additive one
}

TEST(Render, FadingSpriteAndPremultipliedOpacity) {
    Harness h;
    if (!h.hasGpu()) GTEST_SKIP() << "no GL context";
    PictureFolder pics;
    auto scene = Scene::create();
    auto* s = scene->addChild(Sprite::create("white.png"));
    s->setScale(10);
    s->setPosition(100, 100);
    s->setOpacity(0);
    h.run(std::move(scene));
    h.step();
    EXPECT_LT(at(h.readFrame(), 100, 100)[0], 5);
    s->setOpacity(128);
    h.step();
    // White at opacity 128 over black gives 255 * 128 / 255 = 128. Were the opacity applied twice,
    // to the colour and again in the blend, about 64 would come out.
    EXPECT_NEAR(at(h.readFrame(), 100, 100)[0], 128, 3);  // half white over black
}

namespace {
// Counts what it is asked to free, to see which device a texture goes back to.
class CountingDevice final : public RenderDevice {
public:
    int deleted = 0;
    bool isNull() const override { return true; }
    // Ids start at 1 and are shared with the render targets, so 0 is never handed out and no id
    // comes twice.
    uint32_t createTexture(int, int, const uint8_t*) override { return ++next_; }
    void updateTexture(uint32_t, int, int, const uint8_t*) override {}
    void deleteTexture(uint32_t) override { ++deleted; }
    uint32_t createTarget(uint32_t) override { return ++next_; }
    void deleteTarget(uint32_t) override {}
    void bindTarget(uint32_t, int, int, Size) override {}
    void clear(Color4F) override {}
    void setScissor(int, int, int, int) override {}
    void draw(const Vertex*, size_t, const uint16_t*, size_t, uint32_t, BlendFunc) override {}
    Image readPixels(int, int, int w, int h) override { return Image(w, h); }
private:
    uint32_t next_ = 0;
};
}  // namespace

TEST(Render, TexturesOfAnEarlierDeviceAreNeitherReusedNorFreedOnTheNextOne) {
    Harness h({768, 1024, false, true});
    PictureFolder pics;
    auto first = TextureCache::instance().get("white.png");
    auto fresh = std::make_unique<CountingDevice>();
    // The raw pointer is taken before install() gets the ownership, and is good as long as this
    // device stays installed.
    CountingDevice* counting = fresh.get();
    RenderDevice::install(std::move(fresh));
    EXPECT_FALSE(first->isCurrent());
    auto second = TextureCache::instance().get("white.png");
    EXPECT_NE(first, second) << "the cache loads the picture again for the new device";
    EXPECT_TRUE(second->isCurrent());
    // The cache has to let go first, so that each reset below gives up the last hold on its
    // texture and the counter shows that one release alone.
    TextureCache::instance().removeAll();
    first.reset();
    EXPECT_EQ(counting->deleted, 0) << "a handle of the old device means nothing to this one";
    second.reset();
    EXPECT_EQ(counting->deleted, 1);
}
