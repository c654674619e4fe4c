// Opens and caches TTF fonts for the text renderer. Resource fonts are found by bare name through
// FileUtils; when one is missing or unreadable a system font stands in (with one warning), so text
// always shows. Main thread only, like the rest of the text module.
#pragma once
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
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

    void setSystemFonts(std::vector<std::string> general, std::vector<std::string> arabic);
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
    uint64_t useCounter_ = 0;
    int initState_ = 0;  // 0 not tried, 1 ready, -1 failed
    std::vector<std::string> systemGeneral_;
    std::vector<std::string> systemArabic_;
};

}  // namespace eng::text
