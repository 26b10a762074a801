#pragma once
// The warehouse: buildings taken off an island to be placed again (stored,
// one slot each) and buildings received and not placed yet (new, no slot).
// Both lists run newest first. Counts per kind are kept as records come
// and go, so pricing a building never walks the lists.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "buildings/StoredBuilding.h"
#include "buildings/types/WarehouseSource.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "liveops/ILiveOpsWarehouse.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class BuildingProperties;
class BuildingWarehouseProperties;
class GameEventSequenceManager;
class GameState;
class PopupManager;
class PopupRequest;
class PopupSequence;
class Properties;

class BuildingWarehouseManager : public IProductConsumer, public ILiveOpsWarehouse {
public:
    static constexpr std::string_view UnlockedSlotsKey = "UnlockedSlots";
    static constexpr std::string_view StoredBuildingsKey = "StoredBuildings";
    static constexpr std::string_view NewBuildingsKey = "NewBuildings";
    static constexpr int InitiallyUnlockedCount = 1;

    BuildingWarehouseManager(StorageDictionary storage, GameState& gameState, Properties& properties,
                             PopupManager& popupManager, GameEventSequenceManager* gameEventSequenceManager);
    ~BuildingWarehouseManager() override = default;

    // Records whose kind is gone are written back as they were read.
    StorageDictionary Serialize() const;

    int NewBuildingCount() const { return static_cast<int>(_newBuildings.size()); }
    int StoredBuildingCount() const { return static_cast<int>(_storedBuildings.size()); }
    int AllBuildingsCount() const { return NewBuildingCount() + StoredBuildingCount(); }
    int UnlockedSlots() const { return _unlockedSlots; }
    int VacantUnlockedSlots() const { return _unlockedSlots - StoredBuildingCount(); }
    int LockedSlots() const;
    bool AllSlotsUnlocked() const { return LockedSlots() == 0; }
    const std::vector<StoredBuildingPtr>& NewBuildings() const { return _newBuildings; }
    const std::vector<StoredBuildingPtr>& StoredBuildings() const { return _storedBuildings; }

    // Never checks for a free slot: callers storing a placed building check
    // VacantUnlockedSlots first.
    virtual void SaveBuilding(const std::shared_ptr<const BuildingProperties>& buildingProperties, int level,
                              bool wasBuildWithCash, bool newBuilding, WarehouseSource source);
    void RemoveBuilding(const StoredBuildingPtr& storedBuilding, bool newBuilding);

    // Index 0 is the price of the next slot to buy; asked only while a slot is locked.
    int GetUnlockPrice(int index) const;
    // Asks the player to buy the next slot, unless that question is still open.
    void UnlockSlot(const std::shared_ptr<PopupSequence>& activeSequence);

    int GetBuildingCount(std::string_view buildingName) const;
    int GetCashBuildingCount(std::string_view buildingName) const;
    // Rises with every change of the counts above.
    std::uint64_t BuildingCountsVersion() const { return _countsVersion; }

    // For the live-ops sales and packs, by base key.
    std::optional<BuildingType> FindBuildingType(const std::string& baseKey) const override;
    bool SaveNewBuilding(const std::string& baseKey, WarehouseSource source) override;

    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

    Event<std::shared_ptr<const BuildingProperties>> WarehouseBuildingAddedEvent;
    Event<int, int> WarehouseBuildingRemovedEvent;
    Event<int> SlotUnlockedEvent;
    void FireWarehouseBuildingAdded(const std::shared_ptr<const BuildingProperties>& buildingProperties) {
        WarehouseBuildingAddedEvent.Fire(buildingProperties);
    }
    void FireWarehouseBuildingRemoved(int oldCount, int newCount) { WarehouseBuildingRemovedEvent.Fire(oldCount, newCount); }
    void FireSlotUnlockedEvent(int index) { SlotUnlockedEvent.Fire(index); }

    // The purchase of the slot UnlockSlot offered; public for the popup's green button.
    void PurchaseSlot();

private:
    struct KindCounts {
        int total = 0;
        int cash = 0;
    };
    void ReadList(std::string_view key, std::vector<StoredBuildingPtr>& records, std::vector<StorageDictionary>& aside);
    void WriteList(std::string_view key, const std::vector<StoredBuildingPtr>& records,
                   const std::vector<StorageDictionary>& aside) const;
    void Count(const StoredBuilding& record, int delta);

    StorageDictionary _storage;
    GameState& _gameState;
    Properties& _properties;
    std::shared_ptr<const BuildingWarehouseProperties> _warehouseProperties;
    PopupManager& _popupManager;
    GameEventSequenceManager* _gameEventSequenceManager;
    int _unlockedSlots = InitiallyUnlockedCount;
    std::vector<StoredBuildingPtr> _storedBuildings;
    std::vector<StoredBuildingPtr> _newBuildings;
    // Records of kinds the balancing data no longer has: neither shown nor
    // counted, but not lost either.
    std::vector<StorageDictionary> _unresolvedStored;
    std::vector<StorageDictionary> _unresolvedNew;
    std::map<std::string, KindCounts, std::less<>> _counts;
    std::uint64_t _countsVersion = 0;
    std::shared_ptr<PopupRequest> _popupRequest;
};

}  // namespace Korv
