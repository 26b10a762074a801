#pragma once
// The construction yard shown in place of a building while it is built:
// floor tiles over the footprint, one to three layers of scaffolding around
// it, a copy of the building sprite, smoke and a bang. One scripted sequence
// runs over the construction on the VIP game clock: the scaffolding goes up
// piece by piece, the building appears with a bang and a shake, and the
// scaffolding comes down piece by piece as the construction ends. A yard
// made part-way through catches up at once.
//
// The yard's own (u, v) run along the screen's north-east and north-west;
// the grid's u runs the other way round, so the yard's u is the footprint's
// v and its v the footprint's u.
#include <functional>
#include <vector>

#include "buildings/BaseConstructionTile.h"
#include "buildings/ConstructionSprites.h"
#include "core/services/RoutineRunnerRef.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "island/GridSize.h"

namespace Korv {

class BuildingView;
class GridObjectSpriteRenderer;
class ParticleSystem;
class PolygonCollider2D;
class RoutineRunner;
class Timing;

struct ScaffoldingAnimationStep {
    ScaffoldingAnimationStep(ConstructionScaffolding* scaffolding, int stage, bool active)
        : Scaffolding(scaffolding), Stage(stage), Active(active) {}
    ConstructionScaffolding* Scaffolding;
    int Stage;
    bool Active;
};

// Where a step player stands when it starts: the steps already due, the
// wait until the next one and the gap between steps. A duration of 0 or
// less (or no steps) makes every step due at once.
struct ScaffoldingSchedule {
    int due = 0;
    double firstWait = 0;
    double delay = 0;
    static ScaffoldingSchedule Of(int stepCount, double timePassed, double duration);
};

class ConstructionYardAnimationView : public Component {
public:
    static constexpr int MaxScaffoldingLayers = 3;
    static constexpr float ScaffoldingHeight = 100.0f;
    static constexpr double MaxBuildDurationSeconds = 60.0;
    static constexpr int ScaffoldingFrameCount = 3;
    static constexpr double ShakeDuration = 0.5;
    static constexpr int NorthEastScaffoldingSortingOffset = 1;
    static constexpr int NorthWestScaffoldingSortingOffset = 2;
    static constexpr int BuildingSortingOffset = 3;
    static constexpr int SouthEastScaffoldingSortingOffsetFromBuilding = 1;
    static constexpr int SouthWestScaffoldingSortingOffsetFromBuilding = 2;

    using FloorTileBuilder = std::function<ConstructionFloorTile*(GameObject* parent)>;
    using ScaffoldingBuilder = std::function<ConstructionScaffolding*(GameObject* parent)>;

    // Design data.
    struct Template {
        GridObjectSpriteRenderer* buildingRenderer = nullptr;
        PolygonCollider2D* buildingCollider = nullptr;
        FloorSprites floorSprites;
        FloorTileBuilder floorTemplate;
        GameObject* floorParent = nullptr;
        ScaffoldingSprites scaffoldingSprites;
        ScaffoldingBuilder scaffoldingTemplate;
        GameObject* scaffoldingParent = nullptr;
        ParticleSystem* smokeParticles = nullptr;
        ParticleSystem* bangParticles = nullptr;
    };
    void Setup(Template design);

    void Initialize(BuildingView* building, Timing* timing, RoutineRunner* routineRunner);
    void OnHiddenChanged(bool hidden);

    static Vector3 GetLocalPosition(float u, float v, float z);
    // From the sprite's height: under 200 one layer, under 300 two, else three.
    static int LayersForHeight(float spriteHeight);

    int ScaffoldingLayers() const { return _scaffoldingLayers; }
    int SortingOrder() const { return _sortingOrder; }
    // [u][v] in the yard's own axes; null where no tile lies.
    ConstructionFloorTile* FloorTileAt(int u, int v) const;
    int FloorTileCount() const;
    const std::vector<std::vector<ConstructionScaffolding*>>& ScaffoldingTiles() const { return _scaffoldingTiles; }
    int VisibleScaffoldingCount() const;
    GridObjectSpriteRenderer* BuildingRenderer() const { return _design.buildingRenderer; }
    PolygonCollider2D* BuildingCollider() const { return _design.buildingCollider; }
    GameObject* FloorParent() const { return _design.floorParent; }
    bool IsSequenceRunning() const;

protected:
    void OnDestroy() override;

private:
    void CreateFloorTiles(GridSize size);
    void CreateFloorTileAt(const SpritePtr& sprite, int u, int v);
    void CreateScaffoldings(GridSize size);
    ConstructionScaffolding* CreateScaffoldingAt(const std::vector<SpritePtr>& sprites, int u, int v, int layer,
                                                 int directionOffset);
    void SetParticles(ParticleSystem* particles, GridSize size);
    std::vector<ScaffoldingAnimationStep> BuildUpAnimationSteps(int scaffoldingCount);
    std::vector<ScaffoldingAnimationStep> BuildDownAnimationSteps(int scaffoldingCount);
    static void SetScaffoldingStep(const ScaffoldingAnimationStep& step);

    Routine ScaffoldingRoutine();
    Routine ShakeConstructionYard(double duration);
    Routine ScaffoldingAnimationRoutine(const std::vector<ScaffoldingAnimationStep>* animationSteps,
                                        double animationTimePassed, double buildAnimationDurationSeconds);
    double TimeLeft() const;

    Template _design;
    WeakRef<Component> _building;
    BuildingView* _buildingView = nullptr;
    Timing* _timing = nullptr;
    // The session's runner may be gone before the island's views are torn down.
    RoutineRunnerRef _routineRunner;
    int _sortingOrder = 0;
    int _scaffoldingLayers = 1;
    GridSize _size{1, 1};
    std::vector<std::vector<ConstructionFloorTile*>> _floorTiles;
    std::vector<std::vector<ConstructionScaffolding*>> _scaffoldingTiles;
    std::vector<ScaffoldingAnimationStep> _buildUpSteps, _buildDownSteps;
    Routine _scaffoldingRoutine;
};

}  // namespace Korv
