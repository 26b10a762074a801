/*
 * Keeps the player's lifetime counters and passes game happenings on to Analytics. The constructor
 * loads the counters from a StorageDictionary, counts the new session and settles the daily
 * streak. Game code then calls one method per happening, which typically raises its counters and
 * reports the new values, and Serialize writes the state back. Loading and saving share the table
 * in Fields, so a counter is kept between sessions only through its entry there. Some counters are
 * tracked properties handed out by reference, and a few methods report without counting anything.
 * The Facebook sink is optional and checked before each use.
 */
#include "economy/GameStats.h"

#include <algorithm>
#include <cmath>

#include "analytics/Analytics.h"
#include "analytics/IFacebookEvents.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/storage/KeptAside.h"
#include "economy/StoredTrackedFields.h"
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

// Every counter, in the order the keys are read and written; the two
// dates before them are read by hand (their defaults depend on the clock
// and on each other).
const StoredFields<GameStats>& GameStats::Fields() {
    // Built once on the first call and shared, since the entries hold member pointers and not
    // values; Read and Write apply them to the GameStats they are given. A counter without an
    // entry here would be neither loaded nor saved. Stored serves plain members, StoredTracked
    // those changed through Increment, and StoredCurrencies both kinds of currency total. The last
    // argument is the default; the per-name count maps and the currency entries take none.
    static const StoredFields<GameStats> fields{
        Stored(GameStats::NumberOfVideosWatchedKey, &GameStats::_numberOfVideosWatched, 0),
        Stored(GameStats::NumberOfVideosOpenedKey, &GameStats::_numberOfVideosOpened, 0),
        Stored(GameStats::NumberOfVideosClickedKey, &GameStats::_numberOfVideosClicked, 0),
        Stored(GameStats::NumberOfVideosCanceledKey, &GameStats::_numberOfVideosCanceled, 0),
        Stored(GameStats::NumberOfInterstitialsWatchedKey, &GameStats::_numberOfInterstitialsWatched, 0),
        Stored(GameStats::NumberOfInterstitialsOpenedKey, &GameStats::_numberOfInterstitialsOpened, 0),
        Stored(GameStats::NumberOfInterstitialsClickedKey, &GameStats::_numberOfInterstitialsClicked, 0),
        StoredTracked(GameStats::TimesCollectedKey, &GameStats::_timesCollected, 0),
        StoredTracked(GameStats::NumberOfUpgradesKey, &GameStats::_numberOfUpgrades, 0),
        StoredTracked(GameStats::NumberOfLevel10UpgradesKey, &GameStats::_numberOfLevel10Upgrades, 0),
        StoredTracked(GameStats::TotalNumberOfBuildingsBuiltKey, &GameStats::_totalNumberOfBuildingsBuilt, 0),
        StoredTracked(GameStats::TotalNumberOfRareBuildingsBuiltKey, &GameStats::_totalNumberOfRareBuildingsBuilt, 0),
        StoredTracked(GameStats::TotalNumberOfBuildingsBuiltOnGrassKey, &GameStats::_totalNumberOfBuildingsBuiltOnGrass, 0),
        StoredTracked(GameStats::TotalNumberOfBuildingsBuiltOnBeachKey, &GameStats::_totalNumberOfBuildingsBuiltOnBeach, 0),
        StoredTracked(GameStats::TotalNumberOfBuildingsBuiltOnWaterKey, &GameStats::_totalNumberOfBuildingsBuiltOnWater, 0),
        StoredTracked(GameStats::TotalNumberOfBuildingsBuiltOnSandKey, &GameStats::_totalNumberOfBuildingsBuiltOnSand, 0),
        StoredTracked(GameStats::TotalNumberOfBuildingsBuiltOnRockKey, &GameStats::_totalNumberOfBuildingsBuiltOnRock, 0),
        StoredTracked(GameStats::TotalNumberOfBuildingsBuiltOnMudKey, &GameStats::_totalNumberOfBuildingsBuiltOnMud, 0),
        StoredTracked(GameStats::TotalNumberOfBuildingsBuiltOnSnowKey, &GameStats::_totalNumberOfBuildingsBuiltOnSnow, 0),
        StoredTracked(GameStats::TotalNumberOfCommercialBuildingsBuiltKey, &GameStats::_totalNumberOfCommercialBuildingsBuilt, 0),
        StoredTracked(GameStats::TotalNumberOfResidentialBuildingsBuiltKey, &GameStats::_totalNumberOfResidentialBuildingsBuilt, 0),
        StoredTracked(GameStats::TotalNumberOfCommunityBuildingsBuiltKey, &GameStats::_totalNumberOfCommunityBuildingsBuilt, 0),
        StoredTracked(GameStats::TotalNumberOfDecorationBuildingsBuiltKey, &GameStats::_totalNumberOfDecorationBuildingsBuilt, 0),
        StoredTracked(GameStats::TotalBuildCountPerBuildingKey, &GameStats::_totalBuildCountPerBuilding),
        StoredTracked(GameStats::NumberOfRoadsBuiltKey, &GameStats::_numberOfRoadsBuilt, 0),
        StoredCurrencies(GameStats::TotalCurrenciesEarnedKey, &GameStats::_totalCurrenciesEarned),
        StoredCurrencies(GameStats::CurrenciesEarnedWalkerBalloonsKey, &GameStats::_currenciesEarnedWalkerBalloons),
        StoredCurrencies(GameStats::CurrenciesEarnedWheelOfFortuneKey, &GameStats::_currenciesEarnedWheelOfFortune),
        StoredCurrencies(GameStats::CurrenciesEarnedCurrencyConversionsKey, &GameStats::_currenciesEarnedCurrencyConversions),
        StoredCurrencies(GameStats::CurrenciesEarnedExpansionChestsKey, &GameStats::_currenciesEarnedExpansionChests),
        StoredCurrencies(GameStats::CurrenciesEarnedUpgradesKey, &GameStats::_currenciesEarnedUpgrades),
        StoredCurrencies(GameStats::CurrenciesEarnedFriendIslandVisitingKey, &GameStats::_currenciesEarnedFriendIslandVisiting),
        StoredCurrencies(GameStats::TotalCurrenciesSpentKey, &GameStats::_totalCurrenciesSpent),
        StoredCurrencies(GameStats::CurrenciesSpentMoreCashGoldPopupKey, &GameStats::_currenciesSpentMoreCashGoldPopup),
        StoredCurrencies(GameStats::CurrenciesSpentExpansionsKey, &GameStats::_currenciesSpentExpansions),
        StoredCurrencies(GameStats::CurrenciesSpentWheelOfFortuneKey, &GameStats::_currenciesSpentWheelOfFortune),
        StoredCurrencies(GameStats::CurrenciesSpentCurrencyConversionsKey, &GameStats::_currenciesSpentCurrencyConversions),
        StoredCurrencies(GameStats::CurrenciesSpentInstantBuildKey, &GameStats::_currenciesSpentInstantBuild),
        StoredCurrencies(GameStats::CurrenciesSpentCraneHireKey, &GameStats::_currenciesSpentCraneHire),
        StoredCurrencies(GameStats::CurrenciesSpentInstantUpgradesKey, &GameStats::_currenciesSpentInstantUpgrades),
        StoredCurrencies(GameStats::CurrenciesSpentSpeedupsKey, &GameStats::_currenciesSpentSpeedups),
        StoredCurrencies(GameStats::CurrenciesSpentBuildSpeedupsKey, &GameStats::_currenciesSpentBuildSpeedups),
        StoredCurrencies(GameStats::CurrenciesSpentUpgradeSpeedupsKey, &GameStats::_currenciesSpentUpgradeSpeedups),
        StoredCurrencies(GameStats::CurrenciesSpentAirshipSpeedupsKey, &GameStats::_currenciesSpentAirshipSpeedups),
        StoredCurrencies(GameStats::CurrenciesSpentDemolishSpeedupsKey, &GameStats::_currenciesSpentDemolishSpeedups),
        StoredCurrencies(GameStats::CurrenciesSpentGoldBuildingsKey, &GameStats::_currenciesSpentGoldBuildings),
        StoredCurrencies(GameStats::CurrenciesSpentCashBuildingsKey, &GameStats::_currenciesSpentCashBuildings),
        StoredCurrencies(GameStats::CurrenciesSpentSilverChestsKey, &GameStats::_currenciesSpentSilverChests),
        StoredCurrencies(GameStats::CurrenciesSpentGoldChestsKey, &GameStats::_currenciesSpentGoldChests),
        StoredCurrencies(GameStats::CurrenciesSpentPlatinumChestsKey, &GameStats::_currenciesSpentPlatinumChests),
        StoredTracked(GameStats::NumberOfIAPTabsOpenedKey, &GameStats::_numberOfIAPTabsOpened, 0),
        StoredTracked(GameStats::NumberOfGoldPackagesBoughtKey, &GameStats::_numberOfGoldPackagesBought, 0),
        StoredTracked(GameStats::NumberOfIAPsConsumedKey, &GameStats::_numberOfIAPsConsumed, 0),
        StoredTracked(GameStats::AmountOfMoneySpentKey, &GameStats::_amountOfMoneySpent, Decimal::Zero),
        StoredTracked(GameStats::NumberOfCurrencyMenuWatchedKey, &GameStats::_numberOfCurrencyMenuWatched, 0),
        StoredTracked(GameStats::IAPsViewedKey, &GameStats::_iAPsViewed, 0),
        StoredTracked(GameStats::NumberOfExpansionsPurchasedKey, &GameStats::_numberOfExpansionsPurchased, 0),
        Stored(GameStats::NumberOfExpansionsPurchasedWithGoldKey, &GameStats::_numberOfExpansionsPurchasedWithGold, 0),
        Stored(GameStats::NumberOfExpansionsPurchasedWithCashKey, &GameStats::_numberOfExpansionsPurchasedWithCash, 0),
        StoredTracked(GameStats::NumberOfIslandsUnlockedKey, &GameStats::_numberOfIslandsUnlocked, 0),
        Stored(GameStats::IslandVisitingCountKey, &GameStats::_islandVisitingCount, 0),
        StoredTracked(GameStats::IslandVisitingCountPerSourceKey, &GameStats::_islandVisitingCountPerSource),
        Stored(GameStats::IslandLikedCountKey, &GameStats::_islandLikedCount, 0),
        Stored(GameStats::IslandUnlikedCountKey, &GameStats::_islandUnlikedCount, 0),
        StoredTracked(GameStats::WalkerBalloonsTappedCountKey, &GameStats::_walkerBalloonsTappedCount, 0),
        StoredTracked(GameStats::WalkerBalloonsTappedCountPerSourceKey, &GameStats::_walkerBalloonsTappedCountPerSource),
        Stored(GameStats::QuestsAcceptedKey, &GameStats::_questsAccepted, 0),
        Stored(GameStats::QuestsCompletedKey, &GameStats::_questsCompleted, 0),
        Stored(GameStats::QuestRewardsClaimedKey, &GameStats::_questRewardsClaimed, 0),
        StoredTracked(GameStats::DailyQuestsCompletedTodayKey, &GameStats::_dailyQuestsCompletedToday, 0),
        StoredTracked(GameStats::NumberOfWoodenChestsOpenedKey, &GameStats::_numberOfWoodenChestsOpened, 0),
        StoredTracked(GameStats::NumberOfSilverChestsOpenedKey, &GameStats::_numberOfSilverChestsOpened, 0),
        StoredTracked(GameStats::NumberOfGoldChestsOpenedKey, &GameStats::_numberOfGoldChestsOpened, 0),
        StoredTracked(GameStats::NumberOfPlatinumChestsOpenedKey, &GameStats::_numberOfPlatinumChestsOpened, 0),
        Stored(GameStats::TreasureChestsPurchasedWithKeysKey, &GameStats::_treasureChestsPurchasedWithKeys, 0),
        Stored(GameStats::TreasureChestsPurchasedWithoutKeysKey, &GameStats::_treasureChestsPurchasedWithoutKeys, 0),
        Stored(GameStats::TutorialStepsReachedKey, &GameStats::_tutorialStepsReached, 0),
        Stored(GameStats::TutorialsStartedKey, &GameStats::_tutorialsStarted, 0),
        Stored(GameStats::TutorialsRestartedKey, &GameStats::_tutorialsRestarted, 0),
        Stored(GameStats::TutorialsFinishedKey, &GameStats::_tutorialsFinished, 0),
        Stored(GameStats::TutorialsStoppedKey, &GameStats::_tutorialsStopped, 0),
        StoredTracked(GameStats::SpeedupsExecutedKey, &GameStats::_speedupsExecuted, 0),
        StoredTracked(GameStats::DaysPlayedStreakKey, &GameStats::_daysPlayedStreak, 0),
        StoredTracked(GameStats::NumberOfTimesPlayedKey, &GameStats::_numberOfTimesPlayed, 0),
        Stored(GameStats::NumberOfDaysPlayedKey, &GameStats::_numberOfDaysPlayed, 0),
        Stored(GameStats::NumberOfDailyBonusStreaksCompletedKey, &GameStats::_numberOfDailyBonusStreaksCompleted, 0),
        StoredTracked(GameStats::NumberOfKeyDealsWithoutLandmarksPurchasedKey, &GameStats::_numberOfKeyDealsWithoutLandmarksPurchased, 0),
        Stored(GameStats::HighestFriendCountKey, &GameStats::_highestFriendCount, 0),
        StoredTracked(GameStats::NumberOfFriendGiftsSentKey, &GameStats::_numberOfFriendGiftsSent, 0),
        Stored(GameStats::OneTimeOfferBuildingsPurchasedKey, &GameStats::_oneTimeOfferBuildingsPurchased, 0),
        Stored(GameStats::OneTimeOfferTreasureChestsPurchasedKey, &GameStats::_oneTimeOfferTreasureChestsPurchased, 0),
    };
    return fields;
}

// Creating the object is what counts a session, so building a second one from the same data would
// count another. The steps depend on each other: first date, counters, session count, then last
// date and streak.
GameStats::GameStats(StorageDictionary storage, IFacebookEvents* facebookEvents)
    : _storage(std::move(storage)), _facebookEvents(facebookEvents) {
    // One clock reading serves both the default first date and today's date, so the two cannot
    // fall on different sides of midnight.
    DateTime now = AntiCheatDateTime::UtcNow();
    // A store without this key takes the current time as the start of the game. The three
    // SinceCleanGame methods measure from this moment.
    _firstDateTimePlayed = KeptAside::ReadOrKeepAside(
        _storage, FirstDateTimePlayedKey, [&] { return _storage.GetDateTime(FirstDateTimePlayedKey, now); });
    // Has to run before the increments below: they build on the loaded values, and a later Read
    // would overwrite them with the stored ones.
    Fields().Read(*this, _storage);

    // Tracks sessions, not days: three starts on one day add 3 here. The value also goes along
    // with many later reports as the session number.
    _numberOfTimesPlayed.Increment(1);
    Analytics::Session(1, _numberOfTimesPlayed.Value());

    // Falls back to the first date, which is why that one is read earlier. Data with a first date
    // but no last date therefore measures its gap from the start of the game.
    _lastDatePlayed = KeptAside::ReadOrKeepAside(_storage, LastDatePlayedKey, [&] {
        return _storage.GetDateTime(LastDatePlayedKey, _firstDateTimePlayed);
    });
    // Only the date part is kept and stored, so later gaps are whole calendar days in UTC. A
    // session at 23:50 followed by one at 00:10 gives 1 day although 20 minutes passed; sessions
    // at 09:00 and 21:00 of one day give 0.
    DateTime today = now.Date();
    std::int32_t days = (today - _lastDatePlayed).Days();
    // Set on every path, also after a clock set back, so the next session measures its gap from
    // this one. The old value is already used up in days.
    _lastDatePlayed = today;
    // A forward gap of whatever length counts as one played day: after five days away
    // _numberOfDaysPlayed rises by 1, not 5. The first-session flag has no entry in Fields and so
    // describes just this run.
    if (days > 0) {
        _isFirstSessionOfDay = true;
        ++_numberOfDaysPlayed;
        Analytics::DayPlayed();
        // A gap of exactly one day extends the streak: last played on the 4th and now on the 5th
        // turns a streak of 3 into 4. The return keeps this case away from the reset at the end.
        if (days == 1) {
            _daysPlayedStreak.Increment(1);
            Analytics::DaysPlayedStreak(_daysPlayedStreak.Value());
            return;
        }
    }
    // A further session on the same day leaves the streak alone. Gaps such as 2 or -1 go on to the
    // reset, after which playing on the following day brings the streak to 1.
    if (days == 0) return;
    // A gap of two days or more, or a clock set back.
    _daysPlayedStreak.UpdateValue(0);
}

// Writes into the same _storage the constructor read from, the two dates by hand and the counters
// through the table. A new field read by hand in the constructor needs its own line here, while
// one listed in Fields is covered. Calling it again just sets the same keys from the current
// values.
StorageDictionary GameStats::Serialize() const {
    _storage.Set(FirstDateTimePlayedKey, _firstDateTimePlayed);
    _storage.Set(LastDatePlayedKey, _lastDatePlayed);
    Fields().Write(*this, _storage);
    return _storage;
}

// Counts full minutes only, so 90.7 gives 90. When the clock stands before the first date the span
// is negative, and the clamp turns it into 0.
std::int64_t GameStats::TotalMinutesSinceCleanGame() const {
    double minutes = (AntiCheatDateTime::UtcNow() - _firstDateTimePlayed).TotalMinutes();
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(minutes)));
}

// Same rule in hours: 119 minutes give 1. The quest, minute and island reports send this as the
// age of the game.
std::int64_t GameStats::TotalHoursSinceCleanGame() const {
    double hours = (AntiCheatDateTime::UtcNow() - _firstDateTimePlayed).TotalHours();
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(hours)));
}

// Days() already yields a whole number, so only the clamp against a clock set back is needed.
std::int64_t GameStats::TotalDaysSinceCleanGame() const {
    return std::max<std::int64_t>(0, (AntiCheatDateTime::UtcNow() - _firstDateTimePlayed).Days());
}

// Takes the total by reference because the sum is assigned back to the member itself. It serves
// the per-reason totals, which are plain pointers; the two overall totals are tracked and go
// through Increment instead.
void GameStats::Add(CurrenciesPtr& total, const CurrenciesPtr& currencies) { total = total + currencies; }

// ---------------------------------------------------------------- ads

void GameStats::VideoOpened(VideoSource source) {
    // Opening is counted apart from the outcome, which VideoWatched reports later. The 1 in this
    // and the similar reports is the step, followed by the new count.
    ++_numberOfVideosOpened;
    Analytics::VideoOpened(1, _numberOfVideosOpened, source);
}

// Each call ends in exactly one of watched or canceled, while a click is counted independently of
// it. With completed false and clicked true, both the canceled and the clicked counter rise by 1.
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
    // The postfix increment hands back the count from before, because this report wants the new
    // and the old value: going from 4 to 5 sends 1, 5, 4. The click below works the same way.
    std::int32_t old = _numberOfInterstitialsWatched++;
    Analytics::InterstitialWatched(1, _numberOfInterstitialsWatched, old);
    if (clicked) {
        std::int32_t oldClicked = _numberOfInterstitialsClicked++;
        Analytics::InterstitialClicked(1, _numberOfInterstitialsClicked, oldClicked);
    }
}

// ---------------------------------------------------------------- buildings and roads

void GameStats::ProfitCollected() { _timesCollected.Increment(1); }

// One building can raise up to four counters: a rare commercial building on sand adds 1 to the
// overall, rare, commercial and sand counts. Nothing is sent to Analytics here. The count per
// building name is kept separately by BuildingFinished.
void GameStats::BuildingAdded(BuildingRarity rarity, BuildingType type, SurfaceType surface) {
    _totalNumberOfBuildingsBuilt.Increment(1);
    if (rarity == BuildingRarity::Rare) _totalNumberOfRareBuildingsBuilt.Increment(1);
    // Types without a counter of their own, such as Landmark, fall through to default, yet they
    // remain in the overall count and still get a surface count below. The four type counters can
    // therefore add up to less than the total.
    switch (type) {
        case BuildingType::Commercial: _totalNumberOfCommercialBuildingsBuilt.Increment(1); break;
        case BuildingType::Residential: _totalNumberOfResidentialBuildingsBuilt.Increment(1); break;
        case BuildingType::Community: _totalNumberOfCommunityBuildingsBuilt.Increment(1); break;
        case BuildingType::Decoration: _totalNumberOfDecorationBuildingsBuilt.Increment(1); break;
        default: break;
    }
    // Chosen independently of the type, so each building lands in at most one surface counter. A
    // new surface needs a case here as well as a member and an entry in Fields.
    switch (surface) {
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

// Counts by name, so it follows a different call than the totals in BuildingAdded. The two can
// differ while a building has been added but not yet finished.
void GameStats::BuildingFinished(const std::string& buildingName) {
    _totalBuildCountPerBuilding.GetValue(buildingName).Increment(1);
}

// Level 10 is matched exactly, so the step from 9 to 10 counts once and the step to 11 does not
// count again. An upgrade that jumped from 9 to 11 would raise only the general count.
void GameStats::BuildingUpgraded(std::int32_t newLevel) {
    _numberOfUpgrades.Increment(1);
    if (newLevel == 10) _numberOfLevel10Upgrades.Increment(1);
}

// Returns the very entry that BuildingFinished increments, read-only for the caller, so a holder
// sees later changes. The entry belongs to this object, and the reference must not outlive it.
const TrackedPropertyReadOnly<std::int32_t>& GameStats::GetBuildingCountProperty(const std::string& buildingName) {
    return _totalBuildCountPerBuilding.GetValue(buildingName);
}

// Changes the count without a report; RoadsChanged does the reporting and leaves the count as it
// is.
void GameStats::CountRoad(std::int32_t delta) { _numberOfRoadsBuilt.Increment(delta); }

// Sends the current total beside the two changes, so CountRoad has to run first for the total to
// include them. With 40 roads and 3 added, calling it too early would report 3 added at a total of
// 40, not 43.
void GameStats::RoadsChanged(std::int32_t added, std::int32_t removed) {
    Analytics::RoadsChanged(added, removed, _numberOfRoadsBuilt.Value());
}

// ---------------------------------------------------------------- currencies

void GameStats::CurrenciesEarned(const CurrenciesPtr& input, CurrenciesEarnedReason reason,
                                 const CurrenciesPtr& currentBalance) {
    // A null input becomes an empty set, so the loops, the total and the switch below need no null
    // checks. It still passes through the switch under its reason.
    CurrenciesPtr currencies = input ? input : std::make_shared<Currencies>();
    // Sends one report per currency name, with the balance as the caller passed it. Without a
    // balance object 0 is sent.
    for (const auto& name : currencies->Keys())
        Analytics::EarnVirtualCurrency(name, reason, currencies->GetValue(name),
                                       currentBalance ? currentBalance->GetValue(name) : 0);
    // Runs ahead of the switch, so earnings count in the overall total whatever their reason, also
    // for reasons that have no total of their own.
    _totalCurrenciesEarned.Increment(currencies);
    switch (reason) {
        case CurrenciesEarnedReason::CurrencyConversion: Add(_currenciesEarnedCurrencyConversions, currencies); break;
        case CurrenciesEarnedReason::WalkerBalloon: Add(_currenciesEarnedWalkerBalloons, currencies); break;
        case CurrenciesEarnedReason::BuildingUpgrade: Add(_currenciesEarnedUpgrades, currencies); break;
        case CurrenciesEarnedReason::ExpansionChest: Add(_currenciesEarnedExpansionChests, currencies); break;
        case CurrenciesEarnedReason::FriendIslandVisiting: Add(_currenciesEarnedFriendIslandVisiting, currencies); break;
        case CurrenciesEarnedReason::WheelOfFortune:
            // A spin that won nothing arrives as an empty or null set. It is reported under the
            // name empty with amount 0, since the loop in the other branch would send nothing for
            // it.
            if (currencies->KeyCount() == 0) {
                Analytics::WheelOfFortuneEarned("empty", 0);
            } else {
                Add(_currenciesEarnedWheelOfFortune, currencies);
                for (const auto& name : currencies->Keys())
                    Analytics::WheelOfFortuneEarned(name, currencies->GetValue(name));
            }
            break;
        // Store purchases get no currency total of their own. Only packages containing Gold are
        // counted, once per package and regardless of the amount; the amounts are in the overall
        // total.
        case CurrenciesEarnedReason::IAP:
            if (currencies->Contains("Gold")) _numberOfGoldPackagesBought.Increment(1);
            break;
        default:
            // Reasons from 1 to 38 without a case are known and pass silently. The warning is for
            // values outside that range, such as 0 or 39. When the enum grows, the upper bound has
            // to grow with it, or new reasons without a case will log on each earning.
            if (static_cast<std::int32_t>(reason) < 1 || static_cast<std::int32_t>(reason) > 38)
                Log::Warning(Fmt("{0} '{1}' is not being tracked", "CurrenciesEarnedReason",
                                 EnumNames<CurrenciesEarnedReason>::Name(reason)));
            break;
    }
}

// Shared by the four speedup reasons; the caller passes the total that belongs to its reason. A
// speedup for 5 Gold adds 5 to that total and 5 to the total of all speedups, on top of the
// overall spending. The currencies must not be null, which CurrenciesSpent ensures.
void GameStats::CountSpeedup(const CurrenciesPtr& currencies, CurrenciesPtr& perReasonTotal) {
    Add(perReasonTotal, currencies);
    // Read before the increment, because the report takes the new count and the old one.
    std::int32_t old = _speedupsExecuted.Value();
    _speedupsExecuted.Increment(1);
    Add(_currenciesSpentSpeedups, currencies);
    Analytics::Speedup(1, _speedupsExecuted.Value(), old, _numberOfTimesPlayed.Value(), currencies->Contains("Gold"));
    // Fired last, so listeners find the counters and totals of this speedup already updated.
    SpeedupExecutedEvent.Fire();
}

// Mirrors CurrenciesEarned: report each currency, raise the overall total, then sort the amount by
// reason. Spending on treasure chests has no case here; those totals are raised in
// TreasureChestOpened.
void GameStats::CurrenciesSpent(const CurrenciesPtr& input, CurrenciesSpentReason reason) {
    // Null counts as an empty spend. CountSpeedup and the loops below rely on this replacement.
    CurrenciesPtr currencies = input ? input : std::make_shared<Currencies>();
    for (const auto& name : currencies->Keys()) {
        std::int64_t amount = currencies->GetValue(name);
        Analytics::SpendVirtualCurrency(name, reason, amount);
        // The sink may be null, in which case only Analytics hears of the spend. Its interface
        // takes a float, hence the cast.
        if (_facebookEvents) _facebookEvents->SpentCredits(name, static_cast<float>(amount));
    }
    // Fetched ahead of the increment, since GoldSpent takes the total after this spend and the one
    // before it. With 100 Gold spent so far and 20 now, the two are 120 and 100.
    CurrenciesPtr before = _totalCurrenciesSpent.Value();
    _totalCurrenciesSpent.Increment(currencies);
    // Only Gold has this running-total report; spending other currencies is covered by the loop
    // above.
    for (const auto& name : currencies->Keys())
        if (name == "Gold")
            Analytics::GoldSpent(_totalCurrenciesSpent.Value()->GetValue("Gold"), before->GetValue("Gold"),
                                 _numberOfTimesPlayed.Value());

    // Used by the two instant-build reasons. It reports only if Gold is among the currencies, so
    // an instant build paid purely in Cash raises the totals but sends no such report.
    auto immediate = [&] {
        for (const auto& name : currencies->Keys())
            if (name == "Gold") Analytics::BuildingImmediateBuild();
    };
    // The totals filled here overlap on purpose of their meaning, so adding them up does not give
    // the overall spending. A speedup and an instant build each land in two of them.
    switch (reason) {
        case CurrenciesSpentReason::SpeedupUpgrade: CountSpeedup(currencies, _currenciesSpentUpgradeSpeedups); break;
        case CurrenciesSpentReason::SpeedupBuild: CountSpeedup(currencies, _currenciesSpentBuildSpeedups); break;
        case CurrenciesSpentReason::SpeedupAirship: CountSpeedup(currencies, _currenciesSpentAirshipSpeedups); break;
        case CurrenciesSpentReason::SpeedupDemolish: CountSpeedup(currencies, _currenciesSpentDemolishSpeedups); break;
        case CurrenciesSpentReason::GoldBuilding: Add(_currenciesSpentGoldBuildings, currencies); break;
        // An instant purchase belongs to both the building total and the instant-build total: 50
        // Gold adds 50 to each, while the overall total above rose by 50 only once.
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
        // This reason feeds the total with the MoreCashGoldPopup key, not the one for currency
        // conversions, which has its own case below.
        case CurrenciesSpentReason::CashExchange: Add(_currenciesSpentMoreCashGoldPopup, currencies); break;
        case CurrenciesSpentReason::CraneHire: Add(_currenciesSpentCraneHire, currencies); break;
        case CurrenciesSpentReason::BuildingUpgradeInstant: Add(_currenciesSpentInstantUpgrades, currencies); break;
        case CurrenciesSpentReason::CurrencyConversion: Add(_currenciesSpentCurrencyConversions, currencies); break;
        // Adds the price to the total and also sends it per currency. Unlike the earning side
        // there is no report for an empty set, so a free spin sends nothing here.
        case CurrenciesSpentReason::WheelOfFortune:
            Add(_currenciesSpentWheelOfFortune, currencies);
            for (const auto& name : currencies->Keys())
                Analytics::WheelOfFortuneSpent(name, currencies->GetValue(name));
            break;
        default:
            // Same check as for earnings, but the known range ends at 37 here. Reason 37 without a
            // case stays silent, while 38 would log a warning.
            if (static_cast<std::int32_t>(reason) < 1 || static_cast<std::int32_t>(reason) > 37)
                Log::Warning(Fmt("{0} '{1}' is not being tracked", "CurrenciesSpentReason",
                                 EnumNames<CurrenciesSpentReason>::Name(reason)));
            break;
    }
}

// ---------------------------------------------------------------- shop

void GameStats::IAPConsumed(const StorePurchase& purchase) {
    // The purchase is counted even when it carries no product.
    _numberOfIAPsConsumed.Increment(1);
    // Kept for the report, which sends the new and the old sum. A product at 4.99 after 10.00
    // gives 14.99 and 10.00; without a product both values are equal.
    Decimal old = _amountOfMoneySpent.Value();
    if (purchase.Product()) _amountOfMoneySpent.Increment(purchase.Product()->DollarPrice());
    Analytics::SetIAPConsumedCountUserProperty(_numberOfIAPsConsumed.Value());
    Analytics::MoneySpent(_amountOfMoneySpent.Value(), old);
}

// Each opening counts as a tab view, and the currency menu is counted a second time on its own
// counter. Of three openings with one currency menu, the counts rise by 3 and 1.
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

// One counter covers all products; the identifier goes only into the report and is not stored.
void GameStats::IAPViewed(const std::string& productIdentifier) {
    _iAPsViewed.Increment(1);
    Analytics::IAPViewed(productIdentifier, 1, _iAPsViewed.Value());
}

void GameStats::ExpansionsPurchased(const Currency& price) {
    _numberOfExpansionsPurchased.Increment(1);
    // Tests the value after the increment, so it holds for the purchase that takes the count from
    // 0 to 1. As the count is stored, later sessions do not send it again.
    if (_numberOfExpansionsPurchased.Value() == 1) Analytics::FirstExpansionBought(_numberOfTimesPlayed.Value());
    // An expansion without a positive price counts in the total above but in neither currency
    // counter. Gold and Cash purchases together can thus be fewer than all purchases, also because
    // other currency names match no branch.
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

// Raises the overall count and the one for the source, but reports only the latter: a third visit
// from one source sends 3, even if there were ten visits in all.
void GameStats::IslandVisiting(IslandVisitingSource source) {
    ++_islandVisitingCount;
    // Bound by reference so the increment reaches the stored counter. The key is the enum's name
    // as text, so renaming a source would leave its earlier count under the old name.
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

// Counts in total and per walker type, without a report. Both must change together, or the
// per-type counts would no longer add up to the total.
void GameStats::WalkerBalloonTapped(WalkerType walkerType) {
    _walkerBalloonsTappedCount.Increment(1);
    _walkerBalloonsTappedCountPerSource.GetValue(EnumNames<WalkerType>::Name(walkerType)).Increment(1);
}

// Has to build its key exactly as IslandVisiting does, or the caller would be watching a counter
// that no visit raises.
const TrackedPropertyReadOnly<std::int32_t>& GameStats::GetVisitingCountProperty(IslandVisitingSource source) {
    return _islandVisitingCountPerSource.GetValue(EnumNames<IslandVisitingSource>::Name(source));
}

// Same pairing with WalkerBalloonTapped: both use the enum name as the key.
const TrackedPropertyReadOnly<std::int32_t>& GameStats::GetWalkerBalloonTapCountProperty(WalkerType walkerType) {
    return _walkerBalloonsTappedCountPerSource.GetValue(EnumNames<WalkerType>::Name(walkerType));
}

// ---------------------------------------------------------------- quests, chests, tutorials

void GameStats::QuestAccepted(const std::string& questIdentifier) {
    // Accepting, completing and claiming have separate counters, so the three can differ while
    // quests are open or rewards wait to be claimed.
    ++_questsAccepted;
    Analytics::QuestAccepted(questIdentifier, 1, _questsAccepted);
}

void GameStats::QuestCompleted(const std::string& questIdentifier, std::int64_t targetAmount, const Currency& reward) {
    ++_questsCompleted;
    // Sends the age of the game in full hours along with the target and the reward. Neither of
    // these is stored; only the count is.
    Analytics::QuestCompleted(questIdentifier, targetAmount, reward, TotalHoursSinceCleanGame(), 1, _questsCompleted);
}

void GameStats::QuestRewardClaimed(const std::string& questIdentifier) {
    ++_questRewardsClaimed;
    Analytics::QuestRewardClaimed(questIdentifier, 1, _questRewardsClaimed);
}

// Handles two questions in turn: which kind of chest was opened, and whether it was paid for. The
// watchedVideo flag matters only for wooden chests.
void GameStats::TreasureChestOpened(TreasureChestType chestType, const Currency& cost, bool watchedVideo) {
    std::string typeName = EnumNames<TreasureChestType>::Name(chestType);
    switch (chestType) {
        case TreasureChestType::Wooden:
            _numberOfWoodenChestsOpened.Increment(1);
            Analytics::WoodenTreasureChestOpen("Wooden", watchedVideo, 1, _numberOfWoodenChestsOpened.Value());
            // Leaves the method here, so wooden chests appear in neither of the two purchase
            // counters at the end.
            return;
        case TreasureChestType::Silver:
            _numberOfSilverChestsOpened.Increment(1);
            // The cost is a single Currency and not a set, so it is added directly here and not
            // through Add. Gold and platinum chests follow the same pattern.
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
        // A chest type without its own counter still goes on to the purchase count below.
        default: break;
    }
    // A valid cost means the chest was paid for, and its currency and amount are reported.
    // Otherwise it counts as opened without keys. Each chest that gets this far raises exactly one
    // of the two counters.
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
    // Counts steps across all tutorials; type, sequence, number and step only describe the report.
    // The other tutorial methods follow the same scheme with their own counters.
    ++_tutorialStepsReached;
    Analytics::TutorialStepReached(type, sequenceType, number, step, 1, _tutorialStepsReached);
}

void GameStats::TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number) {
    ++_tutorialsStarted;
    Analytics::TutorialStarted(type, sequenceType, number, 1, _tutorialsStarted);
}

void GameStats::TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number) {
    // A restart has its own counter and does not raise the one for starts.
    ++_tutorialsRestarted;
    Analytics::TutorialRestarted(type, sequenceType, number, 1, _tutorialsRestarted);
}

void GameStats::TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number) {
    ++_tutorialsFinished;
    Analytics::TutorialFinished(type, sequenceType, number, 1, _tutorialsFinished);
}

void GameStats::TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t number) {
    // Stopping is kept apart from finishing, so a tutorial broken off does not count as finished.
    ++_tutorialsStopped;
    Analytics::TutorialStopped(type, sequenceType, number, 1, _tutorialsStopped);
}

void GameStats::DailyRewardStreakCompleted() {
    // Takes the old count with the postfix increment, as the report wants both: the third
    // completed streak sends 1, 3, 2.
    std::int32_t old = _numberOfDailyBonusStreaksCompleted++;
    Analytics::DailyBonusStreakCompleted(1, _numberOfDailyBonusStreaksCompleted, old);
}

void GameStats::KeydealPurchased(BuildingType type, const std::string& buildingKey, const Currency& price) {
    // Landmarks are left out of this counter, but their purchase is still reported below. Two
    // deals with one landmark give two reports and a count of 1.
    if (type != BuildingType::Landmark) _numberOfKeyDealsWithoutLandmarksPurchased.Increment(1);
    Analytics::KeyDealPurchased(buildingKey, price);
}

void GameStats::OneTimeOfferBuildingPurchased(const std::string& buildingKey, const Currency& price) {
    ++_oneTimeOfferBuildingsPurchased;
    Analytics::OneTimeOfferBuildingPurchased(buildingKey, price, 1, _oneTimeOfferBuildingsPurchased);
}

void GameStats::OneTimeOfferTreasureChestPurchased(TreasureChestType chestType, const Korv5StoreProduct& product) {
    // One counter for all chest types; the type and the formatted price are only reported.
    ++_oneTimeOfferTreasureChestsPurchased;
    Analytics::OneTimeOfferTreasureChestPurchased(EnumNames<TreasureChestType>::Name(chestType),
                                                  product.FormattedPrice(), 1, _oneTimeOfferTreasureChestsPurchased);
}

// ---------------------------------------------------------------- friends

void GameStats::SetFriendCount(std::int32_t friendCount) {
    // Keeps the highest count seen, so losing friends never lowers it. With a stored 12, a count
    // of 9 leaves 12 and reports 12 and 12, while 30 reports 30 and 12. The report is sent in both
    // cases.
    std::int32_t old = _highestFriendCount;
    _highestFriendCount = std::max(old, friendCount);
    Analytics::FriendCountChanged(_highestFriendCount, old);
}

void GameStats::FriendGiftSent() { _numberOfFriendGiftsSent.Increment(1); }

// ---------------------------------------------------------------- sessions

void GameStats::CountSession(std::int32_t level, std::int64_t goldBalance, std::int32_t numberOfBuildings) {
    // Only reports. The session itself was counted in the constructor, so calling this does not
    // change the session number it sends.
    Analytics::SessionStats(_numberOfTimesPlayed.Value(), level, goldBalance, numberOfBuildings,
                            _numberOfExpansionsPurchased.Value());
}

void GameStats::MinutePlayed(std::int64_t oldMinutes, std::int64_t newMinutes) {
    // The minutes come from the caller and are not stored here; the game's age and the session
    // number are added from this object.
    Analytics::MinutePlayed(oldMinutes, newMinutes, TotalHoursSinceCleanGame(), _numberOfTimesPlayed.Value());
}

void GameStats::LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t population, std::int32_t happiness,
                        std::int32_t jobs, std::int64_t totalMinutesPlayed) {
    // The level and the city's figures are passed through unchanged, and nothing is counted. Only
    // the session number comes from here.
    Analytics::LevelUp(oldLevel, newLevel, population, happiness, jobs, totalMinutesPlayed,
                       _numberOfTimesPlayed.Value());
    // The optional sink gets just the new level.
    if (_facebookEvents) _facebookEvents->LevelUp(newLevel);
}

void GameStats::IslandPurchased(const std::string& islandName, const Currency& price) {
    // Sends the number of unlocked islands without raising it; IslandUnlocked does that. Whether
    // the number includes this island depends on which of the two is called first: from 2 islands,
    // unlocking first reports 3, otherwise 2.
    Analytics::IslandPurchased(islandName, price, _numberOfIslandsUnlocked.Value(), TotalHoursSinceCleanGame());
}

}  // namespace Korv
