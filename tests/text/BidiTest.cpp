#include <gtest/gtest.h>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace {

struct RunCase {
    const char* name;
    std::u32string line;
    bool rtlParagraph;
    // Expected runs left to right as drawn: text in reading order, direction, Arabic font.
    std::vector<eng::bidi::ScriptRun> runs;
};

std::string describe(const std::vector<eng::bidi::ScriptRun>& runs) {
    std::string out;
    for (auto& r : runs)
        out += "[" + eng::utf8::encode(r.text) + (r.rtl ? " rtl" : " ltr") + (r.arabic ? " arabic]" : "]");
    return out;
}

class BidiRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(BidiRuns, SplitsByScriptInVisualOrder) {
    const RunCase& c = GetParam();
    auto runs = eng::bidi::visualRuns(c.line, c.rtlParagraph);
    EXPECT_EQ(describe(runs), describe(c.runs));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BidiRuns,
    ::testing::Values(
        RunCase{"latinOnly", U"Sara & Adil", false, {{U"Sara & Adil", false, false}}},
        RunCase{"arabicName", U"عادل", true, {{U"عادل", true, true}}},
        // Spaces inside an Arabic phrase stay in its run so it is shaped in one piece.
        RunCase{"arabicPhrase", U"سارہ و عادل", true, {{U"سارہ و عادل", true, true}}},
        RunCase{"latinThenArabic", U"Sara عادل", false, {{U"Sara ", false, false}, {U"عادل", true, true}}},
        // In a right-to-left paragraph the first word read is the rightmost.
        RunCase{"arabicThenLatin", U"عادل Sara", true, {{U"Sara", false, false}, {U"عادل ", true, true}}},
        // Numbers inside Arabic text still read left to right, and sit to the left of the name before them.
        RunCase{"arabicThenDigits", U"عادل 2024", true, {{U"2024", false, false}, {U"عادل ", true, true}}},
        RunCase{"bracketsAroundArabic", U"Hi (عادل)!", false,
                {{U"Hi (", false, false}, {U"عادل", true, true}, {U")!", false, false}}},
        // Brackets pair up: the pair around a Latin name in a right-to-left paragraph reads right to left.
        RunCase{"bracketedLatinInArabic", U"عادل (Sara)", true,
                {{U")", true, false}, {U"Sara", false, false}, {U"عادل (", true, true}}},
        RunCase{"marksStayWithLetter", U"e\u0301 \u0639\u064E", false,
                {{U"e\u0301 ", false, false}, {U"\u0639\u064E", true, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BidiParagraph, DirectionFollowsFirstStrongLetter) {
    EXPECT_FALSE(eng::bidi::startsRightToLeft(U"Sara عادل"));
    EXPECT_TRUE(eng::bidi::startsRightToLeft(U"  (12) عادل Sara"));
    EXPECT_FALSE(eng::bidi::startsRightToLeft(U"123 !?"));
    EXPECT_FALSE(eng::bidi::startsRightToLeft(U""));
    // Right-to-left scripts beyond Arabic and Hebrew: Syriac, Thaana, N'Ko.
    for (const char32_t* name : {U"ܡܪܝܡ", U"ޢާއިޝާ", U"ߊߡߌߣߊ"}) EXPECT_TRUE(eng::bidi::startsRightToLeft(name));
}

TEST(BidiScript, ArabicBlocksAreRecognised) {
    for (char32_t cp : {char32_t(0x0627), char32_t(0x06C1), char32_t(0x0750), char32_t(0xFB50), char32_t(0xFEFC)})
        EXPECT_TRUE(eng::bidi::isArabicScript(cp)) << std::hex << uint32_t(cp);
    for (char32_t cp : {char32_t('a'), char32_t(0x00E9), char32_t(0x05D0), char32_t(0x0780)})
        EXPECT_FALSE(eng::bidi::isArabicScript(cp)) << std::hex << uint32_t(cp);
}

}  // namespace
