#include <gtest/gtest.h>

#include "engine/LaunchOptions.h"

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
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--frames", "5x"},
        {"--screenshot"}, {"--data-dir"}, {"--bogus"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
