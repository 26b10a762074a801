// The balancing file shipped in data/ must load without a single error or
// warning: every section the registry builds is present and every value the
// balancing classes read parses.
#include <gtest/gtest.h>

#include "content/FeatureFlagProperties.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/performance/PerformanceMonitorProperties.h"
#include "economy/StartingCurrenciesProperties.h"
#include "economy/StartingGoldAbTestProperties.h"

namespace Korv {
namespace {

// Loads the real data file through Properties and checks both that it loads quietly and that some
// of its values are as expected. SetUp must point Paths at the data directory before a test body
// builds its Properties, since loading happens during construction. TearDown replaces the path
// again so that it does not carry over into later tests.
class ShippedBalancingFile : public ::testing::Test {
protected:
    void SetUp() override { Paths::SetPackagedDataDir(HF_DATA_DIR); }
    void TearDown() override { Paths::SetPackagedDataDir(""); }
};

TEST_F(ShippedBalancingFile, LoadsWithoutErrorsOrWarnings) {
    // The capture has to exist before Properties is built, or messages from loading would be
    // missed. Problems are gathered into one string so that a failure prints them all at once.
    LogCapture log;
    Properties properties(PropertiesTable{});
    std::string problems;
    for (const auto& entry : log.Entries()) {
        if (entry.level != LogLevel::Info) problems += entry.message + "\n";
    }
    EXPECT_EQ(problems, "");
    EXPECT_FALSE(properties.PropsDict().IsExternal());
    // Without this check a load that found no data and stayed quiet would pass.
    EXPECT_GT(properties.PropsDict().Data().size(), 0u);
}

TEST_F(ShippedBalancingFile, HoldsTheDefaultsOfTheCode) {
    Properties properties(PropertiesTable{});
    // These references own nothing, so properties must outlive them.
    const auto& flags = *properties.Fixed<Slots::FeatureFlagProperties>();
    EXPECT_TRUE(flags.CashBuildingsForGoldAfterMaxEnabled());
    EXPECT_FALSE(flags.VIPEnabled());
    EXPECT_EQ(flags.TreasureChestContentVariant(), TreasureChestContentPopupVariant::Version1);

    const auto& monitor = *properties.Fixed<Slots::PerformanceMonitorProperties>();
    EXPECT_FLOAT_EQ(monitor.MinimumAcceptableFrameRate(), 15.0f);
    EXPECT_EQ(monitor.RollingAverageFrameRateSeconds(), 5);
    EXPECT_DOUBLE_EQ(monitor.FeatureDisabledCooldownSeconds(), 3600.0);

    const auto& gold = *properties.Fixed<Slots::StartingCurrenciesProperties>()->StartingGoldAbTestProperties();
    EXPECT_EQ(gold.TestId(), -1);
    EXPECT_EQ(gold.StartDate(), DateTime::MinValue);
    // The start date is the earliest possible, so June 2021 lies after it; that alone must not
    // make the test active.
    EXPECT_FALSE(gold.IsActiveAt(DateTime(2021, 6, 1, DateTimeKind::Utc)));
}

}  // namespace
}  // namespace Korv
