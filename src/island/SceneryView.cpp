/*
 * Plays the removal of a scenery piece: a puff of particles and a sound, then the base class's own
 * removal. The grid's removal call either runs this at once or starts a routine that runs it after
 * a random wait. What the puff needs from the tile is copied first, as the tile may not last
 * through the wait.
 */
#include "island/SceneryView.h"

#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/IsometricGridView.h"
#include "island/Scenery.h"
#include "ui/SpawnedParticles.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

void SceneryView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                             OverlayManager* overlayManager) {
    _scenery = dynamic_cast<Scenery*>(tile);
    GridTileView::Initialize(tile, timing, gridView, overlayManager);
}

void SceneryView::OnGridObjectViewRemoved() {
    // A second call during the wait or after the effects began would play them twice.
    if (_removeRoutine.IsRunning() || _destroying) return;
    // The tile may be gone by the time the puff plays: keep what it needs now.
    if (_scenery) _puffPoint = _scenery->Area().Center();
    const bool delayed = _scenery && _scenery->RemoveDelay() > 0.0f;
    _scenery = nullptr;
    if (delayed) {
        // Only whether a delay was asked matters: the view spreads the puffs itself.
        _removeRoutine = StartRoutine(RemoveRoutine(this, Random::Range(0.0f, MaxRemoveDelaySeconds)));
        return;
    }
    DestroyWithEffects();
}

Routine SceneryView::RemoveRoutine(SceneryView* view, float wait) {
    co_yield WaitForSeconds{wait};
    view->DestroyWithEffects();
}

void SceneryView::DestroyWithEffects() {
    _destroying = true;
    IsometricGridView* gridView = GridView();
    if (_destroyParticles) {
        // The puff hangs under the grid view or the view's parent, not under the view being
        // removed.
        GameObject* parent = gridView ? gridView->GetGameObject() : GetGameObject()->Parent();
        if (SpawnedParticles* particles = _destroyParticles(parent)) {
            if (gridView) particles->GetGameObject()->SetWorldPosition(gridView->GridPointToWorldPosition(_puffPoint));
            particles->GetGameObject()->SetLocalEulerAngles({0, 0, 0});
            SpriteRenderer* main = MainSpriteRenderer();
            particles->Play(main ? main->SortingOrder() : 0);
        }
    }
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::SceneryDestroy, false, 1.0f, 0.0f);
    // The base removal comes last, as the effects still read the view's parent and sorting order.
    GridTileView::OnGridObjectViewRemoved();
}

}  // namespace Korv
