// Reading a decimal number from text with nothing else around it, as std::from_chars does. Standard
// libraries without floating-point from_chars (the browser build's) read it through strtod with the same
// rules: no leading space or '+', no hexadecimal, the whole text or nothing.
#pragma once
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

inline std::optional<double> parseDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
#else
    const char first = text.front();
    if (first == '+' || first == ' ' || (first >= '\t' && first <= '\r')) return std::nullopt;
    if (text.find_first_of("xX") != std::string_view::npos) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return v;
#endif
}

}  // namespace eng
