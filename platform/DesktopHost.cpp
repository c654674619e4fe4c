// The desktop host: sharing into the pictures folder, store and web pages in the system browser.
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/ui/System.h"
#include "platform/Host.h"
#include "platform/HostBackend.h"

namespace fs = std::filesystem;

namespace host {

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

}  // namespace

void shareFile(const std::string& file) {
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
    std::string why;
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
    detail["copied_to"] = dst.string();
    record("share", detail);
    eng::openFile(std::filesystem::absolute(dst).string());
}

void usageEventLogged(const std::string&) {}  // the events file is all

}  // namespace host
