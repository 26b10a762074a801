#pragma once
// The fishing event: while the player holds a fishing rod it owns one timed
// fishing quest counted in caught fish. Spots appear on the island as the
// quest's time runs; each plays the fishing minigame, whose score is paid
// as "Fish". The event starts and stops itself, owns the quest and the
// running minigame, tells how many spots to show and plans a reminder
// before the quest ends. Its workings live in minigames/fishing.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "quests/types/QuestType.h"

namespace Korv {

class FishingEventProperties;
class FishingMinigame;
class GameEventSequenceManager;
class GameState;
class INotificationProvider;
class LocalNotificationManager;
class NotificationData;
class PopupManager;
class QuestFactory;
class RoutineRunner;
class TimedQuest;
class Timing;
template <typename Model>
class StoredFields;

class FishingEvent : public Givens<FishingEventProperties, QuestFactory, GameState, GameEventSequenceManager,
                                 LocalNotificationManager, PopupManager, RoutineRunner, Timing> {
public:
    static constexpr const char* IsActiveKey = "IsActive";
    static constexpr const char* TimesPlayedKey = "TimesPlayed";
    static constexpr const char* FishingQuestKey = "FishingQuest";
    static constexpr int NotificationMinutesBeforeQuestEnd = 15;

    // Outside a session (tests): never active, on no entry.
    FishingEvent();
    FishingEvent(StorageDictionary storage, FishingEventProperties& properties, QuestFactory& questFactory,
                 GameState& gameState, GameEventSequenceManager& gameEventSequenceManager,
                 LocalNotificationManager& localNotificationManager, PopupManager& popupManager,
                 RoutineRunner& routineRunner, Timing& timing);
    ~FishingEvent();
    FishingEvent(const FishingEvent&) = delete;
    FishingEvent& operator=(const FishingEvent&) = delete;

    bool IsActive() const { return _isActive; }
    TimedQuest* FishingQuest() const { return _fishingQuest.get(); }
    int ActiveLocations() const { return _activeLocations; }
    int TimesPlayed() const { return _timesPlayed; }
    FishingMinigame* CurrentMinigame() const { return _currentMinigame.get(); }

    bool CanStartQuest() const;
    // The fishing quest as the spots read it: not yet achieved, its timer
    // running, its reward waiting.
    bool QuestInProgress() const;
    bool QuestTimerRunning() const;
    bool QuestCollectable() const;
    int LocationsActiveOverTime() const;
    void OpenQuestPopup();
    FishingMinigame& StartMinigame();
    void StopMinigame();
    void Serialize() const;
    // The reminder before the quest ends (the notification manager asks
    // through the provider the event registers).
    std::vector<NotificationData> GetNotifications() const;
    // The session ends: no game event reaches it any more.
    void Release();

    Event<bool> IsActiveChangedEvent;
    Event<int> ActiveLocationsChangedEvent;
    Event<> QuestStartedEvent;
    Event<> QuestAchievedEvent;
    Event<> QuestStoppedEvent;

private:
    static const StoredFields<FishingEvent>& Fields();
    void TryStartEvent();
    void StartEvent();
    void TryStopEvent();
    void StopEvent();
    void StartQuest();
    void TryStopQuest();
    void StopQuest();
    void UpdateActiveLocations();
    void OnMinigameFinished(std::int32_t score);
    void OnQuestStarted();
    void OnQuestExpired();
    void OnQuestStateChanged(QuestState state);

    StorageDictionary _storage;
    FishingEventProperties* _properties = nullptr;
    QuestFactory* _questFactory = nullptr;
    GameState* _gameState = nullptr;
    GameEventSequenceManager* _sequence = nullptr;
    LocalNotificationManager* _notifications = nullptr;
    PopupManager* _popupManager = nullptr;
    RoutineRunner* _routineRunner = nullptr;
    Timing* _timing = nullptr;

    bool _isActive = false;
    std::int32_t _timesPlayed = 0;
    int _activeLocations = 0;
    std::unique_ptr<TimedQuest> _fishingQuest;
    std::unique_ptr<FishingMinigame> _currentMinigame;
    std::unique_ptr<INotificationProvider> _notificationProvider;
    Subscription _secondsPlayed, _balanceChanged, _questStarted, _questStateChanged, _questExpired, _minigameFinished;
};

}  // namespace Korv
