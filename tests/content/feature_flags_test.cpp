// Feature switches read from the balancing data.
#include <gtest/gtest.h>

#include "content/FeatureFlagProperties.h"
#include "content/IOSDeviceProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "core/Log.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

using Testing::CombinedFromText;
using Testing::PropertiesText;

// The section holds only a key that no switch reads, so every value falls back to its default. A
// missing value is a warning, not an error.
TEST(FeatureFlagProperties, EmptySectionGivesTheDefaultsWithAWarningEach) {
    auto dict = CombinedFromText("featureFlags.unrelated = 1");
    LogCapture log;
    FeatureFlagProperties flags(*dict, "featureFlags");
    // One warning per missing value, so this number has to change along with the set of values the
    // class reads.
    EXPECT_EQ(log.Count(LogLevel::Warning), 29u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Unlike the switches in the loop below, this one is on when nothing is configured.
    EXPECT_TRUE(flags.CashBuildingsForGoldAfterMaxEnabled());
    EXPECT_EQ(flags.TreasureChestContentVariant(), TreasureChestContentPopupVariant::Version1);
    for (bool value : {flags.LandmarkIAPsEnabled(), flags.VIPEnabled(), flags.DiamondKeysEnabled(),
                       flags.NewRatingRequestEnabled(), flags.AskForATTPermissionEnabled(),
                       flags.HUDVideoButtonEnabled(), flags.FreeKeysButtonEnabled(), flags.GameTuneEnabled()}) {
        EXPECT_FALSE(value);
    }
}

// Several accessors read a key that differs from their own name. DiamondKeysEnabled() follows
// useDiamondKeys; the entry diamondKeysEnabled = false is there to show that it has no effect.
TEST(FeatureFlagProperties, SwitchesAreReadUnderTheirOwnKeys) {
    auto dict = CombinedFromText(PropertiesText({
        "featureFlags.useDiamondKeys = true",
        "featureFlags.diamondKeysEnabled = false",
        "featureFlags.useNewRatingRequest = TRUE",
        "featureFlags.askForAppTrackingPermission = true",
        "featureFlags.hudVideoEnabled = true",
        "featureFlags.freeKeysVideoEnabled = true",
        "featureFlags.cashBuildingsForGoldAfterMaxEnabled = false",
        "featureFlags.treasureChestContentVariant = version3",
        "featureFlags.vipEnabled = maybe",
    }));
    LogCapture log;
    FeatureFlagProperties flags(*dict, "featureFlags");
    EXPECT_TRUE(flags.DiamondKeysEnabled());
    // The value was written as TRUE, so upper case is accepted.
    EXPECT_TRUE(flags.NewRatingRequestEnabled());
    EXPECT_TRUE(flags.AskForATTPermissionEnabled());
    EXPECT_TRUE(flags.HUDVideoButtonEnabled());
    EXPECT_TRUE(flags.FreeKeysButtonEnabled());
    EXPECT_FALSE(flags.CashBuildingsForGoldAfterMaxEnabled());
    EXPECT_EQ(flags.TreasureChestContentVariant(), TreasureChestContentPopupVariant::Version3);
    // "maybe" is not a boolean: the switch stays off and the entry is logged as the single error.
    // Switches missing from the text do not add to that count.
    EXPECT_FALSE(flags.VIPEnabled());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "featureFlags.vipEnabled = maybe"));
}

TEST(FeatureFlagProperties, ServerOverrideSwitchesAFeature) {
    // The second argument holds the server's values, which win over the text for the same key:
    // false becomes true.
    auto dict = CombinedFromText("featureFlags.vipEnabled = false", {{"featureFlags.vipEnabled", "true"}});
    LogCapture log;  // the other switches are missing here
    FeatureFlagProperties flags(*dict, "featureFlags");
    EXPECT_TRUE(flags.VIPEnabled());
}

// The list is split at each comma, including the one inside a device name, so two names give four
// entries. Empty brackets give an empty list.
TEST(IOSDeviceProperties, ReadsBothLists) {
    auto dict =
        CombinedFromText(PropertiesText({"IOSDevice.iPads = [iPad1,1, iPad2,3]", "IOSDevice.HighEndDevice = []"}));
    IOSDeviceProperties device(*dict, "IOSDevice");
    EXPECT_EQ(device.IPadNames(), (std::vector<std::string>{"iPad1", "1", "iPad2", "3"}));
    EXPECT_TRUE(device.HighEndDeviceNames().empty());
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

// The switches depend only on the first version a player used, so the table sets versions just
// below and at a change side by side.
TEST(LegacyFeatureFlags, SwitchesFollowTheFirstVersionPlayed) {
    struct Case {
        KorvGameVersion first;
        bool watchVideo, collectedDefault, aboutYouFirstStep, withoutDiamondKeys, withoutGiftsCap;
    };
    // From 1.7.9 to 1.8.0 only the wooden chest video changes, and from 2.14.99 to 2.15.0 only the
    // gifts cap. The diamond keys column turns false between 1.12.0 and 2.11.0. The last row
    // stands for a player who starts with the current version.
    const std::vector<Case> cases = {
        {{1, 7, 9}, false, true, false, true, true},
        {{1, 8, 0}, true, true, false, true, true},
        {{1, 12, 0}, true, false, true, true, true},
        {{2, 11, 0}, true, false, true, false, true},
        {{2, 14, 99}, true, false, true, false, true},
        {{2, 15, 0}, true, false, true, false, false},
        {KorvGameVersion::GetCurrentVersion(), true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.ToString());
        LegacyFeatureFlags flags(c.first);
        EXPECT_EQ(flags.WatchVideoToOpenWoodenChest(), c.watchVideo);
        EXPECT_EQ(flags.HasCollectedAllCurrenciesDefaultValue(), c.collectedDefault);
        EXPECT_EQ(flags.ShowAboutYouTutorialFirstStep(), c.aboutYouFirstStep);
        EXPECT_EQ(flags.HasPlayedWithoutDiamondKeys(), c.withoutDiamondKeys);
        EXPECT_EQ(flags.HasPlayedWithoutFriendGiftsCap(), c.withoutGiftsCap);
    }
}

}  // namespace
}  // namespace Korv
