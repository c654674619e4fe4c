/*
 * Unpacks deflate data held in memory, either bare or inside a gzip or zlib wrapper. The wrapped
 * entry point recognises the header, passes the body to the raw one and then compares the
 * trailer's checksum with the output. The raw one walks the blocks with a single bit reader, whose
 * position carries over from block to block, and appends to a single output vector, so a match may
 * reach back into earlier blocks. Compressed blocks first build two Huffman codes, then decode
 * symbols until the end-of-block symbol. Damaged input or output beyond maxOut yields nullopt,
 * never a partial result.
 */
#include "engine/base/Inflate.h"

#include <array>
#include <cstring>

namespace eng {
namespace {

constexpr int kMaxBits = 15;
constexpr int kFastBits = 10;  // codes this short are decoded by one table look-up

// Bits are read least significant first, as deflate packs them.
class BitReader {
public:
    BitReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // Up to 24 bits; reading past the end gives zero bits and marks the stream as overrun.
    uint32_t peek(int n) {
        // n must stay at 24 or less: refill() adds a byte only while fewer than n bits are held,
        // so at most 23 + 8 = 31 bits sit in the 32-bit buffer.
        refill(n);
        return bits_ & ((1u << n) - 1);
    }
    // The n bits must already be held, so a peek of at least n comes first. Zero padding sits
    // above the real bits. With 4 real bits left, peek(10) adds 8 zeros; skipping 4 leaves 8 and
    // is fine, while skipping 5 leaves 7, fewer than the padding, and marks the overrun. The mark
    // is never cleared, so callers may test it after several reads.
    void skip(int n) {
        bits_ >>= n;
        count_ -= n;
        if (count_ < phantom_) overrun_ = true;  // a code used bits past the end of the data
    }
    uint32_t take(int n) {
        if (n == 0) return 0;
        uint32_t v = peek(n);
        skip(n);
        return v;
    }
    // Bytes enter the buffer whole, so count_ modulo 8 is the number of unread bits in the current
    // byte.
    void alignToByte() { skip(count_ & 7); }
    bool overrun() const { return overrun_; }
    // Whole bytes after aligning (stored blocks read these directly).
    bool takeBytes(uint8_t* out, size_t n) {
        // Look-ahead may already have pulled whole bytes into the buffer, and these come before
        // data_[pos_]. The position must be byte-aligned: then the buffer is empty whenever n is
        // still above zero after this loop, and the copy below continues at the right byte. On
        // failure, part of out may already be written.
        while (count_ >= 8 && n > 0) {
            *out++ = static_cast<uint8_t>(bits_ & 0xFF);
            skip(8);
            --n;
        }
        if (overrun_) return false;
        if (n > size_ - pos_) { overrun_ = true; return false; }
        std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return true;
    }

private:
    void refill(int n) {
        while (count_ < n) {
            if (pos_ < size_) bits_ |= static_cast<uint32_t>(data_[pos_++]) << count_;
            else phantom_ += 8;  // zero bits, so a look-up may reach past the last byte
            count_ += 8;
        }
    }
    const uint8_t* data_;
    size_t size_, pos_ = 0;
    uint32_t bits_ = 0;
    int count_ = 0;
    int phantom_ = 0;  // zero bits past the end of the data among those held
    bool overrun_ = false;
};

// A canonical Huffman code: a fast table for short codes, counts and sorted symbols for the rest.
class Huffman {
public:
    // Takes one code length per symbol, 0 for a symbol that is not used. Lengths must not exceed
    // kMaxBits, as they index counts_. A set with no codes at all also builds; decode() then
    // returns -1.
    bool build(const uint8_t* lengths, int n) {
        counts_.fill(0);
        for (int i = 0; i < n; ++i) ++counts_[lengths[i]];
        counts_[0] = 0;
        int left = 1;  // over-subscribed sets are damage; incomplete ones are allowed (a single code)
        for (int len = 1; len <= kMaxBits; ++len) {
            // left is the number of unassigned codes at this length; each one splits in two at the
            // next. For the fixed literal code it is 128 - 24 = 104 at length 7, 208 - 152 = 56 at
            // length 8 and 112 - 112 = 0 at length 9.
            left = (left << 1) - counts_[len];
            if (left < 0) return false;
        }
        std::array<int, kMaxBits + 2> offsets{};
        // Sorts the symbols by code length, and by value within a length, which is the order in
        // which canonical codes are handed out. The extra slots let len + 1 reach 16.
        for (int len = 1; len <= kMaxBits; ++len) offsets[len + 1] = offsets[len] + counts_[len];
        symbols_.assign(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            if (lengths[i]) symbols_[static_cast<size_t>(offsets[lengths[i]]++)] = static_cast<uint16_t>(i);
        // Fast table: reversed codes, since the stream's bits come least significant first.
        fast_.fill(0);
        // Codes count upwards within a length and gain a zero bit on moving to the next: lengths
        // 1, 2, 2 give 0, 10, 11. index follows along in symbols_.
        int code = 0, index = 0;
        for (int len = 1; len <= kFastBits; ++len) {
            for (int k = 0; k < counts_[len]; ++k, ++code, ++index) {
                uint32_t reversed = reverse(static_cast<uint32_t>(code), len);
                // A short code owns every slot whose low bits match it, whatever bits follow. The
                // 3-bit code 110 reverses to 3 and fills slots 3, 11, 19 and so on, 128 in all.
                // Each entry packs symbol and length: symbol 65 with length 8 is 65 * 16 + 8 =
                // 1048.
                for (uint32_t fill = reversed; fill < (1u << kFastBits); fill += 1u << len)
                    fast_[fill] = static_cast<uint32_t>(symbols_[static_cast<size_t>(index)]) << 4 | static_cast<uint32_t>(len);
            }
            code <<= 1;
        }
        return true;
    }

    // The next symbol, or -1 on a code that is not in the set.
    int decode(BitReader& in) const {
        uint32_t entry = fast_[in.peek(kFastBits)];
        // A filled entry is never zero, because its length is at least 1, so zero means a longer
        // code or none. Nothing has been consumed at that point, and the slow path starts again
        // from the first bit.
        if (entry) {
            in.skip(static_cast<int>(entry & 15));
            return static_cast<int>(entry >> 4);
        }
        // Longer codes, a bit at a time, in canonical order.
        int code = 0, first = 0, index = 0;
        // first is the lowest code of this length and index its place in symbols_. With lengths 1,
        // 2, 2 and the bits 1, 1: at length 1, 1 - 0 is not below 1, so index becomes 1 and first
        // 2; at length 2 the code is 3, and 3 - 2 = 1 picks symbols_[2].
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= static_cast<int>(in.take(1));
            int count = counts_[len];
            if (code - first < count) return symbols_[static_cast<size_t>(index + code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    static uint32_t reverse(uint32_t v, int len) {
        uint32_t r = 0;
        for (int i = 0; i < len; ++i) r = (r << 1) | ((v >> i) & 1);
        return r;
    }
    std::array<int, kMaxBits + 1> counts_{};
    std::vector<uint16_t> symbols_;
    std::array<uint32_t, 1u << kFastBits> fast_{};
};

// Base values to which the extra bits are added. Length symbol 266 is index 9, base 13 with one
// extra bit, so 13 or 14; distance symbol 4 is 5 or 6.
constexpr uint16_t kLengthBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                      35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193,
                                    257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Decodes one block's symbols: below 256 a literal byte, 256 the end, above that a match length
// followed by its distance. Returns true only on the end symbol.
bool inflateBlock(BitReader& in, const Huffman& lit, const Huffman& dist, std::vector<uint8_t>& out, size_t maxOut) {
    for (;;) {
        int sym = lit.decode(in);
        if (sym < 0 || in.overrun()) return false;
        if (sym < 256) {
            if (out.size() >= maxOut) return false;
            out.push_back(static_cast<uint8_t>(sym));
        } else if (sym == 256) {
            return true;
        } else {
            sym -= 257;
            // The fixed code also assigns codes to symbols 286 and 287, which have no table entry.
            if (sym >= 29) return false;
            size_t len = kLengthBase[sym] + in.take(kLengthExtra[sym]);
            int d = dist.decode(in);
            if (d < 0 || d >= 30) return false;
            size_t back = kDistBase[d] + in.take(kDistExtra[d]);
            // Checked before the output grows: the match must start inside what has been written
            // and must end within maxOut.
            if (back > out.size() || out.size() + len > maxOut || in.overrun()) return false;
            size_t from = out.size() - back;
            out.resize(out.size() + len);
            // Fetched after the resize, which may move the buffer. With a distance of 1 and a
            // length of 5, each copied byte is the source of the next, repeating the last byte
            // five times.
            uint8_t* p = out.data();
            size_t to = out.size() - len;
            for (size_t i = 0; i < len; ++i) p[to + i] = p[from + i];  // may overlap: byte by byte
        }
    }
}

bool fixedCodes(Huffman& lit, Huffman& dist) {
    uint8_t lengths[288];
    std::memset(lengths, 8, 144);
    std::memset(lengths + 144, 9, 112);
    std::memset(lengths + 256, 7, 24);
    std::memset(lengths + 280, 8, 8);
    uint8_t d[30];
    std::memset(d, 5, sizeof d);
    return lit.build(lengths, 288) && dist.build(d, 30);
}

// Reads the block's own codes, which are themselves packed: first a small code for the lengths,
// then the literal and distance lengths written with it.
bool dynamicCodes(BitReader& in, Huffman& lit, Huffman& dist) {
    int nlen = static_cast<int>(in.take(5)) + 257;
    int ndist = static_cast<int>(in.take(5)) + 1;
    int ncode = static_cast<int>(in.take(4)) + 4;
    if (nlen > 286 || ndist > 30) return false;
    static constexpr uint8_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    uint8_t codeLengths[19] = {};
    for (int i = 0; i < ncode; ++i) codeLengths[kOrder[i]] = static_cast<uint8_t>(in.take(3));
    Huffman lengthCode;
    if (!lengthCode.build(codeLengths, 19)) return false;
    uint8_t lengths[286 + 30] = {};
    int i = 0;
    // Both sets of lengths form one sequence, so a repeat may run from the literal lengths into
    // the distance lengths. Symbol 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10
    // zeros and 18 writes 11 to 138.
    while (i < nlen + ndist) {
        int sym = lengthCode.decode(in);
        if (sym < 0 || in.overrun()) return false;
        if (sym < 16) { lengths[i++] = static_cast<uint8_t>(sym); continue; }
        int repeat = 0;
        uint8_t value = 0;
        if (sym == 16) {
            if (i == 0) return false;
            value = lengths[i - 1];
            repeat = 3 + static_cast<int>(in.take(2));
        } else if (sym == 17) {
            repeat = 3 + static_cast<int>(in.take(3));
        } else {
            repeat = 11 + static_cast<int>(in.take(7));
        }
        // Keeps a repeat from writing beyond the announced count, and so beyond the array.
        if (i + repeat > nlen + ndist) return false;
        while (repeat--) lengths[i++] = value;
    }
    if (lengths[256] == 0) return false;  // no end-of-block code
    return lit.build(lengths, nlen) && dist.build(lengths + nlen, ndist);
}

}  // namespace

std::optional<std::vector<uint8_t>> inflateRaw(const uint8_t* data, size_t size, size_t maxOut) {
    BitReader in(data, size);
    std::vector<uint8_t> out;
    out.reserve(std::min(maxOut, size * 4));
    Huffman lit, dist;
    bool last = false;
    while (!last) {
        // Each block opens with a last-block bit and a two-bit type. Input after the last block is
        // not looked at.
        last = in.take(1) != 0;
        uint32_t type = in.take(2);
        if (in.overrun()) return std::nullopt;
        if (type == 0) {
            in.alignToByte();
            uint8_t header[4];
            if (!in.takeBytes(header, 4)) return std::nullopt;
            uint16_t len = static_cast<uint16_t>(header[0] | header[1] << 8);
            uint16_t nlen = static_cast<uint16_t>(header[2] | header[3] << 8);
            // The length is stored twice, the second time with its bits inverted: 5 comes with
            // 0xFFFA.
            if (len != static_cast<uint16_t>(~nlen) || out.size() + len > maxOut) return std::nullopt;
            size_t at = out.size();
            out.resize(at + len);
            if (!in.takeBytes(out.data() + at, len)) return std::nullopt;
        } else if (type == 1 || type == 2) {
            if (!(type == 1 ? fixedCodes(lit, dist) : dynamicCodes(in, lit, dist))) return std::nullopt;
            if (!inflateBlock(in, lit, dist, out, maxOut)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::vector<uint8_t>> inflateWrapped(const std::vector<uint8_t>& data, size_t maxOut) {
    const size_t n = data.size();
    const uint8_t* p = data.data();
    // 18 bytes are the fixed 10-byte header plus the 8-byte trailer.
    if (n >= 18 && p[0] == 0x1F && p[1] == 0x8B && p[2] == 8) {  // gzip
        uint8_t flags = p[3];
        size_t at = 10;
        if (flags & 4) {  // extra field
            if (at + 2 > n) return std::nullopt;
            at += 2 + (p[at] | p[at + 1] << 8);
        }
        for (int field : {8, 16}) {  // name, comment: zero-terminated
            if (!(flags & field)) continue;
            while (at < n && p[at] != 0) ++at;
            ++at;
        }
        if (flags & 2) at += 2;  // header CRC
        // Catches whatever carried at too far, be it an extra field's length or a missing
        // terminator, before the subtraction below could wrap around.
        if (at + 8 > n) return std::nullopt;
        auto out = inflateRaw(p + at, n - at - 8, maxOut);
        if (!out) return std::nullopt;
        const uint8_t* tail = p + n - 8;
        uint32_t crc = tail[0] | tail[1] << 8 | tail[2] << 16 | static_cast<uint32_t>(tail[3]) << 24;
        uint32_t size = tail[4] | tail[5] << 8 | tail[6] << 16 | static_cast<uint32_t>(tail[7]) << 24;
        // The trailer holds the size modulo 2^32, hence the cast.
        if (crc != crc32(out->data(), out->size()) || size != static_cast<uint32_t>(out->size())) return std::nullopt;
        return out;
    }
    // The first two bytes, read as a big-endian number, must divide by 31: 0x78 0x9C is 30876 = 31
    // * 996. Six bytes are this header plus the checksum, which is big-endian, unlike gzip's.
    if (n >= 6 && (p[0] & 0x0F) == 8 && ((p[0] << 8) | p[1]) % 31 == 0 && !(p[1] & 0x20)) {  // zlib, no dictionary
        auto out = inflateRaw(p + 2, n - 6, maxOut);
        if (!out) return std::nullopt;
        const uint8_t* tail = p + n - 4;
        uint32_t sum = static_cast<uint32_t>(tail[0]) << 24 | tail[1] << 16 | tail[2] << 8 | tail[3];
        if (sum != adler32(out->data(), out->size())) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

// start is the result for the bytes before, so data can be summed in pieces. From 1, the single
// byte 97 gives a = b = 98, packed as 0x00620062.
uint32_t adler32(const uint8_t* data, size_t size, uint32_t start) {
    uint32_t a = start & 0xFFFF, b = start >> 16;
    while (size > 0) {
        size_t run = size < 5552 ? size : 5552;  // the most bytes before the sums can overflow
        size -= run;
        while (run--) {
            a += *data++;
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return b << 16 | a;
}

uint32_t crc32(const uint8_t* data, size_t size, uint32_t start) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The inversion here undoes the one on return, so passing an earlier result as start continues
    // that checksum.
    uint32_t c = ~start;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

}  // namespace eng
