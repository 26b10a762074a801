// The in-process stand-in of the remote configuration service: its fetch
// ends within the time-out, and activation makes the last good fetch active.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "core/DeviceClock.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "platform/RemoteConfigService.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

using Configuration = LocalRemoteConfigService::Configuration;

// The service's time-out runs on this clock, which moves only when a test advances it, so a slow
// machine can't make a fetch time out. The clock is declared first so that it outlives the scope
// that installs it.
class RemoteConfigStandIn : public ::testing::Test {
protected:
    ManualDeviceClock clock;
    ScopedDeviceClock scoped{clock};
};

TEST_F(RemoteConfigStandIn, FetchedValuesBecomeActiveOnActivation) {
    LocalRemoteConfigService service(
        [] {
            // "b" is in the defaults as well, with another value, to show which of the two wins.
            return std::optional<Configuration>(Configuration{{"a", "1"}, {"b", "2"}});
        },
        TimeSpan::FromSeconds(5));
    service.SetDefaults(Configuration{{"b", "default"}, {"c", "3"}});
    service.StartFetch();
    // The fetch runs beside the test, so the test has to wait for it.
    while (!service.IsFetchCompleted()) {
    }
    EXPECT_TRUE(service.LastFetchSucceeded());
    // The fetch has ended but is not active yet, and "a" has no default to fall back on.
    EXPECT_EQ(service.GetValue("a").source, RemoteConfigValueSource::None);
    service.Activate();
    // Fetched and default keys are joined and sorted, with "b" listed once.
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(service.GetValue("b").text, "2");
    EXPECT_EQ(service.GetValue("b").source, RemoteConfigValueSource::Remote);
    EXPECT_EQ(service.GetValue("c").source, RemoteConfigValueSource::Default);
    EXPECT_EQ(service.GetValue("z").source, RemoteConfigValueSource::None);
}

TEST_F(RemoteConfigStandIn, UnansweredFetchEndsFailedAtTheTimeOut) {
    std::promise<void> started;
    std::promise<void> release;
    // The function object holds a copy of the shared future, so the hanging fetch has its own
    // handle to wait on.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls{0};
    LocalRemoteConfigService service(
        [&calls, &started, released]() -> std::optional<Configuration> {
            // The number of the call becomes the value, which later tells whose answer became
            // active.
            int call = ++calls;
            if (call == 1) {  // the first fetch hangs until the test lets it go
                started.set_value();
                released.wait();
            }
            return Configuration{{"k", std::to_string(call)}};
        },
        TimeSpan::FromSeconds(5));

    LogCapture log;
    service.StartFetch();
    // Waits until the first fetch is really hanging, so that the clock is not moved before it has
    // begun.
    started.get_future().wait();
    EXPECT_FALSE(service.IsFetchCompleted());
    clock.Advance(TimeSpan::FromSeconds(4.9));
    EXPECT_FALSE(service.IsFetchCompleted());
    // 4.9 and 0.1 seconds make the full 5 of the time-out, which is already enough to end the
    // fetch.
    clock.Advance(TimeSpan::FromSeconds(0.1));
    EXPECT_TRUE(service.IsFetchCompleted());
    EXPECT_FALSE(service.LastFetchSucceeded());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "timed out"));

    // The late answer of the abandoned fetch is never activated.
    release.set_value();
    service.Activate();
    // The abandoned fetch would have brought "k" with the value 1. There are no defaults either,
    // so no key is left.
    EXPECT_TRUE(service.Keys().empty());

    service.StartFetch();
    while (!service.IsFetchCompleted()) {
    }
    EXPECT_TRUE(service.LastFetchSucceeded());
    service.Activate();
    // The value 2 comes from the second call, so the service can fetch again after a time-out.
    EXPECT_EQ(service.GetValue("k").text, "2");
}

TEST_F(RemoteConfigStandIn, UnreachableServiceKeepsTheLastFetchedConfiguration) {
    bool reachable = true;
    LocalRemoteConfigService service(
        [&reachable]() -> std::optional<Configuration> {
            if (!reachable) return std::nullopt;
            return Configuration{{"k", "v"}};
        },
        TimeSpan::FromSeconds(5));
    for (bool up : {true, false}) {
        // Changed only between fetches: the loop below waits for one to end before the next round
        // writes it.
        reachable = up;
        service.StartFetch();
        while (!service.IsFetchCompleted()) {
        }
        EXPECT_EQ(service.LastFetchSucceeded(), up);
        service.Activate();
        // In the second round the fetch fails, and activating again must leave the value of the
        // first round in place.
        EXPECT_EQ(service.GetValue("k").text, "v");
    }
}

TEST_F(RemoteConfigStandIn, ReadsAConfigurationFile) {
    Testing::TempFolder folder;
    std::string path = FileSystem::Join(folder.Path(), "remote.ini");
    // The comment line is skipped, and the spaces around the equals sign belong to neither key nor
    // value.
    FileSystem::WriteFile(path, "# comment\nproperty_featureFlags_vipEnabled = true\nwelcome = hi\n");
    auto configuration = LocalRemoteConfigService::ReadFile(path);
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->At("property_featureFlags_vipEnabled"), "true");
    EXPECT_EQ(configuration->At("welcome"), "hi");
    LogCapture log;
    // A missing file gives an empty optional, not an empty configuration, the same result by which
    // a fetch function reports failure.
    EXPECT_FALSE(LocalRemoteConfigService::ReadFile(FileSystem::Join(folder.Path(), "missing.ini")));
}

}  // namespace
}  // namespace Korv
