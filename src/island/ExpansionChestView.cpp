/*
 * Drives the chest's looks from two sources: the block's unlock event and the chest's collection
 * and removal. Initialize picks either the idle look or the drop-in routine and then subscribes.
 * Collection shows the reward, and the removal that follows cuts the link to the chest and starts
 * the opening routine, which destroys the view's game object at its end. The two routine handles
 * are the shared state that keeps the idle look, the drop-in and the opening from overlapping.
 */
#include "island/ExpansionChestView.h"

#include "economy/IPlingManager.h"
#include "engine/GameObject.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionChest.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "ui/AnimatedSprite.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

namespace {

void Play(Clip clip) {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(clip, false, 1.0f, 0.0f);
}

void Show(Component* part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Waits on a part without depending on it: a part that is missing, destroyed, inactive or not
// playing ends the wait at the next test. The weak reference is captured by value because the test
// runs long after this call has returned.
template <typename Part>
WaitWhile WhilePlaying(const WeakRef<Part>& part) {
    return WaitWhile([part] {
        const Part* p = part.Get();
        return p && p->GetGameObject()->ActiveInHierarchy() && p->IsPlaying();
    });
}

}  // namespace

void ExpansionChestView::SetParts(const Parts& parts) {
    _enterTweener = parts.enterTweener;
    _enterAnimatedSprite = parts.enterAnimatedSprite;
    _lockedIdleObjectLand = parts.lockedIdleObjectLand;
    _lockedIdleObjectWater = parts.lockedIdleObjectWater;
    _unlockedIdleObjectLand = parts.unlockedIdleObjectLand;
    _unlockedIdleObjectWater = parts.unlockedIdleObjectWater;
    _openAnimatedSprite = parts.openAnimatedSprite;
    _coinParticles = parts.coinParticles;
    _closeAnimatedSprite = parts.closeAnimatedSprite;
    _exitTweener = parts.exitTweener;
    _exitAnimatedSprite = parts.exitAnimatedSprite;
    _plingManager = parts.plingManager;
    _currencyAnimationSource = parts.currencyAnimationSource;
}

void ExpansionChestView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                                    OverlayManager* overlayManager) {
    // Null when the tile is of another type; the base is still initialised below, but nothing
    // specific to the chest is set up.
    _expansionChest = dynamic_cast<ExpansionChest*>(tile);
    const IsometricGrid* grid = gridView ? gridView->IsometricGrid() : nullptr;
    _surfaceType = grid && tile ? grid->GetSurfaceType(tile->Area().Index) : SurfaceType::None;
    GridTileView::Initialize(tile, timing, gridView, overlayManager);
    if (_expansionChest == nullptr) return;
    if (_plingManager) _plingManager->Initialize(timing);
    // The chest's tokens are earned with the chest as their source.
    if (CurrencyAnimationSource* source = _currencyAnimationSource.Get()) {
        // A source still bound from an earlier Initialize is released before it is bound to this
        // chest.
        if (source->AnimationSource()) source->Deinitialize();
        source->Initialize(_expansionChest);
    }
    _expansionBlock = _expansionChest->Block();
    if (_expansionChest->HasBeenShown()) {
        SetIdleState(true, BlockUnlocked());
    } else {
        // Marked before the animation starts, not after it, so a chest saved in the middle of its
        // drop does not drop in again when loaded.
        _expansionChest->Shown();
        SetIdleState(false, false);
        _enterAnimationRoutine = StartRoutine(EnterAnimationRoutine(this));
    }
    // An unlocked block needs no subscription, as its look is already final.
    if (_expansionBlock && !_expansionBlock->Unlocked())
        _unlockedSubscription =
            _expansionBlock->UnlockedEvent.Subscribe([this](ExpansionBlock*, Currency) { OnExpansionUnlocked(); });
    _collectedSubscription = _expansionChest->CollectedEvent.Subscribe(
        [this](Currency reward, Decimal multiplier) { OnCollected(reward, multiplier); });
}

bool ExpansionChestView::BlockUnlocked() const { return _expansionBlock && _expansionBlock->Unlocked(); }

// When active is false all four objects are hidden and unlocked has no effect. Any surface other
// than Water, None included, takes the land look.
void ExpansionChestView::SetIdleState(bool active, bool unlocked) {
    const bool water = _surfaceType == SurfaceType::Water;
    Show(_lockedIdleObjectLand.Get(), active && !unlocked && !water);
    Show(_lockedIdleObjectWater.Get(), active && !unlocked && water);
    Show(_unlockedIdleObjectLand.Get(), active && unlocked && !water);
    Show(_unlockedIdleObjectWater.Get(), active && unlocked && water);
}

// The parts are shown before the first pause so that they have begun to play when the waits test
// them; a part not yet playing would end its wait at once. The landing sound is tied to the
// tweener, while the sprite may play on after it.
Routine ExpansionChestView::EnterAnimationRoutine(ExpansionChestView* view) {
    Show(view->_enterAnimatedSprite.Get(), true);
    Show(view->_enterTweener.Get(), true);
    co_yield nullptr;
    Play(Clip::ChestAppear);
    co_yield WhilePlaying(view->_enterTweener);
    Play(Clip::ChestHitFloor);
    co_yield WhilePlaying(view->_enterAnimatedSprite);
    Show(view->_enterAnimatedSprite.Get(), false);
    Show(view->_enterTweener.Get(), false);
    // The block may have been bought meanwhile: the look is read now.
    view->SetIdleState(true, view->BlockUnlocked());
    view->_enterAnimationRoutine = RoutineHandle();
}

void ExpansionChestView::OnExpansionUnlocked() {
    // While the chest still drops in, its routine shows the look when it ends.
    SetIdleState(!_enterAnimationRoutine.IsRunning(), true);
}

// The event is fired even without a pling manager, so its listeners hear of each collection passed
// on here.
void ExpansionChestView::OnCollected(const Currency& reward, const Decimal& multiplier) {
    if (_plingManager)
        _plingManager->ShowCurrencyPlings(PlingParent(), Currencies(std::vector<Currency>{reward}), multiplier,
                                          multiplier, std::nullopt);
    CurrencyPlingsEvent.Fire(reward, multiplier);
}

void ExpansionChestView::OnGridObjectViewRemoved() {
    // The tile has left the grid and goes soon: nothing of it is read from here on.
    Unsubscribe();
    // A repeated removal call must not start the opening a second time.
    if (_openRoutine.IsRunning()) return;
    // Left running, the drop-in would switch an idle look back on at its end, in the middle of the
    // opening.
    if (_enterAnimationRoutine.IsRunning()) StopRoutine(_enterAnimationRoutine);
    Show(_enterAnimatedSprite.Get(), false);
    Show(_enterTweener.Get(), false);
    _openRoutine = StartRoutine(OpenAnimationRoutine(this));
}

// Reads only the view's own parts, since the chest may be gone by now. The fixed waits alone add
// up to 10 * 0.15 + 0.2 + 0.8 = 2.5 seconds; the waits on the animations come on top where these
// last longer.
Routine ExpansionChestView::OpenAnimationRoutine(ExpansionChestView* view) {
    view->SetIdleState(false, false);
    Show(view->_openAnimatedSprite.Get(), true);
    Show(view->_coinParticles.Get(), true);
    Play(Clip::ChestCollect);
    // The coin sounds set a minimum of 1.5 seconds for the open phase: a shorter open animation
    // has ended by then and the next wait passes at once.
    for (int i = 0; i < 10; ++i) {
        Play(Clip::ChestCoins);
        co_yield WaitForSeconds{0.15};
    }
    co_yield WhilePlaying(view->_openAnimatedSprite);
    Show(view->_openAnimatedSprite.Get(), false);
    Show(view->_closeAnimatedSprite.Get(), true);
    co_yield WaitForSeconds{0.2};
    Play(Clip::ChestClose);
    co_yield WhilePlaying(view->_closeAnimatedSprite);
    Show(view->_closeAnimatedSprite.Get(), false);
    Show(view->_exitAnimatedSprite.Get(), true);
    Show(view->_exitTweener.Get(), true);
    co_yield WaitForSeconds{0.8};
    Play(Clip::ChestDisappear);
    // Waiting for one after the other lets the slower of the two decide when the object is
    // destroyed.
    co_yield WhilePlaying(view->_exitAnimatedSprite);
    co_yield WhilePlaying(view->_exitTweener);
    GameObject::Destroy(view->GetGameObject());
}

// Runs on removal and again in OnDestroy; the second run finds everything empty and changes
// nothing.
void ExpansionChestView::Unsubscribe() {
    _unlockedSubscription = {};
    _collectedSubscription = {};
    _expansionChest = nullptr;
}

// Covers a view destroyed while its chest is still on the grid: the subscribed callbacks capture
// this view and must not outlive it.
void ExpansionChestView::OnDestroy() {
    Unsubscribe();
    GridTileView::OnDestroy();
}

}  // namespace Korv
