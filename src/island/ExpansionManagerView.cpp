/*
 * Turns a click on the island into a press of the expansion block under it. Initialize registers
 * the component with the island input and OnDestroy takes it out again. In between, a click goes
 * from world position to grid cell to block, and HandlePointerClick returns false as soon as one
 * of these steps finds nothing.
 */
#include "island/ExpansionManagerView.h"

#include <algorithm>

#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/IslandInput.h"
#include "island/IsometricGridView.h"

namespace Korv {

void ExpansionManagerView::Initialize(ExpansionManager* expansionManager, IsometricGridView* isometricGridView,
                                      IslandInput* islandInput) {
    _expansionManager = expansionManager;
    _isometricGridView = isometricGridView;
    _islandInput = islandInput;
    if (islandInput) islandInput->RegisterPointerHandler(this);
}

void ExpansionManagerView::OnDestroy() {
    if (IslandInput* input = _islandInput.Get()) input->UnregisterPointerHandler(this);
    _islandInput = nullptr;
}

bool ExpansionManagerView::HandlePointerClick(UI::PointerEventData& eventData) {
    IsometricGridView* gridView = _isometricGridView.Get();
    if (!gridView || !_expansionManager) return false;
    const GridIndex index = gridView->WorldPositionToGridIndex(eventData.pointerCurrentRaycast.worldPosition);
    ExpansionBlock* block = _expansionManager->GetBlockForIndex(index);
    if (block == nullptr) return false;
    // Lying in the block's square is not enough: the clicked cell itself must be among the block's
    // available ones.
    const auto& cells = block->AvailableIndices();
    if (std::find(cells.begin(), cells.end(), index) == cells.end()) return false;
    return block->OnPressed(nullptr);
}

}  // namespace Korv
