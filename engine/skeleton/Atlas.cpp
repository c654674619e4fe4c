/*
 * Turns atlas text into an `Atlas` in one pass over its lines. Each line loses its comment, is
 * split into words and is handled by its first word. The order of lines carries meaning: "size"
 * and "region" lines belong to the latest "page" line above them. The first bad line ends the
 * parse, and everything read so far is dropped.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>

#include "engine/base/Numbers.h"

namespace eng {
namespace {

// The words are views into `line`, so they are valid only while the text behind it lives.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave `start` at the end of the line, and this test keeps them from
        // adding an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<float> toNumber(std::string_view word) {
    auto v = parseDecimal(word);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

std::string_view stripComment(std::string_view line) {
    size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    // splitWords does not split at '\r', so with CRLF line ends it would stick to the last word,
    // as in "32\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Reads `count` numbers starting at words[first]; nullopt when any is missing or not a number.
std::optional<std::vector<float>> numbers(const std::vector<std::string_view>& words, size_t first,
                                          size_t count) {
    // The match is exact, so surplus words fail too: "size 64 32 8" has 4 words where 1 + 2 are
    // wanted.
    if (words.size() != first + count) return std::nullopt;
    std::vector<float> out;
    for (size_t i = first; i < words.size(); ++i) {
        auto v = toNumber(words[i]);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

}  // namespace

int Atlas::findRegion(std::string_view name) const {
    for (size_t i = 0; i < regions.size(); ++i)
        if (regions[i].name == name) return static_cast<int>(i);
    return -1;
}

std::optional<Atlas> parseAtlas(std::string_view text, std::string& error) {
    Atlas atlas;
    int lineNo = 0;
    // `lineNo` is captured by reference, so the message names the line being read, counted from 1.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    size_t pos = 0;
    // With `<=`, empty text or a final newline gives one last blank line, which is skipped; `pos`
    // then passes the end and stops the loop.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = stripComment(text.substr(pos, nl - pos));
        pos = nl + 1;
        ++lineNo;
        auto words = splitWords(line);
        if (words.empty()) continue;
        std::string_view keyword = words[0];
        if (keyword == "page") {
            if (words.size() != 2) return fail("\"page\" takes one picture name");
            atlas.pages.push_back({std::string(words[1]), {}});
        } else if (keyword == "size") {
            if (atlas.pages.empty()) return fail("\"size\" before any \"page\"");
            auto v = numbers(words, 1, 2);
            if (!v || (*v)[0] <= 0 || (*v)[1] <= 0) return fail("\"size\" takes a width and a height above 0");
            // A repeated "size" replaces the page's earlier one.
            atlas.pages.back().declaredSize = {(*v)[0], (*v)[1]};
        } else if (keyword == "region") {
            if (atlas.pages.empty()) return fail("\"region\" before any \"page\"");
            if (words.size() < 2) return fail("\"region\" needs a name");
            auto v = numbers(words, 2, 4);
            if (!v) return fail("\"region " + std::string(words[1]) + "\" takes x y width height");
            if ((*v)[2] <= 0 || (*v)[3] <= 0) return fail("region \"" + std::string(words[1]) + "\" is empty");
            // Names must be unique across all pages, since findRegion looks up by name alone.
            if (atlas.findRegion(words[1]) >= 0)
                return fail("region \"" + std::string(words[1]) + "\" is named twice");
            // The page check above keeps this index from being -1; after two "page" lines it is 1.
            atlas.regions.push_back({std::string(words[1]), static_cast<int>(atlas.pages.size()) - 1,
                                     Rect((*v)[0], (*v)[1], (*v)[2], (*v)[3])});
        } else {
            return fail("unknown keyword \"" + std::string(keyword) + "\"");
        }
    }
    // Reached with no pages only when the text is blank or all comments.
    if (atlas.pages.empty()) {
        lineNo = 0;
        error = "no \"page\" line";
        return std::nullopt;
    }
    return atlas;
}

}  // namespace eng
