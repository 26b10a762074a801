/*
 * Keeps the player's stored and newly received buildings, the number of unlocked slots and the
 * copies per kind. The constructor reads both lists from the save, and Serialize writes them back
 * together with the entries whose kind could not be found. Additions and removals change a list
 * and its counts first and then fire the event, so listeners see the new state. Slots are bought
 * in two steps: UnlockSlot asks, and its green button runs PurchaseSlot, which raises the slot
 * number only after the spending succeeds. Live-ops grants and landmark products enter through
 * SaveBuilding as new buildings.
 */
#include "buildings/BuildingWarehouseManager.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseProperties.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/GameState.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

BuildingWarehouseManager::BuildingWarehouseManager(StorageDictionary storage, GameState& gameState,
                                                   Properties& properties, PopupManager& popupManager,
                                                   GameEventSequenceManager* gameEventSequenceManager)
    : _storage(std::move(storage)),
      _gameState(gameState),
      _properties(properties),
      _warehouseProperties(properties.Fixed<Slots::BuildingWarehouseProperties>()),
      _popupManager(popupManager),
      _gameEventSequenceManager(gameEventSequenceManager) {
    // A save without the key starts with the one free slot.
    _unlockedSlots = _storage.Get<int>(UnlockedSlotsKey, InitiallyUnlockedCount);
    ReadList(StoredBuildingsKey, _storedBuildings, _unresolvedStored);
    ReadList(NewBuildingsKey, _newBuildings, _unresolvedNew);
}

// Splits the saved entries: those with a known kind become counted records in saved order, the
// others go unchanged to the aside list.
void BuildingWarehouseManager::ReadList(std::string_view key, std::vector<StoredBuildingPtr>& records,
                                        std::vector<StorageDictionary>& aside) {
    for (const MapPtr& map : _storage.GetList<MapPtr>(key)) {
        const StorageDictionary entry(map);
        auto record = std::make_shared<StoredBuilding>(entry, _properties);
        if (!record->BuildingProperties()) {
            Log::Error(Fmt("Warehouse building '{0}' matches no building kind; it is kept in the save but not shown.",
                           record->Name()));
            aside.push_back(entry);
            continue;
        }
        // Counting has to come before the move on the next line, which leaves the pointer empty.
        Count(*record, 1);
        records.push_back(std::move(record));
    }
}

// Known records come first and the set-aside entries after them. A saved list A, X, B with X
// unknown is written as A, B, X, so X would return at the end if its kind came back.
void BuildingWarehouseManager::WriteList(std::string_view key, const std::vector<StoredBuildingPtr>& records,
                                         const std::vector<StorageDictionary>& aside) const {
    auto list = MakeList();
    list->reserve(records.size() + aside.size());
    for (const auto& record : records) list->emplace_back(record->Serialize().InternalDictionary());
    for (const auto& entry : aside) list->emplace_back(entry.InternalDictionary());
    _storage.SetValue(key, StoredValue(list));
}

// Although const, this writes the current state into the held storage before returning it.
// SaveBuilding relies on that effect.
StorageDictionary BuildingWarehouseManager::Serialize() const {
    _storage.Set(UnlockedSlotsKey, _unlockedSlots);
    WriteList(StoredBuildingsKey, _storedBuildings, _unresolvedStored);
    WriteList(NewBuildingsKey, _newBuildings, _unresolvedNew);
    return _storage;
}

// The one place where counts change, for both lists together. Each call raises the version, also
// during loading, and BuildingsManager compares that version to tell whether its remembered copies
// are stale. A kind that drops to zero keeps its entry.
void BuildingWarehouseManager::Count(const StoredBuilding& record, int delta) {
    ++_countsVersion;
    auto it = _counts.find(record.Name());
    if (it == _counts.end()) it = _counts.emplace(record.Name(), KindCounts{}).first;
    it->second.total += delta;
    if (record.IsCashBuilding()) it->second.cash += delta;
}

// The first slot has no price entry, hence the + 1. With three prices and one slot unlocked, 3 - 1
// + 1 = 3 are locked; with four unlocked, none are. The lower bound covers a save with more slots
// than the prices allow for.
int BuildingWarehouseManager::LockedSlots() const {
    const int prices = _warehouseProperties ? static_cast<int>(_warehouseProperties->Prices().size()) : 0;
    return std::max(prices - _unlockedSlots + 1, 0);
}

// A null kind is ignored. The record goes to the front to keep the newest first, and counts and
// storage are brought up to date before the event goes out.
void BuildingWarehouseManager::SaveBuilding(const std::shared_ptr<const BuildingProperties>& buildingProperties,
                                            int level, bool wasBuildWithCash, bool newBuilding,
                                            WarehouseSource source) {
    if (!buildingProperties) return;
    auto record = std::make_shared<StoredBuilding>(buildingProperties, level, wasBuildWithCash, source);
    auto& list = newBuilding ? _newBuildings : _storedBuildings;
    list.insert(list.begin(), record);
    Count(*record, 1);
    // The returned dictionary is not needed here; the call is made to write the lists into the
    // storage.
    Serialize();
    FireWarehouseBuildingAdded(buildingProperties);
    Analytics::BuildingMovedToWarehouse(record->Name(), level, source);
}

// Looks for this very record, not for an equal one, since several copies of a kind can share name
// and level. If it is not in the chosen list, nothing is changed, fired or logged.
void BuildingWarehouseManager::RemoveBuilding(const StoredBuildingPtr& storedBuilding, bool newBuilding) {
    auto& list = newBuilding ? _newBuildings : _storedBuildings;
    auto it = std::find(list.begin(), list.end(), storedBuilding);
    if (it == list.end()) return;
    list.erase(it);
    Count(*storedBuilding, -1);
    // The count covers both lists and is taken after the erase, so + 1 gives the old value:
    // removing one of five fires 5 and 4.
    const int newCount = AllBuildingsCount();
    FireWarehouseBuildingRemoved(newCount + 1, newCount);
    Analytics::BuildingMovedFromWarehouse(storedBuilding->Name(), storedBuilding->Level(), storedBuilding->Source());
}

// Shifts the index past the slots already bought: with one slot unlocked, index 0 reads entry 0,
// the price of the second slot; with three unlocked it reads entry 2. Needs the warehouse
// properties to be present, and at() throws when the index runs past the last price.
int BuildingWarehouseManager::GetUnlockPrice(int index) const {
    return _warehouseProperties->Prices().at(static_cast<std::size_t>(index + _unlockedSlots - 1));
}

// The price is looked up before the popup is made, so this may be called only while a slot is
// still locked.
void BuildingWarehouseManager::UnlockSlot(const std::shared_ptr<PopupSequence>& activeSequence) {
    if (_popupRequest && _popupManager.IsPopupRequested(_popupRequest)) return;
    const int price = GetUnlockPrice(0);
    UISpriteAssetCollection* uiSprites = UISpriteAssetCollection::Instance();
    CurrencySpriteAssetCollection* currencySprites = CurrencySpriteAssetCollection::Instance();
    auto request = GenericPopupRequest::Create("building_warehouse_buy_slot_confirm", false);
    request->SetTexts(Localization::Key("slot_empty"), Localization::Key("purchase_item_confirm"))
        .SetIcon(uiSprites ? uiSprites->GetAsset(UISpriteType::WarehouseSlot) : nullptr, nullptr, true, true)
        .SetGreenButton(Localization::Integer(price), nullptr, [this] { PurchaseSlot(); },
                        currencySprites ? currencySprites->GetCurrencySprite(CurrencyType::Cash, CurrencySpriteSize::Medium)
                                        : nullptr)
        .SetRedButton(Localization::Key("cancel"));
    // Kept so that the next call can ask the popup manager whether this question is still open.
    _popupRequest = request;
    _popupManager.RequestInSequence(activeSequence, request);
}

// Reads the price again instead of taking the one shown in the popup, so the cost follows the slot
// number at the time of the press. The callback holds a bare this, so the manager must still exist
// when the spending reports back.
void BuildingWarehouseManager::PurchaseSlot() {
    const Currency cost = Currency::CashCurrency(GetUnlockPrice(0));
    _gameState.SpendCurrencies(cost, CurrenciesSpentReason::BuildingWarehouse,
                               [this](bool success, CurrenciesPtr, StorePurchasePtr) {
                                   if (!success) return;
                                   // The index fired below is zero-based and comes out as the new
                                   // slot number minus one: with three slots now unlocked and one
                                   // building stored, 1 + 2 - 1 = 2, the third slot.
                                   _unlockedSlots += 1;
                                   // The slot's place in the stored list: new buildings take no slot.
                                   FireSlotUnlockedEvent(StoredBuildingCount() + VacantUnlockedSlots() - 1);
                                   if (_gameEventSequenceManager) {
                                       _gameEventSequenceManager->LogEvent("warehouse_slot_purchased", {});
                                   }
                               });
}

// Stored and new copies are summed; a kind never recorded gives 0.
int BuildingWarehouseManager::GetBuildingCount(std::string_view buildingName) const {
    auto it = _counts.find(buildingName);
    return it == _counts.end() ? 0 : it->second.total;
}

int BuildingWarehouseManager::GetCashBuildingCount(std::string_view buildingName) const {
    auto it = _counts.find(buildingName);
    return it == _counts.end() ? 0 : it->second.cash;
}

namespace {

// Walks the full building table and skips null entries; null means that no kind has this key.
std::shared_ptr<const BuildingProperties> BuildingOf(Properties& properties, const std::string& baseKey) {
    for (const auto& building : properties.Fixed<Slots::AllBuildingProperties>())
        if (building && building->BaseKey() == baseKey) return building;
    return nullptr;
}

}  // namespace

std::optional<BuildingType> BuildingWarehouseManager::FindBuildingType(const std::string& baseKey) const {
    const auto building = BuildingOf(_properties, baseKey);
    return building ? std::optional<BuildingType>(building->BuildingType()) : std::nullopt;
}

// Granted buildings start at level 0, don't count as built with cash and go to the new list, so
// they need no free slot. False means the key is unknown and nothing was saved.
bool BuildingWarehouseManager::SaveNewBuilding(const std::string& baseKey, WarehouseSource source) {
    const auto building = BuildingOf(_properties, baseKey);
    if (!building) return false;
    SaveBuilding(building, 0, false, true, source);
    return true;
}

bool BuildingWarehouseManager::CanConsumeProduct(const Korv5StoreProduct& product) const {
    return product.Category() == StoreProductCategory::Landmark;
}

Translation::ILocalizedStringPtr BuildingWarehouseManager::GetConsumeSuccessPopupBodyText(
    const Korv5StoreProduct& product) const {
    (void)product;
    return Localization::Key("tutorial.buildingwarehouse_new_building");
}

// Both failures are logged and return false before anything is saved. On success the landmark
// becomes a new building at level 0 that is not counted as a cash copy.
bool BuildingWarehouseManager::ConsumeProduct(const Korv5StoreProduct& product) {
    const std::string& name = product.LandmarkName();
    if (name.empty()) {
        Log::Error("Can't consume product '" + product.Title() + "' because it has no property 'name'.");
        return false;
    }
    const auto& landmarks = _properties.Fixed<Slots::AllLandmarkBuildings>();
    auto it = std::find_if(landmarks.begin(), landmarks.end(), [&](const auto& l) { return l->BaseKey() == name; });
    if (it == landmarks.end()) {
        Log::Error("Can't consume product '" + product.Title() + "' because name '" + name +
                   "' can't be matched to a landmark.");
        return false;
    }
    SaveBuilding(*it, 0, false, true, WarehouseSource::LandmarkShop);
    return true;
}

}  // namespace Korv
