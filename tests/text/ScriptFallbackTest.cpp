// Arabic and Urdu names: fallback font choice, joining and right-to-left order.
#include <filesystem>

#include "TextTestSupport.h"

namespace {

using namespace texttest;
namespace fs = std::filesystem;

class ArabicText : public TextTest {};

int shapedWidth(const std::string& text, const std::string& font) {
    return static_cast<int>(eng::renderText(request(text, 40, font)).contentSize.width);
}

// Separate strokes of ink (8-connected, mostly opaque pixels). Joined letters share a stroke.
int inkStrokes(const eng::Image& image) {
    std::vector<bool> seen(static_cast<size_t>(image.width) * image.height);
    auto solid = [&](int x, int y) { return image.pixel(x, y)[3] >= 128; };
    int strokes = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (!solid(x, y) || seen[static_cast<size_t>(y) * image.width + x]) continue;
            ++strokes;
            stack.assign(1, {x, y});
            seen[static_cast<size_t>(y) * image.width + x] = true;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                for (int ny = cy - 1; ny <= cy + 1; ++ny)
                    for (int nx = cx - 1; nx <= cx + 1; ++nx) {
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
                        size_t i = static_cast<size_t>(ny) * image.width + nx;
                        if (seen[i] || !solid(nx, ny)) continue;
                        seen[i] = true;
                        stack.push_back({nx, ny});
                    }
            }
        }
    return strokes;
}

struct JoinCase {
    const char* name;
    std::string word;
    std::vector<std::string> letters;
    std::string font;
};

class ArabicJoining : public ArabicText, public ::testing::WithParamInterface<JoinCase> {};

// Joined letters take their connected forms: fewer separate strokes than the letters drawn one by one,
// and no wider than them side by side. Unjoined shaping would give as many strokes as letters.
TEST_P(ArabicJoining, WordIsJoinedUnlikeItsSeparateLetters) {
    const JoinCase& c = GetParam();
    int separateWidth = 0, separateStrokes = 0;
    for (auto& letter : c.letters) {
        auto alone = eng::renderText(request(letter, 40, c.font));
        separateWidth += static_cast<int>(alone.contentSize.width);
        separateStrokes += inkStrokes(alone.image);
    }
    auto word = eng::renderText(request(c.word, 40, c.font));
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_GT(inkStrokes(word.image), 0);
    EXPECT_LT(inkStrokes(word.image), separateStrokes);
    EXPECT_LT(word.contentSize.width, separateWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ArabicJoining,
    ::testing::Values(
        // DejaVu lacks the Urdu heh goal, so this comes out in the Arabic fallback font.
        JoinCase{"urduSaraInLatinFont", "سارہ", {"س", "ا", "ر", "ہ"}, kMainFont},
        JoinCase{"adilInLatinFont", "عادل", {"ع", "ا", "د", "ل"}, kMainFont},
        JoinCase{"adilInNaskh", "عادل", {"ع", "ا", "د", "ل"}, kNaskh},
        JoinCase{"joiningRunInNaskh", "بسم", {"ب", "س", "م"}, kNaskh}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArabicText, MissingLettersSwitchTheWholeWordToTheSystemArabicFont) {
    auto viaFallback = eng::renderText(request("سارہ", 40, kMainFont));
    auto direct = eng::renderText(request("سارہ", 40, kNaskh));
    ASSERT_FALSE(inkBox(viaFallback.image).empty());
    EXPECT_EQ(viaFallback.image.width, direct.image.width);
    EXPECT_EQ(inkBox(viaFallback.image).width(), inkBox(direct.image).width());
    EXPECT_EQ(inkBox(viaFallback.image).height(), inkBox(direct.image).height());
}

TEST_F(ArabicText, ShippedFallbackResourceIsPreferredOverSystemFonts) {
    const fs::path dir = fs::temp_directory_path() / "velmora_text_fallback";
    fs::create_directories(dir);
    fs::copy_file(kNotoDir + "/NotoKufiArabic-Bold.ttf", dir / "Fallback-Arabic.ttf",
                  fs::copy_options::overwrite_existing);
    eng::FileUtils::instance().setSearchPaths({kDejaVuDir, kNotoDir, dir.string()});

    auto withResource = eng::renderText(request("سارہ", 40, kMainFont));
    auto kufi = eng::renderText(request("سارہ", 40, "NotoKufiArabic-Bold.ttf"));
    auto naskh = eng::renderText(request("سارہ", 40, kNaskh));
    EXPECT_EQ(withResource.image.width, kufi.image.width);
    EXPECT_NE(withResource.image.width, naskh.image.width);
    fs::remove_all(dir);
}

// Alef is the tallest letter and never joins to what follows, so its column marks where the first
// letter read was drawn: at the right for Arabic.
TEST_F(ArabicText, FirstLetterReadIsDrawnRightmost) {
    auto columnOfTopInk = [](const eng::Image& image) {
        PixelBox ink = inkBox(image);
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, ink.minY)[3] > 0) return x;
        return -1;
    };
    for (const auto& font : {kMainFont, kNaskh}) {
        SCOPED_TRACE(font);
        auto alefFirst = eng::renderText(request("اوووو", 40, font));
        auto alefLast = eng::renderText(request("ووووا", 40, font));
        EXPECT_GT(columnOfTopInk(alefFirst.image), alefFirst.image.width * 3 / 4);
        EXPECT_LT(columnOfTopInk(alefLast.image), alefLast.image.width / 4);
    }
}

// Which columns hold ink: unlike rows, they do not depend on where the line's baseline ended up.
std::vector<bool> inkColumns(const eng::Image& image, int from, int to) {
    std::vector<bool> columns;
    for (int x = from; x < to; ++x) {
        bool any = false;
        for (int y = 0; y < image.height && !any; ++y) any = image.pixel(x, y)[3] > 0;
        columns.push_back(any);
    }
    return columns;
}

TEST_F(ArabicText, MixedLatinAndArabicSitSideBySideInReadingOrder) {
    auto mixed = eng::renderText(request("Sara & سارہ", 40));
    auto latin = eng::renderText(request("Sara & ", 40));
    auto arabic = eng::renderText(request("سارہ", 40));
    ASSERT_EQ(mixed.lineCount, 1);
    const int latinWidth = latin.image.width, arabicWidth = arabic.image.width;
    ASSERT_EQ(mixed.image.width, latinWidth + arabicWidth);
    EXPECT_EQ(inkColumns(mixed.image, 0, latinWidth), inkColumns(latin.image, 0, latinWidth));
    EXPECT_EQ(inkColumns(mixed.image, latinWidth, mixed.image.width), inkColumns(arabic.image, 0, arabicWidth));

    // Read right to left, the Arabic name comes first and so sits on the right of "Sara".
    auto rtl = eng::renderText(request("سارہ & Sara", 40));
    auto sara = eng::renderText(request("Sara", 40));
    EXPECT_EQ(inkColumns(rtl.image, 0, sara.image.width), inkColumns(sara.image, 0, sara.image.width));
}

TEST_F(ArabicText, AccentedLatinAndArabicNamesRenderInABox) {
    for (const char* text : {"Zoë & José", "سارہ", "عادل", "Chloé ❤ عادل"}) {
        SCOPED_TRACE(text);
        auto r = request(text, 36);
        r.box = {300, 120};
        r.h = eng::HAlign::Center;
        r.v = eng::VAlign::Center;
        auto out = eng::renderText(r);
        EXPECT_EQ(out.image.width, 300);
        EXPECT_EQ(out.lineCount, 1);
        PixelBox ink = inkBox(out.image);
        ASSERT_FALSE(ink.empty());
        EXPECT_GT(ink.width(), 40);
    }
}

}  // namespace
