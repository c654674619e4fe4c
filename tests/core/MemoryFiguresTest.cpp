// The figures --stats reports: pixels filled as the device counts them, live texture bytes, pictures
// decoded, and the cache letting go of exactly what nobody needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Writes opaque white squares, each a file name and a side length, into a temporary directory
// named after the process id, so two runs at once don't overwrite each other's files. The tests
// declare it after the Harness, so it is destroyed first and the cache is emptied while the
// harness still exists.
struct Pictures {
    fs::path dir = fs::temp_directory_path() / ("velmora-memory-" + std::to_string(::getpid()));
    explicit Pictures(std::initializer_list<std::pair<const char*, int>> squares) {
        fs::create_directories(dir);
        for (auto& [name, side] : squares) {
            Image img(side, side);
            for (auto& b : img.rgba) b = 255;
            savePng(img, (dir / name).string());
        }
        FileUtils::instance().setSearchPaths({dir.string()});
        // An earlier test may have cached a different picture under the same name; without this,
        // get() could answer with that one.
        TextureCache::instance().removeAll();
    }
    ~Pictures() {
        TextureCache::instance().removeAll();
        fs::remove_all(dir);
    }
};

}  // namespace

// The box is 0 to 100 on both axes. In the left edge case the slanted side runs along x + y = 10,
// so right of x = 0 there remains the triangle (0,0), (10,0), (0,10): area 50 of the original 200.
// For the covering case that side is x + y = 2000, far beyond the corner (100,100), so the whole
// box counts.
TEST(FillCount, TriangleAreaClippedToTheBox) {
    struct Case {
        const char* what;
        Vec2 a, b, c;
        double area;
    };
    const Case cases[] = {
        {"inside", {10, 10}, {30, 10}, {10, 30}, 200},
        {"either winding", {10, 10}, {10, 30}, {30, 10}, 200},
        {"over the left edge: the corner inside", {-10, 0}, {10, 0}, {-10, 20}, 50},
        {"wholly outside", {-50, -50}, {-10, -50}, {-50, -10}, 0},
        {"covers the whole box", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 100.0 * 100.0},
        {"degenerate", {10, 10}, {20, 20}, {30, 30}, 0},
    };
    for (const Case& k : cases) {
        Vec2 corners[3] = {k.a, k.b, k.c};
        EXPECT_NEAR(clippedTriangleArea(corners, 0, 0, 100, 100), k.area, 1e-3) << k.what;
    }
}

// Counting is on only while asked for; the figure is for whoever turned it on.
struct CountingFill {
    // The switch is static, not tied to one device, so a test that left it on would change the
    // figures of the next. The destructor turns it off even when a failed ASSERT returns early.
    CountingFill() { RenderDevice::setCountingFill(true); }
    ~CountingFill() { RenderDevice::setCountingFill(false); }
};

// The frame is as large as the design, so a 16 by 16 sprite covers 256 pixels, centred on its
// position. At x = 0 half of it is left, 8 x 16 = 128; at (0,0) a quarter, 8 x 8 = 64. Opacity 1
// still counts in full, because the figure is about area covered and not about visible change.
TEST(FillCount, DeviceCountsTheVisiblePartOfEverySpriteTransparentOrNot) {
    Harness h({768, 1024, false, true});
    Pictures pics({{"square.png", 16}});
    CountingFill counting;
    struct Case {
        const char* what;
        Vec2 at;
        uint8_t opacity;
        uint64_t pixels;
    };
    const Case cases[] = {
        {"on screen", {100, 100}, 255, 256},
        {"half past the left edge", {0, 100}, 255, 128},
        {"a corner past the bottom left", {0, 0}, 255, 64},
        {"off screen", {-100, 100}, 255, 0},
        {"nearly transparent still fills", {100, 100}, 1, 256},
    };
    for (const Case& k : cases) {
        auto scene = Scene::create();
        auto* s = scene->addChild(Sprite::create("square.png"));
        s->setPosition(k.at);
        s->setOpacity(k.opacity);
        h.run(std::move(scene));
        h.step();
        // The counter keeps running from case to case, so only a difference means anything. The
        // step before this lets the new scene come up; the step after it is the single frame
        // measured.
        uint64_t before = RenderDevice::current().stats().pixelsFilled;
        h.step();
        EXPECT_EQ(RenderDevice::current().stats().pixelsFilled - before, k.pixels) << k.what;
    }
}

TEST(FillCount, NothingIsCountedUnlessAskedFor) {
    Harness h({768, 1024, false, true});
    Pictures pics({{"square.png", 16}});
    auto scene = Scene::create();
    scene->addChild(Sprite::create("square.png"))->setPosition(100, 100);
    h.run(std::move(scene));
    h.step();
    // A copy, so the baseline stays put while the device's counters move on.
    const DeviceStats before = RenderDevice::current().stats();
    h.step();
    EXPECT_EQ(RenderDevice::current().stats().pixelsFilled, before.pixelsFilled);
    EXPECT_GT(RenderDevice::current().stats().drawCalls, before.drawCalls) << "the sprite is drawn all the same";
    {
        // The baseline from before still serves here: the uncounted frame added nothing to
        // pixelsFilled, so one counted frame must add exactly 16 x 16.
        CountingFill counting;
        h.step();
        EXPECT_EQ(RenderDevice::current().stats().pixelsFilled - before.pixelsFilled, 256u);
    }
}

TEST(TextureFigures, LiveBytesFollowTexturesAndDecodesAreCountedOncePerPicture) {
    Harness h({768, 1024, false, true});
    Pictures pics({{"a.png", 16}, {"b.png", 8}});
    auto& cache = TextureCache::instance();
    // Both figures may already be above zero from earlier work in the process, so the test
    // compares against these starting values.
    const uint64_t bytes = Texture::liveBytes();
    const uint64_t decoded = cache.decodes().pictures;
    {
        auto a = cache.get("a.png");
        auto b = cache.get("b.png");
        auto again = cache.get("a.png");
        // Four bytes a pixel: 1024 for a.png and 256 for b.png, 1280 together. The second handle
        // to a.png shares the first one's texture and adds nothing.
        EXPECT_EQ(Texture::liveBytes() - bytes, 16u * 16 * 4 + 8u * 8 * 4);
        EXPECT_EQ(cache.decodes().pictures - decoded, 2u) << "the second a.png comes from the cache";
        // Emptying the cache gives up only its own hold. The three handles keep the textures alive
        // until the block ends, which is where the bytes fall back to the baseline.
        cache.removeAll();
        EXPECT_EQ(Texture::liveBytes() - bytes, 16u * 16 * 4 + 8u * 8 * 4) << "still held here";
    }
    EXPECT_EQ(Texture::liveBytes(), bytes);
    cache.get("missing.png");
    EXPECT_EQ(cache.decodes().pictures - decoded, 2u) << "a placeholder is not a decoded picture";
}

TEST(TextureFigures, KeepOnlyDropsWhatIsNeitherKeptNorHeld) {
    Harness h({768, 1024, false, true});
    Pictures pics({{"held.png", 4}, {"kept.png", 4}, {"spare.png", 4}, {"spare2.png", 4}});
    auto& cache = TextureCache::instance();
    auto sprite = Sprite::create("held.png");
    // The returned handles are dropped at once, so these three are held by the cache alone, while
    // held.png is also held by the sprite.
    for (const char* n : {"kept.png", "spare.png", "spare2.png"}) cache.get(n);
    // Of four cached pictures one survives through the sprite and one by name, so the returned
    // count of dropped pictures is two.
    EXPECT_EQ(cache.keepOnly({"kept.png"}), 2u);
    EXPECT_TRUE(cache.contains("held.png")) << "a sprite still shows it";
    EXPECT_TRUE(cache.isInUse("held.png"));
    EXPECT_TRUE(cache.contains("kept.png")) << "named to keep";
    EXPECT_FALSE(cache.isInUse("kept.png"));
    EXPECT_FALSE(cache.contains("spare.png"));
    EXPECT_FALSE(cache.contains("spare2.png"));
}

namespace {

// Uploads what the workers finish until nothing is pending (a bounded wait: the workers decode small
// squares, a second is plenty even on a loaded machine).
void drainPrefetch(TextureCache& cache) {
    // With a millisecond's sleep each round, it gives up after two seconds or a little more. It
    // reports nothing on giving up, so callers have to check the result themselves.
    for (int i = 0; i < 2000 && cache.prefetchPending() > 0; ++i) {
        cache.uploadPrefetched(3);
        ::usleep(1000);
    }
}

}  // namespace

TEST(Prefetch, WorkersDecodeEveryPictureOnceAndGetTakesOneBeforeItsTurn) {
    Harness h({768, 1024, false, true});
    Pictures pics({{"p1.png", 8}, {"p2.png", 12}, {"p3.png", 16}, {"p4.png", 20}, {"p5.png", 24}, {"p6.png", 28},
                   {"p7.png", 32}, {"p8.png", 36}});
    auto& cache = TextureCache::instance();
    const uint64_t decoded = cache.decodes().pictures;
    const std::vector<std::string> names = {"p1.png", "p2.png", "p3.png", "p4.png",
                                            "p5.png", "p6.png", "p7.png", "p8.png", "gone.png"};
    cache.prefetch(names);
    // Asked for at once: taken from the decoder (or decoded here), never twice.
    auto last = cache.get("p8.png");
    EXPECT_EQ(last->width(), 36);
    drainPrefetch(cache);
    EXPECT_EQ(cache.prefetchPending(), 0u);
    for (int i = 1; i <= 8; ++i) {
        std::string name = "p" + std::to_string(i) + ".png";
        ASSERT_TRUE(cache.contains(name)) << name;
        // The sides grow by four, from 8 for p1 to 36 for p8, so a picture stored under another's
        // name would show up as a wrong width.
        EXPECT_EQ(cache.get(name)->width(), 4 + 4 * i) << name;
    }
    EXPECT_EQ(cache.decodes().pictures - decoded, 8u) << "each picture decoded once; the missing one is left out";
    // Has to be checked before get() asks for the name, since get() answers with a placeholder.
    EXPECT_FALSE(cache.contains("gone.png")) << "not found: left to get(), which says so";
    EXPECT_TRUE(cache.get("gone.png")->isPlaceholder());

    cache.prefetch(names);  // all loaded already
    EXPECT_EQ(cache.prefetchPending(), 0u);
}

TEST(Prefetch, ACorruptFileBecomesThePlaceholderAndDroppedPicturesNeverArrive) {
    Harness h({768, 1024, false, true});
    Pictures pics({{"keep.png", 8}, {"drop1.png", 8}, {"drop2.png", 8}, {"drop3.png", 8}, {"drop4.png", 8},
                   {"drop5.png", 8}, {"drop6.png", 8}});
    {
        // A correct eight-byte PNG signature followed by junk: the file is found and starts like a
        // PNG, but cannot be decoded. The enclosing block closes the stream, so the bytes are on
        // disk before a worker can open the file.
        std::ofstream bad(pics.dir / "bad.png", std::ios::binary);
        bad << std::string("\x89PNG\r\n\x1a\n", 8) << "truncated";
    }
    auto& cache = TextureCache::instance();
    cache.prefetch({"bad.png", "keep.png", "drop1.png", "drop2.png", "drop3.png", "drop4.png", "drop5.png", "drop6.png"});
    // Leaving for another scene before the workers are through: only the kept pictures may land.
    cache.keepOnly({"keep.png", "bad.png"});
    drainPrefetch(cache);
    EXPECT_TRUE(cache.contains("keep.png"));
    EXPECT_TRUE(cache.contains("bad.png"));
    // A file that exists but fails to decode does get an entry, unlike a missing one, which
    // prefetching leaves out.
    EXPECT_TRUE(cache.get("bad.png")->isPlaceholder());
    for (const char* n : {"drop1.png", "drop2.png", "drop3.png", "drop4.png", "drop5.png", "drop6.png"})
        EXPECT_FALSE(cache.contains(n)) << n;

    cache.prefetch({"drop1.png", "drop2.png"});
    // No drain in between, so the two pictures may still be with the workers when the cache is
    // emptied; finishing later must not bring them back.
    cache.removeAll();
    drainPrefetch(cache);
    EXPECT_EQ(cache.size(), 0u) << "what was pending when the cache was emptied stays out";
}
