// The performance monitor switching optional features off at a low frame
// rate and back on once their cooldown in game time has passed.
#include <gtest/gtest.h>

#include <cmath>

#include "core/services/AntiCheatDateTime.h"
#include "core/performance/PerformanceMonitor.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/engine/TrustedClockTestSupport.h"

namespace Korv {
namespace {

class PerformanceMonitorTest : public Testing::TrustedClockTest {
protected:
    // Set-up ends with a frame of zero length, so it adds no game seconds to the cooldowns
    // measured later.
    PerformanceMonitorTest() : TrustedClockTest(WithoutTimeServer{}) {
        AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);
    }

    // Advances in whole one-second steps, so a fraction rounds up: 2.5 gives three steps. The 1e-9
    // keeps a tiny rounding excess in the argument from adding a step.
    void GameSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0) engine->Advance(1.0);
    }

    std::shared_ptr<PerformanceMonitorProperties> Defaults() {
        return std::make_shared<PerformanceMonitorProperties>(*emptyBalancing, "performanceMonitor");
    }

    // One second of play at the given frame rate.
    void Sample(PerformanceMonitor& monitor, int framesPerSecond) {
        // The second is handed to the monitor alone; the engine clock does not move, so taking
        // samples does not shorten a cooldown.
        monitor.CreateFrameRateSample(framesPerSecond, 1.0f);
    }

    std::unique_ptr<CombinedPropertiesDictionary> emptyBalancing =
        Testing::CombinedFromText("performanceMonitor.x = 0");
    StorageDictionary save;
    // Built from a dictionary inside save, so save has to stay declared above it: members are
    // initialised in declaration order.
    Timing timing{save.GetStorageDict("Timing")};
};

// Each switch-off decision takes one listener, in order of registration: weather at sample 6,
// other at sample 16. The sixth sample leaves five in the monitor. Game time stands still
// throughout, so the cooldown ends at the current game time plus 3600.
TEST_F(PerformanceMonitorTest, SixthSlowSampleSwitchesTheWeatherOffForAnHourOfGameTime) {
    LogCapture log;  // the properties fall back to their defaults
    PerformanceMonitor monitor(Defaults());
    PerformanceListener weather(save.GetStorageDict("WeatherSystemPerformanceListener"), timing);
    PerformanceListener other(save.GetStorageDict("Other"), timing);
    monitor.RegisterPerformanceListener(&weather);
    monitor.RegisterPerformanceListener(&other);
    std::vector<bool> toggles;
    weather.FeatureToggledEvent.Add([&](bool enabled) { toggles.push_back(enabled); });

    for (int i = 0; i < 5; ++i) Sample(monitor, 10);
    EXPECT_TRUE(weather.IsFeatureActive());
    Sample(monitor, 10);
    EXPECT_FALSE(weather.IsFeatureActive());
    EXPECT_TRUE(other.IsFeatureActive());
    EXPECT_EQ(toggles, std::vector<bool>{false});
    EXPECT_DOUBLE_EQ(weather.CooldownTime(), timing.GameTime() + 3600.0);
    EXPECT_EQ(monitor.SampleCount(), 5u);

    // Nine more samples decide nothing; the tenth switches the next feature off.
    for (int i = 0; i < 9; ++i) Sample(monitor, 10);
    EXPECT_TRUE(other.IsFeatureActive());
    Sample(monitor, 10);
    EXPECT_FALSE(other.IsFeatureActive());

    // The fallbacks passed to Get, true and 0.0, differ from the expected values, so a key that
    // was not written fails the check.
    auto stored = weather.Serialize();
    EXPECT_FALSE(stored.Get<bool>(PerformanceListener::IsFeatureActiveKey, true));
    EXPECT_DOUBLE_EQ(stored.Get<double>(PerformanceListener::CooldownKey, 0.0), weather.CooldownTime());
}

TEST_F(PerformanceMonitorTest, FeatureComesBackAtTheFirstGoodDecisionAfterItsCooldown) {
    LogCapture log;
    PerformanceMonitor monitor(Defaults());
    PerformanceListener weather(save.GetStorageDict("Weather"), timing);
    monitor.RegisterPerformanceListener(&weather);
    std::vector<bool> toggles;
    weather.FeatureToggledEvent.Add([&](bool enabled) { toggles.push_back(enabled); });

    for (int i = 0; i < 6; ++i) Sample(monitor, 10);
    ASSERT_FALSE(weather.IsFeatureActive());
    for (int i = 0; i < 20; ++i) Sample(monitor, 60);
    EXPECT_FALSE(weather.IsFeatureActive()) << "still on cooldown";
    EXPECT_TRUE(weather.IsOnCooldown());

    GameSeconds(3599);
    EXPECT_TRUE(weather.IsOnCooldown());
    // 3599 + 1 seconds lands exactly on the end of the cooldown, which already counts as over. One
    // more good sample then suffices, and switching on resets the cooldown time to 0.
    GameSeconds(1);
    EXPECT_FALSE(weather.IsOnCooldown());
    Sample(monitor, 60);
    EXPECT_TRUE(weather.IsFeatureActive());
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
    EXPECT_DOUBLE_EQ(weather.CooldownTime(), 0.0);
}

TEST_F(PerformanceMonitorTest, StoredSwitchOffWithPastCooldownIsUndoneByTheFirstGoodDecision) {
    LogCapture log;
    // Both keys are written before the listener is built on them, as when a save is loaded; the
    // cooldown ended one second ago.
    auto stored = save.GetStorageDict("Weather");
    stored.Set(PerformanceListener::IsFeatureActiveKey, false);
    stored.Set(PerformanceListener::CooldownKey, timing.GameTime() - 1.0);
    PerformanceListener weather(stored, timing);
    PerformanceMonitor monitor(Defaults());
    monitor.RegisterPerformanceListener(&weather);
    // Loading alone does not bring the feature back: five samples decide nothing, and the sixth,
    // at 30 frames per second, counts as good under the defaults.
    for (int i = 0; i < 5; ++i) Sample(monitor, 30);
    EXPECT_FALSE(weather.IsFeatureActive());
    Sample(monitor, 30);
    EXPECT_TRUE(weather.IsFeatureActive());
}

TEST_F(PerformanceMonitorTest, WindowFollowsTheBalancingAndZeroTimeIsAnInfiniteRate) {
    auto balancing = Testing::CombinedFromText(Testing::PropertiesText({
        "performanceMonitor.minimumAcceptableFrameRate = 30",
        "performanceMonitor.rollingAverageFrameRateSeconds = 2",
        "performanceMonitor.featureDisabledCooldownSeconds = 10",
    }));
    PerformanceMonitor monitor(std::make_shared<PerformanceMonitorProperties>(*balancing, "performanceMonitor"));
    PerformanceListener weather(save.GetStorageDict("Weather"), timing);
    monitor.RegisterPerformanceListener(&weather);

    // Fifteen frames in zero seconds divide to infinity, which is above the minimum of 30, so the
    // low count of 5 frames must not switch anything off.
    monitor.CreateFrameRateSample(5, 0.0f);
    monitor.CreateFrameRateSample(5, 0.0f);
    monitor.CreateFrameRateSample(5, 0.0f);
    EXPECT_TRUE(std::isinf(monitor.CalculateFrameRate()));
    EXPECT_TRUE(weather.IsFeatureActive());

    monitor.ClearSamples();
    EXPECT_EQ(monitor.SampleCount(), 0u);
    Sample(monitor, 20);
    Sample(monitor, 20);
    EXPECT_TRUE(weather.IsFeatureActive());
    // 20 and 29 average 24.5, below 30, and the cooldown is the configured 10 seconds instead of
    // the default 3600.
    Sample(monitor, 29);
    EXPECT_FALSE(weather.IsFeatureActive());
    EXPECT_DOUBLE_EQ(weather.CooldownTime(), timing.GameTime() + 10.0);
}

}  // namespace
}  // namespace Korv
