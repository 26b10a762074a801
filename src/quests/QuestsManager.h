#pragma once
// The daily and ongoing quests. Until they exist there is none; the
// "QuestsManager" entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "quests/OngoingQuestsManager.h"

namespace Korv {

class GameStats;
class QuestFactory;
class QuestsManagerProperties;
class RoutineRunner;

class QuestsManager : public UntouchedEntry,
                      public Givens<GameStats, RoutineRunner, QuestFactory, QuestsManagerProperties> {
public:
    QuestsManager(StorageDictionary storage, GameStats& gameStats, RoutineRunner& routineRunner,
                  QuestFactory& questFactory, QuestsManagerProperties& properties)
        : UntouchedEntry(std::move(storage)), Givens(gameStats, routineRunner, questFactory, properties) {}

    Korv::OngoingQuestsManager& OngoingQuestsManager() { return _ongoingQuestsManager; }

private:
    Korv::OngoingQuestsManager _ongoingQuestsManager;
};

}  // namespace Korv
