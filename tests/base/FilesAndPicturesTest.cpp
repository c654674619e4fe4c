// Resource lookup through ordered search folders, folder listings, and decoding pictures from disk:
// a found file, a missing one and a corrupt one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/base/Image.h"
#include "engine/files/FileUtils.h"

namespace fs = std::filesystem;
using eng::FileUtils;

namespace {

// A resource root with two search folders, torn down afterwards; the lookup is left as it was.
struct ResourceTree {
    // The member initialisers run before the constructor body, so the two saved values below are
    // read before anything is changed. The process id keeps parallel runs apart.
    fs::path root = fs::temp_directory_path() / ("velmora-files-" + std::to_string(::getpid()));
    std::string savedRoot = FileUtils::instance().resourceRoot();
    std::vector<std::string> savedPaths = FileUtils::instance().searchPaths();

    ResourceTree() {
        // Clears what an earlier process with the same id may have left behind, since stray files
        // would change lookups and listings.
        fs::remove_all(root);
        for (const char* folder : {"First", "Second"}) fs::create_directories(root / folder);
        FileUtils::instance().setResourceRoot(root.string());
        // The folders are given relative to the root set just above; the order in this list is the
        // order of the search.
        FileUtils::instance().setSearchPaths({"First", "Second"});
    }
    ~ResourceTree() {
        // FileUtils is one shared instance, so without this restore later tests would search
        // folders that no longer exist.
        FileUtils::instance().setResourceRoot(savedRoot);
        FileUtils::instance().setSearchPaths(savedPaths);
        fs::remove_all(root);
    }
    void write(const std::string& relative, const std::string& bytes) {
        // The stream creates the file but not its folder, so the path must lie in the root or in a
        // folder made beforehand. It is closed by the end of the statement and can be read at
        // once.
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }
};

}  // namespace

TEST(SearchPaths, ABareNameIsFoundInTheFirstFolderThatHoldsIt) {
    ResourceTree t;
    t.write("First/shared.png", "first");
    t.write("Second/shared.png", "second");
    t.write("Second/only-second.png", "second");
    t.write("at-root.txt", "root");
    auto& files = FileUtils::instance();
    struct Case {
        std::string name;
        std::string found;  // relative to the root; "" = not found
    } cases[] = {
        {"shared.png", "First/shared.png"},
        {"only-second.png", "Second/only-second.png"},
        {"at-root.txt", "at-root.txt"},
        {"missing.png", ""},
        {"", ""},
    };
    // shared.png lies in both folders and must come from First. at-root.txt lies in neither, which
    // shows that the root itself is searched too. The empty name must give nothing, not the path
    // of a folder.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = files.fullPath(c.name);
        if (c.found.empty()) {
            EXPECT_EQ(path, "");
            // A name that isn't found gives an empty optional, which callers can tell apart from a
            // file with no bytes in it.
            EXPECT_FALSE(files.readBytes(c.name).has_value());
        } else {
            EXPECT_EQ(fs::path(path), t.root / c.found);
        }
    }
    EXPECT_EQ(files.readText("shared.png").value_or(""), "first");

    // A new search order takes effect at once, cached answers included.
    files.setSearchPaths({"Second", "First"});
    // shared.png was already looked up under the old order, so a path kept from then would still
    // read "first".
    EXPECT_EQ(files.readText("shared.png").value_or(""), "second");
}

TEST(SearchPaths, AFolderListingGivesTheSortedNamesWithTheWantedEndings) {
    ResourceTree t;
    // d.png.svg contains a wanted ending but doesn't end with it, and e.PNG shows that case
    // matters. b is written before a, so the order in the result comes from sorting.
    for (const char* name : {"b.png", "a.jpg", "c.plist", "d.png.svg", "e.PNG"}) t.write(std::string("First/") + name, "x");
    fs::create_directories(t.root / "First" / "sub.png");  // a folder, not a picture
    auto& files = FileUtils::instance();
    EXPECT_EQ(files.filesInFolder("First", {".png", ".jpg"}), (std::vector<std::string>{"a.jpg", "b.png"}));
    EXPECT_EQ(files.filesInFolder((t.root / "First").string(), {".plist"}), (std::vector<std::string>{"c.plist"}))
        << "an absolute folder";
    // A folder that doesn't exist gives an empty list, not an error.
    EXPECT_TRUE(files.filesInFolder("NoSuchFolder", {".png"}).empty());
}

TEST(Pictures, AFoundPictureDecodesAndAMissingOrCorruptOneGivesNothing) {
    ResourceTree t;
    eng::Image red(3, 2);
    // Pixels are four bytes in the order red, green, blue, alpha. Only red and alpha are set, for
    // an opaque red.
    for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    ASSERT_TRUE(eng::savePng(red, (t.root / "First" / "red.png").string()));
    // A correct 8-byte PNG signature followed by junk, so the file is recognised as PNG and the
    // failure comes from decoding its contents.
    t.write("First/corrupt.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really a picture");
    t.write("First/empty.png", "");

    auto& files = FileUtils::instance();
    auto found = eng::loadImageFile(files.fullPath("red.png"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->width, 3);
    EXPECT_EQ(found->height, 2);
    // The last pixel of the 3 by 2 picture, so a wrong row length or a swap of x and y would show.
    EXPECT_EQ(found->pixel(2, 1)[0], 255);
    EXPECT_EQ(found->pixel(2, 1)[1], 0);

    // Uses the real path because fullPath would give an empty string for a missing file.
    EXPECT_FALSE(eng::loadImageFile((t.root / "First" / "missing.png").string()).has_value());
    EXPECT_FALSE(eng::loadImageFile(files.fullPath("corrupt.png")).has_value());
    EXPECT_FALSE(eng::decodeImage(*files.readBytes("corrupt.png")).has_value());
    // The dereference relies on an empty file still being read as a value with zero bytes, which
    // the decoder must then turn down.
    EXPECT_FALSE(eng::decodeImage(*files.readBytes("empty.png")).has_value());
}
