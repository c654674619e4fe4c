// Bad input: missing or broken fonts, malformed UTF-8, odd sizes and empty text.
#include <filesystem>
#include <fstream>

#include "TextTestSupport.h"

namespace {

using namespace texttest;
namespace fs = std::filesystem;

// The base fixture saves the search paths in SetUp and puts them back in TearDown, so tests here
// may repoint them freely. System font lists, the font cache and temporary folders are not covered
// by that; a test that touches them has to restore them itself.
class TextRobustness : public TextTest {};

// Sizes are compared as well as bytes, because a blank 2 x 8 picture and a blank 4 x 4 one hold
// the same 64 bytes. There is no tolerance for near matches.
bool samePixels(const eng::Image& a, const eng::Image& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

TEST_F(TextRobustness, MissingFontFallsBackToASystemFontAndWarnsOnce) {
    WarningCatcher warnings;
    auto first = eng::renderText(request("Hello", 40, "NoSuchFont-Wedding.ttf"));
    // Text and size both differ from the first request, so a single warning over the two shows
    // that it is tied to the font file and not to the request.
    auto second = eng::renderText(request("Hello again", 30, "NoSuchFont-Wedding.ttf"));
    EXPECT_EQ(warnings.countContaining("NoSuchFont-Wedding.ttf"), 1);
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_FALSE(inkBox(second.image).empty());
    // The stand-in is the first system font on the list, DejaVu Sans Bold.
    EXPECT_TRUE(samePixels(first.image, eng::renderText(request("Hello", 40, kMainFont)).image));
}

TEST_F(TextRobustness, UnreadableFontFileFallsBackWithAWarning) {
    const fs::path dir = fs::temp_directory_path() / "velmora_text_broken";
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, which puts the bytes on disk before
    // the renderer looks for the file.
    std::ofstream(dir / "Broken-Wedding.ttf") << "this is not a font";
    eng::FileUtils::instance().setSearchPaths({kDejaVuDir, dir.string()});
    WarningCatcher warnings;
    auto out = eng::renderText(request("Hello", 40, "Broken-Wedding.ttf"));
    EXPECT_FALSE(inkBox(out.image).empty());
    auto again = eng::renderText(request("Hello", 24, "Broken-Wedding.ttf"));
    EXPECT_FALSE(inkBox(again.image).empty());
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.countContaining("Broken-Wedding.ttf"), 1);
    EXPECT_EQ(warnings.countContaining("unreadable"), 1);
    fs::remove_all(dir);
}

// A file that cannot be opened yields an empty vector and no error, so the caller has to check the
// size.
std::vector<char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Going through unsigned char keeps bytes of 0x80 and above from turning negative and smearing
// ones over the higher bits. Bytes 00 01 02 10 give 65536 + 512 + 16 = 66064.
uint32_t bigEndian32(const char* p) {
    auto b = [&](int i) { return uint32_t(static_cast<unsigned char>(p[i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// The bytes of a real font with its glyph outlines wiped: the file opens and measures text as usual.
std::vector<char> withoutGlyphOutlines(std::vector<char> font) {
    // The table count is a big-endian 16-bit number at bytes 4 and 5; 00 13 means 19 tables.
    // Nothing is bounds-checked here, so the argument must be a complete font.
    const int tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
    for (int i = 0; i < tables; ++i) {
        // Directory records start at byte 12 and take 16 bytes each, so record 2 begins at 44.
        // Within a record the tag is at 0, the table's offset at 8 and its length at 12.
        const char* record = font.data() + 12 + 16 * i;
        if (std::string(record, 4) != "glyf") continue;
        // Zeroing in place keeps the file's length, so the offsets of the other tables still hold.
        std::fill_n(font.begin() + bigEndian32(record + 8), bigEndian32(record + 12), '\0');
    }
    return font;
}

// The bytes of a real font whose header says an em is 16 units instead of 2048: every metric is 128 times
// too large (what a fuzzer's font file did, which had each line drawn thousands of pixels high).
std::vector<char> withTinyEm(std::vector<char> font) {
    const int tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
    for (int i = 0; i < tables; ++i) {
        const char* record = font.data() + 12 + 16 * i;
        if (std::string(record, 4) != "head") continue;
        const uint32_t head = bigEndian32(record + 8);
        font[head + 18] = 0;  // unitsPerEm, big-endian
        font[head + 19] = 16;
    }
    return font;
}

// The bytes of a real font whose line metrics put the descent far above the baseline: the line height
// (ascent minus descent) looks ordinary while the ascent is ten ems (another fuzzer's font).
std::vector<char> withDescentAboveTheBaseline(std::vector<char> font) {
    const int tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
    for (int i = 0; i < tables; ++i) {
        const char* record = font.data() + 12 + 16 * i;
        if (std::string(record, 4) != "hhea") continue;
        const uint32_t hhea = bigEndian32(record + 8);
        const int16_t ascender = 20480, descender = 19456;  // ten ems and nine and a half, both up
        font[hhea + 4] = char(ascender >> 8), font[hhea + 5] = char(ascender & 0xFF);
        font[hhea + 6] = char(descender >> 8), font[hhea + 7] = char(descender & 0xFF);
    }
    return font;
}

// Damaged files the font library opens without complaint, but which then draw nothing or draw lines
// absurdly high: each is reported once, by name, and the text shows in a stand-in font.
TEST_F(TextRobustness, DamagedFontFileThatStillOpensIsReportedAndReplaced) {
    const std::vector<char> real = fileBytes(kDejaVuDir + "/DejaVuSans.ttf");
    ASSERT_GT(real.size(), 1000u);
    struct Case {
        const char* name;
        const char* file;  // each warns once per run, so each case has its own
        std::vector<char> bytes;
        const char* why;
    } cases[] = {
        {"cut off half way", "DroidSans-Bold.ttf", std::vector<char>(real.begin(), real.begin() + real.size() / 2),
         "runs past the end"},
        {"glyph outlines wiped", "Krungthep.ttf", withoutGlyphOutlines(real), "draw nothing"},
        {"an em of 16 units", "Fallback-Arabic.ttf", withTinyEm(real), "pixels high at size 40"},
        {"descent above the baseline", "Wedding-Lines.ttf", withDescentAboveTheBaseline(real), "pixels high at size 40"},
    };
    const fs::path dir = fs::temp_directory_path() / "velmora_text_damaged";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::clearFontCache();
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / c.file, std::ios::binary).write(c.bytes.data(), std::streamsize(c.bytes.size()));
        eng::FileUtils::instance().setSearchPaths({dir.string(), kDejaVuDir});
        WarningCatcher warnings;
        auto out = eng::renderText(request("Loading.", 40, c.file));
        auto again = eng::renderText(request("Are you sure?", 30, c.file));
        EXPECT_FALSE(inkBox(out.image).empty());
        EXPECT_FALSE(inkBox(again.image).empty());
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(warnings.countContaining(c.file), 1);
        EXPECT_EQ(warnings.countContaining(c.why), 1) << warnings.lines[0];
        // The stand-in is the first system font on the list.
        EXPECT_TRUE(samePixels(out.image, eng::renderText(request("Loading.", 40, kMainFont)).image));
    }
    eng::clearFontCache();
    fs::remove_all(dir);
}

TEST_F(TextRobustness, NoUsableFontAtAllGivesAnEmptyPicture) {
    WarningCatcher warnings;
    eng::setSystemFontPaths({}, {});
    auto r = request("Hello", 40, "NoSuchFont-Anywhere.ttf");
    // A box alone normally yields a picture of its size, even for empty text, so an empty picture
    // here comes from having no font.
    r.box = {200, 100};
    auto out = eng::renderText(r);
    eng::setSystemFontPaths({kDejaVuDir + "/DejaVuSans-Bold.ttf"}, {kNotoDir + "/NotoNaskhArabic-Regular.ttf"});
    EXPECT_TRUE(out.image.empty());
    EXPECT_EQ(out.lineCount, 0);
    EXPECT_EQ(warnings.countContaining("NoSuchFont-Anywhere.ttf"), 1);
}

struct BadUtf8Case {
    const char* name;
    std::string bytes;
    std::string sameAs;  // valid text that must render identically
};

// WithParamInterface only adds the parameter. TestWithParam would bring in a second testing::Test
// base beside the one TextRobustness already has.
class BadUtf8 : public TextRobustness, public ::testing::WithParamInterface<BadUtf8Case> {};

TEST_P(BadUtf8, ShowsReplacementCharactersInsteadOfFailing) {
    auto bad = eng::renderText(request(GetParam().bytes, 32));
    auto good = eng::renderText(request(GetParam().sameAs, 32));
    // Without this, two blank pictures would count as a match.
    EXPECT_FALSE(inkBox(bad.image).empty());
    EXPECT_TRUE(samePixels(bad.image, good.image));
}

// In controlsDropped, 01 and 7F vanish, the tab becomes a space and CR LF becomes one line break.
// Literals are split after \xFF and \x7F because the A or B that follows is a hex digit and would
// be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadUtf8,
    ::testing::Values(BadUtf8Case{"invalidLeads", "\xFF" "Ab\xFE", "\uFFFD" "Ab\uFFFD"},
                      BadUtf8Case{"truncatedAtEnd", "Zo\xC3", "Zo\uFFFD"},
                      BadUtf8Case{"surrogate", "a\xED\xA0\x80", "a\uFFFD\uFFFD\uFFFD"},
                      BadUtf8Case{"brokenArabic", "\xD8\xB9\xD8", "\u0639\uFFFD"},
                      BadUtf8Case{"controlsDropped", "A\x01\x7F" "B\tC\r\nD", "AB C\nD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRobustness, EmptyTextGivesAnEmptyOrClearPicture) {
    auto bareReq = request("", 32);
    bareReq.style.outlineWidth = 3;  // margins alone must not make a picture
    bareReq.style.shadow = true;
    auto bare = eng::renderText(bareReq);
    EXPECT_TRUE(bare.image.empty());
    EXPECT_EQ(bare.lineCount, 0);
    EXPECT_EQ(bare.contentSize, eng::Size(0, 0));

    auto boxed = request("", 32);
    boxed.box = {120, 40};
    auto out = eng::renderText(boxed);
    EXPECT_EQ(out.image.width, 120);
    EXPECT_EQ(out.image.height, 40);
    EXPECT_TRUE(inkBox(out.image).empty());
}

TEST_F(TextRobustness, UnusableSizesAreReplacedNotObeyed) {
    WarningCatcher warnings;
    // NaN needs its own entry: every ordering comparison with it is false, so a plain "size <= 0"
    // check would let it through.
    for (float size : {0.f, -5.f, std::nanf("")}) {
        auto out = eng::renderText(request("Hi", size));
        EXPECT_EQ(out.fontSizeUsed, 24.f);
        EXPECT_FALSE(inkBox(out.image).empty());
    }
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.countContaining("font size"), 1);

    auto r = request("Hi", 30);
    r.box = {std::nanf(""), -10};  // both treated as "fit the text"
    r.style.outlineWidth = std::nanf("");
    r.style.shadow = true;
    // A picture normally grows by the shadow's reach, so an offset of 1e9 taken literally would
    // ask for about a billion rows. The height check below shows that it is limited.
    r.style.shadowOffset = {std::nanf(""), 1e9f};
    auto out = eng::renderText(r);
    EXPECT_FALSE(out.image.empty());
    EXPECT_LT(out.image.height, 1000);
}

}  // namespace
