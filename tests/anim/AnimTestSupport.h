// Small pictures on the search path for the animation tests, and a probe of the drawn frame.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"
#include "engine/files/FileUtils.h"

namespace animtest {

namespace fs = std::filesystem;

inline eng::Image solid(int w, int h, eng::Color4B c) {
    eng::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    return img;
}

// A temporary folder that is the only search path while it lives.
struct PictureFolder {
    fs::path dir = fs::temp_directory_path() / ("velmora-anim-" + std::to_string(::getpid()));
    std::vector<std::string> savedPaths = eng::FileUtils::instance().searchPaths();

    PictureFolder() {
        fs::create_directories(dir);
        eng::FileUtils::instance().setSearchPaths({dir.string()});
    }
    ~PictureFolder() {
        eng::FileUtils::instance().setSearchPaths(savedPaths);
        fs::remove_all(dir);
    }
    void add(const std::string& name, const eng::Image& img) const { eng::savePng(img, (dir / name).string()); }
};

// A pixel of a frame read back from the GPU, addressed in design units with y up.
inline const uint8_t* framePixel(const eng::Image& frame, int x, int yUp) {
    return frame.pixel(x, frame.height - 1 - yUp);
}

}  // namespace animtest
