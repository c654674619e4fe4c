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
double& clockRef() { static double t = 0; return t; }
bool& rewardSent() { static bool b = false; return b; }

double now() { return eng::Director::instance().time(); }

}  // namespace

void openWebAddress(const std::string& url) {
    record("open_url", {{"url", url}});
    eng::openUrl(url);  // refuses anything but http(s); headless it only records
}

namespace {

std::string picturesFolder() {
    if (!settings().shareDir.empty()) return settings().shareDir;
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
    for (int i = 2; fs::exists(p); ++i) p = dir / (std::string("Velmora-") + stamp + "-" + std::to_string(i) + ".png");
    return p;
}

void share(const std::string& file) {
    // Only a bare file name in the writable folder is shared: never a path the caller could steer.
    std::string name = fs::path(file).filename().string();
    fs::path src = fs::path(eng::FileUtils::instance().writablePath()) / name;
    nlohmann::json detail{{"file", name}};
    if (settings().headless) {
        record("share", detail);
        return;
    }
    std::error_code ec;
    fs::path dir = picturesFolder();
    fs::create_directories(dir, ec);
    fs::path dst = uniqueShareName(dir);
    fs::copy_file(src, dst, ec);
    if (ec) {
        eng::log::warn("cannot share " + src.string() + ": " + ec.message());
        record("share", detail);
        return;
    }
    detail["copied_to"] = dst.string();
    record("share", detail);
    eng::openFile(std::filesystem::absolute(dst).string());
}

void logUsageEvent(const std::string& name) {
    record("log_event", {{"name", name}});
    std::ofstream out(eventsFile(), std::ios::app);
    if (!out) {
        eng::log::warnOnce("events-file", "cannot write usage events to " + eventsFile());
        return;
    }
    out << nlohmann::json{{"time", now()}, {"name", name}}.dump() << "\n";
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

bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                const std::vector<std::string>& args) {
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
