/*
 * Lays an island's expansion blocks out in a rectangular array, answers questions about them by
 * block or grid index, and passes changes in one block on to those beside it. The constructor
 * builds the blocks and listens to their events; PostInitialize must follow, since a block's state
 * depends on neighbours that may not exist before. When a block is unlocked, the handler adjusts
 * the gold counter, updates the neighbours, clears the scenery and only then tells the outside.
 */
#include "island/ExpansionManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/LumiLinq.h"
#include "core/StringFormat.h"
#include "core/services/StorageController.h"
#include "island/ExpansionChestProperties.h"
#include "island/ExpansionSign.h"
#include "island/ExpansionSignProperties.h"
#include "island/IsometricGrid.h"
#include "island/Scenery.h"

namespace Korv {

ExpansionManager::ExpansionManager(StorageDictionary storage, Multipliers* multipliers, const IslandSetup& islandSetup,
                                   IsometricGrid& isometricGrid, ExpansionCostManager* expansionCostManager,
                                   Properties& properties, Island* island, GameStats* gameStats,
                                   GameEventSequenceManager* gameEventSequenceManager, PopupManager* popupManager,
                                   LiveOpsEventQueryManager* liveOpsEventQueryManager)
    : _isometricGrid(&isometricGrid) {
    const auto& expansions = islandSetup.Expansions();
    for (const IslandSetupExpansion& expansion : expansions) {
        // Indices start at 0, so a highest x of 2 means 3 blocks along u.
        _blocksU = std::max(_blocksU, expansion.Index().x + 1);
        _blocksV = std::max(_blocksV, expansion.Index().y + 1);
    }
    const GridSize gridSize = isometricGrid.Size();
    // A grid too small for the blocks is only logged; the blocks are built all the same.
    if (gridSize.u < BlockSizeU * _blocksU || gridSize.v < BlockSizeV * _blocksV) {
        Log::Warning(Fmt("Grid size mismatch: {0} x {1} > {2} or {3} x {4} > {5}", _blocksU, BlockSizeU, gridSize.u,
                         _blocksV, BlockSizeV, gridSize.v));
    }
    auto signProperties = properties.GetProperties<ExpansionSignProperties>("BuySign");
    auto chestProperties = properties.GetProperties<ExpansionChestProperties>("ExpansionChest");
    // The array covers the full rectangle, so positions the setup does not name stay null and must
    // be checked for.
    _blocks.resize(static_cast<std::size_t>(_blocksU) * static_cast<std::size_t>(_blocksV));
    for (const IslandSetupExpansion& expansion : expansions) {
        const int u = expansion.Index().x;
        const int v = expansion.Index().y;
        // A negative index would address a slot outside the array.
        if (u < 0 || v < 0) {
            Log::Error(Fmt("Expansion block ({0},{1}) lies outside the block grid; it is skipped.", u, v));
            continue;
        }
        auto block = std::make_unique<ExpansionBlock>(
            storage.GetStorageDict(Fmt("({0},{1})", u, v)), multipliers, isometricGrid, expansionCostManager,
            island, liveOpsEventQueryManager, expansion, GridIndex(BlockSizeU * u, BlockSizeV * v),
            GridSize(BlockSizeU, BlockSizeV), signProperties, chestProperties, gameStats, gameEventSequenceManager,
            popupManager, islandSetup.Island());
        block->CanUnlockChangedEvent.Add(
            [this](ExpansionBlock* b, bool canUnlock) { OnCanUnlockChanged(b, canUnlock); }, this);
        block->UnlockedEvent.Add([this](ExpansionBlock* b, const Currency& price) { OnUnlocked(b, price); }, this);
        // Blocks are stored column by column along v: with 3 x 2 blocks, (2,1) lands in slot 2 * 2
        // + 1 = 5, the last of six. GetBlock uses the same formula, and the two must change
        // together.
        _blocks[static_cast<std::size_t>(u * _blocksV + v)] = std::move(block);
    }
}

ExpansionManager::~ExpansionManager() = default;

// Kept in the game's root storage, not in the island's, so all managers share one counter. It
// starts at 0.
int ExpansionManager::GoldCostCounter() { return StorageController::GameRoot().Get<int>(GoldCostCounterKey, 0); }
void ExpansionManager::SetGoldCostCounter(int value) { StorageController::GameRoot().Set(GoldCostCounterKey, value); }

void ExpansionManager::PostInitialize() {
    for (ExpansionBlock* block : AllExpansionBlocks()) block->UpdateBlock(AreNeighboursUnlocked(*block));
}

// Leaves out the empty positions, so callers need no null check. The manager keeps ownership of
// the blocks.
std::vector<ExpansionBlock*> ExpansionManager::AllExpansionBlocks() const {
    std::vector<ExpansionBlock*> blocks;
    blocks.reserve(_blocks.size());
    for (const auto& block : _blocks) {
        if (block) blocks.push_back(block.get());
    }
    return blocks;
}

ExpansionBlock* ExpansionManager::GetBlock(int u, int v) const {
    if (u < 0 || u >= _blocksU || v < 0 || v >= _blocksV) return nullptr;
    return _blocks[static_cast<std::size_t>(u * _blocksV + v)].get();
}

// The range is checked before dividing because integer division rounds toward zero: a cell at -1
// would otherwise count as part of block 0.
ExpansionBlock* ExpansionManager::GetBlockForIndex(int u, int v) const {
    if (u < 0 || u >= BlockSizeU * _blocksU || v < 0 || v >= BlockSizeV * _blocksV) return nullptr;
    return GetBlock(u / BlockSizeU, v / BlockSizeV);
}

// A cell outside the block rectangle or on a position without a block counts as locked. An area
// without cells passes.
bool ExpansionManager::IsAreaUnlocked(const GridArea& area) const {
    for (const GridIndex index : area.Indices()) {
        const ExpansionBlock* block = GetBlockForIndex(index);
        if (block == nullptr || !block->Unlocked()) return false;
    }
    return true;
}

bool ExpansionManager::ContainsUnlockedSurfaceType(SurfaceType surfaceType) const {
    for (const ExpansionBlock* block : AllExpansionBlocks()) {
        if (block->Unlocked() && block->ContainsSurfaceType(surfaceType)) return true;
    }
    return false;
}

int ExpansionManager::GetLockedExpansionCount() const {
    int count = 0;
    for (const ExpansionBlock* block : AllExpansionBlocks()) count += block->Unlocked() ? 0 : 1;
    return count;
}

int ExpansionManager::NumberOfUnlockedElements() const {
    int count = 0;
    for (const ExpansionBlock* block : AllExpansionBlocks()) count += block->NumberOfUnlockedElements();
    return count;
}

int ExpansionManager::NumberOfUsedElements() const {
    int count = 0;
    for (const ExpansionBlock* block : AllExpansionBlocks()) count += block->NumberOfUsedElements();
    return count;
}

// Returns null when no block can be unlocked. Squared distances are enough for comparing and spare
// the root; on a tie the block listed first stays.
ExpansionBlock* ExpansionManager::GetClosestExpansionBlock(float closeObjectPositionU,
                                                           float closeObjectPositionV) const {
    ExpansionBlock* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (ExpansionBlock* block : AllExpansionBlocks()) {
        if (!block->CanUnlock()) continue;
        // A buyable block whose sign found no place is measured by its own square.
        const ExpansionSign* sign = block->BuySign();
        // The fallback area is given the block's last cell, not its origin: with origin 8 and size
        // 4 that is 11.
        const GridPoint center = sign ? sign->Area().Center()
                                      : GridArea(GridIndex(block->Origin().u + block->Size().u - 1,
                                                           block->Origin().v + block->Size().v - 1),
                                                 block->Size())
                                            .Center();
        const float du = center.U - closeObjectPositionU;
        const float dv = center.V - closeObjectPositionV;
        const float distance = du * du + dv * dv;
        // The null test makes sure the first candidate is taken whatever its distance.
        if (closest == nullptr || distance < best) {
            closest = block;
            best = distance;
        }
    }
    return closest;
}

void ExpansionManager::Serialize() const {
    for (const ExpansionBlock* block : AllExpansionBlocks()) block->Serialize();
}

// Only blocks sharing an edge count, not diagonal ones. GetBlock yields null past the border and
// for empty positions, so a corner block has at most two neighbours.
std::vector<ExpansionBlock*> ExpansionManager::Neighbours(const ExpansionBlock& block) const {
    std::vector<ExpansionBlock*> neighbours;
    const int u = block.U();
    const int v = block.V();
    for (ExpansionBlock* n : {GetBlock(u + 1, v), GetBlock(u - 1, v), GetBlock(u, v + 1), GetBlock(u, v - 1)}) {
        if (n) neighbours.push_back(n);
    }
    return neighbours;
}

// One unlocked neighbour is enough, despite the plural in the name.
bool ExpansionManager::AreNeighboursUnlocked(const ExpansionBlock& block) const {
    for (const ExpansionBlock* n : Neighbours(block)) {
        if (n->Unlocked()) return true;
    }
    return false;
}

void ExpansionManager::UpdateNeighbours(const ExpansionBlock& block) {
    for (ExpansionBlock* n : Neighbours(block)) n->UpdateBlock(AreNeighboursUnlocked(*n));
}

// The set is updated before the event is passed on, so listeners find it current.
void ExpansionManager::OnCanUnlockChanged(ExpansionBlock* block, bool canUnlock) {
    if (canUnlock) {
        _unlockableBlocks.insert(block);
    } else {
        _unlockableBlocks.erase(block);
    }
    FireExpansionCanUnlockChangedEvent(block);
}

void ExpansionManager::OnUnlocked(ExpansionBlock* block, const Currency& price) {
    const int counter = GoldCostCounter();
    // A purchase for at least 1 gold raises the counter, and anything else, a gold price below 1
    // included, lowers it. The floor of -3 applies only when raising: 0 becomes 1, but -6 becomes
    // -3 and not -5. Lowering has no limit.
    if (price.IsMatchingName("Gold") && price.Value >= 1) {
        SetGoldCostCounter(std::max(-3, counter + 1));
    } else {
        SetGoldCostCounter(counter - 1);
    }
    _unlockableBlocks.erase(block);
    UpdateNeighbours(*block);
    RemoveScenery(*block);
    // Fired last, so listeners see the neighbours already updated and the scenery's removal under
    // way.
    FireExpansionUnlocked(block);
}

void ExpansionManager::RemoveScenery(const ExpansionBlock& block) {
    // A piece covering several cells is listed once, so it is destroyed once.
    std::vector<Scenery*> scenery;
    for (const GridIndex& index : block.AvailableIndices()) {
        // An empty cell or an object of another kind gives null here and is left alone.
        auto* piece = dynamic_cast<Scenery*>(_isometricGrid->FindGridObject(index));
        if (piece && std::find(scenery.begin(), scenery.end(), piece) == scenery.end()) scenery.push_back(piece);
    }
    LumiLinq::Shuffle(scenery);
    const float n = static_cast<float>(scenery.size());
    for (std::size_t i = 0; i < scenery.size(); ++i) {
        // The values are spread evenly in shuffled order: four pieces get 0, 1/4, 1/2 and 3/4 of
        // DestroyDuration. With no scenery the loop does not run, so the division by n never meets
        // a zero.
        scenery[i]->Destroy(DestroyDuration / n * static_cast<float>(i));
    }
}

}  // namespace Korv
