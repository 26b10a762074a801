#include "analytics/Analytics.h"

#include "core/EnumNames.h"
#include "core/Log.h"
#include "platform/AnalyticsUserProperties.h"

namespace Korv {

bool Analytics::SetUserProperty(std::string_view key, std::string_view value) {
    IAnalyticsUserPropertySink& sink = AnalyticsUserProperties::Current();
    if (!sink.IsAvailable()) return false;
    sink.SetUserProperty(key, value);
    return true;
}

void Analytics::SetLocalAbGroupUserProperty(const std::string& abGroups) {
    SetUserProperty(UserPropertyLocalAbGroup, abGroups);
}

void Analytics::SettingsLanguageChanged(const std::string& cultureIdentifier) {
    // The event service comes with the analytics catalogue; until then the
    // event goes to the log.
    Log::Info("[Analytics] settings_language_changed value=" + cultureIdentifier);
}

namespace {
// Until the event service exists, events go to the log.
void LogSettingEvent(const char* name, const char* parameter, bool value) {
    Log::Info(std::string("[Analytics] ") + name + " " + parameter + "=" + (value ? "true" : "false"));
}
}  // namespace

void Analytics::SettingsMusicChanged(bool on) { LogSettingEvent("settings_music_changed", "value", on); }

void Analytics::SettingsSFXChanged(bool on) { LogSettingEvent("settings_sfx_changed", "value", on); }

void Analytics::SettingsNotificationsChanged(bool on) { LogSettingEvent("settings_notifications_changed", "value", on); }

void Analytics::SocialAuthenticationChanged(bool enabled) { LogSettingEvent("social_authentication", "enabled", enabled); }
// The game events have no service to go to yet.
void Analytics::EarnVirtualCurrency(const std::string&, CurrenciesEarnedReason, std::int64_t, std::int64_t) {}
void Analytics::SpendVirtualCurrency(const std::string&, CurrenciesSpentReason, std::int64_t) {}
void Analytics::LevelUp(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int64_t, std::int32_t) {}
void Analytics::PopulationReached(std::int32_t) {}
void Analytics::EmployeesReached(std::int32_t) {}
void Analytics::MinutePlayed(std::int64_t, std::int64_t, std::int64_t, std::int32_t) {}
void Analytics::Session(std::int32_t, std::int32_t) {}
void Analytics::SessionStats(std::int32_t, std::int32_t, std::int64_t, std::int32_t, std::int32_t) {}
void Analytics::DayPlayed() {}
void Analytics::DaysPlayedStreak(std::int32_t) {}
void Analytics::DailyBonusStreakCompleted(std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::Speedup(std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool) {}
void Analytics::GoldSpent(std::int64_t, std::int64_t, std::int32_t) {}
void Analytics::MoneySpent(const Decimal&, const Decimal&) {}
void Analytics::SetIAPConsumedCountUserProperty(std::int32_t) {}
void Analytics::CurrencyMenuWatched(std::int64_t, std::int64_t, std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::IAPTabOpened(std::int32_t, std::int32_t) {}
void Analytics::IAPViewed(const std::string&, std::int32_t, std::int32_t) {}
void Analytics::FirstExpansionBought(std::int32_t) {}
void Analytics::ExpansionBoughtWithGold(std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::ExpansionBoughtWithCash(std::int32_t, std::int32_t) {}
void Analytics::IslandPurchased(const std::string&, const Currency&, std::int32_t, std::int64_t) {}
void Analytics::IslandVisiting(IslandVisitingSource, std::int32_t, std::int32_t) {}
void Analytics::IslandLiked(std::int32_t, std::int32_t) {}
void Analytics::IslandUnliked(std::int32_t, std::int32_t) {}
void Analytics::FriendCountChanged(std::int32_t, std::int32_t) {}
void Analytics::KeyDealPurchased(const std::string&, const Currency&) {}
void Analytics::OneTimeOfferBuildingPurchased(const std::string&, const Currency&, std::int32_t, std::int32_t) {}
void Analytics::OneTimeOfferTreasureChestPurchased(const std::string&, const std::string&, std::int32_t, std::int32_t) {}
void Analytics::WoodenTreasureChestOpen(const std::string&, bool, std::int32_t, std::int32_t) {}
void Analytics::TreasureChestPurchasedWithKeys(const std::string&, const std::string&, std::int64_t, std::int32_t, std::int32_t) {}
void Analytics::TreasureChestPurchasedWithoutKeys(const std::string&, std::int32_t, std::int32_t) {}
void Analytics::QuestAccepted(const std::string&, std::int32_t, std::int32_t) {}
void Analytics::QuestCompleted(const std::string&, std::int64_t, const Currency&, std::int64_t, std::int32_t, std::int32_t) {}
void Analytics::QuestRewardClaimed(const std::string&, std::int32_t, std::int32_t) {}
void Analytics::RoadsChanged(std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::TutorialStepReached(TutorialType, TutorialSequenceType, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::TutorialStarted(TutorialType, TutorialSequenceType, std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::TutorialRestarted(TutorialType, TutorialSequenceType, std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::TutorialFinished(TutorialType, TutorialSequenceType, std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::TutorialStopped(TutorialType, TutorialSequenceType, std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::VideoOpened(std::int32_t, std::int32_t, VideoSource) {}
void Analytics::VideoWatched(std::int32_t, std::int32_t, VideoSource) {}
void Analytics::VideoCanceled(std::int32_t, std::int32_t, VideoSource) {}
void Analytics::VideoClicked(std::int32_t, std::int32_t, VideoSource) {}
void Analytics::InterstitialOpened(std::int32_t, std::int32_t) {}
void Analytics::InterstitialWatched(std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::InterstitialClicked(std::int32_t, std::int32_t, std::int32_t) {}
void Analytics::WheelOfFortuneEarned(const std::string&, std::int64_t) {}
void Analytics::WheelOfFortuneSpent(const std::string&, std::int64_t) {}
void Analytics::BuildingImmediateBuild() {}

}  // namespace Korv

namespace Korv {

void Analytics::BuildingMoved(const std::string& buildingName) {
    Log::Info("[Analytics] move_building building_name=" + buildingName);
}

void Analytics::BuildingPurchased(const std::string& buildingName, const std::string& buildingType,
                                  BuildingRarity rarity, SurfaceType surfaceType, const CurrenciesPtr& cost) {
    if (!cost || cost->KeyCount() == 0) return;
    const Currency first = cost->GetCurrency(0);
    if (!first.IsValid()) return;
    Log::Info("[Analytics] purchase_building building_name=" + buildingName + " building_type=" + buildingType +
              " building_rarity=" + EnumNames<BuildingRarity>::Name(rarity) +
              " surface_type=" + EnumNames<SurfaceType>::Name(surfaceType) + " " + *first.Name + "=" +
              std::to_string(first.Value));
}

}  // namespace Korv
