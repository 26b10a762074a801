/*
 * Moves the player through the daily reward streaks, one day at a time, and pays what has been
 * earned. When a day lapses, the position moves on, that day's reward becomes Pending and the
 * popup is requested. Collect opens the video popup for the newest pending day, and its callback
 * pays that day together with older pending and carried-over rewards. Rewards left pending when a
 * streak is replaced move to _storedRewards, so they are paid at the next collection. Below the
 * unlock level the manager only waits for level-ups.
 */
#include "minigames/daily/DailyRewardsManager.h"

#include <utility>

#include "analytics/CollectVideoMultipliedRewardPopup.h"
#include "analytics/VideoAds3Manager.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "minigames/DailyRewardStreakProperties.h"
#include "minigames/DailyRewardsProperties.h"
#include "minigames/daily/DailyRewardPopup.h"
#include "privacy/LocalNotificationManager.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

// Given to each day that CreateStreak builds; restored days take theirs from storage instead.
const Decimal DailyRewardsManager::Multiplier{2};

DailyRewardsManager::DailyRewardsManager(StorageDictionary storage, GameState& gameState,
                                         LocalNotificationManager& localNotificationManager,
                                         PopupManager& popupManager, GameStats& gameStats,
                                         DailyRewardsProperties& properties, VideoAds3Manager& videoAds3Manager,
                                         GameEventSequenceManager& gameEventSequenceManager)
    : DailyManager(std::move(storage)),
      _gameState(&gameState),
      _gameStats(&gameStats),
      _localNotificationManager(&localNotificationManager),
      _popupManager(&popupManager),
      _properties(&properties),
      _videoAds3Manager(&videoAds3Manager),
      _gameEventSequenceManager(&gameEventSequenceManager) {
    // A new player has none of these keys and starts at day 0 of streak 0 with nothing collected.
    _streakIndex = _storage.Get<std::int32_t>(StreakIndexKey, 0);
    _dayIndex = _storage.Get<std::int32_t>(DayIndexKey, 0);
    _hasCollected = _storage.Get<bool>(HasCollectedKey, false);
    for (StorageDictionary reward : _storage.GetModels<StorageDictionary>(StoredRewardsKey, [](StorageDictionary d) { return d; })) {
        auto stored = std::make_shared<VideoMultipliedReward>(reward, videoAds3Manager, &gameEventSequenceManager,
                                                              VideoSource::DoubleDailyReward);
        // A carried-over reward without amount or multiplier pays nothing
        // and could never be doubled: it is left out, not paid as nothing.
        if (!stored->MultipliedCurrency().IsValid() || stored->Multiplier() <= Decimal::Zero) {
            Log::Warning(Fmt("[DailyRewardsManager]: Dropping stored reward without amount: {0}",
                             stored->GetCurrency().ToString()));
            continue;
        }
        _storedRewards.push_back(std::move(stored));
    }
    for (StorageDictionary day : _storage.GetModels<StorageDictionary>(StreakKey, [](StorageDictionary d) { return d; }))
        _streak.push_back(std::make_unique<DailyReward>(day, videoAds3Manager, &gameEventSequenceManager));

    // Registered before the early return below, so Release has a registration to undo even when no
    // streak is configured.
    _localNotificationManager->RegisterNotificationProvider(this);
    if (!HasStreaks()) {
        // Nothing to hand out: the feature stays locked.
        Log::Error("[DailyRewardsManager]: No daily reward streak is configured.");
        return;
    }
    if (IsUnlocked()) {
        if (_streak.empty()) _streak = CreateStreak(_streakIndex);
        // Read before TryLapseDay, because IncrementStreak uses it to tell the very first day from
        // a later one.
        _hadDayEnd = EndTimestampUTC().has_value();
        TryLapseDay();
    } else {
        _levelUpToken = _gameState->VisuallyLevelledUpEvent.Add([this](std::int32_t level) { OnVisuallyLevelledUp(level); },
                                                                this);
    }
    // Covers a restart within the same day, when no day lapses but the reward is still pending. If
    // the popup was already requested above, the shown flag stops a second request.
    if (CanOpenPopup()) OpenPopup();
}

DailyRewardsManager::~DailyRewardsManager() {
    if (_levelUpToken) _gameState->VisuallyLevelledUpEvent.Remove(_levelUpToken);
}

void DailyRewardsManager::Release() {
    _localNotificationManager->UnregisterNotificationProvider(this);
    if (_levelUpToken) _gameState->VisuallyLevelledUpEvent.Remove(_levelUpToken);
    // Clearing the token keeps the destructor from removing the handler a second time.
    _levelUpToken = 0;
}

bool DailyRewardsManager::HasStreaks() const {
    // One streak with at least one reward is enough; null and empty entries do not count.
    for (const auto& streak : _properties->StreakProperties())
        if (streak && !streak->Rewards().empty()) return true;
    return false;
}

bool DailyRewardsManager::IsUnlocked() const {
    return HasStreaks() && _gameState->Level() >= _properties->UnlockLevel();
}

bool DailyRewardsManager::HasPendingReward() const {
    for (const auto& reward : _streak)
        if (reward->State() == DailyRewardState::Pending) return true;
    return false;
}

bool DailyRewardsManager::CanOpenPopup() const {
    // OpenPopup sets _hasShownPopup, so further tries do nothing while it stands. A collected day
    // or one without a pending reward opens nothing either.
    return IsUnlocked() && HasStarted() && !_hasShownPopup && !_hasCollected && HasPendingReward();
}

void DailyRewardsManager::TryOpenPopup() {
    if (CanOpenPopup()) OpenPopup();
}

void DailyRewardsManager::OpenPopup() {
    _hasShownPopup = true;
    // The request gets plain pointers while _streak keeps ownership, so they are good only until
    // the streak is replaced.
    std::vector<const DailyReward*> streak;
    for (const auto& reward : _streak) streak.push_back(reward.get());
    _popupManager->RequestSinglePopup(std::make_shared<DailyRewardPopupRequest>(std::move(streak), _dayIndex));
}

void DailyRewardsManager::OnVisuallyLevelledUp(std::int32_t) {
    // The handler stays registered through level-ups below the unlock level and removes itself at
    // the first one that reaches it.
    if (!IsUnlocked()) return;
    _gameState->VisuallyLevelledUpEvent.Remove(_levelUpToken);
    _levelUpToken = 0;
    _hadDayEnd = EndTimestampUTC().has_value();
    TryLapseDay();
}

void DailyRewardsManager::OnDayLapsed(TimeSpan timeSinceLapse) {
    if (!IsUnlocked()) return;
    // The order matters: the position moves first, then the new day becomes Pending, and only then
    // can the streak count as complete, since a Locked last day would fail that test.
    IncrementStreak(timeSinceLapse.TotalDays());
    ReceiveTodaysReward();
    if (HasCompletedStreak(_streak)) _gameStats->DailyRewardStreakCompleted();
    if (CanOpenPopup()) OpenPopup();
}

void DailyRewardsManager::IncrementStreak(double daysLapsed) {
    // The first day the feature runs (no day had ended before, or no streak
    // was built) is day 0 of the streak: built at load by the constructor or
    // here at unlock, it does not move on at once.
    const bool firstDay = !HasStarted() || !_hadDayEnd;
    if (!HasStarted()) {
        _streak = CreateStreak(_streakIndex);
        return;
    }
    if (firstDay) return;
    _hasCollected = false;
    // Less than a full day late means no day was missed, so 0.4 moves from day 2 to day 3. At 1 or
    // more the streak is broken and the next one starts at day 0. Stepping past the last day does
    // the same: in a streak of 7, day 6 becomes 7, which is out of range.
    if (daysLapsed < 1) {
        ++_dayIndex;
        if (_dayIndex < static_cast<std::int32_t>(_streak.size())) return;
    }
    ++_streakIndex;
    _dayIndex = 0;
    _streak = CreateStreak(_streakIndex);
}

void DailyRewardsManager::ReceiveTodaysReward() {
    // The range check also covers an empty streak, where there is no day to mark.
    if (_dayIndex >= 0 && _dayIndex < static_cast<std::int32_t>(_streak.size()))
        _streak[static_cast<std::size_t>(_dayIndex)]->SetState(DailyRewardState::Pending);
}

bool DailyRewardsManager::HasCompletedStreak(const std::vector<std::unique_ptr<DailyReward>>& streak) {
    // Pending and Stored days count as reached, so a streak is complete when its last day arrives,
    // collected or not.
    for (const auto& reward : streak)
        if (reward->State() == DailyRewardState::Locked) return false;
    return true;
}

std::vector<std::unique_ptr<DailyReward>> DailyRewardsManager::CreateStreak(std::int32_t index) {
    // Has to run while _streak still holds the old days; callers assign the returned streak over
    // it, and pending rewards would be lost.
    StorePendingRewards();
    std::vector<std::unique_ptr<DailyReward>> streak;
    const auto& all = _properties->StreakProperties();
    if (all.empty()) return streak;
    // The index keeps growing and wraps around the configured list: with 3 streaks, index 5 gives
    // 5 % 3 = 2. A negative index counts as 0.
    const std::size_t at = static_cast<std::size_t>(index < 0 ? 0 : index) % all.size();
    for (const Currency& configured : all[at]->Rewards())
        streak.push_back(std::make_unique<DailyReward>(_gameState->ConvertDiamondKeyCurrency(configured),
                                                       *_videoAds3Manager, _gameEventSequenceManager, Multiplier));
    return streak;
}

void DailyRewardsManager::StorePendingRewards() {
    for (const auto& reward : _streak) {
        if (reward->State() != DailyRewardState::Pending) continue;
        // Shares ownership, so the reward survives when its day is destroyed with the old streak.
        // The Stored state keeps that day from being paid as Pending as well.
        _storedRewards.push_back(reward->SharedReward());
        reward->SetState(DailyRewardState::Stored);
    }
}

void DailyRewardsManager::Collect(const std::shared_ptr<PopupSequence>& activePopupSequence) {
    // Searches from the end, so the newest pending day is the one offered for doubling. Older
    // pending days are paid along with it in CollectRewards, and with none pending no popup is
    // requested.
    for (auto it = _streak.rbegin(); it != _streak.rend(); ++it) {
        if ((*it)->State() != DailyRewardState::Pending) continue;
        _popupManager->RequestInSequence(activePopupSequence,
                                         std::make_shared<CollectVideoMultipliedRewardPopupRequest>(
                                             &(*it)->Reward(), [this] { OnCollect(); }, true, false));
        return;
    }
}

void DailyRewardsManager::OnCollect() {
    // The flag is set before paying, so a second callback on the same day pays nothing.
    if (!HasStarted() || _hasCollected) return;
    _hasCollected = true;
    CollectRewards();
}

void DailyRewardsManager::CollectRewards() {
    for (const auto& stored : _storedRewards)
        _gameState->EarnCurrencies(stored->GetCurrency(), CurrenciesEarnedReason::DailyReward,
                                   FlyingCurrenciesData(nullptr, 0, 1.0f));
    // Emptied right after paying, so carried-over rewards are paid once.
    _storedRewards.clear();
    for (std::size_t i = 0; i < _streak.size(); ++i) {
        DailyReward& reward = *_streak[i];
        if (reward.State() != DailyRewardState::Pending) continue;
        const bool today = static_cast<std::int32_t>(i) == _dayIndex;
        _gameState->EarnCurrencies(reward.Reward().GetCurrency(), CurrenciesEarnedReason::DailyReward,
                                   FlyingCurrenciesData(nullptr, today ? 1 : 0, 1.0f));
        reward.SetState(DailyRewardState::Collected);
    }
    // Fired last, when each reward is paid and marked, so listeners see the finished state.
    DailyRewardCollectedEvent.Fire();
}

void DailyRewardsManager::ResetStreak() {
    // Starts the next streak at day 0, as a missed day does. CreateStreak carries pending rewards
    // over first.
    _hasCollected = false;
    ++_streakIndex;
    _dayIndex = 0;
    _streak = CreateStreak(_streakIndex);
}

StorageDictionary DailyRewardsManager::Serialize() {
    DailyManager::Serialize();
    _storage.Set(StreakIndexKey, _streakIndex);
    _storage.Set(DayIndexKey, _dayIndex);
    _storage.Set(HasCollectedKey, _hasCollected);
    std::vector<StorageDictionary> stored;
    // Carried-over rewards and streak days are saved as separate lists, matching the two loops in
    // the constructor.
    for (const auto& reward : _storedRewards) stored.push_back(reward->Serialize());
    _storage.Set(StoredRewardsKey, stored, [](const StorageDictionary& d) { return d; });
    std::vector<StorageDictionary> streak;
    for (const auto& reward : _streak) streak.push_back(reward->Serialize());
    _storage.Set(StreakKey, streak, [](const StorageDictionary& d) { return d; });
    return _storage;
}

std::vector<NotificationData> DailyRewardsManager::GetNotifications() const {
    std::vector<NotificationData> notifications;
    if (!IsUnlocked() || !EndTimestampUTC()) return notifications;
    const DateTime end = AntiCheatDateTime::ConvertToSystemDateTime(*EndTimestampUTC(), DateTimeKind::Utc);
    const DateTime now = DateTime::UtcNow();
    auto add = [&](double dayOffset, const char* key, bool always) {
        const int seconds = static_cast<int>((end.AddDays(dayOffset) - now).TotalSeconds());
        // Reminders before the day's end are dropped once their time has passed, or is less than a
        // second away.
        if (!always && seconds <= 0) return;
        notifications.emplace_back(NotificationId::DailyRewards, NotificationChannelId::FreeRewards, seconds,
                                   Translation::Localization::Key(key), false);
    };
    // If the day ends at 20:00, an uncollected reward is announced 12 and 6 hours before, at 08:00
    // and 14:00. Once collected, the reminders move to 12 and 18 hours after the end, the same
    // times on the next day.
    if (_hasCollected) {
        add(0.5, "notification_daily_reward1", true);
        add(0.75, "notification_daily_reward2", true);
    } else {
        add(-0.5, "notification_daily_reward1", false);
        add(-0.25, "notification_daily_reward2", false);
    }
    return notifications;
}

}  // namespace Korv
