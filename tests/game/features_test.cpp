// The game's one feature list fills the balancing factory table with every
// type the balancing file may name, each row building its own class.
#include <gtest/gtest.h>

#include <string_view>

#include "content/properties/BalancingFactory.h"
#include "content/properties/Properties.h"
#include "backend/DeepLinkRewardProperties.h"
#include "backend/GiftCodeProperties.h"
#include "island/BuildingProperties.h"
#include "chests/TreasureChestManagerProperties.h"
#include "economy/CurrencyConversionsProperties.h"
#include "economy/GameStateProperties.h"
#include "economy/trader/CurrenciesTraderBuildingProperties.h"
#include "island/ExpansionChestProperties.h"
#include "island/ExpansionSignProperties.h"
#include "island/RoadProperties.h"
#include "island/SceneryProperties.h"
#include "island/WalkerBalloonSpawnerProperties.h"
#include "island/WalkerProperties.h"
#include "liveops/WeeklyChallengesEventProperties.h"
#include "minigames/DailyRewardsProperties.h"
#include "minigames/WheelOfFortuneProperties.h"
#include "quests/DailyQuestsManagerProperties.h"
#include "quests/OngoingQuestsManagerProperties.h"
#include "shop/CraneOfferManagerProperties.h"
#include "worldmap/AirshipPlatformProperties.h"
#include "worldmap/IslandConnectionGraphProperties.h"
#include "island/IslandProperties.h"

using namespace Korv;

namespace {

// The table is checked from both sides: each of the 34 listed keys must have a row, and the number
// of rows must equal the length of the list. A row added to the table without a key here fails on
// the count, and a row dropped from the table fails on the lookup as well.
TEST(Features, EveryBalancingTypeHasItsFactoryRow) {
    // The length of this array is itself an expected value, so each key belongs here once. A key
    // written twice would still be found both times, but it would raise std::size by one and break
    // the comparison with Count.
    const std::string_view types[] = {
        BalancingKeys::AirshipPlatformPropertiesTypeKey, BalancingKeys::CommercialBuildingPropertiesTypeKey,
        BalancingKeys::CommunityBuildingPropertiesTypeKey, BalancingKeys::CraneOfferCurrencyPropertiesTypeKey,
        BalancingKeys::CraneOfferIAPPropertiesTypeKey, BalancingKeys::CurrenciesTraderBuildingPropertiesTypeKey,
        BalancingKeys::CurrencyConversionPropertiesTypeKey, BalancingKeys::CurrencyConversionAlternativePropertiesTypeKey,
        BalancingKeys::DailyQuestPropertiesTypeKey, BalancingKeys::DailyRewardStreakPropertiesTypeKey,
        BalancingKeys::DecorationBuildingPropertiesTypeKey, BalancingKeys::DeepLinkRewardPropertiesTypeKey,
        BalancingKeys::ExpansionChestPropertiesTypeKey, BalancingKeys::ExpansionSignPropertiesTypeKey,
        BalancingKeys::GiftCodePropertiesTypeKey, BalancingKeys::IslandPropertiesTypeKey,
        BalancingKeys::IslandConnectionPropertiesTypeKey, BalancingKeys::LandmarkBuildingPropertiesTypeKey, BalancingKeys::LevelPropertiesTypeKey,
        BalancingKeys::OngoingQuestPropertiesTypeKey, BalancingKeys::QuestGroupPropertiesTypeKey, BalancingKeys::ResidentialBuildingPropertiesTypeKey,
        BalancingKeys::RoadPropertiesTypeKey, BalancingKeys::SceneryPropertiesTypeKey, BalancingKeys::TreasureChestPropertiesTypeKey,
        BalancingKeys::WalkerPropertiesTypeKey, BalancingKeys::WalkerBalloonPropertiesTypeKey, BalancingKeys::WalkerBalloonGroupPropertiesTypeKey,
        BalancingKeys::WeeklyChallengeQuestPropertiesTypeKey, BalancingKeys::WeeklyChallengesEventWeekBuildingPropertiesTypeKey,
        BalancingKeys::WeeklyChallengesEventWeekCurrencyPropertiesTypeKey,
        BalancingKeys::WeeklyChallengesEventWeekTreasureChestPropertiesTypeKey,
        BalancingKeys::WheelOfFortunePresentEventStreakPropertiesTypeKey, BalancingKeys::WheelOfFortuneStreakPropertiesTypeKey,
    };
    const BalancingFactory& table = BalancingFactoryTable();
    // EXPECT lets the loop go on after a miss, so a single run prints the key of each type that
    // has no row.
    for (std::string_view type : types) EXPECT_NE(table.Find(type), nullptr) << type;
    EXPECT_EQ(table.Count(), std::size(types));
    // An unknown name gives null and not some default class, so a misspelt type can be told from a
    // real one.
    EXPECT_EQ(table.Find("noSuchType"), nullptr);
}

TEST(Features, ATypeRegisteredTwiceKeepsItsFirstClass) {
    // A table of its own keeps the made-up key out of the shared one, whose row count the test
    // above compares.
    BalancingFactory table;
    // The unary plus turns a lambda without captures into a plain function pointer, which gives
    // both functions one type and lets Find's answer be compared with them. Neither is called
    // here; only the addresses count.
    auto first = +[](const PropertiesDictionary&, Properties&, const std::string&) -> std::shared_ptr<BaseProperties> {
        return nullptr;
    };
    auto second = +[](const PropertiesDictionary&, Properties&, const std::string&) -> std::shared_ptr<BaseProperties> {
        return nullptr;
    };
    table.Add("t", first);
    // The second Add for "t" must leave the first row alone. If it replaced the row, Find would
    // give second, and the order of registration would decide which class a type builds.
    table.Add("t", second);
    EXPECT_EQ(table.Find("t"), first);
}

}  // namespace
