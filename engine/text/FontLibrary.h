// Opens and caches TTF fonts for the text renderer. Resource fonts are found by bare name through
// FileUtils; when one is missing or unreadable a system font stands in (with one warning), so text
// always shows. Main thread only, like the rest of the text module.
#pragma once
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace eng::text {

using FontPtr = std::shared_ptr<TTF_Font>;

class FontLibrary {
public:
    static FontLibrary& instance();

    // Starts SDL_ttf on first use; false (with one warning) if it cannot.
    bool ready();

    // `name` (a bare resource name) at `pixelSize`, stroked by `outline` pixels when > 0. Falls back to
    // the first usable system font; null only when no font can be opened at all.
    FontPtr mainFont(const std::string& name, int pixelSize, int outline);
    // A font for Arabic-script text the main font lacks: the resource "Fallback-Arabic.ttf", else a
    // system Arabic font. Null when there is none.
    FontPtr arabicFont(int pixelSize, int outline);

    // The font file to draw `cp` with when the main font lacks it: the first fallback font that has it,
    // emoji fonts first for pictographs (colour where there is one), text fonts first for everything
    // else. Empty when no font has the character. Answers are remembered.
    std::string fallbackFor(char32_t cp);
    // A fallback font by path at `pixelSize` (see fallbackFor).
    FontPtr fallbackFont(const std::string& path, int pixelSize, int outline);

    void setSystemFonts(std::vector<std::string> general, std::vector<std::string> arabic);
    // Text fonts tried for characters the main font lacks, in order; files that do not exist are skipped
    // and folders stand for the fonts in them. Emoji fonts, tried first for pictographs.
    void setFallbackFonts(std::vector<std::string> text, std::vector<std::string> emoji);
    void resetFallbackFonts();
    void clear();

private:
    FontLibrary();
    FontPtr open(const std::string& path, int pixelSize, int outline);
    FontPtr firstUsable(const std::vector<std::string>& paths, int pixelSize, int outline, std::string* chosen);
    void evictOldest();
    std::string whyUnusable(const std::string& name, const std::string& path) const;

    struct Entry { FontPtr font; uint64_t lastUse; };
    using Key = std::tuple<std::string, int, int>;  // path, pixel size, outline
    std::map<Key, Entry> fonts_;
    std::map<std::string, std::string> unreadable_;  // path -> why it could not be opened
    std::set<std::string> checked_;                  // files checked for damage
    uint64_t useCounter_ = 0;
    int initState_ = 0;  // 0 not tried, 1 ready, -1 failed
    std::vector<std::string> systemGeneral_;
    std::vector<std::string> systemArabic_;
    std::vector<std::string> fallbackText_, fallbackEmoji_;  // as given
    std::vector<std::string> textFiles_, emojiFiles_;        // existing files, folders expanded
    bool fallbackFilesKnown_ = false;
    std::map<std::string, FontPtr> probes_;                  // one small instance per file, for coverage
    std::map<char32_t, std::string> fallbackOf_;
    void findFallbackFiles();
    bool provides(const std::string& path, char32_t cp);
};

}  // namespace eng::text
