#pragma once
// The island view of one placed building: a grid tile view that also shows
// what the building's state calls for — the construction yard while it is
// built, progress bars over a construction or upgrade, the opening banner,
// the demolish and missing-road icons, level balloons, the upgrade sign,
// ambient particles, plings of the construction reward, and the sounds of
// construction and upgrades. Kind views derive from it.
#include <functional>

#include "buildings/types/BuildingState.h"
#include "core/Decimal.h"
#include "economy/money/Currency.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "island/GridTileView.h"
#include "ui/audio/Clip.h"

namespace Korv {

class Building;
class BuildingParticles;
class ConstructionYardAnimationView;
class GameState;
class GridTileIconManager;
class IPlingManager;
class CurrencyAnimationSource;
class OpeningBannerGridTileIcon;
class ButtonGridTileIcon;
class PolygonCollider2D;
class ProgressOverlay;
class RoutineRunner;
class UpgradeSign;
class UpspeedableProcessBase;
class VIPGameManager;

class BuildingView : public GridTileView {
public:
    static constexpr float ParticleMinWaitTime = 20.0f;
    static constexpr float ParticleMaxWaitTime = 30.0f;
    static constexpr int MinUpgradeSignLevel = 10;

    using YardTemplate = std::function<ConstructionYardAnimationView*(GameObject* parent)>;
    // Design data; only the particles may be absent.
    struct Template {
        IPlingManager* plingManager = nullptr;
        GridTileIconManager* iconManager = nullptr;
        // Where the icons of the building's earnings start flying.
        CurrencyAnimationSource* currencyAnimationSource = nullptr;
        PolygonCollider2D* collider = nullptr;
        YardTemplate constructionYardTemplate;
        UpgradeSign* upgradeSign = nullptr;
        BuildingParticles* buildingParticles = nullptr;
    };
    void Setup(Template design) { _design = std::move(design); }

    // From the island's grid view: the other services come from it.
    void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                    OverlayManager* overlayManager) override;
    virtual void Initialize(GridTile* gridTile, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                            VIPGameManager* vipGameManager, IsometricGridView* isometricGridView,
                            OverlayManager* overlayManager);

    Korv::Building* Building() const { return _building; }
    PolygonCollider2D* Collider() const { return _design.collider; }
    Color UnderlayColor() const override { return Color(1, 1, 1, 0.35f); }
    void OnHiddenChanged(bool hidden) override;

    GridTileIconManager* IconManager() const { return _design.iconManager; }
    UpgradeSign* GetUpgradeSign() const { return _design.upgradeSign; }
    BuildingParticles* Particles() const { return _design.buildingParticles; }
    IPlingManager* PlingManager() const { return _design.plingManager; }
    Korv::CurrencyAnimationSource* CurrencyAnimationSource() const { return _design.currencyAnimationSource; }
    ConstructionYardAnimationView* ConstructionYard() const;
    ProgressOverlay* ConstructionProgressOverlay() const { return _constructionProgressOverlay.Get(); }
    ProgressOverlay* UpgradeProgressOverlay() const { return _upgradeProgressOverlay.Get(); }
    Timing* GetTiming() const { return _timing; }

    static bool LevelIconsActive();
    static void ToggleLevelIcons(bool active);
    static bool UpgradeSignsHidden();
    static void ToggleUpgradeSigns(bool hidden);
    static Event<bool>& ToggleLevelIconEvent();
    static Event<>& ToggleUpgradeSignEvent();

protected:
    virtual void OnStateChanged(BuildingState state);
    virtual void OnUpgradeFinished(bool instant);
    virtual void OnHasRoadChanged(bool hasRoad);
    void OnSortingOrderChanged(int sortingOrder) override;
    void OnFlipped(IGridObject* gridObject) override;
    void OnDestroy() override;
    // Through the audio manager, one-at-a-time off, full volume, no delay.
    virtual void PlayClip(Clip clip);

    OverlayManager* _overlayManager = nullptr;
    RoutineRunner* _routineRunner = nullptr;
    GameState* _gameState = nullptr;
    VIPGameManager* _vipGameManager = nullptr;

private:
    void UpdateLevelIcon();
    void UpdateUpgradeSign();
    void UpdateParticlesState();
    void ToggleConstructionAnimation();
    void ToggleProgressBar(const std::shared_ptr<UpspeedableProcessBase>& upspeedableProcess, bool canShow,
                           WeakRef<ProgressOverlay>& slot);
    void ToggleFinishConstructionIcon();
    void ToggleDemolishIcon();
    void ToggleHasRoadIcon();
    void UpdateUpgradeProgressBar();
    void OnConstructionRewardEarned(const Currency& reward, const Decimal& xpMultiplier);
    void OnUpgradeStarted();
    void Unsubscribe();

    Template _design;
    Korv::Building* _building = nullptr;
    WeakRef<ConstructionYardAnimationView> _constructionYardView;
    WeakRef<ProgressOverlay> _constructionProgressOverlay;
    WeakRef<ProgressOverlay> _upgradeProgressOverlay;
    WeakRef<OpeningBannerGridTileIcon> _openingBannerIcon;
    WeakRef<ButtonGridTileIcon> _demolishIcon;
    Subscription _stateSubscription, _rewardSubscription, _finishedSubscription, _roadSubscription,
        _upgradeStartedSubscription, _upgradeFinishedSubscription, _levelIconSubscription, _signSubscription,
        _balanceSubscription;
};

}  // namespace Korv
