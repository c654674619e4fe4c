// The desktop host: usage events to a file, sharing into the pictures folder, store and web pages in
// the system browser, and the second ad network's reward callback.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/System.h"
#include "platform/Bridge.h"
#include "platform/Host.h"

namespace fs = std::filesystem;

namespace host {
namespace {

nlohmann::json& journalRef() { static nlohmann::json j = nlohmann::json::array(); return j; }
// Sum of the dt values given to tick, used for the reward delay; journal times come from the
// director's clock instead.
double& clockRef() { static double t = 0; return t; }
bool& rewardSent() { static bool b = false; return b; }

double now() { return eng::Director::instance().time(); }

}  // namespace

void openWebAddress(const std::string& url) {
    // Recorded before opening, so the journal holds the request even if openUrl refuses it.
    record("open_url", {{"url", url}});
    eng::openUrl(url);  // refuses anything but http(s); headless it only records
}

namespace {

std::string picturesFolder() {
    if (!settings().shareDir.empty()) return settings().shareDir;
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* x = std::getenv("XDG_PICTURES_DIR"); x && *x) return x;
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/Pictures";
    return (fs::temp_directory_path() / "velmora-pictures").string();
}

// "Velmora-20261223-101500.png", "-2", "-3" ... when that name is taken.
fs::path uniqueShareName(const fs::path& dir) {
    std::time_t t = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
    fs::path p = dir / (std::string("Velmora-") + stamp + ".png");
    // The stamp is only exact to the second, so two shares within one second would want the same
    // name. Numbers are tried from 2 until one is free.
    for (int i = 2; fs::exists(p); ++i) p = dir / (std::string("Velmora-") + stamp + "-" + std::to_string(i) + ".png");
    return p;
}

void share(const std::string& file) {
    // Only a bare file name in the writable folder is shared: never a path the caller could steer.
    std::string name = fs::path(file).filename().string();
    fs::path src = fs::path(eng::FileUtils::instance().writablePath()) / name;
    nlohmann::json detail{{"file", name}};
    // Headless, a share is only journalled: no folder is made, nothing is copied or opened.
    if (settings().headless) {
        record("share", detail);
        return;
    }
    std::error_code ec;
    fs::path dir = picturesFolder();
    fs::create_directories(dir, ec);
    fs::path dst = uniqueShareName(dir);
    std::string why;
    // The picture is copied to the temporary path that replaceFileWhole supplies; returning false
    // tells it that the copy failed, and why carries the reason to the warning.
    bool copied = eng::replaceFileWhole(dst.string(), [&](const std::string& temporary) {
        fs::copy_file(src, temporary, fs::copy_options::overwrite_existing, ec);
        if (ec) why = ec.message();
        return !ec;
    }, &why);
    if (!copied) {
        eng::log::warn("cannot share " + src.string() + ": " + why);
        record("share", detail);
        return;
    }
    // Only a completed copy gets copied_to, which tells it from a failed one in the journal.
    detail["copied_to"] = dst.string();
    record("share", detail);
    eng::openFile(std::filesystem::absolute(dst).string());
}

// Whether the log's last line was torn (the file does not end with a newline), e.g. by a kill.
bool endsTorn(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opened at the end, tellg gives the size, so a missing or empty file counts as whole.
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}

void logUsageEvent(const std::string& name) {
    record("log_event", {{"name", name}});
    const std::string file = eventsFile();
    // Must be read before this event is appended, while the last byte is still the earlier
    // write's.
    const bool torn = endsTorn(file);
    std::ofstream out(file, std::ios::app);
    if (!out) {
        eng::log::warnOnce("events-file", "cannot write usage events to " + file);
        return;
    }
    // One whole line per event: a torn last line is closed first, so the two are never glued together.
    std::string line = nlohmann::json{{"time", now()}, {"name", name}}.dump() + "\n";
    // dump() escapes line breaks in the name, so an event can't spread over two lines.
    out << (torn ? "\n" + line : line) << std::flush;
}

}  // namespace

Settings& settings() { static Settings s; return s; }

void record(const std::string& kind, nlohmann::json detail) {
    detail["call"] = kind;
    detail["time"] = now();
    journalRef().push_back(std::move(detail));
}
const nlohmann::json& journal() { return journalRef(); }
// Also rewinds the host clock and the reward flag, so with ads on checkReward is sent again after
// another rewardDelay.
void clearJournal() {
    journalRef() = nlohmann::json::array();
    rewardSent() = false;
    clockRef() = 0;
}

std::string eventsFile() { return eng::FileUtils::instance().writablePath() + "events.jsonl"; }

std::vector<nlohmann::json> readUsageEvents() {
    std::vector<nlohmann::json> events;
    std::ifstream in(eventsFile());
    int torn = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        // With exceptions off, broken text gives a discarded value instead of throwing.
        auto j = nlohmann::json::parse(line, nullptr, false);
        // contains comes before j["name"], because indexing a non-const object would add the
        // missing key. A missing time is not checked for.
        if (j.is_discarded() || !j.is_object() || !j.contains("name") || !j["name"].is_string()) {
            ++torn;
            continue;
        }
        events.push_back(std::move(j));
    }
    if (torn > 0) eng::log::warn("skipped " + std::to_string(torn) + " torn line(s) in " + eventsFile());
    return events;
}

bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                const std::vector<std::string>& args) {
    // The second network's methods are matched here too, so both wired class names must equal
    // hostClassPath to be answered.
    if (classPath != settings().hostClassPath) return false;
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
    if (method == "logEvent" && signature == "(Ljava/lang/String;)V") { logUsageEvent(arg(0)); return true; }
    if (method == "ShareTo" && signature == "(Ljava/lang/String;)V") { share(arg(0)); return true; }
    if (method == "PlayTo" && signature == "()V") {
        record("PlayTo", nlohmann::json::object());
        openWebAddress(settings().storeUrl);
        return true;
    }
    static const char* secondNetwork[] = {"showBanner", "hideBanner", "loadBanner", "showRectangle", "hideRectangle",
                                          "loadRectangle", "showInterstitialAd", "loadInterstitialAd"};
    for (const char* m : secondNetwork)
        if (method == m && signature == "()V") {
            // These calls are only journalled; no ad is drawn for them.
            record("second_network", {{"method", method}});
            return true;
        }
    return false;
}

void tick(double dt) {
    clockRef() += dt;
    ads().tick(dt);
    if (settings().ads && !rewardSent() && clockRef() >= settings().rewardDelay) {
        // With rewardDelay 2.0 and steps of 0.5, the fourth tick reaches 2.0 and sends the code;
        // the flag keeps later ticks from repeating it.
        rewardSent() = true;
        record("checkReward", {{"code", 3}});
        checkReward(3);
    }
}

}  // namespace host
