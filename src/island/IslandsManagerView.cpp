/*
 * Shows on screen what the islands manager holds as current. It listens to the manager's three
 * events and answers each with a routine that raises a cover, swaps the island object behind it
 * and lowers the cover again. The _isLoading flag marks a running transition; an island change
 * that arrives meanwhile is noted and taken up by TransitionEnded. Own and visited islands come
 * from two separate templates, and the visited kind is reached through hooks.
 */
#include "island/IslandsManagerView.h"

#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "island/BackgroundLoader.h"
#include "island/CinematicEffect.h"
#include "island/Island.h"
#include "island/IslandView.h"
#include "island/IslandViewTemplates.h"
#include "island/IsometricGridView.h"
#include "island/IslandsManager.h"
#include "island/VisitedIslandHooks.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/SpinnerManager.h"

namespace Korv {

namespace {

// Looked up anew at each use, so the cover may be absent at one step and present at the next;
// callers must handle null.
CinematicEffect* Cover() { return CinematicEffect::IsAvailable() ? CinematicEffect::Instance() : nullptr; }

// Waits until a routine of the cover has ended; no cover, no wait.
WaitWhile WaitFor(RoutineHandle handle) {
    return WaitWhile([handle] { return handle.IsRunning(); });
}

// Without a cover an empty handle is returned, so the routines can wait on the result without a
// check of their own.
RoutineHandle ShowCover(bool scaleUp) {
    CinematicEffect* cover = Cover();
    return cover ? cover->ShowAnimated(scaleUp) : RoutineHandle();
}

RoutineHandle HideCover(bool scaleUp) {
    CinematicEffect* cover = Cover();
    return cover ? cover->HideAnimated(scaleUp) : RoutineHandle();
}

}  // namespace

// An empty template leaves the present one in place, so one of the two can be replaced alone.
void IslandsManagerView::SetTemplates(ViewTemplate ownIsland, ViewTemplate visitingIsland) {
    if (ownIsland) _ownIslandTemplate = std::move(ownIsland);
    if (visitingIsland) _visitingIslandTemplate = std::move(visitingIsland);
}

void IslandsManagerView::Initialize(IslandsManager* islandsManager, PopupManager* popupManager, Timing* timing,
                                    RoutineRunner* routineRunner, GameState* gameState, AirshipState* airshipState,
                                    VIPGameManager* vipGameManager, CurrenciesTrader* currenciesTrader,
                                    FishingEvent* fishingEvent, HudToggle toggleHud) {
    _islandsManager = islandsManager;
    _popupManager = popupManager;
    _timing = timing;
    _routineRunner = routineRunner;
    _gameState = gameState;
    _airshipState = airshipState;
    _vipGameManager = vipGameManager;
    _currenciesTrader = currenciesTrader;
    _fishingEvent = fishingEvent;
    _toggleHud = std::move(toggleHud);
    // With no manager there is nothing to follow, and the view stays idle.
    if (_islandsManager == nullptr) return;
    // The listeners capture this, so the tokens are kept for OnDestroy to remove them before the
    // view goes.
    _changedToken = _islandsManager->IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandChanged(island); });
    _startedToken = _islandsManager->VisitingStartedEvent.Add([this] { OnStartVisiting(); });
    _stoppedToken = _islandsManager->VisitingStoppedEvent.Add([this] { OnStopVisiting(); });
    // An island opened before this view subscribed has already had its event, so it is loaded
    // here, under a cover that appears at once.
    if (BaseIsland* current = _islandsManager->CurrentIsland()) LoadIsland(current, false);
}

void IslandsManagerView::OnDestroy() {
    if (_islandsManager) {
        _islandsManager->IslandChangedEvent.Remove(_changedToken);
        _islandsManager->VisitingStartedEvent.Remove(_startedToken);
        _islandsManager->VisitingStoppedEvent.Remove(_stoppedToken);
    }
    // With the manager null, TransitionEnded does nothing, so a transition that still ends later
    // starts no new load.
    _islandsManager = nullptr;
    // A load cut off between its push and its pop would otherwise leave the spinner request
    // standing.
    SpinnerManager::PopSpinnerRequest(this);
}

void IslandsManagerView::OnIslandChanged(BaseIsland* island) {
    if (_isLoading) {
        // Dropping it would leave the screen on one island while the model's
        // current one is another; the latest change wins.
        Log::Warning("An island change arrived while loading; it is loaded when this transition ends.");
        _hasPendingChange = true;
        _pendingIsland = island;
        return;
    }
    if (island != nullptr) {
        LoadIsland(island, true);
    } else {
        StartRoutine(UnloadRoutine(this));
    }
}

void IslandsManagerView::TransitionEnded() {
    if (!_hasPendingChange || _islandsManager == nullptr) return;
    // Cleared before OnIslandChanged is called, so a change arriving during the new transition can
    // be noted again.
    _hasPendingChange = false;
    BaseIsland* wanted = _islandsManager->CurrentIsland();
    _pendingIsland = nullptr;
    // Only what the model shows now matters; it may be shown already.
    const BaseIsland* shown = _currentIslandView ? _currentIslandView->Island() : nullptr;
    // If the model moves from island A to B and back to A while A is loading, wanted and shown are
    // the same and nothing is reloaded.
    if (wanted == shown) return;
    OnIslandChanged(wanted);
}

void IslandsManagerView::LoadIsland(BaseIsland* baseIsland, bool animateIn) {
    if (baseIsland == nullptr) return;
    // The cast picks out the player's own islands. The visited type is not known here, so a hook
    // has to recognise it; without that hook a visited island ends in the error branch.
    if (dynamic_cast<Island*>(baseIsland) != nullptr) {
        StartRoutine(LoadOwnIslandRoutine(this, baseIsland, animateIn));
    } else if (auto isVisited = VisitedIslandHooks::Get().isVisitedIsland; isVisited && isVisited(baseIsland)) {
        StartRoutine(LoadVisitingIslandRoutine(this, baseIsland));
    } else {
        Log::Error("Unknown implementation for BaseIsland: " + PlainTypeName(typeid(*baseIsland)));
        return;
    }
    // Reached after one of the two load routines was started; an unknown type returns above
    // without this event.
    FireIslandLoadingStartedEvent(baseIsland->GetIslandId());
}

void IslandsManagerView::OnStartVisiting() { StartRoutine(VisitingStartRoutine(this)); }

void IslandsManagerView::OnStopVisiting() { StartRoutine(VisitingStopRoutine(this)); }

void IslandsManagerView::MakeCurrent(BaseIslandView* view) {
    // Both fields are set before the event fires, so listeners that ask the view find the new
    // island.
    _currentIslandView = view;
    _currentIslandObject = view ? view->GetGameObject() : nullptr;
    FireIslandChangedEvent(view);
}

void IslandsManagerView::InstantiateOwnIsland(BaseIsland* island) {
    BaseIslandView* base = _ownIslandTemplate(GetGameObject());
    auto* view = dynamic_cast<IslandView*>(base);
    if (view == nullptr) {
        Log::Error("The own island template makes no IslandView.");
        // The object was already created under this one, so it is destroyed here; nothing else
        // would hold on to it or remove it.
        if (base) GameObject::Destroy(base->GetGameObject());
        return;
    }
    view->Initialize(dynamic_cast<Island*>(island), _timing, _routineRunner, _gameState, _airshipState,
                     _vipGameManager, _fishingEvent, _popupManager, _currenciesTrader);
    MakeCurrent(view);
}

void IslandsManagerView::InstantiateVisitingIsland(BaseIsland* island) {
    BaseIslandView* base = _visitingIslandTemplate(GetGameObject());
    auto initialize = VisitedIslandHooks::Get().initializeView;
    // The checks run from left to right, so the hook is called just when both it and the view
    // exist. It returns false for a view it cannot initialize, and that object is then destroyed.
    if (base == nullptr || initialize == nullptr || !initialize(base, island, _timing)) {
        Log::Error("The visiting island template makes no VisitingIslandView.");
        if (base) GameObject::Destroy(base->GetGameObject());
        return;
    }
    MakeCurrent(base);
}

Routine IslandsManagerView::LoadOwnIslandRoutine(IslandsManagerView* view, BaseIsland* island, bool animateIn) {
    view->_isLoading = true;
    // An animated load waits until the cover is fully up, so the swap is not seen. The first load
    // has no old picture to hide and shows the cover in one step.
    if (animateIn) {
        co_yield WaitFor(ShowCover(true));
    } else if (CinematicEffect* cover = Cover()) {
        cover->ShowInstant();
    }
    SpinnerManager::PushSpinnerRequest(view);
    if (view->_islandsManager && view->_islandsManager->CurrentIsland()) co_yield DestroyRoutine(view);
    view->InstantiateOwnIsland(island);
    // The new view gets three frames behind the cover before it is revealed.
    co_yield WaitForEndOfFrame{};
    co_yield WaitForEndOfFrame{};
    co_yield WaitForEndOfFrame{};
    SpinnerManager::PopSpinnerRequest(view);
    // Cleared before the cover has gone, so an island change during the hide animation starts at
    // once and is not queued.
    view->_isLoading = false;
    // The hide is started before TransitionEnded, which may begin the next load and show the cover
    // again. In the reverse order this hide would come after that show and uncover the next load.
    const RoutineHandle hide = HideCover(true);
    view->TransitionEnded();
    co_yield WaitFor(hide);
}

Routine IslandsManagerView::LoadVisitingIslandRoutine(IslandsManagerView* view, BaseIsland* island) {
    // Tested before _isLoading is set, so leaving here does not block later island changes.
    if (view->_islandsManager == nullptr || !view->_islandsManager->IsVisiting()) {
        Log::Error("Visiting Island data not loaded!");
        co_return;
    }
    view->_isLoading = true;
    co_yield WaitFor(ShowCover(true));
    SpinnerManager::PushSpinnerRequest(view);
    view->InstantiateVisitingIsland(island);
    co_yield WaitForEndOfFrame{};
    co_yield WaitForEndOfFrame{};
    co_yield WaitForEndOfFrame{};
    SpinnerManager::PopSpinnerRequest(view);
    view->_isLoading = false;
    const RoutineHandle hide = HideCover(true);
    view->TransitionEnded();
    co_yield WaitFor(hide);
}

Routine IslandsManagerView::UnloadRoutine(IslandsManagerView* view) {
    // Unlike the load routines, this one keeps the flag until the cover is fully gone, so a change
    // arriving at any point of the unload waits for its end.
    view->_isLoading = true;
    co_yield WaitFor(ShowCover(false));
    co_yield DestroyRoutine(view);
    co_yield WaitFor(HideCover(false));
    view->_isLoading = false;
    view->TransitionEnded();
}

// Starting a visit shows the visiting HUD behind a plain cover; stopping it
// returns to the own HUD behind the cinematic one.
Routine IslandsManagerView::VisitingStartRoutine(IslandsManagerView* view) {
    return VisitingChangeRoutine(view, false, true);
}

Routine IslandsManagerView::VisitingStopRoutine(IslandsManagerView* view) {
    return VisitingChangeRoutine(view, true, false);
}

Routine IslandsManagerView::VisitingChangeRoutine(IslandsManagerView* view, bool cinematic, bool visitingHud) {
    view->_isLoading = true;
    co_yield WaitFor(ShowCover(cinematic));
    co_yield DestroyRoutine(view);
    // Popups are closed and the HUD is switched while the cover is up, so the player sees just the
    // finished result.
    if (view->_popupManager) view->_popupManager->CloseAllPopups(false);
    if (view->_toggleHud) view->_toggleHud(visitingHud);
    // A visitor sees the other city's buildings, whatever the magnifier hid
    // on the own island.
    if (visitingHud) IsometricGridView::SetTilesHidden(false);
    co_yield WaitFor(HideCover(cinematic));
    view->_isLoading = false;
    view->TransitionEnded();
}

Routine IslandsManagerView::DestroyRoutine(IslandsManagerView* view) {
    // With no island shown it ends at once, without an event, so callers may run it in either
    // case.
    if (view->_currentIslandObject == nullptr) co_return;
    // The view's parts go with its object, each letting go of its models.
    GameObject::Destroy(view->_currentIslandObject);
    // The pointers are dropped right away although the object lives until the end of the frame, so
    // neither listeners nor TransitionEnded can reach a view that is going away.
    view->_currentIslandObject = nullptr;
    view->_currentIslandView = nullptr;
    view->FireIslandChangedEvent(nullptr);
    // The object is torn down at the end of this frame; its pictures can go after that.
    co_yield nullptr;
    Resources::UnloadUnusedAssets();
}

BaseIslandView* IslandsManagerView::CreateOwnIslandView(GameObject* parent) {
    return IslandViewTemplates::CreateOwnIslandView(parent, IslandViewTemplates::SharedArt());
}

// Returns null when the hook is not installed; InstantiateVisitingIsland then logs an error and
// makes no view current.
BaseIslandView* IslandsManagerView::CreateVisitingIslandView(GameObject* parent) {
    auto create = VisitedIslandHooks::Get().createView;
    return create ? create(parent) : nullptr;
}

}  // namespace Korv
