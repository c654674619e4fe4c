/*
 * Checks that decoding and encoding UTF-8 keep valid text intact and put U+FFFD in place of what
 * is not valid. A table of byte strings drives the decoder alone; the encoder is then checked by a
 * round trip through that decoder and by one direct byte comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/text/Utf8.h"

namespace {

// gtest cannot print char32_t; numbers show what went wrong just as well.
std::vector<uint32_t> codes(const std::u32string& text) { return {text.begin(), text.end()}; }

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesCodePointsOrOneReplacementPerBadSubpart) {
    EXPECT_EQ(codes(eng::utf8::decode(GetParam().bytes)), codes(GetParam().expected));
}

// E2 82 is a good start of a three-byte character, so when cut short it counts as one bad part. In
// ED A0 80 the second byte already rules the sequence out, so each byte is replaced separately. In
// leadThenLead the second C3 is not used up by the failed first one and still pairs with A9.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(
        DecodeCase{"ascii", "Ab 1", U"Ab 1"},
        DecodeCase{"twoByte", "Zo\xC3\xAB", U"Zo\u00EB"},
        DecodeCase{"threeByteArabic", "\xD8\xB9\xD8\xA7", U"\u0639\u0627"},
        DecodeCase{"fourByte", "\xF0\x9F\x92\x8D", U"\U0001F48D"},
        DecodeCase{"truncatedAtEnd", "a\xE2\x82", U"a\uFFFD"},
        DecodeCase{"truncatedBeforeAscii", "\xE2\x82" "b", U"\uFFFDb"},
        DecodeCase{"strayContinuations", "\x80\xBF", U"\uFFFD\uFFFD"},
        DecodeCase{"overlongSlash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        DecodeCase{"overlongThreeByte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"aboveUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"invalidLead", "\xFF" "x\xFE", U"\uFFFDx\uFFFD"},
        DecodeCase{"leadThenLead", "\xC3\xC3\xA9", U"\uFFFD\u00E9"},
        DecodeCase{"empty", "", U""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Encode, RoundTripsValidTextAndReplacesNonScalars) {
    std::u32string text = U"a\u00E9\u0639\u06C1\U0001F48D";
    EXPECT_EQ(codes(eng::utf8::decode(eng::utf8::encode(text))), codes(text));
    // 0xD800 is a surrogate and 0x110000 lies just past the last code point, 0x10FFFF. Each
    // becomes EF BF BD, the three bytes of U+FFFD.
    EXPECT_EQ(eng::utf8::encode(std::u32string{char32_t(0xD800), char32_t(0x110000)}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
