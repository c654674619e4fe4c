// UTF-8 <-> code points for text that comes from translators, players and save files, so it may be
// malformed: every bad sequence decodes to U+FFFD instead of failing.
#pragma once
#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// One U+FFFD per maximal invalid subpart (the Unicode-recommended practice): a truncated sequence
// costs one replacement, a stray continuation byte costs one each. Overlong forms, surrogates and
// values above U+10FFFF are rejected.
std::u32string decode(std::string_view bytes);

// Code points that are not valid scalar values are written as U+FFFD.
void append(std::string& out, char32_t cp);
std::string encode(std::u32string_view text);

}  // namespace eng::utf8
