// The weather model: its stored state, the wait for a state's end on the
// game clock and the performance switch.
#include <gtest/gtest.h>

#include "AmbientLifeTestSupport.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "core/performance/PerformanceMonitor.h"
#include "island/WeatherManager.h"

namespace Korv {
namespace {

class WeatherManagerTest : public Testing::AmbientLifeFixture {
protected:
    // Builds the saved form that the constructor reads: the state's index, its start on the game
    // clock and its length in seconds.
    StorageDictionary Stored(int index, double start, double duration) {
        StorageDictionary d;
        d.Set(WeatherManager::CurrentStateKey, index);
        d.Set(WeatherManager::StateStartTimeKey, start);
        d.Set(WeatherManager::StateDurationKey, duration);
        return d;
    }
    // Declared before the listener because members are built in declaration order and the listener
    // is constructed from this save.
    StorageDictionary listenerSave;
    PerformanceListener listener{listenerSave, timing};
};

TEST_F(WeatherManagerTest, AStateSetNowRunsOutOnTheGameClock) {
    WeatherManager weather(StorageDictionary(), &timing, &runner, &listener);
    std::vector<std::string> events;
    auto c = weather.StateChangedEvent.Subscribe([&](int i) { events.push_back("changed " + std::to_string(i)); });
    auto e = weather.StateExpiredEvent.Subscribe([&] { events.push_back("expired"); });
    // Due to end 5 s from here. The call 3 s later replaces that with an end at 3 + 4 = 7 s.
    weather.SetState(2, timing.GameTime(), 5.0);
    Seconds(3);
    weather.SetState(1, timing.GameTime(), 4.0);  // restarts the wait
    // Now at 6.5 s: the first end at 5 s has passed and the new one at 7 s has not, so an expiry
    // here would mean the old wait was still running.
    Seconds(3.5);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 2", "changed 1"}));
    Seconds(1);
    EXPECT_EQ(events.back(), "expired");
    EXPECT_TRUE(weather.IsStateExpired());

    auto stored = weather.Serialize();
    // The keys are spelled out instead of taken from the constants, so a renamed key that would
    // orphan old saves fails here. The default of -1 shows up a missing key.
    EXPECT_EQ(stored.Get<int>("CurrentState", -1), 1);
    EXPECT_DOUBLE_EQ(stored.Get<double>("StateDuration", -1), 4.0);
    EXPECT_TRUE(stored.Contains("StateStartTime"));
}

TEST_F(WeatherManagerTest, AStoredStateThatHasNotRunOutStillEnds) {
    // Moves the clock to 10 s so that the stored starts, 2 s and 9 s ago, stay above zero.
    Seconds(10);
    WeatherManager weather(Stored(1, timing.GameTime() - 2.0, 5.0), &timing, &runner, &listener);
    EXPECT_EQ(weather.CurrentStateIndex(), 1);
    EXPECT_FALSE(weather.IsStateExpired());
    int expiries = 0;
    auto e = weather.StateExpiredEvent.Subscribe([&] { ++expiries; });
    // The state has 5 - 2 = 3 s left, so nothing may happen at 2.5 s and the expiry must have come
    // by 3.5 s.
    Seconds(2.5);
    EXPECT_EQ(expiries, 0);
    Seconds(1);
    EXPECT_EQ(expiries, 1) << "the 3 s it had left";

    // Began 9 s ago and lasted 5 s, so it is already over on construction and no wait is started
    // for it.
    WeatherManager over(Stored(0, timing.GameTime() - 9.0, 5.0), &timing, &runner, &listener);
    EXPECT_TRUE(over.IsStateExpired());
    EXPECT_FALSE(over.IsWaiting()) << "the view picks anew at once";
}

TEST_F(WeatherManagerTest, TheSwitchResetsTheStateAndAnnouncesOnlyChanges) {
    // With 100 s to run, the state cannot expire during the test, so the reset below comes from
    // the switch.
    WeatherManager weather(Stored(2, timing.GameTime(), 100.0), &timing, &runner, &listener);
    ASSERT_TRUE(weather.IsEnabled());
    std::vector<bool> news;
    auto s = weather.IsEnabledChangedEvent.Subscribe([&](bool on) { news.push_back(on); });
    listener.DisableFeature(3600);
    EXPECT_FALSE(weather.IsEnabled());
    EXPECT_EQ(weather.CurrentStateIndex(), 0);
    EXPECT_DOUBLE_EQ(weather.StateStartTime(), 0.0);
    listener.EnableFeature();
    // The second call changes nothing and must add no entry to the news.
    listener.EnableFeature();
    EXPECT_EQ(news, (std::vector<bool>{false, true}));

    // Written before the second listener is built, because that listener takes its standing from
    // the save.
    listenerSave.Set(PerformanceListener::IsFeatureActiveKey, false);
    PerformanceListener off(listenerSave, timing);
    WeatherManager quiet(StorageDictionary(), &timing, &runner, &off);
    EXPECT_FALSE(quiet.IsEnabled()) << "starts as the listener stands";
}

}  // namespace
}  // namespace Korv
