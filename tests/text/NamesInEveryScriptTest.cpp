// Names as families type them on phone keyboards: every character finds a font (the main one, the
// Arabic one or a fallback), emoji keep their colours, and nothing shows as an empty box.
#include "TextTestSupport.h"
#include "engine/text/Utf8.h"

namespace {

using namespace texttest;

const std::string kComfortaaDir = "/usr/share/fonts/truetype/comfortaa";
const std::string kGameFont = "Comfortaa-Bold.ttf";  // what the names form's font is made from

class NamesInEveryScript : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        eng::FileUtils::instance().setSearchPaths({kComfortaaDir, kDejaVuDir, kNotoDir});
    }
    void TearDown() override {
        eng::resetFallbackFontPaths();
        eng::clearFontCache();
        TextTest::TearDown();
    }
};

bool hasColouredInk(const eng::Image& image) {
    return !boxOf(image, [](const uint8_t* p) { return p[3] > 128 && !(p[0] == p[1] && p[1] == p[2]); }).empty();
}

struct NameCase {
    const char* name;
    std::string text;
    bool colour;  // holds a colour emoji
};

const NameCase kNames[] = {
    {"accentedLatin", "Émile Zoë", false},   {"spanish", "Ñandú", false},
    {"greek", "Σοφία", false},              {"cyrillic", "Олег", false},
    {"urdu", "عائشہ", false},               {"mixedLatinUrdu", "Ayesha عائشہ", false},
    {"hebrew", "נועה", false},              {"devanagari", "आयशा", false},
    {"bengali", "বিয়ে", false},              {"tamil", "மீனா", false},
    {"chinese", "李娜", false},              {"japanese", "さくら", false},
    {"korean", "지민", false},               {"thai", "มะลิ", false},
    {"ringEmoji", "Zoë 💍", true},           {"skinToneAndCouple", "👍🏽 👩‍❤️‍👨", true},
    {"heartSymbol", "Sana ❤️ Adil", true},
};

class NameRendering : public NamesInEveryScript, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameRendering, EveryCharacterHasAFontAndShows) {
    const NameCase& c = GetParam();
    EXPECT_EQ(eng::utf8::encode(eng::charactersWithoutFont(c.text, kGameFont)), "");
    auto out = eng::renderText(request(c.text, 40, kGameFont));
    ASSERT_EQ(out.lineCount, 1);
    PixelBox ink = inkBox(out.image);
    ASSERT_FALSE(ink.empty());
    // A name of n characters is wider than one letter: nothing was dropped to nothing.
    EXPECT_GT(ink.width(), 30);
    EXPECT_LE(ink.height(), 70) << "fallback glyphs are drawn at the line's size";
    EXPECT_EQ(hasColouredInk(out.image), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Names, NameRendering, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

// DejaVu has a plain heart; followed by U+FE0F (as phone keyboards send it) it asks for the emoji.
TEST_F(NamesInEveryScript, EmojiPresentationSelectorPicksTheColourFont) {
    EXPECT_FALSE(hasColouredInk(eng::renderText(request("Sara \u2764 Adil", 40, kMainFont)).image));
    EXPECT_TRUE(hasColouredInk(eng::renderText(request("Sara \u2764\uFE0F Adil", 40, kMainFont)).image));
}

TEST_F(NamesInEveryScript, WithoutFallbackFontsTheMissingCharactersAreReported) {
    eng::setFallbackFontPaths({}, {});
    eng::clearFontCache();
    EXPECT_EQ(eng::utf8::encode(eng::charactersWithoutFont("Zoë 李娜 💍", kGameFont)), "李娜💍");
    EXPECT_EQ(eng::utf8::encode(eng::charactersWithoutFont("Émile Zoë", kGameFont)), "");
}

TEST_F(NamesInEveryScript, MonochromeEmojiFontStandsInWithoutTheColourOne) {
    eng::setFallbackFontPaths({kNotoDir + "/NotoSans-Bold.ttf"}, {"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"});
    eng::clearFontCache();
    EXPECT_EQ(eng::utf8::encode(eng::charactersWithoutFont("Zoë 💍", kGameFont)), "");
    auto out = eng::renderText(request("Zoë 💍", 40, kGameFont));
    EXPECT_FALSE(hasColouredInk(out.image));
    EXPECT_GT(inkBox(out.image).width(), inkBox(eng::renderText(request("Zoë", 40, kGameFont)).image).width() + 20);
}

// The colour emoji font has one bitmap size (136 px tall); its glyphs are scaled to the text's size,
// in the colours they have, and a shadow falls under them like under the letters.
TEST_F(NamesInEveryScript, ColourEmojiAreScaledToTheLineAndCastAShadow) {
    auto plain = eng::renderText(request("💍", 40, kGameFont));
    PixelBox ink = inkBox(plain.image);
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(ink.height(), 25);
    EXPECT_LT(ink.height(), 60);
    auto r = request("💍", 40, kGameFont);
    r.style.shadow = true;
    r.style.shadowColor = {0, 0, 0, 255};
    r.style.shadowOffset = {4, -4};
    auto shadowed = eng::renderText(r);
    PixelBox dark = boxOf(shadowed.image, [](const uint8_t* p) { return p[3] > 200 && p[0] < 20 && p[1] < 20 && p[2] < 20; });
    ASSERT_FALSE(dark.empty());
    EXPECT_GT(dark.maxY, inkBox(plain.image).maxY) << "the shadow reaches below the emoji";
}

}  // namespace
