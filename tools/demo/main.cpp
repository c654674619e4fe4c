// engine-demo [--headless] [--screenshot FILE] [--quit-after S]
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "DemoScene.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"

// Sanitized builds check for leaks at exit: a leak in our code fails the run. The GL driver's and SDL's
// libraries stay loaded until then (eng::keepLoadedLibraries), so what they still hold is reachable.
// intercept_tls_get_addr=0: this compiler's runtime now and then takes a thread's dynamic TLS block for
// an old glibc layout, and the leak checker then crashes ("Tracer caught signal 11") instead of checking.
extern "C" const char* __asan_default_options() { return "detect_leaks=1:intercept_tls_get_addr=0"; }

namespace {

class DemoApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto& d = eng::Director::instance();
        d.setDesignResolution({768, 1024});
        // The game's resource tree gives the demo its fonts, pictures, particles and sounds.
        auto& files = eng::FileUtils::instance();
        files.setResourceRoot(VELMORA_RESOURCE_DIR);
        for (const char* f : {"Resources", "Common", "MainScreen", "NamePopup", "Sounds"}) files.addSearchPath(f);
        d.runWithScene(demo::createDemoScene());
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    eng::Application::RunOptions opts;
    opts.window.title = "Velmora engine demo";
    std::string screenshot;
    double quitAfter = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--headless") opts.window.headless = true;
        else if (a == "--screenshot") screenshot = next();
        else if (a == "--shots") screenshot = next() + "/engine-demo.png";
        else if (a == "--quit-after") quitAfter = std::atof(next().c_str());
        else if (a == "--help") {
            std::cout << "engine-demo [--headless] [--screenshot FILE] [--quit-after S]\n";
            return 0;
        }
    }
    if (opts.window.headless && quitAfter < 0) quitAfter = 3.3;
    opts.afterFrame = [&](double t) {
        if (quitAfter >= 0 && t >= quitAfter) {
            if (!screenshot.empty()) {
                if (eng::savePng(eng::Director::instance().readFrame(), screenshot)) std::cout << "wrote " << screenshot << "\n";
            }
            eng::Director::instance().end();
        }
    };
    eng::AudioEngine::setInstance(eng::createAudioEngine(!opts.window.headless));
    DemoApp app;
    int rc = app.run(opts);
    eng::AudioEngine::setInstance(nullptr);
    return rc;
}
