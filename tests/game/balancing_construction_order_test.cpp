// The fixed balancing objects are built in one order when the balancing
// data loads; a later object may share one built before it, so moving or
// dropping a row changes what the game reads. Built over empty data, each
// fixed object reports its missing base key, in construction order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

std::vector<std::string> MissingBaseKeysInOrder(const LogCapture& log) {
    const std::string prefix = "Properties does not have a base key '";
    std::vector<std::string> keys;
    for (const std::string& message : log.Messages(LogLevel::Error)) {
        if (message.rfind(prefix, 0) != 0) continue;
        keys.push_back(message.substr(prefix.size(), message.size() - prefix.size() - 1));
    }
    return keys;
}

TEST(BalancingConstruction, FixedObjectsAreBuiltInTheirFixedOrder) {
    LogCapture log;
    auto properties = Testing::RegistryFromText("");
    ASSERT_NE(properties, nullptr);
    const std::vector<std::string> expected = {
        "admobInterstitials", "admobVideos", "buildingWarehouse", "currencyConversions", "dailyRewards",
        "expansionCost", "featureFlags", "fishingMinigame", "fishingQuest", "fishingEvent", "flyingStartDeal",
        "friends", "gameState", "interstitialAds", "islandVisitingCurrency", "keyDeals", "newsletter",
        "oneTimeOfferBuilding", "oneTimeOfferTreasureChest", "ongoingQuestsManager", "treasureChests",
        "adProvidersShowChance", "videoAds1", "videoAds2", "videoAds3", "wheelOfFortune", "saleManager",
        "diamondKeysCurrencyExchangeEventTrigger", "craneOfferManager", "startingGoldAbTest", "startingCurrencies",
        "walkerBalloons", "freeKeysRewarder", "gameEventSequence", "gameTuneOneTimeOffer", "gameTuneShop2IAPStyle",
        "gameTuneTemporaryGoldSubscription", "gameTuneChestContentPopup", "performanceMonitor", "aboutYou",
        "currencyIaps", "crossPromo", "currenciesTrader", "profitMultiplier", "temporaryGoldSubscription",
        "IOSDevice", "facebook", "buildingPreviewBadges", "ratingRequester", "gameSparks", "weeklyChallengesEvent",
        "treasureChestContent2", "treasureChestContent3", "hudVideoButton", "AirshipLandPlatform",
        "currenciesTraderBuilding"};
    EXPECT_EQ(MissingBaseKeysInOrder(log), expected);
}

}  // namespace
}  // namespace Korv
