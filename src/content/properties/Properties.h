#pragma once
// The root of the balancing data. Each play session builds one from the
// balancing file and the server overrides; it builds a fixed set of balancing
// objects in a fixed order and any other object on demand by its base key,
// reading the object's "type" entry to choose the class. Objects reached by
// base key are cached, so asking twice gives the same object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "core/OrderedMap.h"

namespace Korv {

class AboutYouProperties;
class AdMobInterstitialAdsProperties;
class AdMobVideoAdsProperties;
class AdProvidersShowChanceProperties;
class AirshipPlatformProperties;
class BuildingPreviewBadgeProperties;
class BuildingProperties;
class BuildingWarehouseProperties;
class CraneOfferManagerProperties;
class CrossPromoProperties;
class CurrenciesTraderBuildingProperties;
class CurrenciesTraderProperties;
class CurrencyConversionsProperties;
class CurrencyIapShopItemProperties;
class DailyRewardsProperties;
class DeepLinkRewardProperties;
class DiamondKeysCurrencyExchangeEventTriggerProperties;
class ExpansionCostProperties;
class FacebookProperties;
class FeatureFlagProperties;
class FishingEventProperties;
class FlyingStartDealProperties;
class FreeKeysRewarderProperties;
class FriendsManagerProperties;
class GameEventSequenceProperties;
class GameSparksProperties;
class GameStateProperties;
class GameTuneProperties;
class HUDVideoButtonProperties;
class IOSDeviceProperties;
class InterstitialAdsProperties;
class IslandConnectionGraphProperties;
class IslandProperties;
class IslandVisitingCurrencyProperties;
class KeyDealsProperties;
class NewsletterProperties;
class OneTimeOfferProperties;
class OngoingQuestsManagerProperties;
class PerformanceMonitorProperties;
class ProfitMultiplierProperties;
class QuestsManagerProperties;
class QuillonServerIAPSaleEventTriggerProperties;
class RatingRequesterProperties;
class SceneryProperties;
class StartingCurrenciesProperties;
class TemporaryGoldSubscriptionProperties;
class TreasureChestContent2Properties;
class TreasureChestContent3Properties;
class TreasureChestManagerProperties;
class VideoAdsProperties;
class WalkerBalloonSpawnerProperties;
class WalkerProperties;
class WeeklyChallengesEventProperties;
class WheelOfFortuneProperties;

class Properties {
public:
    static constexpr std::string_view PropertiesFileName = "korv5.objects.properties";
    static constexpr std::string_view TypeKey = "type";
    static constexpr std::string_view AllDailyQuestsQuestBaseKey = "allDailyQuestsQuest";

    // Base keys of the objects built directly.
    static constexpr std::string_view AdMobInterstitialAdsPropertiesBaseKey = "admobInterstitials";
    static constexpr std::string_view AdMobVideoAdsPropertiesBaseKey = "admobVideos";
    static constexpr std::string_view BuildingWarehousePropertiesBaseKey = "buildingWarehouse";
    static constexpr std::string_view CurrencyConversionsPropertiesBaseKey = "currencyConversions";
    static constexpr std::string_view DailyRewardsPropertiesBaseKey = "dailyRewards";
    static constexpr std::string_view ExpansionCostPropertiesBaseKey = "expansionCost";
    static constexpr std::string_view FeatureFlagPropertiesBaseKey = "featureFlags";
    static constexpr std::string_view FishingEventPropertiesBaseKey = "fishingEvent";
    static constexpr std::string_view FishingMinigamePropertiesBaseKey = "fishingMinigame";
    static constexpr std::string_view FishingQuestPropertiesBaseKey = "fishingQuest";
    static constexpr std::string_view FlyingStartDealPropertiesBaseKey = "flyingStartDeal";
    static constexpr std::string_view FriendsManagerPropertiesBaseKey = "friends";
    static constexpr std::string_view GameStatePropertiesBaseKey = "gameState";
    static constexpr std::string_view InterstitialAdsPropertiesBaseKey = "interstitialAds";
    static constexpr std::string_view IslandVisitingCurrencyBaseKey = "islandVisitingCurrency";
    static constexpr std::string_view KeyDealsPropertiesBaseKey = "keyDeals";
    static constexpr std::string_view NewsletterPropertiesBaseKey = "newsletter";
    static constexpr std::string_view OneTimeOfferBuildingPropertiesBaseKey = "oneTimeOfferBuilding";
    static constexpr std::string_view OneTimeOfferTreasureChestPropertiesBaseKey = "oneTimeOfferTreasureChest";
    static constexpr std::string_view OngoingQuestsManagerPropertiesBaseKey = "ongoingQuestsManager";
    static constexpr std::string_view TreasureChestManagerPropertiesBaseKey = "treasureChests";
    static constexpr std::string_view AdProvidersShowChancePropertiesKey = "adProvidersShowChance";
    static constexpr std::string_view VideoAds1PropertiesBaseKey = "videoAds1";
    static constexpr std::string_view VideoAds2PropertiesBaseKey = "videoAds2";
    static constexpr std::string_view VideoAds3PropertiesBaseKey = "videoAds3";
    static constexpr std::string_view WheelOfFortunePropertiesBaseKey = "wheelOfFortune";
    static constexpr std::string_view QuillonServerIAPSaleEventTriggerPropertiesBaseKey = "saleManager";
    static constexpr std::string_view DiamondKeysCurrencyExchangeEventTriggerPropertiesBaseKey =
        "diamondKeysCurrencyExchangeEventTrigger";
    static constexpr std::string_view CraneOfferManagerPropertiesBaseKey = "craneOfferManager";
    static constexpr std::string_view StartingCurrenciesPropertiesBaseKey = "startingCurrencies";
    static constexpr std::string_view StartingGoldAbTestPropertiesBaseKey = "startingGoldAbTest";
    static constexpr std::string_view WalkerBalloonSpawnerPropertiesBaseKey = "walkerBalloons";
    static constexpr std::string_view FreeKeysRewarderPropertiesBaseKey = "freeKeysRewarder";
    static constexpr std::string_view GameEventSequencePropertiesBaseKey = "gameEventSequence";
    static constexpr std::string_view GameTuneOneTimeOfferPropertiesBaseKey = "gameTuneOneTimeOffer";
    static constexpr std::string_view GameTuneShop2IAPStylePropertiesBaseKey = "gameTuneShop2IAPStyle";
    static constexpr std::string_view GameTuneTemporaryGoldSubscriptionBaseKey = "gameTuneTemporaryGoldSubscription";
    static constexpr std::string_view GameTuneChestContentPopupPropertiesBaseKey = "gameTuneChestContentPopup";
    static constexpr std::string_view PerformanceMonitorPropertiesBaseKey = "performanceMonitor";
    static constexpr std::string_view AboutYouPropertiesBaseKey = "aboutYou";
    static constexpr std::string_view CurrencyIapShopItemPropertiesBaseKey = "currencyIaps";
    static constexpr std::string_view CrossPromoPropertiesBaseKey = "crossPromo";
    static constexpr std::string_view CurrenciesTraderPropertiesBaseKey = "currenciesTrader";
    static constexpr std::string_view ProfitMultiplierPropertiesBaseKey = "profitMultiplier";
    static constexpr std::string_view TemporaryGoldSubscriptionPropertiesBaseKey = "temporaryGoldSubscription";
    static constexpr std::string_view IOSDevicePropertiesBaseKey = "IOSDevice";
    static constexpr std::string_view FacebookPropertiesBaseKey = "facebook";
    static constexpr std::string_view BuildingPreviewBadgesBaseKey = "buildingPreviewBadges";
    static constexpr std::string_view RatingRequesterPropertiesBaseKey = "ratingRequester";
    static constexpr std::string_view GameSparksPropertiesBaseKey = "gameSparks";
    static constexpr std::string_view WeeklyChallengesEventPropertiesBaseKey = "weeklyChallengesEvent";
    static constexpr std::string_view TreasureChestContent2PropertiesBaseKey = "treasureChestContent2";
    static constexpr std::string_view TreasureChestContent3PropertiesBaseKey = "treasureChestContent3";
    static constexpr std::string_view AirshipLandPlatformPropertiesBaseKey = "AirshipLandPlatform";
    static constexpr std::string_view CurrenciesTraderBuildingPropertiesBaseKey = "currenciesTraderBuilding";
    // Base keys other features ask for by name.
    static constexpr std::string_view ExpansionSignPropertiesBaseKey = "BuySign";
    static constexpr std::string_view ExpansionChestPropertiesBaseKey = "ExpansionChest";
    static constexpr std::string_view SilverKeyWalkerBalloonPropertiesBaseKey = "silverKeyBalloon";
    static constexpr std::string_view PresentWalkerBalloonPropertiesBaseKey = "presentBalloon";

    // Type values of the objects built on demand.
    static constexpr std::string_view AirshipPlatformPropertiesTypeKey = "airshipPlatform";
    static constexpr std::string_view CommercialBuildingPropertiesTypeKey = "commercial";
    static constexpr std::string_view CommunityBuildingPropertiesTypeKey = "community";
    static constexpr std::string_view CraneOfferCurrencyPropertiesTypeKey = "craneOfferCurrency";
    static constexpr std::string_view CraneOfferIAPPropertiesTypeKey = "craneOfferIAP";
    static constexpr std::string_view CurrenciesTraderBuildingPropertiesTypeKey = "currenciesTraderBuilding";
    static constexpr std::string_view CurrencyConversionPropertiesTypeKey = "currencyConversion";
    static constexpr std::string_view CurrencyConversionAlternativePropertiesTypeKey = "currencyConversionAlternative";
    static constexpr std::string_view DailyQuestPropertiesTypeKey = "dailyQuest";
    static constexpr std::string_view DailyRewardStreakPropertiesTypeKey = "dailyRewardStreak";
    static constexpr std::string_view DecorationBuildingPropertiesTypeKey = "decoration";
    static constexpr std::string_view DeepLinkRewardPropertiesTypeKey = "deepLinkReward";
    static constexpr std::string_view ExpansionChestPropertiesTypeKey = "expansionChest";
    static constexpr std::string_view ExpansionSignPropertiesTypeKey = "expansionSign";
    static constexpr std::string_view IslandPropertiesTypeKey = "island";
    static constexpr std::string_view IslandConnectionPropertiesTypeKey = "islandConnection";
    static constexpr std::string_view LandmarkBuildingPropertiesTypeKey = "landmark";
    static constexpr std::string_view LevelPropertiesTypeKey = "level";
    static constexpr std::string_view OngoingQuestPropertiesTypeKey = "ongoingQuest";
    static constexpr std::string_view QuestGroupPropertiesTypeKey = "questGroup";
    static constexpr std::string_view ResidentialBuildingPropertiesTypeKey = "residential";
    static constexpr std::string_view RoadPropertiesTypeKey = "road";
    static constexpr std::string_view SceneryPropertiesTypeKey = "scenery";
    static constexpr std::string_view TreasureChestPropertiesTypeKey = "treasureChest";
    static constexpr std::string_view WalkerPropertiesTypeKey = "walker";
    static constexpr std::string_view WalkerBalloonPropertiesTypeKey = "walkerBalloon";
    static constexpr std::string_view WalkerBalloonGroupPropertiesTypeKey = "walkerBalloonGroup";
    static constexpr std::string_view WeeklyChallengeQuestPropertiesTypeKey = "weeklyChallenge";
    static constexpr std::string_view WeeklyChallengesEventWeekBuildingPropertiesTypeKey =
        "weeklyChallengesEventWeekBuilding";
    static constexpr std::string_view WeeklyChallengesEventWeekCurrencyPropertiesTypeKey =
        "weeklyChallengesEventWeekCurrency";
    static constexpr std::string_view WeeklyChallengesEventWeekTreasureChestPropertiesTypeKey =
        "weeklyChallengesEventWeekTreasureChest";
    static constexpr std::string_view WheelOfFortunePresentEventStreakPropertiesTypeKey =
        "wheelOfFortunePresentEventStreak";
    static constexpr std::string_view WheelOfFortuneStreakPropertiesTypeKey = "wheelOfFortuneStreak";

    // Loads the packaged balancing file with the overrides (full key ->
    // value; remote configuration already laid over the web API's). A
    // repeated key in the file throws DuplicatePropertyKeyError.
    explicit Properties(const PropertiesTable& overrides);
    // Builds from a table made elsewhere (a downloaded or generated text).
    explicit Properties(std::unique_ptr<CombinedPropertiesDictionary> propsDict);
    ~Properties();
    Properties(const Properties&) = delete;
    Properties& operator=(const Properties&) = delete;

    // The balancing object of a base key as T, built through the type's
    // class and cached, or null: the base key is missing, has no "type", has
    // a type no class is known for, or its object is not a T (each logged).
    template <typename T>
    std::shared_ptr<T> GetProperties(std::string_view baseKey);
    // One entry per base key, in order; null where a key failed.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetProperties(const std::vector<std::string>& baseKeys);

    bool HasProperties(std::string_view baseKey) const { return _propsDict->HasBaseKey(baseKey); }
    const CombinedPropertiesDictionary& PropsDict() const { return *_propsDict; }

    const std::shared_ptr<Korv::AdMobInterstitialAdsProperties>& AdMobInterstitialAdsProperties() const {
        return _adMobInterstitialAdsProperties;
    }
    const std::shared_ptr<Korv::AdMobVideoAdsProperties>& AdMobVideoAdsProperties() const {
        return _adMobVideoAdsProperties;
    }
    const std::shared_ptr<Korv::BuildingWarehouseProperties>& BuildingWarehouseProperties() const {
        return _buildingWarehouseProperties;
    }
    const std::shared_ptr<Korv::CurrencyConversionsProperties>& CurrencyConversionsProperties() const {
        return _currencyConversionsProperties;
    }
    const std::shared_ptr<Korv::DailyRewardsProperties>& DailyRewardsProperties() const {
        return _dailyRewardsProperties;
    }
    const std::shared_ptr<Korv::ExpansionCostProperties>& ExpansionCostProperties() const {
        return _expansionCostProperties;
    }
    const std::shared_ptr<Korv::FeatureFlagProperties>& FeatureFlagProperties() const { return _featureFlagProperties; }
    const std::shared_ptr<Korv::FishingEventProperties>& FishingEventProperties() const {
        return _fishingEventProperties;
    }
    const std::shared_ptr<Korv::FlyingStartDealProperties>& FlyingStartDealProperties() const {
        return _flyingStartDealProperties;
    }
    const std::shared_ptr<Korv::FriendsManagerProperties>& FriendsManagerProperties() const {
        return _friendsManagerProperties;
    }
    const std::shared_ptr<Korv::GameStateProperties>& GameStateProperties() const { return _gameStateProperties; }
    const std::shared_ptr<Korv::InterstitialAdsProperties>& InterstitialAdsProperties() const {
        return _interstitialAdsProperties;
    }
    const std::shared_ptr<Korv::IslandConnectionGraphProperties>& IslandConnectionGraphProperties() const {
        return _islandConnectionGraphProperties;
    }
    const std::shared_ptr<Korv::IslandVisitingCurrencyProperties>& IslandVisitingCurrencyProperties() const {
        return _islandVisitingCurrencyProperties;
    }
    const std::shared_ptr<Korv::KeyDealsProperties>& KeyDealsProperties() const { return _keyDealsProperties; }
    const std::shared_ptr<Korv::NewsletterProperties>& NewsletterProperties() const { return _newsletterProperties; }
    const std::shared_ptr<Korv::OneTimeOfferProperties>& OneTimeOfferProperties() const {
        return _oneTimeOfferProperties;
    }
    const std::shared_ptr<Korv::OngoingQuestsManagerProperties>& OngoingQuestsManagerProperties() const {
        return _ongoingQuestsManagerProperties;
    }
    const std::shared_ptr<Korv::QuestsManagerProperties>& QuestsManagerProperties() const {
        return _questsManagerProperties;
    }
    const std::shared_ptr<Korv::TreasureChestManagerProperties>& TreasureChestManagerProperties() const {
        return _treasureChestManagerProperties;
    }
    const std::shared_ptr<Korv::AdProvidersShowChanceProperties>& AdProvidersShowChanceProperties() const {
        return _adProvidersShowChanceProperties;
    }
    const std::shared_ptr<Korv::VideoAdsProperties>& VideoAds1Properties() const { return _videoAds1Properties; }
    const std::shared_ptr<Korv::VideoAdsProperties>& VideoAds2Properties() const { return _videoAds2Properties; }
    const std::shared_ptr<Korv::VideoAdsProperties>& VideoAds3Properties() const { return _videoAds3Properties; }
    const std::shared_ptr<Korv::WheelOfFortuneProperties>& WheelOfFortuneProperties() const {
        return _wheelOfFortuneProperties;
    }
    const std::shared_ptr<Korv::QuillonServerIAPSaleEventTriggerProperties>&
    QuillonServerIAPSaleEventTriggerProperties() const {
        return _quillonServerIAPSaleEventTriggerProperties;
    }
    const std::shared_ptr<Korv::DiamondKeysCurrencyExchangeEventTriggerProperties>&
    DiamondKeysCurrencyExchangeEventTriggerProperties() const {
        return _diamondKeysCurrencyExchangeEventTriggerProperties;
    }
    const std::shared_ptr<Korv::CraneOfferManagerProperties>& CraneManagerOfferProperties() const {
        return _craneManagerOfferProperties;
    }
    const std::shared_ptr<Korv::StartingCurrenciesProperties>& StartingCurrenciesProperties() const {
        return _startingCurrenciesProperties;
    }
    const std::shared_ptr<Korv::WalkerBalloonSpawnerProperties>& WalkerBalloonSpawnerProperties() const {
        return _walkerBalloonSpawnerProperties;
    }
    const std::shared_ptr<Korv::FreeKeysRewarderProperties>& FreeKeysRewarderProperties() const {
        return _freeKeysRewarderProperties;
    }
    const std::shared_ptr<Korv::GameEventSequenceProperties>& GameEventSequenceProperties() const {
        return _gameEventSequenceProperties;
    }
    const std::shared_ptr<Korv::GameTuneProperties>& GameTuneProperties() const { return _gameTuneProperties; }
    const std::shared_ptr<Korv::PerformanceMonitorProperties>& PerformanceMonitorProperties() const {
        return _performanceMonitorProperties;
    }
    const std::shared_ptr<Korv::AboutYouProperties>& AboutYouProperties() const { return _aboutYouProperties; }
    const std::shared_ptr<Korv::CurrencyIapShopItemProperties>& CurrencyIapShopItemProperties() const {
        return _currencyIapShopItemProperties;
    }
    const std::shared_ptr<Korv::CrossPromoProperties>& CrossPromoProperties() const { return _crossPromoProperties; }
    const std::shared_ptr<Korv::CurrenciesTraderProperties>& CurrenciesTraderProperties() const {
        return _currenciesTraderProperties;
    }
    const std::shared_ptr<Korv::ProfitMultiplierProperties>& ProfitMultiplierProperties() const {
        return _profitMultiplierProperties;
    }
    const std::shared_ptr<Korv::TemporaryGoldSubscriptionProperties>& TemporaryGoldSubscriptionProperties() const {
        return _temporaryGoldSubscriptionProperties;
    }
    const std::shared_ptr<Korv::IOSDeviceProperties>& IOSDeviceProperties() const { return _iosDeviceProperties; }
    const std::shared_ptr<Korv::FacebookProperties>& FacebookProperties() const { return _facebookProperties; }
    const std::shared_ptr<Korv::BuildingPreviewBadgeProperties>& BuildingPreviewBadgeProperties() const {
        return _buildingPreviewBadgeProperties;
    }
    const std::shared_ptr<Korv::RatingRequesterProperties>& RatingRequesterProperties() const {
        return _ratingRequesterProperties;
    }
    const std::shared_ptr<Korv::GameSparksProperties>& GameSparksProperties() const { return _gameSparksProperties; }
    const std::shared_ptr<Korv::WeeklyChallengesEventProperties>& WeeklyChallengesEventProperties() const {
        return _weeklyChallengesEventProperties;
    }
    const std::shared_ptr<Korv::TreasureChestContent2Properties>& TreasureChestContent2Properties() const {
        return _treasureChestContent2Properties;
    }
    const std::shared_ptr<Korv::TreasureChestContent3Properties>& TreasureChestContent3Properties() const {
        return _treasureChestContent3Properties;
    }
    const std::vector<std::shared_ptr<Korv::DeepLinkRewardProperties>>& DeepLinkRewardProperties() const {
        return _deepLinkRewardProperties;
    }
    const std::vector<std::shared_ptr<Korv::WalkerProperties>>& AllWalkerProperties() const {
        return _allWalkerProperties;
    }
    const std::shared_ptr<Korv::HUDVideoButtonProperties>& HUDVideoButtonProperties() const {
        return _hudVideoButtonProperties;
    }
    const std::vector<std::shared_ptr<Korv::IslandProperties>>& AllIslandProperties() const {
        return _allIslandProperties;
    }
    const std::vector<std::shared_ptr<Korv::BuildingProperties>>& AllCommercialBuildings() const {
        return _allCommercialBuildings;
    }
    const std::vector<std::shared_ptr<Korv::BuildingProperties>>& AllCommunityBuildings() const {
        return _allCommunityBuildings;
    }
    const std::vector<std::shared_ptr<Korv::BuildingProperties>>& AllDecorationBuildings() const {
        return _allDecorationBuildings;
    }
    const std::vector<std::shared_ptr<Korv::BuildingProperties>>& AllLandmarkBuildings() const {
        return _allLandmarkBuildings;
    }
    const std::vector<std::shared_ptr<Korv::BuildingProperties>>& AllResidentialBuildings() const {
        return _allResidentialBuildings;
    }
    const std::vector<std::shared_ptr<Korv::SceneryProperties>>& AllScenery() const { return _allScenery; }
    const std::shared_ptr<Korv::AirshipPlatformProperties>& AirshipPlatformProperties() const {
        return _airshipPlatformProperties;
    }
    const std::shared_ptr<Korv::CurrenciesTraderBuildingProperties>& CurrenciesTraderBuildingProperties() const {
        return _currenciesTraderBuildingProperties;
    }
    const std::vector<std::shared_ptr<Korv::BuildingProperties>>& AllBuildingProperties() const {
        return _allBuildingProperties;
    }

private:
    std::shared_ptr<BaseProperties> GetPropertiesObject(std::string_view baseKey);
    std::shared_ptr<BaseProperties> Create(const std::string& type, const std::string& baseKey);
    // The base keys whose "type" is type, in the table's base-key order;
    // computed once per type value.
    std::vector<std::string> GetBaseKeysWithType(std::string_view type);
    template <typename T>
    std::vector<std::shared_ptr<T>> ObjectsOfType(std::string_view type) {
        return GetProperties<T>(GetBaseKeysWithType(type));
    }
    static void LogWrongKind(std::string_view baseKey, const BaseProperties& object, const std::string& wanted);
    // The fixed objects, in their fixed order; defined with the list of
    // every feature (game/PropertiesConstruction.cpp).
    void Build();

    std::unique_ptr<CombinedPropertiesDictionary> _propsDict;
    OrderedMap<std::string, std::shared_ptr<BaseProperties>> _propertiesCache;
    OrderedMap<std::string, std::vector<std::string>> _keysByType;

    std::shared_ptr<Korv::AdMobInterstitialAdsProperties> _adMobInterstitialAdsProperties;
    std::shared_ptr<Korv::AdMobVideoAdsProperties> _adMobVideoAdsProperties;
    std::shared_ptr<Korv::BuildingWarehouseProperties> _buildingWarehouseProperties;
    std::shared_ptr<Korv::CurrencyConversionsProperties> _currencyConversionsProperties;
    std::shared_ptr<Korv::DailyRewardsProperties> _dailyRewardsProperties;
    std::shared_ptr<Korv::ExpansionCostProperties> _expansionCostProperties;
    std::shared_ptr<Korv::FeatureFlagProperties> _featureFlagProperties;
    std::shared_ptr<Korv::FishingEventProperties> _fishingEventProperties;
    std::shared_ptr<Korv::FlyingStartDealProperties> _flyingStartDealProperties;
    std::shared_ptr<Korv::FriendsManagerProperties> _friendsManagerProperties;
    std::shared_ptr<Korv::GameStateProperties> _gameStateProperties;
    std::shared_ptr<Korv::InterstitialAdsProperties> _interstitialAdsProperties;
    std::shared_ptr<Korv::IslandConnectionGraphProperties> _islandConnectionGraphProperties;
    std::shared_ptr<Korv::IslandVisitingCurrencyProperties> _islandVisitingCurrencyProperties;
    std::shared_ptr<Korv::KeyDealsProperties> _keyDealsProperties;
    std::shared_ptr<Korv::NewsletterProperties> _newsletterProperties;
    std::shared_ptr<Korv::OneTimeOfferProperties> _oneTimeOfferProperties;
    std::shared_ptr<Korv::OngoingQuestsManagerProperties> _ongoingQuestsManagerProperties;
    std::shared_ptr<Korv::QuestsManagerProperties> _questsManagerProperties;
    std::shared_ptr<Korv::TreasureChestManagerProperties> _treasureChestManagerProperties;
    std::shared_ptr<Korv::AdProvidersShowChanceProperties> _adProvidersShowChanceProperties;
    std::shared_ptr<Korv::VideoAdsProperties> _videoAds1Properties;
    std::shared_ptr<Korv::VideoAdsProperties> _videoAds2Properties;
    std::shared_ptr<Korv::VideoAdsProperties> _videoAds3Properties;
    std::shared_ptr<Korv::WheelOfFortuneProperties> _wheelOfFortuneProperties;
    std::shared_ptr<Korv::QuillonServerIAPSaleEventTriggerProperties> _quillonServerIAPSaleEventTriggerProperties;
    std::shared_ptr<Korv::DiamondKeysCurrencyExchangeEventTriggerProperties>
        _diamondKeysCurrencyExchangeEventTriggerProperties;
    std::shared_ptr<Korv::CraneOfferManagerProperties> _craneManagerOfferProperties;
    std::shared_ptr<Korv::StartingCurrenciesProperties> _startingCurrenciesProperties;
    std::shared_ptr<Korv::WalkerBalloonSpawnerProperties> _walkerBalloonSpawnerProperties;
    std::shared_ptr<Korv::FreeKeysRewarderProperties> _freeKeysRewarderProperties;
    std::shared_ptr<Korv::GameEventSequenceProperties> _gameEventSequenceProperties;
    std::shared_ptr<Korv::GameTuneProperties> _gameTuneProperties;
    std::shared_ptr<Korv::PerformanceMonitorProperties> _performanceMonitorProperties;
    std::shared_ptr<Korv::AboutYouProperties> _aboutYouProperties;
    std::shared_ptr<Korv::CurrencyIapShopItemProperties> _currencyIapShopItemProperties;
    std::shared_ptr<Korv::CrossPromoProperties> _crossPromoProperties;
    std::shared_ptr<Korv::CurrenciesTraderProperties> _currenciesTraderProperties;
    std::shared_ptr<Korv::ProfitMultiplierProperties> _profitMultiplierProperties;
    std::shared_ptr<Korv::TemporaryGoldSubscriptionProperties> _temporaryGoldSubscriptionProperties;
    std::shared_ptr<Korv::IOSDeviceProperties> _iosDeviceProperties;
    std::shared_ptr<Korv::FacebookProperties> _facebookProperties;
    std::shared_ptr<Korv::BuildingPreviewBadgeProperties> _buildingPreviewBadgeProperties;
    std::shared_ptr<Korv::RatingRequesterProperties> _ratingRequesterProperties;
    std::shared_ptr<Korv::GameSparksProperties> _gameSparksProperties;
    std::shared_ptr<Korv::WeeklyChallengesEventProperties> _weeklyChallengesEventProperties;
    std::shared_ptr<Korv::TreasureChestContent2Properties> _treasureChestContent2Properties;
    std::shared_ptr<Korv::TreasureChestContent3Properties> _treasureChestContent3Properties;
    std::vector<std::shared_ptr<Korv::DeepLinkRewardProperties>> _deepLinkRewardProperties;
    std::vector<std::shared_ptr<Korv::WalkerProperties>> _allWalkerProperties;
    std::shared_ptr<Korv::HUDVideoButtonProperties> _hudVideoButtonProperties;
    std::vector<std::shared_ptr<Korv::IslandProperties>> _allIslandProperties;
    std::vector<std::shared_ptr<Korv::BuildingProperties>> _allCommercialBuildings;
    std::vector<std::shared_ptr<Korv::BuildingProperties>> _allCommunityBuildings;
    std::vector<std::shared_ptr<Korv::BuildingProperties>> _allDecorationBuildings;
    std::vector<std::shared_ptr<Korv::BuildingProperties>> _allLandmarkBuildings;
    std::vector<std::shared_ptr<Korv::BuildingProperties>> _allResidentialBuildings;
    std::vector<std::shared_ptr<Korv::SceneryProperties>> _allScenery;
    std::shared_ptr<Korv::AirshipPlatformProperties> _airshipPlatformProperties;
    std::shared_ptr<Korv::CurrenciesTraderBuildingProperties> _currenciesTraderBuildingProperties;
    std::vector<std::shared_ptr<Korv::BuildingProperties>> _allBuildingProperties;
};

template <typename T>
std::shared_ptr<T> Properties::GetProperties(std::string_view baseKey) {
    std::shared_ptr<BaseProperties> object = GetPropertiesObject(baseKey);
    if (!object) return nullptr;
    if (auto typed = std::dynamic_pointer_cast<T>(object)) return typed;
    LogWrongKind(baseKey, *object, PropertyTypeName<T>());
    return nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> Properties::GetProperties(const std::vector<std::string>& baseKeys) {
    std::vector<std::shared_ptr<T>> objects;
    objects.reserve(baseKeys.size());
    for (const std::string& baseKey : baseKeys) objects.push_back(GetProperties<T>(baseKey));
    return objects;
}

}  // namespace Korv
