// Shared helpers of the skeleton tests: a temporary resource folder, a warning counter and pose readers.
#pragma once
#include "support/WarningLog.h"
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace skeltest {

namespace fs = std::filesystem;

// A folder on the search path that tests write their skeleton, atlas and page files into.
struct ResourceFolder {
    fs::path dir;
    std::vector<std::string> oldPaths = eng::FileUtils::instance().searchPaths();

    explicit ResourceFolder(const std::string& tag)
        : dir(fs::temp_directory_path() / ("velmora-skel-" + tag + "-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
        eng::FileUtils::instance().setSearchPaths({dir.string()});
    }
    ~ResourceFolder() {
        eng::FileUtils::instance().setSearchPaths(oldPaths);
        fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
    void writePicture(const std::string& name, const eng::Image& img) const {
        eng::savePng(img, (dir / name).string());
    }
    // An opaque page of one colour.
    void writePage(const std::string& name, int w, int h, eng::Color4B c = {255, 255, 255, 255}) const {
        eng::Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = img.pixel(x, y);
                p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
            }
        writePicture(name, img);
    }
};

using testsupport::WarningLog;

inline eng::Vec2 originOf(const eng::Affine& m) { return {m.tx, m.ty}; }
// Clockwise degrees, like Node::rotation.
inline float clockwiseDegreesOf(const eng::Affine& m) {
    return static_cast<float>(-std::atan2(m.b, m.a) * 180.0 / std::numbers::pi);
}

}  // namespace skeltest
