// The program as a shell sees it: how it ends on a signal, and what it says and returns when an output
// path cannot be written. Each case runs the real `velmora` binary headless.
#include <gtest/gtest.h>

#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "GameFixture.h"
#include "engine/base/Image.h"

// Each test starts the built program as a child process, with its stdout discarded and its stderr
// sent to a file, and judges it from outside by its wait status, that stderr text and the files it
// leaves. Program ties these together: the constructor spawns the child, wait() polls for its end
// and keeps the status, and the destructor kills a child that has not been reaped. The stderr text
// is read from disk on each call, so it is complete only once the child has ended.
extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kOutputNotWritable = 4;  // as `velmora --help` documents

struct Program {
    pid_t pid = -1;
    fs::path errFile;

    // Starts velmora with `args`, stderr into `errFile` (and stdout into `outFile`, if given), both stop
    // signals at their defaults; `extraEnv` ("NAME=value") is added to this process's environment.
    Program(const std::vector<std::string>& args, fs::path err, const std::vector<std::string>& extraEnv = {},
            const fs::path& outFile = {})
        : errFile(std::move(err)) {
        std::vector<std::string> all{VELMORA_PROGRAM};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, outFile.empty() ? "/dev/null" : outFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t defaults, none;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGTERM);
        sigaddset(&defaults, SIGINT);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        std::vector<std::string> envText(extraEnv);
        for (char** e = environ; *e; ++e) envText.push_back(*e);  // the first of a name wins
        std::vector<char*> env;
        for (auto& e : envText) env.push_back(e.data());
        env.push_back(nullptr);
        if (posix_spawn(&pid, all[0].c_str(), &files, &attr, argv.data(), env.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attr);
    }
    ~Program() {
        if (pid > 0 && !status) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // The wait status, or nothing if it is still running after `limit` (a hang: the test fails, and the
    // process is killed when this object goes).
    std::optional<int> wait(std::chrono::seconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!status && std::chrono::steady_clock::now() < until) {
            int s = 0;
            if (wait4(pid, &s, WNOHANG, &usage) == pid) status = s;
            else std::this_thread::sleep_for(10ms);
        }
        return status;
    }
    bool ended() {
        int s = 0;
        if (!status && wait4(pid, &s, WNOHANG, &usage) == pid) status = s;
        return status.has_value();
    }
    std::string errors() const {
        std::ifstream in(errFile);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    double peakMiB() const { return usage.ru_maxrss / 1024.0; }  // once it has ended
    std::optional<int> status;
    struct rusage usage {};
};

std::vector<std::string> linesMentioning(const std::string& text, const std::string& word) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (l.find(word) != std::string::npos) out.push_back(l);
    return out;
}

// Waits for a finished picture in `dir`. Other files do not count: the start-up's writability probe
// passes through the folder before the frame loop (and its signal handling) begins, and a picture being
// written is a ".part" file until it is whole.
bool waitForPicture(const fs::path& dir, std::chrono::seconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    std::error_code ec;
    while (std::chrono::steady_clock::now() < until) {
        if (fs::is_directory(dir, ec))
            for (const auto& entry : fs::directory_iterator(dir, ec))
                if (entry.path().extension() == ".png") return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

bool fileHasLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    return std::getline(in, line) && !in.eof();
}

bool isWholePng(const fs::path& file) {
    auto picture = eng::loadImageFile(file.string());
    return picture.has_value() && !picture->empty();
}

}  // namespace

TEST(ProgramExit, AStopSignalEndsAHeadlessRunWithThatSignalAfterTheStateDump) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        auto dir = gametest::freshWritable();
        Program p({"--headless", "--scene", "100", "--seed", "3", "--writable", (dir / "w").string(),
                   "--dump-state", (dir / "state.json").string(), "--shots", (dir / "shots").string(),
                   "--shot-every", "0.25", "--screenshot", (dir / "last.png").string()},
                  dir / "stderr.txt");
        ASSERT_GT(p.pid, 0);
        // Frames on disk: the run is in its frame loop.
        ASSERT_TRUE(waitForPicture(dir / "shots", 120s)) << p.errors();
        kill(p.pid, sig);
        auto status = p.wait(60s);
        ASSERT_TRUE(status.has_value()) << "still running long after the signal";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == sig)
            << "ended with " << (WIFEXITED(*status) ? "exit status " + std::to_string(WEXITSTATUS(*status)) : "another signal")
            << "\n" << p.errors();
        std::ifstream dump(dir / "state.json");
        ASSERT_TRUE(dump) << "no state dump";
        auto j = nlohmann::json::parse(dump, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "the state dump is not whole";
        EXPECT_EQ(j["scene"], "MainScreen");
        auto last = eng::loadImageFile((dir / "last.png").string());
        ASSERT_TRUE(last.has_value()) << "no last picture";
        EXPECT_EQ(last->width, 768);
        fs::remove_all(dir);
    }
}


// Each kind of run waits for something different as the signal comes: nothing but the frame, the GPU
// after every frame (--stats), a read-back and encode of the last picture (--screenshot), a read-back
// of every shot (--shots). Each ends by the signal with its dump and pictures whole. (How soon: see
// tools/perf/stop_signal.py.)
TEST(ProgramExit, EveryKindOfRunEndsByTheSignalWithItsOutputsWhole) {
    struct Case {
        const char* name;
        std::vector<std::string> options;  // "DIR" is the case's folder
        const char* size;
    };
    const Case cases[] = {
        {"dump only", {}, "768x1024"},
        {"stats", {"--stats"}, "768x1024"},
        {"last picture", {"--screenshot", "DIR/last.png"}, "1080x1920"},
        {"shots", {"--shots", "DIR/shots", "--shot-every", "0.1"}, "768x1024"},
        {"everything", {"--stats", "--screenshot", "DIR/last.png", "--shots", "DIR/shots", "--shot-every", "0.1"},
         "1080x1920"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = gametest::freshWritable();
        fs::create_directories(dir / "shots");
        // The built-in player changes scenes as a game does; its first scene line says the frame loop runs.
        std::vector<std::string> args{"--headless", "--autoplay", "--progress", "--seed", "5", "--size", c.size,
                                      "--writable", (dir / "w").string(), "--dump-state", (dir / "state.json").string()};
        for (std::string o : c.options) {
            if (o.rfind("DIR", 0) == 0) o = (dir / o.substr(4)).string();
            args.push_back(o);
        }
        Program p(args, dir / "stderr.txt", {}, dir / "stdout.txt");
        ASSERT_GT(p.pid, 0);
        auto until = std::chrono::steady_clock::now() + 180s;
        while (!fileHasLine(dir / "stdout.txt") && !p.ended() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(fileHasLine(dir / "stdout.txt")) << p.errors();
        std::this_thread::sleep_for(1500ms);  // into the scene's drawing
        kill(p.pid, SIGTERM);
        auto status = p.wait(60s);
        ASSERT_TRUE(status.has_value()) << "still running long after the signal";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << p.errors();
        std::ifstream dump(dir / "state.json");
        EXPECT_FALSE(nlohmann::json::parse(dump, nullptr, false).is_discarded()) << "no whole state dump";
        if (std::find(c.options.begin(), c.options.end(), "--screenshot") != c.options.end())
            EXPECT_TRUE(isWholePng(dir / "last.png"));
        std::error_code ec;
        for (const auto& shot : fs::directory_iterator(dir / "shots", ec)) {
            EXPECT_EQ(shot.path().extension(), ".png") << "a half-written shot: " << shot.path();
            EXPECT_TRUE(isWholePng(shot.path())) << shot.path();
        }
        EXPECT_TRUE(linesMentioning(p.errors(), "Sanitizer").empty()) << p.errors();
        fs::remove_all(dir);
    }
}

// A headless run draws as fast as it can; with a slow rasterizer (one thread) the frames it has drawn
// but the rasterizer has not must stay few, or their memory piles up and every wait for a picture, the
// one a stop signal writes included, waits for all of them.
TEST(ProgramExit, AHeadlessRunOnASlowRasterizerKeepsFewFramesQueued) {
    auto dir = gametest::freshWritable();
    Program p({"--headless", "--scene", "100", "--seed", "3", "--quit-after", "12", "--writable", (dir / "w").string()},
              dir / "stderr.txt", {"LP_NUM_THREADS=1"});
    ASSERT_GT(p.pid, 0);
    auto status = p.wait(300s);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << p.errors();
    // Queued frames grew by about 90 MiB a second of game time here (over 1 GiB by now); the menu itself
    // needs under 500 MiB even sanitized, the sanitizer's quarantine of freed memory included.
    EXPECT_LT(p.peakMiB(), 768) << "frames queued ahead of the rasterizer";
    fs::remove_all(dir);
}

TEST(ProgramExit, AnOutputPathThatCannotBeWrittenIsOneLineAndItsOwnExitStatus) {
    auto dir = gametest::freshWritable();
    // A regular file as parent folder makes creation fail whatever the user's permissions, so the
    // cases also hold when the tests run as root.
    std::ofstream(dir / "plain-file") << "not a folder\n";
    const std::string under = (dir / "plain-file" / "inside").string();  // can never be created
    fs::create_directories(dir / "a-folder");
    struct Case { std::string option, path; };
    const Case cases[] = {
        {"--shots", under},
        {"--screenshot", under + "/last.png"},
        {"--screenshot", (dir / "a-folder").string()},
        {"--record", under + "/input.jsonl"},
        {"--dump-state", under + "/state.json"},
        {"--dump-state", (dir / "a-folder").string()},
        {"--writable", under},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + " " + c.path);
        std::vector<std::string> args{"--headless", "--scene", "100", "--quit-after", "0.5", c.option, c.path};
        // Cases for other options get a usable writable folder, so that only the path under test
        // can fail.
        if (c.option != "--writable") args.insert(args.end(), {"--writable", (dir / "w").string()});
        Program p(args, dir / "stderr.txt");
        ASSERT_GT(p.pid, 0);
        auto status = p.wait(120s);
        ASSERT_TRUE(status.has_value());
        std::string err = p.errors();
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by a signal\n" << err;
        EXPECT_EQ(WEXITSTATUS(*status), kOutputNotWritable) << err;
        // Exactly one line may name the path: none leaves the user without a reason, and two means
        // the same failure was reported twice.
        EXPECT_EQ(linesMentioning(err, c.path).size(), 1u) << err;
        EXPECT_TRUE(linesMentioning(err, "Sanitizer").empty()) << err;
    }
    fs::remove_all(dir);
}

TEST(ProgramExit, AReplayPathThatIsAFolderSaysSo) {
    auto dir = gametest::freshWritable();
    fs::create_directories(dir / "replays");
    Program p({"--headless", "--scene", "100", "--quit-after", "0.5", "--writable", (dir / "w").string(),
               "--replay", (dir / "replays").string()},
              dir / "stderr.txt");
    ASSERT_GT(p.pid, 0);
    auto status = p.wait(120s);
    ASSERT_TRUE(status.has_value());
    std::string err = p.errors();
    auto said = linesMentioning(err, (dir / "replays").string());
    ASSERT_EQ(said.size(), 1u) << err;
    EXPECT_NE(said[0].find("is a folder"), std::string::npos) << said[0];
    // Unlike an output path, a replay path that cannot be read does not stop the run; it goes on
    // to its 0.5 s limit and exits with 0.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "no input is a run without input\n" << err;
    fs::remove_all(dir);
}

// A kill in the middle of the share save leaves the picture's temporary file; the next start clears such
// files of ours (and only those) from the writable folder and beside its own outputs, saying so.
TEST(ProgramExit, TheStartClearsTemporaryFilesThatAStoppedRunLeft) {
    auto dir = gametest::freshWritable();
    fs::create_directories(dir / "w");
    fs::create_directories(dir / "out");
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child);
    const fs::path stale[] = {dir / "w" / ("Velmora.png." + ended + ".velmora-part"),
                              dir / "w" / "Velmora.png.part",  // as older builds named it
                              dir / "out" / ("state.json." + ended + ".velmora-part")};
    const fs::path kept[] = {dir / "w" / "Velmora.png", dir / "w" / "notes.part",
                             dir / "out" / ("other.json." + ended + ".velmora-part")};
    for (const auto& f : stale) std::ofstream(f) << "half";
    for (const auto& f : kept) std::ofstream(f) << "whole";
    Program p({"--headless", "--scene", "100", "--quit-after", "0.5", "--writable", (dir / "w").string(),
               "--dump-state", (dir / "out" / "state.json").string()},
              dir / "stderr.txt");
    ASSERT_GT(p.pid, 0);
    auto status = p.wait(120s);
    ASSERT_TRUE(status.has_value());
    std::string err = p.errors();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << err;
    for (const auto& f : stale) {
        EXPECT_FALSE(fs::exists(f)) << f;
        EXPECT_EQ(linesMentioning(err, f.string()).size(), 1u) << err;
    }
    for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(dir / "out" / "state.json"));
    fs::remove_all(dir);
}

// A machine with no sound device at all, and no stand-in driver either: no SDL audio driver asked for, no
// sound server to reach, ALSA configured with no card. The game opens its window (offscreen here), plays
// its level silently, with one line saying the sound is off and none of the sound library's own.
TEST(ProgramExit, WithoutAnySoundDeviceAWindowedRunPlaysSilentlyWithOneWarning) {
    auto dir = gametest::freshWritable();
    std::ofstream(dir / "no-card.conf") << "\n";
    fs::create_directories(dir / "runtime");
    Program p({"--scene", "1", "--autoplay", "--quit-after", "6", "--seed", "2", "--no-ads", "--writable",
               (dir / "w").string(), "--dump-state", (dir / "state.json").string()},
              dir / "stderr.txt",
              {"SDL_AUDIODRIVER=", "ALSA_CONFIG_PATH=" + (dir / "no-card.conf").string(),
               "PULSE_SERVER=unix:" + (dir / "runtime" / "none").string(), "XDG_RUNTIME_DIR=" + (dir / "runtime").string()});
    ASSERT_GT(p.pid, 0);
    auto status = p.wait(300s);
    ASSERT_TRUE(status.has_value());
    std::string err = p.errors();
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by a signal\n" << err;
    // The level is cut short by --quit-after; its script not reaching the end is that, not the sound.
    EXPECT_TRUE(WEXITSTATUS(*status) == 0 || WEXITSTATUS(*status) == 3) << err;
    auto soundLines = linesMentioning(err, "sound");
    ASSERT_EQ(soundLines.size(), 1u) << err;
    EXPECT_NE(soundLines[0].find("sound is off"), std::string::npos) << soundLines[0];
    EXPECT_TRUE(linesMentioning(err, "ALSA lib").empty()) << err;
    EXPECT_TRUE(linesMentioning(err, "Sanitizer").empty()) << err;
    std::ifstream dump(dir / "state.json");
    auto j = nlohmann::json::parse(dump, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["scene"], "TeaMaking");
    EXPECT_FALSE(j["host"]["sounds"].empty()) << "the level asked for no sound, so silence was not tested";
    fs::remove_all(dir);
}
