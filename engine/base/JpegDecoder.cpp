// Baseline (sequential, Huffman-coded, 8-bit) JPEG decoding (see PictureCodecs.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/base/PictureCodecs.h"

namespace eng {
namespace {

// Decodes a baseline JPEG held in memory into an RGBA image. parse walks the marker segments: the
// frame segment sizes one sample plane per component, table segments fill the quantisation and
// Huffman tables, and a scan decodes its entropy-coded blocks through the bit reader and idct into
// those planes. A scan depends on the state left by earlier segments, so the frame and the Huffman
// tables it names have to come first. After the last segment, toImage enlarges subsampled planes
// and converts the colours. A failing step records a message and returns false, which ends the
// decode without an image.
constexpr uint8_t kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// One Huffman table in two forms: a direct look-up for short codes and per-length limits for the
// longer ones. decodeSymbol tries the look-up first.
struct HuffTable {
    bool defined = false;
    // Canonical code: for each length the first code and where its symbols start.
    int maxCode[18] = {};
    int valOffset[18] = {};
    uint8_t values[256] = {};
    // Codes of up to 9 bits in one look-up: (length << 8) | symbol, 0 when longer.
    std::array<uint16_t, 512> fast{};

    bool build(const uint8_t counts[16], const uint8_t* symbols, int total) {
        if (total > 256) return false;
        std::memcpy(values, symbols, static_cast<size_t>(total));
        fast.fill(0);
        int code = 0, k = 0;
        for (int len = 1; len <= 16; ++len) {
            // Added to a code of this length, this gives its index in values. With one code of
            // length 2 and two of length 3, length 2 gets code 0 and offset 0. Length 3 then
            // starts at code 2 with k = 1, so its offset is -1, and code 3 finds values[2].
            valOffset[len] = k - code;
            for (int i = 0; i < counts[len - 1]; ++i, ++code, ++k)
                if (len <= 9)
                    for (int fill = 0; fill < (1 << (9 - len)); ++fill)
                        fast[static_cast<size_t>((code << (9 - len)) | fill)] = static_cast<uint16_t>(len << 8 | values[k]);
            // A length without codes gets -1, which no code read from the stream can be less than
            // or equal to, so decodeSymbol moves on to the next length.
            maxCode[len] = counts[len - 1] ? code - 1 : -1;
            if (code > (1 << len)) return false;
            code <<= 1;
        }
        maxCode[17] = 0x7FFFFFFF;
        defined = true;
        return true;
    }
};

// One colour component: h and v are its sampling factors relative to the other components, tq its
// quantisation table. The plane holds finished 8-bit samples, not coefficients.
struct Component {
    int id = 0, h = 1, v = 1, tq = 0;
    int td = 0, ta = 0;  // Huffman tables of the scan
    // DC values are coded as differences from the previous block of the same component, so this
    // carries over from block to block and returns to zero at each scan start and restart marker.
    int dcPred = 0;
    int blocksW = 0, blocksH = 0;  // blocks that cover the component, whole MCUs
    // Row stride of the plane in samples. It is a multiple of 8 and may exceed the component's
    // visible width, so rows have to be addressed with it.
    int planeW = 0;
    std::vector<uint8_t> plane;
};

class Decoder {
public:
    explicit Decoder(const std::vector<uint8_t>& b) : d_(b) {}

    // Writes to why only on failure, and why may be null.
    std::optional<Image> run(std::string* why) {
        if (!parse()) {
            if (why) *why = error_;
            return std::nullopt;
        }
        return toImage();
    }

private:
    // Keeps the first message, the one closest to the cause, and returns false so that callers can
    // write return fail(...).
    bool fail(const char* what) {
        if (error_.empty()) error_ = what;
        return false;
    }
    // Big-endian 16-bit value. The caller makes sure that at + 1 is still inside the data.
    int u16(size_t at) const { return d_[at] << 8 | d_[at + 1]; }

    bool parse() {
        // Skips the two start-of-image bytes, which decodeJpeg has already checked.
        size_t at = 2;
        while (at + 4 <= d_.size()) {
            if (d_[at] != 0xFF) return fail("junk between segments");
            uint8_t marker = d_[at + 1];
            if (marker == 0xFF) { ++at; continue; }  // fill byte
            if (marker == 0xD9) break;               // end of image
            // Restart markers stand alone without a length field, so only their two bytes are
            // skipped.
            if (marker >= 0xD0 && marker <= 0xD7) { at += 2; continue; }
            size_t len = static_cast<size_t>(u16(at + 2));
            // The length counts its own two bytes but not the marker's two, hence len - 2 for the
            // body and 2 + len for the step to the next segment.
            if (len < 2 || at + 2 + len > d_.size()) return fail("a segment runs past the end");
            size_t body = at + 4, bodyLen = len - 2;
            switch (marker) {
                case 0xC0: case 0xC1: if (!frame(body, bodyLen)) return false; break;
                case 0xC2: case 0xC3: case 0xC5: case 0xC6: case 0xC7: case 0xC9: case 0xCA: case 0xCB:
                case 0xCD: case 0xCE: case 0xCF: return fail("progressive, lossless or arithmetic JPEG");
                case 0xC4: if (!huffman(body, bodyLen)) return false; break;
                case 0xDB: if (!quant(body, bodyLen)) return false; break;
                case 0xDD: if (bodyLen < 2) return fail("bad DRI"); restart_ = u16(body); break;
                case 0xEE: if (bodyLen >= 12 && std::memcmp(&d_[body], "Adobe", 5) == 0) adobeTransform_ = d_[body + 11]; break;
                case 0xDA: {
                    if (!scan(body, bodyLen)) return false;
                    // The entropy-coded data follows the scan header and is not covered by its
                    // length, so parsing resumes where scan found the next marker.
                    at = scanEnd_;
                    continue;
                }
                default: break;  // APPn, COM and the rest carry nothing we need
            }
            at += 2 + len;
        }
        // A file that stops without an end-of-image marker is still accepted if at least one scan
        // was decoded.
        if (comps_.empty() || scans_ == 0) return fail("no frame or no scan");
        return true;
    }

    bool frame(size_t at, size_t len) {
        if (len < 6 || d_[at] != 8) return fail("only 8-bit JPEG");
        height_ = u16(at + 1);
        width_ = u16(at + 3);
        int n = d_[at + 5];
        if (width_ <= 0 || height_ <= 0 || width_ > kMaxPictureSide || height_ > kMaxPictureSide)
            return fail("bad picture size");
        if ((n != 1 && n != 3) || len < 6 + 3 * size_t(n)) return fail("only greyscale or three-component JPEG");
        comps_.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Component& c = comps_[static_cast<size_t>(i)];
            c.id = d_[at + 6 + i * 3];
            c.h = d_[at + 7 + i * 3] >> 4;
            c.v = d_[at + 7 + i * 3] & 15;
            c.tq = d_[at + 8 + i * 3];
            if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4 || c.tq > 3) return fail("bad component sampling");
            hmax_ = std::max(hmax_, c.h);
            vmax_ = std::max(vmax_, c.v);
        }
        // Rounds up to whole MCUs, each 8 * hmax_ by 8 * vmax_ pixels. A width of 100 with hmax_ 2
        // gives 115 / 16 = 7 MCUs; a component with h = 2 then has 14 blocks and a stride of 112,
        // one with h = 1 has 7 blocks and a stride of 56.
        mcusX_ = (width_ + 8 * hmax_ - 1) / (8 * hmax_);
        mcusY_ = (height_ + 8 * vmax_ - 1) / (8 * vmax_);
        for (Component& c : comps_) {
            c.blocksW = mcusX_ * c.h;
            c.blocksH = mcusY_ * c.v;
            c.planeW = c.blocksW * 8;
            c.plane.assign(static_cast<size_t>(c.planeW) * c.blocksH * 8, 0);
        }
        return true;
    }

    // One segment may hold several tables, each 65 bytes long with 8-bit entries or 129 with
    // 16-bit ones. The entries arrive in zigzag order and are stored in row order, which is how
    // decodeBlock indexes them.
    bool quant(size_t at, size_t len) {
        size_t end = at + len;
        while (at < end) {
            int precision = d_[at] >> 4, id = d_[at] & 15;
            size_t need = 1 + 64 * (precision ? 2 : 1);
            if (id > 3 || at + need > end) return fail("bad DQT");
            for (int i = 0; i < 64; ++i)
                quant_[id][kZigzag[i]] = precision ? u16(at + 1 + i * 2) : d_[at + 1 + i];
            at += need;
        }
        return true;
    }

    // Reads tables until fewer than 17 bytes remain: one byte for class and id, then 16 counts,
    // one per code length. The sum of the counts is the number of symbol bytes that follow. A
    // later table with the same class and id replaces the earlier one.
    bool huffman(size_t at, size_t len) {
        size_t end = at + len;
        while (at + 17 <= end) {
            int cls = d_[at] >> 4, id = d_[at] & 15;
            if (cls > 1 || id > 3) return fail("bad DHT");
            int total = 0;
            for (int i = 0; i < 16; ++i) total += d_[at + 1 + i];
            if (at + 17 + size_t(total) > end) return fail("bad DHT");
            if (!(cls ? ac_[id] : dc_[id]).build(&d_[at + 1], &d_[at + 17], total)) return fail("bad Huffman table");
            at += 17 + static_cast<size_t>(total);
        }
        return true;
    }

    // ---- entropy-coded data ----
    void resetBits(size_t at) {
        pos_ = at;
        bits_ = 0;
        count_ = 0;
        hitMarker_ = false;
    }
    // Tops the buffer up to at least 25 bits, enough for a 16-bit code or for any receive call
    // made here. Past a marker or the end of the data it supplies zero bits, so a shortened scan
    // goes on decoding instead of stopping here.
    void fill() {
        while (count_ <= 24) {
            uint32_t byte = 0;
            if (!hitMarker_ && pos_ < d_.size()) {
                byte = d_[pos_];
                if (byte == 0xFF) {
                    uint8_t next = pos_ + 1 < d_.size() ? d_[pos_ + 1] : 0xD9;
                    // At a real marker pos_ stays on the 0xFF, so restart and the end of scan can
                    // search forward from it.
                    if (next == 0x00) pos_ += 2;  // a stuffed 0xFF
                    else { hitMarker_ = true; byte = 0; }
                } else {
                    ++pos_;
                }
            }
            bits_ |= byte << (24 - count_);
            count_ += 8;
        }
    }
    int bit() {
        if (count_ < 1) fill();
        int b = static_cast<int>(bits_ >> 31);
        bits_ <<= 1;
        --count_;
        return b;
    }
    int receive(int n) {
        // Returns early because shifting a 32-bit value by 32 is undefined.
        if (n == 0) return 0;
        if (count_ < n) fill();
        int v = static_cast<int>(bits_ >> (32 - n));
        bits_ <<= n;
        count_ -= n;
        return v;
    }
    // Turns n raw bits into a signed value; those with a leading 0 bit stand for negatives. With n
    // = 3, 5 stays 5, while 2 is below 4 and becomes 2 - 8 + 1 = -5.
    static int extend(int v, int n) { return n == 0 ? 0 : v < (1 << (n - 1)) ? v - (1 << n) + 1 : v; }

    int decodeSymbol(const HuffTable& t) {
        if (count_ < 16) fill();
        // Indexes with the next 9 bits. An entry is nonzero whenever a code matched, since its
        // length part is at least 1, even for symbol 0.
        uint16_t f = t.fast[bits_ >> 23];
        if (f) {
            int len = f >> 8;
            bits_ <<= len;
            count_ -= len;
            return f & 0xFF;
        }
        // Longer codes are read again from their first bit, since the failed look-up consumed
        // nothing.
        int code = 0;
        for (int len = 1; len <= 16; ++len) {
            code = (code << 1) | bit();
            if (code <= t.maxCode[len]) return t.values[t.valOffset[len] + code];
        }
        return -1;
    }

    // Decodes one block at block position (bx, by) of the component: the DC difference, then run
    // and size pairs for the AC values, dequantised on the way and handed to idct.
    bool decodeBlock(Component& c, int bx, int by) {
        const HuffTable& dc = dc_[c.td];
        const HuffTable& ac = ac_[c.ta];
        int coef[64] = {};
        int s = decodeSymbol(dc);
        if (s < 0 || s > 11) return fail("bad DC code");
        c.dcPred += extend(receive(s), s);
        coef[0] = c.dcPred * quant_[c.tq][0];
        for (int k = 1; k < 64;) {
            int rs = decodeSymbol(ac);
            if (rs < 0) return fail("bad AC code");
            int run = rs >> 4, size = rs & 15;
            if (size == 0) {
                // Run 15 with size 0 means sixteen zeros and no value; any other run with size 0
                // ends the block, leaving the rest of coef at zero.
                if (run != 15) break;  // end of block
                k += 16;
                continue;
            }
            // Skips the zeros before the value. At k = 1, the symbol 0x23 has run 2 and size 3, so
            // k becomes 3 and the next three bits give the coefficient at kZigzag[3] = 16, row 2,
            // column 0.
            k += run;
            if (k > 63) return fail("AC run past the block");
            coef[kZigzag[k]] = extend(receive(size), size) * quant_[c.tq][kZigzag[k]];
            ++k;
        }
        idct(coef, &c.plane[static_cast<size_t>(by * 8) * c.planeW + bx * 8], c.planeW);
        return true;
    }

    // Applies the 8-point transform to columns and then rows, which takes far fewer
    // multiplications than summing all 64 coefficients for every sample.
    static void idct(const int* in, uint8_t* out, int stride) {
        static const auto table = [] {
            std::array<float, 64> t{};  // t[x * 8 + u] = C(u) / 2 * cos((2x + 1) u pi / 16)
            for (int x = 0; x < 8; ++x)
                for (int u = 0; u < 8; ++u)
                    t[x * 8 + u] = static_cast<float>((u == 0 ? std::sqrt(0.5) : 1.0) * 0.5 *
                                                      std::cos((2 * x + 1) * u * 3.14159265358979323846 / 16));
            return t;
        }();
        float tmp[64];
        for (int u = 0; u < 8; ++u)  // columns: each vertical frequency column to 8 samples
            for (int y = 0; y < 8; ++y) {
                float sum = 0;
                for (int v = 0; v < 8; ++v) sum += table[y * 8 + v] * static_cast<float>(in[v * 8 + u]);
                tmp[y * 8 + u] = sum;
            }
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                float sum = 0;
                for (int u = 0; u < 8; ++u) sum += table[x * 8 + u] * tmp[y * 8 + u];
                // Samples are coded centred on zero, so 128 is added back. A block with only a DC
                // coefficient of 80 gives 80 / 8 + 128 = 138 everywhere.
                int v = static_cast<int>(std::lround(sum + 128));
                out[y * stride + x] = static_cast<uint8_t>(std::clamp(v, 0, 255));
            }
    }

    // After every `restart_` MCUs: a marker, fresh bits, DC predictions from zero.
    bool restart() {
        // The bits left in the buffer are padding before the marker, so the search starts at pos_,
        // which fill never moves past a marker.
        size_t at = pos_;
        while (at + 1 < d_.size() && !(d_[at] == 0xFF && d_[at + 1] >= 0xD0 && d_[at + 1] <= 0xD7)) ++at;
        if (at + 1 >= d_.size()) return fail("restart marker missing");
        resetBits(at + 2);
        for (Component& c : comps_) c.dcPred = 0;
        return true;
    }

    bool scan(size_t at, size_t len) {
        if (comps_.empty()) return fail("scan before frame");
        int n = d_[at];
        if (n < 1 || n > int(comps_.size()) || len < 4 + size_t(n) * 2) return fail("bad SOS");
        std::vector<Component*> in;
        for (int i = 0; i < n; ++i) {
            int id = d_[at + 1 + i * 2];
            auto it = std::find_if(comps_.begin(), comps_.end(), [&](const Component& c) { return c.id == id; });
            if (it == comps_.end()) return fail("scan names an unknown component");
            it->td = d_[at + 2 + i * 2] >> 4;
            it->ta = d_[at + 2 + i * 2] & 15;
            if (it->td > 3 || it->ta > 3 || !dc_[it->td].defined || !ac_[it->ta].defined)
                return fail("scan uses an undefined Huffman table");
            it->dcPred = 0;
            // These pointers into comps_ stay valid because nothing resizes it while the scan is
            // decoded.
            in.push_back(&*it);
        }
        resetBits(at + len);
        int done = 0;
        auto nextUnit = [&]() {
            // Checked before a unit, not after it, so no marker is expected behind the last one.
            // With an interval of 4, restarts come before units 4, 8 and so on, counted from 0.
            if (restart_ > 0 && done > 0 && done % restart_ == 0) return restart();
            return true;
        };
        if (n == 1) {
            // One component alone: its blocks in rows, only those that cover the picture.
            Component& c = *in[0];
            // Such a scan omits the blocks that only pad out an MCU. For a width of 100 with h = 2
            // and hmax_ = 2 this gives 13 blocks a row, although the plane has room for 14.
            int w = (((width_ * c.h + hmax_ - 1) / hmax_) + 7) / 8;
            int h = (((height_ * c.v + vmax_ - 1) / vmax_) + 7) / 8;
            for (int by = 0; by < h; ++by)
                for (int bx = 0; bx < w; ++bx, ++done)
                    if (!nextUnit() || !decodeBlock(c, bx, by)) return false;
        } else {
            for (int my = 0; my < mcusY_; ++my)
                for (int mx = 0; mx < mcusX_; ++mx, ++done) {
                    if (!nextUnit()) return false;
                    for (Component* c : in)
                        for (int v = 0; v < c->v; ++v)
                            for (int h = 0; h < c->h; ++h)
                                if (!decodeBlock(*c, mx * c->h + h, my * c->v + v)) return false;
                }
        }
        // Past the entropy-coded data: to the next marker that is not a restart.
        size_t end = pos_;
        // Stuffed 0xFF 0x00 pairs and restart markers belong to the scan and are passed over.
        while (end + 1 < d_.size() && !(d_[end] == 0xFF && d_[end + 1] != 0 && !(d_[end + 1] >= 0xD0 && d_[end + 1] <= 0xD7)))
            ++end;
        scanEnd_ = end;
        ++scans_;
        return true;
    }

    // The component's sample at picture pixel (x, y), centred bilinear where it is subsampled.
    float sampleAt(const Component& c, int x, int y) const {
        if (c.h == hmax_ && c.v == vmax_) return c.plane[static_cast<size_t>(y) * c.planeW + x];
        // Maps pixel centres to sample centres. At half resolution x = 1 becomes 1.5 / 2 - 0.5 =
        // 0.25, three parts sample 0 and one part sample 1; x = 0 becomes -0.25 and is clamped to
        // 0.
        float sx = (x + 0.5f) * c.h / hmax_ - 0.5f, sy = (y + 0.5f) * c.v / vmax_ - 0.5f;
        // Limits the blend to samples that cover the picture, which keeps the padding at the right
        // and bottom of the plane out of the edge pixels.
        int maxX = (width_ * c.h + hmax_ - 1) / hmax_ - 1, maxY = (height_ * c.v + vmax_ - 1) / vmax_ - 1;
        sx = std::clamp(sx, 0.f, static_cast<float>(maxX));
        sy = std::clamp(sy, 0.f, static_cast<float>(maxY));
        int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
        int x1 = std::min(x0 + 1, maxX), y1 = std::min(y0 + 1, maxY);
        float fx = sx - x0, fy = sy - y0;
        auto at = [&](int px, int py) { return static_cast<float>(c.plane[static_cast<size_t>(py) * c.planeW + px]); };
        return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
    }

    std::optional<Image> toImage() const {
        Image img(width_, height_);
        // Without an Adobe segment adobeTransform_ stays -1, so three components are taken as
        // YCbCr.
        const bool colour = comps_.size() == 3 && adobeTransform_ != 0;  // Adobe transform 0: RGB as stored
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                uint8_t* px = img.pixel(x, y);
                px[3] = 255;
                if (comps_.size() == 1) {
                    px[0] = px[1] = px[2] = comps_[0].plane[static_cast<size_t>(y) * comps_[0].planeW + x];
                    continue;
                }
                float a = sampleAt(comps_[0], x, y), b = sampleAt(comps_[1], x, y), c = sampleAt(comps_[2], x, y);
                float r = a, g = b, bl = c;
                if (colour) {
                    // Cb and Cr are stored around 128; when both equal 128 the pixel is the grey
                    // of its luma.
                    r = a + 1.402f * (c - 128);
                    g = a - 0.344136f * (b - 128) - 0.714136f * (c - 128);
                    bl = a + 1.772f * (b - 128);
                }
                px[0] = static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(r)), 0, 255));
                px[1] = static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(g)), 0, 255));
                px[2] = static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(bl)), 0, 255));
            }
        return img;
    }

    // A reference, not a copy: the bytes have to outlive the decoder.
    const std::vector<uint8_t>& d_;
    std::string error_;
    int width_ = 0, height_ = 0, hmax_ = 1, vmax_ = 1, mcusX_ = 0, mcusY_ = 0;
    int restart_ = 0, adobeTransform_ = -1, scans_ = 0;
    size_t scanEnd_ = 0;
    std::vector<Component> comps_;
    int quant_[4][64] = {};
    HuffTable dc_[4], ac_[4];
    size_t pos_ = 0;
    // The next unread bit is the top one. count_ tells how many bits from the top are filled,
    // including the zeros fill adds after the data.
    uint32_t bits_ = 0;
    int count_ = 0;
    bool hitMarker_ = false;
};

}  // namespace

std::optional<Image> decodeJpeg(const std::vector<uint8_t>& bytes, std::string* why) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        if (why) *why = "not a JPEG";
        return std::nullopt;
    }
    return Decoder(bytes).run(why);
}

}  // namespace eng
