#pragma once
// The view of a scenery piece. It stays visible when the player hides the
// tiles, and when its tile leaves the grid it goes in a puff of particles
// with a sound: at once, or after a random wait of up to a second when the
// expansion manager staggered the removals of a bought block.
#include <functional>

#include "engine/Routine.h"
#include "island/GridPoint.h"
#include "island/GridTileView.h"

namespace Korv {

class Scenery;
class SpawnedParticles;

class SceneryView : public GridTileView {
public:
    static constexpr float MaxRemoveDelaySeconds = 1.0f;

    // Design data: makes the "SceneryDestroy" puff under the given parent.
    using ParticlesTemplate = std::function<SpawnedParticles*(GameObject* parent)>;
    void SetDestroyParticles(ParticlesTemplate particles) { _destroyParticles = std::move(particles); }

    bool CanHide() const override { return false; }
    void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                    OverlayManager* overlayManager) override;

    bool IsRemoving() const { return _removeRoutine.IsRunning(); }

protected:
    void OnGridObjectViewRemoved() override;

private:
    static Routine RemoveRoutine(SceneryView* view, float wait);
    void DestroyWithEffects();

    Scenery* _scenery = nullptr;
    GridPoint _puffPoint;
    RoutineHandle _removeRoutine;
    ParticlesTemplate _destroyParticles;
    bool _destroying = false;
};

}  // namespace Korv
