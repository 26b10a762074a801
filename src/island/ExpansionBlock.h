/*
 * Declares a block that sits between saved data, the island's grid and the shop side. An owner
 * constructs it with its storage, calls UpdateBlock whenever the neighbours may have changed,
 * passes presses and purchases on to it, and collects its data through Serialize. What was saved
 * outlives the object, while buyability is worked out anew, so a freshly made block cannot be
 * bought until UpdateBlock has run. Two events report changes to the outside.
 */
#pragma once
// One 8 × 8 block of land the player buys: locked, buyable (with a buy
// sign) or unlocked; its chest; and its cash and gold price, computed the
// first time either is read and frozen from then on.
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "economy/ModifiableCurrency.h"
#include "island/GridIndex.h"
#include "island/GridSize.h"
#include "island/types/IslandId.h"
#include "island/types/IslandSetup.h"
#include "island/types/SurfaceType.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class ExpansionChest;
class ExpansionChestProperties;
class ExpansionCostManager;
class ExpansionSign;
class ExpansionSignProperties;
class GameEventSequenceManager;
class GameStats;
class GridTileProperties;
class Island;
class IsometricGrid;
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;
class Multipliers;
class PopupManager;

class ExpansionBlock {
public:
    // These names are the saved format. After a rename, existing data under the old name would
    // read as missing: an unlocked block would come back locked.
    static constexpr const char* UnlockedKey = "Unlocked";
    static constexpr const char* BuySignIndexKey = "BuySignIndex";
    static constexpr const char* ChestIndexKey = "ChestIndex";
    static constexpr const char* PlacedChestKey = "PlacedChest";
    static constexpr const char* CashPriceKey = "CashPrice";
    static constexpr const char* InstantPriceKey = "InstantPrice";

    // The grid is required and must outlive the block. The other collaborators passed as raw
    // pointers are checked for null before use, so a block also works without them, for instance
    // without statistics or popups.
    ExpansionBlock(StorageDictionary storage, Multipliers* multipliers, IsometricGrid& isometricGrid,
                   ExpansionCostManager* expansionCostManager, Island* island,
                   LiveOpsEventQueryManager* liveOpsEventQueryManager, const IslandSetupExpansion& expansion,
                   GridIndex origin, GridSize size, std::shared_ptr<const ExpansionSignProperties> expansionSignProperties,
                   std::shared_ptr<const ExpansionChestProperties> expansionChestProperties, GameStats* gameStats,
                   GameEventSequenceManager* gameEventSequenceManager, PopupManager* popupManager, IslandId islandId);
    // Events and popup requests hand out the address of the block, so a copy would be a different
    // block to whoever holds it.
    ExpansionBlock(const ExpansionBlock&) = delete;
    ExpansionBlock& operator=(const ExpansionBlock&) = delete;

    bool Unlocked() const;
    // Writes the flag and nothing else: no event, no sign update and no change to CanUnlock.
    // Unlock does the full step.
    void SetUnlocked(bool unlocked);
    // The result of the last UpdateBlock or Unlock, not a fresh check of the neighbours.
    bool CanUnlock() const { return _canUnlock; }
    int U() const { return _u; }
    int V() const { return _v; }
    GridIndex Origin() const { return _origin; }
    GridSize Size() const { return _size; }
    int SceneryAmount() const { return _sceneryAmount; }
    const std::vector<GridIndex>& AvailableIndices() const { return _availableIndices; }
    LiveOpsEventQuery* ExpansionSaleQuery() const { return _expansionSaleQuery; }

    // Not const, since the first read may compute the price and ask the cost manager for a cost.
    ModifiableCurrency& CashPrice();
    ModifiableCurrency& GoldPrice();

    // Also not const: the lookup refreshes the weak pointer and may remove a stale stored index.
    ExpansionSign* BuySign();
    void SetBuySign(const std::shared_ptr<ExpansionSign>& sign);
    ExpansionChest* Chest();
    void SetChest(const std::shared_ptr<ExpansionChest>& chest);
    bool PlacedChest() const;

    int NumberOfUnlockedElements() const;
    int NumberOfUsedElements() const;
    bool ContainsSurfaceType(SurfaceType surfaceType) const;

    // May be called repeatedly: the event fires only when buyability changes, but a missing sign
    // or chest is tried again each time.
    void UpdateBlock(bool areNeighboursUnlocked);
    // A free unlock passes Currency::Invalid.
    bool Unlock(const Currency& spent);
    // Asks for the buy popup while the block is buyable.
    bool OnPressed(const PopupSequencePtr& popupSequence);
    StorageDictionary Serialize() const;
    std::string ToString() const;

    // The cells sorted by squared distance to the centre of their bounds.
    static void SortByDistanceToCenter(std::vector<GridIndex>& indices);

    // Carries the currency spent, which is invalid for a free unlock, so listeners should check it
    // before using the amount.
    Event<ExpansionBlock*, Currency> UnlockedEvent;
    Event<ExpansionBlock*, bool> CanUnlockChangedEvent;
    void FireUnlockedEvent(const Currency& price) { UnlockedEvent.Fire(this, price); }
    void FireCanUnlockChangedEvent(bool canUnlock) { CanUnlockChangedEvent.Fire(this, canUnlock); }

private:
    void CalculatePrice();
    void UpdateBuySign();
    void UpdateExpansionChest();
    // Clears scenery under the footprint; null when another object stands
    // there or the island refuses the area.
    template <typename T>
    std::shared_ptr<T> TryPlace(const std::shared_ptr<const GridTileProperties>& properties, GridIndex index);
    std::unique_ptr<ModifiableCurrency> LoadPrice(const char* key, int discountType) const;
    ModifiableCurrency::Effectors SaleEffectors(int discountType) const;

    StorageDictionary _storage;
    // The raw pointers from here on are borrowed; the block never deletes them.
    Multipliers* _multipliers;
    IsometricGrid* _isometricGrid;
    ExpansionCostManager* _expansionCostManager;
    Island* _island;
    GameStats* _gameStats;
    GameEventSequenceManager* _gameEventSequenceManager;
    std::shared_ptr<const ExpansionSignProperties> _expansionSignProperties;
    std::shared_ptr<const ExpansionChestProperties> _expansionChestProperties;
    PopupManager* _popupManager;
    LiveOpsEventQueryManager* _liveOpsEventQueryManager;
    // The first flag unlocks without regard to neighbours, the second as soon as the neighbours
    // allow it. Both unlocks are free.
    bool _initiallyUnlocked;
    bool _automaticUnlock;
    bool _shouldPlaceChest;
    IslandId _islandId;
    // Weak: the island owns its tiles, and a sign or chest may leave the grid.
    std::weak_ptr<ExpansionSign> _buySign;
    std::weak_ptr<ExpansionChest> _chest;
    // Equals the size of _availableIndices. Zero means a block without land, whose prices are both
    // 0.
    int _availableElements = 0;
    // Null until loaded or computed; Serialize relies on this to tell a fixed price from one not
    // yet read.
    std::unique_ptr<ModifiableCurrency> _cashPrice;
    std::unique_ptr<ModifiableCurrency> _goldPrice;
    LiveOpsEventQuery* _expansionSaleQuery = nullptr;
    int _u;
    int _v;
    GridIndex _origin;
    GridSize _size;
    int _sceneryAmount;
    // Not saved. Starting at false makes the first UpdateBlock of a buyable block count as a
    // change, which fires the event and starts a free unlock.
    bool _canUnlock = false;
    std::vector<GridIndex> _availableIndices;
};

}  // namespace Korv
