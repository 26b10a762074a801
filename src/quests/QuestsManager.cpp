/*
 * Runs the ongoing and the daily quest managers side by side and tells the daily one when the day
 * has lapsed. Each keeps its record in its own sub-dictionary of this manager's storage. The
 * constructor checks for a lapsed day, then starts a coroutine that repeats the check at each end
 * timestamp.
 */
#include "quests/QuestsManager.h"

#include <utility>

#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "engine/Routine.h"
#include "quests/QuestsManagerProperties.h"
#include "quests/OngoingQuestsManagerProperties.h"

namespace Korv {


QuestsManager::QuestsManager(StorageDictionary storage, GameStats& gameStats, RoutineRunner& routineRunner,
                             QuestFactory& questFactory, QuestsManagerProperties& properties)
    : DailyManager(std::move(storage)),
      Givens(gameStats, routineRunner, questFactory, properties),
      _routineRunner(&routineRunner) {
    _ongoingQuestsManager = std::make_unique<Korv::OngoingQuestsManager>(
        _storage.GetStorageDict(OngoingQuestsManagerKey), *properties.OngoingQuestsManagerProperties(), questFactory);
    _dailyQuestsManager = std::make_unique<Korv::DailyQuestsManager>(
        _storage.GetStorageDict(DailyQuestsManagerKey), *properties.DailyQuestsManagerProperties(), questFactory,
        gameStats);
    // OnDayLapsed dereferences the daily manager, so that manager has to be built before the first
    // lapse check.
    TryLapseDay();
    Routine routine = LapseRoutine();
    // A copy stays here as the handle for StopRoutine, since the original is moved into the
    // runner.
    _lapseRoutine = routine;
    routineRunner.StartRoutine(std::move(routine));
}

QuestsManager::~QuestsManager() { StopLapseRoutine(); }

void QuestsManager::StopLapseRoutine() {
    if (_lapseRoutine && _routineRunner) _routineRunner->StopRoutine(*_lapseRoutine);
    // With the handle cleared a second stop does nothing, as when the destructor follows Release.
    _lapseRoutine.reset();
}

// The statistics the quests follow may go before the manager does.
void QuestsManager::Release() {
    StopLapseRoutine();
    _ongoingQuestsManager->Release();
    _dailyQuestsManager->Release();
}

// Lapses the day at each end, for as long as the manager lives.
Routine QuestsManager::LapseRoutine() {
    while (true) {
        // The end may be unset, and the dereference in the next step needs a value.
        co_yield WaitUntil([this] { return EndTimestampUTC().has_value(); });
        co_yield WaitUntilUTCDateTime(*EndTimestampUTC());
        TryLapseDay();
        // The end counts as passed only strictly after it: a frame on.
        co_yield nullptr;
    }
}

void QuestsManager::OnDayLapsed(TimeSpan /*timeSinceLapse*/) { _dailyQuestsManager->OnDayLapsed(); }

StorageDictionary QuestsManager::Serialize() {
    DailyManager::Serialize();
    _storage.Set(OngoingQuestsManagerKey, _ongoingQuestsManager->Serialize());
    _storage.Set(DailyQuestsManagerKey, _dailyQuestsManager->Serialize());
    return _storage;
}

}  // namespace Korv
