// The browser host: a shared picture goes to the device's share sheet (navigator.share with the file)
// where the browser has one, and is downloaded otherwise; store and web pages open in a new tab; usage
// events are written to the console as well as to the events file.
#include <emscripten/emscripten.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/ui/System.h"
#include "platform/Host.h"
#include "platform/HostBackend.h"

namespace host {
namespace {

// Hands the file's bytes to the page; the page says how: 1 the share sheet, 2 a download, 0 neither.
EM_JS(int, velmora_host_share, (const char* path, const char* name), {
    var bytes;
    try { bytes = FS.readFile(UTF8ToString(path)); } catch (e) { return 0; }
    var fileName = UTF8ToString(name);
    var blob = new Blob([bytes], {type: 'image/png'});
    var file = typeof File === 'function' ? new File([blob], fileName, {type: 'image/png'}) : null;
    if (file && navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
        navigator.share({files: [file], title: document.title}).catch(function(e) {
            console.log('share: ' + e);
        });
        return 1;
    }
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = fileName;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
    return 2;
});

EM_JS(void, velmora_host_event, (const char* name), {
    console.log('usage event: ' + UTF8ToString(name));
});

}  // namespace

void openWebAddress(const std::string& url) {
    record("open_url", {{"url", url}});
    eng::openUrl(url);  // refuses anything but http(s)
}

void shareFile(const std::string& file) {
    // Only a bare file name in the writable folder is shared: never a path the caller could steer.
    std::string name = std::filesystem::path(file).filename().string();
    std::string path = eng::FileUtils::instance().writablePath() + name;
    nlohmann::json detail{{"file", name}};
    if (settings().headless) {
        record("share", detail);
        return;
    }
    int how = velmora_host_share(path.c_str(), name.c_str());
    if (how == 0) eng::log::warn("cannot share " + path + ": the file cannot be read");
    detail["handed_to"] = how == 1 ? "share sheet" : how == 2 ? "download" : "nothing";
    record("share", detail);
}

void usageEventLogged(const std::string& name) { velmora_host_event(name.c_str()); }

}  // namespace host
