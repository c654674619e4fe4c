/*
 * Decides which addresses may be opened, prepares text for log lines and holds the one journal
 * that the system calls append to. The checks work on bytes and leave their input unchanged. An
 * empty reason means the address is accepted, and isOpenableUrl turns that into a bool.
 */
#include "engine/ui/SystemRules.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace eng {
namespace {

constexpr size_t kMaxUrlLength = 8192;

// Only s is folded to lower case, so prefix must already be lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

// C0 controls, DEL, and the C1 controls as UTF-8 (C2 80 .. C2 9F).
bool hasControlCharacters(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < s.size()) {
            auto next = static_cast<unsigned char>(s[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

// Why `url` must not be opened, or empty when it is fine.
std::string refusalReason(const std::string& url) {
    if (url.size() > kMaxUrlLength) return "it is longer than " + std::to_string(kMaxUrlLength) + " bytes";
    if (hasControlCharacters(url)) return "it contains control characters";
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return "";
    return "only http and https addresses are opened";
}

// For log lines: the address with control characters made visible.
std::string printable(const std::string& s) {
    std::string out;
    // The cut counts input bytes before escaping, so the result can exceed 200: one newline
    // becomes the four characters \x0A.
    for (unsigned char c : s.substr(0, 200)) {
        if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return s.size() > 200 ? out + "..." : out;
}

std::vector<SystemCall>& systemJournalEntries() {
    static std::vector<SystemCall> entries;
    return entries;
}

bool isOpenableUrl(const std::string& url) { return refusalReason(url).empty(); }
const std::vector<SystemCall>& systemJournal() { return systemJournalEntries(); }
void clearSystemJournal() { systemJournalEntries().clear(); }

}  // namespace eng
