#include "economy/GameStats.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analytics/Analytics.h"
#include "backend/FacebookManager.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "core/AntiCheatDateTime.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "shop/Korv5StoreProduct.h"

namespace Korv {

// One stored key: how it is read into its member and written back. The
// table below lists every key in the order it is read and written.
struct GameStats::Field {
    const char* key;
    std::function<void(GameStats&, const StorageDictionary&)> read;
    std::function<void(const GameStats&, const StorageDictionary&)> write;
};

namespace {

CurrenciesPtr ReadCurrencies(const StorageDictionary& s, const char* key) {
    if (!s.Contains(key)) return std::make_shared<Currencies>();
    return std::make_shared<Currencies>(s.GetStorageDict(key));
}

}  // namespace

const std::vector<GameStats::Field>& GameStats::Fields() {
    using Field = GameStats::Field;
    auto Int = [](const char* key, std::int32_t GameStats::*m) {
        return Field{key, [key, m](GameStats& g, const StorageDictionary& s) { g.*m = s.Get<std::int32_t>(key, 0); },
                     [key, m](const GameStats& g, const StorageDictionary& s) { s.Set(key, g.*m); }};
    };
    auto Tracked = [](const char* key, TrackedIntProperty GameStats::*m) {
        return Field{key,
                     [key, m](GameStats& g, const StorageDictionary& s) {
                         (g.*m).UpdateValue(s.Get<std::int32_t>(key, 0));
                     },
                     [key, m](const GameStats& g, const StorageDictionary& s) { s.Set(key, (g.*m).Value()); }};
    };
    auto TrackedMap = [](const char* key, TrackedDictionaryIntProperty GameStats::*m) {
        return Field{key,
                     [key, m](GameStats& g, const StorageDictionary& s) {
                         // Absent stays absent until saved, so a new save keeps the table's order.
                         g.*m = s.Contains(key) ? TrackedDictionaryIntProperty(s.GetDictionary<std::int32_t>(key))
                                                : TrackedDictionaryIntProperty();
                     },
                     [key, m](const GameStats& g, const StorageDictionary& s) { s.Set(key, (g.*m).ToDictionary()); }};
    };
    auto TrackedCurrencies = [](const char* key, TrackedCurrenciesProperty GameStats::*m) {
        return Field{key,
                     [key, m](GameStats& g, const StorageDictionary& s) { (g.*m).UpdateValue(ReadCurrencies(s, key)); },
                     [key, m](const GameStats& g, const StorageDictionary& s) { s.Set(key, (g.*m).Value()); }};
    };
    auto Plain = [](const char* key, CurrenciesPtr GameStats::*m) {
        return Field{key, [key, m](GameStats& g, const StorageDictionary& s) { g.*m = ReadCurrencies(s, key); },
                     [key, m](const GameStats& g, const StorageDictionary& s) { s.Set(key, g.*m); }};
    };
    auto TrackedDecimal = [](const char* key, TrackedDecimalProperty GameStats::*m) {
        return Field{key,
                     [key, m](GameStats& g, const StorageDictionary& s) {
                         (g.*m).UpdateValue(s.Get<Decimal>(key, Decimal::Zero));
                     },
                     [key, m](const GameStats& g, const StorageDictionary& s) { s.Set(key, (g.*m).Value()); }};
    };
    static const std::vector<Field> fields{
        Int(GameStats::NumberOfVideosWatchedKey, &GameStats::_numberOfVideosWatched),
        Int(GameStats::NumberOfVideosOpenedKey, &GameStats::_numberOfVideosOpened),
        Int(GameStats::NumberOfVideosClickedKey, &GameStats::_numberOfVideosClicked),
        Int(GameStats::NumberOfVideosCanceledKey, &GameStats::_numberOfVideosCanceled),
        Int(GameStats::NumberOfInterstitialsWatchedKey, &GameStats::_numberOfInterstitialsWatched),
        Int(GameStats::NumberOfInterstitialsOpenedKey, &GameStats::_numberOfInterstitialsOpened),
        Int(GameStats::NumberOfInterstitialsClickedKey, &GameStats::_numberOfInterstitialsClicked),
        Tracked(GameStats::TimesCollectedKey, &GameStats::_timesCollected),
        Tracked(GameStats::NumberOfUpgradesKey, &GameStats::_numberOfUpgrades),
        Tracked(GameStats::NumberOfLevel10UpgradesKey, &GameStats::_numberOfLevel10Upgrades),
        Tracked(GameStats::TotalNumberOfBuildingsBuiltKey, &GameStats::_totalNumberOfBuildingsBuilt),
        Tracked(GameStats::TotalNumberOfRareBuildingsBuiltKey, &GameStats::_totalNumberOfRareBuildingsBuilt),
        Tracked(GameStats::TotalNumberOfBuildingsBuiltOnGrassKey, &GameStats::_totalNumberOfBuildingsBuiltOnGrass),
        Tracked(GameStats::TotalNumberOfBuildingsBuiltOnBeachKey, &GameStats::_totalNumberOfBuildingsBuiltOnBeach),
        Tracked(GameStats::TotalNumberOfBuildingsBuiltOnWaterKey, &GameStats::_totalNumberOfBuildingsBuiltOnWater),
        Tracked(GameStats::TotalNumberOfBuildingsBuiltOnSandKey, &GameStats::_totalNumberOfBuildingsBuiltOnSand),
        Tracked(GameStats::TotalNumberOfBuildingsBuiltOnRockKey, &GameStats::_totalNumberOfBuildingsBuiltOnRock),
        Tracked(GameStats::TotalNumberOfBuildingsBuiltOnMudKey, &GameStats::_totalNumberOfBuildingsBuiltOnMud),
        Tracked(GameStats::TotalNumberOfBuildingsBuiltOnSnowKey, &GameStats::_totalNumberOfBuildingsBuiltOnSnow),
        Tracked(GameStats::TotalNumberOfCommercialBuildingsBuiltKey, &GameStats::_totalNumberOfCommercialBuildingsBuilt),
        Tracked(GameStats::TotalNumberOfResidentialBuildingsBuiltKey, &GameStats::_totalNumberOfResidentialBuildingsBuilt),
        Tracked(GameStats::TotalNumberOfCommunityBuildingsBuiltKey, &GameStats::_totalNumberOfCommunityBuildingsBuilt),
        Tracked(GameStats::TotalNumberOfDecorationBuildingsBuiltKey, &GameStats::_totalNumberOfDecorationBuildingsBuilt),
        TrackedMap(GameStats::TotalBuildCountPerBuildingKey, &GameStats::_totalBuildCountPerBuilding),
        Tracked(GameStats::NumberOfRoadsBuiltKey, &GameStats::_numberOfRoadsBuilt),
        TrackedCurrencies(GameStats::TotalCurrenciesEarnedKey, &GameStats::_totalCurrenciesEarned),
        Plain(GameStats::CurrenciesEarnedWalkerBalloonsKey, &GameStats::_currenciesEarnedWalkerBalloons),
        Plain(GameStats::CurrenciesEarnedWheelOfFortuneKey, &GameStats::_currenciesEarnedWheelOfFortune),
        Plain(GameStats::CurrenciesEarnedCurrencyConversionsKey, &GameStats::_currenciesEarnedCurrencyConversions),
        Plain(GameStats::CurrenciesEarnedExpansionChestsKey, &GameStats::_currenciesEarnedExpansionChests),
        Plain(GameStats::CurrenciesEarnedUpgradesKey, &GameStats::_currenciesEarnedUpgrades),
        Plain(GameStats::CurrenciesEarnedFriendIslandVisitingKey, &GameStats::_currenciesEarnedFriendIslandVisiting),
        TrackedCurrencies(GameStats::TotalCurrenciesSpentKey, &GameStats::_totalCurrenciesSpent),
        Plain(GameStats::CurrenciesSpentMoreCashGoldPopupKey, &GameStats::_currenciesSpentMoreCashGoldPopup),
        Plain(GameStats::CurrenciesSpentExpansionsKey, &GameStats::_currenciesSpentExpansions),
        Plain(GameStats::CurrenciesSpentWheelOfFortuneKey, &GameStats::_currenciesSpentWheelOfFortune),
        Plain(GameStats::CurrenciesSpentCurrencyConversionsKey, &GameStats::_currenciesSpentCurrencyConversions),
        Plain(GameStats::CurrenciesSpentInstantBuildKey, &GameStats::_currenciesSpentInstantBuild),
        Plain(GameStats::CurrenciesSpentCraneHireKey, &GameStats::_currenciesSpentCraneHire),
        Plain(GameStats::CurrenciesSpentInstantUpgradesKey, &GameStats::_currenciesSpentInstantUpgrades),
        Plain(GameStats::CurrenciesSpentSpeedupsKey, &GameStats::_currenciesSpentSpeedups),
        Plain(GameStats::CurrenciesSpentBuildSpeedupsKey, &GameStats::_currenciesSpentBuildSpeedups),
        Plain(GameStats::CurrenciesSpentUpgradeSpeedupsKey, &GameStats::_currenciesSpentUpgradeSpeedups),
        Plain(GameStats::CurrenciesSpentAirshipSpeedupsKey, &GameStats::_currenciesSpentAirshipSpeedups),
        Plain(GameStats::CurrenciesSpentDemolishSpeedupsKey, &GameStats::_currenciesSpentDemolishSpeedups),
        Plain(GameStats::CurrenciesSpentGoldBuildingsKey, &GameStats::_currenciesSpentGoldBuildings),
        Plain(GameStats::CurrenciesSpentCashBuildingsKey, &GameStats::_currenciesSpentCashBuildings),
        Plain(GameStats::CurrenciesSpentSilverChestsKey, &GameStats::_currenciesSpentSilverChests),
        Plain(GameStats::CurrenciesSpentGoldChestsKey, &GameStats::_currenciesSpentGoldChests),
        Plain(GameStats::CurrenciesSpentPlatinumChestsKey, &GameStats::_currenciesSpentPlatinumChests),
        Tracked(GameStats::NumberOfIAPTabsOpenedKey, &GameStats::_numberOfIAPTabsOpened),
        Tracked(GameStats::NumberOfGoldPackagesBoughtKey, &GameStats::_numberOfGoldPackagesBought),
        Tracked(GameStats::NumberOfIAPsConsumedKey, &GameStats::_numberOfIAPsConsumed),
        TrackedDecimal(GameStats::AmountOfMoneySpentKey, &GameStats::_amountOfMoneySpent),
        Tracked(GameStats::NumberOfCurrencyMenuWatchedKey, &GameStats::_numberOfCurrencyMenuWatched),
        Tracked(GameStats::IAPsViewedKey, &GameStats::_iAPsViewed),
        Tracked(GameStats::NumberOfExpansionsPurchasedKey, &GameStats::_numberOfExpansionsPurchased),
        Int(GameStats::NumberOfExpansionsPurchasedWithGoldKey, &GameStats::_numberOfExpansionsPurchasedWithGold),
        Int(GameStats::NumberOfExpansionsPurchasedWithCashKey, &GameStats::_numberOfExpansionsPurchasedWithCash),
        Tracked(GameStats::NumberOfIslandsUnlockedKey, &GameStats::_numberOfIslandsUnlocked),
        Int(GameStats::IslandVisitingCountKey, &GameStats::_islandVisitingCount),
        TrackedMap(GameStats::IslandVisitingCountPerSourceKey, &GameStats::_islandVisitingCountPerSource),
        Int(GameStats::IslandLikedCountKey, &GameStats::_islandLikedCount),
        Int(GameStats::IslandUnlikedCountKey, &GameStats::_islandUnlikedCount),
        Tracked(GameStats::WalkerBalloonsTappedCountKey, &GameStats::_walkerBalloonsTappedCount),
        TrackedMap(GameStats::WalkerBalloonsTappedCountPerSourceKey, &GameStats::_walkerBalloonsTappedCountPerSource),
        Int(GameStats::QuestsAcceptedKey, &GameStats::_questsAccepted),
        Int(GameStats::QuestsCompletedKey, &GameStats::_questsCompleted),
        Int(GameStats::QuestRewardsClaimedKey, &GameStats::_questRewardsClaimed),
        Tracked(GameStats::DailyQuestsCompletedTodayKey, &GameStats::_dailyQuestsCompletedToday),
        Tracked(GameStats::NumberOfWoodenChestsOpenedKey, &GameStats::_numberOfWoodenChestsOpened),
        Tracked(GameStats::NumberOfSilverChestsOpenedKey, &GameStats::_numberOfSilverChestsOpened),
        Tracked(GameStats::NumberOfGoldChestsOpenedKey, &GameStats::_numberOfGoldChestsOpened),
        Tracked(GameStats::NumberOfPlatinumChestsOpenedKey, &GameStats::_numberOfPlatinumChestsOpened),
        Int(GameStats::TreasureChestsPurchasedWithKeysKey, &GameStats::_treasureChestsPurchasedWithKeys),
        Int(GameStats::TreasureChestsPurchasedWithoutKeysKey, &GameStats::_treasureChestsPurchasedWithoutKeys),
        Int(GameStats::TutorialStepsReachedKey, &GameStats::_tutorialStepsReached),
        Int(GameStats::TutorialsStartedKey, &GameStats::_tutorialsStarted),
        Int(GameStats::TutorialsRestartedKey, &GameStats::_tutorialsRestarted),
        Int(GameStats::TutorialsFinishedKey, &GameStats::_tutorialsFinished),
        Int(GameStats::TutorialsStoppedKey, &GameStats::_tutorialsStopped),
        Tracked(GameStats::SpeedupsExecutedKey, &GameStats::_speedupsExecuted),
        Tracked(GameStats::DaysPlayedStreakKey, &GameStats::_daysPlayedStreak),
        Tracked(GameStats::NumberOfTimesPlayedKey, &GameStats::_numberOfTimesPlayed),
        Int(GameStats::NumberOfDaysPlayedKey, &GameStats::_numberOfDaysPlayed),
        Int(GameStats::NumberOfDailyBonusStreaksCompletedKey, &GameStats::_numberOfDailyBonusStreaksCompleted),
        Tracked(GameStats::NumberOfKeyDealsWithoutLandmarksPurchasedKey, &GameStats::_numberOfKeyDealsWithoutLandmarksPurchased),
        Int(GameStats::HighestFriendCountKey, &GameStats::_highestFriendCount),
        Tracked(GameStats::NumberOfFriendGiftsSentKey, &GameStats::_numberOfFriendGiftsSent),
        Int(GameStats::OneTimeOfferBuildingsPurchasedKey, &GameStats::_oneTimeOfferBuildingsPurchased),
        Int(GameStats::OneTimeOfferTreasureChestsPurchasedKey, &GameStats::_oneTimeOfferTreasureChestsPurchased),
    };
    return fields;
}

GameStats::GameStats(StorageDictionary storage, FacebookManager* facebookManager)
    : _storage(std::move(storage)), _facebookManager(facebookManager) {
    DateTime now = AntiCheatDateTime::UtcNow();
    _firstDateTimePlayed = _storage.GetDateTime(FirstDateTimePlayedKey, now);
    for (const auto& field : Fields()) field.read(*this, _storage);

    _numberOfTimesPlayed.Increment(1);
    Analytics::Session(1, _numberOfTimesPlayed.Value());

    _lastDatePlayed = _storage.GetDateTime(LastDatePlayedKey, _firstDateTimePlayed);
    DateTime today = now.Date();
    std::int32_t days = (today - _lastDatePlayed).Days();
    _lastDatePlayed = today;
    if (days > 0) {
        _isFirstSessionOfDay = true;
        ++_numberOfDaysPlayed;
        Analytics::DayPlayed();
        if (days == 1) {
            _daysPlayedStreak.Increment(1);
            Analytics::DaysPlayedStreak(_daysPlayedStreak.Value());
            return;
        }
    }
    if (days == 0) return;
    // A gap of two days or more, or a clock set back.
    _daysPlayedStreak.UpdateValue(0);
}

StorageDictionary GameStats::Serialize() const {
    _storage.Set(FirstDateTimePlayedKey, _firstDateTimePlayed);
    _storage.Set(LastDatePlayedKey, _lastDatePlayed);
    for (const auto& field : Fields()) field.write(*this, _storage);
    return _storage;
}

std::int64_t GameStats::TotalMinutesSinceCleanGame() const {
    double minutes = (AntiCheatDateTime::UtcNow() - _firstDateTimePlayed).TotalMinutes();
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(minutes)));
}

std::int64_t GameStats::TotalHoursSinceCleanGame() const {
    double hours = (AntiCheatDateTime::UtcNow() - _firstDateTimePlayed).TotalHours();
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(hours)));
}

std::int64_t GameStats::TotalDaysSinceCleanGame() const {
    return std::max<std::int64_t>(0, (AntiCheatDateTime::UtcNow() - _firstDateTimePlayed).Days());
}

void GameStats::Add(CurrenciesPtr& total, const CurrenciesPtr& currencies) { total = total + currencies; }

// ---------------------------------------------------------------- ads

void GameStats::VideoOpened(VideoSource source) {
    ++_numberOfVideosOpened;
    Analytics::VideoOpened(1, _numberOfVideosOpened, source);
}

void GameStats::VideoWatched(VideoSource source, bool completed, bool clicked) {
    if (completed) {
        ++_numberOfVideosWatched;
        Analytics::VideoWatched(1, _numberOfVideosWatched, source);
    } else {
        ++_numberOfVideosCanceled;
        Analytics::VideoCanceled(1, _numberOfVideosCanceled, source);
    }
    if (clicked) {
        ++_numberOfVideosClicked;
        Analytics::VideoClicked(1, _numberOfVideosClicked, source);
    }
}

void GameStats::InterstitialOpened() {
    ++_numberOfInterstitialsOpened;
    Analytics::InterstitialOpened(1, _numberOfInterstitialsOpened);
}

void GameStats::InterstitialWatched(bool clicked) {
    std::int32_t old = _numberOfInterstitialsWatched++;
    Analytics::InterstitialWatched(1, _numberOfInterstitialsWatched, old);
    if (clicked) {
        std::int32_t oldClicked = _numberOfInterstitialsClicked++;
        Analytics::InterstitialClicked(1, _numberOfInterstitialsClicked, oldClicked);
    }
}

// ---------------------------------------------------------------- buildings and roads

void GameStats::ProfitCollected() { _timesCollected.Increment(1); }

void GameStats::BuildingAdded(const Korv::BuildingProperties& properties) {
    _totalNumberOfBuildingsBuilt.Increment(1);
    if (properties.BuildingRarity() == BuildingRarity::Rare) _totalNumberOfRareBuildingsBuilt.Increment(1);
    switch (properties.BuildingType()) {
        case BuildingType::Commercial: _totalNumberOfCommercialBuildingsBuilt.Increment(1); break;
        case BuildingType::Residential: _totalNumberOfResidentialBuildingsBuilt.Increment(1); break;
        case BuildingType::Community: _totalNumberOfCommunityBuildingsBuilt.Increment(1); break;
        case BuildingType::Decoration: _totalNumberOfDecorationBuildingsBuilt.Increment(1); break;
        default: break;
    }
    switch (properties.SurfaceType()) {
        case SurfaceType::Grass: _totalNumberOfBuildingsBuiltOnGrass.Increment(1); break;
        case SurfaceType::Beach: _totalNumberOfBuildingsBuiltOnBeach.Increment(1); break;
        case SurfaceType::Water: _totalNumberOfBuildingsBuiltOnWater.Increment(1); break;
        case SurfaceType::Sand: _totalNumberOfBuildingsBuiltOnSand.Increment(1); break;
        case SurfaceType::Rock: _totalNumberOfBuildingsBuiltOnRock.Increment(1); break;
        case SurfaceType::Mud: _totalNumberOfBuildingsBuiltOnMud.Increment(1); break;
        case SurfaceType::Snow: _totalNumberOfBuildingsBuiltOnSnow.Increment(1); break;
        default: break;
    }
}

void GameStats::BuildingFinished(const std::string& buildingName) {
    _totalBuildCountPerBuilding.GetValue(buildingName).Increment(1);
}

void GameStats::BuildingUpgraded(std::int32_t newLevel) {
    _numberOfUpgrades.Increment(1);
    if (newLevel == 10) _numberOfLevel10Upgrades.Increment(1);
}

const TrackedPropertyReadOnly<std::int32_t>& GameStats::GetBuildingCountProperty(const std::string& buildingName) {
    return _totalBuildCountPerBuilding.GetValue(buildingName);
}

void GameStats::CountRoad(std::int32_t delta) { _numberOfRoadsBuilt.Increment(delta); }

void GameStats::RoadsChanged(std::int32_t added, std::int32_t removed) {
    Analytics::RoadsChanged(added, removed, _numberOfRoadsBuilt.Value());
}

// ---------------------------------------------------------------- currencies

void GameStats::CurrenciesEarned(const CurrenciesPtr& input, CurrenciesEarnedReason reason,
                                 const CurrenciesPtr& currentBalance) {
    CurrenciesPtr currencies = input ? input : std::make_shared<Currencies>();
    for (const auto& name : currencies->Keys())
        Analytics::EarnVirtualCurrency(name, reason, currencies->GetValue(name),
                                       currentBalance ? currentBalance->GetValue(name) : 0);
    _totalCurrenciesEarned.Increment(currencies);
    switch (reason) {
        case CurrenciesEarnedReason::CurrencyConversion: Add(_currenciesEarnedCurrencyConversions, currencies); break;
        case CurrenciesEarnedReason::WalkerBalloon: Add(_currenciesEarnedWalkerBalloons, currencies); break;
        case CurrenciesEarnedReason::BuildingUpgrade: Add(_currenciesEarnedUpgrades, currencies); break;
        case CurrenciesEarnedReason::ExpansionChest: Add(_currenciesEarnedExpansionChests, currencies); break;
        case CurrenciesEarnedReason::FriendIslandVisiting: Add(_currenciesEarnedFriendIslandVisiting, currencies); break;
        case CurrenciesEarnedReason::WheelOfFortune:
            if (currencies->KeyCount() == 0) {
                Analytics::WheelOfFortuneEarned("empty", 0);
            } else {
                Add(_currenciesEarnedWheelOfFortune, currencies);
                for (const auto& name : currencies->Keys())
                    Analytics::WheelOfFortuneEarned(name, currencies->GetValue(name));
            }
            break;
        case CurrenciesEarnedReason::IAP:
            if (currencies->Contains("Gold")) _numberOfGoldPackagesBought.Increment(1);
            break;
        default:
            if (static_cast<std::int32_t>(reason) < 1 || static_cast<std::int32_t>(reason) > 38)
                Log::Warning(Fmt("{0} '{1}' is not being tracked", "CurrenciesEarnedReason",
                                 EnumNames<CurrenciesEarnedReason>::Name(reason)));
            break;
    }
}

void GameStats::CountSpeedup(const CurrenciesPtr& currencies, CurrenciesPtr& perReasonTotal) {
    Add(perReasonTotal, currencies);
    std::int32_t old = _speedupsExecuted.Value();
    _speedupsExecuted.Increment(1);
    Add(_currenciesSpentSpeedups, currencies);
    Analytics::Speedup(1, _speedupsExecuted.Value(), old, _numberOfTimesPlayed.Value(), currencies->Contains("Gold"));
    SpeedupExecutedEvent.Fire();
}

void GameStats::CurrenciesSpent(const CurrenciesPtr& input, CurrenciesSpentReason reason) {
    CurrenciesPtr currencies = input ? input : std::make_shared<Currencies>();
    for (const auto& name : currencies->Keys()) {
        std::int64_t amount = currencies->GetValue(name);
        Analytics::SpendVirtualCurrency(name, reason, amount);
        if (_facebookManager) _facebookManager->EventsImplementation().SpentCredits(name, static_cast<float>(amount));
    }
    CurrenciesPtr before = _totalCurrenciesSpent.Value();
    _totalCurrenciesSpent.Increment(currencies);
    for (const auto& name : currencies->Keys())
        if (name == "Gold")
            Analytics::GoldSpent(_totalCurrenciesSpent.Value()->GetValue("Gold"), before->GetValue("Gold"),
                                 _numberOfTimesPlayed.Value());

    auto immediate = [&] {
        for (const auto& name : currencies->Keys())
            if (name == "Gold") Analytics::BuildingImmediateBuild();
    };
    switch (reason) {
        case CurrenciesSpentReason::SpeedupUpgrade: CountSpeedup(currencies, _currenciesSpentUpgradeSpeedups); break;
        case CurrenciesSpentReason::SpeedupBuild: CountSpeedup(currencies, _currenciesSpentBuildSpeedups); break;
        case CurrenciesSpentReason::SpeedupAirship: CountSpeedup(currencies, _currenciesSpentAirshipSpeedups); break;
        case CurrenciesSpentReason::SpeedupDemolish: CountSpeedup(currencies, _currenciesSpentDemolishSpeedups); break;
        case CurrenciesSpentReason::GoldBuilding: Add(_currenciesSpentGoldBuildings, currencies); break;
        case CurrenciesSpentReason::GoldBuildingInstant:
            Add(_currenciesSpentGoldBuildings, currencies);
            Add(_currenciesSpentInstantBuild, currencies);
            immediate();
            break;
        case CurrenciesSpentReason::CashBuilding: Add(_currenciesSpentCashBuildings, currencies); break;
        case CurrenciesSpentReason::CashBuildingInstant:
            Add(_currenciesSpentCashBuildings, currencies);
            Add(_currenciesSpentInstantBuild, currencies);
            immediate();
            break;
        case CurrenciesSpentReason::Expansion: Add(_currenciesSpentExpansions, currencies); break;
        case CurrenciesSpentReason::CashExchange: Add(_currenciesSpentMoreCashGoldPopup, currencies); break;
        case CurrenciesSpentReason::CraneHire: Add(_currenciesSpentCraneHire, currencies); break;
        case CurrenciesSpentReason::BuildingUpgradeInstant: Add(_currenciesSpentInstantUpgrades, currencies); break;
        case CurrenciesSpentReason::CurrencyConversion: Add(_currenciesSpentCurrencyConversions, currencies); break;
        case CurrenciesSpentReason::WheelOfFortune:
            Add(_currenciesSpentWheelOfFortune, currencies);
            for (const auto& name : currencies->Keys())
                Analytics::WheelOfFortuneSpent(name, currencies->GetValue(name));
            break;
        default:
            if (static_cast<std::int32_t>(reason) < 1 || static_cast<std::int32_t>(reason) > 37)
                Log::Warning(Fmt("{0} '{1}' is not being tracked", "CurrenciesSpentReason",
                                 EnumNames<CurrenciesSpentReason>::Name(reason)));
            break;
    }
}

// ---------------------------------------------------------------- shop

void GameStats::IAPConsumed(const StorePurchase& purchase) {
    _numberOfIAPsConsumed.Increment(1);
    Decimal old = _amountOfMoneySpent.Value();
    if (purchase.Product()) _amountOfMoneySpent.Increment(purchase.Product()->DollarPrice());
    Analytics::SetIAPConsumedCountUserProperty(_numberOfIAPsConsumed.Value());
    Analytics::MoneySpent(_amountOfMoneySpent.Value(), old);
}

void GameStats::IAPTabOpened(bool isCurrencyMenu) {
    std::int32_t old = _numberOfIAPTabsOpened.Value();
    _numberOfIAPTabsOpened.Increment(1);
    Analytics::IAPTabOpened(_numberOfIAPTabsOpened.Value(), old);
    if (isCurrencyMenu) {
        std::int32_t oldViews = _numberOfCurrencyMenuWatched.Value();
        _numberOfCurrencyMenuWatched.Increment(1);
        Analytics::CurrencyMenuWatched(TotalMinutesSinceCleanGame(), TotalDaysSinceCleanGame(),
                                       _numberOfTimesPlayed.Value(), oldViews, _numberOfCurrencyMenuWatched.Value());
    }
}

void GameStats::IAPViewed(const std::string& productIdentifier) {
    _iAPsViewed.Increment(1);
    Analytics::IAPViewed(productIdentifier, 1, _iAPsViewed.Value());
}

void GameStats::ExpansionsPurchased(const Currency& price) {
    _numberOfExpansionsPurchased.Increment(1);
    if (_numberOfExpansionsPurchased.Value() == 1) Analytics::FirstExpansionBought(_numberOfTimesPlayed.Value());
    if (price.Value <= 0) return;
    if (price.IsMatchingName("Gold")) {
        ++_numberOfExpansionsPurchasedWithGold;
        Analytics::ExpansionBoughtWithGold(_numberOfExpansionsPurchased.Value(), 1,
                                           _numberOfExpansionsPurchasedWithGold);
    } else if (price.IsMatchingName("Cash")) {
        ++_numberOfExpansionsPurchasedWithCash;
        Analytics::ExpansionBoughtWithCash(1, _numberOfExpansionsPurchasedWithCash);
    }
}

// ---------------------------------------------------------------- islands

void GameStats::IslandUnlocked() { _numberOfIslandsUnlocked.Increment(1); }

void GameStats::IslandVisiting(IslandVisitingSource source) {
    ++_islandVisitingCount;
    auto& perSource = _islandVisitingCountPerSource.GetValue(EnumNames<IslandVisitingSource>::Name(source));
    perSource.Increment(1);
    Analytics::IslandVisiting(source, 1, perSource.Value());
}

void GameStats::IslandLiked() {
    ++_islandLikedCount;
    Analytics::IslandLiked(1, _islandLikedCount);
}

void GameStats::IslandUnliked() {
    ++_islandUnlikedCount;
    Analytics::IslandUnliked(1, _islandUnlikedCount);
}

void GameStats::WalkerBalloonTapped(WalkerType walkerType) {
    _walkerBalloonsTappedCount.Increment(1);
    _walkerBalloonsTappedCountPerSource.GetValue(EnumNames<WalkerType>::Name(walkerType)).Increment(1);
}

const TrackedPropertyReadOnly<std::int32_t>& GameStats::GetVisitingCountProperty(IslandVisitingSource source) {
    return _islandVisitingCountPerSource.GetValue(EnumNames<IslandVisitingSource>::Name(source));
}

const TrackedPropertyReadOnly<std::int32_t>& GameStats::GetWalkerBalloonTapCountProperty(WalkerType walkerType) {
    return _walkerBalloonsTappedCountPerSource.GetValue(EnumNames<WalkerType>::Name(walkerType));
}

// ---------------------------------------------------------------- quests, chests, tutorials

void GameStats::QuestAccepted(const std::string& questIdentifier) {
    ++_questsAccepted;
    Analytics::QuestAccepted(questIdentifier, 1, _questsAccepted);
}

void GameStats::QuestCompleted(const std::string& questIdentifier, std::int64_t targetAmount, const Currency& reward) {
    ++_questsCompleted;
    Analytics::QuestCompleted(questIdentifier, targetAmount, reward, TotalHoursSinceCleanGame(), 1, _questsCompleted);
}

void GameStats::QuestRewardClaimed(const std::string& questIdentifier) {
    ++_questRewardsClaimed;
    Analytics::QuestRewardClaimed(questIdentifier, 1, _questRewardsClaimed);
}

void GameStats::TreasureChestOpened(TreasureChestType chestType, const Currency& cost, bool watchedVideo) {
    std::string typeName = EnumNames<TreasureChestType>::Name(chestType);
    switch (chestType) {
        case TreasureChestType::Wooden:
            _numberOfWoodenChestsOpened.Increment(1);
            Analytics::WoodenTreasureChestOpen("Wooden", watchedVideo, 1, _numberOfWoodenChestsOpened.Value());
            return;
        case TreasureChestType::Silver:
            _numberOfSilverChestsOpened.Increment(1);
            _currenciesSpentSilverChests = _currenciesSpentSilverChests + cost;
            break;
        case TreasureChestType::Gold:
            _numberOfGoldChestsOpened.Increment(1);
            _currenciesSpentGoldChests = _currenciesSpentGoldChests + cost;
            break;
        case TreasureChestType::Platinum:
            _numberOfPlatinumChestsOpened.Increment(1);
            _currenciesSpentPlatinumChests = _currenciesSpentPlatinumChests + cost;
            break;
        default: break;
    }
    if (cost.IsValid()) {
        ++_treasureChestsPurchasedWithKeys;
        Analytics::TreasureChestPurchasedWithKeys(typeName, cost.Name.value_or(""), cost.Value, 1,
                                                  _treasureChestsPurchasedWithKeys);
    } else {
        ++_treasureChestsPurchasedWithoutKeys;
        Analytics::TreasureChestPurchasedWithoutKeys(typeName, 1, _treasureChestsPurchasedWithoutKeys);
    }
}

void GameStats::TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number,
                                    std::int32_t step) {
    ++_tutorialStepsReached;
    Analytics::TutorialStepReached(type, sequenceType, number, step, 1, _tutorialStepsReached);
}

void GameStats::TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number) {
    ++_tutorialsStarted;
    Analytics::TutorialStarted(type, sequenceType, number, 1, _tutorialsStarted);
}

void GameStats::TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number) {
    ++_tutorialsRestarted;
    Analytics::TutorialRestarted(type, sequenceType, number, 1, _tutorialsRestarted);
}

void GameStats::TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number) {
    ++_tutorialsFinished;
    Analytics::TutorialFinished(type, sequenceType, number, 1, _tutorialsFinished);
}

void GameStats::TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number) {
    ++_tutorialsStopped;
    Analytics::TutorialStopped(type, sequenceType, number, 1, _tutorialsStopped);
}

void GameStats::DailyRewardStreakCompleted() {
    std::int32_t old = _numberOfDailyBonusStreaksCompleted++;
    Analytics::DailyBonusStreakCompleted(1, _numberOfDailyBonusStreaksCompleted, old);
}

void GameStats::KeydealPurchased(const Korv::BuildingProperties& buildingProperties, const Currency& price) {
    if (!dynamic_cast<const LandmarkBuildingProperties*>(&buildingProperties))
        _numberOfKeyDealsWithoutLandmarksPurchased.Increment(1);
    Analytics::KeyDealPurchased(buildingProperties.BaseKey(), price);
}

void GameStats::OneTimeOfferBuildingPurchased(const Korv::BuildingProperties& buildingProperties,
                                              const Currency& price) {
    ++_oneTimeOfferBuildingsPurchased;
    Analytics::OneTimeOfferBuildingPurchased(buildingProperties.BaseKey(), price, 1, _oneTimeOfferBuildingsPurchased);
}

void GameStats::OneTimeOfferTreasureChestPurchased(TreasureChestType chestType, const Korv5StoreProduct& product) {
    ++_oneTimeOfferTreasureChestsPurchased;
    Analytics::OneTimeOfferTreasureChestPurchased(EnumNames<TreasureChestType>::Name(chestType),
                                                  product.FormattedPrice(), 1, _oneTimeOfferTreasureChestsPurchased);
}

// ---------------------------------------------------------------- friends

void GameStats::SetFriendCount(std::int32_t friendCount) {
    std::int32_t old = _highestFriendCount;
    _highestFriendCount = std::max(old, friendCount);
    Analytics::FriendCountChanged(_highestFriendCount, old);
}

void GameStats::FriendGiftSent() { _numberOfFriendGiftsSent.Increment(1); }

// ---------------------------------------------------------------- sessions

void GameStats::CountSession(std::int32_t level, std::int64_t goldBalance, std::int32_t numberOfBuildings) {
    Analytics::SessionStats(_numberOfTimesPlayed.Value(), level, goldBalance, numberOfBuildings,
                            _numberOfExpansionsPurchased.Value());
}

void GameStats::MinutePlayed(std::int64_t oldMinutes, std::int64_t newMinutes) {
    Analytics::MinutePlayed(oldMinutes, newMinutes, TotalHoursSinceCleanGame(), _numberOfTimesPlayed.Value());
}

void GameStats::LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t population, std::int32_t happiness,
                        std::int32_t jobs, std::int64_t totalMinutesPlayed) {
    Analytics::LevelUp(oldLevel, newLevel, population, happiness, jobs, totalMinutesPlayed,
                       _numberOfTimesPlayed.Value());
    if (_facebookManager) _facebookManager->EventsImplementation().LevelUp(newLevel);
}

void GameStats::IslandPurchased(const std::string& islandName, const Currency& price) {
    Analytics::IslandPurchased(islandName, price, _numberOfIslandsUnlocked.Value(), TotalHoursSinceCleanGame());
}

}  // namespace Korv
