// Remote configuration: the sync routine, the activation and the mapping of
// "property_" keys onto balancing keys.
#include <gtest/gtest.h>

#include "content/FeatureFlagProperties.h"
#include "content/FirebaseRemoteConfig.h"
#include "core/Log.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

using Testing::FakeRemoteConfigService;

// Runs the routine to its end; answers the number of frames it waited.
int RunToEnd(Routine routine) {
    // Counts the steps after which the routine still had work to do. The last MoveNext, which
    // answers false, is not counted, so a routine that ends at its first step gives 0.
    int frames = 0;
    while (routine.MoveNext()) ++frames;
    return frames;
}

TEST(RemoteConfigKeys, MapOntoBalancingKeysAtTheLastUnderscore) {
    struct Case {
        const char* remote;
        const char* balancing;
    };
    // The leading "property_" is cut off and the last underscore left becomes the point:
    // "my_base_key_value" turns into "my_base_key.value". A second "property_" further in is kept
    // as part of the key. The answer is empty when the prefix is absent or no underscore is left
    // to split at.
    const std::vector<Case> cases = {
        {"property_featureFlags_vipEnabled", "featureFlags.vipEnabled"},
        {"property_my_base_key_value", "my_base_key.value"},
        {"property_shop_property_price", "shop_property.price"},
        {"property_noseparator", ""},
        {"property_", ""},
        {"featureFlags_vipEnabled", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        EXPECT_EQ(FirebaseRemoteConfig::ToBalancingKey(c.remote), c.balancing);
    }
}

TEST(FirebaseRemoteConfig, SyncWaitsForTheFetchThenActivatesAndMapsKeys) {
    FakeRemoteConfigService service;
    service.pollsUntilDone = 3;
    service.Remote("property_featureFlags_useDiamondKeys", "true");
    service.Remote("welcomeText", "hello");
    service.fetched.push_back({"unset", {"", RemoteConfigValueSource::None}});
    // A value whose source is Default is taken over like a remote one; only the entry with source
    // None is left out of the tables.
    service.fetched.push_back({"property_featureFlags_hudVideoEnabled", {"false", RemoteConfigValueSource::Default}});
    FirebaseRemoteConfig config(service);
    EXPECT_FALSE(config.LastSyncSuccess());
    EXPECT_FALSE(config.DidConnectWithServer());

    LogCapture log;
    // The fake is set to 3 polls, yet both the frames waited and the polls come to 4. A change to
    // where the routine yields or polls shows up in these two numbers.
    EXPECT_EQ(RunToEnd(config.SyncWithServer()), 4);
    EXPECT_EQ(service.pollCount, 4);
    EXPECT_EQ(service.activateCount, 1);
    EXPECT_TRUE(config.LastSyncSuccess());
    EXPECT_TRUE(config.DidConnectWithServer());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Firebase Remote Config] Activating Fetched Config."));

    EXPECT_EQ(config.Properties().size(), 3u);
    EXPECT_EQ(config.Properties().At("welcomeText"), "hello");
    EXPECT_FALSE(config.Properties().Contains("unset"));
    // "welcomeText" lacks the prefix, so it stays in Properties only and two of the three entries
    // are overrides.
    ASSERT_EQ(config.OverriddenGameProperties().size(), 2u);
    EXPECT_EQ(config.OverriddenGameProperties().At("featureFlags.useDiamondKeys"), "true");
    EXPECT_EQ(config.OverriddenGameProperties().At("featureFlags.hudVideoEnabled"), "false");
}

TEST(FirebaseRemoteConfig, FailedFetchStillActivatesButIsNoSuccessfulSync) {
    FakeRemoteConfigService service;
    // The fetch starts and runs but ends in failure, unlike startFailure, where it never gets
    // going.
    service.fetchSucceeds = false;
    service.Remote("property_featureFlags_vipEnabled", "true");
    FirebaseRemoteConfig config(service);
    RunToEnd(config.SyncWithServer());
    EXPECT_EQ(service.activateCount, 1);
    EXPECT_EQ(config.OverriddenGameProperties().At("featureFlags.vipEnabled"), "true");
    EXPECT_TRUE(config.LastActivationSuccess());
    EXPECT_FALSE(config.LastFetchSuccess());
    // A successful sync needs both the fetch and the activation; here only the activation worked.
    EXPECT_FALSE(config.LastSyncSuccess());
    EXPECT_FALSE(config.DidConnectWithServer());

    // Once connected it stays connected through a failed fetch.
    service.fetchSucceeds = true;
    RunToEnd(config.SyncWithServer());
    EXPECT_TRUE(config.DidConnectWithServer());
    service.fetchSucceeds = false;
    RunToEnd(config.SyncWithServer());
    EXPECT_TRUE(config.DidConnectWithServer());
}

TEST(FirebaseRemoteConfig, FetchThatCannotStartClearsBothFlagsAndKeepsTheTables) {
    FakeRemoteConfigService service;
    service.Remote("property_featureFlags_vipEnabled", "true");
    FirebaseRemoteConfig config(service);
    RunToEnd(config.SyncWithServer());
    ASSERT_TRUE(config.DidConnectWithServer());

    service.startFailure = "no network stack";
    LogCapture log;
    // No frame is waited: the routine ends at its first step.
    EXPECT_EQ(RunToEnd(config.SyncWithServer()), 0);
    EXPECT_FALSE(config.LastSyncSuccess());
    // A fetch that cannot start clears this flag, while one that runs and fails leaves it as it
    // was.
    EXPECT_FALSE(config.DidConnectWithServer());
    EXPECT_EQ(config.OverriddenGameProperties().size(), 1u);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "[Firebase Remote Config] Failed to create task to fetch config. Error: no network stack"));
}

TEST(FirebaseRemoteConfig, MalformedKeyIsSkippedAndTheRestActivated) {
    FakeRemoteConfigService service;
    service.Remote("property_a_b", "1");
    // Placed between two good keys, so finding "c.d" afterwards proves that the loop went on past
    // it.
    service.Remote("property_broken", "2");
    service.Remote("property_c_d", "3");
    FirebaseRemoteConfig config(service);
    LogCapture log;
    RunToEnd(config.SyncWithServer());
    EXPECT_TRUE(config.LastSyncSuccess());
    EXPECT_EQ(config.OverriddenGameProperties().size(), 2u);
    EXPECT_EQ(config.OverriddenGameProperties().At("c.d"), "3");
    // The raw table keeps the malformed key; only the mapped table goes without it.
    EXPECT_EQ(config.Properties().At("property_broken"), "2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'property_broken'"));
}

TEST(FirebaseRemoteConfig, ActivationFailureIsReportedAndKeepsWhatCameBefore) {
    FakeRemoteConfigService service;
    service.Remote("property_a_b", "1");
    service.Remote("property_c_d", "2");
    service.failOnKey = "property_c_d";
    FirebaseRemoteConfig config(service);
    LogCapture log;
    EXPECT_FALSE(config.ActivateFetchedProperties());
    // Nothing is rolled back: "a.b" was stored before the second key failed.
    EXPECT_EQ(config.OverriddenGameProperties().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Firebase Remote Config] Failed to activate fetched config. Error: value unreadable\r\n"
                             "Stacktrace:\r\n"));

    // Cleared so that the next failure comes from the activation itself and not from reading a
    // value.
    service.failOnKey.reset();
    service.activateFailure = "corrupt cache";
    RunToEnd(config.SyncWithServer());
    EXPECT_FALSE(config.LastSyncSuccess());
    // Even "a.b" from the first call is gone: when the activation itself fails, no override is
    // left.
    EXPECT_TRUE(config.OverriddenGameProperties().empty());
}

TEST(FirebaseRemoteConfig, RemoteValueBeatsTheWebApiValueInTheBalancing) {
    FakeRemoteConfigService service;
    service.Remote("property_featureFlags_vipEnabled", "true");
    FirebaseRemoteConfig config(service);
    RunToEnd(config.SyncWithServer());

    // The backend owner lays the remote overrides over the web API's.
    PropertiesTable overrides{{"featureFlags.vipEnabled", "false"}, {"featureFlags.useDiamondKeys", "true"}};
    // Set replaces an entry that is already there, so the table laid on last wins.
    for (const auto& [key, value] : config.OverriddenGameProperties()) overrides.Set(key, value);

    auto registry = Testing::RegistryFromText(
        "featureFlags.vipEnabled = false\nfeatureFlags.useDiamondKeys = false\n"
        "[NotOverridable]featureFlags.gameTuneEnabled = false",
        overrides);
    EXPECT_TRUE(registry->Fixed<Slots::FeatureFlagProperties>()->VIPEnabled());
    // Only the web API's table switches this on, so it shows that entries without a remote value
    // survive the overlay.
    EXPECT_TRUE(registry->Fixed<Slots::FeatureFlagProperties>()->DiamondKeysEnabled());
}

}  // namespace
}  // namespace Korv
