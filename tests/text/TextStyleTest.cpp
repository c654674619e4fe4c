// Outline, shadow, alignment in a box and what happens when text does not fit.
#include "TextTestSupport.h"

namespace {

using namespace texttest;

bool isWhite(const uint8_t* p) { return p[3] > 200 && p[0] > 200 && p[1] > 200; }
bool isRed(const uint8_t* p) { return p[3] > 200 && p[0] > 200 && p[1] < 60; }
bool isDark(const uint8_t* p) { return p[3] > 0 && p[0] < 60; }

class TextStyleTest : public TextTest {};

TEST_F(TextStyleTest, OutlineGrowsEveryGlyphByItsWidthAroundTheFill) {
    auto plainReq = request("Hi", 40);
    auto outlinedReq = plainReq;
    outlinedReq.style.outlineWidth = 4;
    outlinedReq.style.outlineColor = {255, 0, 0, 255};
    auto plain = eng::renderText(plainReq), outlined = eng::renderText(outlinedReq);

    EXPECT_EQ(outlined.image.width, plain.image.width + 8);
    EXPECT_EQ(outlined.image.height, plain.image.height + 8);
    EXPECT_EQ(outlined.contentSize, eng::Size(float(outlined.image.width), float(outlined.image.height)));

    // The fill sits where it sat without outline (moved by the margin) and the outline rings it evenly.
    PixelBox fill = inkBox(plain.image);
    PixelBox fillInOutlined = boxOf(outlined.image, isWhite);
    PixelBox ring = boxOf(outlined.image, isRed);
    ASSERT_FALSE(ring.empty());
    EXPECT_NEAR(fillInOutlined.minX, fill.minX + 4, 1);
    EXPECT_NEAR(fillInOutlined.minY, fill.minY + 4, 1);
    EXPECT_NEAR(ring.minX, fillInOutlined.minX - 4, 1);
    EXPECT_NEAR(ring.maxX, fillInOutlined.maxX + 4, 1);
    EXPECT_NEAR(ring.minY, fillInOutlined.minY - 4, 1);
    EXPECT_NEAR(ring.maxY, fillInOutlined.maxY + 4, 1);
}

struct ShadowCase {
    const char* name;
    eng::Vec2 offset;  // y up
    float blur;
    int dx, dy;        // expected shift of the shadow on screen (y down)
};

class TextShadow : public TextStyleTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(TextShadow, IsCastAtTheOffsetUnderTheText) {
    const ShadowCase& c = GetParam();
    auto plainReq = request("Hi", 40);
    auto shadowReq = plainReq;
    shadowReq.style.shadow = true;
    shadowReq.style.shadowOffset = c.offset;
    shadowReq.style.shadowBlur = c.blur;
    auto plain = eng::renderText(plainReq), shadowed = eng::renderText(shadowReq);
    const int blur = static_cast<int>(c.blur);
    // How far the shadow reaches past the text on each side.
    const int left = std::max(0, blur - c.dx), right = std::max(0, c.dx + blur);
    const int top = std::max(0, blur - c.dy), bottom = std::max(0, c.dy + blur);

    // The picture grows by the shadow's reach on the sides it spills over.
    EXPECT_EQ(shadowed.image.width, plain.image.width + left + right);
    EXPECT_EQ(shadowed.image.height, plain.image.height + top + bottom);

    PixelBox fill = boxOf(shadowed.image, isWhite);
    PixelBox plainFill = boxOf(plain.image, isWhite);
    PixelBox shade = boxOf(shadowed.image, isDark);
    ASSERT_FALSE(shade.empty());
    // The fill keeps its shape, moved only by the margin the shadow needs on the left/top.
    EXPECT_EQ(fill.width(), plainFill.width());
    EXPECT_EQ(fill.minX, plainFill.minX + left);
    EXPECT_EQ(fill.minY, plainFill.minY + top);
    // The shadow sticks out past the fill by the offset plus the blur (and by the blur alone behind it).
    if (right > 0) EXPECT_NEAR(shade.maxX, fill.maxX + right, 1);
    if (left > 0) EXPECT_NEAR(shade.minX, fill.minX - left, 1);
    if (bottom > 0) EXPECT_NEAR(shade.maxY, fill.maxY + bottom, 1);
    if (top > 0) EXPECT_NEAR(shade.minY, fill.minY - top, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextShadow,
                         ::testing::Values(ShadowCase{"downRight", {4, -4}, 0, 4, 4},
                                           ShadowCase{"upLeft", {-3, 5}, 0, -3, -5},
                                           ShadowCase{"blurred", {4, -4}, 3, 4, 4},
                                           ShadowCase{"blurWiderThanOffset", {1, 0}, 4, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextStyleTest, FillIsPaintedOverShadowAndOutline) {
    auto r = request("I", 60);
    r.style.color = {255, 255, 255, 255};
    r.style.outlineWidth = 2;
    r.style.outlineColor = {255, 0, 0, 255};
    r.style.shadow = true;
    r.style.shadowOffset = {3, -3};
    auto out = eng::renderText(r);
    PixelBox fill = boxOf(out.image, isWhite);
    ASSERT_FALSE(fill.empty());
    const uint8_t* centre = out.image.pixel((fill.minX + fill.maxX) / 2, (fill.minY + fill.maxY) / 2);
    EXPECT_TRUE(isWhite(centre));
    EXPECT_FALSE(boxOf(out.image, isRed).empty());
    EXPECT_FALSE(boxOf(out.image, isDark).empty());
}

TEST_F(TextStyleTest, AlignmentPutsTheTextAgainstTheChosenSides) {
    const eng::Size box{400, 200};
    auto render = [&](eng::HAlign h, eng::VAlign v) {
        auto r = request("Hello", 40);
        r.box = box;
        r.h = h;
        r.v = v;
        return eng::renderText(r);
    };
    auto topLeft = render(eng::HAlign::Left, eng::VAlign::Top);
    auto centre = render(eng::HAlign::Center, eng::VAlign::Center);
    auto bottomRight = render(eng::HAlign::Right, eng::VAlign::Bottom);
    const float spareX = box.width - topLeft.contentSize.width, spareY = box.height - topLeft.contentSize.height;
    ASSERT_GT(spareX, 100.f);
    ASSERT_GT(spareY, 100.f);

    PixelBox tl = inkBox(topLeft.image), c = inkBox(centre.image), br = inkBox(bottomRight.image);
    for (auto* out : {&topLeft, &centre, &bottomRight}) {
        EXPECT_EQ(out->image.width, 400);
        EXPECT_EQ(out->image.height, 200);
    }
    // Ink touches the side it is aligned to (glyph bearings leave a few pixels at most).
    EXPECT_LE(tl.minX, 4);
    EXPECT_GE(br.maxX, 400 - 1 - 4);
    // Moving the whole line by exactly the spare room (or half of it) keeps its shape.
    EXPECT_EQ(br.minX - tl.minX, static_cast<int>(spareX));
    EXPECT_EQ(br.minY - tl.minY, static_cast<int>(spareY));
    EXPECT_NEAR(c.minX - tl.minX, spareX / 2, 1);
    EXPECT_NEAR(c.minY - tl.minY, spareY / 2, 1);
    EXPECT_EQ(c.width(), tl.width());
}

TEST_F(TextStyleTest, LinesOfDifferentWidthAreEachAligned) {
    auto r = request("Sara\nand everyone", 32);
    r.h = eng::HAlign::Right;
    auto out = eng::renderText(r);
    auto firstLine = eng::renderText(request("Sara", 32));
    ASSERT_EQ(out.lineCount, 2);
    // With no box the picture is as wide as the longest line; the short one ends at the same right edge.
    const int lineHeight = out.image.height / 2;
    eng::Image top(out.image.width, lineHeight);
    std::copy(out.image.rgba.begin(), out.image.rgba.begin() + top.rgba.size(), top.rgba.begin());
    PixelBox shortLine = inkBox(top);
    EXPECT_NEAR(out.image.width - 1 - shortLine.maxX, firstLine.image.width - 1 - inkBox(firstLine.image).maxX, 1);
    EXPECT_GT(shortLine.minX, out.image.width / 3);
}

TEST_F(TextStyleTest, ClampKeepsWholeLinesThatFitWhileNoneKeepsAll) {
    auto r = request("one\ntwo\nthree\nfour\nfive", 30);
    r.box = {300, 80};
    r.overflow = eng::Overflow::None;
    auto none = eng::renderText(r);
    r.overflow = eng::Overflow::Clamp;
    auto clamp = eng::renderText(r);
    EXPECT_EQ(none.lineCount, 5);
    EXPECT_GT(none.contentSize.height, 80.f);
    EXPECT_GE(clamp.lineCount, 1);
    EXPECT_LT(clamp.lineCount, 5);
    EXPECT_LE(clamp.contentSize.height, 80.f);
    EXPECT_EQ(clamp.image.height, 80);
    EXPECT_EQ(none.image.height, 80);
}

TEST_F(TextStyleTest, ShrinkFindsTheLargestSizeThatFitsTheBox) {
    auto r = request("one two three four five six seven eight nine ten", 40);
    r.box = {300, 100};
    r.overflow = eng::Overflow::Shrink;
    r.style.outlineWidth = 2;
    auto shrunk = eng::renderText(r);
    EXPECT_LT(shrunk.fontSizeUsed, 40.f);
    EXPECT_GE(shrunk.fontSizeUsed, 6.f);
    EXPECT_LE(shrunk.contentSize.height, 100.f);
    EXPECT_LE(shrunk.contentSize.width, 300.f);
    EXPECT_EQ(shrunk.image.width, 300);
    EXPECT_EQ(shrunk.image.height, 100);

    // One pixel larger no longer fits, so the search did not give up early.
    auto larger = r;
    larger.style.fontSize = shrunk.fontSizeUsed + 1;
    larger.overflow = eng::Overflow::None;
    EXPECT_GT(eng::renderText(larger).contentSize.height, 100.f);

    // Text that already fits keeps its size.
    r.utf8 = "one";
    EXPECT_EQ(eng::renderText(r).fontSizeUsed, 40.f);
}

TEST_F(TextStyleTest, ShrinkAvoidsBreakingAWordWhenASmallerSizeKeepsItWhole) {
    auto r = request("Congratulations", 60);
    r.box = {200, 0};
    r.overflow = eng::Overflow::Shrink;
    auto out = eng::renderText(r);
    EXPECT_LT(out.fontSizeUsed, 60.f);
    EXPECT_EQ(out.lineCount, 1);
    EXPECT_LE(out.contentSize.width, 200.f);
}

// Names and other lines that must stay whole: the text keeps its own lines and shrinks until the widest
// of them fits the box, where plain shrinking would rather break a name at its space.
TEST_F(TextStyleTest, ShrinkKeepLinesShrinksTheWidestLineIntoTheBoxWithoutWrapping) {
    struct Case {
        const char* name;
        std::string text;
        int lines;
    };
    const Case cases[] = {
        {"long two-word name", "Muhammad Rahmani\nwith\nSana", 3},
        {"fifteen capitals", "WWWWWWWWWWWWWWW", 1},
        {"urdu name", "Ayesha\nwith\nØ¹Ø§Ø¦Ø´Û Ø¹Ø§Ø¦Ø´Û Ø¹Ø§Ø¦Ø´Û", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = request(c.text, 40);
        r.box = {220, 200};
        r.h = eng::HAlign::Center;
        r.overflow = eng::Overflow::ShrinkKeepLines;
        r.style.shadow = true;
        auto out = eng::renderText(r);
        EXPECT_EQ(out.lineCount, c.lines) << "a line was wrapped";
        EXPECT_LT(out.fontSizeUsed, 40.f);
        EXPECT_LE(out.contentSize.width, 220.f);
        EXPECT_EQ(out.image.width, 220);
        // The ink stays inside the picture with room at both sides: nothing is cut at the box's edge.
        PixelBox ink = inkBox(out.image);
        ASSERT_FALSE(ink.empty());
        EXPECT_GT(ink.minX, 0);
        EXPECT_LT(ink.maxX, 219);

        // One pixel larger no longer fits the width, so the search did not give up early.
        auto larger = r;
        larger.style.fontSize = out.fontSizeUsed + 1;
        larger.overflow = eng::Overflow::None;
        larger.box = {};
        EXPECT_GT(eng::renderText(larger).contentSize.width, 220.f);

        // Plain shrinking keeps the size where it can wrap at a space instead.
        if (c.text.find(' ') != std::string::npos) {
            auto wrapping = r;
            wrapping.overflow = eng::Overflow::Shrink;
            EXPECT_GT(eng::renderText(wrapping).lineCount, c.lines);
        }
    }
    // Lines that already fit keep their size.
    auto shortName = request("Sana\nwith\nAdil", 40);
    shortName.box = {220, 200};
    shortName.overflow = eng::Overflow::ShrinkKeepLines;
    EXPECT_EQ(eng::renderText(shortName).fontSizeUsed, 40.f);
}

}  // namespace
