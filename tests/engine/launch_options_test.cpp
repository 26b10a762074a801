/*
 * Checks how a command line becomes launch settings, and which ones are refused. Parse gives back
 * a result that is set on success and empty on failure, when the error string holds the reason;
 * the tests therefore assert the result before reading its fields. Limits are checked from both
 * sides, with the last accepted value in one test and the first refused one in another. The
 * remaining tests cover the choice between fast and real-time frames, the help text, and the check
 * that a screenshot path can be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/LaunchOptions.h"
#include "support/storage/TempFolder.h"

using Korv::LaunchOptions;

TEST(LaunchOptions, ParsesTheContractFlags) {
    std::string error;
    auto o = LaunchOptions::Parse({"--headless", "--frames", "30", "--screenshot", "out.png", "--data-dir", "/tmp/d"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenshotPath, "out.png");
    EXPECT_EQ(o->dataDir, "/tmp/d");
}

TEST(LaunchOptions, RejectsMalformedCommandLines) {
    // Each row should fail for one reason. The bad step values carry --headless so that the number
    // is what gets refused, while the row with a good step of 33 leaves it out. 10000001, 3600001
    // and 4294967296 are each one past the largest accepted value.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--frames", "5x"},
        {"--screenshot"}, {"--data-dir"}, {"--bogus"},
        // A count beyond the cap would run for weeks; empty names are refused.
        {"--frames", "99999999999"}, {"--frames", "10000001"},
        {"--screenshot", ""}, {"--data-dir", ""}, {"--save-dir", ""}, {"--save-dir"},
        // The step is a whole number of milliseconds in range, and only headless.
        {"--headless", "--step-ms", "0"}, {"--headless", "--step-ms", "3600001"}, {"--headless", "--step-ms", "1.5"},
        {"--step-ms", "33"}, {"--input-script"}, {"--input-script", ""},
        // A seed is a 32-bit whole number; real time is a headless choice.
        {"--seed"}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "7a"}, {"--real-time"},
    };
    for (const auto& args : bad) {
        // A fresh string for each row, so a message left by the previous one cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(LaunchOptions, TheSaveFolderFlagHasANewAndAnOldSpellingAndFramesHaveACap) {
    std::string error;
    // Both spellings fill the same dataDir field, and 10000000 is the cap itself, so it is still
    // accepted.
    auto o = LaunchOptions::Parse({"--save-dir", "/tmp/s", "--frames", "10000000"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/s");
    EXPECT_EQ(o->frames, LaunchOptions::MaxFrames);
    // This number does not fit in 32 bits, yet the message must name the cap.
    ASSERT_FALSE(LaunchOptions::Parse({"--frames", "99999999999"}, error));
    EXPECT_NE(error.find("at most 10000000"), std::string::npos) << error;
}

TEST(LaunchOptions, AScriptAndAStepAtTheEndsOfTheirRange) {
    std::string error;
    for (long ms : {1L, 3600000L}) {
        auto o = LaunchOptions::Parse({"--headless", "--step-ms", std::to_string(ms), "--input-script", "s.txt"}, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->stepMs, ms);
        EXPECT_EQ(o->inputScriptPath, "s.txt");
    }
    // Without the flag the step stays unset, so a caller can tell that none was asked for.
    EXPECT_FALSE(LaunchOptions::Parse({"--headless"}, error)->stepMs);
}

TEST(LaunchOptions, AHeadlessRunWithAnEndRunsFastUnlessAskedForRealTime) {
    struct Case {
        std::vector<std::string> args;
        bool fast;
    };
    // Fast frames need --headless and an end, which either a frame count or an input script
    // supplies; --real-time overrides both.
    const Case cases[] = {
        {{"--headless", "--frames", "10"}, true},
        {{"--headless", "--input-script", "s.txt"}, true},
        {{"--headless", "--input-script", "s.txt", "--real-time"}, false},
        {{"--headless"}, false},  // no end: it runs until quit, as a window does
        {{"--input-script", "s.txt"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = LaunchOptions::Parse(c.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->FastFrames(), c.fast) << c.args.size();
    }
    std::string error;
    // The largest 32-bit value, 2^32 - 1, must come through without wrapping or turning negative.
    auto seeded = LaunchOptions::Parse({"--headless", "--seed", "4294967295"}, error);
    ASSERT_TRUE(seeded) << error;
    EXPECT_EQ(seeded->seed, 4294967295u);
    EXPECT_FALSE(LaunchOptions::Parse({"--headless"}, error)->seed);
}

TEST(LaunchOptions, HelpNamesEveryFlagAndEnvironmentVariable) {
    const std::string usage = LaunchOptions::Usage();
    // A new flag or variable has to be added here by hand. Only the presence of each name is
    // tested, so the wording around it may change.
    for (const char* name : {"--headless", "--frames", "--screenshot", "--save-dir", "--data-dir", "--help",
                             "--input-script", "--step-ms", "--real-time", "--seed",
                             "HARBORFELL_SAVE_DIR", "HARBORFELL_DATA_DIR", "HARBORFELL_DATA", "HARBORFELL_SETTINGS",
                             "LANG"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

TEST(LaunchOptions, AScreenshotThatCannotBeWrittenSaysWhy) {
    Korv::Testing::TempFolder folder;  // other checkouts may run this test at the same time
    const std::filesystem::path dir = folder.Path();
    // Creates "sub" but not "missing", so one bad path lacks its parent folder and the other names
    // a folder where a file should go.
    std::filesystem::create_directories(dir / "sub");
    struct Case {
        std::string path;
        const char* reason;  // empty: writable
    };
    const std::vector<Case> cases = {
        {(dir / "shot.png").string(), ""},
        {(dir / "missing/shot.png").string(), "does not exist"},
        {(dir / "sub").string(), "is a folder"},
    };
    for (const auto& c : cases) {
        std::string error;
        const bool ok = LaunchOptions::CheckWritableFile(c.path, error);
        // An empty reason marks the case that must succeed; any other text must appear in the
        // error.
        EXPECT_EQ(ok, std::string(c.reason).empty()) << c.path << ": " << error;
        if (!ok) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}
