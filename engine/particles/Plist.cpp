/*
 * Turns property-list XML into a tree of Values with a single forward pass over the input. Reader
 * is a recursive-descent parser: one cursor moves through the text, readTag() takes the next tag,
 * and value() picks the scalar, dict or array routine, the latter two calling value() again for
 * their children. Failures travel up as false, while the message of the first one stays in the
 * reader for parseDict() to hand out. Scalars are stored as text, and Value::number() converts
 * them only when asked, so a malformed number does not fail the parse.
 */
#include "engine/particles/Plist.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/base/Numbers.h"

namespace eng::plist {
namespace {

constexpr int kMaxDepth = 32;  // nesting deeper than any editor writes; guards the recursion

struct Tag {
    std::string name;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name/>
};

// The cast matters: std::isalnum is undefined for negative values, which bytes above 0x7F become
// where char is signed. '/' is not a name character, so the name in <true/> ends before the slash.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':';
}

// Each continuation byte carries six bits, the lead byte the rest. U+20AC takes the three-byte
// branch: 0xE0|0x2, 0x80|0x02, 0x80|0x2C, giving E2 82 AC. Values from 0x110000 up append nothing.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    std::optional<Dict> document() {
        skipMisc();
        Tag t;
        if (!readTag(t)) return fail("no root element");
        // The <plist> wrapper is optional: a bare <dict> root is accepted too.
        if (t.name == "plist" && !t.closing && !t.selfClosing) {
            skipMisc();
            if (!readTag(t)) return fail("empty <plist>");
        }
        // A self-closing <dict/> passes and yields an empty dictionary. Reading ends with the root
        // dictionary, so nothing after it is examined, not even </plist>.
        if (t.name != "dict" || t.closing) return fail("the property list does not hold a <dict> at the top");
        Value v;
        if (!value(t, v, 0)) return std::nullopt;
        return std::move(v.entries);
    }

    const std::string& error() const { return err_; }

private:
    // Only the first message is kept, since callers further out may fail again with a vaguer one.
    // The byte offset is where the cursor stood at that first failure.
    std::nullopt_t fail(std::string why) {
        if (err_.empty()) err_ = std::move(why) + " (at byte " + std::to_string(i_) + ")";
        return std::nullopt;
    }
    bool failed(std::string why) { fail(std::move(why)); return false; }

    // substr() throws when its start lies beyond the end, so this relies on i_ never exceeding
    // s_.size(). At the very end it compares an empty view and gives false.
    bool startsWith(std::string_view p) const { return s_.substr(i_, p.size()) == p; }

    void skipSpace() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }

    // Without a terminator the cursor goes to the end of the input, so the caller's next read
    // reports the failure and no loop gets stuck.
    bool skipPast(std::string_view end) {
        size_t e = s_.find(end, i_);
        if (e == std::string_view::npos) { i_ = s_.size(); return false; }
        i_ = e + end.size();
        return true;
    }

    // Whitespace, <?...?>, <!-- ... --> and <!DOCTYPE ...> (with an internal subset in brackets).
    void skipMisc() {
        for (;;) {
            skipSpace();
            // CDATA is character data, not a declaration, so it is not skipped here; between tags
            // it makes readTag() fail for want of a name.
            if (startsWith("<?")) skipPast("?>");
            else if (startsWith("<!--")) skipPast("-->");
            else if (startsWith("<!") && !startsWith("<![CDATA[")) skipDeclaration();
            else return;
        }
    }

    // A '>' inside the brackets belongs to an inner declaration: in <!DOCTYPE plist [<!ENTITY a
    // "b">]> only the last one ends the skip.
    void skipDeclaration() {
        int brackets = 0;
        for (; i_ < s_.size(); ++i_) {
            char c = s_[i_];
            if (c == '[') ++brackets;
            else if (c == ']') --brackets;
            else if (c == '>' && brackets <= 0) { ++i_; return; }
        }
    }

    // Needs the cursor exactly on '<', so callers skip whitespace and comments first where those
    // are allowed. On success the cursor is just past the tag.
    bool readTag(Tag& t) {
        t = {};
        if (i_ >= s_.size() || s_[i_] != '<') return failed("expected a tag");
        ++i_;
        if (i_ < s_.size() && s_[i_] == '/') { t.closing = true; ++i_; }
        size_t start = i_;
        while (i_ < s_.size() && isNameChar(s_[i_])) ++i_;
        t.name.assign(s_.substr(start, i_ - start));
        if (t.name.empty()) return failed("tag without a name");
        // Attributes are not used by property lists; skip them, minding quoted '>' characters.
        char quote = 0;
        for (; i_ < s_.size(); ++i_) {
            char c = s_[i_];
            if (quote) { if (c == quote) quote = 0; continue; }
            if (c == '"' || c == '\'') { quote = c; continue; }
            if (c == '/' && i_ + 1 < s_.size() && s_[i_ + 1] == '>') { t.selfClosing = true; i_ += 2; return true; }
            if (c == '>') { ++i_; return true; }
        }
        return failed("unterminated tag <" + t.name + ">");
    }

    bool entity(std::string& out) {
        size_t semi = s_.find(';', i_);
        // The distance runs from '&' to ';', so &#x10FFFF; measures 9. The limit keeps a stray '&'
        // from pairing with a semicolon much further on.
        if (semi == std::string_view::npos || semi - i_ > 12) return failed("bad character reference");
        std::string_view ref = s_.substr(i_ + 1, semi - i_ - 1);
        i_ = semi + 1;
        if (ref == "amp") out += '&';
        else if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (ref.size() > 1 && ref[0] == '#') {
            bool hex = ref[1] == 'x' || ref[1] == 'X';
            std::string_view digits = ref.substr(hex ? 2 : 1);
            uint32_t cp = 0;
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // The whole digit string must be consumed, so &#12z; is refused, as are an empty
            // number and one that overflows 32 bits.
            if (ec != std::errc() || p != digits.data() + digits.size()) return failed("bad character reference");
            appendUtf8(out, cp);
        } else {
            return failed("unknown entity &" + std::string(ref) + ";");
        }
        return true;
    }

    // Character data up to the next tag (CDATA sections included), entities decoded.
    bool text(std::string& out) {
        while (i_ < s_.size()) {
            // CDATA and comments also begin with '<', so both must be tested before the plain '<'
            // that ends the text. CDATA content is copied without decoding entities.
            if (startsWith("<![CDATA[")) {
                size_t start = i_ + 9, end = s_.find("]]>", start);
                if (end == std::string_view::npos) return failed("unterminated CDATA");
                out.append(s_.substr(start, end - start));
                i_ = end + 3;
            } else if (startsWith("<!--")) {
                skipPast("-->");
            } else if (s_[i_] == '<') {
                // The '<' is left unread for closingTag(). Running out of input is an error
                // because a closing tag must still follow.
                return true;
            } else if (s_[i_] == '&') {
                if (!entity(out)) return false;
            } else {
                out += s_[i_++];
            }
        }
        return failed("unexpected end of the file");
    }

    bool closingTag(const std::string& name) {
        Tag t;
        if (!readTag(t)) return false;
        if (!t.closing || t.name != name) return failed("expected </" + name + ">, found <" + t.name + ">");
        return true;
    }

    // Appends to out.text, so `out` must be a fresh Value. The content is not checked against the
    // kind: <real>abc</real> parses, and whitespace is kept.
    bool scalar(const Tag& open, Value::Kind kind, Value& out) {
        out.kind = kind;
        if (open.selfClosing) return true;
        if (!text(out.text)) return false;
        return closingTag(open.name);
    }

    bool value(const Tag& open, Value& out, int depth) {
        // The root has depth 0 and each child one more, scalars included, so a value at depth 32
        // is read and one at 33 is refused.
        if (depth > kMaxDepth) return failed("nesting too deep");
        // Catches a key with no value: in <key>a</key></dict> the closing tag arrives where a
        // value should start.
        if (open.closing) return failed("unexpected </" + open.name + ">");
        const std::string& n = open.name;
        if (n == "dict") return dict(open, out, depth);
        if (n == "array") return array(open, out, depth);
        if (n == "true" || n == "false") {
            out.kind = Value::Kind::Bool;
            out.text = n;
            return open.selfClosing || closingTag(n);
        }
        if (n == "string") return scalar(open, Value::Kind::String, out);
        if (n == "real") return scalar(open, Value::Kind::Real, out);
        if (n == "integer") return scalar(open, Value::Kind::Integer, out);
        if (n == "data") return scalar(open, Value::Kind::Data, out);
        if (n == "date") return scalar(open, Value::Kind::Date, out);
        return failed("unknown value <" + n + ">");
    }

    // Alternates keys and values until its own closing tag, which it consumes. On failure `out`
    // may be partly filled; document() then discards the whole tree.
    bool dict(const Tag& open, Value& out, int depth) {
        out.kind = Value::Kind::Dict;
        if (open.selfClosing) return true;
        for (;;) {
            skipMisc();
            Tag t;
            if (!readTag(t)) return false;
            if (t.closing && t.name == "dict") return true;
            if (t.name != "key" || t.closing) return failed("expected <key> in <dict>, found <" + t.name + ">");
            std::string key;
            if (!t.selfClosing && (!text(key) || !closingTag("key"))) return false;
            skipMisc();
            Tag vt;
            if (!readTag(vt)) return false;
            Value v;
            if (!value(vt, v, depth + 1)) return false;
            out.entries[key] = std::move(v);  // a repeated key: the last one counts
        }
    }

    bool array(const Tag& open, Value& out, int depth) {
        out.kind = Value::Kind::Array;
        if (open.selfClosing) return true;
        for (;;) {
            skipMisc();
            Tag t;
            if (!readTag(t)) return false;
            // Tested before value(), which would reject any closing tag.
            if (t.closing && t.name == "array") return true;
            Value v;
            if (!value(t, v, depth + 1)) return false;
            out.items.push_back(std::move(v));
        }
    }

    std::string_view s_;
    // Cursor into s_, never beyond s_.size().
    size_t i_ = 0;
    std::string err_;
};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

// Text is trimmed and one leading '+' dropped before parsing, so " +0.5 " reaches parseDecimal()
// as "0.5". Data, dates and containers have no number.
std::optional<double> Value::number() const {
    switch (kind) {
        case Kind::Bool: return text == "true" ? 1.0 : 0.0;
        case Kind::Real: case Kind::Integer: case Kind::String: {
            std::string_view t = trimmed(text);
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            return parseDecimal(t);
        }
        default: return std::nullopt;
    }
}

// `xml` need only live for the call, as the results own their strings. `error` is written only on
// failure, so test the returned optional rather than the message.
std::optional<Dict> parseDict(std::string_view xml, std::string& error) {
    Reader r(xml);
    auto d = r.document();
    if (!d) error = r.error().empty() ? "not a property list" : r.error();
    return d;
}

}  // namespace eng::plist
