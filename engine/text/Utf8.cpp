#include "engine/text/Utf8.h"

#include <cstdint>

namespace eng::utf8 {
namespace {

struct LeadInfo {
    int length;           // total bytes of the sequence, 0 when the byte cannot start one
    char32_t initial;     // payload bits of the lead byte
    uint8_t secondMin;    // allowed range of the second byte; narrower than 80..BF for leads that
    uint8_t secondMax;    // would otherwise allow overlong forms, surrogates or > U+10FFFF
};

LeadInfo leadInfo(uint8_t b) {
    if (b < 0x80) return {1, b, 0, 0};
    if (b < 0xC2) return {0, 0, 0, 0};  // continuation byte, or C0/C1 (always overlong)
    if (b < 0xE0) return {2, char32_t(b & 0x1F), 0x80, 0xBF};
    if (b == 0xE0) return {3, 0, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0xD, 0x80, 0x9F};
    if (b < 0xF0) return {3, char32_t(b & 0x0F), 0x80, 0xBF};
    if (b == 0xF0) return {4, 0, 0x90, 0xBF};
    if (b < 0xF4) return {4, char32_t(b & 0x07), 0x80, 0xBF};
    if (b == 0xF4) return {4, 4, 0x80, 0x8F};
    return {0, 0, 0, 0};
}

bool isContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::u32string decode(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        uint8_t lead = static_cast<uint8_t>(bytes[i]);
        LeadInfo info = leadInfo(lead);
        if (info.length == 1) { out.push_back(lead); ++i; continue; }
        if (info.length == 0) { out.push_back(kReplacement); ++i; continue; }
        char32_t cp = info.initial;
        size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < info.length; ++k, ++j) {
            uint8_t b = j < bytes.size() ? static_cast<uint8_t>(bytes[j]) : 0;
            bool ok = j < bytes.size() && (k == 1 ? (b >= info.secondMin && b <= info.secondMax) : isContinuation(b));
            if (!ok) { complete = false; break; }
            cp = (cp << 6) | (b & 0x3F);
        }
        out.push_back(complete ? cp : kReplacement);
        i = j;  // on failure this skips exactly the valid prefix, so the offending byte is re-read
    }
    return out;
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) append(out, cp);
    return out;
}

}  // namespace eng::utf8
