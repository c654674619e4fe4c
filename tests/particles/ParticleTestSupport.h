// Helpers shared by the particle tests: a scratch folder on the search path, a log catcher, and the
// pieces to build definition files (base64 and zlib/gzip) the way editors write them.
#pragma once
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Image.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace ptest {

namespace fs = std::filesystem;

// A scratch folder, the only search path while it lives.
struct ScratchFolder {
    fs::path dir;
    explicit ScratchFolder(const std::string& tag)
        : dir(fs::temp_directory_path() / ("velmora-particles-" + tag + "-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
        eng::FileUtils::instance().setSearchPaths({dir.string()});
    }
    ~ScratchFolder() {
        eng::FileUtils::instance().setSearchPaths({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
};

// Collects warning lines while it lives.
struct WarningCatcher {
    std::vector<std::string> lines;
    eng::log::Sink previous;
    WarningCatcher() {
        previous = eng::log::setSink([this](eng::log::Level l, std::string_view m) {
            if (l != eng::log::Level::Info) lines.emplace_back(m);
        });
    }
    ~WarningCatcher() { eng::log::setSink(previous); }
    size_t mentioning(const std::string& s) const {
        size_t n = 0;
        for (auto& l : lines) n += l.find(s) != std::string::npos;
        return n;
    }
};

inline std::vector<uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG file bytes of `img` (through savePng, as there is no in-memory encoder).
inline std::vector<uint8_t> pngBytes(const eng::Image& img, const fs::path& scratch) {
    fs::path p = scratch / "encode-tmp.png";
    eng::savePng(img, p.string());
    auto bytes = readAll(p);
    fs::remove(p);
    return bytes;
}

// windowBits 15: zlib stream; 15 + 16: gzip stream.
inline std::vector<uint8_t> compress(const std::vector<uint8_t>& in, bool gzip) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(in.size())) + 32);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

inline std::string base64(const std::vector<uint8_t>& in, size_t lineLength = 76) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        uint32_t v = in[i] << 16;
        if (i + 1 < in.size()) v |= in[i + 1] << 8;
        if (i + 2 < in.size()) v |= in[i + 2];
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < in.size() ? abc[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? abc[v & 63] : '=';
        if (lineLength && (out.size() + 1) % (lineLength + 1) == 0) out += '\n';  // editors wrap long data
    }
    return out;
}

// A definition file from key/value-element pairs, e.g. {"maxParticles", "<integer>5</integer>"}.
inline std::string plistText(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (auto& [k, v] : entries) s += "  <key>" + k + "</key>\n  " + v + "\n";
    return s + "</dict>\n</plist>\n";
}

inline std::string real(float v) { return "<real>" + std::to_string(v) + "</real>"; }
inline std::string integer(int v) { return "<integer>" + std::to_string(v) + "</integer>"; }
inline std::string string(const std::string& v) { return "<string>" + v + "</string>"; }

}  // namespace ptest
