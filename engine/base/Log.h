// One-line diagnostics to stderr. Tests may install a sink to read what was said.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng::log {

enum class Level { Info, Warn, Error };

void write(Level level, std::string_view message);
inline void info(std::string_view m) { write(Level::Info, m); }
inline void warn(std::string_view m) { write(Level::Warn, m); }
inline void error(std::string_view m) { write(Level::Error, m); }
// Says a warning only the first time `key` is seen in this process (e.g. one line per missing file).
void warnOnce(std::string_view key, std::string_view message);

using Sink = std::function<void(Level, std::string_view)>;
// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
Sink setSink(Sink sink);
void setQuiet(bool quiet);  // drops Info lines (headless runs and tests)

}  // namespace eng::log
