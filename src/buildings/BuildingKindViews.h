/*
 * Gives each building kind its own island view on top of BuildingView, with an underlay colour as
 * the one thing they all override. The community and decoration views add nothing more. The other
 * three take their model from the tile in Initialize, listen to events through Subscription
 * members and let go of both in OnDestroy. Scene parts such as the bounce and the boost underlay
 * are handed in by setters and held weakly, so each use has to test them.
 */
#pragma once
// The island views of the five building kinds: the underlay colour of each,
// and what each kind's model shows — profit, multi-tap, conversion and
// no-employees icons, worker and citizen plings and the collect bounce of a
// commercial building; citizen plings of a house; the boost reach and
// pulses of a landmark.
#include "buildings/BuildingView.h"
#include "core/Event.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class BuildingUnderlay;
class CommercialBuilding;
class LandmarkBuilding;
class ProfitCollectBehaviour;
class ResidentialBuilding;

class CommercialBuildingView : public BuildingView {
public:
    // The sign of x carries the mirroring of a flipped building; the bounce enlarges x and y by a
    // tenth and leaves z at 1.
    static constexpr Vector3 FromScale{1, 1, 1};
    static constexpr Vector3 FromScaleMirrored{-1, 1, 1};
    static constexpr Vector3 ToScale{1.1f, 1.1f, 1};
    static constexpr Vector3 ToScaleMirrored{-1.1f, 1.1f, 1};

    // Design data: the collect bounce over the building's transform.
    void SetBounce(Tweening::Tweener* tweener, Tweening::TransformScaleTweenerTrack* track) {
        // Only stored here. Initialize chooses the scales that fit the building's flip, so a track
        // handed in later keeps its own until the next flip.
        _scaleTweener = tweener;
        _scaleTweenerTrack = track;
    }
    Tweening::Tweener* ScaleTweener() const { return _scaleTweener.Get(); }
    Tweening::TransformScaleTweenerTrack* ScaleTweenerTrack() const { return _scaleTweenerTrack.Get(); }

    using BuildingView::Initialize;
    // The using declaration above keeps any other Initialize overloads of the base callable; this
    // override alone would hide them.
    void Initialize(GridTile* gridTile, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                    VIPGameManager* vipGameManager, IsometricGridView* isometricGridView,
                    OverlayManager* overlayManager) override;
    Color UnderlayColor() const override { return Color(0.2f, 0.6f, 1.0f, 0.7f); }

    void OnPressDown(Vector2 pointerPosition) override;
    void OnPressed() override;
    void OnLongPressed() override;

protected:
    void OnFlipped(IGridObject* gridObject) override;
    void OnStateChanged(BuildingState state) override;
    void OnDestroy() override;

private:
    void OnAvailableProfitChanged(ProfitCollectBehaviour* profitCollectBehaviour);
    void OnCurrencyConversionStateChanged(bool active);
    void UpdateNoEmployeesIcon();
    void OnEmployeeCountChanged(int count, int diff);
    void OnProfitCollected(const CurrenciesPtr& profit, const Decimal& xpMultiplier, int profitMultiplier);
    void UpdateScaleTweenerTrack();

    WeakRef<Tweening::Tweener> _scaleTweener;
    WeakRef<Tweening::TransformScaleTweenerTrack> _scaleTweenerTrack;
    // Not owned. Null before Initialize and again after OnDestroy.
    CommercialBuilding* _commercialBuilding = nullptr;
    // Whether the current press is already collecting by holding: set in OnPressDown, read by the
    // tap and long press handlers, cleared in OnPressed.
    bool _isCollecting = false;
    Subscription _employeesSubscription, _profitSubscription, _conversionSubscription, _collectedSubscription;
};

// Shows a pling for each change in the number of citizens while the view is active; it keeps no
// icon, so there is nothing to bring up to date at the start.
class ResidentialBuildingView : public BuildingView {
public:
    using BuildingView::Initialize;
    void Initialize(GridTile* gridTile, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                    VIPGameManager* vipGameManager, IsometricGridView* isometricGridView,
                    OverlayManager* overlayManager) override;
    Color UnderlayColor() const override { return Color(0.4f, 0.55f, 0.0f, 0.7f); }

protected:
    void OnDestroy() override;

private:
    void OnCitizenCountChanged(int count, int diff);

    ResidentialBuilding* _residentialBuilding = nullptr;
    Subscription _citizensSubscription;
};

class CommunityBuildingView : public BuildingView {
public:
    Color UnderlayColor() const override { return Color(0.94f, 0.77f, 0.0f, 0.7f); }
};

class DecorationBuildingView : public BuildingView {
public:
    Color UnderlayColor() const override { return Color(0.6f, 0.3f, 0.2f, 0.7f); }
};

// Shows how far the landmark's boost reaches with an underlay that is visible while buildings are
// hidden. When its particles play it pulses in ToColor, and the buildings it boosts follow after a
// delay.
class LandmarkBuildingView : public BuildingView {
public:
    static constexpr Color ToColor{0.306f, 0.024f, 0.451f, 0.0f};
    // Seconds between the landmark's own pulse and that of the boosted buildings.
    static constexpr float BuildingParticlesDelay = 0.5f;
    static constexpr float PulseDuration = 2.0f;
    static constexpr Vector3 BoostUnderlayScaleOffset{0, 0, 0};

    // Only stored here; Initialize hides and sizes the underlay, so it should be set before that.
    void SetBoostUnderlay(BuildingUnderlay* underlay) { _boostUnderlay = underlay; }
    BuildingUnderlay* BoostUnderlay() const { return _boostUnderlay.Get(); }

    using BuildingView::Initialize;
    void Initialize(GridTile* gridTile, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                    VIPGameManager* vipGameManager, IsometricGridView* isometricGridView,
                    OverlayManager* overlayManager) override;
    Color UnderlayColor() const override { return Color(0.6f, 0.16f, 0.78f, 0.7f); }
    void OnHiddenChanged(bool hidden) override;

protected:
    void OnUpgradeFinished(bool instant) override;
    void OnDestroy() override;

private:
    // Needs both the underlay and the model, and does nothing without either. Called at
    // initialisation and after each finished upgrade.
    void SizeBoostUnderlay();
    void OnParticlesPlayed();
    // A coroutine that goes on after a wait, so it has to test the model again before using it.
    Routine PlayOtherBuildingsParticlesRoutine();

    WeakRef<BuildingUnderlay> _boostUnderlay;
    LandmarkBuilding* _landmarkBuilding = nullptr;
    Subscription _particlesSubscription;
};

}  // namespace Korv
