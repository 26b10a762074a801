#include "quests/QuestActions.h"

#include "core/services/RoutineRunner.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

QuestActions::~QuestActions() { Release(); }

void QuestActions::Perform() {
    Release();
    _popupManager->CloseAllOpenPopups(false);
    Routine routine = PerformRoutine();
    _performRoutine = routine;
    _routineRunner->StartRoutine(std::move(routine));
}

void QuestActions::Release() {
    if (_performRoutine) _routineRunner->StopRoutine(*_performRoutine);
    _performRoutine.reset();
}

bool QuestActions::IsPerforming() const { return _performRoutine.has_value(); }

Routine QuestActions::PerformRoutine() {
    co_yield PerformActions();
    _performRoutine.reset();
}

Routine ShowPopupQuestActions::PerformActions() {
    Popups().RequestInActiveSequence(_popupRequest);
    co_return;
}

}  // namespace Korv
