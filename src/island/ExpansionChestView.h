#pragma once
// The expansion chest's view: it drops in once in the chest's life, idles
// in one of four looks (locked or unlocked, on land or on water), and when
// the chest is collected it opens, spills coins, closes and leaves instead
// of vanishing at once. The tweeners and animations start playing by
// themselves when their objects are shown.
#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "island/GridTileView.h"
#include "island/types/SurfaceType.h"

namespace Tweening {
class Tweener;
}  // namespace Tweening

namespace Korv {

class AnimatedSprite;
class CurrencyAnimationSource;
class ExpansionBlock;
class IPlingManager;
class ExpansionChest;

class ExpansionChestView : public GridTileView {
public:
    // Design data: the objects of the chest's looks and animations.
    struct Parts {
        Tweening::Tweener* enterTweener = nullptr;
        AnimatedSprite* enterAnimatedSprite = nullptr;
        GameObject* lockedIdleObjectLand = nullptr;
        GameObject* lockedIdleObjectWater = nullptr;
        GameObject* unlockedIdleObjectLand = nullptr;
        GameObject* unlockedIdleObjectWater = nullptr;
        AnimatedSprite* openAnimatedSprite = nullptr;
        GameObject* coinParticles = nullptr;
        AnimatedSprite* closeAnimatedSprite = nullptr;
        Tweening::Tweener* exitTweener = nullptr;
        AnimatedSprite* exitAnimatedSprite = nullptr;
        // The plings of a collection rise here, and the chest's tokens fly
        // from here to their bar.
        IPlingManager* plingManager = nullptr;
        CurrencyAnimationSource* currencyAnimationSource = nullptr;
    };
    void SetParts(const Parts& parts);

    bool CanHide() const override { return false; }
    void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                    OverlayManager* overlayManager) override;

    // Shown (true) or hidden: exactly one idle look, by block state and ground.
    void SetIdleState(bool active, bool unlocked);
    bool IsEntering() const { return _enterAnimationRoutine.IsRunning(); }
    bool IsOpening() const { return _openRoutine.IsRunning(); }
    SurfaceType Surface() const { return _surfaceType; }

    IPlingManager* PlingManager() const { return _plingManager; }
    CurrencyAnimationSource* GetCurrencyAnimationSource() const { return _currencyAnimationSource.Get(); }
    // A collection's plings (reward, multiplier; shown without a sound), as
    // the pling manager is asked for them.
    Event<const Currency&, const Decimal&> CurrencyPlingsEvent;

protected:
    void OnGridObjectViewRemoved() override;
    void OnDestroy() override;

private:
    static Routine EnterAnimationRoutine(ExpansionChestView* view);
    static Routine OpenAnimationRoutine(ExpansionChestView* view);
    void OnExpansionUnlocked();
    void OnCollected(const Currency& reward, const Decimal& multiplier);
    bool BlockUnlocked() const;
    void Unsubscribe();

    WeakRef<Tweening::Tweener> _enterTweener, _exitTweener;
    WeakRef<AnimatedSprite> _enterAnimatedSprite, _openAnimatedSprite, _closeAnimatedSprite, _exitAnimatedSprite;
    WeakRef<GameObject> _lockedIdleObjectLand, _lockedIdleObjectWater, _unlockedIdleObjectLand,
        _unlockedIdleObjectWater, _coinParticles;
    IPlingManager* _plingManager = nullptr;
    WeakRef<CurrencyAnimationSource> _currencyAnimationSource;
    ExpansionChest* _expansionChest = nullptr;
    ExpansionBlock* _expansionBlock = nullptr;
    SurfaceType _surfaceType = SurfaceType::None;
    RoutineHandle _enterAnimationRoutine, _openRoutine;
    Subscription _unlockedSubscription, _collectedSubscription;
};

}  // namespace Korv
