/*
 * Ties the models of commercial, residential and landmark buildings to what their island views
 * show. Each Initialize casts the tile to its model, runs the base initialisation and then
 * subscribes to events, whose handlers turn changes into icons, plings, sounds and tweens. The
 * subscriptions capture the view itself, so OnDestroy resets them first, then clears the model
 * pointer, then lets the base clean up. Icons mirror a lasting state and are worked out from the
 * model, while plings and pulses mark a single moment.
 */
#include "buildings/BuildingKindViews.h"

#include <cstdlib>

#include "buildings/BuildingIcons.h"
#include "buildings/BuildingParticles.h"
#include "island/BuildingUnderlay.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/FullProfitCollectBehaviour.h"
#include "buildings/LandmarkBuilding.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "buildings/ResidentialBuilding.h"
#include "content/localization/Localization.h"
#include "economy/types/CurrencyType.h"
#include "economy/IPlingManager.h"
#include "engine/GameObject.h"
#include "island/GridTileIconManager.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

namespace {
// "minus" or "plus" with the size of the change, red or green.
void ShowCountPling(IPlingManager* plings, PlingType type, GameObject* parent, int diff) {
    if (!plings) return;
    // The direction is told by the text key and the colour, so the number is formatted without its
    // sign: -3 gives the "minus" text with 3 in red, 2 gives the "plus" text with 2 in green.
    const bool loss = diff < 1;
    plings->ShowPling(type, parent,
                      Localization::Format(Localization::Key(loss ? "minus" : "plus"),
                                           Localization::Integer(static_cast<std::int32_t>(std::abs(diff)))),
                      loss ? TextStyleType::RedColourShSt : TextStyleType::GreenColourShSt);
}
}  // namespace

// ---- Commercial ----

void CommercialBuildingView::Initialize(GridTile* gridTile, Timing* timing, RoutineRunner* routineRunner,
                                        GameState* gameState, VIPGameManager* vipGameManager,
                                        IsometricGridView* isometricGridView, OverlayManager* overlayManager) {
    // Set before the base initialisation, so an override reached from there already finds the
    // model. A null tile fails the cast just like one of another kind, and the throw comes before
    // anything is subscribed.
    _commercialBuilding = dynamic_cast<CommercialBuilding*>(gridTile);
    if (!_commercialBuilding) throw std::invalid_argument("A commercial building view needs a CommercialBuilding");
    BuildingView::Initialize(gridTile, timing, routineRunner, gameState, vipGameManager, isometricGridView,
                             overlayManager);
    CommercialBuilding& b = *_commercialBuilding;
    _employeesSubscription =
        b.EmployeeCountChangedEvent.Subscribe([this](int count, int diff) { OnEmployeeCountChanged(count, diff); });
    _profitSubscription = b.AvailableProfitChangedEvent.Subscribe(
        [this](ProfitCollectBehaviour* behaviour) { OnAvailableProfitChanged(behaviour); });
    _conversionSubscription =
        b.CurrencyConversionStateChangedEvent.Subscribe([this](bool active) { OnCurrencyConversionStateChanged(active); });
    _collectedSubscription = b.ProfitCollectedEvent.Subscribe(
        [this](const CurrenciesPtr& profit, const Decimal& xp, int multiplier) { OnProfitCollected(profit, xp, multiplier); });
    // The events report changes only, so the state the building already has is shown by calling
    // the handlers once by hand. A conversion counts as active while its process exists.
    OnAvailableProfitChanged(b.ProfitCollectBehaviour().get());
    OnCurrencyConversionStateChanged(b.CurrencyConversionProcess() != nullptr);
    UpdateScaleTweenerTrack();
}

void CommercialBuildingView::OnAvailableProfitChanged(ProfitCollectBehaviour* profitCollectBehaviour) {
    GridTileIconManager* icons = IconManager();
    if (!icons) return;
    // Both icons go first, so at most one of them shows and a change of behaviour swaps them. With
    // no behaviour both casts below yield null and the building is left without either icon.
    icons->RemoveIcon(GridTileIconType::Profit);
    icons->RemoveIcon(GridTileIconType::MultiTapCollect);
    if (auto* full = dynamic_cast<FullProfitCollectBehaviour*>(profitCollectBehaviour)) {
        // A tap on the icon runs the view's own OnPressed, so it has the same effect as a tap on
        // the building.
        if (auto* icon = icons->SetIcon<ProfitGridTileIcon>(GridTileIconType::Profit))
            icon->Initialize(full, ToCurrencyType(_commercialBuilding->ProfitCurrencyType()), [this] { OnPressed(); });
    } else if (auto* multiTap = dynamic_cast<MultiTapProfitCollectBehaviour*>(profitCollectBehaviour)) {
        // Collecting by several taps or by holding needs the whole gesture, so press down, release
        // and drag are passed on to the view as well as the tap.
        if (auto* icon = icons->SetIcon<MultiTapCollectGridTileIcon>(GridTileIconType::MultiTapCollect))
            icon->Initialize([this] { OnPressed(); }, [this](Vector2 p) { OnPressDown(p); }, [this] { OnPressUp(); },
                             [this](Vector2 p) { OnDrag(p); }, multiTap);
    }
}

void CommercialBuildingView::OnCurrencyConversionStateChanged(bool active) {
    GridTileIconManager* icons = IconManager();
    if (!icons) return;
    if (active)
        icons->SetIcon<GridTileIcon>(GridTileIconType::CommercialConvert);
    else
        icons->RemoveIcon(GridTileIconType::CommercialConvert);
}

void CommercialBuildingView::UpdateNoEmployeesIcon() {
    GridTileIconManager* icons = IconManager();
    if (!icons || !_commercialBuilding) return;
    // Both conditions count: in any state other than Normal, a building with 0 employees shows no
    // icon. The count is read from the model, so callers need not pass it, but must call again
    // whenever the state or the count changes.
    if (_commercialBuilding->State() == BuildingState::Normal && _commercialBuilding->Employees() == 0) {
        if (auto* icon = icons->SetIcon<ButtonGridTileIcon>(GridTileIconType::NoEmployees))
            icon->Initialize([this] { OnPressed(); });
    } else {
        icons->RemoveIcon(GridTileIconType::NoEmployees);
    }
}

void CommercialBuildingView::OnStateChanged(BuildingState state) {
    BuildingView::OnStateChanged(state);
    UpdateNoEmployeesIcon();
}

void CommercialBuildingView::OnEmployeeCountChanged(int, int diff) {
    // An inactive view shows no pling for the change.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    ShowCountPling(PlingManager(), PlingType::Worker, PlingParent(), diff);
    UpdateNoEmployeesIcon();
}

void CommercialBuildingView::OnProfitCollected(const CurrenciesPtr& profit, const Decimal& xpMultiplier,
                                               int profitMultiplier) {
    // The plings depend on a manager and a profit; the sound and the bounce below happen without
    // them too.
    if (auto* plings = PlingManager(); plings && profit)
        plings->ShowCurrencyPlings(PlingParent(), *profit, xpMultiplier, Decimal(profitMultiplier), std::nullopt);
    PlayClip(Clip::CollectCoinsCash);
    if (auto* tweener = _scaleTweener.Get()) {
        // Collecting again during a running bounce starts it over from the beginning.
        tweener->StopAndReset(false);
        tweener->Play();
    }
}

// The track writes the scale of the building itself, and a flipped building is mirrored by a
// negative x. It therefore bounces from -1 to -1.1 instead of 1 to 1.1; with the wrong pair the
// building would turn round while bouncing. Must run again after each flip.
void CommercialBuildingView::UpdateScaleTweenerTrack() {
    auto* track = _scaleTweenerTrack.Get();
    if (!track || !_commercialBuilding) return;
    if (_commercialBuilding->IsFlipped())
        track->SetFromAndToScale(FromScaleMirrored, ToScaleMirrored);
    else
        track->SetFromAndToScale(FromScale, ToScale);
}

void CommercialBuildingView::OnFlipped(IGridObject* gridObject) {
    BuildingView::OnFlipped(gridObject);
    UpdateScaleTweenerTrack();
}

void CommercialBuildingView::OnPressDown(Vector2 pointerPosition) {
    BuildingView::OnPressDown(pointerPosition);
    // Read after the base has handled the press, so a collect that starts there is noticed.
    // OnPressed and OnLongPressed rely on this flag to tell holding from tapping.
    _isCollecting = _commercialBuilding && _commercialBuilding->IsCollecting();
}

void CommercialBuildingView::OnPressed() {
    // A press that collected by holding is not also a tap.
    if (!_isCollecting) BuildingView::OnPressed();
    // Cleared here and not in OnLongPressed, so a press that follows a long press in the same
    // gesture is still ignored.
    _isCollecting = false;
}

void CommercialBuildingView::OnLongPressed() {
    if (!_isCollecting) BuildingView::OnLongPressed();
}

void CommercialBuildingView::OnDestroy() {
    // The subscriptions must go before the pointer: OnAvailableProfitChanged uses the model
    // without testing it, and an event arriving in between would reach a null pointer.
    for (Subscription* s : {&_employeesSubscription, &_profitSubscription, &_conversionSubscription, &_collectedSubscription})
        s->Reset();
    _commercialBuilding = nullptr;
    BuildingView::OnDestroy();
}

// ---- Residential ----

void ResidentialBuildingView::Initialize(GridTile* gridTile, Timing* timing, RoutineRunner* routineRunner,
                                         GameState* gameState, VIPGameManager* vipGameManager,
                                         IsometricGridView* isometricGridView, OverlayManager* overlayManager) {
    _residentialBuilding = dynamic_cast<ResidentialBuilding*>(gridTile);
    if (!_residentialBuilding) throw std::invalid_argument("A residential building view needs a ResidentialBuilding");
    BuildingView::Initialize(gridTile, timing, routineRunner, gameState, vipGameManager, isometricGridView,
                             overlayManager);
    // No first call is made by hand as in the commercial view: only the changes are shown, not the
    // present count.
    _citizensSubscription = _residentialBuilding->CitizenCountChangedEvent.Subscribe(
        [this](int count, int diff) { OnCitizenCountChanged(count, diff); });
}

void ResidentialBuildingView::OnCitizenCountChanged(int, int diff) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    ShowCountPling(PlingManager(), PlingType::Citizen, PlingParent(), diff);
}

void ResidentialBuildingView::OnDestroy() {
    _citizensSubscription.Reset();
    _residentialBuilding = nullptr;
    BuildingView::OnDestroy();
}

// ---- Landmark ----

void LandmarkBuildingView::Initialize(GridTile* gridTile, Timing* timing, RoutineRunner* routineRunner,
                                      GameState* gameState, VIPGameManager* vipGameManager,
                                      IsometricGridView* isometricGridView, OverlayManager* overlayManager) {
    _landmarkBuilding = dynamic_cast<LandmarkBuilding*>(gridTile);
    if (!_landmarkBuilding) throw std::invalid_argument("A landmark view needs a LandmarkBuilding");
    // Hidden and sized before the base initialisation, so a call to OnHiddenChanged from there has
    // the last word on whether the reach shows.
    if (auto* underlay = _boostUnderlay.Get()) underlay->GetGameObject()->SetActive(false);
    SizeBoostUnderlay();
    BuildingView::Initialize(gridTile, timing, routineRunner, gameState, vipGameManager, isometricGridView,
                             overlayManager);
    // Without particles there is nothing to subscribe to, and neither the landmark nor its
    // neighbours are pulsed from here.
    if (auto* particles = Particles())
        _particlesSubscription = particles->PlayedEvent.Subscribe([this] { OnParticlesPlayed(); });
}

void LandmarkBuildingView::SizeBoostUnderlay() {
    auto* underlay = _boostUnderlay.Get();
    if (!underlay || !_landmarkBuilding) return;
    const GridSize size = _landmarkBuilding->Area().Size;
    // The reach extends to both sides along u and leaves v alone: a landmark of 3 by 2 with 4
    // boost tiles gets an underlay of 3 + 2 * 4 = 11 by 2.
    underlay->SetSize(size.u + 2 * _landmarkBuilding->BoostTiles(), size.v, BoostUnderlayScaleOffset);
}

void LandmarkBuildingView::OnHiddenChanged(bool hidden) {
    BuildingView::OnHiddenChanged(hidden);
    // The reach shows with the magnifying glass, when the buildings are hidden.
    if (auto* underlay = _boostUnderlay.Get()) underlay->GetGameObject()->SetActive(hidden);
}

void LandmarkBuildingView::OnUpgradeFinished(bool instant) {
    BuildingView::OnUpgradeFinished(instant);
    // The size is computed from the model's area and boost tiles, which an upgrade may have
    // changed.
    SizeBoostUnderlay();
}

void LandmarkBuildingView::OnParticlesPlayed() {
    PulseColor(ToColor, PulseDuration);
    // The landmark pulses at once; the routine for the boosted buildings is started only on an
    // active object.
    if (GetGameObject()->ActiveInHierarchy()) StartRoutine(PlayOtherBuildingsParticlesRoutine());
}

Routine LandmarkBuildingView::PlayOtherBuildingsParticlesRoutine() {
    co_yield WaitForSeconds{BuildingParticlesDelay};
    // The view may have been destroyed during the wait. OnDestroy clears the pointer, which ends
    // the routine here.
    if (!_landmarkBuilding) co_return;
    IsometricGridView* gridView = GridView();
    if (!gridView) co_return;
    // The buildings are looked up after the wait, so the pulse goes to those boosted at that
    // moment. An id whose view is not a GridTileView is passed over.
    for (const std::string& id : _landmarkBuilding->BoostedBuildingsIDs()) {
        IGridObject* object = _landmarkBuilding->Grid().FindGridObject(std::string_view(id));
        if (auto* view = dynamic_cast<GridTileView*>(gridView->GetGridObjectView(object)))
            view->PulseColor(ToColor, PulseDuration);
    }
}

void LandmarkBuildingView::OnDestroy() {
    _particlesSubscription.Reset();
    _landmarkBuilding = nullptr;
    BuildingView::OnDestroy();
}

}  // namespace Korv
