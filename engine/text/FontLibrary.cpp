#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <utf8proc.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng::text {
namespace {

// Enough for every size a screen uses plus a shrink-to-fit search, without keeping every size ever seen.
constexpr size_t kMaxOpenFonts = 48;
constexpr const char* kArabicResource = "Fallback-Arabic.ttf";
constexpr size_t kMaxProbes = 32;
// Real fonts' lines are one to three ems high (Tibetan, Nastaliq); a bitmap emoji font has one fixed
// height whatever the size asked for (128 pixels for Noto's). A damaged header can claim thousands of
// pixels, and every run of text would then be drawn as a picture that high, for seconds each.
constexpr int kMaxLineHeightInEms = 8;
constexpr int kMaxFixedLineHeight = 256;

// In order of preference: firstUsable() takes the first file that exists and opens. Absent paths
// are skipped without a warning, which lets one list serve several platforms.
std::vector<std::string> defaultGeneralFonts() {
    return {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
        "/system/fonts/Roboto-Regular.ttf",
        "C:/Windows/Fonts/arialbd.ttf",
    };
}

std::vector<std::string> defaultArabicFonts() {
    return {
        "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
        "/usr/share/fonts/truetype/noto/NotoKufiArabic-Regular.ttf",
        "/system/fonts/NotoNaskhArabic-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
}

// Bold faces where a family has one: the game's fonts are bold. Debian paths (fonts-noto-core,
// fonts-noto-cjk, fonts-noto-color-emoji, fonts-symbola, fonts-dejavu-core), then Android's.
std::vector<std::string> defaultTextFallbacks() {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    std::vector<std::string> fonts = {noto + "NotoSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    // Each name becomes a full path such as ".../noto/NotoSansTamil-Bold.ttf". Files that are not
    // installed drop out in findFallbackFiles().
    for (const char* script : {"Devanagari", "Bengali", "Gurmukhi", "Gujarati", "Oriya", "Tamil", "Telugu", "Kannada",
                               "Malayalam", "Sinhala", "Thai", "Lao", "Khmer", "Myanmar", "Hebrew", "Armenian",
                               "Georgian", "Ethiopic", "Tibetan", "Mongolian", "Thaana", "Cherokee"})
        fonts.push_back(noto + "NotoSans" + script + "-Bold.ttf");
    fonts.push_back("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    fonts.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // A folder entry stands for all the font files directly in it. It belongs after the named
    // files, because the search takes the first file that has the character.
    fonts.push_back(noto);  // the rest of Noto, for scripts not named above
    fonts.push_back("/system/fonts/");
    return fonts;
}

std::vector<std::string> defaultEmojiFallbacks() {
    return {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "/system/fonts/NotoColorEmoji.ttf",
            "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"};
}

// Pictographs (Extended_Pictographic) prefer an emoji font; "❤" or "☺" would otherwise come out in
// whatever text font happens to have a plain glyph for them.
bool isPictograph(char32_t cp) {
    return cp >= 0x80 && utf8proc_get_property(static_cast<utf8proc_int32_t>(cp))->boundclass ==
                             UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
}

// The comparison is case-sensitive, so "A.TTF" in a folder is passed over. Files listed by their
// own path do not go through this test.
bool isFontFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

// Assembled byte by byte, so the result does not depend on the host's byte order. The casts come
// before the shifts because a first byte of 0x80 or more would not fit a signed int after shifting
// by 24.
uint32_t bigEndian32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Why a TrueType/OpenType file is damaged in a way the font library does not notice when opening it,
// or "" when it looks whole. A cut-off file still opens (only its table directory is read) and then
// draws nothing at all; so every table the directory lists must lie inside the file.
std::string damageOf(const std::string& path) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // A file whose size cannot be read is not judged here; opening it will give the reason.
    if (ec) return {};
    std::ifstream in(path, std::ios::binary);
    unsigned char header[12] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return "shorter than a font header";
    if (std::memcmp(header, "ttcf", 4) == 0) return {};  // a collection: its faces are checked by the library
    // Bytes 4 and 5 of the header hold the table count, and that many 16-byte records follow: tag,
    // checksum, offset at byte 8 and length at byte 12.
    const int tables = header[4] << 8 | header[5];
    for (int i = 0; i < tables; ++i) {
        unsigned char record[16];
        if (!in.read(reinterpret_cast<char*>(record), sizeof record)) return "its table directory is cut off";
        // Summed in 64 bits so that a huge offset plus length cannot wrap round to a small number.
        // Offset 1000 with length 500 ends at 1500, which is damage in a 1400-byte file but fine
        // in a 1500-byte one.
        const uint64_t end = uint64_t(bigEndian32(record + 8)) + bigEndian32(record + 12);
        if (end > size)
            return "table '" + std::string(reinterpret_cast<char*>(record), 4) + "' runs past the end of the file";
    }
    return {};
}

// Characters the damage checks try a font on: Latin, a digit, Arabic, Devanagari, CJK and an emoji.
constexpr char32_t kProbes[] = {U'H', U'o', U'0', U'\u0627', U'\u0915', U'\u4E00', U'\U0001F600'};

// Whether the font draws a character it says it has. Damaged glyph data opens and measures fine but
// draws nothing.
bool drawsItsGlyphs(TTF_Font* font) {
    for (char32_t probe : kProbes) {
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(probe))) continue;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(probe), SDL_Color{255, 255, 255, 255});
        bool ink = false;
        if (s && SDL_LockSurface(s) == 0) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_UnlockSurface(s);
            if (argb) {
                for (int y = 0; y < argb->h && !ink; ++y) {
                    auto* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(argb->pixels) + size_t(y) * argb->pitch);
                    for (int x = 0; x < argb->w && !ink; ++x) ink = (row[x] >> 24) != 0;
                }
                SDL_FreeSurface(argb);
            }
        }
        if (s) SDL_FreeSurface(s);
        return ink;
    }
    return true;  // nothing to try it on
}

// The largest extent, in pixels, of the probe characters' glyphs (box or advance), from their metrics
// alone: a damaged font can give a glyph a box thousands of times its size, whose picture would take
// gigabytes to draw.
int widestGlyphExtent(TTF_Font* font) {
    int widest = 0;
    for (char32_t probe : kProbes) {
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(probe))) continue;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(probe), &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        widest = std::max({widest, maxx - minx, maxy - miny, std::abs(advance), std::abs(minx), std::abs(maxx),
                           std::abs(miny), std::abs(maxy)});
    }
    return widest;
}

// How high the font says its lines are, in pixels: the largest of its height, line skip, ascent and
// descent (a damaged one may put the descent above the baseline and so make the height look small).
int lineExtent(TTF_Font* font) {
    return std::max({TTF_FontHeight(font), TTF_FontLineSkip(font), std::abs(TTF_FontAscent(font)),
                     std::abs(TTF_FontDescent(font))});
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontLibrary& FontLibrary::instance() { static FontLibrary library; return library; }

FontLibrary::FontLibrary()
    : systemGeneral_(defaultGeneralFonts()), systemArabic_(defaultArabicFonts()),
      fallbackText_(defaultTextFallbacks()), fallbackEmoji_(defaultEmojiFallbacks()) {}

bool FontLibrary::ready() {
    // 0 means not tried yet, 1 ready and -1 failed. A failure is final, since clear() does not
    // reset it, so the warning is given once and open() returns null from then on.
    if (initState_ == 0) {
        initState_ = (TTF_WasInit() || TTF_Init() == 0) ? 1 : -1;
        if (initState_ < 0) log::warnOnce("text:ttf-init", std::string("text is disabled: TTF_Init failed: ") + TTF_GetError());
    }
    return initState_ > 0;
}

FontPtr FontLibrary::open(const std::string& path, int pixelSize, int outline) {
    if (!ready() || path.empty() || unreadable_.count(path)) return nullptr;
    Key key{path, pixelSize, outline};
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUse = ++useCounter_;
        return it->second.font;
    }
    // A file is checked once, when first opened: broken files are remembered so they are not parsed
    // again for every size; the caller reports them.
    const bool firstOpen = !checked_.count(path);
    if (firstOpen) {
        checked_.insert(path);
        if (std::string damage = damageOf(path); !damage.empty()) {
            unreadable_[path] = "damaged: " + damage;
            return nullptr;
        }
    }
    TTF_Font* raw = TTF_OpenFont(path.c_str(), pixelSize);
    if (!raw) {
        unreadable_[path] = TTF_GetError();
        return nullptr;
    }
    if (const int height = lineExtent(raw); height > std::max(kMaxLineHeightInEms * pixelSize, kMaxFixedLineHeight)) {
        TTF_CloseFont(raw);
        unreadable_[path] = "damaged: its lines are " + std::to_string(height) + " pixels high at size " +
                            std::to_string(pixelSize);
        return nullptr;
    }
    if (const int extent = widestGlyphExtent(raw); extent > std::max(kMaxLineHeightInEms * pixelSize, kMaxFixedLineHeight)) {
        TTF_CloseFont(raw);
        unreadable_[path] = "damaged: its glyphs are " + std::to_string(extent) + " pixels across at size " +
                            std::to_string(pixelSize);
        return nullptr;
    }
    if (firstOpen && !drawsItsGlyphs(raw)) {
        TTF_CloseFont(raw);
        unreadable_[path] = "damaged: its glyphs draw nothing";
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(raw, outline);
    if (fonts_.size() >= kMaxOpenFonts) evictOldest();
    // Fonts handed out stay valid after eviction or clear(): the last holder closes them.
    FontPtr font(raw, TTF_CloseFont);
    fonts_[key] = {font, ++useCounter_};
    return font;
}

// Drops only the cache's own reference. The path stays in `checked_`, so opening the font again
// later skips the damage tests.
void FontLibrary::evictOldest() {
    auto oldest = fonts_.begin();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    if (oldest != fonts_.end()) fonts_.erase(oldest);
}

FontPtr FontLibrary::firstUsable(const std::vector<std::string>& paths, int pixelSize, int outline,
                                 std::string* chosen) {
    for (auto& path : paths) {
        // A missing file is skipped before open(), so it is not recorded as unreadable and is
        // found if it appears later. `chosen` is left untouched when nothing opens.
        if (!isFile(path)) continue;
        if (FontPtr font = open(path, pixelSize, outline)) {
            if (chosen) *chosen = path;
            return font;
        }
    }
    return nullptr;
}

// Gives the text for a warning after open() has returned null. "?" appears when no reason was
// recorded for the path.
std::string FontLibrary::whyUnusable(const std::string& name, const std::string& path) const {
    if (name.empty()) return "no font named";
    if (path.empty()) return "font '" + name + "' not found";
    auto it = unreadable_.find(path);
    return "font '" + name + "' unreadable (" + (it != unreadable_.end() ? it->second : std::string("?")) + ")";
}

FontPtr FontLibrary::mainFont(const std::string& name, int pixelSize, int outline) {
    std::string path = name.empty() ? std::string() : FileUtils::instance().fullPath(name);
    if (FontPtr font = open(path, pixelSize, outline)) return font;
    // Without SDL_ttf no substitute can open either, and ready() has already given its own
    // warning.
    if (!ready()) return nullptr;
    std::string substitute;
    FontPtr font = firstUsable(systemGeneral_, pixelSize, outline, &substitute);
    std::string what = whyUnusable(name, path);
    // The key contains the font name, so one missing font does not silence the warning about
    // another.
    if (font) log::warnOnce("text:font:" + name, what + "; using " + substitute);
    else log::warnOnce("text:font:" + name, what + " and no system font is usable; text will not show");
    return font;
}

FontPtr FontLibrary::arabicFont(int pixelSize, int outline) {
    std::string shipped = FileUtils::instance().fullPath(kArabicResource);
    if (FontPtr font = open(shipped, pixelSize, outline)) return font;
    // Only a resource that was found but could not be opened is reported here. When it is simply
    // absent, the system fonts are tried quietly and a warning follows only if they fail too.
    if (!shipped.empty() && ready())
        log::warnOnce("text:font:" + std::string(kArabicResource), whyUnusable(kArabicResource, shipped) +
                                                                       "; trying system Arabic fonts");
    FontPtr font = firstUsable(systemArabic_, pixelSize, outline, nullptr);
    if (!font && ready())
        log::warnOnce("text:arabic-font", "no Arabic-capable font (resource Fallback-Arabic.ttf or a system one); "
                                          "Arabic text may show as boxes");
    return font;
}

// Turns the configured entries into lists of existing files, once, until setFallbackFonts() or
// clear() resets the flag. Fonts installed in between are not noticed.
void FontLibrary::findFallbackFiles() {
    if (fallbackFilesKnown_) return;
    fallbackFilesKnown_ = true;
    auto expand = [](const std::vector<std::string>& entries) {
        std::vector<std::string> files;
        for (const auto& entry : entries) {
            std::error_code ec;
            if (std::filesystem::is_directory(entry, ec)) {
                std::vector<std::string> inFolder;
                for (const auto& f : std::filesystem::directory_iterator(entry, ec))
                    if (f.is_regular_file(ec) && isFontFile(f.path())) inFolder.push_back(f.path().string());
                // Directory iteration has no defined order; sorting makes the choice of font
                // repeatable.
                std::sort(inFolder.begin(), inFolder.end());
                // A file already listed by name keeps its earlier place. NotoSans-Bold.ttf stays
                // first and is not added again when the Noto folder is expanded. Duplicates are
                // removed within one list only, so a file can be in both the text and the emoji
                // list.
                for (auto& f : inFolder)
                    if (std::find(files.begin(), files.end(), f) == files.end()) files.push_back(std::move(f));
            } else if (isFile(entry) && std::find(files.begin(), files.end(), entry) == files.end()) {
                files.push_back(entry);
            }
        }
        return files;
    };
    textFiles_ = expand(fallbackText_);
    emojiFiles_ = expand(fallbackEmoji_);
}

bool FontLibrary::provides(const std::string& path, char32_t cp) {
    auto it = probes_.find(path);
    if (it == probes_.end()) {
        // Each probe holds its file open; a search through a whole font folder must not pile them up.
        if (probes_.size() >= kMaxProbes) probes_.clear();
        // Coverage does not depend on size; a broken file is reported once and never asked again.
        FontPtr probe = open(path, 16, 0);
        if (!probe && ready()) {
            auto why = unreadable_.find(path);
            log::warnOnce("text:fallback:" + path, "fallback font " + path + " unreadable (" +
                                                       (why != unreadable_.end() ? why->second : "?") + "); skipped");
        }
        // A null probe is stored as well, so a broken file answers false straight away for the
        // next characters. Working probes also take a place in the font cache, since they come
        // from open().
        it = probes_.emplace(path, probe).first;
    }
    return it->second && TTF_GlyphIsProvided32(it->second.get(), static_cast<Uint32>(cp));
}

// Returns a path rather than a font, because the answer holds for every size and outline. An empty
// string means that no fallback file has the character.
std::string FontLibrary::fallbackFor(char32_t cp) {
    if (!ready()) return {};
    if (auto it = fallbackOf_.find(cp); it != fallbackOf_.end()) return it->second;
    findFallbackFiles();
    std::string found;
    const bool pictograph = isPictograph(cp);
    // The kind of character sets only the order; both lists are searched if need be. U+2764, a
    // heart, tries the emoji files first, while U+0915, a Devanagari letter, tries the text files
    // first.
    const auto& first = pictograph ? emojiFiles_ : textFiles_;
    const auto& second = pictograph ? textFiles_ : emojiFiles_;
    for (const auto* list : {&first, &second}) {
        for (const auto& path : *list)
            if (provides(path, cp)) { found = path; break; }
        if (!found.empty()) break;
    }
    // Failures are remembered too; otherwise each use of an uncovered character would search every
    // font file again.
    fallbackOf_[cp] = found;
    return found;
}

FontPtr FontLibrary::fallbackFont(const std::string& path, int pixelSize, int outline) {
    return open(path, pixelSize, outline);
}

// Answers per character came from the old lists and must go with them. Open fonts and the record
// of bad files depend only on the path, so they are kept. The new entries are expanded at the next
// search.
void FontLibrary::setFallbackFonts(std::vector<std::string> text, std::vector<std::string> emoji) {
    fallbackText_ = std::move(text);
    fallbackEmoji_ = std::move(emoji);
    fallbackFilesKnown_ = false;
    probes_.clear();
    fallbackOf_.clear();
}

void FontLibrary::resetFallbackFonts() { setFallbackFonts(defaultTextFallbacks(), defaultEmojiFallbacks()); }

// Nothing cached depends on these lists, so the change takes effect the next time a substitute is
// needed.
void FontLibrary::setSystemFonts(std::vector<std::string> general, std::vector<std::string> arabic) {
    systemGeneral_ = std::move(general);
    systemArabic_ = std::move(arabic);
}

// Forgets the verdicts on files as well, so a font replaced on disk is checked and opened afresh.
// The configured font lists stay as they were set.
void FontLibrary::clear() {
    fonts_.clear();
    unreadable_.clear();
    checked_.clear();
    probes_.clear();
    fallbackOf_.clear();
    fallbackFilesKnown_ = false;
}

}  // namespace eng::text
