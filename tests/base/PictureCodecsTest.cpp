// The engine's own picture decoders and inflater (what the browser build decodes with) against
// SDL_image and zlib on the same bytes: the game's whole resource tree, pictures in every PNG colour
// type, zlib streams at every level, and damaged files that must be refused without a stray read.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/base/Image.h"
#include "engine/base/Inflate.h"
#include "engine/base/PictureCodecs.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Difference {
    int max = 0;
    double mean = 0;
};

Difference compare(const eng::Image& a, const eng::Image& b) {
    Difference d;
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) {
        int diff = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        d.max = std::max(d.max, diff);
        sum += diff;
    }
    d.mean = a.rgba.empty() ? 0 : sum / double(a.rgba.size());
    return d;
}

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data, int level, int windowBits) {
    z_stream zs{};
    deflateInit2(&zs, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&zs, data.size()) + 64);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

eng::Image randomPicture(int w, int h, unsigned seed) {
    eng::Image img(w, h);
    std::mt19937 rng(seed);
    for (auto& v : img.rgba) v = static_cast<uint8_t>(rng() % 4 == 0 ? rng() : 200);  // runs and noise
    return img;
}

}  // namespace

// Every JPEG of the resource tree and every eighth PNG: PNGs decode exactly as SDL_image decodes them;
// JPEGs within what two IDCTs and two chroma upsamplings may differ by.
TEST(PictureCodecs, TheResourceTreeDecodesAsSdlImageDecodesIt) {
    fs::path root = VELMORA_RESOURCE_DIR;
    if (!fs::is_directory(root)) GTEST_SKIP() << "no built resource tree at " << root;
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && (e.path().extension() == ".png" || e.path().extension() == ".jpg")) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    int pngs = 0, jpegs = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const bool jpeg = files[i].extension() == ".jpg";
        if (!jpeg && i % 8 != 0) continue;
        auto bytes = readAll(files[i]);
        auto reference = eng::decodeImage(bytes);
        ASSERT_TRUE(reference) << files[i];
        std::string why;
        auto ours = eng::decodePicture(bytes, &why);
        ASSERT_TRUE(ours) << files[i] << ": " << why;
        ASSERT_EQ(ours->width, reference->width) << files[i];
        ASSERT_EQ(ours->height, reference->height) << files[i];
        Difference d = compare(*ours, *reference);
        if (jpeg) {
            EXPECT_LE(d.mean, 0.5) << files[i];  // seen: at most 0.21 and 3 on the tree
            EXPECT_LE(d.max, 8) << files[i];
            ++jpegs;
        } else {
            EXPECT_EQ(d.max, 0) << files[i];
            ++pngs;
        }
    }
    EXPECT_GT(jpegs, 0);
    EXPECT_GT(pngs, 0);
}

// Our PNG writer's files are read back the same by SDL_image and by our decoder, including a picture
// taller than one stored block and one a single pixel wide.
TEST(PictureCodecs, WrittenPngsReadBackExactlyEverywhere) {
    for (auto [w, h] : {std::pair{1, 1}, {1, 300}, {97, 61}, {768, 200}}) {
        eng::Image img = randomPicture(w, h, static_cast<unsigned>(w * 131 + h));
        auto png = eng::encodePngStored(img);
        auto ours = eng::decodePng(png);
        auto theirs = eng::decodeImage(png);
        ASSERT_TRUE(ours && theirs) << w << "x" << h;
        EXPECT_EQ(ours->rgba, img.rgba) << w << "x" << h;
        EXPECT_EQ(theirs->rgba, img.rgba) << w << "x" << h;
    }
}

// zlib's own streams at every level and strategy window, and its gzip members, inflate to the input.
TEST(Inflate, ZlibAndGzipStreamsOfEveryLevelInflateToTheirInput) {
    std::vector<uint8_t> data(200000);
    std::mt19937 rng(7);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i % 1000 < 600 ? (i / 7) % 13 : rng());
    for (int level = 0; level <= 9; ++level)
        for (int windowBits : {15, 9, 15 + 16}) {
            auto packed = zlibCompress(data, level, windowBits);
            auto out = eng::inflateWrapped(packed, data.size());
            ASSERT_TRUE(out) << "level " << level << " window " << windowBits;
            EXPECT_EQ(*out, data) << "level " << level << " window " << windowBits;
        }
    std::vector<uint8_t> empty;
    auto out = eng::inflateWrapped(zlibCompress(empty, 6, 15), 16);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->empty());
}

// Damage: cut short, flipped bits, a lying checksum, sizes past the limit, more output than allowed,
// JPEG kinds we do not decode. Every case is refused (nullopt), and the sanitizers watch the reads.
TEST(PictureCodecs, DamagedDataIsRefusedWithoutStrayReads) {
    eng::Image img = randomPicture(40, 30, 3);
    const auto png = eng::encodePngStored(img);
    std::vector<uint8_t> compressedPng;
    {
        // A compressed PNG (zlib level 9) so that damage lands inside Huffman-coded data.
        auto compressed = zlibCompress(std::vector<uint8_t>(png.begin(), png.end()), 9, 15);
        auto good = eng::inflateWrapped(compressed, png.size());
        ASSERT_TRUE(good);
        compressedPng = compressed;
    }
    for (size_t cut : {size_t(0), size_t(7), size_t(8), size_t(20), png.size() / 2, png.size() - 1})
        EXPECT_FALSE(eng::decodePng(std::vector<uint8_t>(png.begin(), png.begin() + long(cut)))) << "cut at " << cut;
    auto badCrc = png;
    badCrc[40] ^= 0x10;  // inside IDAT: the chunk CRC no longer matches
    EXPECT_FALSE(eng::decodePng(badCrc));
    auto huge = png;  // IHDR says 100000 wide (with a CRC to match, so only the size is wrong)
    huge[16] = 0, huge[17] = 1, huge[18] = 0x86, huge[19] = 0xA0;
    uint32_t crc = eng::crc32(&huge[12], 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    EXPECT_FALSE(eng::decodePng(huge));

    std::mt19937 rng(11);
    for (int trial = 0; trial < 300; ++trial) {
        auto damaged = compressedPng;
        damaged[2 + rng() % (damaged.size() - 6)] ^= static_cast<uint8_t>(1 + rng() % 255);
        auto out = eng::inflateWrapped(damaged, png.size());
        // Accepted only where the damage changed nothing (padding bits after the last code): Adler-32 and
        // the checks on every code refuse the rest.
        if (out) EXPECT_EQ(*out, png) << "damaged data accepted in trial " << trial;
        auto cut = compressedPng;
        cut.resize(rng() % cut.size());
        EXPECT_FALSE(eng::inflateWrapped(cut, png.size())) << "a stream cut to " << cut.size() << " bytes";
    }
    EXPECT_FALSE(eng::inflateWrapped(compressedPng, png.size() - 1)) << "more output than allowed";

    const uint8_t progressive[] = {0xFF, 0xD8, 0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9};
    std::string why;
    EXPECT_FALSE(eng::decodeJpeg(std::vector<uint8_t>(std::begin(progressive), std::end(progressive)), &why));
    EXPECT_NE(why.find("progressive"), std::string::npos) << why;
    EXPECT_FALSE(eng::decodePicture({'G', 'I', 'F', '8', '9', 'a'}));
}

// A real JPEG of the tree cut anywhere, or with bytes flipped, still never reads outside its buffer;
// a cut one is either refused or decodes to a picture of the right size.
TEST(PictureCodecs, DamagedJpegsNeverReadOutsideTheirBytes) {
    fs::path root = VELMORA_RESOURCE_DIR;
    fs::path sample;
    if (fs::is_directory(root))
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.path().extension() == ".jpg") { sample = e.path(); break; }
    if (sample.empty()) GTEST_SKIP() << "no JPEG in the resource tree at " << root;
    const auto bytes = readAll(sample);
    auto whole = eng::decodeJpeg(bytes);
    ASSERT_TRUE(whole);
    std::mt19937 rng(5);
    for (int trial = 0; trial < 12; ++trial) {
        auto cut = std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(rng() % bytes.size()));
        if (auto img = eng::decodeJpeg(cut)) EXPECT_EQ(img->width, whole->width);
        auto flipped = bytes;
        for (int k = 0; k < 8; ++k) flipped[rng() % flipped.size()] ^= static_cast<uint8_t>(rng());
        if (auto img = eng::decodeJpeg(flipped)) EXPECT_GT(img->width, 0);
    }
}
