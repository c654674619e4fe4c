// What the game asks of the operating system: a message box and opening a web address in the browser.
// Headless runs (tests, tools, the offscreen video driver, or setHeadlessSystem(true) from the program)
// only record and log the calls. Every call is kept in a journal the host can dump.
#pragma once
#include <string>
#include <vector>

namespace eng {

struct SystemCall {
    std::string kind;  // "messageBox" or "openUrl"
    // messageBox: title, text. openUrl: the address, and what became of it: "started", "failed" (the
    // opener could not be started), "recorded" (headless) or "refused" (not an address we open).
    std::string a, b;
    bool operator==(const SystemCall&) const = default;
};

// Forces headless (true) or windowed (false) behaviour instead of guessing from the environment.
void setHeadlessSystem(bool headless);
// Back to guessing: headless when SDL's video is not running or uses the offscreen/dummy driver, or when there is no window.
void clearHeadlessSystemOverride();
bool isHeadlessSystem();

// A modal message box over the game window (returns once the player closes it). False when no box was
// shown: headless runs only record the call, and a desktop without a native message system (no X11 or
// Wayland display, no dialog support in the video driver) cannot show one. The caller then has to tell
// the player in its own way.
bool showMessageBox(const std::string& title, const std::string& text);

// Opens an http(s) address with the desktop's opener (xdg-open), started directly as a child process
// with the address as its one argument; the child is reaped in the background. Addresses with another
// scheme, control characters or absurd length are refused with a warning. True when the opener was
// started (or, headless, recorded).
bool openUrl(const std::string& url);
// Opens a local file (an absolute path) with the same desktop opener, in the same way.
bool openFile(const std::string& path);
// The program openUrl and openFile start (found through PATH); "xdg-open" unless the host says otherwise.
void setUrlOpener(const std::string& program);

// Whether `url` is an address openUrl would accept.
bool isOpenableUrl(const std::string& url);

const std::vector<SystemCall>& systemJournal();
void clearSystemJournal();

}  // namespace eng
