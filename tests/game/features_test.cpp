// The game's one feature list fills the balancing factory table with every
// type the balancing file may name, each row building its own class.
#include <gtest/gtest.h>

#include <string_view>

#include "content/properties/BalancingFactory.h"
#include "content/properties/Properties.h"

using namespace Korv;

namespace {

TEST(Features, EveryBalancingTypeHasItsFactoryRow) {
    using P = Properties;
    const std::string_view types[] = {
        P::AirshipPlatformPropertiesTypeKey, P::CommercialBuildingPropertiesTypeKey,
        P::CommunityBuildingPropertiesTypeKey, P::CraneOfferCurrencyPropertiesTypeKey,
        P::CraneOfferIAPPropertiesTypeKey, P::CurrenciesTraderBuildingPropertiesTypeKey,
        P::CurrencyConversionPropertiesTypeKey, P::CurrencyConversionAlternativePropertiesTypeKey,
        P::DailyQuestPropertiesTypeKey, P::DailyRewardStreakPropertiesTypeKey,
        P::DecorationBuildingPropertiesTypeKey, P::DeepLinkRewardPropertiesTypeKey,
        P::ExpansionChestPropertiesTypeKey, P::ExpansionSignPropertiesTypeKey, P::IslandPropertiesTypeKey,
        P::IslandConnectionPropertiesTypeKey, P::LandmarkBuildingPropertiesTypeKey, P::LevelPropertiesTypeKey,
        P::OngoingQuestPropertiesTypeKey, P::QuestGroupPropertiesTypeKey, P::ResidentialBuildingPropertiesTypeKey,
        P::RoadPropertiesTypeKey, P::SceneryPropertiesTypeKey, P::TreasureChestPropertiesTypeKey,
        P::WalkerPropertiesTypeKey, P::WalkerBalloonPropertiesTypeKey, P::WalkerBalloonGroupPropertiesTypeKey,
        P::WeeklyChallengeQuestPropertiesTypeKey, P::WeeklyChallengesEventWeekBuildingPropertiesTypeKey,
        P::WeeklyChallengesEventWeekCurrencyPropertiesTypeKey,
        P::WeeklyChallengesEventWeekTreasureChestPropertiesTypeKey,
        P::WheelOfFortunePresentEventStreakPropertiesTypeKey, P::WheelOfFortuneStreakPropertiesTypeKey,
    };
    const BalancingFactory& table = BalancingFactoryTable();
    for (std::string_view type : types) EXPECT_NE(table.Find(type), nullptr) << type;
    EXPECT_EQ(table.Count(), std::size(types));
    EXPECT_EQ(table.Find("noSuchType"), nullptr);
}

TEST(Features, ATypeRegisteredTwiceKeepsItsFirstClass) {
    BalancingFactory table;
    auto first = +[](const PropertiesDictionary&, Properties&, const std::string&) -> std::shared_ptr<BaseProperties> {
        return nullptr;
    };
    auto second = +[](const PropertiesDictionary&, Properties&, const std::string&) -> std::shared_ptr<BaseProperties> {
        return nullptr;
    };
    table.Add("t", first);
    table.Add("t", second);
    EXPECT_EQ(table.Find("t"), first);
}

}  // namespace
