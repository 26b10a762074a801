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
#include "backend/FacebookProperties.h"
#include "backend/GameSparksProperties.h"
#include "buildings/BuildingPreviewBadgeProperties.h"
#include "buildings/BuildingProperties.h"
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
#include "worldmap/IslandProperties.h"

namespace Korv {

void Properties::Build() {
    const PropertiesDictionary& dict = *_propsDict;
    auto key = [](std::string_view k) { return std::string(k); };

    _adMobInterstitialAdsProperties =
        std::make_shared<Korv::AdMobInterstitialAdsProperties>(dict, key(AdMobInterstitialAdsPropertiesBaseKey));
    _adMobVideoAdsProperties =
        std::make_shared<Korv::AdMobVideoAdsProperties>(dict, key(AdMobVideoAdsPropertiesBaseKey));
    _buildingWarehouseProperties =
        std::make_shared<Korv::BuildingWarehouseProperties>(dict, key(BuildingWarehousePropertiesBaseKey));
    {
        auto conversions = ObjectsOfType<CurrencyConversionProperties>(CurrencyConversionPropertiesTypeKey);
        auto alternatives = ObjectsOfType<CurrencyConversionProperties>(CurrencyConversionAlternativePropertiesTypeKey);
        _currencyConversionsProperties = std::make_shared<Korv::CurrencyConversionsProperties>(
            dict, key(CurrencyConversionsPropertiesBaseKey), std::move(conversions), std::move(alternatives));
    }
    _dailyRewardsProperties = std::make_shared<Korv::DailyRewardsProperties>(
        dict, key(DailyRewardsPropertiesBaseKey),
        ObjectsOfType<DailyRewardStreakProperties>(DailyRewardStreakPropertiesTypeKey));
    _expansionCostProperties =
        std::make_shared<Korv::ExpansionCostProperties>(dict, key(ExpansionCostPropertiesBaseKey));
    _featureFlagProperties = std::make_shared<Korv::FeatureFlagProperties>(dict, key(FeatureFlagPropertiesBaseKey));
    {
        auto minigame = std::make_shared<FishingMinigameProperties>(dict, key(FishingMinigamePropertiesBaseKey));
        auto quest = std::make_shared<TimedQuestProperties>(dict, key(FishingQuestPropertiesBaseKey), *this);
        _fishingEventProperties = std::make_shared<Korv::FishingEventProperties>(
            dict, key(FishingEventPropertiesBaseKey), std::move(minigame), std::move(quest));
    }
    _flyingStartDealProperties =
        std::make_shared<Korv::FlyingStartDealProperties>(dict, key(FlyingStartDealPropertiesBaseKey));
    _friendsManagerProperties =
        std::make_shared<Korv::FriendsManagerProperties>(dict, key(FriendsManagerPropertiesBaseKey));
    _gameStateProperties = std::make_shared<Korv::GameStateProperties>(
        dict, key(GameStatePropertiesBaseKey), ObjectsOfType<LevelProperties>(LevelPropertiesTypeKey));
    _interstitialAdsProperties =
        std::make_shared<Korv::InterstitialAdsProperties>(dict, key(InterstitialAdsPropertiesBaseKey));
    _islandConnectionGraphProperties = std::make_shared<Korv::IslandConnectionGraphProperties>(
        ObjectsOfType<IslandConnectionProperties>(IslandConnectionPropertiesTypeKey));
    _islandVisitingCurrencyProperties =
        std::make_shared<Korv::IslandVisitingCurrencyProperties>(dict, key(IslandVisitingCurrencyBaseKey));
    _keyDealsProperties = std::make_shared<Korv::KeyDealsProperties>(dict, key(KeyDealsPropertiesBaseKey));
    _newsletterProperties = std::make_shared<Korv::NewsletterProperties>(dict, key(NewsletterPropertiesBaseKey));
    {
        auto building =
            std::make_shared<OneTimeOfferBuildingProperties>(dict, key(OneTimeOfferBuildingPropertiesBaseKey));
        auto chest = std::make_shared<OneTimeOfferTreasureChestProperties>(
            dict, key(OneTimeOfferTreasureChestPropertiesBaseKey));
        _oneTimeOfferProperties = std::make_shared<Korv::OneTimeOfferProperties>(std::move(building), std::move(chest));
    }
    _ongoingQuestsManagerProperties = std::make_shared<Korv::OngoingQuestsManagerProperties>(
        dict, key(OngoingQuestsManagerPropertiesBaseKey),
        ObjectsOfType<OngoingQuestProperties>(OngoingQuestPropertiesTypeKey));
    {
        auto allDailyQuestsQuest = GetProperties<DailyQuestProperties>(AllDailyQuestsQuestBaseKey);
        auto dailyQuests = ObjectsOfType<DailyQuestProperties>(DailyQuestPropertiesTypeKey);
        auto questGroups = ObjectsOfType<QuestGroupProperties>(QuestGroupPropertiesTypeKey);
        auto daily = std::make_shared<DailyQuestsManagerProperties>(std::move(allDailyQuestsQuest),
                                                                    std::move(dailyQuests), std::move(questGroups));
        _questsManagerProperties =
            std::make_shared<Korv::QuestsManagerProperties>(_ongoingQuestsManagerProperties, std::move(daily));
    }
    _treasureChestManagerProperties = std::make_shared<Korv::TreasureChestManagerProperties>(
        dict, key(TreasureChestManagerPropertiesBaseKey),
        ObjectsOfType<TreasureChestProperties>(TreasureChestPropertiesTypeKey));
    _adProvidersShowChanceProperties =
        std::make_shared<Korv::AdProvidersShowChanceProperties>(dict, key(AdProvidersShowChancePropertiesKey));
    _videoAds1Properties = std::make_shared<VideoAdsProperties>(dict, key(VideoAds1PropertiesBaseKey));
    _videoAds2Properties = std::make_shared<VideoAdsProperties>(dict, key(VideoAds2PropertiesBaseKey));
    _videoAds3Properties = std::make_shared<VideoAdsProperties>(dict, key(VideoAds3PropertiesBaseKey));
    {
        auto streaks = ObjectsOfType<WheelOfFortuneStreakProperties>(WheelOfFortuneStreakPropertiesTypeKey);
        auto presentStreaks =
            ObjectsOfType<WheelOfFortuneStreakProperties>(WheelOfFortunePresentEventStreakPropertiesTypeKey);
        _wheelOfFortuneProperties = std::make_shared<Korv::WheelOfFortuneProperties>(
            dict, key(WheelOfFortunePropertiesBaseKey), std::move(streaks), std::move(presentStreaks));
    }
    _quillonServerIAPSaleEventTriggerProperties = std::make_shared<Korv::QuillonServerIAPSaleEventTriggerProperties>(
        dict, key(QuillonServerIAPSaleEventTriggerPropertiesBaseKey));
    _diamondKeysCurrencyExchangeEventTriggerProperties =
        std::make_shared<Korv::DiamondKeysCurrencyExchangeEventTriggerProperties>(
            dict, key(DiamondKeysCurrencyExchangeEventTriggerPropertiesBaseKey));
    {
        auto iap = ObjectsOfType<CraneOfferIAPProperties>(CraneOfferIAPPropertiesTypeKey);
        auto currency = ObjectsOfType<CraneOfferCurrencyProperties>(CraneOfferCurrencyPropertiesTypeKey);
        _craneManagerOfferProperties = std::make_shared<CraneOfferManagerProperties>(
            dict, key(CraneOfferManagerPropertiesBaseKey), std::move(iap), std::move(currency));
    }
    {
        auto startingGold =
            std::make_shared<StartingGoldAbTestProperties>(dict, key(StartingGoldAbTestPropertiesBaseKey));
        _startingCurrenciesProperties = std::make_shared<Korv::StartingCurrenciesProperties>(
            dict, key(StartingCurrenciesPropertiesBaseKey), std::move(startingGold));
    }
    {
        auto balloons = ObjectsOfType<WalkerBalloonProperties>(WalkerBalloonPropertiesTypeKey);
        auto groups = ObjectsOfType<WalkerBalloonGroupProperties>(WalkerBalloonGroupPropertiesTypeKey);
        _walkerBalloonSpawnerProperties = std::make_shared<Korv::WalkerBalloonSpawnerProperties>(
            dict, key(WalkerBalloonSpawnerPropertiesBaseKey), std::move(balloons), std::move(groups));
    }
    _freeKeysRewarderProperties =
        std::make_shared<Korv::FreeKeysRewarderProperties>(dict, key(FreeKeysRewarderPropertiesBaseKey));
    _gameEventSequenceProperties =
        std::make_shared<Korv::GameEventSequenceProperties>(dict, key(GameEventSequencePropertiesBaseKey));
    {
        auto oneTimeOffer =
            std::make_shared<GameTuneOneTimeOfferProperties>(dict, key(GameTuneOneTimeOfferPropertiesBaseKey));
        auto shopStyle =
            std::make_shared<GameTuneShop2IAPStyleProperties>(dict, key(GameTuneShop2IAPStylePropertiesBaseKey));
        auto goldSubscription = std::make_shared<GameTuneTemporaryGoldSubscriptionProperties>(
            dict, key(GameTuneTemporaryGoldSubscriptionBaseKey));
        auto chestPopup = std::make_shared<GameTuneChestContentPopupProperties>(
            dict, key(GameTuneChestContentPopupPropertiesBaseKey));
        _gameTuneProperties = std::make_shared<Korv::GameTuneProperties>(
            std::move(oneTimeOffer), std::move(shopStyle), std::move(goldSubscription), std::move(chestPopup));
    }
    _performanceMonitorProperties =
        std::make_shared<Korv::PerformanceMonitorProperties>(dict, key(PerformanceMonitorPropertiesBaseKey));
    _aboutYouProperties = std::make_shared<Korv::AboutYouProperties>(dict, key(AboutYouPropertiesBaseKey));
    _currencyIapShopItemProperties =
        std::make_shared<Korv::CurrencyIapShopItemProperties>(dict, key(CurrencyIapShopItemPropertiesBaseKey));
    _crossPromoProperties = std::make_shared<Korv::CrossPromoProperties>(dict, key(CrossPromoPropertiesBaseKey));
    _currenciesTraderProperties =
        std::make_shared<Korv::CurrenciesTraderProperties>(dict, key(CurrenciesTraderPropertiesBaseKey));
    _profitMultiplierProperties =
        std::make_shared<Korv::ProfitMultiplierProperties>(dict, key(ProfitMultiplierPropertiesBaseKey));
    _temporaryGoldSubscriptionProperties = std::make_shared<Korv::TemporaryGoldSubscriptionProperties>(
        dict, key(TemporaryGoldSubscriptionPropertiesBaseKey));
    _iosDeviceProperties = std::make_shared<Korv::IOSDeviceProperties>(dict, key(IOSDevicePropertiesBaseKey));
    _facebookProperties = std::make_shared<Korv::FacebookProperties>(dict, key(FacebookPropertiesBaseKey));
    _buildingPreviewBadgeProperties =
        std::make_shared<Korv::BuildingPreviewBadgeProperties>(dict, key(BuildingPreviewBadgesBaseKey));
    _ratingRequesterProperties =
        std::make_shared<Korv::RatingRequesterProperties>(dict, key(RatingRequesterPropertiesBaseKey));
    _gameSparksProperties = std::make_shared<Korv::GameSparksProperties>(dict, key(GameSparksPropertiesBaseKey));
    _weeklyChallengesEventProperties = std::make_shared<Korv::WeeklyChallengesEventProperties>(
        dict, key(WeeklyChallengesEventPropertiesBaseKey), *this);
    _treasureChestContent2Properties = std::make_shared<Korv::TreasureChestContent2Properties>(
        dict, key(TreasureChestContent2PropertiesBaseKey), *this);
    _treasureChestContent3Properties = std::make_shared<Korv::TreasureChestContent3Properties>(
        dict, key(TreasureChestContent3PropertiesBaseKey), *this);
    _deepLinkRewardProperties = ObjectsOfType<Korv::DeepLinkRewardProperties>(DeepLinkRewardPropertiesTypeKey);
    _allWalkerProperties = ObjectsOfType<WalkerProperties>(WalkerPropertiesTypeKey);
    _hudVideoButtonProperties =
        std::make_shared<Korv::HUDVideoButtonProperties>(dict, key(Korv::HUDVideoButtonProperties::PropertiesBaseKey));
    _allIslandProperties = ObjectsOfType<IslandProperties>(IslandPropertiesTypeKey);
    _allCommercialBuildings = ObjectsOfType<BuildingProperties>(CommercialBuildingPropertiesTypeKey);
    _allCommunityBuildings = ObjectsOfType<BuildingProperties>(CommunityBuildingPropertiesTypeKey);
    _allDecorationBuildings = ObjectsOfType<BuildingProperties>(DecorationBuildingPropertiesTypeKey);
    _allLandmarkBuildings = ObjectsOfType<BuildingProperties>(LandmarkBuildingPropertiesTypeKey);
    _allResidentialBuildings = ObjectsOfType<BuildingProperties>(ResidentialBuildingPropertiesTypeKey);
    _allScenery = ObjectsOfType<SceneryProperties>(SceneryPropertiesTypeKey);
    _airshipPlatformProperties =
        std::make_shared<Korv::AirshipPlatformProperties>(dict, key(AirshipLandPlatformPropertiesBaseKey));
    _currenciesTraderBuildingProperties = std::make_shared<Korv::CurrenciesTraderBuildingProperties>(
        dict, key(CurrenciesTraderBuildingPropertiesBaseKey));
    for (const auto* list : {&_allCommercialBuildings, &_allCommunityBuildings, &_allDecorationBuildings,
                             &_allLandmarkBuildings, &_allResidentialBuildings}) {
        _allBuildingProperties.insert(_allBuildingProperties.end(), list->begin(), list->end());
    }
}

}  // namespace Korv
