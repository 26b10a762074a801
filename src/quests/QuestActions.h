#pragma once
// A show-me action: takes the player to where a quest is advanced. Perform
// closes every open popup and then runs the action's routine on the routine
// runner (a second Perform starts it over); Release stops it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "quests/QuestActionUtilities.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class GameState;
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

// Opens an own island first (the current one, else the first unlocked), then
// shows the popup there.
class ShowPopupOnIslandQuestActions : public ShowPopupQuestActions {
public:
    ShowPopupOnIslandQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager,
                                  PopupRequestPtr popupRequest, IQuestActionWorld& world)
        : ShowPopupQuestActions(routineRunner, popupManager, std::move(popupRequest)), _world(&world) {}

protected:
    Routine PerformActions() override;

private:
    IQuestActionWorld* _world;
};

// Opens the shop at one fixed building, or at one drawn from the unlocked
// shop buildings the filter accepts (none: nothing opens).
class ShowShopPopupQuestActions : public QuestActions {
public:
    ShowShopPopupQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager, GameState& gameState,
                              IQuestActionWorld& world, QuestShopFilter buildingPredicate)
        : QuestActions(routineRunner, popupManager),
          _gameState(&gameState),
          _world(&world),
          _buildingPredicate(buildingPredicate) {}
    ShowShopPopupQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager, GameState& gameState,
                              IQuestActionWorld& world, std::string buildingProperties)
        : QuestActions(routineRunner, popupManager),
          _gameState(&gameState),
          _world(&world),
          _buildingProperties(std::move(buildingProperties)) {}

    const QuestShopFilter& BuildingPredicate() const { return _buildingPredicate; }
    const std::optional<std::string>& BuildingProperties() const { return _buildingProperties; }

protected:
    Routine PerformActions() override;

private:
    GameState* _gameState;
    IQuestActionWorld* _world;
    QuestShopFilter _buildingPredicate;
    std::optional<std::string> _buildingProperties;
};

// A message on how experience is earned.
class ShowEarnXpPopupQuestActions : public QuestActions {
public:
    static constexpr const char* AnalyticsScreenName = "weekly_challenges_show_me_xp_popup";

    ShowEarnXpPopupQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager, IQuestActionWorld& world)
        : QuestActions(routineRunner, popupManager), _world(&world) {}

protected:
    Routine PerformActions() override;

private:
    IQuestActionWorld* _world;
};

// Closes the current island and waits for the world map.
class ShowWorldMapQuestActions : public QuestActions {
public:
    ShowWorldMapQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager, IQuestActionWorld& world)
        : QuestActions(routineRunner, popupManager), _world(&world) {}

protected:
    Routine PerformActions() override;
    IQuestActionWorld& World() const { return *_world; }

private:
    IQuestActionWorld* _world;
};

// The world map with the predicate's island selected; None does nothing.
class ShowIslandOnWorldMapQuestActions : public ShowWorldMapQuestActions {
public:
    using IslandChoice = std::function<IslandId(const IQuestActionWorld&)>;

    ShowIslandOnWorldMapQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager,
                                     IQuestActionWorld& world, IslandChoice predicate)
        : ShowWorldMapQuestActions(routineRunner, popupManager, world), _predicate(std::move(predicate)) {}

    // The first of Island01 to Island09 the world map can unlock; None without one.
    static IslandId GetUnlockableIslandId(const IQuestActionWorld& world);

protected:
    Routine PerformActions() override;

private:
    IslandChoice _predicate;
};

// An own island with expansions left, its camera at the closest one.
class ShowExpansionOnIslandQuestAction : public QuestActions {
public:
    ShowExpansionOnIslandQuestAction(RoutineRunner& routineRunner, PopupManager& popupManager,
                                     IQuestActionWorld& world)
        : QuestActions(routineRunner, popupManager), _world(&world) {}

protected:
    Routine PerformActions() override;

private:
    IQuestActionWorld* _world;
};

// A walker of the types, one carrying a balloon first; with none anywhere the
// road selection for the first type's road.
class ShowRoadAgentOnIslandQuestActions : public QuestActions {
public:
    ShowRoadAgentOnIslandQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager,
                                      IQuestActionWorld& world, std::vector<WalkerType> walkerTypes)
        : QuestActions(routineRunner, popupManager), _world(&world), _walkerTypes(std::move(walkerTypes)) {}

    const std::vector<WalkerType>& WalkerTypes() const { return _walkerTypes; }

protected:
    Routine PerformActions() override;

private:
    std::optional<QuestActionSpot> FindRoadAgent() const;

    IQuestActionWorld* _world;
    std::vector<WalkerType> _walkerTypes;
};

// A fitting building, the current own island's first; with none anywhere the
// shop on its commercial tab.
class ShowBuildingOnIslandQuestActions : public QuestActions {
public:
    ShowBuildingOnIslandQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager,
                                     IQuestActionWorld& world, QuestBuildingSearch predicate)
        : QuestActions(routineRunner, popupManager), _world(&world), _predicate(predicate) {}

    QuestBuildingSearch Predicate() const { return _predicate; }

protected:
    Routine PerformActions() override;

private:
    std::optional<QuestActionSpot> FindBuilding() const;

    IQuestActionWorld* _world;
    QuestBuildingSearch _predicate;
};

}  // namespace Korv
