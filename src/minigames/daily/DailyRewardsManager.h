#pragma once
// The daily reward streak: from the unlock level on, each new local day makes
// the streak's reward of that day waiting; coming back the next day walks on,
// missing a day or finishing the streak moves to the next streak (cycling).
// Waiting rewards of a replaced streak are carried over and paid with the
// next collection; every reward can be doubled by a video. The day changes
// only when the manager is built or the feature unlocks, never while the
// game keeps running past midnight.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/services/DailyManager.h"
#include "minigames/daily/DailyReward.h"
#include "privacy/INotificationProvider.h"

namespace Korv {

class DailyRewardsProperties;
class GameEventSequenceManager;
class GameState;
class GameStats;
class LocalNotificationManager;
class PopupManager;
class PopupSequence;
class VideoAds3Manager;

class DailyRewardsManager : public DailyManager, public INotificationProvider {
public:
    static constexpr const char* StreakIndexKey = "streakIndex";
    static constexpr const char* DayIndexKey = "dayIndex";
    static constexpr const char* HasCollectedKey = "hasCollected";
    static constexpr const char* StoredRewardsKey = "storedRewards";
    static constexpr const char* StreakKey = "streak";
    static const Decimal Multiplier;  // 2

    DailyRewardsManager(StorageDictionary storage, GameState& gameState,
                        LocalNotificationManager& localNotificationManager, PopupManager& popupManager,
                        GameStats& gameStats, DailyRewardsProperties& properties, VideoAds3Manager& videoAds3Manager,
                        GameEventSequenceManager& gameEventSequenceManager);
    ~DailyRewardsManager() override;

    bool IsUnlocked() const;
    bool HasStarted() const { return !_streak.empty(); }
    bool HasPendingReward() const;
    bool CanOpenPopup() const;
    void TryOpenPopup();
    void OpenPopup();
    // The popup's collect: the newest waiting day goes to the video-doubling
    // collect popup in the given sequence, which then calls OnCollect.
    void Collect(const std::shared_ptr<PopupSequence>& activePopupSequence);
    void OnCollect();
    void ResetStreak();
    // Unregisters from the notifications.
    void Release();

    const std::vector<std::unique_ptr<DailyReward>>& Streak() const { return _streak; }
    const std::vector<std::shared_ptr<VideoMultipliedReward>>& StoredRewards() const { return _storedRewards; }
    std::int32_t StreakIndex() const { return _streakIndex; }
    std::int32_t DayIndex() const { return _dayIndex; }
    bool HasCollected() const { return _hasCollected; }

    StorageDictionary Serialize() override;
    std::vector<NotificationData> GetNotifications() const override;

    Event<> DailyRewardCollectedEvent;

protected:
    void OnDayLapsed(TimeSpan timeSinceLapse) override;

private:
    void IncrementStreak(double daysLapsed);
    void ReceiveTodaysReward();
    static bool HasCompletedStreak(const std::vector<std::unique_ptr<DailyReward>>& streak);
    std::vector<std::unique_ptr<DailyReward>> CreateStreak(std::int32_t index);
    void StorePendingRewards();
    void CollectRewards();
    void OnVisuallyLevelledUp(std::int32_t level);
    bool HasStreaks() const;

    GameState* _gameState;
    GameStats* _gameStats;
    LocalNotificationManager* _localNotificationManager;
    PopupManager* _popupManager;
    DailyRewardsProperties* _properties;
    VideoAds3Manager* _videoAds3Manager;
    GameEventSequenceManager* _gameEventSequenceManager;

    std::vector<std::unique_ptr<DailyReward>> _streak;
    std::vector<std::shared_ptr<VideoMultipliedReward>> _storedRewards;
    std::int32_t _streakIndex = 0;
    std::int32_t _dayIndex = 0;
    bool _hasCollected = false;
    bool _hasShownPopup = false;
    // Whether a day had ended before the lapse now running.
    bool _hadDayEnd = true;
    EventToken _levelUpToken = 0;
};

}  // namespace Korv
