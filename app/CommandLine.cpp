/*
 * Turns the program's arguments into an Options value and holds the help text. parseCommandLine
 * walks the arguments once, matching each against a chain of names and reading values through
 * small strict converters. The first bad argument ends the walk with an empty result and a message
 * in error; printing and exit codes are left to the caller. Options are only recorded here, so
 * --help and --list-levels do not stop the parsing.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>

namespace game {
namespace {

// stod throws on text that is no number and on overflow, and both become false. It also stops
// quietly at trailing text, hence the length check: "1.5s" uses 3 of 4 characters and is refused.
// out may already be overwritten when false is returned.
bool toDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// from_chars takes decimal digits with an optional minus, and no leading blank or plus sign. Empty
// text and overflow set ec; "12x" stops before the x and fails the end check.
bool toInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Splits at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" fails because "20x30"
// is not a number. w and h are written only on success.
bool toSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!toInt(s.substr(0, x), a) || !toInt(s.substr(x + 1), b)) return false;
    // Both limits are inclusive and are tested on the wide type, so the casts to int below cannot
    // lose anything.
    if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

// The raw string keeps line breaks and blanks exactly as typed. It ends at the first closing
// parenthesis directly followed by a double quote, so the text must not contain that pair. An
// option added to the parser needs its line here too.
std::string usage() {
    return R"(velmora [options]
  --headless            no window: fixed 1/60 s steps as fast as possible
  --size WxH            the screen's frame size in pixels (default 768x1024)
  --seed N              seed of the random source
  --writable DIR        the writable folder (default: the user's data folder)
  --resources DIR       the resource tree (default: the one built with the program)
  --scene CODE          start at a level code instead of the splash (development); a code with no
                        scene is an error (exit 2)
  --replay FILE         feed input from JSON lines {"t", "touch"|"key"|"text", ...}
  --record FILE         write the player's input in the same format
  --quit-after S        end after S seconds of game time
  --dump-state FILE     on exit write the scene, state, node tree and host calls as JSON
  --screenshot FILE     on exit write the last frame as PNG
  --shots DIR           write frames as PNG into DIR (with --shot-every S, or at autoplay milestones)
  --shot-every S        interval of --shots
  --stats               on exit print per scene: frame times, draw calls, vertices and pixels filled,
                        pictures decoded, build time and the worst frame after a scene change, live
                        texture bytes and resident memory; then the peak memory
  --device gl|null      the render device (default gl); null draws nothing and counts what it is asked
  --autoplay            the built-in player plays through the game
  --progress            with --autoplay: print a line per scene (scene, level code, seconds)
  --rounds N            with --autoplay: play every level N times, round by round (default 1); with
                        --stats each scene's worst resident memory per round ("resident-rounds=")
  --no-ads              no ads and no ad callbacks
  --window-name NAME    the window's title
  --host-class PATH     the host class path the bridge calls
  --store-url URL       the game's store page
  --more-url URL        the maker's list of games
  --privacy-url URL     the privacy page
  --share-dir DIR       where shared pictures are copied (default: the pictures folder)
  --list-levels         print the level codes, one a line: code, scene class, "built" or "coming"
  --help                this text

exit status:
  0    the run ended normally
  1    no window or GL context could be opened
  2    a bad option
  3    --autoplay did not reach its end
  4    an output path (--shots, --screenshot, --record, --dump-state, the writable folder) cannot be
       written; one line on stderr names it
  128+N  ended by signal N (TERM: 143, INT: 130); the state dump and screenshot are still written
)";
}

// Starts at 1 to skip the program name. When an option is repeated, the last value wins.
std::optional<Options> parseCommandLine(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as it stands, even if it begins with dashes, and advances i so
        // that the loop does not read it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Scratch text shared by the branches below; number also leaves the raw text here for its
        // error message.
        std::string v;
        auto number = [&](double& out) {
            if (!value(v)) return false;
            // Zero passes, and a negative value gets the same message as text that is no number.
            if (!toDouble(v, out) || out < 0) {
                error = a + ": not a number: " + v;
                return false;
            }
            return true;
        };
        // Names must match in full and values come as separate arguments, so "--seed=5" ends up as
        // an unknown option.
        if (a == "--headless") o.headless = true;
        else if (a == "--stats") o.stats = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--progress") o.progress = true;
        else if (a == "--no-ads") o.host.ads = false;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--list-levels") o.listLevels = true;
        else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!toSize(v, o.frameW, o.frameH)) { error = "--size wants WxH, e.g. 1080x1920"; return std::nullopt; }
        } else if (a == "--seed") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            // The value is read as a signed 64-bit number, so seeds go up to 9223372036854775807
            // and the cast below never sees a negative one.
            if (!toInt(v, n) || n < 0) { error = "--seed wants a whole number"; return std::nullopt; }
            o.seed = static_cast<uint64_t>(n);
            // Lets the caller tell an explicit "--seed 0" from no seed at all.
            o.seedGiven = true;
        } else if (a == "--scene") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            // Only the range 0 to 1000 is checked here, not whether a scene exists for the code.
            if (!toInt(v, n) || n < 0 || n > 1000) { error = "--scene wants a level code"; return std::nullopt; }
            o.sceneCode = static_cast<int>(n);
        } else if (a == "--rounds") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            // Accepted without --autoplay too; the parser does not check that options fit
            // together.
            if (!toInt(v, n) || n < 1 || n > 100) { error = "--rounds wants a count from 1 to 100"; return std::nullopt; }
            o.rounds = static_cast<int>(n);
        } else if (a == "--device") {
            if (!value(v)) return std::nullopt;
            if (v != "gl" && v != "null") { error = "--device wants gl or null"; return std::nullopt; }
            o.nullDevice = v == "null";
        } else if (a == "--quit-after") { if (!number(o.quitAfter)) return std::nullopt; }
        else if (a == "--shot-every") { if (!number(o.shotEvery)) return std::nullopt; }
        else if (a == "--writable") { if (!value(o.writable)) return std::nullopt; }
        else if (a == "--resources") { if (!value(o.resources)) return std::nullopt; }
        else if (a == "--replay") { if (!value(o.replayFile)) return std::nullopt; }
        else if (a == "--record") { if (!value(o.recordFile)) return std::nullopt; }
        else if (a == "--dump-state") { if (!value(o.dumpStateFile)) return std::nullopt; }
        else if (a == "--screenshot") { if (!value(o.screenshotFile)) return std::nullopt; }
        else if (a == "--shots") { if (!value(o.shotsDir)) return std::nullopt; }
        else if (a == "--window-name") { if (!value(o.host.windowName)) return std::nullopt; }
        else if (a == "--host-class") { if (!value(o.host.hostClassPath)) return std::nullopt; }
        else if (a == "--store-url") { if (!value(o.host.storeUrl)) return std::nullopt; }
        else if (a == "--more-url") { if (!value(o.host.moreGamesUrl)) return std::nullopt; }
        else if (a == "--privacy-url") { if (!value(o.host.privacyUrl)) return std::nullopt; }
        else if (a == "--share-dir") { if (!value(o.host.shareDir)) return std::nullopt; }
        else {
            // Stray words without dashes land here as well, since the program takes no positional
            // arguments.
            error = "unknown option " + a + " (see --help)";
            return std::nullopt;
        }
    }
    // Copied after the loop, so the host settings agree with --headless wherever it stood on the
    // line.
    o.host.headless = o.headless;
    return o;
}

}  // namespace game
