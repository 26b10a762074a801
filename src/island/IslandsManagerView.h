#pragma once
// Follows the islands manager in the scene: when the current island changes
// it covers the screen with the travel cinematic, destroys the old island
// view, builds the new one, waits a few frames under a loading spinner and
// uncovers the screen. It also runs the transitions into and out of a visit.
// A change that arrives during a transition is remembered and loaded when
// the transition ends, so the screen always ends on the model's island.
#include <functional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "island/types/IslandId.h"

namespace Korv {

class AirshipState;
class BaseIsland;
class BaseIslandView;
class CurrenciesTrader;
class FishingEvent;
class GameObject;
class GameState;
class IslandsManager;
class PopupManager;
class RoutineRunner;
class Timing;
class VIPGameManager;

class IslandsManagerView : public Component {
public:
    // Builds an island view's scene object under the given parent.
    using ViewTemplate = std::function<BaseIslandView*(GameObject* parent)>;
    // Shows the visiting HUD (true) or the normal one (false); the HUD lives
    // with the game scene.
    using HudToggle = std::function<void(bool visiting)>;

    void SetTemplates(ViewTemplate ownIsland, ViewTemplate visitingIsland);

    void Initialize(IslandsManager* islandsManager, PopupManager* popupManager, Timing* timing,
                    RoutineRunner* routineRunner, GameState* gameState, AirshipState* airshipState,
                    VIPGameManager* vipGameManager, CurrenciesTrader* currenciesTrader, FishingEvent* fishingEvent,
                    HudToggle toggleHud);

    void LoadIsland(BaseIsland* baseIsland, bool animateIn);

    IslandsManager* GetIslandsManager() const { return _islandsManager; }
    GameState* GetGameState() const { return _gameState; }
    BaseIslandView* CurrentIslandView() const { return _currentIslandView; }
    bool IsLoading() const { return _isLoading; }

    Event<IslandId> IslandLoadingStartedEvent;
    // The new view, or null when the old one was destroyed.
    Event<BaseIslandView*> IslandChangedEvent;
    void FireIslandLoadingStartedEvent(IslandId islandId) { IslandLoadingStartedEvent.Fire(islandId); }
    void FireIslandChangedEvent(BaseIslandView* view) { IslandChangedEvent.Fire(view); }

    // The default templates: the own island with every part it wires, and a
    // visited island with its background.
    static BaseIslandView* CreateOwnIslandView(GameObject* parent);
    static BaseIslandView* CreateVisitingIslandView(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void OnIslandChanged(BaseIsland* island);
    void OnStartVisiting();
    void OnStopVisiting();
    // Loads a change remembered during the transition that just ended.
    void TransitionEnded();
    void InstantiateOwnIsland(BaseIsland* island);
    void InstantiateVisitingIsland(BaseIsland* island);
    void MakeCurrent(BaseIslandView* view);

    static Routine LoadOwnIslandRoutine(IslandsManagerView* view, BaseIsland* island, bool animateIn);
    static Routine LoadVisitingIslandRoutine(IslandsManagerView* view, BaseIsland* island);
    static Routine UnloadRoutine(IslandsManagerView* view);
    static Routine VisitingStartRoutine(IslandsManagerView* view);
    static Routine VisitingStopRoutine(IslandsManagerView* view);
    static Routine VisitingChangeRoutine(IslandsManagerView* view, bool cinematic, bool visitingHud);
    static Routine DestroyRoutine(IslandsManagerView* view);

    ViewTemplate _ownIslandTemplate = &IslandsManagerView::CreateOwnIslandView;
    ViewTemplate _visitingIslandTemplate = &IslandsManagerView::CreateVisitingIslandView;
    IslandsManager* _islandsManager = nullptr;
    PopupManager* _popupManager = nullptr;
    Timing* _timing = nullptr;
    RoutineRunner* _routineRunner = nullptr;
    GameState* _gameState = nullptr;
    AirshipState* _airshipState = nullptr;
    VIPGameManager* _vipGameManager = nullptr;
    CurrenciesTrader* _currenciesTrader = nullptr;
    FishingEvent* _fishingEvent = nullptr;
    HudToggle _toggleHud;
    BaseIslandView* _currentIslandView = nullptr;
    GameObject* _currentIslandObject = nullptr;
    bool _isLoading = false;
    bool _hasPendingChange = false;
    BaseIsland* _pendingIsland = nullptr;
    EventToken _changedToken = 0, _startedToken = 0, _stoppedToken = 0;
};

}  // namespace Korv
