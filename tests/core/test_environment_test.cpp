// What every test program runs with, set up by its main before any test: the
// tests' own deployment settings (no real hosts, analytics off) and a home
// folder of its own. Both once depended on CTest's environment, which gave
// the programs the shipped settings with their real hosts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/DeploymentSettings.h"

namespace Korv {
namespace {

TEST(TestEnvironmentTest, EveryProgramReadsTheTestsSettingsAndHasAHomeOfItsOwn) {
    const char* settings = std::getenv("HARBORFELL_SETTINGS");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(std::filesystem::path(settings).filename(), "settings.ini");
    EXPECT_EQ(std::filesystem::path(settings).parent_path().filename(), "tests");
    DeploymentSettings::Reload();
    EXPECT_EQ(DeploymentSettings::Get("content.host", "unset"), "");
    EXPECT_EQ(DeploymentSettings::Get("games_api.host", "unset"), "");
    EXPECT_EQ(DeploymentSettings::Get("analytics.service", ""), "off");

    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_NE(std::string(home).find("hf-test-home-"), std::string::npos) << home;
}

}  // namespace
}  // namespace Korv
