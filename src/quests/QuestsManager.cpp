#include "quests/QuestsManager.h"

#include <utility>

#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "engine/Routine.h"
#include "quests/QuestsManagerProperties.h"

namespace Korv {

namespace {

// Lapses the day at each end, for as long as the manager lives.
Routine LapseRoutine(std::shared_ptr<bool> alive, QuestsManager* manager, std::function<void()> tryLapse) {
    while (*alive) {
        co_yield WaitUntil([alive, manager] { return !*alive || manager->EndTimestampUTC().has_value(); });
        if (!*alive) co_return;
        co_yield WaitUntilUTCDateTime(*manager->EndTimestampUTC());
        if (!*alive) co_return;
        tryLapse();
        // The end is strictly earlier than now only a tick after it.
        co_yield nullptr;
    }
}

}  // namespace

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
    TryLapseDay();
    routineRunner.StartRoutine(LapseRoutine(_alive, this, [this] { TryLapseDay(); }));
}

QuestsManager::~QuestsManager() { *_alive = false; }

void QuestsManager::Release() { *_alive = false; }

void QuestsManager::OnDayLapsed(TimeSpan /*timeSinceLapse*/) { _dailyQuestsManager->OnDayLapsed(); }

StorageDictionary QuestsManager::Serialize() {
    DailyManager::Serialize();
    _storage.Set(OngoingQuestsManagerKey, _ongoingQuestsManager->Serialize());
    _storage.Set(DailyQuestsManagerKey, _dailyQuestsManager->Serialize());
    return _storage;
}

}  // namespace Korv
