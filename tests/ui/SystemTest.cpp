/*
 * Tests the calls that hand work to the desktop: opening an address in an external program and
 * showing a native message box. A test chooses headless or windowed behaviour, makes the call and
 * compares its return value with the warnings logged and the entry left in the system journal.
 * Journal, headless override, opener and log sink are shared by the whole process, so the fixture
 * and the warning collector put them back afterwards. The last test starts a real script and uses
 * /proc to see that the finished child was reaped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/ui/System.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Collects warnings while alive.
struct Warnings {
    // Declared before the sink so that it exists by the time the first warning can arrive.
    std::vector<std::string> lines;
    // The lambda keeps this object's address, so the object must stay where it was built until its
    // destructor has put the old sink back.
    log::Sink previous = log::setSink([this](log::Level l, std::string_view m) {
        if (l == log::Level::Warn) lines.emplace_back(m);
    });
    ~Warnings() { log::setSink(previous); }
    int containing(const std::string& part) const {
        int n = 0;
        // Adds 0 or 1 per line: a warning holding the text twice still counts once.
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

// Leaves the system calls as the next test expects them: journal empty, guessing headless.
class SystemTest : public ::testing::Test {
protected:
    void SetUp() override { clearSystemJournal(); }
    // Tests leave behind a forced headless state and an opener path that does not exist or has
    // been deleted; neither may reach the next test.
    void TearDown() override {
        clearSystemJournal();
        clearHeadlessSystemOverride();
        setUrlOpener("xdg-open");
    }
};

// Children of this process that have exited but were never waited for.
int zombieChildren() {
    int zombies = 0;
    const std::string me = std::to_string(::getpid());
    // Entries that are not processes have no status file to read, so ppid stays empty and never
    // matches.
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream status(entry.path() / "status");
        std::string line, state, ppid;
        while (std::getline(status, line)) {
            if (line.rfind("State:", 0) == 0) state = line;
            if (line.rfind("PPid:", 0) == 0) ppid = line.substr(5);
        }
        // "PPid:\t1234" was cut to "\t1234" above and becomes "1234" here, comparable with the pid
        // as text.
        ppid.erase(0, ppid.find_first_not_of(" \t"));
        if (ppid == me && state.find('Z') != std::string::npos) ++zombies;
    }
    return zombies;
}

template <class Done>
bool waitFor(Done done) {
    // Gives up after 1000 sleeps of 10 ms, about ten seconds. The condition is evaluated once more
    // for the result, so it must be harmless to repeat.
    for (int i = 0; i < 1000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

}  // namespace

TEST_F(SystemTest, OpenUrlRefusesOtherSchemesAndControlCharacters) {
    // Windowed mode, because headless calls never get as far as the opener.
    setHeadlessSystem(false);
    setUrlOpener("/nonexistent/velmora-opener");  // an attempt to start it would warn
    const std::string refused[] = {
        "",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "--help",
        "http://",
        "example.com",
        "https://example.com/\nsecond line",
        "https://example.com/\x1b[31mred",
        "https://example.com/\x7f",
        "https://example.com/\xC2\x85next",  // NEL, a C1 control
        "https://example.com/" + std::string(9000, 'a'),
    };
    Warnings w;
    for (const auto& url : refused) {
        SCOPED_TRACE(url.substr(0, 60));
        EXPECT_FALSE(isOpenableUrl(url));
        EXPECT_FALSE(openUrl(url));
    }
    // Exactly one warning per address, although each went through both isOpenableUrl and openUrl:
    // only one of the two may log it.
    EXPECT_EQ(w.containing("not opening address"), static_cast<int>(std::size(refused)));
    EXPECT_EQ(w.containing("could not start"), 0) << "nothing was started";
    ASSERT_EQ(systemJournal().size(), std::size(refused));
    for (const auto& call : systemJournal()) EXPECT_EQ(call.b, "refused");

    // Upper-case schemes and non-ASCII hosts pass. Only the check is called here, since openUrl
    // would try to start the opener.
    for (const char* fine : {"https://example.com/path?q=1&r=2#top", "HTTP://EXAMPLE.COM", "https://例え.jp/名前"})
        EXPECT_TRUE(isOpenableUrl(fine)) << fine;
}

TEST_F(SystemTest, HeadlessCallsAreRecordedWithoutStartingAnything) {
    setUrlOpener("/nonexistent/velmora-opener");
    setHeadlessSystem(true);
    Warnings w;
    EXPECT_TRUE(openUrl("https://example.com/rate"));
    EXPECT_FALSE(showMessageBox("Saved", "Your photo is in the gallery")) << "recorded, but nobody saw a box";
    EXPECT_TRUE(w.lines.empty());
    EXPECT_EQ(systemJournal(), (std::vector<SystemCall>{{"openUrl", "https://example.com/rate", "recorded"},
                                                        {"messageBox", "Saved", "Your photo is in the gallery"}}));

    // The same call with a window tries the opener, which is not there.
    setHeadlessSystem(false);
    EXPECT_FALSE(openUrl("https://example.com/rate"));
    EXPECT_EQ(w.containing("could not start"), 1);
    EXPECT_EQ(systemJournal().back().b, "failed");

    clearSystemJournal();
    EXPECT_TRUE(systemJournal().empty());
}

// A desktop session without a display server: SDL has nowhere to put a native box. The call says so
// (false, one warning naming SDL's reason) instead of pretending the player was told.
TEST_F(SystemTest, MessageBoxWithoutAMessageSystemReportsThatItWasNotShown) {
    struct SavedVariable {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<SavedVariable> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        // Copies the value before unsetenv can invalidate the pointer, and notes separately
        // whether it was set, so an empty variable is told from a missing one.
        saved.push_back({name, v ? v : "", v != nullptr});
        unsetenv(name);
    }
    setHeadlessSystem(false);
    Warnings w;
    // EXPECT rather than ASSERT, so a failure still reaches the loop that restores the
    // environment.
    EXPECT_FALSE(showMessageBox("Alert", "Please Enter Groom Name"));
    EXPECT_EQ(w.containing("could not show a message box"), 1);
    EXPECT_EQ(systemJournal(), (std::vector<SystemCall>{{"messageBox", "Alert", "Please Enter Groom Name"}}));
    for (const SavedVariable& v : saved)
        if (v.set) setenv(v.name, v.value.c_str(), 1);
}

TEST_F(SystemTest, TestEnvironmentCountsAsHeadless) {
    // The tests run with the offscreen video driver (or no video at all).
    clearHeadlessSystemOverride();
    EXPECT_TRUE(isHeadlessSystem());
}

TEST_F(SystemTest, OpenerGetsTheAddressAsOneArgumentWithoutAShellAndIsReaped) {
    const fs::path dir = fs::temp_directory_path() / ("velmora-opener-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "args.txt", script = dir / "opener.sh";
    {
        // The inner scope closes the stream, so the script is complete and no longer open for
        // writing when it is executed.
        std::ofstream s(script);
        // Writes the argument count and the first argument to a temporary name, then renames it:
        // once the output file exists, its content is complete.
        s << "#!/bin/sh\n"
             "{ printf '%s\\n' \"$#\"; printf '%s\\n' \"$1\"; } > \"$VELMORA_OPENER_OUT.tmp\"\n"
             "mv \"$VELMORA_OPENER_OUT.tmp\" \"$VELMORA_OPENER_OUT\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    ::setenv("VELMORA_OPENER_OUT", out.c_str(), 1);
    setUrlOpener(script.string());
    setHeadlessSystem(false);

    // Spaces, quotes and shell syntax must arrive untouched, as one argument.
    const std::string url = "https://example.com/a b;touch " + (dir / "pwned").string() + "&q='x'$(id)`id`|cat";
    ASSERT_TRUE(openUrl(url));
    ASSERT_TRUE(waitFor([&] { return fs::exists(out); })) << "the opener ran";
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned")) << "no shell interpreted the address";
    // Reaping may happen some time after the output appears, so this polls too.
    EXPECT_TRUE(waitFor([] { return zombieChildren() == 0; })) << "the finished opener was waited for";
    EXPECT_EQ(systemJournal().back(), (SystemCall{"openUrl", url, "started"}));

    ::unsetenv("VELMORA_OPENER_OUT");
    fs::remove_all(dir);
}
