// Resource lookup through ordered search folders, folder listings, and decoding pictures from disk:
// a found file, a missing one and a corrupt one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/base/Image.h"
#include "engine/base/Log.h"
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

// The encoder keeps every channel of every pixel exactly: see-through pixels keep their colour, rows
// that repeat and rows that do not (the row filter), and sizes of one pixel or one row.
TEST(Pictures, AnEncodedPictureDecodesToTheSamePixels) {
    struct Case { int w, h; };
    for (Case c : {Case{1, 1}, Case{1, 7}, Case{9, 1}, Case{37, 23}, Case{256, 3}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        eng::Image picture(c.w, c.h);
        uint32_t state = 12345u + c.w * 31u + c.h;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                uint8_t* p = picture.pixel(x, y);
                if (y % 3 == 2) {  // a row like the one above it
                    std::copy(picture.pixel(x, y - 1), picture.pixel(x, y - 1) + 4, p);
                    continue;
                }
                for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
                if (x % 5 == 0) p[3] = 0;
                if (x % 5 == 1) p[3] = 255;
            }
        auto decoded = eng::decodeImage(eng::encodePng(picture));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width, c.w);
        EXPECT_EQ(decoded->height, c.h);
        EXPECT_EQ(decoded->rgba, picture.rgba);
    }
    EXPECT_TRUE(eng::encodePng(eng::Image()).empty());
}

namespace {

// A picture with every alpha from clear to opaque and colours that round differently when premultiplied.
SDL_Surface* gradientSurface(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, format);
    SDL_LockSurface(s);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(x * 17);
            p[1] = static_cast<uint8_t>(255 - y * 13);
            p[2] = static_cast<uint8_t>((x * y * 7) & 0xff);
            p[3] = static_cast<uint8_t>(y * 16 + x);
        }
    SDL_UnlockSurface(s);
    return s;
}

// Saves `s` in the wanted layout (an RGBA file, an opaque RGB file, a grey or a palette file).
bool saveAs(SDL_Surface* rgba, Uint32 format, const std::string& path, bool jpeg = false) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rgba, format, 0);
    if (!s) return false;
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        // A small palette with a clear entry, so the file carries its own transparency.
        SDL_Color colors[4] = {{0, 0, 0, 0}, {255, 0, 0, 128}, {0, 200, 50, 255}, {30, 60, 90, 200}};
        SDL_SetPaletteColors(s->format->palette, colors, 0, 4);
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) static_cast<uint8_t*>(s->pixels)[y * s->pitch + x] = (x + y) % 4;
        SDL_UnlockSurface(s);
    }
    int rc = jpeg ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0;
}

}  // namespace

TEST(Pictures, PremultipliedDecodingGivesWhatPremultiplyingTheStraightPictureGives) {
    // The one-pass path reads the decoder's rows as they come; every file layout must end in the same
    // texture bytes as decoding to straight alpha and premultiplying afterwards.
    ResourceTree t;
    SDL_Surface* source = gradientSurface(SDL_PIXELFORMAT_RGBA32);
    struct Case {
        const char* file;
        Uint32 format;
        bool jpeg;
    };
    const Case cases[] = {
        {"rgba.png", SDL_PIXELFORMAT_RGBA32, false},
        {"rgb.png", SDL_PIXELFORMAT_RGB24, false},
        {"palette.png", SDL_PIXELFORMAT_INDEX8, false},
        {"photo.jpg", SDL_PIXELFORMAT_RGB24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = (t.root / "First" / c.file).string();
        ASSERT_TRUE(saveAs(source, c.format, path, c.jpeg)) << SDL_GetError();
        auto straight = eng::loadImageFile(path);
        auto premultiplied = eng::loadPremultipliedFile(path);
        ASSERT_TRUE(straight && premultiplied);
        eng::premultiplyInPlace(*straight);
        EXPECT_EQ(premultiplied->width, 16);
        EXPECT_EQ(premultiplied->height, 16);
        EXPECT_TRUE(premultiplied->rgba == straight->rgba);
    }
    SDL_FreeSurface(source);

    // The rounding itself: to nearest, colour never above its alpha.
    eng::Image px(3, 1);
    px.rgba = {200, 100, 50, 128, 255, 255, 255, 0, 255, 1, 254, 255};
    eng::premultiplyInPlace(px);
    EXPECT_EQ(px.rgba, (std::vector<uint8_t>{100, 50, 25, 128, 0, 0, 0, 0, 255, 1, 254, 255}));
}

TEST(Pictures, PremultipliedDecodingOfAMissingCorruptOrEmptyFileGivesNothing) {
    ResourceTree t;
    t.write("First/corrupt.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really a picture");
    t.write("First/empty.png", "");
    for (const char* name : {"missing.png", "corrupt.png", "empty.png"})
        EXPECT_FALSE(eng::loadPremultipliedFile((t.root / "First" / name).string()).has_value()) << name;
    EXPECT_FALSE(eng::decodePremultiplied({}).has_value());
}

namespace {

// A picture made by the library's own writer (there is no JPEG writer in the engine).
std::vector<uint8_t> jpegBytes(const fs::path& path, int w = 6, int h = 4) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 30, 90, 200, 255));
    const bool saved = IMG_SaveJPG(s, path.string().c_str(), 90) == 0;
    SDL_FreeSurface(s);
    if (!saved) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

std::vector<uint8_t> pngBytes(const fs::path& path, int w, int h) {
    if (!eng::savePng(eng::Image(w, h), path.string())) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Only the decoders of the formats our pictures come in run: bytes that other decoders would take are not
// a picture. The first case is a fuzzer's input that SDL_image takes for an SVG (it has "<svg" near the
// start) and whose decoding leaked memory.
TEST(Pictures, OnlyPngAndJpegAreDecoded) {
    ResourceTree t;
    eng::Image blue(6, 4);
    ASSERT_TRUE(eng::savePng(blue, (t.root / "blue.png").string()));
    std::ifstream pngFile(t.root / "blue.png", std::ios::binary);
    const std::vector<uint8_t> png{std::istreambuf_iterator<char>(pngFile), std::istreambuf_iterator<char>()};
    const std::vector<uint8_t> jpeg = jpegBytes(t.root / "blue.jpg");
    ASSERT_FALSE(jpeg.empty()) << IMG_GetError();

    static constexpr char kSvgInPngClothes[] =
    "\x89<svg\x0a\x00\x00\x1a\x0d\x00\x0aIHDR\x00\x00\x00\x03\x00\x00\x00\x02\x08\x03\x00\x00\x00\xaa\xaa"
    "\x96(\x00\x00\x00\x09PLTE\xff\x00\x00\x00\xff\x00\x00\x00\xff-J\xcd\x8a\x00\x00\x00\x03tRNS\xff\x80"
    "\x00\x7fmhx\x00\x00\x00\x0eIDATx\xda\x63``d\x02\x42\x06\x00\x00$\x00\x08lT\xc0\xd4\x00\x00\x00\x00IE"
    "ND\xae\x42`\x82";
    // A 1 x 1 BMP: file header, info header, one blue pixel (padded to four bytes).
    static constexpr char kBmp[] =
        "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0"
        "\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0\xff\0\0\0";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool decodes;
    } cases[] = {
        {"png", png, true},
        {"jpeg", jpeg, true},
        {"svg inside a damaged png header", bytesOf({kSvgInPngClothes, sizeof kSvgInPngClothes - 1}), false},
        {"svg", bytesOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)"),
         false},
        {"bmp", bytesOf({kBmp, sizeof kBmp - 1}), false},
        {"gif", bytesOf("GIF89a\x01\0\x01\0\0\0\0;"), false},
        {"png signature alone", {png.begin(), png.begin() + 8}, false},
        {"jpeg start alone", {jpeg.begin(), jpeg.begin() + 3}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The straight path and the premultiplied one the texture cache uses refuse the same bytes.
        for (auto decode : {&eng::decodeImage, &eng::decodePremultiplied}) {
            auto decoded = decode(c.bytes);
            ASSERT_EQ(decoded.has_value(), c.decodes);
            if (!c.decodes) continue;
            EXPECT_EQ(decoded->width, 6);
            EXPECT_EQ(decoded->height, 4);
        }
    }
}

// A header may claim any size, and the decoders allocate what it claims before reading a pixel: a 68-byte
// PNG claiming 30000 x 30000 pixels had them allocate 3.6 GB. Pictures larger than any of ours
// and any texture a device takes (4096 on a side) are not decoded; up to that they are.
TEST(Pictures, APictureLargerThan4096OnASideIsNotDecoded) {
    ResourceTree t;
    static constexpr char kClaims30000Square[] =
        "\x89PNG\x0d\x0a\x1a\x0a\x00\x00\x00\x0dIHDR\x00\x00u0\x00\x00u0\x08\x06\x00\x00\x00\x66'\xf8\xba\x00\x00\x00\x0bIDATx\x9c\x63`\x80\x01\x00\x00\x0a\x00\x01\x7f\x80t^\x00\x00\x00\x00IEND\xae\x42`\x82";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int width;  // 0: not decoded
    } cases[] = {
        {"png 4096 x 1", pngBytes(t.root / "a.png", 4096, 1), 4096},
        {"png 1 x 4096", pngBytes(t.root / "b.png", 1, 4096), 1},
        {"png 4097 x 1", pngBytes(t.root / "c.png", 4097, 1), 0},
        {"png 1 x 4097", pngBytes(t.root / "d.png", 1, 4097), 0},
        {"jpeg 4096 x 8", jpegBytes(t.root / "e.jpg", 4096, 8), 4096},
        {"jpeg 4104 x 8", jpegBytes(t.root / "f.jpg", 4104, 8), 0},
        {"jpeg 8 x 4104", jpegBytes(t.root / "g.jpg", 8, 4104), 0},
        {"png header claiming 30000 x 30000", bytesOf({kClaims30000Square, sizeof kClaims30000Square - 1}), 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        for (auto decode : {&eng::decodeImage, &eng::decodePremultiplied}) {
            auto decoded = decode(c.bytes);
            ASSERT_EQ(decoded.has_value(), c.width > 0);
            if (decoded) EXPECT_EQ(decoded->width, c.width);
        }
    }
}

// A PNG cut off before its end chunk is not decoded: the library's reader takes whatever it last read for
// the next chunk once the bytes run out. The first case is a fuzzer's 72-byte input (cut inside the
// transparency chunk's checksum) that kept the decoder checksumming for minutes; then a whole picture
// cut at every length.
TEST(Pictures, APngCutOffBeforeItsEndIsNotDecoded) {
    ResourceTree t;
    static constexpr char kCutInsideTransparency[] =
        "\x89PNG\x0d\x0a\x1a\x0a\x00\x00\x00\x0dIHDR\x00\x00\x00\x03\x00\x00\x00\x02\x08\x03\x00\x00\x00\xaa"
        "\xaa\x96(\x00\x00\x00\x09PLTE\xff\x00\x00\x00\xff\x00\x00\x00\xff-J\xcd\x8a\x00\x00\x00\x03tRNS\xff"
        "\x80Ipm\x91LB`\x82";
    const std::vector<uint8_t> fromFuzzer = bytesOf({kCutInsideTransparency, sizeof kCutInsideTransparency - 1});
    EXPECT_FALSE(eng::decodeImage(fromFuzzer).has_value());
    EXPECT_FALSE(eng::decodePremultiplied(fromFuzzer).has_value());

    const std::vector<uint8_t> whole = pngBytes(t.root / "whole.png", 5, 3);
    ASSERT_TRUE(eng::decodeImage(whole).has_value());
    for (size_t length = 8; length + 1 < whole.size(); ++length) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(eng::decodeImage(cut).has_value()) << "cut to " << length << " of " << whole.size() << " bytes";
        EXPECT_FALSE(eng::decodePremultiplied(cut).has_value()) << "cut to " << length << " (premultiplied)";
    }
}

namespace {

// The id of a process that has ended (a child that exited at once and was reaped).
long endedProcessId() {
    pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}
}  // namespace

TEST(TemporaryFiles, OnlyOursOfStoppedRunsAreRemoved) {
    fs::path dir = fs::temp_directory_path() / ("velmora-stale-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string dead = std::to_string(endedProcessId()), alive = std::to_string(::getppid());
    struct Case { std::string name; bool removed; };
    const Case cases[] = {
        {"Velmora.png." + dead + ".velmora-part", true},
        {"state.json." + dead + ".velmora-part", true},
        {".velmora-probe." + dead + ".velmora-part", true},
        {"Velmora.png." + alive + ".velmora-part", false},                  // its program still writes it
        {eng::temporaryFileFor((dir / "Velmora.png").string()), false},     // this process's own
        {"Velmora.png", false},
        {"movie.mkv.part", false},                                          // somebody else's download
        {"Velmora.png.velmora-part", false},                                // no process id
        {"Velmora.png.12x.velmora-part", false},
        {"." + dead + ".velmora-part", false},                              // no file name before it
    };
    for (const Case& c : cases) std::ofstream(dir / fs::path(c.name).filename()) << "x";
    fs::create_directories(dir / ("folder." + dead + ".velmora-part"));  // a folder is never ours

    std::vector<std::string> said;
    auto previous = eng::log::setSink([&](eng::log::Level, std::string_view m) { said.emplace_back(m); });
    auto removed = eng::removeStaleTemporaries(dir.string());
    eng::log::setSink(previous);

    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir / fs::path(c.name).filename();
        EXPECT_EQ(!fs::exists(file), c.removed);
        expected += c.removed;
    }
    EXPECT_TRUE(fs::is_directory(dir / ("folder." + dead + ".velmora-part")));
    EXPECT_EQ(removed.size(), expected);
    EXPECT_EQ(said.size(), expected) << "one line for each file removed";
    fs::remove_all(dir);
}

TEST(TemporaryFiles, ALeftoverOfOneFileCanBeRemovedAloneAndASaveLeavesNone) {
    fs::path dir = fs::temp_directory_path() / ("velmora-stale-one-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string dead = std::to_string(endedProcessId());
    std::ofstream(dir / ("last.png." + dead + ".velmora-part")) << "x";
    std::ofstream(dir / ("last.png.old." + dead + ".velmora-part")) << "x";  // another file's
    auto previous = eng::log::setSink([](eng::log::Level, std::string_view) {});
    auto removed = eng::removeStaleTemporaries(dir.string(), "last.png");
    eng::log::setSink(previous);
    EXPECT_EQ(removed, std::vector<std::string>{(dir / ("last.png." + dead + ".velmora-part")).string()});
    EXPECT_TRUE(fs::exists(dir / ("last.png.old." + dead + ".velmora-part")));

    eng::Image picture(4, 3);
    ASSERT_TRUE(eng::savePng(picture, (dir / "saved.png").string()));
    EXPECT_TRUE(fs::exists(dir / "saved.png"));
    EXPECT_FALSE(fs::exists(eng::temporaryFileFor((dir / "saved.png").string())));
    fs::remove_all(dir);
}
