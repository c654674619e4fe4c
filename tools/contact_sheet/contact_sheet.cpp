// contact_sheet: every picture of some folders on one PNG, for looking at the art side by side.
//
//   contact_sheet OUT.png [--cell PX] [--columns N] PATH...
//
// A PATH that is a folder contributes every .png/.jpg under it (recursively), grouped by the folder each
// sits in; a PATH that is a file contributes itself. Each picture is scaled down (never up) to fit its cell,
// drawn over a checkerboard so transparency shows, and labelled with its file name and real size.
// A picture that cannot be read gets a crossed-out cell and a warning; the sheet is still written.
#include <cstdio>  // before jpeglib.h, which uses FILE

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Settings from the command line. The cell size is in pixels and parseArgs raises it to at least
// 48.
struct Options {
    std::string output;
    std::vector<std::string> paths;
    int cell = 160;
    int columns = 8;
};

struct Picture {
    fs::path path;
    // Also the first sort key, which keeps the pictures of one section together.
    std::string group;  // the folder it sits in, as shown in the section heading
};

// Room for the two text lines that drawCell puts 13 and 26 pixels below the cell.
constexpr int kLabelHeight = 30;
constexpr int kGap = 10;
// The coloured band takes 24 of these pixels, starting 4 down, which leaves 6 before the first
// row.
constexpr int kHeadingHeight = 34;
constexpr int kChecker = 8;
constexpr int kMaxSheetHeight = 32000;  // cairo's image surfaces stop at 32767

// Goes by the extension alone, in either case; the content is first looked at when the picture is
// loaded.
bool isPicture(const fs::path& p) {
    auto ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// "Level2" before "Level10": runs of digits compare by value.
bool naturalLess(const std::string& a, const std::string& b) {
    // For "Level2" and "Level10" the letters match, then the runs "2" and "10" are compared and
    // the shorter one wins.
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            std::string x = a.substr(i, ei - i), y = b.substr(j, ej - j);
            // Drops leading zeros but keeps one digit: for "000" the search finds nothing, so the
            // minimum is 2 and "0" remains.
            x.erase(0, std::min(x.find_first_not_of('0'), x.size() - 1));
            y.erase(0, std::min(y.find_first_not_of('0'), y.size() - 1));
            // Without leading zeros the longer run is the larger number, and equal lengths compare
            // as text. No conversion to an integer means that long runs can't overflow.
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            // Equal values may differ in length, as "007" and "7" do, so each index moves past its
            // own run.
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name is used up here, and the one with less left goes first. Two names that end together
    // give false, as std::sort requires of equal elements.
    return a.size() - i < b.size() - j;
}

// Returns nothing for a bad number, a missing output or a missing path; main then prints the usage
// text.
std::optional<Options> parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--cell" || a == "--columns") && i + 1 < argc) {
            int v = std::atoi(argv[++i]);
            // atoi gives 0 for text that isn't a number, so this rejects "abc" as well as zero and
            // negatives.
            if (v <= 0) return std::nullopt;
            (a == "--cell" ? o.cell : o.columns) = v;
        } else if (o.output.empty()) {
            // The first plain argument is the output, later ones are inputs, and options may stand
            // between them.
            o.output = a;
        } else {
            o.paths.push_back(a);
        }
    }
    if (o.output.empty() || o.paths.empty()) return std::nullopt;
    o.cell = std::max(o.cell, 48);
    return o;
}

// Turns the arguments into one sorted list. A path given twice is listed twice.
std::vector<Picture> collect(const std::vector<std::string>& paths) {
    std::vector<Picture> pictures;
    for (auto& p : paths) {
        std::error_code ec;
        // The error_code overload makes a missing path count as not a folder instead of throwing,
        // so it ends at the warning below.
        if (fs::is_directory(p, ec)) {
            fs::path root(p);
            for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec)) {
                // Names that start with a dot are skipped in folders, but not when such a file is
                // named directly.
                if (!it->is_regular_file() || !isPicture(it->path()) || it->path().filename().string()[0] == '.') continue;
                // Under art/ui, the file art/ui/icons/a.png gets the group "icons". For
                // art/ui/a.png the relative path is ".", so the folder's own name "ui" is used.
                auto rel = fs::relative(it->path().parent_path(), root, ec).string();
                pictures.push_back({it->path(), rel == "." ? root.filename().string() : rel});
            }
        } else if (fs::is_regular_file(p, ec) && isPicture(p)) {
            pictures.push_back({p, fs::path(p).parent_path().filename().string()});
        } else {
            std::fprintf(stderr, "contact_sheet: warning: %s is not a picture or folder, skipped\n", p.c_str());
        }
    }
    // compose starts a section whenever the group changes, so equal groups must be neighbours.
    // Subfolders with the same relative path under two arguments share one section.
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.group != b.group ? a.group < b.group
                                  : naturalLess(a.path.filename().string(), b.path.filename().string());
    });
    return pictures;
}

// mgr must stay the first member: the error callback gets a pointer to it and casts that back to
// the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Decodes a file row by row into a new surface that the caller must destroy, or returns null if it
// can't be opened or decoded.
cairo_surface_t* loadJpeg(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    // The default handler of libjpeg ends the whole program. This one must not return either, so
    // it jumps to the setjmp below.
    err.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); };
    // Nothing with a destructor may live between here and the decoding below: a corrupt file longjmps back.
    cairo_surface_t* volatile surface = nullptr;
    // setjmp gives 0 on the first pass and 1 after an error. surface is volatile because it
    // changes after this point and its value must still be reliable after the jump.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        if (surface) cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    // Reading the header sets a default here, so the choice has to come after it and before
    // decompression starts.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    int w = int(cinfo.output_width), h = int(cinfo.output_height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // The one-row buffer comes from the decoder's own pool and is released with it, so an error
    // jump can't leak it.
    JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, JDIMENSION(w) * 3, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Must be read before the next call, which advances output_scanline.
        int y = int(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, rows, 1);
        const JSAMPLE* row = rows[0];
        // Rows are stride bytes apart, which may be more than 4 * w.
        auto* px = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        // Cairo wants one 32-bit value per pixel with red above green above blue: 255, 128, 0
        // becomes 0xFFFF8000.
        for (int x = 0; x < w; ++x)
            px[x] = 0xFF000000u | uint32_t(row[x * 3]) << 16 | uint32_t(row[x * 3 + 1]) << 8 | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    // The pixels were written behind cairo's back, so it has to be told before the surface is used
    // as a source.
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Same contract as loadJpeg: a surface owned by the caller, or null.
cairo_surface_t* loadPicture(const fs::path& path) {
    auto ext = path.extension().string();
    if (ext == ".png") {
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        // Cairo reports failure through an error surface, not a null pointer, so the status
        // decides and the error surface is released too.
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
        cairo_surface_destroy(s);
        return nullptr;
    }
    return loadJpeg(path.string());
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    // Squares at the right and bottom can stick out: a cell of 50 gets 7 squares, 56 pixels. The
    // clip cuts them off.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Mid greys, so that white sparkles and black overlays both stand out.
    cairo_set_source_rgb(cr, 0.78, 0.78, 0.79);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.60, 0.60, 0.62);
    // Odd rows start one square further right, which makes the pattern alternate.
    for (int j = 0; j * kChecker < h; ++j)
        for (int i = (j % 2); i * kChecker < w; i += 2) cairo_rectangle(cr, x + i * kChecker, y + j * kChecker, kChecker, kChecker);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws `text` centred under a cell, shortened with "..." until it fits.
void label(cairo_t* cr, const std::string& text, double cx, double y, double maxWidth, double size) {
    // The size has to be set before measuring, since the text extents depend on it.
    cairo_set_font_size(cr, size);
    std::string shown = text;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, shown.c_str(), &ext);
    // Each pass drops four bytes and adds three dots, so the text shrinks by one: "background.png"
    // becomes "background...", then "backgroun...". It stops at four, even if that is still too
    // wide.
    while (ext.x_advance > maxWidth && shown.size() > 4) {
        shown = shown.substr(0, shown.size() - 4) + "...";
        cairo_text_extents(cr, shown.c_str(), &ext);
    }
    cairo_move_to(cr, cx - ext.x_advance / 2, y);
    cairo_show_text(cr, shown.c_str());
}

void drawCell(cairo_t* cr, const Picture& pic, double x, double y, int cell) {
    checkerboard(cr, x, y, cell, cell);
    cairo_surface_t* s = loadPicture(pic.path);
    std::string size = "unreadable";
    if (s) {
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        size = std::to_string(w) + " x " + std::to_string(h);
        // The 1.0 prevents enlarging. In a cell of 160, a 320 x 80 picture gets min(1, 0.5, 2) =
        // 0.5 and is drawn 160 x 40, with 60 pixels free above and below.
        double scale = std::min({1.0, double(cell) / w, double(cell) / h});
        cairo_save(cr);
        // Moving comes before scaling, so the offset is in sheet pixels and not in scaled ones.
        cairo_translate(cr, x + (cell - w * scale) / 2, y + (cell - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s, 0, 0);
        // The filter belongs to the current source pattern, so it can only be set after the
        // picture has become the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
    } else {
        std::fprintf(stderr, "contact_sheet: warning: cannot read %s\n", pic.path.c_str());
        cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + cell, y + cell);
        cairo_move_to(cr, x + cell, y);
        cairo_line_to(cr, x, y + cell);
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    label(cr, pic.path.filename().string(), x + cell / 2.0, y + cell + 13, cell, 11);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    label(cr, size, x + cell / 2.0, y + cell + 26, cell, 9.5);
}

struct Layout {
    int width = 0;
    int height = 0;
};

// One heading per folder, then its pictures in rows.
Layout measure(const std::vector<Picture>& pictures, const Options& o) {
    // Only the number of pictures per group matters for the size, not their order.
    std::map<std::string, int> perGroup;
    for (auto& p : pictures) ++perGroup[p.group];
    int rowHeight = o.cell + kLabelHeight + kGap;
    int height = kGap;
    // The division rounds up: 10 pictures in 8 columns give 17 / 8 = 2 rows. With a cell of 160 a
    // row is 200 high, so the group needs 34 + 400 = 434 pixels.
    for (auto& [group, count] : perGroup) height += kHeadingHeight + ((count + o.columns - 1) / o.columns) * rowHeight;
    return {kGap + o.columns * (o.cell + kGap), height + kGap};
}

// Options come by value because the column count may grow here. The drawing loop must use the same
// count that was measured, or cells would land outside the sheet.
int compose(const std::vector<Picture>& pictures, Options o) {
    Layout layout = measure(pictures, o);
    while (layout.height > kMaxSheetHeight) {  // too tall for one image: go wider instead
        o.columns += 2;
        layout = measure(pictures, o);
    }
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    int y = kGap, column = 0;
    std::string group;
    for (auto& pic : pictures) {
        // A row ends when the group changes or the columns are full. The step down is the row
        // height from measure, and column is 0 only before the first picture, when there is no row
        // to leave.
        if (pic.group != group || column == o.columns) {
            if (column > 0) y += o.cell + kLabelHeight + kGap;
            column = 0;
        }
        if (pic.group != group) {
            group = pic.group;
            cairo_set_source_rgb(cr, 0.48, 0.06, 0.13);
            cairo_rectangle(cr, kGap, y + 4, layout.width - 2 * kGap, kHeadingHeight - 10);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1, 0.96, 0.9);
            cairo_set_font_size(cr, 16);
            cairo_move_to(cr, kGap + 8, y + kHeadingHeight - 12);
            cairo_show_text(cr, group.c_str());
            y += kHeadingHeight;
        }
        drawCell(cr, pic, kGap + column * (o.cell + kGap), y, o.cell);
        ++column;
    }
    cairo_destroy(cr);
    // A surface that couldn't be created ignores the drawing above and carries its error, so this
    // status covers that case as well as a failed write.
    cairo_status_t status = cairo_surface_write_to_png(sheet, o.output.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "contact_sheet: error: cannot write %s: %s\n", o.output.c_str(), cairo_status_to_string(status));
        return 1;
    }
    std::printf("contact_sheet: %zu pictures -> %s (%d x %d)\n", pictures.size(), o.output.c_str(), layout.width, layout.height);
    return 0;
}

}  // namespace

// Sanitized builds: cairo and fontconfig keep process-lifetime caches that the leak checker
// would report at exit, failing the build step; our own code is still checked for everything else.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

// Exits with 2 for wrong usage, 1 if no picture was found or the sheet couldn't be written, and
// otherwise 0, even when some cells are crossed out.
int main(int argc, char** argv) {
    auto options = parseArgs(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png [--cell PX] [--columns N] FOLDER_OR_PICTURE...\n");
        return 2;
    }
    auto pictures = collect(options->paths);
    if (pictures.empty()) {
        std::fprintf(stderr, "contact_sheet: error: no pictures found\n");
        return 1;
    }
    return compose(pictures, *options);
}
