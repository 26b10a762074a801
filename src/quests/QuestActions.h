#pragma once
// A show-me action: takes the player to where a quest is advanced. Perform
// closes every open popup and then runs the action's routine on the routine
// runner (a second Perform starts it over); Release stops it.
#include <memory>
#include <optional>

#include "engine/Routine.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class PopupManager;
class RoutineRunner;

class QuestActions {
public:
    QuestActions(RoutineRunner& routineRunner, PopupManager& popupManager)
        : _routineRunner(&routineRunner), _popupManager(&popupManager) {}
    virtual ~QuestActions();
    QuestActions(const QuestActions&) = delete;
    QuestActions& operator=(const QuestActions&) = delete;

    void Perform();
    void Release();
    bool IsPerforming() const;

protected:
    virtual Routine PerformActions() = 0;
    PopupManager& Popups() const { return *_popupManager; }

private:
    Routine PerformRoutine();

    RoutineRunner* _routineRunner;
    PopupManager* _popupManager;
    std::optional<Routine> _performRoutine;
};

// Shows one popup, made once with the action and requested at every perform.
class ShowPopupQuestActions : public QuestActions {
public:
    ShowPopupQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager, PopupRequestPtr popupRequest)
        : QuestActions(routineRunner, popupManager), _popupRequest(std::move(popupRequest)) {}

    const PopupRequestPtr& PopupRequest() const { return _popupRequest; }

protected:
    Routine PerformActions() override;

private:
    PopupRequestPtr _popupRequest;
};

}  // namespace Korv
