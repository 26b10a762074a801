#pragma once
// The quests the player sees in the quest popup: the ongoing ladders and the
// day's quests. The day ends at the player's next local midnight on the
// trusted clock; a routine on the game runner lapses it there.
#include <memory>
#include <optional>

#include "engine/Routine.h"

#include "core/Givens.h"
#include "core/services/DailyManager.h"
#include "quests/DailyQuestsManager.h"
#include "quests/OngoingQuestsManager.h"

namespace Korv {

class GameStats;
class QuestFactory;
class QuestsManagerProperties;
class RoutineRunner;

class QuestsManager : public DailyManager,
                      public Givens<GameStats, RoutineRunner, QuestFactory, QuestsManagerProperties> {
public:
    static constexpr const char* OngoingQuestsManagerKey = "OngoingQuestsManager";
    static constexpr const char* DailyQuestsManagerKey = "DailyQuestsManager";

    QuestsManager(StorageDictionary storage, GameStats& gameStats, RoutineRunner& routineRunner,
                  QuestFactory& questFactory, QuestsManagerProperties& properties);
    ~QuestsManager() override;

    Korv::OngoingQuestsManager& OngoingQuestsManager() { return *_ongoingQuestsManager; }
    Korv::DailyQuestsManager& DailyQuestsManager() { return *_dailyQuestsManager; }

    StorageDictionary Serialize() override;
    // Stops the lapse routine and every quest's following of its statistic.
    void Release();
    // The day no longer lapses in this session (its save is written and a
    // new session takes over).
    void StopLapseRoutine();

protected:
    void OnDayLapsed(TimeSpan timeSinceLapse) override;

private:
    std::unique_ptr<Korv::OngoingQuestsManager> _ongoingQuestsManager;
    std::unique_ptr<Korv::DailyQuestsManager> _dailyQuestsManager;
    Routine LapseRoutine();

    RoutineRunner* _routineRunner;
    std::optional<Routine> _lapseRoutine;
};

}  // namespace Korv
