// Kills the game at each step of its saves and at a few other points of a
// session, then starts it again on what the kill left. The restarted game
// must go on with the newest save that was completed before the kill (never
// an older one, never a new game) and leave no temporary file behind.
//
// The kills come from strace's fault injection: the process gets SIGKILL
// as it enters the chosen system call for the chosen time, so each case is
// the same point of the same session on every run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/Storage.h"

extern char** environ;

namespace Korv::Testing {
namespace {

namespace fs = std::filesystem;

// The game beside the test programs (build/tests/game/ -> build/).
std::string GameBinary() {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "harborfell").string();
}

bool HaveStrace() { return fs::exists("/usr/bin/strace"); }

// Runs a program to its end; its exit code, or 128 + the signal that ended it.
int RunProgram(const std::vector<std::string>& args, const std::string& logFile) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Two seconds a frame, so every session adds minutes of play time. The
// restart plays long enough to load the city and save it at its quit.
constexpr int StepMs = 2000;
constexpr int BeforeFrames = 60, KilledFrames = 150, RestartFrames = 40;
double Minutes(int frames) { return frames * StepMs / 60000.0; }

std::vector<std::string> GameArgs(const std::string& dataDir, int frames) {
    return {GameBinary(), "--headless", "--frames", std::to_string(frames), "--step-ms", std::to_string(StepMs),
            "--data-dir", dataDir};
}

// What a save holds that tells one session's city from another's.
struct SaveFacts {
    DateTime created;
    double minutesPlayed = -1;
};

double FindMinutesPlayed(const MapPtr& map) {
    if (!map) return -1;
    for (const auto& [key, value] : *map) {
        if (key == "TotalMinutesPlayed") {
            if (const auto* d = value.As<double>()) return *d;
            if (const auto* f = value.As<float>()) return *f;
            if (const auto* i = value.As<std::int64_t>()) return static_cast<double>(*i);
            if (const auto* i = value.As<std::int32_t>()) return *i;
        }
        if (const auto* child = value.AsMap()) {
            const double found = FindMinutesPlayed(*child);
            if (found >= 0) return found;
        }
    }
    return -1;
}

// What the store would load from a data folder, read from a copy (loading
// sweeps and sets files aside); none when it holds no save.
std::optional<SaveFacts> NewestReadableSave(const std::string& dataDir, const std::string& scratch) {
    const fs::path storage = fs::path(dataDir) / OBRIX::Storage::Lifecycles::RootFolder;
    if (!fs::is_directory(storage)) return std::nullopt;
    fs::remove_all(scratch);
    fs::copy(storage, scratch, fs::copy_options::recursive);
    // Loaded as the game loads it: the newest file that reads, or the save
    // it replaced when a kill came between the two.
    OBRIX::Storage::Storage store(scratch);
    if (!store.Root() || store.Root()->empty()) return std::nullopt;
    SaveFacts facts;
    facts.created = store.CreationTimestamp();
    facts.minutesPlayed = FindMinutesPlayed(store.Root());
    return facts;
}

std::vector<std::string> TemporaryFiles(const std::string& dataDir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(OBRIX::Storage::Storage::TempPrefix, 0) == 0 || name.rfind(".tmp") != std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

struct KillPoint {
    const char* syscall;  // strace's name
    int when;             // the how-manyth call of the session
};

void PrintTo(const KillPoint& kill, std::ostream* out) { *out << kill.syscall << " #" << kill.when; }

class CrashDuringSave : public ::testing::TestWithParam<KillPoint> {
protected:
    void SetUp() override {
        if (!HaveStrace()) GTEST_SKIP() << "strace is not installed";
        ASSERT_TRUE(fs::exists(GameBinary())) << GameBinary();
        root = fs::temp_directory_path() / "crash-during-save";
        fs::remove_all(root);
        fs::create_directories(root);
        log = (root / "game.log").string();
    }

    fs::path root;
    std::string log;
};

TEST_P(CrashDuringSave, TheNextStartGoesOnWithTheNewestCompletedSave) {
    const KillPoint kill = GetParam();
    const std::string dir = (root / "data").string();
    // A city that has been saved: the session the kill interrupts goes on with it.
    ASSERT_EQ(RunProgram(GameArgs(dir, BeforeFrames), log), 0) << log;
    const auto before = NewestReadableSave(dir, (root / "before").string());
    ASSERT_TRUE(before.has_value());
    ASSERT_GT(before->minutesPlayed, 0);

    std::vector<std::string> killed = {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e",
                                       std::string("trace=") + kill.syscall, "-e", std::string("inject=") + kill.syscall + ":signal=KILL:when=" +
                                           std::to_string(kill.when)};
    const auto session = GameArgs(dir, KilledFrames);
    killed.insert(killed.end(), session.begin(), session.end());
    const int killedCode = RunProgram(killed, log);
    // Every point of the table lies inside the session.
    ASSERT_EQ(killedCode, 128 + SIGKILL) << "the session was not killed at " << kill.syscall << " #" << kill.when;

    // What the kill left: the save the next start must take.
    const auto left = NewestReadableSave(dir, (root / "left").string());
    ASSERT_TRUE(left.has_value()) << "the kill at " << kill.syscall << " #" << kill.when << " lost every save";
    EXPECT_EQ(left->created, before->created) << "the city was replaced";
    EXPECT_GE(left->minutesPlayed, before->minutesPlayed);

    ASSERT_EQ(RunProgram(GameArgs(dir, RestartFrames), log), 0) << "restart after the kill (exit " << killedCode << "); see " << log;
    const auto after = NewestReadableSave(dir, (root / "after").string());
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->created, before->created) << "the restart began a new game";
    // The restart played its own minutes on top of what it loaded, not on
    // top of an older save (the killed session plays longer than the restart).
    EXPECT_GE(after->minutesPlayed, left->minutesPlayed);
    EXPECT_LE(after->minutesPlayed, left->minutesPlayed + Minutes(RestartFrames) + 0.1);
    EXPECT_TRUE(TemporaryFiles(dir).empty()) << TemporaryFiles(dir).front();
}

// A session saves on starting, on its timer and on quitting; each save
// writes its file, flushes it, renames it into place and flushes the folder.
INSTANTIATE_TEST_SUITE_P(EachStepOfASave, CrashDuringSave,
                         ::testing::Values(KillPoint{"fsync", 1}, KillPoint{"fsync", 2}, KillPoint{"fsync", 3},
                                           KillPoint{"fsync", 4}, KillPoint{"fsync", 5}, KillPoint{"fsync", 6},
                                           KillPoint{"rename", 1}, KillPoint{"rename", 2}, KillPoint{"rename", 3},
                                           KillPoint{"rename", 4}, KillPoint{"rename", 5}),
                         [](const auto& info) {
                             return std::string(info.param.syscall) + "_" + std::to_string(info.param.when);
                         });
// And at a few other points: while the island loads its pictures, late in
// the session, and between frames. The sleeps are the helper threads', whose
// number follows the wall clock, so only an early one is sure to come; a
// late point is an opening of a file, which the session does the same each run.
INSTANTIATE_TEST_SUITE_P(AFewFrames, CrashDuringSave,
                         ::testing::Values(KillPoint{"openat", 200}, KillPoint{"openat", 800},
                                           KillPoint{"openat", 1000}, KillPoint{"clock_nanosleep", 5}),
                         [](const auto& info) {
                             return std::string(info.param.syscall) + "_" + std::to_string(info.param.when);
                         });

}  // namespace
}  // namespace Korv::Testing
