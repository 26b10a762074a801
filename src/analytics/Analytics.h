#pragma once
// The single entry for analytics: user properties and game events.
#include <cstdint>
#include <string>
#include <string_view>

#include "buildings/BuildingRarity.h"
#include "economy/Currency.h"
#include "island/SurfaceType.h"
#include "analytics/VideoSource.h"
#include "core/Decimal.h"
#include "economy/CurrenciesEarnedReason.h"
#include "economy/CurrenciesSpentReason.h"
#include "economy/Currency.h"
#include "quests/TutorialSequenceType.h"
#include "quests/TutorialType.h"
#include "social/IslandVisitingSource.h"

namespace Korv {

class Analytics {
public:
    static constexpr std::string_view UserPropertyLocalAbGroup = "abgroup_device";

    Analytics() = delete;

    // Hands the property to the analytics service; false while it is unavailable.
    static bool SetUserProperty(std::string_view key, std::string_view value);
    // The device's local A/B assignments, as the caller built the text.
    static void SetLocalAbGroupUserProperty(const std::string& abGroups);

    // "settings_language_changed" with "value" = the culture identifier.
    static void SettingsLanguageChanged(const std::string& cultureIdentifier);

    // "move_building" with "building_name".
    static void BuildingMoved(const std::string& buildingName);
    // "purchase_building" with the building's name, type, rarity, ground and
    // the first spent currency; nothing without a valid first currency.
    static void BuildingPurchased(const std::string& buildingName, const std::string& buildingType,
                                  BuildingRarity rarity, SurfaceType surfaceType, const CurrenciesPtr& cost);
    // "settings_music_changed", "settings_sfx_changed",
    // "settings_notifications_changed" with "value"; "social_authentication"
    // with "enabled".
    static void SettingsMusicChanged(bool on);
    static void SettingsSFXChanged(bool on);
    static void SettingsNotificationsChanged(bool on);
    static void SocialAuthenticationChanged(bool enabled);

    // ---- Game events. The service adapter and the event texts come with the
    // analytics catalogue; until then these send nothing. ----
    static void EarnVirtualCurrency(const std::string& currencyName, CurrenciesEarnedReason earnedReason, std::int64_t amount, std::int64_t currentTotal);
    static void SpendVirtualCurrency(const std::string& currencyName, CurrenciesSpentReason spentReason, std::int64_t amount);
    static void LevelUp(std::int32_t oldLevel, std::int32_t newLevel, std::int32_t globalPopulation, std::int32_t globalHappiness, std::int32_t globalJobs, std::int64_t totalMinutesPlayed, std::int32_t sessionCount);
    static void PopulationReached(std::int32_t count);
    static void EmployeesReached(std::int32_t count);
    static void MinutePlayed(std::int64_t oldMinutesPlayed, std::int64_t newMinutesPlayed, std::int64_t totalHoursSinceCleanGame, std::int32_t sessionCount);
    static void Session(std::int32_t delta, std::int32_t absValue);
    static void SessionStats(std::int32_t sessionCount, std::int32_t level, std::int64_t goldBalance, std::int32_t buildingCount, std::int32_t expansionsbought);
    static void DayPlayed();
    static void DaysPlayedStreak(std::int32_t streak);
    static void DailyBonusStreakCompleted(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
    static void Speedup(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue, std::int32_t sessionCount, bool containsGold);
    static void GoldSpent(std::int64_t newValue, std::int64_t oldValue, std::int32_t sessionCount);
    static void MoneySpent(const Decimal& newValue, const Decimal& oldValue);
    static void SetIAPConsumedCountUserProperty(std::int32_t count);
    static void CurrencyMenuWatched(std::int64_t totalMinutesSinceCleanGame, std::int64_t totalDaysSinceCleanGame, std::int32_t numberOfTimesPlayed, std::int32_t oldValue, std::int32_t newValue);
    static void IAPTabOpened(std::int32_t newValue, std::int32_t oldValue);
    static void IAPViewed(const std::string& iapIdentifier, std::int32_t delta, std::int32_t absValue);
    static void FirstExpansionBought(std::int32_t session);
    static void ExpansionBoughtWithGold(std::int32_t expansion, std::int32_t delta, std::int32_t absValue);
    static void ExpansionBoughtWithCash(std::int32_t delta, std::int32_t absValue);
    static void IslandPurchased(const std::string& islandName, const Currency& cost, std::int32_t islandsUnlocked, std::int64_t hoursPlayed);
    static void IslandVisiting(IslandVisitingSource source, std::int32_t delta, std::int32_t absValue);
    static void IslandLiked(std::int32_t delta, std::int32_t absValue);
    static void IslandUnliked(std::int32_t delta, std::int32_t absValue);
    static void FriendCountChanged(std::int32_t newValue, std::int32_t oldValue);
    static void KeyDealPurchased(const std::string& buildingName, const Currency& cost);
    static void OneTimeOfferBuildingPurchased(const std::string& buildingName, const Currency& cost, std::int32_t delta, std::int32_t absValue);
    static void OneTimeOfferTreasureChestPurchased(const std::string& chestType, const std::string& cost, std::int32_t delta, std::int32_t absValue);
    static void WoodenTreasureChestOpen(const std::string& chestTypeName, bool withVideo, std::int32_t delta, std::int32_t absValue);
    static void TreasureChestPurchasedWithKeys(const std::string& chestTypeName, const std::string& costCurrencyName, std::int64_t costAmount, std::int32_t delta, std::int32_t absValue);
    static void TreasureChestPurchasedWithoutKeys(const std::string& chestTypeName, std::int32_t delta, std::int32_t absValue);
    static void QuestAccepted(const std::string& questName, std::int32_t delta, std::int32_t absValue);
    static void QuestCompleted(const std::string& questName, std::int64_t target, const Currency& reward, std::int64_t totalHoursSinceCleanGame, std::int32_t delta, std::int32_t absValue);
    static void QuestRewardClaimed(const std::string& questName, std::int32_t delta, std::int32_t absValue);
    static void RoadsChanged(std::int32_t added, std::int32_t removed, std::int32_t total);
    static void TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber, std::int32_t tutorialStep, std::int32_t delta, std::int32_t absValue);
    static void TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue);
    static void TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue);
    static void TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue);
    static void TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue);
    static void VideoOpened(std::int32_t delta, std::int32_t absValue, VideoSource source);
    static void VideoWatched(std::int32_t delta, std::int32_t absValue, VideoSource source);
    static void VideoCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source);
    static void VideoClicked(std::int32_t delta, std::int32_t absValue, VideoSource source);
    static void InterstitialOpened(std::int32_t delta, std::int32_t absValue);
    static void InterstitialWatched(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
    static void InterstitialClicked(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
    static void WheelOfFortuneEarned(const std::string& currency, std::int64_t amount);
    static void WheelOfFortuneSpent(const std::string& currency, std::int64_t amount);
    static void BuildingImmediateBuild();
};

}  // namespace Korv
