#include "content/properties/Properties.h"

#include <typeinfo>
#include <unordered_map>

#include "content/properties/BalancingFactory.h"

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
#include "core/PerformanceMonitorProperties.h"
#include "core/TypeName.h"
#include "economy/CurrenciesTraderBuildingProperties.h"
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

namespace {

std::unique_ptr<PropertiesDictionary> WrapOverrides(const PropertiesTable& overrides) {
    return std::make_unique<PropertiesDictionary>(overrides);
}

}  // namespace

Properties::Properties(const PropertiesTable& overrides)
    : Properties(CombinedPropertiesDictionary::Create(PropertiesFileName, true, WrapOverrides(overrides))) {}

Properties::Properties(std::unique_ptr<CombinedPropertiesDictionary> propsDict) : _propsDict(std::move(propsDict)) {
    Build();
}

Properties::~Properties() = default;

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

std::shared_ptr<BaseProperties> Properties::GetPropertiesObject(std::string_view baseKey) {
    // A cached object is answered whatever kind is asked for: rebuilding it
    // would give a second object of the same class and break the identity
    // the lists rely on. The caller checks the kind.
    if (const auto* cached = _propertiesCache.Find(baseKey)) return *cached;
    if (!HasProperties(baseKey)) {
        Log::Error(Fmt("Properties object with base key '{0}' does not exist.", baseKey));
        return nullptr;
    }
    if (!_propsDict->HasKey(baseKey, TypeKey)) {
        Log::Error(Fmt("Properties object with base key '{0}' is missing 'type' field.", baseKey));
        return nullptr;
    }
    std::string key(baseKey);
    const std::string& type = _propsDict->GetValue(baseKey, TypeKey);
    std::shared_ptr<BaseProperties> object = Create(type, key);
    if (!object) return nullptr;
    _propertiesCache.Set(std::move(key), object);
    return object;
}

std::shared_ptr<BaseProperties> Properties::Create(const std::string& type, const std::string& baseKey) {
    BalancingFactory::Function make = BalancingFactoryTable().Find(type);
    if (!make) {
        Log::Error("Unknown type: " + baseKey + ".type = " + type);
        return nullptr;
    }
    return make(*_propsDict, *this, baseKey);
}

std::vector<std::string> Properties::GetBaseKeysWithType(std::string_view type) {
    if (const auto* keys = _keysByType.Find(type)) return *keys;
    std::vector<std::string> keys = _propsDict->GetBaseKeysByKeyValue(TypeKey, type);
    _keysByType.Set(std::string(type), keys);
    return keys;
}

void Properties::LogWrongKind(std::string_view baseKey, const BaseProperties& object, const std::string& wanted) {
    Log::Error(Fmt("Properties object with base key '{0}' is a {1}, not a {2}.", baseKey, PlainTypeName(typeid(object)),
                   wanted));
}

}  // namespace Korv
