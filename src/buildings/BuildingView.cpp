/*
 * Keeps the visuals of one placed building in step with its model: Initialize stores the services,
 * sets up the design parts, subscribes to the building's events and then replays the current state
 * and road. Event handlers do little themselves; they call small Toggle and Update methods that
 * read the building afresh, so repeating one is harmless. Hiding passes through OnHiddenChanged,
 * which also hands the picture and collider over to a construction yard while one stands. Two
 * display switches, level icons and upgrade signs, are shared by the views through static state
 * and events. OnDestroy drops the subscriptions before it clears the pointers they use.
 */
#include "buildings/BuildingView.h"

#include <memory>

#include "buildings/Building.h"
#include "buildings/BuildingIcons.h"
#include "buildings/BuildingParticles.h"
#include "buildings/ConstructionYardAnimationView.h"
#include "buildings/UpgradeSign.h"
#include "content/assets/OverlayType.h"
#include "core/GlobalState.h"
#include "economy/GameState.h"
#include "economy/IPlingManager.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "island/GridTileIconManager.h"
#include "island/IslandIsometricGridView.h"
#include "island/OverlayManager.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

namespace {
// Both flags start false, which means level balloons are off and upgrade signs are allowed; note
// that the second flag is a negative, so true takes the signs away.
struct SharedToggles {
    bool levelIconsActive = false;
    bool upgradeSignsHidden = false;
    Event<bool> toggleLevelIconEvent;
    Event<> toggleUpgradeSignEvent;
};
// A function-local static is built on its first call, so code that runs during static
// initialization in another source file still finds it constructed.
SharedToggles& Toggles() {
    static SharedToggles toggles;
    return toggles;
}
// The constant exists so that the registration runs at static initialization. The reset writes the
// flags directly and fires neither event, so views already subscribed don't redraw because of it.
const bool registered = GlobalState::Register("BuildingView", [] {
    Toggles().levelIconsActive = false;
    Toggles().upgradeSignsHidden = false;
});
}  // namespace

bool BuildingView::LevelIconsActive() { return Toggles().levelIconsActive; }
bool BuildingView::UpgradeSignsHidden() { return Toggles().upgradeSignsHidden; }
Event<bool>& BuildingView::ToggleLevelIconEvent() { return Toggles().toggleLevelIconEvent; }
Event<>& BuildingView::ToggleUpgradeSignEvent() { return Toggles().toggleUpgradeSignEvent; }

// An unchanged value returns early, so listeners hear real changes only. The flag is written
// before the event fires because UpdateLevelIcon ignores the event's argument and reads the flag.
void BuildingView::ToggleLevelIcons(bool active) {
    if (Toggles().levelIconsActive == active) return;
    Toggles().levelIconsActive = active;
    Toggles().toggleLevelIconEvent.Fire(active);
}

// The event carries no value; listeners ask UpgradeSignsHidden(), so the flag has to be stored
// first.
void BuildingView::ToggleUpgradeSigns(bool hidden) {
    if (Toggles().upgradeSignsHidden == hidden) return;
    Toggles().upgradeSignsHidden = hidden;
    Toggles().toggleUpgradeSignEvent.Fire();
}

// With a grid view that isn't an island's, the cast gives null and the routine runner, game state
// and VIP manager are passed as null. The view still works, but it gets no balance subscription
// and its sign can show for the maximum level only.
void BuildingView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                              OverlayManager* overlayManager) {
    auto* island = dynamic_cast<IslandIsometricGridView*>(gridView);
    Initialize(tile, timing, island ? island->GetRoutineRunner() : nullptr, island ? island->GetGameState() : nullptr,
               island ? island->GetVIPGameManager() : nullptr, gridView, overlayManager);
}

void BuildingView::Initialize(GridTile* gridTile, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                              VIPGameManager* vipGameManager, IsometricGridView* isometricGridView,
                              OverlayManager* overlayManager) {
    // A null tile fails this cast as well, so both a null and a tile of another class throw here,
    // before a field is written.
    auto* building = dynamic_cast<Korv::Building*>(gridTile);
    if (!building) throw std::invalid_argument("A building view needs a Building");
    _building = building;
    _overlayManager = overlayManager;
    _routineRunner = routineRunner;
    _gameState = gameState;
    _vipGameManager = vipGameManager;
    _timing = timing;

    if (auto* plings = _design.plingManager) plings->Initialize(timing);
    if (auto* icons = _design.iconManager) icons->Initialize(overlayManager);
    if (auto* source = _design.currencyAnimationSource) source->Initialize(building);
    const GridSize size = building->Area().Size;
    if (auto* sign = _design.upgradeSign) sign->Initialize(size, false);
    if (auto* particles = _design.buildingParticles) particles->Initialize(size);

    // The building pointer and the parts are set before the base runs, because the hidden and
    // sorting overrides return early while _building is null and would otherwise skip their work
    // if called from here.
    GridTileView::Initialize(gridTile, timing, isometricGridView, overlayManager);

    UpdateLevelIcon();
    UpdateUpgradeSign();

    // The callbacks capture this, so their subscriptions are kept in members that Unsubscribe
    // resets; a dropped one must not outlive the view.
    _stateSubscription = building->StateChangedEvent.Subscribe([this](BuildingState s) { OnStateChanged(s); });
    _rewardSubscription = building->ConstructionRewardEarnedEvent.Subscribe(
        [this](const Currency& reward, const Decimal& xp) { OnConstructionRewardEarned(reward, xp); });
    _finishedSubscription =
        building->ConstructionFinishedEvent.Subscribe([this] { PlayClip(Clip::ConstructionFinished); });
    _roadSubscription = building->HasRoadChangedEvent.Subscribe([this](bool hasRoad) { OnHasRoadChanged(hasRoad); });
    _upgradeStartedSubscription = building->UpgradeStartedEvent.Subscribe([this] { OnUpgradeStarted(); });
    _upgradeFinishedSubscription =
        building->UpgradeFinishedEvent.Subscribe([this](bool instant) { OnUpgradeFinished(instant); });
    _levelIconSubscription = ToggleLevelIconEvent().Subscribe([this](bool) { UpdateLevelIcon(); });
    _signSubscription = ToggleUpgradeSignEvent().Subscribe([this] { UpdateUpgradeSign(); });
    // Whether an upgrade is possible depends on prices, so a change of balance can turn the sign
    // on or off.
    if (_gameState)
        _balanceSubscription = _gameState->BalanceChangedEvent.Subscribe(
            [this](const CurrenciesPtr&, const CurrenciesPtr&, const FlyingCurrenciesData&) { UpdateUpgradeSign(); });

    // The events report changes only. Replaying the present state gives a building that is already
    // under construction its yard and progress bar at once. Both handlers are virtual, so a
    // derived view's override runs here too.
    OnStateChanged(building->State());
    OnHasRoadChanged(building->HasRoad());
}

ConstructionYardAnimationView* BuildingView::ConstructionYard() const { return _constructionYardView.Get(); }

// The argument is ignored and the state read from the building, which lets Initialize and the
// event share one path.
void BuildingView::OnStateChanged(BuildingState) {
    if (!_building) return;
    ToggleConstructionAnimation();
    ToggleProgressBar(_building->ConstructionUpspeedableProcess(), _building->State() == BuildingState::Constructing,
                      _constructionProgressOverlay);
    ToggleFinishConstructionIcon();
    ToggleDemolishIcon();
    ToggleHasRoadIcon();
    UpdateLevelIcon();
    UpdateUpgradeProgressBar();
    UpdateParticlesState();
}

// The missing-road icon is refreshed here because it is suppressed for as long as an upgrade runs.
void BuildingView::OnUpgradeStarted() {
    UpdateUpgradeProgressBar();
    UpdateLevelIcon();
    ToggleHasRoadIcon();
    UpdateUpgradeSign();
    PlayClip(Clip::UpgradeBuilding);
}

void BuildingView::OnUpgradeFinished(bool instant) {
    // A timed upgrade that runs out finishes silently.
    if (instant) PlayClip(Clip::UpgradeBuilding);
    UpdateUpgradeProgressBar();
    UpdateUpgradeSign();
    UpdateLevelIcon();
    ToggleHasRoadIcon();
}

void BuildingView::OnHasRoadChanged(bool) {
    ToggleHasRoadIcon();
    UpdateParticlesState();
}

void BuildingView::OnConstructionRewardEarned(const Currency& reward, const Decimal& xpMultiplier) {
    if (auto* plings = _design.plingManager)
        plings->ShowCurrencyPlings(PlingParent(), Currencies(std::vector<Currency>{reward}), xpMultiplier, Decimal(1),
                                   Clip::CollectXP);
}

// The yard reference doubles as the guard: a second event while still constructing finds it set
// and builds nothing, and leaving the state without a yard does nothing.
void BuildingView::ToggleConstructionAnimation() {
    const bool constructing = _building->State() == BuildingState::Constructing;
    if (constructing && !_constructionYardView) {
        ConstructionYardAnimationView* yard =
            _design.constructionYardTemplate ? _design.constructionYardTemplate(GetGameObject()) : nullptr;
        if (yard) {
            _constructionYardView = yard;
            yard->Initialize(this, _timing, _routineRunner);
        }
        // Applies the current hidden state again, now that a yard exists, so the building's own
        // picture and collider give way to it.
        OnHiddenChanged(IsHidden());
    } else if (!constructing && _constructionYardView) {
        GameObject::Destroy(_constructionYardView->GetGameObject());
        // Cleared before OnHiddenChanged, which picks its branch by this reference and now enables
        // the building's collider again if the view is showing.
        _constructionYardView = nullptr;
        OnHiddenChanged(IsHidden());
    }
}

// Serves the construction and the upgrade bar, each with its own slot. An overlay is made only
// when there is a process, it may show and the slot is empty; it is removed as soon as either
// condition fails. When construction moves on to waiting for its finish, canShow turns false and
// the bar goes.
void BuildingView::ToggleProgressBar(const std::shared_ptr<UpspeedableProcessBase>& upspeedableProcess, bool canShow,
                                     WeakRef<ProgressOverlay>& slot) {
    if (upspeedableProcess && canShow && !slot) {
        if (!_overlayManager) return;
        ProgressOverlay* overlay = _overlayManager->CreateOverlay<ProgressOverlay>(GetGameObject(), OverlayType::Progress);
        if (!overlay) return;
        slot = overlay;
        overlay->Initialize(upspeedableProcess, _vipGameManager);
    } else if ((!upspeedableProcess || !canShow) && slot) {
        slot->Remove();
        slot = nullptr;
    }
}

void BuildingView::UpdateUpgradeProgressBar() {
    ToggleProgressBar(_building->UpgradeUpspeedableProcess(), _building->IsUpgrading(), _upgradeProgressOverlay);
    // The arrow follows the overlay and not IsUpgrading, so without an overlay manager there is
    // neither bar nor arrow.
    if (auto* icons = _design.iconManager) {
        if (_upgradeProgressOverlay)
            icons->SetIcon<GridTileIcon>(GridTileIconType::UpgradeArrow);
        else
            icons->RemoveIcon(GridTileIconType::UpgradeArrow);
    }
}

void BuildingView::ToggleFinishConstructionIcon() {
    GridTileIconManager* icons = _design.iconManager;
    if (!icons) return;
    if (_building->State() == BuildingState::WaitingForConstructionFinish) {
        // Keeps the banner already up, so its press handler is bound once.
        if (_openingBannerIcon) return;
        auto* banner = icons->SetIcon<OpeningBannerGridTileIcon>(GridTileIconType::OpeningBanner);
        if (!banner) return;
        _openingBannerIcon = banner;
        banner->Initialize([this] { OnPressed(); });
    } else if (_openingBannerIcon) {
        // The removal plays the grand opening.
        icons->RemoveIcon(GridTileIconType::OpeningBanner);
        _openingBannerIcon = nullptr;
    }
}

void BuildingView::ToggleDemolishIcon() {
    GridTileIconManager* icons = _design.iconManager;
    if (!icons) return;
    if (_building->State() == BuildingState::Demolishing) {
        if (_demolishIcon) return;
        auto* icon = icons->SetIcon<DemolishGridTileIcon>(GridTileIconType::Demolish);
        if (!icon) return;
        _demolishIcon = icon;
        icon->Initialize([this] { OnPressed(); });
    } else if (_demolishIcon) {
        icons->RemoveIcon(GridTileIconType::Demolish);
        _demolishIcon = nullptr;
    }
}

void BuildingView::ToggleHasRoadIcon() {
    GridTileIconManager* icons = _design.iconManager;
    if (!icons) return;
    // An upgrading building without a road shows no warning; it returns when the upgrade finishes,
    // through OnUpgradeFinished.
    if (_building->State() == BuildingState::Normal && !_building->IsUpgrading() && !_building->HasRoad())
        icons->SetIcon<GridTileIcon>(GridTileIconType::MissingRoad);
    else
        icons->RemoveIcon(GridTileIconType::MissingRoad);
}

void BuildingView::UpdateLevelIcon() {
    GridTileIconManager* icons = _design.iconManager;
    if (!icons || !_building) return;
    // A maximum level of 0 means there are no levels to show. While the balloon is up, SetIcon is
    // called again and the result gets the current level, which is how a finished upgrade changes
    // the number.
    if (LevelIconsActive() && _building->BuildingProperties()->MaximumLevel() > 0) {
        if (auto* icon = icons->SetIcon<LevelGridTileIcon>(GridTileIconType::Level))
            icon->Initialize(_building->CurrentLevel());
    } else {
        icons->RemoveIcon(GridTileIconType::Level);
    }
}

void BuildingView::UpdateUpgradeSign() {
    UpgradeSign* sign = _design.upgradeSign;
    if (!sign || !_building) return;
    const int maximum = _building->BuildingProperties()->MaximumLevel();
    const int level = _building->CurrentLevel();
    // With maximum 5 and level 5 this is true; with maximum 0 and level 0 it is false, so a
    // building without levels doesn't pass for a finished one.
    const bool atMaximum = maximum >= 1 && maximum == level;
    // Asked only from the sign level on: CanUpgrade reads prices and cranes.
    const bool mayUpgrade = _gameState && _gameState->Level() >= MinUpgradeSignLevel && _building->CanUpgrade();
    const bool show = !UpgradeSignsHidden() && (atMaximum || mayUpgrade) && !IsHidden();
    sign->GetGameObject()->SetActive(show);
    // A hidden sign isn't updated; it gets level and flip the next time it shows.
    if (show) sign->UpdateSign(_building->IsFlipped(), level, maximum);
}

void BuildingView::UpdateParticlesState() {
    BuildingParticles* particles = _design.buildingParticles;
    if (!particles || !_building) return;
    if (!IsHidden() && _building->State() == BuildingState::Normal && _building->HasRoad())
        particles->Play(ParticleMinWaitTime, ParticleMaxWaitTime);
    else
        particles->Stop();
}

// The base goes first, so that hiding the building's renderer below has the last word. With a yard
// up, the renderer and collider stay off whatever the argument says, and the yard takes the hidden
// flag instead.
void BuildingView::OnHiddenChanged(bool hidden) {
    GridTileView::OnHiddenChanged(hidden);
    if (!_building) return;
    if (ConstructionYardAnimationView* yard = _constructionYardView.Get()) {
        if (auto* r = Renderer()) r->SetHidden(true);
        if (auto* collider = _design.collider) collider->SetEnabled(false);
        yard->OnHiddenChanged(hidden);
    } else if (auto* collider = _design.collider) {
        collider->SetEnabled(!hidden);
    }
    UpdateUpgradeSign();
    if (auto* sign = _design.upgradeSign) sign->SetHidden(hidden);
    UpdateParticlesState();
}

void BuildingView::OnSortingOrderChanged(int sortingOrder) {
    GridTileView::OnSortingOrderChanged(sortingOrder);
    if (!_building) return;
    UpdateUpgradeSign();
    // One above the building, so a building at order 500 has its sign at 501, in front of the
    // picture, and its particles at 500.
    if (auto* sign = _design.upgradeSign) sign->UpdateSortingOrder(sortingOrder + 1);
    if (auto* particles = _design.buildingParticles) particles->SetSortingOrder(sortingOrder);
}

// UpdateSign takes the flip, so the sign is brought up to date after the base has handled the
// turn.
void BuildingView::OnFlipped(IGridObject* gridObject) {
    GridTileView::OnFlipped(gridObject);
    UpdateUpgradeSign();
}

void BuildingView::PlayClip(Clip clip) {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(clip, false, 1.0f, 0.0f);
}

// A new subscription member must be added to this list as well, or OnDestroy would leave its
// callback alive.
void BuildingView::Unsubscribe() {
    for (Subscription* s : {&_stateSubscription, &_rewardSubscription, &_finishedSubscription, &_roadSubscription,
                            &_upgradeStartedSubscription, &_upgradeFinishedSubscription, &_levelIconSubscription,
                            &_signSubscription, &_balanceSubscription})
        s->Reset();
}

// The toggle events are static and outlive the view, so the subscriptions go first. With _building
// null, the hidden and sorting overrides do no more than call their base if the base's own
// teardown reaches them.
void BuildingView::OnDestroy() {
    Unsubscribe();
    _building = nullptr;
    _gameState = nullptr;
    GridTileView::OnDestroy();
}

}  // namespace Korv
