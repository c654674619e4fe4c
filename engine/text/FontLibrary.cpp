#include "engine/text/FontLibrary.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng::text {
namespace {

// Enough for every size a screen uses plus a shrink-to-fit search, without keeping every size ever seen.
constexpr size_t kMaxOpenFonts = 48;
constexpr const char* kArabicResource = "Fallback-Arabic.ttf";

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

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontLibrary& FontLibrary::instance() { static FontLibrary library; return library; }

FontLibrary::FontLibrary() : systemGeneral_(defaultGeneralFonts()), systemArabic_(defaultArabicFonts()) {}

bool FontLibrary::ready() {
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
    TTF_Font* raw = TTF_OpenFont(path.c_str(), pixelSize);
    if (!raw) {
        // Remembered so a broken file is not parsed again for every size; the caller reports it.
        unreadable_[path] = TTF_GetError();
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(raw, outline);
    if (fonts_.size() >= kMaxOpenFonts) evictOldest();
    // Fonts handed out stay valid after eviction or clear(): the last holder closes them.
    FontPtr font(raw, TTF_CloseFont);
    fonts_[key] = {font, ++useCounter_};
    return font;
}

void FontLibrary::evictOldest() {
    auto oldest = fonts_.begin();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    if (oldest != fonts_.end()) fonts_.erase(oldest);
}

FontPtr FontLibrary::firstUsable(const std::vector<std::string>& paths, int pixelSize, int outline,
                                 std::string* chosen) {
    for (auto& path : paths) {
        if (!isFile(path)) continue;
        if (FontPtr font = open(path, pixelSize, outline)) {
            if (chosen) *chosen = path;
            return font;
        }
    }
    return nullptr;
}

std::string FontLibrary::whyUnusable(const std::string& name, const std::string& path) const {
    if (name.empty()) return "no font named";
    if (path.empty()) return "font '" + name + "' not found";
    auto it = unreadable_.find(path);
    return "font '" + name + "' unreadable (" + (it != unreadable_.end() ? it->second : std::string("?")) + ")";
}

FontPtr FontLibrary::mainFont(const std::string& name, int pixelSize, int outline) {
    std::string path = name.empty() ? std::string() : FileUtils::instance().fullPath(name);
    if (FontPtr font = open(path, pixelSize, outline)) return font;
    if (!ready()) return nullptr;
    std::string substitute;
    FontPtr font = firstUsable(systemGeneral_, pixelSize, outline, &substitute);
    std::string what = whyUnusable(name, path);
    if (font) log::warnOnce("text:font:" + name, what + "; using " + substitute);
    else log::warnOnce("text:font:" + name, what + " and no system font is usable; text will not show");
    return font;
}

FontPtr FontLibrary::arabicFont(int pixelSize, int outline) {
    std::string shipped = FileUtils::instance().fullPath(kArabicResource);
    if (FontPtr font = open(shipped, pixelSize, outline)) return font;
    if (!shipped.empty() && ready())
        log::warnOnce("text:font:" + std::string(kArabicResource), whyUnusable(kArabicResource, shipped) +
                                                                       "; trying system Arabic fonts");
    FontPtr font = firstUsable(systemArabic_, pixelSize, outline, nullptr);
    if (!font && ready())
        log::warnOnce("text:arabic-font", "no Arabic-capable font (resource Fallback-Arabic.ttf or a system one); "
                                          "Arabic text may show as boxes");
    return font;
}

void FontLibrary::setSystemFonts(std::vector<std::string> general, std::vector<std::string> arabic) {
    systemGeneral_ = std::move(general);
    systemArabic_ = std::move(arabic);
}

void FontLibrary::clear() {
    fonts_.clear();
    unreadable_.clear();
}

}  // namespace eng::text
