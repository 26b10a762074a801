/*
 * Keeps a block's saved state, its sign and chest on the grid, and its prices in step. UpdateBlock
 * is the driver: told whether neighbours are unlocked, it works out whether the block can be
 * bought, fires the change, unlocks free blocks, and then places or removes the sign and places
 * the chest. Unlock finishes a purchase or a free unlock and tells listeners last. Flags and tile
 * positions go into storage when they change, while prices are written only by Serialize. Signs
 * and chests are held weakly and found again on the grid through their stored index.
 */
#include "island/ExpansionBlock.h"

#include <algorithm>
#include <utility>

#include "analytics/GameEventSequenceManager.h"
#include "core/Log.h"
#include "core/LumiLinq.h"
#include "core/StringFormat.h"
#include "core/storage/KeptAside.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "island/BuyExpansionPopupRequest.h"
#include "island/ExpansionChest.h"
#include "island/ExpansionCostManager.h"
#include "island/ExpansionManager.h"
#include "island/ExpansionPrice.h"
#include "island/ExpansionSign.h"
#include "island/Island.h"
#include "island/IsometricGrid.h"
#include "island/Scenery.h"
#include "liveops/ExpansionSaleCurrencyModificationEffector.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

ExpansionBlock::ExpansionBlock(StorageDictionary storage, Multipliers* multipliers, IsometricGrid& isometricGrid,
                               ExpansionCostManager* expansionCostManager, Island* island,
                               LiveOpsEventQueryManager* liveOpsEventQueryManager,
                               const IslandSetupExpansion& expansion, GridIndex origin, GridSize size,
                               std::shared_ptr<const ExpansionSignProperties> expansionSignProperties,
                               std::shared_ptr<const ExpansionChestProperties> expansionChestProperties,
                               GameStats* gameStats, GameEventSequenceManager* gameEventSequenceManager,
                               PopupManager* popupManager, IslandId islandId)
    : _storage(std::move(storage)),
      _multipliers(multipliers),
      _isometricGrid(&isometricGrid),
      _expansionCostManager(expansionCostManager),
      _island(island),
      _gameStats(gameStats),
      _gameEventSequenceManager(gameEventSequenceManager),
      _expansionSignProperties(std::move(expansionSignProperties)),
      _expansionChestProperties(std::move(expansionChestProperties)),
      _popupManager(popupManager),
      _liveOpsEventQueryManager(liveOpsEventQueryManager),
      _initiallyUnlocked(expansion.InitiallyUnlocked()),
      _automaticUnlock(expansion.AutomaticallyUnlocked()),
      _shouldPlaceChest(expansion.HasExpansionChest()),
      _islandId(islandId),
      _u(expansion.Index().x),
      _v(expansion.Index().y),
      _origin(origin),
      _size(size),
      _sceneryAmount(expansion.SceneryItemCount()) {
    // The block reads its flags whenever asked: a value of the wrong kind is
    // kept aside once here, so every later read finds the right kind or none.
    for (const char* key : {UnlockedKey, PlacedChestKey})
        KeptAside::ReadOrKeepAside(_storage, key, [&] { (void)_storage.Get<bool>(key, false); });
    // A trial parse: a position that cannot be read as a GridIndex is dealt with here, before
    // BuySign or Chest builds one from the same key.
    for (const char* key : {BuySignIndexKey, ChestIndexKey})
        KeptAside::ReadOrKeepAside(_storage, key, [&] {
            if (_storage.Contains(key)) (void)GridIndex(_storage.GetStorageDict(key));
        });
    // A price found in storage is taken as it is. With none stored the pointer stays null, and the
    // first call to CashPrice or GoldPrice computes it.
    _cashPrice = KeptAside::ReadOrKeepAside(
        _storage, CashPriceKey, [&] { return LoadPrice(CashPriceKey, static_cast<int>(ExpansionDiscountType::Cash)); });
    _goldPrice = KeptAside::ReadOrKeepAside(_storage, InstantPriceKey, [&] {
        return LoadPrice(InstantPriceKey, static_cast<int>(ExpansionDiscountType::Gold));
    });
    if (_liveOpsEventQueryManager) _expansionSaleQuery = &_liveOpsEventQueryManager->GetQuery(LiveOpsEventType::Expansion);
    // Collects the cells inside the grid that have a surface. The list is made once, so the price,
    // the sign and the chest work from the land as it was at construction, whereas
    // NumberOfUnlockedElements reads the grid afresh.
    for (int u = _origin.u; u < _origin.u + _size.u; ++u) {
        for (int v = _origin.v; v < _origin.v + _size.v; ++v) {
            if (_isometricGrid->IsWithinBounds(u, v) && _isometricGrid->GetSurfaceType(u, v) != SurfaceType::None) {
                _availableIndices.emplace_back(u, v);
            }
        }
    }
    _availableElements = static_cast<int>(_availableIndices.size());
}

// Storage is the only place this flag lives, so there is no member to keep in step; a block with
// no entry counts as locked.
bool ExpansionBlock::Unlocked() const { return _storage.Get<bool>(UnlockedKey, false); }
void ExpansionBlock::SetUnlocked(bool unlocked) { _storage.Set(UnlockedKey, unlocked); }
bool ExpansionBlock::PlacedChest() const { return _storage.Get<bool>(PlacedChestKey, false); }

// Ties a price to the sale events of its own discount type. Without a query manager the price
// simply has no effectors.
ModifiableCurrency::Effectors ExpansionBlock::SaleEffectors(int discountType) const {
    if (!_liveOpsEventQueryManager) return {};
    return {std::make_shared<const ExpansionSaleCurrencyModificationEffector>(
        *_liveOpsEventQueryManager, static_cast<ExpansionDiscountType>(discountType))};
}

// The sale effectors are handed in anew on loading, so a stored price is tied to the current query
// manager like a freshly computed one. Null means that nothing was stored.
std::unique_ptr<ModifiableCurrency> ExpansionBlock::LoadPrice(const char* key, int discountType) const {
    if (!_storage.Contains(key)) return nullptr;
    return std::make_unique<ModifiableCurrency>(_storage.GetStorageDict(key), SaleEffectors(discountType));
}

ModifiableCurrency& ExpansionBlock::CashPrice() {
    // CalculatePrice sets both prices in one go, so the first read of a new block's cash price
    // fixes its gold price as well, and the other way round.
    if (!_cashPrice) CalculatePrice();
    return *_cashPrice;
}

ModifiableCurrency& ExpansionBlock::GoldPrice() {
    if (!_goldPrice) CalculatePrice();
    return *_goldPrice;
}

void ExpansionBlock::CalculatePrice() {
    if (_availableElements == 0) {
        // Nothing to buy: no cost entry is taken.
        _cashPrice = std::make_unique<ModifiableCurrency>(Currency::CashCurrency(0), ModifiableCurrency::Effectors{});
        _goldPrice = std::make_unique<ModifiableCurrency>(Currency::GoldCurrency(0), ModifiableCurrency::Effectors{});
        return;
    }
    const std::int64_t cashCost = _expansionCostManager ? _expansionCostManager->GetCashCost() : 0;
    const Decimal multiplier =
        _multipliers ? _multipliers->GetMultiplier(MultiplierType::ExpansionCashCost) : Decimal(1);
    // The formula gets the cells with land and the cells in the whole block: an 8 × 8 block with
    // 40 land cells passes 40 and 64.
    const ExpansionPriceAmounts amounts = ExpansionPrice::Calculate(
        _availableElements, _size.u * _size.v, cashCost, multiplier, ExpansionManager::GoldCostCounter());
    _cashPrice = std::make_unique<ModifiableCurrency>(Currency::CashCurrency(amounts.cash),
                                                      SaleEffectors(static_cast<int>(ExpansionDiscountType::Cash)));
    _goldPrice = std::make_unique<ModifiableCurrency>(Currency::GoldCurrency(amounts.gold),
                                                      SaleEffectors(static_cast<int>(ExpansionDiscountType::Gold)));
}

// Answers from the weak pointer while that sign is still on the grid, and otherwise looks at the
// stored index. The second way is how a sign is found again after loading, when the pointer starts
// out empty. The raw pointer returned does not keep the sign alive.
ExpansionSign* ExpansionBlock::BuySign() {
    auto sign = _buySign.lock();
    if (sign && _isometricGrid->ContainsGridObject(*sign)) return sign.get();
    _buySign.reset();
    if (!_storage.Contains(BuySignIndexKey)) return nullptr;
    const GridIndex index(_storage.GetStorageDict(BuySignIndexKey));
    if (!_isometricGrid->IsWithinBounds(index)) return nullptr;
    std::shared_ptr<ExpansionSign> found;
    // The cell may be empty or hold another kind of object by now; the cast then gives null and no
    // sign is found.
    if (auto* onGrid = dynamic_cast<ExpansionSign*>(_isometricGrid->FindGridObject(index))) {
        found = std::static_pointer_cast<ExpansionSign>(onGrid->shared_from_this());
    }
    // A sign that is gone also takes its key.
    SetBuySign(found);
    return found.get();
}

// Pointer and stored index change together; a null sign clears both, so a later BuySign finds
// nothing to look up.
void ExpansionBlock::SetBuySign(const std::shared_ptr<ExpansionSign>& sign) {
    _buySign = sign;
    if (sign) {
        _storage.Set(BuySignIndexKey, sign->Area().Index);
    } else {
        _storage.Remove(BuySignIndexKey);
    }
}

// Works like BuySign, except that the stored index stays when no chest stands there any more. The
// lookup then gives null on each call.
ExpansionChest* ExpansionBlock::Chest() {
    auto chest = _chest.lock();
    if (chest && _isometricGrid->ContainsGridObject(*chest)) return chest.get();
    _chest.reset();
    if (!_storage.Contains(ChestIndexKey)) return nullptr;
    const GridIndex index(_storage.GetStorageDict(ChestIndexKey));
    if (!_isometricGrid->IsWithinBounds(index)) return nullptr;
    auto* onGrid = dynamic_cast<ExpansionChest*>(_isometricGrid->FindGridObject(index));
    if (!onGrid) return nullptr;
    _chest = std::static_pointer_cast<ExpansionChest>(onGrid->shared_from_this());
    return onGrid;
}

void ExpansionBlock::SetChest(const std::shared_ptr<ExpansionChest>& chest) {
    _chest = chest;
    // A null chest empties the pointer only; the stored index is left alone.
    if (chest) _storage.Set(ChestIndexKey, chest->Area().Index);
}

int ExpansionBlock::NumberOfUnlockedElements() const {
    int count = 0;
    for (int u = _origin.u; u < _origin.u + _size.u; ++u) {
        for (int v = _origin.v; v < _origin.v + _size.v; ++v) {
            if (_isometricGrid->IsWithinBounds(u, v) && _isometricGrid->GetSurfaceType(u, v) != SurfaceType::None) {
                ++count;
            }
        }
    }
    return count;
}

// Counts occupied cells rather than objects, whatever kind of object stands there.
int ExpansionBlock::NumberOfUsedElements() const {
    int count = 0;
    for (int u = _origin.u; u < _origin.u + _size.u; ++u) {
        for (int v = _origin.v; v < _origin.v + _size.v; ++v) {
            if (_isometricGrid->ContainsGridObject(u, v)) ++count;
        }
    }
    return count;
}

bool ExpansionBlock::ContainsSurfaceType(SurfaceType surfaceType) const {
    for (int u = _origin.u; u < _origin.u + _size.u; ++u) {
        for (int v = _origin.v; v < _origin.v + _size.v; ++v) {
            if (_isometricGrid->IsWithinBounds(u, v) && _isometricGrid->GetSurfaceType(u, v) == surfaceType) {
                return true;
            }
        }
    }
    return false;
}

void ExpansionBlock::UpdateBlock(bool areNeighboursUnlocked) {
    // An initially unlocked block needs no unlocked neighbour, whereas an automatic one does. Once
    // unlocked, a block can never become buyable here again.
    const bool canUnlock = !Unlocked() && (areNeighboursUnlocked || _initiallyUnlocked);
    if (canUnlock != _canUnlock) {
        _canUnlock = canUnlock;
        FireCanUnlockChangedEvent(canUnlock);
        // Unlock relies on the _canUnlock set just above. Example: a new initially unlocked block
        // goes from false to true, fires the event and is unlocked for free in the same call.
        if (_automaticUnlock || _initiallyUnlocked) Unlock(Currency::Invalid);
    }
    UpdateBuySign();
    // Comes after the unlocking, because a chest may stand on a block that is buyable or already
    // unlocked, but not on one still out of reach.
    UpdateExpansionChest();
}

bool ExpansionBlock::Unlock(const Currency& spent) {
    const bool unlocked = Unlocked();
    // Refuses a second unlock, so a purchase is neither logged nor counted twice. The caller
    // learns of it through the false result.
    if (unlocked || !_canUnlock) {
        Log::Warning(Fmt("Unlocked || !CanUnlock  ({0} {1})", BoolText(unlocked), BoolText(_canUnlock)));
        return false;
    }
    SetUnlocked(true);
    // Cleared directly, without CanUnlockChangedEvent. The next UpdateBlock sees no change either,
    // so listeners learn of this step from UnlockedEvent.
    _canUnlock = false;
    // Free unlocks carry an invalid currency and stay out of the purchase log and statistics.
    if (spent.IsValid()) {
        if (_gameEventSequenceManager) _gameEventSequenceManager->LogExpansionBought(_origin.u, _origin.v, _islandId);
        if (_gameStats) _gameStats->ExpansionsPurchased(spent);
    }
    UpdateBuySign();
    // Fired last, so that listeners find the flag stored and the sign already removed.
    FireUnlockedEvent(spent);
    return true;
}

void ExpansionBlock::SortByDistanceToCenter(std::vector<GridIndex>& indices) {
    if (indices.empty()) return;
    int minU = indices[0].u, maxU = indices[0].u, minV = indices[0].v, maxV = indices[0].v;
    for (const GridIndex& index : indices) {
        minU = std::min(minU, index.u);
        maxU = std::max(maxU, index.u);
        minV = std::min(minV, index.v);
        maxV = std::max(maxV, index.v);
    }
    // Halving rounds down: columns 8 to 15 give 8 + 7 / 2 = 11. The centre comes from the bounds
    // of the given cells, so missing land at one edge moves it.
    const int centerU = minU + (maxU - minU) / 2;
    const int centerV = minV + (maxV - minV) / 2;
    // The square root is left out, as it would not change the order. From centre (11, 11), cell
    // (13, 12) has 4 + 1 = 5. Cells at equal distance come in no particular order.
    const auto distance = [centerU, centerV](const GridIndex& index) {
        const int du = index.u - centerU;
        const int dv = index.v - centerV;
        return du * du + dv * dv;
    };
    std::sort(indices.begin(), indices.end(),
              [&distance](const GridIndex& a, const GridIndex& b) { return distance(a) < distance(b); });
}

void ExpansionBlock::UpdateBuySign() {
    if (_canUnlock && BuySign() == nullptr) {
        // Sorts a copy, so that AvailableIndices keeps its order.
        std::vector<GridIndex> cells = _availableIndices;
        SortByDistanceToCenter(cells);
        for (const GridIndex& cell : cells) {
            // The nearest cell that accepts the sign wins. If none does, the block stays buyable
            // without a sign, and the next UpdateBlock tries again.
            if (auto sign = TryPlace<ExpansionSign>(_expansionSignProperties, cell)) {
                SetBuySign(sign);
                break;
            }
        }
    } else if (!_canUnlock) {
        if (ExpansionSign* sign = BuySign()) {
            sign->Destroy();
            SetBuySign(nullptr);
        }
    }
}

void ExpansionBlock::UpdateExpansionChest() {
    // The saved PlacedChest flag makes this a one-time step: a chest that has since left the grid
    // is not replaced.
    if (!_shouldPlaceChest || !(Unlocked() || _canUnlock) || PlacedChest() || Chest() != nullptr) return;
    std::vector<GridIndex> cells = _availableIndices;
    // A random order spreads chests over the block, unlike the sign, which seeks the centre.
    LumiLinq::Shuffle(cells);
    for (const GridIndex& cell : cells) {
        if (auto chest = TryPlace<ExpansionChest>(_expansionChestProperties, cell)) {
            SetChest(chest);
            _storage.Set(PlacedChestKey, true);
            break;
        }
    }
}

// Signs and chests share this. Null tells the caller to try its next cell; missing properties or a
// missing island give null for every cell.
template <typename T>
std::shared_ptr<T> ExpansionBlock::TryPlace(const std::shared_ptr<const GridTileProperties>& properties,
                                            GridIndex index) {
    if (!properties || !_island) return nullptr;
    const GridSize size = properties->Size();
    // The footprint runs from the index towards smaller u and v: a 2 × 2 tile at (5, 5) covers 4
    // to 5 both ways. It may reach beyond the block's own cells.
    for (int u = index.u; u > index.u - size.u; --u) {
        for (int v = index.v; v > index.v - size.v; --v) {
            IGridObject* object = _isometricGrid->FindGridObject(u, v);
            if (object == nullptr) continue;
            auto* scenery = dynamic_cast<Scenery*>(object);
            if (scenery == nullptr) return nullptr;
            scenery->Destroy();
        }
    }
    return _island->CreateGridTileAs<T>(properties, index);
}

bool ExpansionBlock::OnPressed(const PopupSequencePtr& popupSequence) {
    if (!_canUnlock) return false;
    std::shared_ptr<ExpansionSaleEvent> sale;
    // Stays null when no sale is active or the active event is of another type; the popup request
    // is made either way.
    if (_expansionSaleQuery) sale = std::dynamic_pointer_cast<ExpansionSaleEvent>(_expansionSaleQuery->ActiveEvent());
    if (_popupManager) {
        // The request holds a plain pointer to this block, which does not keep it alive.
        _popupManager->RequestInSequence(popupSequence, std::make_shared<BuyExpansionPopupRequest>(this, sale));
    }
    return true;
}

// Brings the stored prices up to date before handing out the storage. A price nobody has read yet
// is removed rather than computed, so saving does not fix it.
StorageDictionary ExpansionBlock::Serialize() const {
    if (_cashPrice) {
        _storage.Set(CashPriceKey, *_cashPrice);
    } else {
        _storage.Remove(CashPriceKey);
    }
    if (_goldPrice) {
        _storage.Set(InstantPriceKey, *_goldPrice);
    } else {
        _storage.Remove(InstantPriceKey);
    }
    return _storage;
}

std::string ExpansionBlock::ToString() const {
    // U and V are the block's index among the expansions, while Origin is its first cell on the
    // grid.
    return Fmt("[ExpansionBlock: U={0}, V={1}, Origin={2}, Size={3}, Unlocked={4}]", _u, _v, _origin.ToString(),
               _size.ToString(), BoolText(Unlocked()));
}

}  // namespace Korv
