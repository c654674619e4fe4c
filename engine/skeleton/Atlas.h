// Texture atlas text files: which page pictures exist and where each named region sits on its page.
// The format is described in FORMATS.md next to this file.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

struct AtlasPage {
    std::string file;    // bare resource name of the picture, e.g. "PraposalGirl.png"
    Size declaredSize;   // from the optional "size" line; zero when the page does not say
};

struct AtlasRegion {
    std::string name;
    int page = 0;        // index into Atlas::pages
    Rect pixels;         // on the page, in page pixels, origin at the top-left corner, rows going down
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    // Index of the region with this name, or -1.
    int findRegion(std::string_view name) const;
};

// Parses atlas text. On a malformed line returns nullopt and says why (with the line number) in `error`.
std::optional<Atlas> parseAtlas(std::string_view text, std::string& error);

}  // namespace eng
