/*
 * Checks how text is split into lines, first on the layout itself and then on rendered pictures.
 * The layout tests shape with one real font and compare line counts, widths and heights, then glue
 * the lines' runs back together to show that no characters were lost. The rendering tests pass a
 * box through renderText and look at the picture's size and where its ink lies.
 */
#include "TextTestSupport.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

using namespace texttest;

class TextWrap : public TextTest {
protected:
    eng::text::LineShaper shaper() {
        return eng::text::LineShaper({eng::text::FontLibrary::instance().mainFont(kMainFont, 32, 0), nullptr});
    }
    static std::string joined(const eng::text::TextLines& text, const std::string& separator) {
        // The separator goes in only once there is some text, so empty lines at the start add
        // none.
        std::string out;
        for (auto& line : text.lines) {
            if (!out.empty()) out += separator;
            for (auto& run : line.runs) out += run.utf8;
        }
        return out;
    }
};

TEST_F(TextWrap, NarrowerWidthGivesMoreLinesThatEachFitAndKeepWordsWhole) {
    const std::u32string text = U"The bride and the groom dance under the lanterns tonight";
    auto lineShaper = shaper();
    int previousLines = 0;
    for (int width : {2000, 500, 300, 180}) {
        auto lines = eng::text::layoutLines(text, lineShaper, width);
        SCOPED_TRACE("width " + std::to_string(width));
        // The widths must run from wide to narrow, as each has to give strictly more lines than
        // the one before.
        EXPECT_GT(static_cast<int>(lines.lines.size()), previousLines);
        previousLines = static_cast<int>(lines.lines.size());
        for (auto& line : lines.lines) EXPECT_LE(line.width, width);
        EXPECT_FALSE(lines.brokeInsideWord);
        // Breaking only drops the spaces where lines were split.
        EXPECT_EQ(joined(lines, " "), eng::utf8::encode(text));
    }
    EXPECT_EQ(eng::text::layoutLines(text, lineShaper, 2000).lines.size(), 1u);
}

TEST_F(TextWrap, WordWiderThanTheLineIsCutIntoPiecesThatFit) {
    const std::u32string word = U"Supercalifragilisticexpialidocious";
    auto lines = eng::text::layoutLines(word, shaper(), 150);
    EXPECT_GE(lines.lines.size(), 3u);
    EXPECT_TRUE(lines.brokeInsideWord);
    for (auto& line : lines.lines) {
        EXPECT_LE(line.width, 150);
        EXPECT_GT(line.width, 0);
    }
    // Joined without a separator, because a cut inside a word drops no character.
    EXPECT_EQ(joined(lines, ""), eng::utf8::encode(word));
}

TEST_F(TextWrap, NewlinesAlwaysBreakAndEmptyLinesKeepTheirHeight) {
    auto lineShaper = shaper();
    // With a width of 0 only the two newlines split the text, giving three lines with an empty one
    // in the middle.
    auto lines = eng::text::layoutLines(U"Sara\n\nAdil", lineShaper, 0);
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[1].width, 0);
    EXPECT_EQ(lines.lines[1].height, lines.lines[0].height);
    EXPECT_EQ(lines.height, 3 * lines.lines[0].height);
}

TEST_F(TextWrap, RenderedBoxWrapsIntoMoreLinesWhenNarrower) {
    auto wide = request("Welcome to the wedding of Sara and Adil", 32);
    wide.box = {700, 400};
    auto narrow = wide;
    narrow.box = {220, 400};
    auto a = eng::renderText(wide), b = eng::renderText(narrow);
    EXPECT_GT(b.lineCount, a.lineCount);
    EXPECT_LE(b.contentSize.width, 220.f);
    EXPECT_EQ(b.image.width, 220);
    EXPECT_EQ(b.image.height, 400);
    // Left-aligned lines all end before the right edge of the box (nothing cut off there).
    EXPECT_LT(inkBox(b.image).maxX, 219);
}

TEST_F(TextWrap, ZeroBoxHeightSizesThePictureToTheWrappedText) {
    auto r = request("Welcome to the wedding of Sara and Adil", 32);
    r.box = {240, 0};
    auto out = eng::renderText(r);
    EXPECT_GT(out.lineCount, 1);
    EXPECT_EQ(out.image.width, 240);
    // With no height given, the picture is exactly as tall as the wrapped lines, while its width
    // stays that of the box.
    EXPECT_EQ(out.image.height, static_cast<int>(out.contentSize.height));
    EXPECT_FALSE(inkBox(out.image).empty());
}

}  // namespace
