#pragma once
// A quest the player starts by paying and must finish in a fixed time: it
// wraps one Quest, counts its time on the trusted clock from the paid start
// and raises ExpiredEvent when the time runs out (whatever the quest's state;
// what an expired quest means is its user's to decide).
#include <memory>

#include "analytics/types/VideoSource.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "engine/Routine.h"
#include "quests/Quest.h"
#include "quests/TimedQuestProperties.h"

namespace Korv {

class GameState;
class QuestFactory;
class RoutineRunner;
template <typename Model>
class StoredFields;

class TimedQuest {
public:
    static constexpr const char* QuestKey = "Quest";
    static constexpr const char* IsActiveKey = "IsActive";
    static constexpr const char* IsExpiredKey = "IsExpired";
    static constexpr const char* StartTimeKey = "StartTime";
    static constexpr const char* EndTimeKey = "EndTime";

    // None when the factory cannot make the wrapped quest (no possible
    // target): a timed quest without a quest has nothing to follow.
    static std::unique_ptr<TimedQuest> Create(StorageDictionary storage, const TimedQuestProperties& questProperties,
                                              QuestFactory& questFactory, GameState& gameState,
                                              RoutineRunner& routineRunner, VideoSource videoSource);
    ~TimedQuest();
    TimedQuest(const TimedQuest&) = delete;
    TimedQuest& operator=(const TimedQuest&) = delete;

    Korv::Quest& Quest() const { return *_quest; }
    bool IsActive() const { return _isActive; }
    bool IsExpired() const { return _isExpired; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }
    const CurrenciesPtr& StartCost() const { return _questProperties->StartCost(); }
    double DurationSeconds() const { return _questProperties->DurationSeconds(); }
    bool IsCompleted() const { return _quest->State() == QuestState::Completed; }
    bool CanCollect() const { return _quest->State() == QuestState::Achieved; }
    // Negative after the end.
    TimeSpan TimeLeft() const;

    // Pays the start cost (the shop may open for what is missing); true when
    // the quest is running after the call. Running already: true, nothing paid.
    bool StartQuest();
    StorageDictionary Serialize() const;

    Event<> StartedEvent;
    Event<QuestState> QuestStateChangedEvent;
    Event<> ExpiredEvent;

private:
    TimedQuest(StorageDictionary storage, const TimedQuestProperties& questProperties, GameState& gameState,
               RoutineRunner& routineRunner, std::unique_ptr<Korv::Quest> quest);
    static const StoredFields<TimedQuest>& Fields();
    void StartExpiry();
    Routine ExpiryRoutine();

    StorageDictionary _storage;
    RoutineRunner* _routineRunner;
    GameState* _gameState;
    const TimedQuestProperties* _questProperties;
    DateTime _startTime;
    std::unique_ptr<Korv::Quest> _quest;
    bool _isActive = false;
    bool _isExpired = false;
    DateTime _endTime;
    Routine _expiryRoutine;
    LifeToken _life;
};

}  // namespace Korv
