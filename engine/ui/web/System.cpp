// The system calls in the browser: the message box is the page's alert, addresses open in a new tab
// (without a handle back to the game's page). The same refusals and journal as on the desktop.
#include "engine/ui/System.h"

#include <emscripten/emscripten.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/ui/SystemRules.h"

namespace eng {
namespace {
std::optional<bool> headlessOverride;
}  // namespace

void setHeadlessSystem(bool headless) { headlessOverride = headless; }
void clearHeadlessSystemOverride() { headlessOverride.reset(); }
bool isHeadlessSystem() { return headlessOverride.value_or(false); }

EM_JS(int, velmora_system_alert, (const char* title, const char* text), {
    try {
        window.alert(UTF8ToString(title) + '\n\n' + UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

// With noopener the browser hands back no window, so a blocked pop-up cannot be told from an opened one.
EM_JS(int, velmora_system_open, (const char* url), {
    try {
        window.open(UTF8ToString(url), '_blank', 'noopener');
        return 1;
    } catch (e) {
        return 0;
    }
});

bool showMessageBox(const std::string& title, const std::string& text) {
    systemJournalEntries().push_back({"messageBox", title, text});
    if (isHeadlessSystem()) {
        log::info("message box (headless, not shown): " + title + ": " + text);
        return false;
    }
    return velmora_system_alert(title.c_str(), text.c_str()) != 0;
}

bool openUrl(const std::string& url) {
    if (std::string why = refusalReason(url); !why.empty()) {
        log::warn("not opening address '" + printable(url) + "': " + why);
        systemJournalEntries().push_back({"openUrl", url, "refused"});
        return false;
    }
    if (isHeadlessSystem()) {
        systemJournalEntries().push_back({"openUrl", url, "recorded"});
        return true;
    }
    bool started = velmora_system_open(url.c_str()) != 0;
    systemJournalEntries().push_back({"openUrl", url, started ? "started" : "failed"});
    return started;
}

// A page cannot open files of the device; shared pictures go through the host's share instead.
bool openFile(const std::string& path) {
    systemJournalEntries().push_back({"openFile", path, "refused"});
    return false;
}

void setUrlOpener(const std::string&) {}

}  // namespace eng
