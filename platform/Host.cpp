// What every host shares: the journal of host calls, the settings, usage events to a file in the
// writable folder, the host activity's static methods and the second ad network's reward callback.
// Sharing and opening web pages are the host's own (HostBackend.h).
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "platform/Bridge.h"
#include "platform/Host.h"
#include "platform/HostBackend.h"

namespace host {
namespace {

nlohmann::json& journalRef() { static nlohmann::json j = nlohmann::json::array(); return j; }
double& clockRef() { static double t = 0; return t; }
bool& rewardSent() { static bool b = false; return b; }

double now() { return eng::Director::instance().time(); }

// Whether the log's last line was torn (the file does not end with a newline), e.g. by a kill.
bool endsTorn(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}

void logUsageEvent(const std::string& name) {
    record("log_event", {{"name", name}});
    const std::string file = eventsFile();
    const bool torn = endsTorn(file);
    std::ofstream out(file, std::ios::app);
    if (!out) {
        eng::log::warnOnce("events-file", "cannot write usage events to " + file);
        return;
    }
    // One whole line per event: a torn last line is closed first, so the two are never glued together.
    std::string line = nlohmann::json{{"time", now()}, {"name", name}}.dump() + "\n";
    out << (torn ? "\n" + line : line) << std::flush;
    usageEventLogged(name);
}

}  // namespace

Settings& settings() { static Settings s; return s; }

void record(const std::string& kind, nlohmann::json detail) {
    detail["call"] = kind;
    detail["time"] = now();
    journalRef().push_back(std::move(detail));
}
const nlohmann::json& journal() { return journalRef(); }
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
        auto j = nlohmann::json::parse(line, nullptr, false);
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
    if (classPath != settings().hostClassPath) return false;
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
    if (method == "logEvent" && signature == "(Ljava/lang/String;)V") { logUsageEvent(arg(0)); return true; }
    if (method == "ShareTo" && signature == "(Ljava/lang/String;)V") { shareFile(arg(0)); return true; }
    if (method == "PlayTo" && signature == "()V") {
        record("PlayTo", nlohmann::json::object());
        openWebAddress(settings().storeUrl);
        return true;
    }
    static const char* secondNetwork[] = {"showBanner", "hideBanner", "loadBanner", "showRectangle", "hideRectangle",
                                          "loadRectangle", "showInterstitialAd", "loadInterstitialAd"};
    for (const char* m : secondNetwork)
        if (method == m && signature == "()V") {
            record("second_network", {{"method", method}});
            return true;
        }
    return false;
}

void tick(double dt) {
    clockRef() += dt;
    ads().tick(dt);
    if (settings().ads && !rewardSent() && clockRef() >= settings().rewardDelay) {
        rewardSent() = true;
        record("checkReward", {{"code", 3}});
        checkReward(3);
    }
}

}  // namespace host
