/*
 * Takes a storage dictionary when the object is built, keeps the counters in private fields, and
 * gives a dictionary back from Serialize(). A caller reports an event through the method for it
 * and reads the outcome through a getter that returns the matching field. Small templates reduce a
 * building, road or shop entry to plain values and pass these on to ordinary overloads, so the
 * header needs none of those classes. Counters come in two forms: tracked properties, handed out
 * as live read-only references, and plain numbers or currency pointers, which can be read but not
 * followed.
 */
#pragma once
// The player's lifetime statistics: persistent counters of what the player
// built, collected, earned, spent, opened, watched and visited, and of how
// often they play. Every system reports its events through one operation
// each; most are forwarded to analytics with the change and the new total.
// Quests follow the tracked counters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/types/VideoSource.h"
#include "buildings/types/BuildingRarity.h"
#include "buildings/types/BuildingType.h"
#include "island/types/SurfaceType.h"
#include "chests/types/TreasureChestType.h"
#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/money/Currency.h"
#include "economy/PurchaseCallback.h"
#include "economy/TrackedProperty.h"
#include "island/types/WalkerType.h"
#include "quests/types/TutorialSequenceType.h"
#include "quests/types/TutorialType.h"
#include "social/types/IslandVisitingSource.h"

namespace Korv {

// A forward declaration is enough because the class below only takes and keeps a pointer to this
// type. Code that calls through the pointer needs the full definition.
class IFacebookEvents;

// A counter is spread over three lists: its key, its getter and its private field. The lists run
// in the same order and the names share a stem, as in TimesCollectedKey, TimesCollected() and
// _timesCollected. Keep a new counter at the same place in all three, so that a gap is easy to
// spot.
class GameStats : public IStorable {
public:
    // The key texts must differ from one another, since two values under one text could not be
    // told apart. They must also stay as they are: a value written under one text is not found
    // under another. Static constexpr members are implicitly inline, so the keys need no
    // definition in a source file.
    static constexpr const char* FirstDateTimePlayedKey = "FirstDateTimePlayed";
    static constexpr const char* LastDatePlayedKey = "LastDatePlayed";
    // The text does not follow the constant's name here, nor for the clicked videos, while the
    // opened and canceled keys do follow it. Use the constant and never rebuild the text from its
    // name.
    static constexpr const char* NumberOfVideosWatchedKey = "GoldVideosWatched";
    static constexpr const char* NumberOfVideosOpenedKey = "NumberOfVideosOpened";
    static constexpr const char* NumberOfVideosClickedKey = "GoldVideosClicked";
    static constexpr const char* NumberOfVideosCanceledKey = "NumberOfVideosCanceled";
    // The watched and clicked keys drop the "NumberOf" that the opened key keeps, so the three
    // texts share no common prefix.
    static constexpr const char* NumberOfInterstitialsWatchedKey = "InterstitialsWatched";
    static constexpr const char* NumberOfInterstitialsOpenedKey = "NumberOfInterstitialsOpened";
    static constexpr const char* NumberOfInterstitialsClickedKey = "InterstitialsClicked";
    static constexpr const char* TimesCollectedKey = "TimesCollected";
    static constexpr const char* NumberOfUpgradesKey = "NumberOfUpgrades";
    static constexpr const char* NumberOfLevel10UpgradesKey = "NumberOfLevel10Upgrades";
    // The text says "Global" where the constant says "TotalNumberOf". A search of stored data for
    // the constant's name finds nothing.
    static constexpr const char* TotalNumberOfBuildingsBuiltKey = "GlobalBuildingsBuilt";
    // The constant speaks of rare buildings and the text of gold ones; both mean the value read
    // through TotalNumberOfRareBuildingsBuilt().
    static constexpr const char* TotalNumberOfRareBuildingsBuiltKey = "NumberOfGoldBuildingsBuilt";
    static constexpr const char* TotalNumberOfBuildingsBuiltOnGrassKey = "NumberOfBuildingsBuiltOnGrass";
    static constexpr const char* TotalNumberOfBuildingsBuiltOnBeachKey = "NumberOfBuildingsBuiltOnBeach";
    static constexpr const char* TotalNumberOfBuildingsBuiltOnWaterKey = "NumberOfBuildingsBuiltOnWater";
    static constexpr const char* TotalNumberOfBuildingsBuiltOnSandKey = "NumberOfBuildingsBuiltOnSand";
    static constexpr const char* TotalNumberOfBuildingsBuiltOnRockKey = "NumberOfBuildingsBuiltOnRock";
    static constexpr const char* TotalNumberOfBuildingsBuiltOnMudKey = "NumberOfBuildingsBuiltOnMud";
    static constexpr const char* TotalNumberOfBuildingsBuiltOnSnowKey = "NumberOfBuildingsBuiltOnSnow";
    static constexpr const char* TotalNumberOfCommercialBuildingsBuiltKey = "NumberOfCommercialBuildingsBuilt";
    static constexpr const char* TotalNumberOfResidentialBuildingsBuiltKey = "NumberOfResidentialBuildingsBuilt";
    static constexpr const char* TotalNumberOfCommunityBuildingsBuiltKey = "NumberOfCommunityBuildingsBuilt";
    static constexpr const char* TotalNumberOfDecorationBuildingsBuiltKey = "NumberOfDecorationBuildingsBuilt";
    // Names a whole map from building name to count, not a single number. The per-source keys for
    // visits and balloons further down do the same.
    static constexpr const char* TotalBuildCountPerBuildingKey = "TotalBuildCountPerBuilding";
    static constexpr const char* NumberOfRoadsBuiltKey = "NumberOfRoadsBuilt";
    // The grand total has the short text "CurrenciesEarned", which is also the beginning of each
    // per-reason key below it. Compare whole keys, because a prefix match would pick up the
    // per-reason totals too. The spent keys are built the same way.
    static constexpr const char* TotalCurrenciesEarnedKey = "CurrenciesEarned";
    static constexpr const char* CurrenciesEarnedWalkerBalloonsKey = "CurrenciesEarnedWalkerBalloons";
    static constexpr const char* CurrenciesEarnedWheelOfFortuneKey = "CurrenciesEarnedWheelOfFortune";
    static constexpr const char* CurrenciesEarnedCurrencyConversionsKey = "CurrenciesEarnedCurrencyConversions";
    static constexpr const char* CurrenciesEarnedExpansionChestsKey = "CurrenciesEarnedExpansionChests";
    static constexpr const char* CurrenciesEarnedUpgradesKey = "CurrenciesEarnedUpgrades";
    static constexpr const char* CurrenciesEarnedFriendIslandVisitingKey = "CurrenciesEarnedFriendIslandVisiting";
    static constexpr const char* TotalCurrenciesSpentKey = "CurrenciesSpent";
    static constexpr const char* CurrenciesSpentMoreCashGoldPopupKey = "CurrenciesSpentMoreCashGoldPopup";
    static constexpr const char* CurrenciesSpentExpansionsKey = "CurrenciesSpentExpansions";
    static constexpr const char* CurrenciesSpentWheelOfFortuneKey = "CurrenciesSpentWheelOfFortune";
    static constexpr const char* CurrenciesSpentCurrencyConversionsKey = "CurrenciesSpentCurrencyConversions";
    static constexpr const char* CurrenciesSpentInstantBuildKey = "CurrenciesSpentInstantBuild";
    static constexpr const char* CurrenciesSpentCraneHireKey = "CurrenciesSpentCraneHire";
    static constexpr const char* CurrenciesSpentInstantUpgradesKey = "CurrenciesSpentInstantUpgrades";
    static constexpr const char* CurrenciesSpentSpeedupsKey = "CurrenciesSpentSpeedups";
    static constexpr const char* CurrenciesSpentBuildSpeedupsKey = "CurrenciesSpentBuildSpeedups";
    static constexpr const char* CurrenciesSpentUpgradeSpeedupsKey = "CurrenciesSpentUpgradeSpeedups";
    static constexpr const char* CurrenciesSpentAirshipSpeedupsKey = "CurrenciesSpentAirshipSpeedups";
    static constexpr const char* CurrenciesSpentDemolishSpeedupsKey = "CurrenciesSpentDemolishSpeedups";
    static constexpr const char* CurrenciesSpentGoldBuildingsKey = "CurrenciesSpentGoldBuildings";
    static constexpr const char* CurrenciesSpentCashBuildingsKey = "CurrenciesSpentCashBuildings";
    static constexpr const char* CurrenciesSpentSilverChestsKey = "CurrenciesSpentSilverChests";
    static constexpr const char* CurrenciesSpentGoldChestsKey = "CurrenciesSpentGoldChests";
    static constexpr const char* CurrenciesSpentPlatinumChestsKey = "CurrenciesSpentPlatinumChests";
    // The casing is irregular: "Iap" and a small "o" in "opened". Correcting it would make a
    // different key in any case-sensitive lookup.
    static constexpr const char* NumberOfIAPTabsOpenedKey = "NumberOfIapTabsopened";
    static constexpr const char* NumberOfGoldPackagesBoughtKey = "NumberOfGoldPackagesBought";
    static constexpr const char* NumberOfIAPsConsumedKey = "NumberOfIAPsConsumed";
    static constexpr const char* AmountOfMoneySpentKey = "AmountOfMoneySpent";
    static constexpr const char* NumberOfCurrencyMenuWatchedKey = "NumberOfCurrencyMenuWatched";
    static constexpr const char* IAPsViewedKey = "IAPsViewed";
    static constexpr const char* NumberOfExpansionsPurchasedKey = "NumberOfExpansionsPurchased";
    // Ends in a small "gold", while the cash key below ends in a capital "Cash". The difference is
    // part of the key.
    static constexpr const char* NumberOfExpansionsPurchasedWithGoldKey = "NumberOfExpansionsPurchasedWithgold";
    static constexpr const char* NumberOfExpansionsPurchasedWithCashKey = "NumberOfExpansionsPurchasedWithCash";
    static constexpr const char* NumberOfIslandsUnlockedKey = "NumberOfIslandsUnlocked";
    static constexpr const char* IslandVisitingCountKey = "IslandVisitingCount";
    static constexpr const char* IslandVisitingCountPerSourceKey = "IslandVisitingCountPerSource";
    static constexpr const char* IslandLikedCountKey = "IslandLikedCount";
    static constexpr const char* IslandUnlikedCountKey = "IslandUnlikedCount";
    static constexpr const char* WalkerBalloonsTappedCountKey = "WalkerBalloonsTappedCount";
    static constexpr const char* WalkerBalloonsTappedCountPerSourceKey = "WalkerBalloonsTappedCountPerSource";
    static constexpr const char* QuestsAcceptedKey = "QuestsAccepted";
    static constexpr const char* QuestsCompletedKey = "QuestsCompleted";
    static constexpr const char* QuestRewardsClaimedKey = "QuestRewardsClaimed";
    static constexpr const char* DailyQuestsCompletedTodayKey = "DailyQuestsCompletedToday";
    static constexpr const char* NumberOfWoodenChestsOpenedKey = "NumberOfWoodenChestsOpened";
    static constexpr const char* NumberOfSilverChestsOpenedKey = "NumberOfSilverChestsOpened";
    static constexpr const char* NumberOfGoldChestsOpenedKey = "NumberOfGoldChestsOpened";
    static constexpr const char* NumberOfPlatinumChestsOpenedKey = "NumberOfPlatinumChestsOpened";
    static constexpr const char* TreasureChestsPurchasedWithKeysKey = "TreasureChestsPurchasedWithKeys";
    static constexpr const char* TreasureChestsPurchasedWithoutKeysKey = "TreasureChestsPurchasedWithoutKeys";
    static constexpr const char* TutorialStepsReachedKey = "TutorialStepsReached";
    static constexpr const char* TutorialsStartedKey = "TutorialsStarted";
    static constexpr const char* TutorialsRestartedKey = "TutorialsRestarted";
    static constexpr const char* TutorialsFinishedKey = "TutorialsFinished";
    static constexpr const char* TutorialsStoppedKey = "TutorialsStopped";
    static constexpr const char* SpeedupsExecutedKey = "SpeedupsExecuted";
    static constexpr const char* DaysPlayedStreakKey = "DaysPlayedStreak";
    static constexpr const char* NumberOfTimesPlayedKey = "NumberOfTimesPlayed";
    static constexpr const char* NumberOfDaysPlayedKey = "NumberOfDaysPlayed";
    static constexpr const char* NumberOfDailyBonusStreaksCompletedKey = "NumberOfDailyBonusStreaksCompleted";
    static constexpr const char* NumberOfKeyDealsWithoutLandmarksPurchasedKey = "NumberOfKeyDealsWithoutLandmarksPurchased";
    static constexpr const char* HighestFriendCountKey = "HighestFriendCount";
    static constexpr const char* NumberOfFriendGiftsSentKey = "NumberOfFriendGiftsSent";
    static constexpr const char* OneTimeOfferBuildingsPurchasedKey = "OneTimeOfferBuildingsPurchased";
    static constexpr const char* OneTimeOfferTreasureChestsPurchasedKey = "OneTimeOfferTreasureChestsPurchased";
    // facebookManager may be null (the social network is not there).
    explicit GameStats(StorageDictionary storage, IFacebookEvents* facebookEvents = nullptr);
    // A copy would be a second set of counters drifting away from the first, while holders of
    // property references still looked at the old one. Declaring the copy operations also keeps
    // the compiler from generating moves, so the object stays at one address and references to its
    // members hold for as long as it lives.
    GameStats(const GameStats&) = delete;
    GameStats& operator=(const GameStats&) = delete;

    // Carries no arguments, so a listener that wants the number has to read SpeedupsExecuted()
    // itself.
    Event<> SpeedupExecutedEvent;
    // A new day was counted in this session.
    bool IsFirstSessionOfDay() const { return _isFirstSessionOfDay; }

    DateTime FirstDateTimePlayed() const { return _firstDateTimePlayed; }
    DateTime LastDatePlayed() const { return _lastDatePlayed; }
    // Plain counters are returned by value. The caller gets the number as it is now and has to ask
    // again to see a change; nothing can be followed through it.
    std::int32_t NumberOfVideosWatched() const { return _numberOfVideosWatched; }
    std::int32_t NumberOfVideosOpened() const { return _numberOfVideosOpened; }
    std::int32_t NumberOfVideosClicked() const { return _numberOfVideosClicked; }
    std::int32_t NumberOfVideosCanceled() const { return _numberOfVideosCanceled; }
    std::int32_t NumberOfInterstitialsWatched() const { return _numberOfInterstitialsWatched; }
    std::int32_t NumberOfInterstitialsOpened() const { return _numberOfInterstitialsOpened; }
    std::int32_t NumberOfInterstitialsClicked() const { return _numberOfInterstitialsClicked; }
    // Tracked counters are returned as a reference to the member itself, through its read-only
    // type. A caller may keep the reference and see later changes, but cannot write through it and
    // must not use it after this object is gone.
    const TrackedPropertyReadOnly<std::int32_t>& TimesCollected() const { return _timesCollected; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfUpgrades() const { return _numberOfUpgrades; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfLevel10Upgrades() const { return _numberOfLevel10Upgrades; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfBuildingsBuilt() const { return _totalNumberOfBuildingsBuilt; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfRareBuildingsBuilt() const { return _totalNumberOfRareBuildingsBuilt; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfBuildingsBuiltOnGrass() const { return _totalNumberOfBuildingsBuiltOnGrass; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfBuildingsBuiltOnBeach() const { return _totalNumberOfBuildingsBuiltOnBeach; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfBuildingsBuiltOnWater() const { return _totalNumberOfBuildingsBuiltOnWater; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfBuildingsBuiltOnSand() const { return _totalNumberOfBuildingsBuiltOnSand; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfBuildingsBuiltOnRock() const { return _totalNumberOfBuildingsBuiltOnRock; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfBuildingsBuiltOnMud() const { return _totalNumberOfBuildingsBuiltOnMud; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfBuildingsBuiltOnSnow() const { return _totalNumberOfBuildingsBuiltOnSnow; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfCommercialBuildingsBuilt() const { return _totalNumberOfCommercialBuildingsBuilt; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfResidentialBuildingsBuilt() const { return _totalNumberOfResidentialBuildingsBuilt; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfCommunityBuildingsBuilt() const { return _totalNumberOfCommunityBuildingsBuilt; }
    const TrackedPropertyReadOnly<std::int32_t>& TotalNumberOfDecorationBuildingsBuilt() const { return _totalNumberOfDecorationBuildingsBuilt; }
    // Returns a map by value, so the caller holds a snapshot: a building counted later does not
    // appear in it. To follow one building, use GetBuildingCountProperty() instead, which hands
    // out the live property.
    OrderedMap<std::string, std::int32_t> TotalBuildCountPerBuilding() const { return _totalBuildCountPerBuilding.ToDictionary(); }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfRoadsBuilt() const { return _numberOfRoadsBuilt; }
    // Among the earned currencies only this total is a tracked property. The per-reason amounts
    // below are bare pointers, so code that must react to a change has to follow the total.
    const TrackedPropertyReadOnly<CurrenciesPtr>& TotalCurrenciesEarned() const { return _totalCurrenciesEarned; }
    // The reference is to the member pointer. If the member is given a new object, a kept
    // reference shows the new one, while a copy of the pointer still shows the old amount.
    const CurrenciesPtr& CurrenciesEarnedWalkerBalloons() const { return _currenciesEarnedWalkerBalloons; }
    const CurrenciesPtr& CurrenciesEarnedWheelOfFortune() const { return _currenciesEarnedWheelOfFortune; }
    const CurrenciesPtr& CurrenciesEarnedCurrencyConversions() const { return _currenciesEarnedCurrencyConversions; }
    const CurrenciesPtr& CurrenciesEarnedExpansionChests() const { return _currenciesEarnedExpansionChests; }
    const CurrenciesPtr& CurrenciesEarnedUpgrades() const { return _currenciesEarnedUpgrades; }
    const CurrenciesPtr& CurrenciesEarnedFriendIslandVisiting() const { return _currenciesEarnedFriendIslandVisiting; }
    const TrackedPropertyReadOnly<CurrenciesPtr>& TotalCurrenciesSpent() const { return _totalCurrenciesSpent; }
    const CurrenciesPtr& CurrenciesSpentMoreCashGoldPopup() const { return _currenciesSpentMoreCashGoldPopup; }
    const CurrenciesPtr& CurrenciesSpentExpansions() const { return _currenciesSpentExpansions; }
    const CurrenciesPtr& CurrenciesSpentWheelOfFortune() const { return _currenciesSpentWheelOfFortune; }
    const CurrenciesPtr& CurrenciesSpentCurrencyConversions() const { return _currenciesSpentCurrencyConversions; }
    const CurrenciesPtr& CurrenciesSpentInstantBuild() const { return _currenciesSpentInstantBuild; }
    const CurrenciesPtr& CurrenciesSpentCraneHire() const { return _currenciesSpentCraneHire; }
    const CurrenciesPtr& CurrenciesSpentInstantUpgrades() const { return _currenciesSpentInstantUpgrades; }
    // A total of its own beside the four for building, upgrade, airship and demolish speed-ups.
    // The getter returns its field alone and does not add the four together.
    const CurrenciesPtr& CurrenciesSpentSpeedups() const { return _currenciesSpentSpeedups; }
    const CurrenciesPtr& CurrenciesSpentBuildSpeedups() const { return _currenciesSpentBuildSpeedups; }
    const CurrenciesPtr& CurrenciesSpentUpgradeSpeedups() const { return _currenciesSpentUpgradeSpeedups; }
    const CurrenciesPtr& CurrenciesSpentAirshipSpeedups() const { return _currenciesSpentAirshipSpeedups; }
    const CurrenciesPtr& CurrenciesSpentDemolishSpeedups() const { return _currenciesSpentDemolishSpeedups; }
    const CurrenciesPtr& CurrenciesSpentGoldBuildings() const { return _currenciesSpentGoldBuildings; }
    const CurrenciesPtr& CurrenciesSpentCashBuildings() const { return _currenciesSpentCashBuildings; }
    const CurrenciesPtr& CurrenciesSpentSilverChests() const { return _currenciesSpentSilverChests; }
    const CurrenciesPtr& CurrenciesSpentGoldChests() const { return _currenciesSpentGoldChests; }
    const CurrenciesPtr& CurrenciesSpentPlatinumChests() const { return _currenciesSpentPlatinumChests; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfIAPTabsOpened() const { return _numberOfIAPTabsOpened; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfGoldPackagesBought() const { return _numberOfGoldPackagesBought; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfIAPsConsumed() const { return _numberOfIAPsConsumed; }
    // A Decimal rather than a double, because prices such as 0.99 have no exact binary form and
    // repeated adding would build up an error. It is a bare number with no currency code beside
    // it.
    const TrackedPropertyReadOnly<Decimal>& AmountOfMoneySpent() const { return _amountOfMoneySpent; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfCurrencyMenuWatched() const { return _numberOfCurrencyMenuWatched; }
    const TrackedPropertyReadOnly<std::int32_t>& IAPsViewed() const { return _iAPsViewed; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfExpansionsPurchased() const { return _numberOfExpansionsPurchased; }
    // The gold and cash counts are plain numbers, while the count of all expansions above is
    // tracked. Only the latter can be followed.
    std::int32_t NumberOfExpansionsPurchasedWithGold() const { return _numberOfExpansionsPurchasedWithGold; }
    std::int32_t NumberOfExpansionsPurchasedWithCash() const { return _numberOfExpansionsPurchasedWithCash; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfIslandsUnlocked() const { return _numberOfIslandsUnlocked; }
    // The total of visits is a plain number, although the counts per source are tracked. To follow
    // visits, take the property of one source from GetVisitingCountProperty().
    std::int32_t IslandVisitingCount() const { return _islandVisitingCount; }
    OrderedMap<std::string, std::int32_t> IslandVisitingCountPerSource() const { return _islandVisitingCountPerSource.ToDictionary(); }
    std::int32_t IslandLikedCount() const { return _islandLikedCount; }
    std::int32_t IslandUnlikedCount() const { return _islandUnlikedCount; }
    const TrackedPropertyReadOnly<std::int32_t>& WalkerBalloonsTappedCount() const { return _walkerBalloonsTappedCount; }
    OrderedMap<std::string, std::int32_t> WalkerBalloonsTappedCountPerSource() const { return _walkerBalloonsTappedCountPerSource.ToDictionary(); }
    std::int32_t QuestsAccepted() const { return _questsAccepted; }
    std::int32_t QuestsCompleted() const { return _questsCompleted; }
    std::int32_t QuestRewardsClaimed() const { return _questRewardsClaimed; }
    // Handed out writable: the daily quests reset and count it.
    TrackedIntProperty& DailyQuestsCompletedToday() { return _dailyQuestsCompletedToday; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfWoodenChestsOpened() const { return _numberOfWoodenChestsOpened; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfSilverChestsOpened() const { return _numberOfSilverChestsOpened; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfGoldChestsOpened() const { return _numberOfGoldChestsOpened; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfPlatinumChestsOpened() const { return _numberOfPlatinumChestsOpened; }
    std::int32_t TreasureChestsPurchasedWithKeys() const { return _treasureChestsPurchasedWithKeys; }
    std::int32_t TreasureChestsPurchasedWithoutKeys() const { return _treasureChestsPurchasedWithoutKeys; }
    std::int32_t TutorialStepsReached() const { return _tutorialStepsReached; }
    std::int32_t TutorialsStarted() const { return _tutorialsStarted; }
    std::int32_t TutorialsRestarted() const { return _tutorialsRestarted; }
    std::int32_t TutorialsFinished() const { return _tutorialsFinished; }
    std::int32_t TutorialsStopped() const { return _tutorialsStopped; }
    const TrackedPropertyReadOnly<std::int32_t>& SpeedupsExecuted() const { return _speedupsExecuted; }
    const TrackedPropertyReadOnly<std::int32_t>& DaysPlayedStreak() const { return _daysPlayedStreak; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfTimesPlayed() const { return _numberOfTimesPlayed; }
    // Not the same as TotalDaysSinceCleanGame(): this one is a stored count of days played, the
    // other is the time elapsed. A player who plays on day one and then again ten days later has a
    // small count here and a large one there.
    std::int32_t NumberOfDaysPlayed() const { return _numberOfDaysPlayed; }
    std::int32_t NumberOfDailyBonusStreaksCompleted() const { return _numberOfDailyBonusStreaksCompleted; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfKeyDealsWithoutLandmarksPurchased() const { return _numberOfKeyDealsWithoutLandmarksPurchased; }
    // The only friend figure kept in this class. There is no field for the current number of
    // friends, so it cannot be asked for here.
    std::int32_t HighestFriendCount() const { return _highestFriendCount; }
    const TrackedPropertyReadOnly<std::int32_t>& NumberOfFriendGiftsSent() const { return _numberOfFriendGiftsSent; }
    std::int32_t OneTimeOfferBuildingsPurchased() const { return _oneTimeOfferBuildingsPurchased; }
    std::int32_t OneTimeOfferTreasureChestsPurchased() const { return _oneTimeOfferTreasureChestsPurchased; }
    // Whole minutes, hours and days since the first play, never negative.
    std::int64_t TotalMinutesSinceCleanGame() const;
    // Whole hours only: 90 minutes after the first play the answer is 1, and after 59 minutes it
    // is 0. No field holds these times, so there is nothing to update when time passes.
    std::int64_t TotalHoursSinceCleanGame() const;
    std::int64_t TotalDaysSinceCleanGame() const;

    // ---- Ads ----
    void VideoOpened(VideoSource source);
    // Two flags of the same type stand side by side, and the compiler accepts them in either
    // order. Completed comes first, clicked second.
    void VideoWatched(VideoSource source, bool completed, bool clicked);
    void InterstitialOpened();
    // Takes no completed flag, unlike VideoWatched(), and the class has no counter for canceled
    // interstitials.
    void InterstitialWatched(bool clicked);

    // ---- Buildings and roads ----
    void ProfitCollected();
    // Only the building's balancing entry matters: rarity, kind and surface.
    // The building hands out its entry by reference or by pointer.
    // The stats know buildings only by these values, so the economy sits
    // below the buildings; a building or its entry is read here, at the
    // caller's side.
    template <typename TBuildingOrEntry>
    void BuildingAdded(const TBuildingOrEntry& building) {
        // Tells a building from a balancing entry at compile time: only a building has
        // BuildingProperties(). The test must be "if constexpr", because the branch not taken
        // would not compile for the other kind of argument.
        if constexpr (requires { building.BuildingProperties(); }) {
            // The const reference binds to whatever the building returns. If that is a temporary,
            // such as a smart pointer returned by value, its life is extended to the end of this
            // block, so the entry stays valid during the call below.
            const auto& properties = building.BuildingProperties();
            // An entry that can be dereferenced is handled as a pointer, raw or smart; anything
            // else is taken to be the entry itself.
            if constexpr (requires { *properties; }) {
                // A building without an entry is skipped silently and no counter moves. Otherwise
                // the template calls itself with the entry, which has no BuildingProperties() of
                // its own and so ends in the last branch.
                if (properties) BuildingAdded(*properties);
            } else {
                // The same second pass for an entry given by reference, which needs no null test.
                BuildingAdded(properties);
            }
        } else {
            // The end of each path. Three arguments select the ordinary overload below, so this is
            // no further recursion. An argument type that lacks one of the three getters fails to
            // compile here.
            BuildingAdded(building.BuildingRarity(), building.BuildingType(), building.SurfaceType());
        }
    }
    // Callers that already hold the three values can come here directly. Both templated routes,
    // from a building and from an entry, end here as well, so work added here covers them all.
    void BuildingAdded(BuildingRarity rarity, BuildingType type, SurfaceType surface);
    // Takes the name alone, without rarity, type or surface. The map of counts per building is
    // keyed by such strings, so the spelling has to be the same wherever a building is named.
    void BuildingFinished(const std::string& buildingName);
    // Expects the level after the upgrade, not the number of levels gained.
    void BuildingUpgraded(std::int32_t newLevel);
    // Creates the entry at 0 when missing.
    const TrackedPropertyReadOnly<std::int32_t>& GetBuildingCountProperty(const std::string& buildingName);
    // A normal road counts once, a crossing twice.
    template <typename TRoad>
    void RoadAdded(const TRoad& road) {
        // Adding one normal road and one crossing gives 1 + 2 = 3.
        CountRoad(road.IsNormalRoad() ? 1 : 2);
    }
    // Mirrors RoadAdded() with the sign turned, so adding and then removing a road cancels out.
    // This holds only if the road reports the same kind both times: one added as normal and
    // removed as a crossing would give 1 - 2 = -1.
    template <typename TRoad>
    void RoadRemoved(const TRoad& road) {
        CountRoad(road.IsNormalRoad() ? -1 : -2);
    }
    // For changes in bulk, with both amounts given in one call. They are of the same type, so a
    // swapped pair compiles without a warning; added comes first.
    void RoadsChanged(std::int32_t added, std::int32_t removed);

    // ---- Currencies (from the game state) ----
    void CurrenciesEarned(const CurrenciesPtr& currencies, CurrenciesEarnedReason reason,
                          const CurrenciesPtr& currentBalance);
    // Takes no balance, unlike CurrenciesEarned(), so a caller has only the amount and the reason
    // to supply.
    void CurrenciesSpent(const CurrenciesPtr& currencies, CurrenciesSpentReason reason);

    // ---- Shop ----
    void IAPConsumed(const StorePurchase& purchase);
    void IAPTabOpened(bool isCurrencyMenu);
    void IAPViewed(const std::string& productIdentifier);
    // The price is the only argument, so the split between the gold and cash counts can rest on
    // nothing but its currency.
    void ExpansionsPurchased(const Currency& price);

    // ---- Islands, visits, balloons ----
    void IslandUnlocked();
    void IslandVisiting(IslandVisitingSource source);
    void IslandLiked();
    void IslandUnliked();
    // Takes the type of walker, while the map it belongs with speaks of a source. For balloons the
    // two words mean the same thing.
    void WalkerBalloonTapped(WalkerType walkerType);
    // Counts per source are kept in a map with string keys, so the enum value has to be turned
    // into text to find its entry. Giving a source another text would start a separate count. The
    // method is not const and cannot be called on a const GameStats.
    const TrackedPropertyReadOnly<std::int32_t>& GetVisitingCountProperty(IslandVisitingSource source);
    const TrackedPropertyReadOnly<std::int32_t>& GetWalkerBalloonTapCountProperty(WalkerType walkerType);

    // ---- Quests, chests, tutorials, rewards ----
    void QuestAccepted(const std::string& questIdentifier);
    void QuestCompleted(const std::string& questIdentifier, std::int64_t targetAmount, const Currency& reward);
    void QuestRewardClaimed(const std::string& questIdentifier);
    // One call describes the whole opening: which chest, what it cost and whether a video was
    // watched for it.
    void TreasureChestOpened(TreasureChestType chestType, const Currency& cost, bool watchedVideo);
    // Number and step are both int32 and stand next to each other, so a swap goes unnoticed by the
    // compiler. The four methods below identify a tutorial by the same first three arguments and
    // have no step.
    void TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number,
                             std::int32_t step);
    void TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number);
    void TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number);
    void TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number);
    void TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number);
    void DailyRewardStreakCompleted();
    // Accepts any entry type that offers BuildingType() and BaseKey(). The type is passed along
    // with the key because key deals without landmarks have a counter of their own, and the key
    // alone does not tell the kind of building.
    template <typename TBuildingEntry>
    void KeydealPurchased(const TBuildingEntry& buildingProperties, const Currency& price) {
        // Three arguments lead to the overload below, while the template takes two, so the call
        // cannot come back here.
        KeydealPurchased(buildingProperties.BuildingType(), buildingProperties.BaseKey(), price);
    }
    void KeydealPurchased(BuildingType type, const std::string& buildingKey, const Currency& price);
    // This template and the overload below both take two arguments, so the type of the first one
    // decides. For a std::string both fit equally well and the ordinary function is preferred. A
    // string literal fits the template better and then fails to compile for want of BaseKey(), so
    // wrap it in std::string.
    template <typename TBuildingEntry>
    void OneTimeOfferBuildingPurchased(const TBuildingEntry& buildingProperties, const Currency& price) {
        // Relies on BaseKey() giving a std::string. With a const char* or a string view the
        // template would be chosen again instead of the overload.
        OneTimeOfferBuildingPurchased(buildingProperties.BaseKey(), price);
    }
    // If the key comes from a temporary, the reference is valid only until the call returns. Copy
    // the string if it has to be kept.
    void OneTimeOfferBuildingPurchased(const std::string& buildingKey, const Currency& price);
    void OneTimeOfferTreasureChestPurchased(TreasureChestType chestType, const Korv5StoreProduct& product);

    // ---- Friends ----
    void SetFriendCount(std::int32_t friendCount);
    void FriendGiftSent();

    // ---- Sessions and progress ----
    void CountSession(std::int32_t level, std::int64_t goldBalance, std::int32_t numberOfBuildings);
    // Both ends of the step are passed, so it need not be a single minute: a step from 9 to 12
    // also shows that minute 10 was passed.
    void MinutePlayed(std::int64_t oldMinutes, std::int64_t newMinutes);
    // Five int32 values stand in a row and the compiler accepts them in any order. Check the order
    // at the call: old level, new level, population, happiness, jobs.
    void LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t population, std::int32_t happiness,
                 std::int32_t jobs, std::int64_t totalMinutesPlayed);
    // Nothing calls it.
    void IslandPurchased(const std::string& islandName, const Currency& price);

    // Being const, it cannot assign to _storage or to a counter. The result is returned by value.
    StorageDictionary Serialize() const override;

private:
    // Static, so one table serves the class rather than one per object, and being a member it can
    // name the private fields. It is returned by reference and must therefore outlive the call.
    static const StoredFields<GameStats>& Fields();

    // Takes a signed change, not a total: RoadAdded() passes 1 or 2, RoadRemoved() passes -1 or
    // -2.
    void CountRoad(std::int32_t delta);
    // The caller chooses the total by passing the field itself, for instance
    // _currenciesSpentBuildSpeedups. It is a non-const reference, so what happens to it here
    // happens to the field.
    void CountSpeedup(const CurrenciesPtr& currencies, CurrenciesPtr& perReasonTotal);
    // The total is a reference to the pointer, which allows a new object to be put in its place; a
    // pointer passed by value would leave the field unchanged. The amount to add is const and its
    // pointer is not replaced. Being static, the method can reach no counter except the one passed
    // in.
    static void Add(CurrenciesPtr& total, const CurrenciesPtr& currencies);

    // Declared before the counters on purpose of order: members are initialized in the order of
    // declaration, so a counter whose initializer reads _storage finds it ready. Moved below them,
    // it would be read before it exists.
    StorageDictionary _storage;
    // A plain pointer that may be null, so test it before each use. The class declares no
    // destructor that would delete it, so the object behind it belongs to someone else and must
    // live as long as it is used here.
    IFacebookEvents* _facebookEvents;
    // Starts false in every new object and has no key among the constants above, in contrast to
    // the counters. It describes the running session, not the player's history.
    bool _isFirstSessionOfDay = false;

    DateTime _firstDateTimePlayed;
    DateTime _lastDatePlayed;
    // The zero matters: a built-in integer without an initializer would hold an indeterminate
    // value. This goes for all the plain counters below. The tracked ones are class types and set
    // themselves up in their constructors.
    std::int32_t _numberOfVideosWatched = 0;
    std::int32_t _numberOfVideosOpened = 0;
    std::int32_t _numberOfVideosClicked = 0;
    std::int32_t _numberOfVideosCanceled = 0;
    std::int32_t _numberOfInterstitialsWatched = 0;
    std::int32_t _numberOfInterstitialsOpened = 0;
    std::int32_t _numberOfInterstitialsClicked = 0;
    TrackedIntProperty _timesCollected;
    TrackedIntProperty _numberOfUpgrades;
    TrackedIntProperty _numberOfLevel10Upgrades;
    TrackedIntProperty _totalNumberOfBuildingsBuilt;
    TrackedIntProperty _totalNumberOfRareBuildingsBuilt;
    TrackedIntProperty _totalNumberOfBuildingsBuiltOnGrass;
    TrackedIntProperty _totalNumberOfBuildingsBuiltOnBeach;
    TrackedIntProperty _totalNumberOfBuildingsBuiltOnWater;
    TrackedIntProperty _totalNumberOfBuildingsBuiltOnSand;
    TrackedIntProperty _totalNumberOfBuildingsBuiltOnRock;
    TrackedIntProperty _totalNumberOfBuildingsBuiltOnMud;
    TrackedIntProperty _totalNumberOfBuildingsBuiltOnSnow;
    TrackedIntProperty _totalNumberOfCommercialBuildingsBuilt;
    TrackedIntProperty _totalNumberOfResidentialBuildingsBuilt;
    TrackedIntProperty _totalNumberOfCommunityBuildingsBuilt;
    TrackedIntProperty _totalNumberOfDecorationBuildingsBuilt;
    // One count per building name. Entries come into being on demand, so a name that is not in the
    // map is normal and stands for 0.
    TrackedDictionaryIntProperty _totalBuildCountPerBuilding;
    TrackedIntProperty _numberOfRoadsBuilt;
    TrackedCurrenciesProperty _totalCurrenciesEarned;
    // Per-reason amounts are pointers with no initializer here, unlike the integers. Do not assume
    // an amount behind one before checking it.
    CurrenciesPtr _currenciesEarnedWalkerBalloons;
    CurrenciesPtr _currenciesEarnedWheelOfFortune;
    CurrenciesPtr _currenciesEarnedCurrencyConversions;
    CurrenciesPtr _currenciesEarnedExpansionChests;
    CurrenciesPtr _currenciesEarnedUpgrades;
    CurrenciesPtr _currenciesEarnedFriendIslandVisiting;
    TrackedCurrenciesProperty _totalCurrenciesSpent;
    CurrenciesPtr _currenciesSpentMoreCashGoldPopup;
    CurrenciesPtr _currenciesSpentExpansions;
    CurrenciesPtr _currenciesSpentWheelOfFortune;
    CurrenciesPtr _currenciesSpentCurrencyConversions;
    CurrenciesPtr _currenciesSpentInstantBuild;
    CurrenciesPtr _currenciesSpentCraneHire;
    CurrenciesPtr _currenciesSpentInstantUpgrades;
    CurrenciesPtr _currenciesSpentSpeedups;
    CurrenciesPtr _currenciesSpentBuildSpeedups;
    CurrenciesPtr _currenciesSpentUpgradeSpeedups;
    CurrenciesPtr _currenciesSpentAirshipSpeedups;
    CurrenciesPtr _currenciesSpentDemolishSpeedups;
    CurrenciesPtr _currenciesSpentGoldBuildings;
    CurrenciesPtr _currenciesSpentCashBuildings;
    CurrenciesPtr _currenciesSpentSilverChests;
    CurrenciesPtr _currenciesSpentGoldChests;
    CurrenciesPtr _currenciesSpentPlatinumChests;
    TrackedIntProperty _numberOfIAPTabsOpened;
    TrackedIntProperty _numberOfGoldPackagesBought;
    TrackedIntProperty _numberOfIAPsConsumed;
    TrackedDecimalProperty _amountOfMoneySpent;
    TrackedIntProperty _numberOfCurrencyMenuWatched;
    TrackedIntProperty _iAPsViewed;
    TrackedIntProperty _numberOfExpansionsPurchased;
    // Stored beside the tracked total instead of being worked out from it, so a purchase has to
    // keep the figures in step.
    std::int32_t _numberOfExpansionsPurchasedWithGold = 0;
    std::int32_t _numberOfExpansionsPurchasedWithCash = 0;
    TrackedIntProperty _numberOfIslandsUnlocked;
    std::int32_t _islandVisitingCount = 0;
    TrackedDictionaryIntProperty _islandVisitingCountPerSource;
    std::int32_t _islandLikedCount = 0;
    std::int32_t _islandUnlikedCount = 0;
    TrackedIntProperty _walkerBalloonsTappedCount;
    TrackedDictionaryIntProperty _walkerBalloonsTappedCountPerSource;
    std::int32_t _questsAccepted = 0;
    std::int32_t _questsCompleted = 0;
    std::int32_t _questRewardsClaimed = 0;
    // The only counter whose getter hands out the writable type, so its value can change without
    // any method of this class being called. It belongs to one day, not to the player's lifetime.
    TrackedIntProperty _dailyQuestsCompletedToday;
    TrackedIntProperty _numberOfWoodenChestsOpened;
    TrackedIntProperty _numberOfSilverChestsOpened;
    TrackedIntProperty _numberOfGoldChestsOpened;
    TrackedIntProperty _numberOfPlatinumChestsOpened;
    std::int32_t _treasureChestsPurchasedWithKeys = 0;
    std::int32_t _treasureChestsPurchasedWithoutKeys = 0;
    std::int32_t _tutorialStepsReached = 0;
    std::int32_t _tutorialsStarted = 0;
    std::int32_t _tutorialsRestarted = 0;
    std::int32_t _tutorialsFinished = 0;
    std::int32_t _tutorialsStopped = 0;
    // Counts the speed-ups themselves; what they cost is held separately in the currency totals
    // above.
    TrackedIntProperty _speedupsExecuted;
    TrackedIntProperty _daysPlayedStreak;
    TrackedIntProperty _numberOfTimesPlayed;
    std::int32_t _numberOfDaysPlayed = 0;
    std::int32_t _numberOfDailyBonusStreaksCompleted = 0;
    TrackedIntProperty _numberOfKeyDealsWithoutLandmarksPurchased;
    // A highest value, not a sum: adding to it, as is done with the counters around it, would make
    // it meaningless.
    std::int32_t _highestFriendCount = 0;
    TrackedIntProperty _numberOfFriendGiftsSent;
    std::int32_t _oneTimeOfferBuildingsPurchased = 0;
    std::int32_t _oneTimeOfferTreasureChestsPurchased = 0;
};

}  // namespace Korv
