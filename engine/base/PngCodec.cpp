// PNG reading and writing (see PictureCodecs.h).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/base/Inflate.h"
#include "engine/base/PictureCodecs.h"

namespace eng {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG numbers are big-endian, so the bytes 00 00 01 00 give 256. The first byte is widened to
// uint32_t before its shift because a byte of 0x80 or more shifted by 24 would not fit an int.
uint32_t be32(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// The row size methods mean something only once valid() has passed, since channels() gives 0 for
// an unknown colour type.
struct Header {
    uint32_t width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    int channels() const {
        switch (colourType) {
            case 0: return 1;  // grey
            case 2: return 3;  // RGB
            case 3: return 1;  // palette index
            case 4: return 2;  // grey + alpha
            case 6: return 4;  // RGBA
            default: return 0;
        }
    }
    // Accepts only the pairs of colour type and depth that PNG defines. The limit on the sides
    // also bounds the buffer sizes computed from them later.
    bool valid() const {
        if (width == 0 || height == 0 || width > uint32_t(kMaxPictureSide) || height > uint32_t(kMaxPictureSide)) return false;
        switch (colourType) {
            case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
            case 2: case 4: case 6: return depth == 8 || depth == 16;
            default: return false;
        }
    }
    // Bytes of one filtered row of `w` pixels, without the filter byte.
    size_t rowBytes(uint32_t w) const { return (static_cast<size_t>(w) * channels() * depth + 7) / 8; }
    // The distance the row filters look back for the left neighbour. 16-bit RGB gives 3 * 16 / 8 =
    // 6; 1-bit grey gives 0, raised to 1, so small depths are filtered against the byte before.
    int pixelBytes() const { return std::max(1, channels() * depth / 8); }
};

// Colours from `size` on are never filled in, so an index has to be compared with `size` before it
// is used.
struct Palette {
    uint8_t rgba[256][4];
    int size = 0;
};

struct Transparency {  // tRNS for grey and RGB: the one colour that is see-through
    bool present = false;
    // Kept at the file's own depth, because expandRow compares them with raw samples and not with
    // the 8-bit results.
    uint16_t grey = 0, r = 0, g = 0, b = 0;
};

// Picks the neighbour closest to a + b - c. With left 10, up 20 and corner 12 the estimate is 18,
// the distances are 8, 2 and 6, and up wins. Ties go to left, then up; the encoder predicted with
// the same order, so changing it would corrupt pixels.
uint8_t paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the row filters of one (sub)image in place; `data` holds rows of 1 + rowBytes bytes.
bool unfilter(uint8_t* data, uint32_t rows, size_t rowBytes, int bpp) {
    // Null on the first row, where the row above counts as zeros. Each interlace pass is a
    // separate call and so starts afresh.
    const uint8_t* prev = nullptr;
    for (uint32_t y = 0; y < rows; ++y) {
        uint8_t* row = data + y * (rowBytes + 1);
        int filter = row[0];
        uint8_t* cur = row + 1;
        switch (filter) {
            case 0: break;
            case 1:
                // Must run forwards: each byte adds the already restored byte one pixel to its
                // left. The first bpp bytes have no left neighbour and stay as they are.
                for (size_t i = bpp; i < rowBytes; ++i) cur[i] = static_cast<uint8_t>(cur[i] + cur[i - bpp]);
                break;
            case 2:
                if (prev) for (size_t i = 0; i < rowBytes; ++i) cur[i] = static_cast<uint8_t>(cur[i] + prev[i]);
                break;
            case 3:
                for (size_t i = 0; i < rowBytes; ++i) {
                    int left = i >= size_t(bpp) ? cur[i - bpp] : 0;
                    int up = prev ? prev[i] : 0;
                    // The sum is taken as an int so that it does not wrap at 256: left 200 and up
                    // 101 give 150.
                    cur[i] = static_cast<uint8_t>(cur[i] + ((left + up) >> 1));
                }
                break;
            case 4:
                for (size_t i = 0; i < rowBytes; ++i) {
                    int left = i >= size_t(bpp) ? cur[i - bpp] : 0;
                    int up = prev ? prev[i] : 0;
                    int corner = prev && i >= size_t(bpp) ? prev[i - bpp] : 0;
                    cur[i] = static_cast<uint8_t>(cur[i] + paeth(left, up, corner));
                }
                break;
            default: return false;
        }
        // The next row is predicted from restored bytes, so this row has to be finished before it
        // becomes prev.
        prev = cur;
    }
    return true;
}

// Sample `i` of a row of `depth`-bit samples.
uint16_t sample(const uint8_t* row, size_t i, int depth) {
    switch (depth) {
        case 16: return static_cast<uint16_t>(row[i * 2] << 8 | row[i * 2 + 1]);
        case 8: return row[i];
        default: {
            size_t bit = i * depth;
            // Small samples are packed from the high bits down. For depth 2 and i = 5, bit is 10,
            // so the sample sits in byte 1 and is shifted right by 8 - 2 - 2 = 4.
            int shift = 8 - depth - static_cast<int>(bit & 7);
            return static_cast<uint16_t>((row[bit >> 3] >> shift) & ((1 << depth) - 1));
        }
    }
}

// Writes one unfiltered row's pixels into the picture at x = x0, x0 + dx, ...
void expandRow(const Header& h, const Palette& pal, const Transparency& trns, const uint8_t* row, uint32_t count,
               Image& img, uint32_t y, uint32_t x0, uint32_t dx) {
    const int depth = h.depth;
    const int maxValue = (1 << depth) - 1;
    // Stretches small depths over the full range, so the 2-bit value 2 becomes 2 * 255 / 3 = 170.
    // 16-bit samples keep only their high byte.
    auto to8 = [&](uint16_t v) -> uint8_t {
        if (depth == 16) return static_cast<uint8_t>(v >> 8);
        if (depth == 8) return static_cast<uint8_t>(v);
        return static_cast<uint8_t>(v * 255 / maxValue);
    };
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t* px = img.pixel(static_cast<int>(x0 + i * dx), static_cast<int>(y));
        switch (h.colourType) {
            case 0: {
                uint16_t g = sample(row, i, depth);
                px[0] = px[1] = px[2] = to8(g);
                // Compared before scaling: two 16-bit greys that share a high byte look the same
                // after to8, yet only the exact one is transparent.
                px[3] = trns.present && g == trns.grey ? 0 : 255;
                break;
            }
            case 2: {
                uint16_t r = sample(row, i * 3, depth), g = sample(row, i * 3 + 1, depth), b = sample(row, i * 3 + 2, depth);
                px[0] = to8(r), px[1] = to8(g), px[2] = to8(b);
                px[3] = trns.present && r == trns.r && g == trns.g && b == trns.b ? 0 : 255;
                break;
            }
            case 3: {
                uint16_t k = sample(row, i, depth);
                if (k < pal.size) std::memcpy(px, pal.rgba[k], 4);
                else px[0] = px[1] = px[2] = 0, px[3] = 255;  // an index past the palette: black, as others do
                break;
            }
            case 4:
                px[0] = px[1] = px[2] = to8(sample(row, i * 2, depth));
                px[3] = to8(sample(row, i * 2 + 1, depth));
                break;
            case 6:
                for (int c = 0; c < 4; ++c) px[c] = to8(sample(row, i * 4 + c, depth));
                break;
        }
    }
}

// Used as `return fail(...), std::nullopt`: the comma runs it for the message alone, and the
// caller gets the empty optional.
bool fail(std::string* why, const char* what) {
    if (why) *why = what;
    return false;
}

}  // namespace

// Walks the chunks first, then inflates all the image data at once, and last restores and expands
// it pass by pass into RGBA with straight alpha.
std::optional<Image> decodePng(const std::vector<uint8_t>& bytes, std::string* why) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return fail(why, "not a PNG"), std::nullopt;
    Header h;
    Palette pal;
    Transparency trns;
    std::vector<uint8_t> idat;
    bool haveHeader = false, ended = false;
    size_t at = 8;
    // 12 is the length, type and CRC around a body. The condition also keeps the subtraction in
    // the length check below from wrapping.
    while (at + 12 <= bytes.size()) {
        uint32_t len = be32(&bytes[at]);
        if (len > bytes.size() - at - 12) return fail(why, "a chunk runs past the end"), std::nullopt;
        const uint8_t* type = &bytes[at + 4];
        const uint8_t* body = &bytes[at + 8];
        // The CRC covers the four type bytes and the body but not the length field, hence len + 4.
        if (be32(body + len) != crc32(type, len + 4)) return fail(why, "a chunk's CRC does not match"), std::nullopt;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (len < 13) return fail(why, "short IHDR"), std::nullopt;
            h.width = be32(body);
            h.height = be32(body + 4);
            h.depth = body[8];
            h.colourType = body[9];
            h.interlace = body[12];
            if (!h.valid() || body[10] != 0 || body[11] != 0 || h.interlace > 1)
                return fail(why, "unsupported or bad IHDR"), std::nullopt;
            haveHeader = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            // An incomplete last entry is dropped, and so are entries past 256.
            pal.size = static_cast<int>(std::min<uint32_t>(len / 3, 256));
            for (int i = 0; i < pal.size; ++i) {
                std::memcpy(pal.rgba[i], body + i * 3, 3);
                pal.rgba[i][3] = 255;
            }
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            // PLTE sets every alpha to 255, so these values last only because tRNS follows it in a
            // PNG. Palette entries beyond the end of tRNS stay opaque.
            if (h.colourType == 3) {
                for (uint32_t i = 0; i < len && i < 256; ++i) pal.rgba[i][3] = body[i];
            } else if (h.colourType == 0 && len >= 2) {
                trns.present = true;
                trns.grey = static_cast<uint16_t>(body[0] << 8 | body[1]);
            } else if (h.colourType == 2 && len >= 6) {
                trns.present = true;
                trns.r = static_cast<uint16_t>(body[0] << 8 | body[1]);
                trns.g = static_cast<uint16_t>(body[2] << 8 | body[3]);
                trns.b = static_cast<uint16_t>(body[4] << 8 | body[5]);
            }
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // One zlib stream may be split between IDAT chunks at any byte, so the pieces are
            // joined before inflating.
            idat.insert(idat.end(), body, body + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
            break;
        }
        // Chunk types not handled above arrive here too, and are skipped once their CRC has
        // matched.
        at += 12 + len;
    }
    if (!haveHeader || idat.empty()) return fail(why, "no IHDR or no image data"), std::nullopt;
    if (!ended) return fail(why, "cut short (no IEND)"), std::nullopt;
    if (h.colourType == 3 && pal.size == 0) return fail(why, "a palette picture without a palette"), std::nullopt;

    // The passes of Adam7 (or the one whole picture): start and step in x and y.
    struct Pass { uint32_t x0, y0, dx, dy; };
    static constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    static constexpr Pass kWhole[1] = {{0, 0, 1, 1}};
    const Pass* passes = h.interlace ? kAdam7 : kWhole;
    const int passCount = h.interlace ? 7 : 1;
    size_t expected = 0;
    for (int p = 0; p < passCount; ++p) {
        // Rounds up. A width of 5 with x0 = 4 and dx = 8 gives (5 - 4 + 7) / 8 = 1 pixel per row.
        uint32_t w = (h.width - passes[p].x0 + passes[p].dx - 1) / passes[p].dx;
        uint32_t rows = (h.height - passes[p].y0 + passes[p].dy - 1) / passes[p].dy;
        // A pass without pixels has no bytes in the stream, not even filter bytes. A 1x1
        // interlaced picture has only the first pass.
        if (passes[p].x0 >= h.width || passes[p].y0 >= h.height) continue;
        expected += rows * (h.rowBytes(w) + 1);
    }
    auto raw = inflateWrapped(idat, expected);
    // From here on the row pointers stay inside raw, because the loop below steps over exactly the
    // bytes summed in `expected`.
    if (!raw || raw->size() < expected) return fail(why, "damaged image data"), std::nullopt;

    Image img(static_cast<int>(h.width), static_cast<int>(h.height));
    size_t offset = 0;
    for (int p = 0; p < passCount; ++p) {
        const Pass& ps = passes[p];
        if (ps.x0 >= h.width || ps.y0 >= h.height) continue;
        uint32_t w = (h.width - ps.x0 + ps.dx - 1) / ps.dx;
        uint32_t rows = (h.height - ps.y0 + ps.dy - 1) / ps.dy;
        size_t rowBytes = h.rowBytes(w);
        uint8_t* data = raw->data() + offset;
        if (!unfilter(data, rows, rowBytes, h.pixelBytes())) return fail(why, "unknown row filter"), std::nullopt;
        for (uint32_t r = 0; r < rows; ++r)
            expandRow(h, pal, trns, data + r * (rowBytes + 1) + 1, w, img, ps.y0 + r * ps.dy, ps.x0, ps.dx);
        offset += rows * (rowBytes + 1);
    }
    return img;
}

// Writes 8-bit RGBA without compressing, so the result is slightly larger than the pixels
// themselves.
std::vector<uint8_t> encodePngStored(const Image& image) {
    std::vector<uint8_t> out(kSignature, kSignature + 8);
    auto put32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
    };
    auto chunk = [&](const char* type, const std::vector<uint8_t>& body) {
        put32(out, static_cast<uint32_t>(body.size()));
        // An index and not a pointer, since the inserts may move the buffer. It marks the type,
        // where the CRC begins.
        size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), body.begin(), body.end());
        put32(out, crc32(&out[start], body.size() + 4));
    };
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(image.width));
    put32(ihdr, static_cast<uint32_t>(image.height));
    // Depth 8, colour type 6 (RGBA), then compression, filter and interlace methods, all 0.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", ihdr);

    // The filtered rows (filter 0) in a zlib stream of stored blocks of at most 65535 bytes.
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> rows;
    rows.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), image.pixel(0, y), image.pixel(0, y) + rowBytes);
    }
    // The zlib header: deflate with a 32K window. Read as one number, the two bytes must divide by
    // 31, and 0x7801 = 31 * 991.
    std::vector<uint8_t> z{0x78, 0x01};
    size_t at = 0;
    // 70000 bytes become blocks of 65535 and 4465. The body runs at least once, so that even empty
    // input gets the final block a stream needs.
    do {
        size_t n = std::min<size_t>(65535, rows.size() - at);
        // Bit 0 marks the last block and the zero type bits mean stored. The length and its
        // complement follow, low byte first.
        z.push_back(at + n == rows.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), rows.begin() + static_cast<long>(at), rows.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < rows.size());
    // Taken over the rows before they were cut into blocks, and written high byte first, unlike
    // the block lengths.
    put32(z, adler32(rows.data(), rows.size()));
    chunk("IDAT", z);
    chunk("IEND", {});
    return out;
}

// Chooses by the leading bytes, so a file's name or ending plays no part.
std::optional<Image> decodePicture(const std::vector<uint8_t>& bytes, std::string* why) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0) return decodePng(bytes, why);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return decodeJpeg(bytes, why);
    if (why) *why = "neither PNG nor JPEG";
    return std::nullopt;
}

}  // namespace eng
