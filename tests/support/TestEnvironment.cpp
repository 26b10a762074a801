// The main of every test program: before any test runs, the save folder and
// the preferences (both below Paths::PersistentDataDir) point into a fresh
// temporary folder, and HOME and the XDG folders point there too, so no test
// reads or writes the real home folder of whoever runs it. The folder is
// removed when the program ends. TMPDIR points into it as well, so tests
// that write fixed temporary names never meet another program's files. The deployment settings are the tests' own
// (tests/settings.ini: no real hosts, analytics off). Before each test the
// global state that registered a reset (core/GlobalState.h) goes back to its
// start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/GlobalState.h"

namespace {

class ResetGlobalState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Korv::GlobalState::ResetAll(); }
};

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
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobalState);
    const int result = RUN_ALL_TESTS();
    if (!home.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    return result;
}
