#pragma once
// The single owner of the weekly challenges: while the live-ops query tracks
// a weekly challenges event it holds one WeeklyChallengesEvent for it, keeps
// it in the save across sessions, forwards score into it, drops it when it
// finishes or the live-ops event goes away, and plans the feature's
// reminders.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/weekly/WeeklyChallengesServices.h"
#include "privacy/INotificationProvider.h"

namespace Korv {

class GameStats;
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;
class LocalNotificationManager;
class PopupManager;
class Properties;
class QuestFactory;
class RoutineRunner;
class TreasureChestManager;
class VideoAds3Manager;
class WeeklyChallengesEvent;

class WeeklyChallengesEventManager : public IStorable, public INotificationProvider {
public:
    static constexpr const char* CurrentWeeklyChallengesEventKey = "CurrentWeeklyChallengesEvent";

    // Outside a session (tests of other features): never holds an event.
    WeeklyChallengesEventManager();
    WeeklyChallengesEventManager(StorageDictionary storage, LiveOpsEventQueryManager& liveOpsEventQueryManager,
                                 QuestFactory& questFactory, PopupManager& popupManager, RoutineRunner& routineRunner,
                                 VideoAds3Manager& videoAdsManager, Properties& properties,
                                 TreasureChestManager& treasureChestManager,
                                 LocalNotificationManager& localNotificationManager, GameStats& gameStats);
    // The same with the services spelt out (tests give their own).
    WeeklyChallengesEventManager(StorageDictionary storage, LiveOpsEventQueryManager& liveOpsEventQueryManager,
                                 const WeeklyChallengesServices& services,
                                 LocalNotificationManager& localNotificationManager);
    ~WeeklyChallengesEventManager() override;
    WeeklyChallengesEventManager(const WeeklyChallengesEventManager&) = delete;
    WeeklyChallengesEventManager& operator=(const WeeklyChallengesEventManager&) = delete;

    WeeklyChallengesEvent* CurrentWeeklyChallengesEvent() const { return _current.get(); }
    bool HasCurrentWeeklyChallengesEvent() const { return _current != nullptr; }

    // Adds score to the current week; lost when no event is held.
    virtual void EarnScore(std::int64_t amount);
    void SetWeeklyChallengesEvent(std::unique_ptr<WeeklyChallengesEvent> weeklyChallengesEvent);
    void EndEvent();
    // Unregisters from the notifications and drops the event's routines.
    void Release();

    StorageDictionary Serialize() const override;
    std::vector<NotificationData> GetNotifications() const override;

    Event<WeeklyChallengesEvent*> WeeklyChallengeEventChangedEvent;
    Event<std::int64_t, const void*> ScoreEarnedEvent;

private:
    void OnActiveEventChanged(const LiveOpsEventPtr& liveOpsEvent);
    void OnWeeklyChallengesEventFinished();

    StorageDictionary _storage;
    WeeklyChallengesServices _services;
    LiveOpsEventQuery* _query = nullptr;
    LocalNotificationManager* _localNotificationManager = nullptr;
    std::unique_ptr<WeeklyChallengesEvent> _current;
    // Dropped events, kept until the next save: an event is often dropped
    // from inside one of its own calls (its last reward being collected).
    mutable std::vector<std::unique_ptr<WeeklyChallengesEvent>> _dropped;
    EventToken _queryToken = 0;
    EventToken _scoreToken = 0;
    EventToken _finishedToken = 0;
};

}  // namespace Korv
