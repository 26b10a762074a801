// The main of every test program: before any test runs, the save folder and
// the preferences (both below Paths::PersistentDataDir) point into a fresh
// temporary folder, and HOME and the XDG folders point there too, so no test
// reads or writes the real home folder of whoever runs it. The folder is
// removed when the program ends. TMPDIR points into it as well, so tests
// that write fixed temporary names never meet another program's files. The deployment settings are the tests' own
// (tests/settings.ini: no real hosts, analytics off). Before each test the
// start. A test still running after a watchdog's limit prints every
// thread's stack (through gdb, where the machine has it) and aborts, so a
// hang that CI's time-out would only name shows where it waits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "core/GlobalState.h"

namespace {

class ResetGlobalState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Korv::GlobalState::ResetAll(); }
};

// Below CTest's own 120 s limit, so the stacks come before the kill.
constexpr int DefaultWatchdogSeconds = 100;

// The watching thread outlives gtest's listeners, so its state is never freed.
struct WatchState {
    std::mutex mutex;
    std::condition_variable wake;
    std::chrono::steady_clock::time_point deadline;
    std::string name;
    unsigned long generation = 0;
    bool armed = false;
    bool started = false;
};

void DumpStacks() {
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string pid = std::to_string(::getpid());
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(2, 1);
        ::execlp("gdb", "gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "thread apply all bt",
                 static_cast<char*>(nullptr));
        std::fprintf(stderr, "[watchdog] no gdb to print the stacks with\n");
        ::_exit(127);
    }
    if (child > 0) ::waitpid(child, nullptr, 0);
}

void Watch(WatchState& state, int limit) {
    std::unique_lock lock(state.mutex);
    state.started = true;
    state.wake.notify_all();
    for (;;) {
        state.wake.wait(lock, [&] { return state.armed; });
        const unsigned long generation = state.generation;
        if (state.wake.wait_until(lock, state.deadline, [&] { return !state.armed || state.generation != generation; }))
            continue;
        std::fprintf(stderr, "\n[watchdog] %s still runs after %d s; the stacks of its threads:\n",
                     state.name.c_str(), limit);
        std::fflush(stderr);
        DumpStacks();
        std::abort();
    }
}

class Watchdog : public testing::EmptyTestEventListener {
public:
    explicit Watchdog(int seconds) : state_(*new WatchState), limit_(seconds) {
        std::thread([&state = state_, limit = seconds] { Watch(state, limit); }).detach();
        // A test that forks must not copy a lock this thread holds while it
        // starts: the sanitizer's allocator, taken as the thread sets itself
        // up, stayed locked in the child, whose every thread then hung.
        std::unique_lock lock(state_.mutex);
        state_.wake.wait(lock, [&] { return state_.started; });
    }

private:
    void OnTestStart(const testing::TestInfo& info) override {
        std::lock_guard lock(state_.mutex);
        state_.name = std::string(info.test_suite_name()) + "." + info.name();
        state_.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_);
        state_.armed = true;
        ++state_.generation;
        state_.wake.notify_all();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(state_.mutex);
        state_.armed = false;
        state_.wake.notify_all();
    }

    WatchState& state_;
    const int limit_;
};

int WatchdogSeconds() {
    const char* text = std::getenv("HF_TEST_WATCHDOG_SECONDS");
    const int seconds = text ? std::atoi(text) : DefaultWatchdogSeconds;
    return seconds > 0 ? seconds : DefaultWatchdogSeconds;
}

std::string MakeTemporaryHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hf-test-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string home = MakeTemporaryHome();
    if (!home.empty()) {
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        const std::string tmp = home + "/tmp";
        std::error_code made;
        std::filesystem::create_directory(tmp, made);
        if (!made) ::setenv("TMPDIR", tmp.c_str(), 1);
        // A save folder named from outside would be the real one.
        ::unsetenv("HARBORFELL_SAVE_DIR");
        ::unsetenv("HARBORFELL_DATA_DIR");
    }
    // The tests' own settings, never the shipped ones with their real hosts.
    ::setenv("HARBORFELL_SETTINGS", HF_TEST_SETTINGS, 1);
    // A new game starts past the guided start, as most tests play a free
    // city; the tutorial tests turn it on for themselves.
    ::setenv("HARBORFELL_GUIDED_START", "off", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobalState);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog(WatchdogSeconds()));
    const int result = RUN_ALL_TESTS();
    if (!home.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    return result;
}
