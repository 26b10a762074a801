/*
 * Builds the yard once in Initialize and then plays it as a coroutine on the routine runner. Setup
 * has to come first, since the parts to place and animate are read from the design it stores. The
 * order in which scaffolding pieces are stored becomes the order in which they are animated:
 * ScaffoldingRoutine flattens them into step lists, and ScaffoldingSchedule splits each list into
 * steps to apply at once and steps to wait for. The building's remaining construction time is read
 * again between phases.
 */
#include "buildings/ConstructionYardAnimationView.h"

#include <algorithm>
#include <cmath>

#include "buildings/Building.h"
#include "buildings/BuildingView.h"
#include "core/DeltaTimeType.h"
#include "core/services/KorvUtilities.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "core/services/WaitForVIPGameTimeSeconds.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/IsometricGridView.h"

namespace Korv {

// Step i falls due at (i + 1) * delay, so the last one lands exactly at duration. With 12 steps
// over 24 seconds the delay is 2; after 5 seconds the position is 2.5, so 2 steps are due and the
// third follows in (1 - 0.5) * 2 = 1 second.
ScaffoldingSchedule ScaffoldingSchedule::Of(int stepCount, double timePassed, double duration) {
    ScaffoldingSchedule s;
    if (stepCount <= 0) return s;
    // No time to spread the steps over (a construction of a second or less):
    // everything is due now. Dividing by the zero delay would give an
    // infinite or undefined step index.
    if (!(duration > 0) || !std::isfinite(timePassed)) {
        s.due = stepCount;
        return s;
    }
    s.delay = duration / stepCount;
    const double position = timePassed / s.delay;
    // Clamped as a double: converting an out-of-range double to int is undefined.
    const double start = std::clamp(std::floor(position), 0.0, static_cast<double>(stepCount));
    s.due = static_cast<int>(start);
    // Before the start the wait grows: at -3 seconds with a delay of 2 it is 5. Past the end it
    // turns negative, but then every step is due and the player returns without using it.
    s.firstWait = (1.0 - (position - start)) * s.delay;
    return s;
}

void ConstructionYardAnimationView::Setup(Template design) { _design = std::move(design); }

// A step in u goes right and up, a step in v left and up. Equal amounts of both cancel sideways,
// so (0.5, 0.5) rises by half an element height.
Vector3 ConstructionYardAnimationView::GetLocalPosition(float u, float v, float z) {
    return {(u - v) * IsometricGridView::ElementSize.x / 2.0f, (u + v) * IsometricGridView::ElementSize.y / 2.0f, z};
}

// Clamped before the cast, so a building without a sprite, whose height stays 0, still gets one
// layer; 250 gives 2 and 450 is held at 3.
int ConstructionYardAnimationView::LayersForHeight(float spriteHeight) {
    const float layers = std::floor(spriteHeight / ScaffoldingHeight);
    return static_cast<int>(std::clamp(layers, 1.0f, static_cast<float>(MaxScaffoldingLayers)));
}

// The order matters: sorting order and layer count must be set before the tiles are made, and the
// sprite copy must be filled before CreateScaffoldings counts its child renderers. The view must
// not be null, while its renderers, collider and Building may be.
void ConstructionYardAnimationView::Initialize(BuildingView* building, Timing* timing, RoutineRunner* routineRunner) {
    // The same view is held twice: TimeLeft asks the weak reference whether it still exists before
    // following the raw pointer.
    _buildingView = building;
    _building = building;
    _timing = timing;
    _routineRunner = RoutineRunnerRef(routineRunner);
    GridObjectSpriteRenderer* viewRenderer = building->Renderer();
    _sortingOrder = viewRenderer ? viewRenderer->SortingOrder() : 0;
    float height = 0;
    if (SpriteRenderer* r = building->MainSpriteRenderer(); r && r->GetSprite()) height = r->GetSprite()->Size().y;
    _scaffoldingLayers = LayersForHeight(height);

    if (auto* mine = _design.buildingCollider)
        if (auto* theirs = building->Collider()) KorvUtilities::CopyPathsFrom(*mine, *theirs);

    if (auto* copy = _design.buildingRenderer; copy && viewRenderer) {
        const std::string layer =
            viewRenderer->GetSpriteRenderer() ? viewRenderer->GetSpriteRenderer()->SortingLayerName() : "Default";
        copy->Copy(*viewRenderer, layer);
        copy->SetSortingOrder(_sortingOrder + BuildingSortingOffset);
        copy->SetSortingLayer(layer);
        copy->SetPaused(true);
    }

    const GridSize footprint = building->Building() ? building->Building()->Area().Size : GridSize(1, 1);
    // A footprint of 2 by 3 becomes a yard of 3 by 2.
    _size = GridSize(footprint.v, footprint.u);
    CreateFloorTiles(_size);
    CreateScaffoldings(_size);
    SetParticles(_design.smokeParticles, _size);
    SetParticles(_design.bangParticles, _size);

    if (RoutineRunner* runner = _routineRunner.Live()) {
        // Stored before it starts, so that OnDestroy can stop it and IsSequenceRunning can ask
        // about it. Without a live runner no sequence plays.
        _scaffoldingRoutine = ScaffoldingRoutine();
        runner->StartRoutine(_scaffoldingRoutine);
    }
}

void ConstructionYardAnimationView::OnHiddenChanged(bool hidden) { GetGameObject()->SetActive(!hidden); }

ConstructionFloorTile* ConstructionYardAnimationView::FloorTileAt(int u, int v) const {
    if (u < 0 || v < 0 || u >= static_cast<int>(_floorTiles.size())) return nullptr;
    const auto& column = _floorTiles[static_cast<std::size_t>(u)];
    return v < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(v)] : nullptr;
}

int ConstructionYardAnimationView::FloorTileCount() const {
    int n = 0;
    for (const auto& column : _floorTiles)
        for (auto* tile : column) n += tile != nullptr;
    return n;
}

int ConstructionYardAnimationView::VisibleScaffoldingCount() const {
    int n = 0;
    for (const auto& layer : _scaffoldingTiles)
        for (auto* piece : layer) n += piece->GetGameObject()->ActiveSelf();
    return n;
}

bool ConstructionYardAnimationView::IsSequenceRunning() const {
    RoutineRunner* runner = _routineRunner.Live();
    return runner && _scaffoldingRoutine && runner->IsRunning(_scaffoldingRoutine);
}

// A yard of 3 by 4 gets 4 corners, 6 edge pieces and 2 centres, one for each of its 12 cells; at 2
// by 2 the corners fill it and no loop runs.
void ConstructionYardAnimationView::CreateFloorTiles(GridSize size) {
    const int u = size.u, v = size.v;
    // Filled with null first, because CreateFloorTileAt writes by index without a bounds check.
    _floorTiles.assign(static_cast<std::size_t>(u), std::vector<ConstructionFloorTile*>(static_cast<std::size_t>(v)));
    const FloorSprites& s = _design.floorSprites;
    auto centre = [&]() { return s.CenterSprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(s.CenterSprites.size())))]; };
    if (u == 1 && v == 1) {
        if (!s.CenterSprites.empty()) CreateFloorTileAt(centre(), 0, 0);
        return;
    }
    CreateFloorTileAt(s.NorthSprite, u - 1, v - 1);
    CreateFloorTileAt(s.EastSprite, u - 1, 0);
    CreateFloorTileAt(s.SouthSprite, 0, 0);
    CreateFloorTileAt(s.WestSprite, 0, v - 1);
    for (int j = 1; j <= v - 2; ++j) CreateFloorTileAt(s.NorthEastSprite, u - 1, j);
    for (int i = 1; i <= u - 2; ++i) CreateFloorTileAt(s.SouthEastSprite, i, 0);
    for (int j = 1; j <= v - 2; ++j) CreateFloorTileAt(s.SouthWestSprite, 0, j);
    for (int i = 1; i <= u - 2; ++i) CreateFloorTileAt(s.NorthWestSprite, i, v - 1);
    if (!s.CenterSprites.empty())
        for (int i = 1; i <= u - 2; ++i)
            for (int j = 1; j <= v - 2; ++j) CreateFloorTileAt(centre(), i, j);
}

void ConstructionYardAnimationView::CreateFloorTileAt(const SpritePtr& sprite, int u, int v) {
    if (!_design.floorTemplate) return;
    ConstructionFloorTile* tile = _design.floorTemplate(_design.floorParent ? _design.floorParent : GetGameObject());
    if (!tile) return;
    tile->Initialize(sprite, _sortingOrder);
    tile->GetGameObject()->SetLocalPosition(
        GetLocalPosition(static_cast<float>(u), static_cast<float>(v), static_cast<float>(-u - v)));
    if (sprite) tile->GetGameObject()->SetName(sprite->Name());
    _floorTiles[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] = tile;
}

// Walks each layer's outline as one closed loop, from the north corner to the east, south and west
// corners and back. The animation follows this order, so changing the loops changes how the
// scaffolding grows. Corner cells get a piece for each side they touch, which makes 2 * (u + v)
// per layer, 10 for 3 by 2.
void ConstructionYardAnimationView::CreateScaffoldings(GridSize size) {
    const int u = size.u, v = size.v;
    const int c = _design.buildingRenderer ? static_cast<int>(_design.buildingRenderer->ChildSpriteRenderers().size()) : 0;
    // The back sides sort at 1 and 2, the building copy at 3, and the front sides must clear the
    // copy's child sprites. With 2 children, south-east gets 3 + 2 + 1 + 1 = 7 and south-west 8,
    // on top of the yard's own order.
    const int southEast = BuildingSortingOffset + c + 1 + SouthEastScaffoldingSortingOffsetFromBuilding;
    const int southWest = BuildingSortingOffset + c + 1 + SouthWestScaffoldingSortingOffsetFromBuilding;
    const ScaffoldingSprites& s = _design.scaffoldingSprites;
    _scaffoldingTiles.clear();
    for (int layer = 0; layer < _scaffoldingLayers; ++layer) {
        std::vector<ConstructionScaffolding*> pieces;
        pieces.reserve(static_cast<std::size_t>(2 * (u + v)));
        auto add = [&](const std::vector<SpritePtr>& frames, int i, int j, int offset) {
            if (auto* piece = CreateScaffoldingAt(frames, i, j, layer, offset)) pieces.push_back(piece);
        };
        for (int j = v - 1; j >= 0; --j) add(s.NorthEastSprites, u - 1, j, NorthEastScaffoldingSortingOffset);
        for (int i = u - 1; i >= 0; --i) add(s.SouthEastSprites, i, 0, southEast);
        for (int j = 0; j < v; ++j) add(s.SouthWestSprites, 0, j, southWest);
        for (int i = 0; i < u; ++i) add(s.NorthWestSprites, i, v - 1, NorthWestScaffoldingSortingOffset);
        _scaffoldingTiles.push_back(std::move(pieces));
    }
}

ConstructionScaffolding* ConstructionYardAnimationView::CreateScaffoldingAt(const std::vector<SpritePtr>& sprites,
                                                                            int u, int v, int layer,
                                                                            int directionOffset) {
    if (!_design.scaffoldingTemplate) return nullptr;
    ConstructionScaffolding* piece =
        _design.scaffoldingTemplate(_design.scaffoldingParent ? _design.scaffoldingParent : GetGameObject());
    if (!piece) return nullptr;
    piece->Initialize(sprites, _sortingOrder + directionOffset);
    const float lift = static_cast<float>(layer) * 0.5f;
    // One cell further raises z by the layer count, one layer up lowers it by as much: with 3
    // layers, cell (2, 1) on layer 1 gets 3 * (2 + 1 - 1) = 6.
    piece->GetGameObject()->SetLocalPosition(
        GetLocalPosition(static_cast<float>(u) + lift, static_cast<float>(v) + lift,
                         static_cast<float>(_scaffoldingLayers * (u + v - layer))));
    if (!sprites.empty() && sprites.front()) piece->GetGameObject()->SetName(sprites.front()->Name());
    return piece;
}

void ConstructionYardAnimationView::SetParticles(ParticleSystem* particles, GridSize size) {
    if (!particles) return;
    if (auto* r = particles->GetRenderer()) r->SetSortingOrder(_sortingOrder + 1);
    particles->GetGameObject()->SetLocalScale({static_cast<float>(size.u), static_cast<float>(size.v), 1.0f});
}

// Goes by layer from the bottom, then by stage, then around the ring, so a whole layer reaches one
// stage before the next begins; 2 layers of 10 pieces make 60 steps. Pieces are switched off here
// and appear with their stage 0 step. scaffoldingCount only sizes the reservation.
std::vector<ScaffoldingAnimationStep> ConstructionYardAnimationView::BuildUpAnimationSteps(int scaffoldingCount) {
    std::vector<ScaffoldingAnimationStep> steps;
    steps.reserve(static_cast<std::size_t>(scaffoldingCount));
    for (const auto& layer : _scaffoldingTiles)
        for (int stage = 0; stage < ScaffoldingFrameCount; ++stage)
            for (ConstructionScaffolding* piece : layer) {
                piece->GetGameObject()->SetActive(false);
                steps.emplace_back(piece, stage, true);
            }
    return steps;
}

// Takes the top layer first. Pieces already stand at stage 2, so each goes back to 1, then 0, and
// is then hidden: three steps per piece, as on the way up.
std::vector<ScaffoldingAnimationStep> ConstructionYardAnimationView::BuildDownAnimationSteps(int scaffoldingCount) {
    std::vector<ScaffoldingAnimationStep> steps;
    steps.reserve(static_cast<std::size_t>(scaffoldingCount));
    for (auto layer = _scaffoldingTiles.rbegin(); layer != _scaffoldingTiles.rend(); ++layer) {
        for (int stage = 1; stage >= 0; --stage)
            for (ConstructionScaffolding* piece : *layer) {
                piece->GetGameObject()->SetActive(true);
                steps.emplace_back(piece, stage, true);
            }
        for (ConstructionScaffolding* piece : *layer) steps.emplace_back(piece, 0, false);
    }
    return steps;
}

void ConstructionYardAnimationView::SetScaffoldingStep(const ScaffoldingAnimationStep& step) {
    step.Scaffolding->GetGameObject()->SetActive(step.Active);
    step.Scaffolding->SetStage(step.Stage);
}

double ConstructionYardAnimationView::TimeLeft() const {
    const auto* building = _building.Get() ? _buildingView->Building() : nullptr;
    return building ? building->ConstructionTimeLeft() : 0.0;
}

// Applies the steps already due without a pause, in list order, so the latest stage of each piece
// wins, and then one step per delay. The list is read through the pointer after each wait, so it
// must outlive the routine and stay unchanged.
Routine ConstructionYardAnimationView::ScaffoldingAnimationRoutine(
    const std::vector<ScaffoldingAnimationStep>* animationSteps, double animationTimePassed,
    double buildAnimationDurationSeconds) {
    if (!animationSteps) {
        Log::Error("Scaffolding routine cannot be run because the `animationSteps` are null!");
        co_return;
    }
    const int count = static_cast<int>(animationSteps->size());
    const ScaffoldingSchedule schedule = ScaffoldingSchedule::Of(count, animationTimePassed, buildAnimationDurationSeconds);
    for (int i = 0; i < schedule.due; ++i) SetScaffoldingStep((*animationSteps)[static_cast<std::size_t>(i)]);
    if (schedule.due >= count) co_return;
    co_yield WaitForVIPGameTimeSeconds(*_timing, schedule.firstWait);
    for (int i = schedule.due; i < count; ++i) {
        SetScaffoldingStep((*animationSteps)[static_cast<std::size_t>(i)]);
        co_yield WaitForVIPGameTimeSeconds(*_timing, schedule.delay);
    }
}

// Each offset, of up to 2 units, is taken from the remembered origin and not from the current
// position, so the yard cannot drift and ends where it began.
Routine ConstructionYardAnimationView::ShakeConstructionYard(double duration) {
    GameObject* yard = GetGameObject();
    const Vector3 origin = yard->WorldPosition();
    double timeLeft = duration;
    while (timeLeft > 0) {
        timeLeft -= _timing ? _timing->GetDeltaTime(DeltaTimeType::Game) : 0.0;
        yard->SetWorldPosition(origin + Random::InsideUnitSphere() * 2.0f);
        co_yield nullptr;
    }
    yard->SetWorldPosition(origin);
}

// For a construction of 200 seconds buildDuration is min(60, 100) = 60: the last piece goes up at
// 59.5, the scaffolding stands until 60 seconds are left and comes down over those. Halving keeps
// the two phases from overlapping: 40 seconds gives 20 to each.
Routine ConstructionYardAnimationView::ScaffoldingRoutine() {
    const Building* building = _buildingView->Building();
    const double duration = building ? building->BuildingProperties()->ConstructionDurationSeconds() : 0;
    if (auto* smoke = _design.smokeParticles) smoke->Play();
    const double buildDuration = std::min(MaxBuildDurationSeconds, duration * 0.5);
    int layerPieces = _scaffoldingTiles.empty() ? 0 : static_cast<int>(_scaffoldingTiles.front().size());
    const int scaffoldingCount = layerPieces * _scaffoldingLayers * ScaffoldingFrameCount;
    if (auto* copy = _design.buildingRenderer) copy->SetHidden(true);
    if (auto* collider = _design.buildingCollider) collider->SetEnabled(false);
    // Held in a member, because the nested routine keeps a pointer to the list across its waits.
    _buildUpSteps = BuildUpAnimationSteps(scaffoldingCount);
    // The half second taken off equals ShakeDuration and leaves room for the shake, so the two
    // values belong together.
    co_yield ScaffoldingAnimationRoutine(&_buildUpSteps, duration - TimeLeft(), buildDuration - 0.5);

    if (auto* copy = _design.buildingRenderer) copy->SetHidden(false);
    if (auto* collider = _design.buildingCollider) collider->SetEnabled(true);
    if (auto* bang = _design.bangParticles) bang->Play();
    if (auto* floor = _design.floorParent) floor->SetActive(false);
    co_yield ShakeConstructionYard(ShakeDuration);

    co_yield WaitForVIPGameTimeSeconds(*_timing, TimeLeft() - buildDuration);

    _buildDownSteps = BuildDownAnimationSteps(scaffoldingCount);
    // Time passed is counted back from the end: with buildDuration 60, 45 seconds left and 60
    // steps, 15 steps are applied at once.
    co_yield ScaffoldingAnimationRoutine(&_buildDownSteps, buildDuration - TimeLeft(), buildDuration);
    if (auto* smoke = _design.smokeParticles) smoke->Stop();
    _scaffoldingRoutine = Routine();
}

// The coroutine works on this object's members, so it has to be stopped before they are destroyed.
void ConstructionYardAnimationView::OnDestroy() {
    if (RoutineRunner* runner = _routineRunner.Live(); runner && _scaffoldingRoutine)
        runner->StopRoutine(_scaffoldingRoutine);
    _scaffoldingRoutine = Routine();
}

}  // namespace Korv
