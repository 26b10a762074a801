/*
 * Decides the colour of each grid cell and writes it to the grid overlay. Initialize subscribes to
 * changes of tile hiding, grid objects, placement surface and expansion blocks; each event
 * repaints just the cells it can affect, or the whole grid. Each repaint goes through Paint to
 * GetCellColor, which works the colour out afresh from the current state, so no cell colours are
 * stored here. Unsubscribe ends the updates and drops the pointers.
 */
#include "island/GridColorManager.h"

#include "engine/GameObject.h"
#include "island/BuildingPlacement.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/GridObjectView.h"
#include "island/GridOverlay.h"
#include "island/IslandEnumExtensions.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"

namespace Korv {

namespace {

Color FromTable(const std::array<Color, 8>& table, SurfaceType surfaceType) {
    // The enum value is the table index; negative values and those from 8 up get the default
    // colour instead of reading outside the table.
    const auto i = static_cast<std::int32_t>(surfaceType);
    return i >= 0 && i < static_cast<std::int32_t>(table.size()) ? table[static_cast<std::size_t>(i)]
                                                                  : GridColorManager::DefaultTypeColor;
}

}  // namespace

Color GridColorManager::ElementTypeColor(SurfaceType surfaceType) { return FromTable(ElementTypeColors, surfaceType); }

Color GridColorManager::BuildableElementTypeColor(SurfaceType surfaceType) {
    return FromTable(BuildableElementTypeColors, surfaceType);
}

void GridColorManager::Initialize(IsometricGridView* isometricGridView, BuildingPlacement* placement,
                                  ExpansionManager* expansions, GridOverlay* gridOverlay) {
    _gridOverlay = gridOverlay;
    _isometricGridView = isometricGridView;
    _isometricGrid = isometricGridView ? isometricGridView->IsometricGrid() : nullptr;
    _placement = placement;
    _expansions = expansions;

    // The callbacks below capture this, so the subscriptions are kept as members and reset in
    // Unsubscribe.
    _tilesHiddenSubscription = IsometricGridView::TilesHiddenChangedEvent().Subscribe([this](bool) { RepaintAll(); });
    if (_isometricGrid) {
        _gridObjectAddedSubscription = _isometricGrid->GridObjectAddedEvent.Subscribe(
            [this](IGridObject* object) { RepaintArea(object->Area()); });
        _gridObjectRemovedSubscription = _isometricGrid->GridObjectRemovedEvent.Subscribe(
            [this](IGridObject* object) { RepaintArea(object->Area()); });
    }
    if (_placement) {
        _placementSubscription = _placement->PlacementSurfaceEvent.Subscribe([this](SurfaceType surface) {
            // Stored before the repaint, because GetCellColor reads it to choose between placement
            // colours and the normal ones. None brings the normal ones back.
            _buildableTileType = surface;
            RepaintAll();
        });
    }
    if (_expansions) {
        _expansionUnlockedSubscription = _expansions->ExpansionUnlockedEvent.Subscribe(
            [this](ExpansionBlock* block) { RepaintBlock(*block); });
        _canUnlockChangedSubscription = _expansions->ExpansionCanUnlockChangedEvent.Subscribe(
            [this](ExpansionBlock* block) { RepaintBlock(*block); });
    }
    // The subscriptions only report later changes, so the starting state is painted once here.
    RepaintAll();
}

Color GridColorManager::GetCellColor(int u, int v) const {
    const ExpansionBlock* block = _expansions ? _expansions->GetBlockForIndex(u, v) : nullptr;
    // A cell that belongs to no block is left unpainted, whatever its surface.
    if (!block) return GridOverlay::TransparentColor;
    const bool unlocked = block->Unlocked();
    // This matters while a placement surface is set: a cell whose object is still visible then
    // gets no placement colour. Without placement, GetOwnedLandColor leaves occupied cells
    // transparent anyway.
    if (IsometricGridView::TilesHidden() && unlocked) {
        const IGridObject* object = _isometricGrid ? _isometricGrid->FindGridObject(u, v) : nullptr;
        const IsometricGridView* view = _isometricGridView.Get();
        const GridObjectView* objectView = object && view ? view->GetGridObjectView(object) : nullptr;
        if (objectView && objectView->GetGameObject()->ActiveInHierarchy()) return GridOverlay::TransparentColor;
    }
    // Placement comes before the other two cases, so while it is active locked blocks lose their
    // expansion colour as well.
    if (_buildableTileType != SurfaceType::None) return GetBuildableColor(u, v, *block);
    if (unlocked) return GetOwnedLandColor(u, v);
    return GetExpansionColor(u, v, *block);
}

Color GridColorManager::GetBuildableColor(int u, int v, const ExpansionBlock& block) const {
    const SurfaceType s = _isometricGrid->GetSurfaceType(u, v);
    // AnyTypeOfLand is a group and never compared directly; other values must match the cell's
    // surface exactly.
    const bool suits = _buildableTileType == SurfaceType::AnyTypeOfLand ? EnumExtensions::IsLand(s)
                                                                          : s == _buildableTileType;
    if (!suits || !block.Unlocked()) return GridOverlay::TransparentColor;
    return Multiply(BuildableElementTypeColor(s), BuildableTileColor);
}

Color GridColorManager::GetOwnedLandColor(int u, int v) const {
    if (_isometricGrid->FindGridObject(u, v) || _isometricGrid->GetSurfaceType(u, v) == SurfaceType::None)
        return GridOverlay::TransparentColor;
    // Makes a chequered pattern of single cells: (3, 4) sums to 7 and is odd, its neighbour (4, 4)
    // is even.
    return (u + v) % 2 != 0 ? AvailableTileOddColor : AvailableTileEvenColor;
}

Color GridColorManager::GetExpansionColor(int u, int v, const ExpansionBlock& block) const {
    const SurfaceType s = _isometricGrid->GetSurfaceType(u, v);
    if (block.Unlocked() || !block.CanUnlock() || s <= SurfaceType::None) return GridOverlay::TransparentColor;
    // The parity is that of the block, not the cell, so a block has one tone and the chequers are
    // block-sized.
    const bool even = (block.U() + block.V()) % 2 == 0;
    return Multiply(ElementTypeColor(s), even ? AvailableExpansionEvenColor : AvailableExpansionOddColor);
}

void GridColorManager::Paint(int u, int v) {
    if (_gridOverlay) _gridOverlay->SetColor(u, v, GetCellColor(u, v));
}

void GridColorManager::RepaintAll() {
    if (!_isometricGrid) return;
    const GridSize size = _isometricGrid->Size();
    for (int v = 0; v < size.v; ++v)
        for (int u = 0; u < size.u; ++u) Paint(u, v);
}

void GridColorManager::RepaintBlock(const ExpansionBlock& block) {
    if (!_isometricGrid) return;
    // A block is given by its smallest corner and counts upwards: origin 8 with size 8 covers 8 to
    // 15.
    const GridIndex origin = block.Origin();
    const GridSize size = block.Size();
    for (int v = origin.v; v < origin.v + size.v; ++v)
        for (int u = origin.u; u < origin.u + size.u; ++u) Paint(u, v);
}

void GridColorManager::RepaintArea(const GridArea& area) {
    if (!_isometricGrid) return;
    // An area is named by its largest corner instead, so Indices does the counting: index 12 with
    // size 2 covers 11 and 12.
    for (const GridIndex& index : area.Indices()) Paint(index.u, index.v);
}

void GridColorManager::Unsubscribe() {
    _tilesHiddenSubscription.Reset();
    _gridObjectAddedSubscription.Reset();
    _gridObjectRemovedSubscription.Reset();
    _placementSubscription.Reset();
    _expansionUnlockedSubscription.Reset();
    _canUnlockChangedSubscription.Reset();
    // With the grid cleared, the three repaint methods return at once.
    _isometricGrid = nullptr;
    _placement = nullptr;
    _expansions = nullptr;
}

void GridColorManager::OnDestroy() { Unsubscribe(); }

}  // namespace Korv
