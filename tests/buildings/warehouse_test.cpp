// The building warehouse: its two lists and their counts, slots and their
// prices, landmark products, and what a save keeps, including records of
// kinds the balancing data no longer has.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingWarehouseManager.h"
#include "buildings/StoredBuilding.h"
#include "core/Log.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/popups/GenericPopupRequest.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/BuildingTestSupport.h"

namespace Korv {
namespace {

// Runs the manager on the building fixture without any popup shown. Resetting warehouse_ drops the
// manager, and the next call to Warehouse() builds one that loads from the game save, so a test
// can play out a restart.
class WarehouseTest : public Testing::BuildingFixture {
protected:
    std::shared_ptr<const BuildingProperties> K(const char* kind) { return Kind<BuildingProperties>(kind); }
    void Reload() {
        Warehouse().Serialize();
        warehouse_.reset();
    }
    // Turns records into their kind names, so the order of a list can be compared in one check.
    std::vector<std::string> Names(const std::vector<StoredBuildingPtr>& records) {
        std::vector<std::string> names;
        for (const auto& r : records) names.push_back(r->Name());
        return names;
    }
};

TEST_F(WarehouseTest, ListsRunNewestFirstAndCountBothLists) {
    BuildingWarehouseManager& w = Warehouse();
    std::vector<std::string> added;
    // The event passes the kind and not the record, and fires for both lists.
    w.WarehouseBuildingAddedEvent.Add([&](std::shared_ptr<const BuildingProperties> k) { added.push_back(k->BaseKey()); });
    w.SaveBuilding(K("tower"), 0, false, true, WarehouseSource::Chest);
    w.SaveBuilding(K("kiosk"), 0, false, true, WarehouseSource::Gift);
    w.SaveBuilding(K("tower"), 2, true, false, WarehouseSource::OnePointFive);
    // The kiosk was saved after the tower, so it leads. The third record was not new and went to
    // the other list.
    EXPECT_EQ(Names(w.NewBuildings()), (std::vector<std::string>{"kiosk", "tower"}));
    EXPECT_EQ(Names(w.StoredBuildings()), (std::vector<std::string>{"tower"}));
    EXPECT_EQ(w.StoredBuildings()[0]->Level(), 2);
    EXPECT_TRUE(w.StoredBuildings()[0]->IsCashBuilding());
    EXPECT_FALSE(w.StoredBuildings()[0]->WasViewed());
    // Events come in the order of the calls, the reverse of the list order.
    EXPECT_EQ(added, (std::vector<std::string>{"tower", "kiosk", "tower"}));
    // The tower is counted once in each list, which makes 2; only the stored one was bought with
    // cash.
    EXPECT_EQ(w.GetBuildingCount("tower"), 2);
    EXPECT_EQ(w.GetCashBuildingCount("tower"), 1);
    EXPECT_EQ(w.GetBuildingCount("kiosk"), 1);
    EXPECT_EQ(w.GetCashBuildingCount("kiosk"), 0);
    EXPECT_EQ(w.AllBuildingsCount(), 3);
    // One slot is unlocked and the stored tower fills it: 1 - 1 = 0. The two received buildings
    // don't count.
    EXPECT_EQ(w.VacantUnlockedSlots(), 0);

    // A record held elsewhere (a popup list) survives later inserts.
    StoredBuildingPtr held = w.NewBuildings()[1];
    // Each insert goes in front and shifts the older records, so an index kept from before would
    // now point at another one. The shared pointer still names the tower.
    for (int i = 0; i < 5; ++i) w.SaveBuilding(K("kiosk"), 0, false, true, WarehouseSource::Gift);
    std::vector<std::pair<int, int>> removed;
    w.WarehouseBuildingRemovedEvent.Add([&](int oldCount, int newCount) { removed.emplace_back(oldCount, newCount); });
    w.RemoveBuilding(held, true);
    // The counts cover both lists: seven received and one stored make 8 before the removal.
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{8, 7}}));
    EXPECT_EQ(w.GetBuildingCount("tower"), 1);
    // The removed tower was the received one, so the cash tower in the stored list is still
    // counted.
    EXPECT_EQ(w.GetCashBuildingCount("tower"), 1);
}

TEST_F(WarehouseTest, SlotsTheirPricesAndTheUnlockedIndex) {
    BuildingWarehouseManager& w = Warehouse();
    EXPECT_EQ(w.UnlockedSlots(), 1);
    EXPECT_EQ(w.LockedSlots(), 3);
    // The price index counts the slots for sale, so 0 is the first one to buy and not the slot
    // open from the start.
    EXPECT_EQ(w.GetUnlockPrice(0), 100);
    // Two received buildings take no slot: the new slot is the stored list's second place.
    w.SaveBuilding(K("kiosk"), 0, false, true, WarehouseSource::Gift);
    w.SaveBuilding(K("kiosk"), 0, false, true, WarehouseSource::Gift);
    std::vector<int> indexes;
    w.SlotUnlockedEvent.Add([&](int index) { indexes.push_back(index); });

    w.UnlockSlot(nullptr);
    w.UnlockSlot(nullptr);  // the first question is still open
    auto asks = RequestsOf<GenericPopupRequest>();
    // UnlockSlot only asks, and a second call while the question is open adds no request. The
    // assert also guards the access to the first element below.
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->AnalyticsScreenName(), "building_warehouse_buy_slot_confirm");
    // This is the step that pays and unlocks, without asking.
    w.PurchaseSlot();
    // The first slot costs 100, so the balance was 1000 before.
    EXPECT_EQ(Balance(), 900);
    EXPECT_EQ(w.UnlockedSlots(), 2);
    // The index counts from zero: with one slot unlocked before, the new one is place 1.
    EXPECT_EQ(indexes, (std::vector<int>{1}));
    EXPECT_NE(LastStep("warehouse_slot_purchased"), nullptr);
    w.PurchaseSlot();
    w.PurchaseSlot();
    // The last two slots cost 500 together, taking 900 down to 400.
    EXPECT_EQ(Balance(), 400);
    EXPECT_TRUE(w.AllSlotsUnlocked());
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));

    // Short of cash: nothing changes.
    for (auto& line : balancing)
        if (line.rfind("buildingWarehouse.slotPrices", 0) == 0) line = "buildingWarehouse.slotPrices = [5000]";
    // The manager was built with the old prices, so it has to go along with the properties. The
    // next Warehouse() call then reads the changed line.
    warehouse_.reset();
    ResetProperties();
    properties = &Properties();
    auto& dear = Warehouse();
    dear.PurchaseSlot();
    // The slots bought above were never serialized, so this manager starts with one again, and the
    // refused purchase leaves it there.
    EXPECT_EQ(dear.UnlockedSlots(), 1);
}

TEST_F(WarehouseTest, ASaveKeepsEveryRecordAndMarksThemViewed) {
    Warehouse().SaveBuilding(K("tower"), 3, true, false, WarehouseSource::OnePointFive);
    Warehouse().SaveBuilding(K("kiosk"), 0, false, true, WarehouseSource::DeepLink);
    // A record of a kind the data no longer has, as an older version wrote it.
    StorageDictionary gone;
    gone.Set(StoredBuilding::NameKey, "retiredKind");
    gone.Set(StoredBuilding::LevelKey, 4);
    gone.Set(StoredBuilding::CashBuildingKey, true);
    // A key the record class does not know, to show that the whole record is carried along and not
    // just its known fields.
    gone.Set("extra", "kept as it was");
    // Writes the two good records to the save first, so that the list read below has them and the
    // extra record lands behind them.
    Warehouse().Serialize();
    StorageDictionary storage = gameSave.GetStorageDict("BuildingWarehouseManager");
    auto list = storage.GetList<MapPtr>(BuildingWarehouseManager::StoredBuildingsKey);
    list.push_back(gone.InternalDictionary());
    // The function passed in wraps each raw map as a dictionary for storing. The manager built
    // next finds the longer list in the save.
    storage.Set(BuildingWarehouseManager::StoredBuildingsKey, list, [](const MapPtr& m) { return StorageDictionary(m); });
    warehouse_.reset();

    // The capture has to start before Warehouse() is called, as the error is logged while the
    // records load.
    LogCapture capture;
    BuildingWarehouseManager& w = Warehouse();
    // One error for the one unknown kind; the two good records load without any.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("retiredKind"));
    EXPECT_EQ(w.StoredBuildingCount(), 1) << "neither shown nor counted";
    EXPECT_EQ(w.GetBuildingCount("retiredKind"), 0);
    ASSERT_EQ(w.NewBuildingCount(), 1);
    // The kiosk was saved as new and not viewed, so the change comes from loading alone.
    EXPECT_TRUE(w.NewBuildings()[0]->WasViewed()) << "a loaded record counts as viewed";
    EXPECT_EQ(w.NewBuildings()[0]->Source(), WarehouseSource::DeepLink);
    EXPECT_EQ(w.StoredBuildings()[0]->Level(), 3);
    EXPECT_TRUE(w.StoredBuildings()[0]->IsCashBuilding());
    EXPECT_EQ(w.GetCashBuildingCount("tower"), 1);

    const StorageDictionary written = w.Serialize();
    const auto stored = written.GetList<MapPtr>(BuildingWarehouseManager::StoredBuildingsKey);
    // The tower and the unknown record. The kiosk is in the other list.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(StoredValue(stored[1]).IdenticalTo(StoredValue(gone.InternalDictionary()))) << "written back unchanged";
    const StorageDictionary record(stored[0]);
    EXPECT_FALSE(record.Contains(StoredBuilding::IsSeenKey)) << "read, never written";
    // A second load writes exactly what the first wrote.
    const std::string text = StorageController::StorageToString(written);
    // From here w refers to a manager that is gone and must not be used.
    warehouse_.reset();
    // Comparing the whole text catches any field that drifts, gets lost or changes place between
    // loading and saving.
    EXPECT_EQ(StorageController::StorageToString(Warehouse().Serialize()), text);

    // A record without keys reads with the defaults: level 1, not cash, source unknown.
    const StoredBuilding blank(StorageDictionary(), *properties);
    EXPECT_EQ(blank.Level(), 1);
    EXPECT_FALSE(blank.IsCashBuilding());
    EXPECT_EQ(blank.Source(), WarehouseSource::Unknown);
    // Without a known kind the properties are null, so code that holds such a record has to check
    // before using them.
    EXPECT_EQ(blank.BuildingProperties(), nullptr);
}

TEST_F(WarehouseTest, LandmarkProducts) {
    Korv5StoreProduct product("landmark.monument", Decimal::One, "$1");
    product.SetTitle("Monument pack");
    EXPECT_FALSE(Warehouse().CanConsumeProduct(product));
    product.SetCategory(StoreProductCategory::Landmark);
    // The category alone decides this. The product still has no landmark name, so a yes here does
    // not promise that ConsumeProduct will succeed.
    EXPECT_TRUE(Warehouse().CanConsumeProduct(product));

    LogCapture capture;
    EXPECT_FALSE(Warehouse().ConsumeProduct(product));
    EXPECT_TRUE(capture.Contains("because it has no property 'name'"));
    // The tower is a real kind in the data but not a landmark, so it is refused like an unknown
    // name.
    product.SetLandmarkName("tower");
    EXPECT_FALSE(Warehouse().ConsumeProduct(product));
    EXPECT_TRUE(capture.Contains("because name 'tower' can't be matched to a landmark."));
    // Both refusals happen before anything is saved, so neither list has grown.
    EXPECT_EQ(Warehouse().AllBuildingsCount(), 0);

    product.SetLandmarkName("monument");
    EXPECT_TRUE(Warehouse().ConsumeProduct(product));
    ASSERT_EQ(Warehouse().NewBuildingCount(), 1);
    // The bought landmark arrives as a received building at level 0 and still has to be placed.
    EXPECT_EQ(Warehouse().NewBuildings()[0]->Source(), WarehouseSource::LandmarkShop);
    EXPECT_EQ(Warehouse().NewBuildings()[0]->Level(), 0);
}

}  // namespace
}  // namespace Korv
