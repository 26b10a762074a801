#pragma once
// The expansion blocks of one island: built from the layout, made buyable
// next to unlocked land (unlocking free blocks in a cascade), the game-wide
// gold-cost counter, and the queries other parts ask about land.
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "island/ExpansionBlock.h"
#include "island/GridArea.h"
#include "island/GridIndex.h"
#include "island/types/IslandSetup.h"

namespace Korv {

class Properties;

class ExpansionManager {
public:
    static constexpr const char* GoldCostCounterKey = "ExpansionsGoldCostCounter";
    static constexpr int BlockSizeU = 8;
    static constexpr int BlockSizeV = 8;
    static constexpr float DestroyDuration = 1.0f;

    ExpansionManager(StorageDictionary storage, Multipliers* multipliers, const IslandSetup& islandSetup,
                     IsometricGrid& isometricGrid, ExpansionCostManager* expansionCostManager, Properties& properties,
                     Island* island, GameStats* gameStats,
                     GameEventSequenceManager* gameEventSequenceManager, PopupManager* popupManager,
                     LiveOpsEventQueryManager* liveOpsEventQueryManager);
    ~ExpansionManager();
    ExpansionManager(const ExpansionManager&) = delete;
    ExpansionManager& operator=(const ExpansionManager&) = delete;

    void PostInitialize();

    // Block column by block column, rows inside.
    std::vector<ExpansionBlock*> AllExpansionBlocks() const;
    ExpansionBlock* GetBlock(int u, int v) const;
    ExpansionBlock* GetBlockForIndex(int u, int v) const;
    ExpansionBlock* GetBlockForIndex(const GridIndex& index) const { return GetBlockForIndex(index.u, index.v); }
    static GridIndex GetExpansionIndex(int u, int v) { return GridIndex(u / BlockSizeU, v / BlockSizeV); }

    bool IsAreaUnlocked(const GridArea& area) const;
    bool ContainsUnlockedSurfaceType(SurfaceType surfaceType) const;
    int GetLockedExpansionCount() const;
    bool HaveExpansionsLeft() const { return !_unlockableBlocks.empty(); }
    int NumberOfUnlockedElements() const;
    int NumberOfUsedElements() const;
    // The buyable block nearest the point, by its sign (or, without one,
    // by the centre of its square); null when none is buyable.
    ExpansionBlock* GetClosestExpansionBlock(float closeObjectPositionU, float closeObjectPositionV) const;

    void Serialize() const;

    // Shared by every island, kept in the game root.
    static int GoldCostCounter();
    static void SetGoldCostCounter(int value);

    Event<ExpansionBlock*> ExpansionUnlockedEvent;
    Event<ExpansionBlock*> ExpansionCanUnlockChangedEvent;
    void FireExpansionUnlocked(ExpansionBlock* block) { ExpansionUnlockedEvent.Fire(block); }
    void FireExpansionCanUnlockChangedEvent(ExpansionBlock* block) { ExpansionCanUnlockChangedEvent.Fire(block); }

private:
    bool AreNeighboursUnlocked(const ExpansionBlock& block) const;
    std::vector<ExpansionBlock*> Neighbours(const ExpansionBlock& block) const;
    void UpdateNeighbours(const ExpansionBlock& block);
    void OnCanUnlockChanged(ExpansionBlock* block, bool canUnlock);
    void OnUnlocked(ExpansionBlock* block, const Currency& price);
    void RemoveScenery(const ExpansionBlock& block);

    IsometricGrid* _isometricGrid;
    int _blocksU = 0;
    int _blocksV = 0;
    // [u * _blocksV + v]; empty slots stay null.
    std::vector<std::unique_ptr<ExpansionBlock>> _blocks;
    std::unordered_set<ExpansionBlock*> _unlockableBlocks;
};

}  // namespace Korv
