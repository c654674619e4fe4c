// Reads the XML property lists that particle editors write: a top-level <dict> whose <key>s are
// followed by <real>, <integer>, <string>, <data>, <date>, <true/>, <false/> or nested <dict>/<array>.
// Only that subset of XML: prolog, DOCTYPE and comments are skipped, entities and CDATA are decoded,
// attributes are ignored, no namespaces.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::plist {

struct Value {
    enum class Kind { String, Real, Integer, Bool, Data, Date, Dict, Array };
    Kind kind = Kind::String;
    std::string text;             // scalars as written (entities decoded); Bool: "true" or "false"
    std::vector<Value> items;     // Array
    std::map<std::string, Value> entries;  // Dict

    // Real, Integer and Bool always; a String when it holds a whole number (some editors quote them).
    std::optional<double> number() const;
};

using Dict = std::map<std::string, Value>;

// The top-level dictionary, or nullopt with the reason in `error`.
std::optional<Dict> parseDict(std::string_view xml, std::string& error);

}  // namespace eng::plist
