// svgrender: renders SVG pictures to PNG (with alpha) or JPEG, many per process, in parallel.
//
//   svgrender [options] IN.svg OUT.png|OUT.jpg [IN OUT ...]
//     -j N            worker threads (default: hardware threads)
//     --list FILE     more jobs, one "IN<TAB>OUT" per line
//     --changed-only  skip a job whose output is newer than its input
//     --font FILE     use only these font files for text (repeatable); without it the machine's fonts are used
//     -q              no progress lines
//
// The picture's size in pixels is the SVG's own width/height (1 user unit = 1 design unit = 1 pixel), so
// the scenes' hit tests match what was drawn. A ".jpg" output is flattened onto white (JPEG has no alpha).
// Outputs are written to a temporary name and renamed, so a failed job never leaves a half-written file.
// Exit status: 0 when every job succeeded, 1 when any failed (each failure says one "svgrender: error:" line),
// 2 for a bad command line.
#include <cstdio>  // before jpeglib.h, which uses FILE

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Job {
    std::string input;
    std::string output;
};

struct Options {
    std::vector<Job> jobs;
    std::vector<std::string> fonts;
    unsigned threads = 0;
    bool changedOnly = false;
    bool quiet = false;
};

// Larger than any screen-sized picture; guards against a typo like width="76800".
constexpr int kMaxSide = 8192;
constexpr int kJpegQuality = 92;

std::mutex gOutputMutex;

void say(FILE* stream, const std::string& line) {
    std::lock_guard<std::mutex> lock(gOutputMutex);
    std::fprintf(stream, "%s\n", line.c_str());
    std::fflush(stream);
}

void fail(const Job& job, const std::string& why) { say(stderr, "svgrender: error: " + job.input + ": " + why); }

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool wantsJpeg(const std::string& out) { return endsWith(out, ".jpg") || endsWith(out, ".jpeg"); }

void usage() {
    std::fprintf(stderr,
                 "usage: svgrender [-j N] [--list FILE] [--changed-only] [--font FILE]... [-q] IN.svg OUT.png|OUT.jpg ...\n");
}

bool readListFile(const std::string& path, std::vector<Job>& jobs) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "svgrender: error: cannot read job list %s\n", path.c_str());
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        auto tab = line.find('\t');
        if (tab == std::string::npos) {
            std::fprintf(stderr, "svgrender: error: %s:%d: expected IN<TAB>OUT\n", path.c_str(), lineNo);
            return false;
        }
        jobs.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return true;
}

std::optional<Options> parseArgs(int argc, char** argv) {
    Options o;
    std::vector<std::string> loose;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "-j") {
            const char* v = value();
            if (!v || std::atoi(v) <= 0) return std::nullopt;
            o.threads = unsigned(std::atoi(v));
        } else if (a == "--list") {
            const char* v = value();
            if (!v || !readListFile(v, o.jobs)) return std::nullopt;
        } else if (a == "--font") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.fonts.push_back(v);
        } else if (a == "--changed-only") {
            o.changedOnly = true;
        } else if (a == "-q") {
            o.quiet = true;
        } else if (a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "svgrender: error: unknown option %s\n", a.c_str());
            return std::nullopt;
        } else {
            loose.push_back(a);
        }
    }
    if (loose.size() % 2 != 0) {
        std::fprintf(stderr, "svgrender: error: inputs and outputs must come in pairs\n");
        return std::nullopt;
    }
    for (size_t i = 0; i < loose.size(); i += 2) o.jobs.push_back({loose[i], loose[i + 1]});
    if (o.jobs.empty()) return std::nullopt;
    return o;
}

// Text in pictures must come out the same on every machine, so the build hands us the fonts it ships and
// nothing else is visible. The family names the art uses ("DroidSans", "Krungthep", the generic ones) are
// mapped onto the shipped files' real family names.
bool useOnlyTheseFonts(const std::vector<std::string>& files) {
    FcConfig* config = FcConfigCreate();
    static const char* kAliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same"><family>DroidSans</family><prefer><family>Roboto</family></prefer></alias>
  <alias binding="same"><family>Droid Sans</family><prefer><family>Roboto</family></prefer></alias>
  <alias binding="same"><family>DroidSans-Bold</family><prefer><family>Roboto</family></prefer></alias>
  <alias binding="same"><family>Krungthep</family><prefer><family>Comfortaa</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>Roboto</family><family>Noto Naskh Arabic</family><family>Noto Sans Arabic</family></prefer></alias>
  <alias binding="same"><family>sans</family><prefer><family>Roboto</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>Roboto</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>Roboto</family></prefer></alias>
</fontconfig>
)";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kAliases), FcTrue)) {
        std::fprintf(stderr, "svgrender: error: font aliases did not parse\n");
        return false;
    }
    for (auto& f : files) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(f.c_str()))) {
            std::fprintf(stderr, "svgrender: error: cannot load font %s\n", f.c_str());
            FcConfigDestroy(config);
            return false;
        }
    }
    FcConfigSetCurrent(config);  // takes a reference
    FcConfigDestroy(config);
    return true;
}

bool isUpToDate(const Job& job) {
    std::error_code ec;
    auto in = fs::last_write_time(job.input, ec);
    if (ec) return false;
    auto out = fs::last_write_time(job.output, ec);
    return !ec && out >= in;
}

struct PixelSize {
    int width = 0;
    int height = 0;
    double exactWidth = 0;
    double exactHeight = 0;
};

std::optional<PixelSize> declaredSize(RsvgHandle* handle, const Job& job) {
    PixelSize s;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &s.exactWidth, &s.exactHeight)) {
        fail(job, "the <svg> element needs an absolute width and height (they are the picture's size in pixels)");
        return std::nullopt;
    }
    // A fractional size is rounded up so nothing drawn at the edge is cut off.
    s.width = int(std::ceil(s.exactWidth - 1e-6));
    s.height = int(std::ceil(s.exactHeight - 1e-6));
    if (s.width < 1 || s.height < 1 || s.width > kMaxSide || s.height > kMaxSide) {
        fail(job, "size " + std::to_string(s.width) + "x" + std::to_string(s.height) + " is outside 1.." +
                      std::to_string(kMaxSide));
        return std::nullopt;
    }
    return s;
}

cairo_surface_t* renderToSurface(const Job& job) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(job.input.c_str(), &error);
    if (!handle) {
        fail(job, error ? error->message : "cannot read");
        if (error) g_error_free(error);
        return nullptr;
    }
    rsvg_handle_set_dpi(handle, 96.0);
    auto size = declaredSize(handle, job);
    if (!size) {
        g_object_unref(handle);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size->width, size->height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, size->exactWidth, size->exactHeight};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        fail(job, std::string("render failed: ") + (error ? error->message : "unknown reason"));
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return surface;
}

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Cairo keeps premultiplied native-endian ARGB; flattening onto white is then rgb + (255 - alpha).
// libjpeg reports errors by longjmp here (its default would end the whole process from a worker thread),
// so nothing between setjmp and the end may need a destructor: the row buffer comes from libjpeg's pool.
bool writeJpeg(cairo_surface_t* surface, const char* path) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); };
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::fclose(f);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kJpegQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, JDIMENSION(w) * 3, 1);
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        JSAMPLE* row = rows[0];
        for (int x = 0; x < w; ++x) {
            uint32_t p = px[x];
            unsigned a = p >> 24;
            row[x * 3 + 0] = static_cast<JSAMPLE>(((p >> 16) & 0xFF) + (255 - a));
            row[x * 3 + 1] = static_cast<JSAMPLE>(((p >> 8) & 0xFF) + (255 - a));
            row[x * 3 + 2] = static_cast<JSAMPLE>((p & 0xFF) + (255 - a));
        }
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

bool writePicture(cairo_surface_t* surface, const std::string& path) {
    if (wantsJpeg(path)) return writeJpeg(surface, path.c_str());
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool runJob(const Job& job, const Options& options) {
    if (options.changedOnly && isUpToDate(job)) return true;
    cairo_surface_t* surface = renderToSurface(job);
    if (!surface) return false;
    std::error_code ec;
    fs::path out(job.output);
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    // The temporary keeps the real extension last so the writer picks the same format.
    std::string temp = (out.parent_path() / ("." + out.filename().string() + ".part" + out.extension().string())).string();
    bool written = writePicture(surface, temp);
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    cairo_surface_destroy(surface);
    if (written) fs::rename(temp, out, ec);
    if (!written || ec) {
        fs::remove(temp, ec);
        fail(job, "cannot write " + job.output);
        return false;
    }
    if (!options.quiet) say(stdout, job.output + " " + std::to_string(w) + "x" + std::to_string(h));
    return true;
}

// Workers take the next job by index; each job owns its librsvg handle and cairo surface, so they share
// nothing but the counter and the output lock.
int runAll(const Options& options) {
    unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, unsigned(options.jobs.size()));
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (size_t i = next++; i < options.jobs.size(); i = next++)
            if (!runJob(options.jobs[i], options)) ++failures;
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Sanitized builds: librsvg, pango, fontconfig and glib keep process-lifetime caches that the leak checker
// would report at exit, failing the build step; our own code is still checked for everything else.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    auto options = parseArgs(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    if (!options->fonts.empty() && !useOnlyTheseFonts(options->fonts)) return 2;
    return runAll(*options);
}
