/*
 * Carries pointer input to the GridTile, times long presses through ActionInvoker and follows the
 * grid-wide hidden state. A press schedules the long-press action, and a release or drag cancels
 * it before the tile is told. The colour pulse is a separate routine on the same renderer;
 * restarting, stopping or disabling it goes through StopPulseRoutine, which puts the normal look
 * back.
 */
#include "island/GridTileView.h"

#include "island/BuildingUnderlay.h"
#include "content/assets/MaterialAssetCollection.h"
#include "core/services/ActionInvoker.h"
#include "core/DeltaTimeType.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/anim/Mathf.h"
#include "island/IsometricGridView.h"
#include "island/OverlayManager.h"

namespace Korv {

void GridTileView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                              OverlayManager* overlayManager) {
    _gridTile = tile;
    _timing = timing;
    _plingParent = overlayManager ? overlayManager->GetGameObject() : nullptr;
    if (auto* underlay = _magnifyingGlassUnderlay.Get()) {
        underlay->SetColor(UnderlayColor());
        // The tile must not be null when an underlay is set; its area stands in for the size when
        // it has no properties.
        const GridSize size = tile->Properties() ? tile->Properties()->Size() : tile->Area().Size;
        underlay->SetSize(size.u, size.v, UnderlayScaleOffset);
    }
    GridObjectView::Initialize(tile, gridView);
    // The subscription reports later changes only, so the state at this moment is read and applied
    // first.
    _isHidden = IsometricGridView::TilesHidden();
    OnHiddenChanged(_isHidden);
    _tilesHiddenSubscription = IsometricGridView::TilesHiddenChangedEvent().Subscribe([this](bool hidden) {
        _isHidden = hidden;
        OnHiddenChanged(hidden);
    });
}

void GridTileView::OnHiddenChanged(bool hidden) {
    // CanHide guards only the renderer: a kind that stays visible still gets its underlay
    // switched.
    if (CanHide())
        if (auto* r = _renderer.Get()) r->SetHidden(hidden);
    if (auto* underlay = _magnifyingGlassUnderlay.Get()) underlay->GetGameObject()->SetActive(hidden);
}

// Built afresh for each call, so checking and cancelling rely on equal bindings counting as the
// same action.
Action GridTileView::LongPressAction() { return Action::Bind(this, &GridTileView::OnLongPressed, "OnLongPressed"); }

void GridTileView::OnPressDown(Vector2 pointerPosition) {
    // A second press while one is pending keeps the first timer instead of scheduling another long
    // press.
    if (!ActionInvoker::IsInvoking(this, LongPressAction()))
        ActionInvoker::Invoke(this, LongPressAction(), LongPressDelay, false);
    if (_gridTile) _gridTile->OnPressDown(pointerPosition);
}

void GridTileView::OnPressUp() {
    ActionInvoker::CancelInvoke(this, LongPressAction());
    if (_gridTile) _gridTile->OnPressUp();
}

void GridTileView::OnDrag(Vector2 pointerPosition) {
    ActionInvoker::CancelInvoke(this, LongPressAction());
    if (_gridTile) _gridTile->OnDrag(pointerPosition);
}

void GridTileView::OnPressed() {
    if (_gridTile) _gridTile->OnPressed();
}

void GridTileView::OnLongPressed() {
    if (_gridTile) _gridTile->OnLongPressed();
}

void GridTileView::PulseColor(const Color& color, float duration) {
    // Runs even when the object is inactive and no new pulse starts, so an old pulse never carries
    // on.
    StopPulseRoutine();
    if (GetGameObject()->ActiveInHierarchy()) _pulseColorRoutine = StartRoutine(PulseColorRoutine(color, duration));
}

void GridTileView::StopPulseRoutine() {
    if (_pulseColorRoutine.IsRunning()) StopRoutine(_pulseColorRoutine);
    _pulseColorRoutine = RoutineHandle();
    RestoreLook();
}

void GridTileView::RestoreLook() {
    auto* r = _renderer.Get();
    if (r == nullptr) return;
    if (MaterialAssetCollection::IsAvailable())
        r->SetMaterial(MaterialAssetCollection::Instance()->GetAsset(MaterialType::SpriteTransparent));
    r->SetColor(Color::White());
}

Routine GridTileView::PulseColorRoutine(Color color, float duration) {
    if (auto* r = _renderer.Get(); r && MaterialAssetCollection::IsAvailable())
        r->SetMaterial(MaterialAssetCollection::Instance()->GetAsset(MaterialType::SpriteAddColor));
    float time = 0;
    // For a duration of 1, time grows by 0.5 per second: the blend climbs to its peak of 0.5 after
    // one second and is back at 0 after two, when time reaches 1. The colour thus gets at most
    // halfway to the target. A duration of 0 ends on the first pass.
    const float half = duration * 0.5f;
    while (true) {
        if (time >= duration) {
            // Ends itself: the routine does not stop the routine it runs in.
            _pulseColorRoutine = RoutineHandle();
            RestoreLook();
            co_return;
        }
        // Half speed: the pulse lasts twice its duration and peaks after it.
        const float dt = _timing ? _timing->GetDeltaTime(DeltaTimeType::Animation) : 0.0f;
        time += dt * 0.5f;
        const float blend = Mathf::Clamp01(Mathf::PingPong(time, half));
        if (auto* r = _renderer.Get()) r->SetColor(Color::Lerp(Color(0, 0, 0, 0), color, blend));
        co_yield nullptr;
    }
}

void GridTileView::OnDisable() {
    StopPulseRoutine();
    GridObjectView::OnDisable();
}

void GridTileView::OnDestroy() {
    // The callback captures this, so it must not outlive the view.
    _tilesHiddenSubscription.Reset();
    GridObjectView::OnDestroy();
}

}  // namespace Korv
