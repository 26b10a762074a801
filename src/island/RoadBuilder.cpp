/*
 * Keeps a map of pending previews by cell and turns them into real road changes in one go. A tap
 * goes through PlaceRoad, which works out the new kind and checks the ground, and then
 * CreateRoadPreview, which adds, alters or drops the cell's preview and announces it. ApplyRoads
 * and CancelRoads both release the previews, refresh the placed roads around them and end the
 * mode. The list of surrounding cells is one shared buffer, so its content holds only until the
 * next request for it.
 */
#include "island/RoadBuilder.h"

#include "analytics/GameEventSequenceManager.h"
#include "content/properties/Properties.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "island/Island.h"
#include "island/IsometricGrid.h"
#include "island/RoadProperties.h"

namespace Korv {

RoadBuilder::RoadBuilder(IsometricGrid& isometricGrid, Korv::Properties& properties, Island& island,
                         GameEventSequenceManager* gameEventSequenceManager)
    : _isometricGrid(isometricGrid),
      _properties(properties),
      _island(island),
      _gameEventSequenceManager(gameEventSequenceManager) {
    _indicesAround.reserve(5);
}

RoadBuilder::~RoadBuilder() {
    for (auto& [index, preview] : _roadPreviews) preview->Release();
}

// Listeners hear of the activation before the new kind is stored, so CurrentRoadType still reads
// None at that moment. Changing the kind in an active mode fires nothing.
void RoadBuilder::BeginRoad(Korv::RoadType roadType) {
    if (!_isActive) {
        _isActive = true;
        IsActiveChanged.Fire(true);
    }
    _currentRoadType = roadType;
}

// XOR makes a repeated tap undo itself: a cell showing Road becomes Road with Path when tapped
// with Path, and plain Road again on the second tap with Path.
Korv::RoadType RoadBuilder::TargetRoadType(Korv::RoadType shown, Korv::RoadType selected) {
    if (selected == Korv::RoadType::None) return Korv::RoadType::None;
    return static_cast<Korv::RoadType>(static_cast<std::int32_t>(shown) ^ static_cast<std::int32_t>(selected));
}

void RoadBuilder::PlaceRoad(GridIndex index) {
    if (!_isometricGrid.IsWithinBounds(index)) return;
    Road* existing = dynamic_cast<Road*>(_isometricGrid.FindGridObject(index));
    const RoadPreviewPtr* found = _roadPreviews.Find(index);
    const RoadPreviewPtr pending = found ? *found : nullptr;
    // A pending preview outranks the placed road, so taps build on what the player sees. Over a
    // pending demolition the shown kind is None.
    const Korv::RoadType shown =
        pending ? pending->PreviewRoadType() : (existing ? existing->RoadType() : Korv::RoadType::None);
    const Korv::RoadType target = TargetRoadType(shown, _currentRoadType);
    // Skipped when the result is None: clearing a cell needs neither balancing data nor open
    // ground.
    if (_currentRoadType != Korv::RoadType::None && target != Korv::RoadType::None) {
        if (target == Korv::RoadType::Any) return;
        auto properties = GetRoadProperties(target);
        if (!properties) return;
        if (!CanBuildTile(properties->SurfaceType(), index, existing)) return;
    }
    CreateRoadPreview(index, target, existing, pending);
}

void RoadBuilder::CreateRoadPreview(GridIndex index, Korv::RoadType target, Road* existing,
                                    const RoadPreviewPtr& pending) {
    if (!pending) {
        if (target == Korv::RoadType::None) {
            // With no road and no preview there is nothing to demolish, and the neighbours need no
            // refresh.
            if (!existing) return;
            // Null preview properties mark a demolition; the existing road's properties only serve
            // the base class.
            auto preview = std::make_shared<RoadPreview>(existing->RoadProperties(), nullptr, existing, index,
                                                         _isometricGrid, _island);
            _roadPreviews.Set(index, preview);
            RoadPreviewBuilt.Fire(index, preview.get());
        } else {
            auto properties = GetRoadProperties(target);
            if (!properties) return;
            auto preview =
                std::make_shared<RoadPreview>(properties, properties, existing, index, _isometricGrid, _island);
            _roadPreviews.Set(index, preview);
            RoadPreviewBuilt.Fire(index, preview.get());
        }
    } else if (target == Korv::RoadType::None || (existing && existing->RoadType() == target)) {
        // Held until the removal is announced.
        RoadPreviewPtr keep = pending;
        // Back to the placed state, so no pending change is left. Tapping a changed crossing with
        // None lands here too: the old road stays, and only another tap marks it for demolition.
        _roadPreviews.Remove(index);
        keep->Release();
        RoadPreviewRemoved.Fire(index, keep.get());
    } else {
        auto properties = GetRoadProperties(target);
        if (!properties) return;
        pending->UpdateRoadPreviewProperties(properties);
        RoadPreviewUpdated.Fire(index, pending.get());
    }
    UpdateRoadsAround(index);
}

std::shared_ptr<const Korv::RoadProperties> RoadBuilder::GetRoadProperties(Korv::RoadType roadType) const {
    const std::string key = EnumNames<Korv::RoadType>::Name(roadType);
    if (!_properties.HasProperties(key)) {
        Log::Error(Fmt("Could not find properties for {0} {1}", "RoadType", key));
        return nullptr;
    }
    return _properties.GetProperties<Korv::RoadProperties>(key);
}

bool RoadBuilder::CanBuildTile(SurfaceType surfaceType, GridIndex index, const Road* ignored) const {
    return _island.IsOpenArea(GridArea(index, GridSize::One), surfaceType, ignored);
}

const std::vector<GridIndex>& RoadBuilder::GetIndicesAroundNonAlloc(GridIndex index) {
    _indicesAround.clear();
    _indicesAround.push_back(index);
    _indicesAround.push_back(index.GetNeighbour(Direction::NE));
    _indicesAround.push_back(index.GetNeighbour(Direction::NW));
    _indicesAround.push_back(index.GetNeighbour(Direction::SE));
    _indicesAround.push_back(index.GetNeighbour(Direction::SW));
    return _indicesAround;
}

void RoadBuilder::UpdateRoadsAround(GridIndex index) {
    for (const GridIndex& cell : GetIndicesAroundNonAlloc(index)) _island.UpdateRoad(cell);
}

// The list may name a cell more than once, as two adjacent previews give ten entries that include
// each other's cell. Cells without a road are passed over.
void RoadBuilder::UpdatePlacedRoads(const std::vector<GridIndex>& cells) {
    for (const GridIndex& cell : cells) {
        if (Road* road = _island.GetRoad(cell)) road->UpdateWithNeighbours();
    }
}

// Each preview is settled against the island as it is now, not as it was when tapped. A replaced
// road counts on both sides: one new road, one changed crossing and one demolition, all
// successful, fire RoadsApplied with 2 added and 2 removed.
void RoadBuilder::ApplyRoads() {
    std::vector<GridIndex> cells;
    cells.reserve(_roadPreviews.size() * 5);
    int added = 0, removed = 0;
    const IslandId islandId = _island.GetIslandId();
    for (auto& [index, preview] : _roadPreviews) {
        // The road the preview was made over, if the grid still holds it.
        Road* existing = preview->ExistingRoad();
        if (existing && _island.GetRoad(index) != existing) existing = nullptr;
        const Korv::RoadType previewType = preview->PreviewRoadType();
        if (previewType == Korv::RoadType::None) {
            if (existing) {
                ++removed;
                _island.RemoveRoad(*existing);
                if (_gameEventSequenceManager) _gameEventSequenceManager->LogRoadRemoved(index.u, index.v, islandId);
            }
        } else if (CanBuildTile(preview->PreviewRoadProperties()->SurfaceType(), index, existing)) {
            // A changed road gives way only when its successor can stand there,
            // so the player never loses a road to a build that cannot happen.
            if (existing) {
                ++removed;
                _island.RemoveRoad(*existing);
                if (_gameEventSequenceManager) _gameEventSequenceManager->LogRoadRemoved(index.u, index.v, islandId);
            }
            if (_island.PlaceRoad(preview->PreviewRoadProperties(), index)) {
                ++added;
                if (_gameEventSequenceManager)
                    _gameEventSequenceManager->LogRoadBuilt(index.u, index.v, islandId, previewType);
            }
        } else {
            Log::Warning(Fmt("[RoadBuilder] {0} cannot be built at {1} any more; the cell keeps what it had.",
                             EnumNames<Korv::RoadType>::Name(previewType), index.ToString()));
        }
        const auto& around = GetIndicesAroundNonAlloc(index);
        cells.insert(cells.end(), around.begin(), around.end());
        preview->Release();
    }
    // The previews stay alive until everyone has heard that the mode ended.
    OrderedMap<GridIndex, RoadPreviewPtr> applied = std::move(_roadPreviews);
    _roadPreviews.clear();
    // Runs after the loop, so the roads link to the final set of neighbours rather than to a
    // half-applied one.
    UpdatePlacedRoads(cells);
    StopBuilding();
    RoadsApplied.Fire(added, removed);
}

// Unlike ApplyRoads, this ends the mode first, so listeners hear of the stop before the previews
// are released.
void RoadBuilder::CancelRoads() {
    StopBuilding();
    std::vector<GridIndex> cells;
    cells.reserve(_roadPreviews.size() * 5);
    for (auto& [index, preview] : _roadPreviews) {
        const auto& around = GetIndicesAroundNonAlloc(index);
        cells.insert(cells.end(), around.begin(), around.end());
        preview->Release();
    }
    UpdatePlacedRoads(cells);
    _roadPreviews.clear();
}

// The state is reset before the event, so listeners that query the builder see it stopped. It
// fires even when the mode was not running.
void RoadBuilder::StopBuilding() {
    _isActive = false;
    _currentRoadType = Korv::RoadType::None;
    IsActiveChanged.Fire(false);
}

RoadPreview* RoadBuilder::GetPreviewRoad(const GridIndex& index) const {
    if (!_isActive) return nullptr;
    const RoadPreviewPtr* found = _roadPreviews.Find(index);
    return found ? found->get() : nullptr;
}

}  // namespace Korv
