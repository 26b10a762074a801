/*
 * Walks the expansion blocks once and brings the scenery on each in line with its lock state:
 * unlocked blocks are cleared, locked ones are filled up to their amount. The kinds are grouped by
 * ground beforehand, so that filling a cell is a lookup of its surface type and a random pick. The
 * grid is the shared state: pieces already on it count towards the amount, so a block that has
 * enough gets no more.
 */
#include "island/SceneryManager.h"

#include <typeinfo>

#include "core/LumiLinq.h"
#include "core/Random.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/IsometricGrid.h"
#include "island/Scenery.h"
#include "island/SceneryProperties.h"

namespace Korv {

SceneryManager::SceneryManager(IsometricGrid& isometricGrid, Island* island,
                               ExpansionManager* expansionManager)
    : _isometricGrid(&isometricGrid), _island(island), _expansionManager(expansionManager) {}

// Null entries are dropped, and a surface without kinds gets no key, which AddScenery takes as
// nothing to place there.
GroupedSceneryProperties SceneryManager::GroupBySurfaceType(
    const std::vector<std::shared_ptr<SceneryProperties>>& allScenery) {
    GroupedSceneryProperties grouped;
    for (const auto& scenery : allScenery) {
        if (scenery) grouped[scenery->SurfaceType()].push_back(scenery);
    }
    return grouped;
}

void SceneryManager::PostInitialize(const GroupedSceneryProperties& groupedSceneryProperties) {
    if (_expansionManager == nullptr) return;
    for (const ExpansionBlock* block : _expansionManager->AllExpansionBlocks()) {
        if (block->Unlocked()) {
            RemoveScenery(*block);
        } else {
            AddScenery(*block, groupedSceneryProperties);
        }
    }
}

// The exact type comparison is enough because Scenery is final. A delay of 0 makes the view go at
// once instead of after a random wait.
void SceneryManager::RemoveScenery(const ExpansionBlock& block) {
    for (const GridIndex& index : block.AvailableIndices()) {
        IGridObject* object = _isometricGrid->FindGridObject(index);
        if (object != nullptr && typeid(*object) == typeid(Scenery)) static_cast<Scenery*>(object)->Destroy(0.0f);
    }
}

void SceneryManager::AddScenery(const ExpansionBlock& block, const GroupedSceneryProperties& groupedSceneryProperties) {
    if (block.SceneryAmount() < 1 || _island == nullptr) return;
    std::vector<GridIndex> cells = block.AvailableIndices();
    // The random order spreads the pieces over the block, since the filling loop stops as soon as
    // the amount is reached.
    LumiLinq::Shuffle(cells);
    int sceneryCount = 0;
    int availableTileCount = 0;
    for (const GridIndex& cell : cells) {
        IGridObject* object = _isometricGrid->FindGridObject(cell);
        if (object == nullptr) {
            ++availableTileCount;
        } else if (dynamic_cast<Scenery*>(object) != nullptr) {
            ++sceneryCount;
        }
    }
    const GridIndex origin = block.Origin();
    const GridSize size = block.Size();
    // A piece may only cover available cells of its own block: the tile
    // creation checks no expansion lock, so a piece reaching over the edge
    // would cover land of an unlocked neighbour.
    const auto fitsInBlock = [&](const GridIndex& farCorner, GridSize pieceSize) {
        // The given cell is the piece's highest corner and the piece extends towards lower
        // indices: a 2 by 2 piece at (5, 5) covers (4, 4) to (5, 5).
        for (int u = farCorner.u - pieceSize.u + 1; u <= farCorner.u; ++u) {
            for (int v = farCorner.v - pieceSize.v + 1; v <= farCorner.v; ++v) {
                if (u < origin.u || v < origin.v || u >= origin.u + size.u || v >= origin.v + size.v) return false;
                // The bounds test comes first so that the surface is read for cells inside the
                // grid only.
                if (!_isometricGrid->IsWithinBounds(u, v) || _isometricGrid->GetSurfaceType(u, v) == SurfaceType::None)
                    return false;
            }
        }
        return true;
    };
    // Each cell is tried at most once, so a block can end with fewer pieces than its amount.
    for (const GridIndex& cell : cells) {
        if (sceneryCount >= block.SceneryAmount() || availableTileCount <= 0) break;
        const auto kinds = groupedSceneryProperties.find(_isometricGrid->GetSurfaceType(cell));
        if (kinds == groupedSceneryProperties.end() || kinds->second.empty()) continue;
        const std::shared_ptr<const SceneryProperties> kind = LumiLinq::PickRandom(kinds->second);
        if (!fitsInBlock(cell, kind->Size())) continue;
        auto scenery = _island->CreateGridTileAs<Scenery>(kind, cell);
        if (!scenery) continue;
        if (kind->CanMirror() && Random::Value() >= 0.5f) scenery->Flip(true);
        ++sceneryCount;
        availableTileCount -= kind->Size().u * kind->Size().v;
    }
}

}  // namespace Korv
