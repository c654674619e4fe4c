// Shared fixture and picture probes for the text tests. Fonts come from the system packages
// fonts-dejavu-core and fonts-noto-core, found through FileUtils search paths like game resources.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/text/TextRenderer.h"

namespace texttest {

inline const std::string kDejaVuDir = "/usr/share/fonts/truetype/dejavu";
inline const std::string kNotoDir = "/usr/share/fonts/truetype/noto";
inline const std::string kMainFont = "DejaVuSans-Bold.ttf";
inline const std::string kNaskh = "NotoNaskhArabic-Regular.ttf";

// Bounding box of the pixels a predicate picks; empty() when none do.
struct PixelBox {
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
    int width() const { return empty() ? 0 : maxX - minX + 1; }
    int height() const { return empty() ? 0 : maxY - minY + 1; }
};

using PixelTest = std::function<bool(const uint8_t* rgba)>;

inline PixelBox boxOf(const eng::Image& image, const PixelTest& pick) {
    PixelBox box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (pick(image.pixel(x, y))) {
                box.minX = std::min(box.minX, x); box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y); box.maxY = std::max(box.maxY, y);
            }
    return box;
}

inline PixelBox inkBox(const eng::Image& image) {
    return boxOf(image, [](const uint8_t* p) { return p[3] > 0; });
}

inline eng::TextLayoutRequest request(std::string text, float size = 40, std::string font = kMainFont) {
    eng::TextLayoutRequest r;
    r.utf8 = std::move(text);
    r.style.fontFile = std::move(font);
    r.style.fontSize = size;
    return r;
}

// Points resource lookup at the system font folders for the duration of a test.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = eng::FileUtils::instance();
        savedPaths_ = files.searchPaths();
        files.setSearchPaths({kDejaVuDir, kNotoDir});
    }
    void TearDown() override { eng::FileUtils::instance().setSearchPaths(savedPaths_); }

private:
    std::vector<std::string> savedPaths_;
};

// Collects warnings while alive.
class WarningCatcher {
public:
    WarningCatcher() {
        previous_ = eng::log::setSink([this](eng::log::Level level, std::string_view message) {
            if (level == eng::log::Level::Warn) lines.emplace_back(message);
        });
    }
    ~WarningCatcher() { eng::log::setSink(previous_); }
    int countContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    std::vector<std::string> lines;

private:
    eng::log::Sink previous_;
};

}  // namespace texttest
