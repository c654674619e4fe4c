/*
 * Message boxes go through SDL, while addresses and files go to a separate opener process. A
 * request first passes its input checks, if it has any, then the headless test, and only then
 * reaches the desktop; it leaves a journal entry whatever the outcome. The override, the opener
 * name and the journal are shared without a lock, so callers must keep to one thread. The detached
 * waiting thread uses none of them.
 */
#include "engine/ui/System.h"
#include "engine/ui/SystemRules.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace eng {
namespace {

std::optional<bool> headlessOverride;
std::string urlOpener = "xdg-open";
// Bound during static initialisation, which works in any file order because the vector is a
// function-local static built on first use.
std::vector<SystemCall>& journal = systemJournalEntries();

// Starts `program url` without a shell. The child is waited for on a thread of its own, so it never
// lingers as a zombie and no SIGCHLD handler is needed.
bool spawnDetached(const std::string& program, const std::string& url) {
    // argv needs writable char pointers, hence the copies; they must live until posix_spawnp
    // returns.
    std::string prog = program, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts with no blocked signals and default handling of the ones the game may change.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // The error number is the return value, not errno. Zero means only that the process started,
    // not that it opened anything.
    int rc = posix_spawnp(&pid, prog.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        log::warn("could not start '" + program + "' to open an address: " + std::strerror(rc));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait; without the retry the child would stay unreaped.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

void setHeadlessSystem(bool headless) { headlessOverride = headless; }
void clearHeadlessSystemOverride() { headlessOverride.reset(); }

bool isHeadlessSystem() {
    if (headlessOverride) return *headlessOverride;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return true;
    // A real driver is not enough: with no window holding the current GL context, the run still
    // counts as headless.
    return SDL_GL_GetCurrentWindow() == nullptr;
}

bool showMessageBox(const std::string& title, const std::string& text) {
    // Recorded before the outcome is known, so shown, headless and failed boxes leave the same
    // entry.
    journal.push_back({"messageBox", title, text});
    if (isHeadlessSystem()) {
        log::info("message box (headless, not shown): " + title + ": " + text);
        return false;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow()) != 0) {
        log::warn(std::string("could not show a message box: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool openUrl(const std::string& url) {
    if (std::string why = refusalReason(url); !why.empty()) {
        log::warn("not opening address '" + printable(url) + "': " + why);
        journal.push_back({"openUrl", url, "refused"});
        return false;
    }
    if (isHeadlessSystem()) {
        log::info("open address (headless): " + url);
        journal.push_back({"openUrl", url, "recorded"});
        return true;
    }
    bool started = spawnDetached(urlOpener, url);
    journal.push_back({"openUrl", url, started ? "started" : "failed"});
    return started;
}

bool openFile(const std::string& path) {
    // The empty test must come first, as front() on an empty string is undefined. The leading
    // slash also keeps the opener from reading the path as an option.
    if (path.empty() || path.front() != '/' || hasControlCharacters(path)) {
        log::warn("not opening file '" + printable(path) + "': only an absolute path without control characters");
        journal.push_back({"openFile", path, "refused"});
        return false;
    }
    if (isHeadlessSystem()) {
        journal.push_back({"openFile", path, "recorded"});
        return true;
    }
    bool started = spawnDetached(urlOpener, path);
    journal.push_back({"openFile", path, started ? "started" : "failed"});
    return started;
}

void setUrlOpener(const std::string& program) {
    if (program.empty()) {
        log::warn("an empty address opener was given; keeping '" + urlOpener + "'");
        return;
    }
    urlOpener = program;
}

}  // namespace eng
