/*
 * Checks how a label measures, wraps, shrinks and draws its text. Each test creates a Harness
 * before its labels, then either asks a label for its sizes straight away or puts it in a scene,
 * runs the scene and steps frames before looking at the texture or at pixels read back. The pixel
 * tests skip themselves when there is no GPU; they reduce a frame to bounding boxes of chosen
 * colours and compare those. The fixture swaps the font search paths in around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/files/FileUtils.h"
#include "engine/platform/Harness.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"

using namespace eng;

namespace {

const std::string kFont = "DejaVuSans-Bold.ttf";
const std::string kLongText = "Welcome to the wedding of Sara and Adil under the lanterns tonight";

// Fonts through the resource search paths, like the game's own.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The paths belong to the shared FileUtils instance, so the old ones are kept for
        // TearDown; left changed, they would carry over into later tests in the same process.
        saved_ = FileUtils::instance().searchPaths();
        FileUtils::instance().setSearchPaths({"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto"});
    }
    void TearDown() override { FileUtils::instance().setSearchPaths(saved_); }

private:
    std::vector<std::string> saved_;
};

struct PixelBox {
    // The minimums start at INT_MAX and the maximums at -1, so the first picked pixel replaces all
    // four. Before that the edges mean nothing, which is why tests assert that a box is not empty
    // before using them.
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1, count = 0;
    bool empty() const { return count == 0; }
    float midX() const { return (minX + maxX) / 2.f; }
};

// Pixels of a frame picked by `pick`, in design coordinates (y up).
PixelBox boxOf(const Image& frame, const std::function<bool(const uint8_t*)>& pick) {
    PixelBox b;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (pick(frame.pixel(x, y))) {
                // Image rows count from the top: in a frame 1024 high, row 0 becomes 1023 and row
                // 1023 becomes 0. Nothing is scaled, so the result is in design units only when
                // the frame has the design size.
                int up = frame.height - 1 - y;
                b.minX = std::min(b.minX, x); b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, up); b.maxY = std::max(b.maxY, up);
                ++b.count;
            }
    return b;
}

// One channel above 40 is enough and alpha is ignored, so this tells ink from backdrop only when
// the backdrop is dark.
bool lit(const uint8_t* p) { return p[0] > 40 || p[1] > 40 || p[2] > 40; }

}  // namespace

TEST_F(LabelTest, BoxLabelTakesTheBoxSizeAndWrapsTheTextInsideIt) {
    Harness h({768, 1024, false, true});
    auto free = Label::create(kLongText, kFont, 32);
    EXPECT_EQ(free->lineCount(), 1);
    EXPECT_GT(free->contentSize().width, 300);
    EXPECT_EQ(free->contentSize(), free->textSize()) << "without a box the label is as large as its text";

    auto boxed = Label::create(kLongText, kFont, 32, {300, 400}, HAlign::Left, VAlign::Top);
    EXPECT_EQ(boxed->contentSize(), Size(300, 400));
    EXPECT_GE(boxed->lineCount(), 3);
    EXPECT_LE(boxed->textSize().width, 300);
    EXPECT_EQ(boxed->anchorPoint(), Vec2(0.5f, 0.5f));

    // Only a width: wraps, and the height follows the lines.
    auto widthOnly = Label::create(kLongText, kFont, 32, {300, 0});
    EXPECT_EQ(widthOnly->contentSize().width, 300);
    // Same text, font and width give the same line breaks, so the height matches the boxed label's
    // text, not its 400-unit box.
    EXPECT_EQ(widthOnly->contentSize().height, boxed->textSize().height);
}

TEST_F(LabelTest, ShrinkToFitLowersTheFontUntilTheTextFitsItsBox) {
    Harness h({768, 1024, false, true});
    const Size box{220, 70};
    auto shrunk = Label::create(kLongText, kFont, 48, box);
    shrunk->setOverflow(Overflow::Shrink);
    EXPECT_LT(shrunk->fontSizeUsed(), 48);
    EXPECT_GT(shrunk->fontSizeUsed(), 0);
    EXPECT_LE(shrunk->textSize().width, box.width);
    EXPECT_LE(shrunk->textSize().height, box.height);
    EXPECT_EQ(shrunk->contentSize(), box);

    auto clamped = Label::create(kLongText, kFont, 48, box);
    clamped->setOverflow(Overflow::Clamp);
    EXPECT_EQ(clamped->fontSizeUsed(), 48) << "clamping keeps the size and drops lines";
    // Two lines at size 48 need more than the box's 70 units of height, so one is left.
    EXPECT_EQ(clamped->lineCount(), 1);
}

TEST_F(LabelTest, SetStringRelaysOutOnceAndRefillsTheSameTexture) {
    Harness h({768, 1024, false, true});
    auto scene = Scene::create();
    auto* label = scene->addChild(Label::create("Ann", kFont, 30));
    h.run(std::move(scene));
    const float shortWidth = label->contentSize().width;
    EXPECT_GT(shortWidth, 0);
    h.step();
    auto texture = label->texture();
    ASSERT_TRUE(texture);

    label->setString("Annabelle");
    EXPECT_GT(label->contentSize().width, shortWidth) << "the size is current as soon as it is asked for";
    EXPECT_EQ(label->boundingBox().size, label->contentSize());

    // Leaves out the uploads made so far: the three changes below and the three frames after them
    // must add up to one.
    RenderDevice::current().resetStats();
    label->setString("Annabelle Rose");
    label->setTextColor({255, 0, 0, 255});
    label->enableOutline({0, 0, 0, 255}, 2);
    h.step(3);
    EXPECT_EQ(RenderDevice::current().stats().textureUploads, 1u) << "several changes, one upload";
    EXPECT_EQ(label->texture(), texture) << "the same texture is refilled";
    // Keeping the texture means keeping the object, not its old dimensions: it now has the width
    // of the longer text.
    EXPECT_EQ(texture->width(), static_cast<int>(label->contentSize().width));

    label->setString("");
    EXPECT_EQ(label->contentSize(), Size(0, 0));
    EXPECT_FALSE(label->texture());
    h.step();  // nothing to draw, nothing breaks
}

TEST_F(LabelTest, ArabicNameShowsInkCentredOnTheLabelEvenRightAfterAChange) {
    Harness h;
    if (!h.hasGpu()) GTEST_SKIP() << "no GL context";
    auto scene = Scene::create();
    auto* label = scene->addChild(Label::create("x", kFont, 48));
    label->setPosition(384, 512);
    h.run(std::move(scene));
    h.step();
    label->setString("مريم وأحمد");
    h.step();  // the first frame after the change already uses the new size for the anchor
    PixelBox ink = boxOf(h.readFrame(), lit);
    ASSERT_FALSE(ink.empty()) << "Arabic text draws";
    EXPECT_GT(label->contentSize().width, 100);
    // If the anchor still used the width of "x", the text would start too far right and its middle
    // would be off by half the difference in widths.
    EXPECT_NEAR(ink.midX(), 384, 6);
    EXPECT_GT(ink.maxX - ink.minX, label->contentSize().width * 0.7f);
}

TEST_F(LabelTest, TextColourOutlineAndShadowAreBakedAndOpacityFades) {
    Harness h;
    if (!h.hasGpu()) GTEST_SKIP() << "no GL context";
    auto scene = Scene::create();
    auto* label = scene->addChild(Label::create("HELLO", kFont, 64));
    label->setTextColor({255, 0, 0, 255});
    label->enableOutline({0, 255, 0, 255}, 4);
    label->enableShadow({0, 0, 255, 255}, {6, -6}, 0);
    label->setPosition(384, 512);
    h.run(std::move(scene));
    h.step();
    Image frame = h.readFrame();
    // Fill, outline and shadow each have a pure primary colour. Asking for one channel above 200
    // and the others below 60 leaves blended edge pixels out of all three boxes.
    auto red = boxOf(frame, [](const uint8_t* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; });
    auto green = boxOf(frame, [](const uint8_t* p) { return p[1] > 200 && p[0] < 60 && p[2] < 60; });
    auto blue = boxOf(frame, [](const uint8_t* p) { return p[2] > 200 && p[0] < 60 && p[1] < 60; });
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(green.empty());
    ASSERT_FALSE(blue.empty());
    EXPECT_LT(green.minX, red.minX) << "the outline rings the letters";
    EXPECT_GT(green.maxY, red.maxY);
    EXPECT_GT(blue.maxX, green.maxX) << "the shadow falls to the right";
    // Design y runs up, so the shadow's offset of -6 lowers it.
    EXPECT_LT(blue.minY, green.minY) << "and downwards";

    label->setOpacity(128);
    h.step();
    // Red 255 at opacity 128 over a dark backdrop comes to about 128, inside 100..150. Only half
    // the earlier count is required, as edge pixels can fall outside that range.
    auto halfRed = boxOf(h.readFrame(), [](const uint8_t* p) { return p[0] > 100 && p[0] < 150 && p[1] < 40; });
    EXPECT_GT(halfRed.count, red.count / 2) << "half opacity draws the red at about half strength";
    label->setOpacity(0);
    h.step();
    EXPECT_TRUE(boxOf(h.readFrame(), lit).empty());
}
