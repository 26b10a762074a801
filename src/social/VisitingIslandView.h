#pragma once
// The view of a visited player's island: its grid view, whose buildings
// show their level and the key they carry, which a tap collects.
#include <memory>

#include "core/Event.h"
#include "engine/math/Vector.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "island/BaseIslandView.h"
#include "island/GridTileView.h"
#include "island/IsometricGridView.h"

namespace Tweening {
class Tweener;
class TransformScaleTweenerTrack;
}  // namespace Tweening

namespace Korv {

class BuildingParticles;
class Currency;
class GridTileIconManager;
class IPlingManager;
class OverlayManager;
class Timing;
class UpgradeSign;
class VisitingBuilding;
class VisitingIsland;
class VisitingLandmarkBuilding;
class VisitingIslandView;

// A visited building: its picture, its level sign (level 0 too) and the
// carried key's icon; a tap on it or on the icon collects the key.
class VisitingBuildingView : public GridTileView {
public:
    void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView, OverlayManager* overlayManager) override;
    void OnPressed() override;
    void OnHiddenChanged(bool hidden) override;
    VisitingBuilding* Building() const { return _building; }
    UpgradeSign* Sign() const { return _sign.Get(); }
    bool ShowsCollectIcon() const { return _iconShown; }
    int Bounces() const { return _bounces; }
    Tweening::Tweener* Bounce() const { return _bounce.Get(); }
    // The bounce grows the picture by a tenth and back, mirrored with the building.
    static constexpr Vector3 BounceFrom{1, 1, 1};
    static constexpr Vector3 BounceTo{1.1f, 1.1f, 1};

protected:
    void OnDestroy() override;

private:
    void UpdateIcon();
    void UpdateSign();
    void OnCollected(const Currency& reward, float multiplier);

    VisitingBuilding* _building = nullptr;
    WeakRef<GridTileIconManager> _icons;
    WeakRef<UpgradeSign> _sign;
    WeakRef<Tweening::Tweener> _bounce;
    WeakRef<Tweening::TransformScaleTweenerTrack> _bounceTrack;
    IPlingManager* _plings = nullptr;
    Subscription _changed, _collected;
    bool _iconShown = false;
    int _bounces = 0;
};

// A visited landmark: its sparkles every 20 to 30 seconds, each burst
// pulsing the landmark and, half a second later, the buildings it boosts.
class VisitingLandmarkBuildingView : public VisitingBuildingView {
public:
    static constexpr Color PulseColor{0.306f, 0.024f, 0.451f, 0.0f};
    static constexpr float PulseDuration = 2.0f;
    static constexpr float BoostedPulseDelay = 0.5f;
    static constexpr float MinParticlesWait = 20.0f;
    static constexpr float MaxParticlesWait = 30.0f;

    void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView, OverlayManager* overlayManager) override;
    VisitingLandmarkBuilding* Landmark() const { return _landmark; }
    BuildingParticles* Particles() const { return _particles.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnParticlesPlayed();
    Routine PulseBoostedBuildings();

    VisitingLandmarkBuilding* _landmark = nullptr;
    WeakRef<BuildingParticles> _particles;
    Subscription _played;
};

class VisitingIslandIsometricGridView : public IsometricGridView {
public:
    void Initialize(VisitingIsland* island, Timing* timing, OverlayManager* overlayManager,
                    VisitingIslandView* islandView, IslandInput* islandInput);

protected:
    GridObjectView* CreateBuildingView(GridTile* gridTile) override;

private:
    Timing* _timing = nullptr;
    OverlayManager* _overlayManager = nullptr;
    VisitingIslandView* _islandView = nullptr;
};

class VisitingIslandView : public BaseIslandView {
public:
    void SetGridView(VisitingIslandIsometricGridView* gridView) { _gridView = gridView; }
    VisitingIslandIsometricGridView* GridView() const { return _gridView.Get(); }
    void Initialize(VisitingIsland* island, Timing* timing);

private:
    WeakRef<VisitingIslandIsometricGridView> _gridView;
};

}  // namespace Korv
