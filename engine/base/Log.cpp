/*
 * Sends each message to the installed sink or, when there is none, to stderr as one tagged line.
 * The settings live in function-local statics, built on first use, so code that logs during static
 * initialisation finds them ready.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace eng::log {
namespace {
Sink& sink() { static Sink s; return s; }
bool& quiet() { static bool q = false; return q; }
std::mutex& mtx() { static std::mutex m; return m; }
}  // namespace

void write(Level level, std::string_view message) {
    if (level == Level::Info && quiet()) return;
    if (sink()) { sink()(level, message); return; }
    const char* tag = level == Level::Info ? "info" : level == Level::Warn ? "warning" : "error";
    std::lock_guard lock(mtx());
    std::fprintf(stderr, "velmora %s: %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

void warnOnce(std::string_view key, std::string_view message) {
    static std::set<std::string, std::less<>> seen;
    {
        // The lock must end before write(), which may take this same non-recursive mutex.
        std::lock_guard lock(mtx());
        if (seen.count(key)) return;
        seen.emplace(key);
    }
    write(Level::Warn, message);
}

Sink setSink(Sink s) { Sink old = std::move(sink()); sink() = std::move(s); return old; }
void setQuiet(bool q) { quiet() = q; }

}  // namespace eng::log
