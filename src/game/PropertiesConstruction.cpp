// The balancing objects every session needs, built once in this fixed
// order when the balancing data loads: an object built later may ask for
// (and so share) one built earlier. The rows name balancing classes of every
// feature, so they sit in the composition root; a new fixed row goes here.
#include "content/properties/Properties.h"

#include "analytics/AdMobInterstitialAdsProperties.h"
#include "analytics/AdMobVideoAdsProperties.h"
#include "analytics/AdProvidersShowChanceProperties.h"
#include "analytics/GameEventSequenceProperties.h"
#include "analytics/GameTuneChestContentPopupProperties.h"
#include "analytics/GameTuneOneTimeOfferProperties.h"
#include "analytics/GameTuneProperties.h"
#include "analytics/GameTuneShop2IAPStyleProperties.h"
#include "analytics/GameTuneTemporaryGoldSubscriptionProperties.h"
#include "analytics/HUDVideoButtonProperties.h"
#include "analytics/InterstitialAdsProperties.h"
#include "analytics/VideoAdsProperties.h"
#include "backend/DeepLinkRewardProperties.h"
#include "backend/GiftCodeProperties.h"
#include "backend/FacebookProperties.h"
#include "backend/GameSparksProperties.h"
#include "buildings/BuildingPreviewBadgeProperties.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseProperties.h"
#include "chests/FreeKeysRewarderProperties.h"
#include "chests/KeyDealsProperties.h"
#include "chests/TreasureChestContent2Properties.h"
#include "chests/TreasureChestContent3Properties.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "content/FeatureFlagProperties.h"
#include "content/IOSDeviceProperties.h"
#include "core/performance/PerformanceMonitorProperties.h"
#include "economy/trader/CurrenciesTraderBuildingProperties.h"
#include "economy/CurrenciesTraderProperties.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/CurrencyConversionsProperties.h"
#include "economy/GameStateProperties.h"
#include "economy/LevelProperties.h"
#include "economy/ProfitMultiplierProperties.h"
#include "economy/StartingCurrenciesProperties.h"
#include "economy/StartingGoldAbTestProperties.h"
#include "island/ExpansionCostProperties.h"
#include "island/SceneryProperties.h"
#include "island/WalkerBalloonGroupProperties.h"
#include "island/WalkerBalloonProperties.h"
#include "island/WalkerBalloonSpawnerProperties.h"
#include "island/WalkerProperties.h"
#include "liveops/DiamondKeysCurrencyExchangeEventTriggerProperties.h"
#include "liveops/QuillonServerIAPSaleEventTriggerProperties.h"
#include "liveops/WeeklyChallengesEventProperties.h"
#include "minigames/DailyRewardStreakProperties.h"
#include "minigames/DailyRewardsProperties.h"
#include "minigames/FishingEventProperties.h"
#include "minigames/FishingMinigameProperties.h"
#include "minigames/WheelOfFortuneProperties.h"
#include "minigames/WheelOfFortuneStreakProperties.h"
#include "privacy/AboutYouProperties.h"
#include "privacy/CrossPromoProperties.h"
#include "privacy/NewsletterProperties.h"
#include "privacy/RatingRequesterProperties.h"
#include "quests/DailyQuestProperties.h"
#include "quests/DailyQuestsManagerProperties.h"
#include "quests/OngoingQuestProperties.h"
#include "quests/OngoingQuestsManagerProperties.h"
#include "quests/QuestGroupProperties.h"
#include "quests/QuestsManagerProperties.h"
#include "quests/TimedQuestProperties.h"
#include "shop/CraneOfferCurrencyProperties.h"
#include "shop/CraneOfferIAPProperties.h"
#include "shop/CraneOfferManagerProperties.h"
#include "shop/CurrencyIapShopItemProperties.h"
#include "shop/FlyingStartDealProperties.h"
#include "shop/OneTimeOfferBuildingProperties.h"
#include "shop/OneTimeOfferProperties.h"
#include "shop/OneTimeOfferTreasureChestProperties.h"
#include "shop/TemporaryGoldSubscriptionProperties.h"
#include "social/FriendsManagerProperties.h"
#include "social/IslandVisitingCurrencyProperties.h"
#include "worldmap/AirshipPlatformProperties.h"
#include "worldmap/IslandConnectionGraphProperties.h"
#include "worldmap/IslandConnectionProperties.h"
#include "island/IslandProperties.h"
#include "island/types/SpecialBuildingType.h"

namespace Korv {

// Fills the fixed slots one after another. A plain row makes one object from the dictionary and
// its base key and stores it under its slot tag; other rows first gather the lists or parts the
// object is built from. Rows that call Fixed read slots set higher up, and rows that pass *this
// hand over a Properties that is only filled as far as that row, so a row can't be moved without
// checking both.
void Properties::Build() {
    // The dictionary is dereferenced at once, so _propsDict has to be set before Build runs.
    const PropertiesDictionary& dict = *_propsDict;
    // Copies a key constant into an owned std::string, because a string_view doesn't convert to
    // std::string implicitly. ObjectsOfType and GetProperties take the constants as they are, so
    // only the directly constructed objects need it.
    auto key = [](std::string_view k) { return std::string(k); };

    // The shape of a plain row: the slot tag, the class and the key constant have to belong
    // together. Slot and class usually share a name, with Slots:: marking the tag and Korv:: the
    // class.
    SetFixed<Slots::AdMobInterstitialAdsProperties>(std::make_shared<Korv::AdMobInterstitialAdsProperties>(dict, key(BalancingKeys::AdMobInterstitialAdsPropertiesBaseKey)));
    SetFixed<Slots::AdMobVideoAdsProperties>(std::make_shared<Korv::AdMobVideoAdsProperties>(dict, key(BalancingKeys::AdMobVideoAdsPropertiesBaseKey)));
    SetFixed<Slots::BuildingWarehouseProperties>(std::make_shared<Korv::BuildingWarehouseProperties>(dict, key(BalancingKeys::BuildingWarehousePropertiesBaseKey)));
    {
        // The lists are named locals because C++ doesn't fix the order in which function arguments
        // are evaluated. Written this way, the conversions are always gathered before the
        // alternatives.
        auto conversions = ObjectsOfType<CurrencyConversionProperties>(BalancingKeys::CurrencyConversionPropertiesTypeKey);
        // Both lists hold CurrencyConversionProperties and differ only in the type key they were
        // gathered by. The compiler therefore can't tell them apart, and their order in the
        // constructor call below carries the meaning.
        auto alternatives = ObjectsOfType<CurrencyConversionProperties>(BalancingKeys::CurrencyConversionAlternativePropertiesTypeKey);
        SetFixed<Slots::CurrencyConversionsProperties>(std::make_shared<Korv::CurrencyConversionsProperties>(
            dict, key(BalancingKeys::CurrencyConversionsPropertiesBaseKey), std::move(conversions), std::move(alternatives)));
    }
    // The streak list can stay inline here: it is the only argument that gathers objects, so the
    // evaluation order of the arguments makes no difference.
    SetFixed<Slots::DailyRewardsProperties>(std::make_shared<Korv::DailyRewardsProperties>(
        dict, key(BalancingKeys::DailyRewardsPropertiesBaseKey),
        ObjectsOfType<DailyRewardStreakProperties>(BalancingKeys::DailyRewardStreakPropertiesTypeKey)));
    SetFixed<Slots::ExpansionCostProperties>(std::make_shared<Korv::ExpansionCostProperties>(dict, key(BalancingKeys::ExpansionCostPropertiesBaseKey)));
    SetFixed<Slots::FeatureFlagProperties>(std::make_shared<Korv::FeatureFlagProperties>(dict, key(BalancingKeys::FeatureFlagPropertiesBaseKey)));
    {
        // The minigame and the quest get no slot of their own. They are moved into the event
        // object, which makes it the way to reach them.
        auto minigame = std::make_shared<FishingMinigameProperties>(dict, key(BalancingKeys::FishingMinigamePropertiesBaseKey));
        // The quest also receives this Properties, at a point where only the slots above are set.
        // Anything it looks up through Fixed while being constructed would have to come from an
        // earlier row.
        auto quest = std::make_shared<TimedQuestProperties>(dict, key(BalancingKeys::FishingQuestPropertiesBaseKey), *this);
        SetFixed<Slots::FishingEventProperties>(std::make_shared<Korv::FishingEventProperties>(
            dict, key(BalancingKeys::FishingEventPropertiesBaseKey), std::move(minigame), std::move(quest)));
    }
    SetFixed<Slots::FlyingStartDealProperties>(std::make_shared<Korv::FlyingStartDealProperties>(dict, key(BalancingKeys::FlyingStartDealPropertiesBaseKey)));
    SetFixed<Slots::FriendsManagerProperties>(std::make_shared<Korv::FriendsManagerProperties>(dict, key(BalancingKeys::FriendsManagerPropertiesBaseKey)));
    // The levels come from their type key rather than from a list of names here, so the set of
    // levels is decided by the balancing data and a new level needs no new row.
    SetFixed<Slots::GameStateProperties>(std::make_shared<Korv::GameStateProperties>(
        dict, key(BalancingKeys::GameStatePropertiesBaseKey), ObjectsOfType<LevelProperties>(BalancingKeys::LevelPropertiesTypeKey)));
    SetFixed<Slots::InterstitialAdsProperties>(std::make_shared<Korv::InterstitialAdsProperties>(dict, key(BalancingKeys::InterstitialAdsPropertiesBaseKey)));
    // The graph takes neither the dictionary nor a base key: the list of connections is its whole
    // input.
    SetFixed<Slots::IslandConnectionGraphProperties>(std::make_shared<Korv::IslandConnectionGraphProperties>(
        ObjectsOfType<IslandConnectionProperties>(BalancingKeys::IslandConnectionPropertiesTypeKey)));
    SetFixed<Slots::IslandVisitingCurrencyProperties>(std::make_shared<Korv::IslandVisitingCurrencyProperties>(dict, key(BalancingKeys::IslandVisitingCurrencyBaseKey)));
    SetFixed<Slots::KeyDealsProperties>(std::make_shared<Korv::KeyDealsProperties>(dict, key(BalancingKeys::KeyDealsPropertiesBaseKey)));
    SetFixed<Slots::NewsletterProperties>(std::make_shared<Korv::NewsletterProperties>(dict, key(BalancingKeys::NewsletterPropertiesBaseKey)));
    {
        auto building =
            std::make_shared<OneTimeOfferBuildingProperties>(dict, key(BalancingKeys::OneTimeOfferBuildingPropertiesBaseKey));
        auto chest = std::make_shared<OneTimeOfferTreasureChestProperties>(
            dict, key(BalancingKeys::OneTimeOfferTreasureChestPropertiesBaseKey));
        // This object has no balancing entry of its own either. It only joins the building offer
        // and the chest offer, each read under its own base key.
        SetFixed<Slots::OneTimeOfferProperties>(std::make_shared<Korv::OneTimeOfferProperties>(std::move(building), std::move(chest)));
    }
    // This row has to stay above the quests manager, which reads the slot back through Fixed
    // instead of building a second ongoing quests manager.
    SetFixed<Slots::OngoingQuestsManagerProperties>(std::make_shared<Korv::OngoingQuestsManagerProperties>(
        dict, key(BalancingKeys::OngoingQuestsManagerPropertiesBaseKey),
        ObjectsOfType<OngoingQuestProperties>(BalancingKeys::OngoingQuestPropertiesTypeKey)));
    {
        // This one quest is asked for by its base key through GetProperties, while the daily
        // quests below are gathered by type key. It is passed on as a separate argument, so the
        // manager can tell it from the ordinary list.
        auto allDailyQuestsQuest = GetProperties<DailyQuestProperties>(BalancingKeys::AllDailyQuestsQuestBaseKey);
        auto dailyQuests = ObjectsOfType<DailyQuestProperties>(BalancingKeys::DailyQuestPropertiesTypeKey);
        auto questGroups = ObjectsOfType<QuestGroupProperties>(BalancingKeys::QuestGroupPropertiesTypeKey);
        // The daily manager is assembled purely from the three results above, without dictionary
        // or key. It gets no slot here and is handed on to the quests manager.
        auto daily = std::make_shared<DailyQuestsManagerProperties>(std::move(allDailyQuestsQuest),
                                                                    std::move(dailyQuests), std::move(questGroups));
        // Joins the two halves of the quest balancing: the ongoing manager taken from its slot and
        // the daily manager just made. The slot keeps its object, as only the daily one is moved.
        SetFixed<Slots::QuestsManagerProperties>(std::make_shared<Korv::QuestsManagerProperties>(Fixed<Slots::OngoingQuestsManagerProperties>(), std::move(daily)));
    }
    // The manager's own values come from its base key and the chests from their type key, so
    // adding a chest to the data extends the list without touching this row.
    SetFixed<Slots::TreasureChestManagerProperties>(std::make_shared<Korv::TreasureChestManagerProperties>(
        dict, key(BalancingKeys::TreasureChestManagerPropertiesBaseKey),
        ObjectsOfType<TreasureChestProperties>(BalancingKeys::TreasureChestPropertiesTypeKey)));
    SetFixed<Slots::AdProvidersShowChanceProperties>(std::make_shared<Korv::AdProvidersShowChanceProperties>(dict, key(BalancingKeys::AdProvidersShowChancePropertiesKey)));
    // Three slots share the class VideoAdsProperties, so the slot tag, not the type, says which
    // set is meant. The number in the tag and in the key must agree in each row; a mismatch would
    // still compile.
    SetFixed<Slots::VideoAds1Properties>(std::make_shared<VideoAdsProperties>(dict, key(BalancingKeys::VideoAds1PropertiesBaseKey)));
    SetFixed<Slots::VideoAds2Properties>(std::make_shared<VideoAdsProperties>(dict, key(BalancingKeys::VideoAds2PropertiesBaseKey)));
    SetFixed<Slots::VideoAds3Properties>(std::make_shared<VideoAdsProperties>(dict, key(BalancingKeys::VideoAds3PropertiesBaseKey)));
    {
        // As with the currency conversions, both streak lists have the same element type and are
        // told apart only by type key and argument position: the regular streaks go first, those
        // of the present event second.
        auto streaks = ObjectsOfType<WheelOfFortuneStreakProperties>(BalancingKeys::WheelOfFortuneStreakPropertiesTypeKey);
        auto presentStreaks =
            ObjectsOfType<WheelOfFortuneStreakProperties>(BalancingKeys::WheelOfFortunePresentEventStreakPropertiesTypeKey);
        SetFixed<Slots::WheelOfFortuneProperties>(std::make_shared<Korv::WheelOfFortuneProperties>(
            dict, key(BalancingKeys::WheelOfFortunePropertiesBaseKey), std::move(streaks), std::move(presentStreaks)));
    }
    SetFixed<Slots::QuillonServerIAPSaleEventTriggerProperties>(std::make_shared<Korv::QuillonServerIAPSaleEventTriggerProperties>(
        dict, key(BalancingKeys::QuillonServerIAPSaleEventTriggerPropertiesBaseKey)));
    SetFixed<Slots::DiamondKeysCurrencyExchangeEventTriggerProperties>(std::make_shared<Korv::DiamondKeysCurrencyExchangeEventTriggerProperties>(
            dict, key(BalancingKeys::DiamondKeysCurrencyExchangeEventTriggerPropertiesBaseKey)));
    {
        // The two kinds of crane offer are different classes, so they are gathered into separate
        // lists, one for offers bought as in-app purchases and one for offers paid in currency.
        auto iap = ObjectsOfType<CraneOfferIAPProperties>(BalancingKeys::CraneOfferIAPPropertiesTypeKey);
        auto currency = ObjectsOfType<CraneOfferCurrencyProperties>(BalancingKeys::CraneOfferCurrencyPropertiesTypeKey);
        // The slot is spelled CraneManagerOfferProperties while the class is
        // CraneOfferManagerProperties, so a search for one name misses the other.
        SetFixed<Slots::CraneManagerOfferProperties>(std::make_shared<CraneOfferManagerProperties>(
            dict, key(BalancingKeys::CraneOfferManagerPropertiesBaseKey), std::move(iap), std::move(currency)));
    }
    {
        // The test's values have their own base key but no slot. They are moved into the starting
        // currencies, so code that wants them has to go through that object.
        auto startingGold =
            std::make_shared<StartingGoldAbTestProperties>(dict, key(BalancingKeys::StartingGoldAbTestPropertiesBaseKey));
        SetFixed<Slots::StartingCurrenciesProperties>(std::make_shared<Korv::StartingCurrenciesProperties>(
            dict, key(BalancingKeys::StartingCurrenciesPropertiesBaseKey), std::move(startingGold)));
    }
    {
        // Balloons and groups are gathered here as two independent lists. The spawner receives
        // both, next to the values under its own base key.
        auto balloons = ObjectsOfType<WalkerBalloonProperties>(BalancingKeys::WalkerBalloonPropertiesTypeKey);
        auto groups = ObjectsOfType<WalkerBalloonGroupProperties>(BalancingKeys::WalkerBalloonGroupPropertiesTypeKey);
        SetFixed<Slots::WalkerBalloonSpawnerProperties>(std::make_shared<Korv::WalkerBalloonSpawnerProperties>(
            dict, key(BalancingKeys::WalkerBalloonSpawnerPropertiesBaseKey), std::move(balloons), std::move(groups)));
    }
    SetFixed<Slots::FreeKeysRewarderProperties>(std::make_shared<Korv::FreeKeysRewarderProperties>(dict, key(BalancingKeys::FreeKeysRewarderPropertiesBaseKey)));
    SetFixed<Slots::GameEventSequenceProperties>(std::make_shared<Korv::GameEventSequenceProperties>(dict, key(BalancingKeys::GameEventSequencePropertiesBaseKey)));
    {
        // Each of the four parts reads its own base key, and the object that joins them takes no
        // dictionary. A further part therefore needs a local here, an argument in the call below
        // and a matching constructor parameter.
        auto oneTimeOffer =
            std::make_shared<GameTuneOneTimeOfferProperties>(dict, key(BalancingKeys::GameTuneOneTimeOfferPropertiesBaseKey));
        auto shopStyle =
            std::make_shared<GameTuneShop2IAPStyleProperties>(dict, key(BalancingKeys::GameTuneShop2IAPStylePropertiesBaseKey));
        auto goldSubscription = std::make_shared<GameTuneTemporaryGoldSubscriptionProperties>(
            dict, key(BalancingKeys::GameTuneTemporaryGoldSubscriptionBaseKey));
        auto chestPopup = std::make_shared<GameTuneChestContentPopupProperties>(
            dict, key(BalancingKeys::GameTuneChestContentPopupPropertiesBaseKey));
        SetFixed<Slots::GameTuneProperties>(std::make_shared<Korv::GameTuneProperties>(
            std::move(oneTimeOffer), std::move(shopStyle), std::move(goldSubscription), std::move(chestPopup)));
    }
    SetFixed<Slots::PerformanceMonitorProperties>(std::make_shared<Korv::PerformanceMonitorProperties>(dict, key(BalancingKeys::PerformanceMonitorPropertiesBaseKey)));
    SetFixed<Slots::AboutYouProperties>(std::make_shared<Korv::AboutYouProperties>(dict, key(BalancingKeys::AboutYouPropertiesBaseKey)));
    SetFixed<Slots::CurrencyIapShopItemProperties>(std::make_shared<Korv::CurrencyIapShopItemProperties>(dict, key(BalancingKeys::CurrencyIapShopItemPropertiesBaseKey)));
    SetFixed<Slots::CrossPromoProperties>(std::make_shared<Korv::CrossPromoProperties>(dict, key(BalancingKeys::CrossPromoPropertiesBaseKey)));
    SetFixed<Slots::CurrenciesTraderProperties>(std::make_shared<Korv::CurrenciesTraderProperties>(dict, key(BalancingKeys::CurrenciesTraderPropertiesBaseKey)));
    SetFixed<Slots::ProfitMultiplierProperties>(std::make_shared<Korv::ProfitMultiplierProperties>(dict, key(BalancingKeys::ProfitMultiplierPropertiesBaseKey)));
    SetFixed<Slots::TemporaryGoldSubscriptionProperties>(std::make_shared<Korv::TemporaryGoldSubscriptionProperties>(
        dict, key(BalancingKeys::TemporaryGoldSubscriptionPropertiesBaseKey)));
    SetFixed<Slots::IOSDeviceProperties>(std::make_shared<Korv::IOSDeviceProperties>(dict, key(BalancingKeys::IOSDevicePropertiesBaseKey)));
    SetFixed<Slots::FacebookProperties>(std::make_shared<Korv::FacebookProperties>(dict, key(BalancingKeys::FacebookPropertiesBaseKey)));
    SetFixed<Slots::BuildingPreviewBadgeProperties>(std::make_shared<Korv::BuildingPreviewBadgeProperties>(dict, key(BalancingKeys::BuildingPreviewBadgesBaseKey)));
    SetFixed<Slots::RatingRequesterProperties>(std::make_shared<Korv::RatingRequesterProperties>(dict, key(BalancingKeys::RatingRequesterPropertiesBaseKey)));
    SetFixed<Slots::GameSparksProperties>(std::make_shared<Korv::GameSparksProperties>(dict, key(BalancingKeys::GameSparksPropertiesBaseKey)));
    // This row and the two chest content rows below pass *this, so their constructors can reach
    // other balancing objects. They stand after the chest, quest and currency rows, whose slots
    // are already set by then.
    SetFixed<Slots::WeeklyChallengesEventProperties>(std::make_shared<Korv::WeeklyChallengesEventProperties>(
        dict, key(BalancingKeys::WeeklyChallengesEventPropertiesBaseKey), *this));
    SetFixed<Slots::TreasureChestContent2Properties>(std::make_shared<Korv::TreasureChestContent2Properties>(
        dict, key(BalancingKeys::TreasureChestContent2PropertiesBaseKey), *this));
    SetFixed<Slots::TreasureChestContent3Properties>(std::make_shared<Korv::TreasureChestContent3Properties>(
        dict, key(BalancingKeys::TreasureChestContent3PropertiesBaseKey), *this));
    // This slot holds the whole list that ObjectsOfType returns, not one object, so there is no
    // make_shared and no base key. The rows below that call ObjectsOfType directly work the same
    // way.
    SetFixed<Slots::DeepLinkRewardProperties>(ObjectsOfType<Korv::DeepLinkRewardProperties>(BalancingKeys::DeepLinkRewardPropertiesTypeKey));
    SetFixed<Slots::GiftCodeProperties>(ObjectsOfType<Korv::GiftCodeProperties>(BalancingKeys::GiftCodePropertiesTypeKey));
    SetFixed<Slots::AllWalkerProperties>(ObjectsOfType<WalkerProperties>(BalancingKeys::WalkerPropertiesTypeKey));
    // The key constant lives in the class itself here, not in BalancingKeys, so a search through
    // BalancingKeys won't find it.
    SetFixed<Slots::HUDVideoButtonProperties>(std::make_shared<Korv::HUDVideoButtonProperties>(dict, key(Korv::HUDVideoButtonProperties::PropertiesBaseKey)));
    SetFixed<Slots::AllIslandProperties>(ObjectsOfType<IslandProperties>(BalancingKeys::IslandPropertiesTypeKey));
    // The five building lists share the class BuildingProperties, and the type key alone decides
    // the category. All five must be set before the block at the end of Build, which joins them.
    SetFixed<Slots::AllCommercialBuildings>(ObjectsOfType<BuildingProperties>(BalancingKeys::CommercialBuildingPropertiesTypeKey));
    SetFixed<Slots::AllCommunityBuildings>(ObjectsOfType<BuildingProperties>(BalancingKeys::CommunityBuildingPropertiesTypeKey));
    SetFixed<Slots::AllDecorationBuildings>(ObjectsOfType<BuildingProperties>(BalancingKeys::DecorationBuildingPropertiesTypeKey));
    SetFixed<Slots::AllLandmarkBuildings>(ObjectsOfType<BuildingProperties>(BalancingKeys::LandmarkBuildingPropertiesTypeKey));
    SetFixed<Slots::AllResidentialBuildings>(ObjectsOfType<BuildingProperties>(BalancingKeys::ResidentialBuildingPropertiesTypeKey));
    // Scenery has its own class, so it can't go into the joined building list below and stays
    // reachable only through this slot.
    SetFixed<Slots::AllScenery>(ObjectsOfType<SceneryProperties>(BalancingKeys::SceneryPropertiesTypeKey));
    SetFixed<Slots::AirshipPlatformProperties>(std::make_shared<Korv::AirshipPlatformProperties>(dict, key(BalancingKeys::AirshipLandPlatformPropertiesBaseKey)));
    SetFixed<Slots::CurrenciesTraderBuildingProperties>(std::make_shared<Korv::CurrenciesTraderBuildingProperties>(
        dict, key(BalancingKeys::CurrenciesTraderBuildingPropertiesBaseKey)));
    {
        // Joins the categories into one list in the order given below, without sorting or removing
        // duplicates. With 3 commercial and 2 community buildings and the other lists empty, the
        // result has 5 entries: commercial at 0 to 2, community at 3 and 4. The quests' shop
        // search walks the list in this order.
        std::vector<std::shared_ptr<BuildingProperties>> all;
        // Pointers to the slots' lists avoid copying five vectors just to loop over them. A new
        // building category has to be added here as well as in its own row, or searches over all
        // buildings won't find it.
        for (const auto* list : {&Fixed<Slots::AllCommercialBuildings>(), &Fixed<Slots::AllCommunityBuildings>(),
                                 &Fixed<Slots::AllDecorationBuildings>(), &Fixed<Slots::AllLandmarkBuildings>(),
                                 &Fixed<Slots::AllResidentialBuildings>()}) {
            // Copies shared pointers, not buildings: the joined list and the category list refer
            // to the same objects. An empty category adds nothing.
            all.insert(all.end(), list->begin(), list->end());
        }
        // Has to be the last step of the block, since moving the vector gives up its contents.
        SetFixed<Slots::AllBuildingProperties>(std::move(all));
    }
}

}  // namespace Korv
