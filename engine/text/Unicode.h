// Character properties for text people type: case mapping, word starts and user-perceived characters
// (grapheme clusters), from utf8proc's Unicode tables.
#pragma once
#include <string>
#include <string_view>

namespace eng::unicode {

bool isLetter(char32_t cp);
bool isWhitespace(char32_t cp);

// `cp` as the first letter of a word (title case: "ǆ" -> "ǅ"); letters of scripts without case, and
// everything that is not a letter, come back unchanged.
char32_t toTitle(char32_t cp);

// Capitalises the first letter of every word of `typed`, a word starting after whitespace.
// `before` is the text already there, so a word begun in it is continued, not restarted.
std::u32string capitalizeWords(std::u32string_view typed, std::u32string_view before = {});

// Characters as a reader counts them: a base letter with its combining marks, a Devanagari syllable's
// letter and vowel sign, an emoji with its modifiers and joiners are one each.
size_t characterCount(std::u32string_view text);
// The first `count` characters of `text`, never ending inside one.
std::u32string_view firstCharacters(std::u32string_view text, size_t count);
// Where the last character starts (text.size() for empty text).
size_t lastCharacterStart(std::u32string_view text);

}  // namespace eng::unicode
