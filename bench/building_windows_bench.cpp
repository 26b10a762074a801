// The building windows' data work: opening a build-menu tab of 150 kinds
// (its entries and their order, names collated with ICU) and rebuilding the
// warehouse's stored tab of 300 records after a filter change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingFilter.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingShopList.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "buildings/WarehousePopup.h"
#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "content/localization/Localization.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "buildings/CraneManager.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "island/types/IslandSetup.h"
#include "island/IslandsManager.h"
#include "social/IslandVisitingManager.h"
#include "ui/popups/PopupManager.h"
#include "economy/GameStateProperties.h"

namespace Korv {
namespace {

// Times the list work behind two building windows without drawing them. Balancing writes the kinds
// as properties text, and Session turns that text into the models of one play session with a
// single grass island. The build-menu benchmark asks a tab component for its filtered list again
// and again over unchanged data. The warehouse benchmark first stores StoredCount records, then
// flips the filter between two settings and rebuilds the element list each time. Both make their
// own Session, so nothing carries over from one to the other.
constexpr int KindCount = 150;
constexpr int StoredCount = 300;
// Kinds take their surface by k % 6 and their type by k % 5. As 5 and 6 share no factor, the first
// 30 kinds cover all 30 pairs and the last ten repeat the first ten.
const char* Surfaces[] = {"grass", "beach", "water", "sand", "rock", "AnyTypeOfLand"};
const char* Types[] = {"residential", "commercial", "community", "decoration", "landmark"};

std::string Balancing() {
    std::string text = "buildingWarehouse.slotPrices = [100,200,300]\nisland01.type = island\nisland01.islandId = Island01\n";
    // The numbers vary with k to keep the kinds apart: home0 costs 100 and unlocks at [1,10],
    // home149 costs 249 and unlocks at [3,14]. The highest unlock number, 14, stays within the 20
    // levels written below.
    for (int k = 0; k < KindCount; ++k) {
        const std::string n = "home" + std::to_string(k);
        text += n + ".type = residential\n" + n + ".surface = grass\n" + n + ".constructionCost = Cash," +
                std::to_string(100 + k) + "\n" + n + ".unlocks = [" + std::to_string(1 + k % 7) + "," +
                std::to_string(10 + k % 5) + "]\n" + n + ".stringReference = " + n + "\n" + n + ".people = [10]\n";
    }
    for (int l = 1; l <= 20; ++l) {
        // Level names are padded to two digits, level01 to level20. The needed experience starts
        // at 0 for the first and rises by 100 to 1,900.
        const std::string n = std::string("level") + (l < 10 ? "0" : "") + std::to_string(l);
        text += n + ".type = level\n" + n + ".xpNeeded = " + std::to_string(100 * (l - 1)) + "\n";
    }
    // Stock for the warehouse. Eight of these forty kinds are residential as well (k = 0, 5, up to
    // 35), so the entries counter, not KindCount, tells how many kinds the tab really lists.
    for (int k = 0; k < 40; ++k) {
        const std::string n = "kind" + std::to_string(k);
        text += n + ".type = " + Types[k % 5] + "\n" + n + ".surface = " + Surfaces[k % 6] + "\n" + n +
                ".constructionCost = " + (k % 3 ? "Cash,50" : "Gold,5") + "\n";
    }
    return text;
}

// Member order matters here. save, multipliers, popups, runner, stats and legacy come before
// state, and timing before cranes, because the initialiser list hands the earlier ones to the
// later ones.
struct Session {
    Session()
        : properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))),
          stats(save.GetStorageDict("GameStats")),
          legacy(KorvGameVersion{3, 6, 0}),
          state(save.GetStorageDict("GameState"), multipliers, popups, runner, properties->Fixed<Slots::GameStateProperties>(),
                *properties->Fixed<Slots::FeatureFlagProperties>(), nullptr, legacy, stats),
          cranes(save.GetStorageDict("CraneManager"), timing, popups, nullptr) {
        auto setup = std::make_shared<IslandSetup>();
        setup->SetIsland(IslandId::Island01);
        setup->SetSize({16, 16});
        // 256 is 16 x 16, one entry per tile of the size set above.
        setup->SetTiles(std::vector<SurfaceType>(256, SurfaceType::Grass));
        islands = std::make_unique<IslandsManager>(save.GetStorageDict("IslandsManager"), save,
                                                   std::vector<IslandSetupPtr>{setup}, &stats, &visiting, *properties,
                                                   nullptr, &timing, &multipliers, &state, &cranes, &popups, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr);
        warehouse = std::make_unique<BuildingWarehouseManager>(save.GetStorageDict("BuildingWarehouseManager"), state,
                                                               *properties, popups, nullptr);
        buildings = std::make_unique<BuildingsManager>(save.GetStorageDict("BuildingsManager"), state, *islands,
                                                       *warehouse, multipliers, *properties);
    }
    // Resets the managers in reverse of their making, since buildings was given the warehouse and
    // the islands. Doing it by hand gets them out of the way before the runner is released; left
    // to the members' own destruction they would go after it.
    ~Session() {
        buildings.reset();
        warehouse.reset();
        islands.reset();
        runner.Release();
    }

    StorageDictionary save;
    std::unique_ptr<Properties> properties;
    Multipliers multipliers;
    PopupManager popups;
    RoutineRunner runner{"GameRoutineRunner"};
    GameStats stats;
    LegacyFeatureFlags legacy;
    GameState state;
    Timing timing{StorageDictionary()};
    CraneManager cranes;
    IslandVisitingManager visiting;
    std::unique_ptr<IslandsManager> islands;
    std::unique_ptr<BuildingWarehouseManager> warehouse;
    std::unique_ptr<BuildingsManager> buildings;
};

// Entries and their order for a tab of 150 kinds; the names' collation keys
// are made on the first opening and kept for the language.
void BM_OpenBuildMenuTab(benchmark::State& st) {
    // Declared before the session so that it is destroyed after it, and made first because the tab
    // is a component on a GameObject.
    auto engine = std::make_unique<Engine>();
    Session s;
    GameObject* holder = GameObject::Create("Tab");
    auto* tab = holder->AddComponent<BuildingShopItemRecyclerLayout>();
    tab->Initialize(s.buildings.get(), &s.state, &s.popups, s.properties.get(), BuildingType::Residential);
    std::size_t entries = 0;
    for (auto _ : st) {
        auto list = tab->FilterBuildings(nullptr);
        entries = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    st.counters["entries"] = static_cast<double>(entries);
    // The tab was given raw pointers into the session, so it is destroyed and the engine stepped
    // once while the session still exists.
    GameObject::Destroy(holder);
    engine->Advance(0.0);
}
BENCHMARK(BM_OpenBuildMenuTab)->Unit(benchmark::kMicrosecond);

// A filter change over 300 stored records: the filter's recomputation, then
// the stored list's elements (records, empty slots, the slot to buy).
void BM_StoredTabAfterFilterChange(benchmark::State& st) {
    Session s;
    // 300 records over 40 kinds: the first 20 kinds are stored eight times, the others seven.
    // Decorations (k % 5 == 3) make up 60 of the records, enough for the filter change to matter.
    for (int i = 0; i < StoredCount; ++i)
        s.warehouse->SaveBuilding(s.properties->GetProperties<BuildingProperties>("kind" + std::to_string(i % 40)), i % 3,
                                  true, false, WarehouseSource::OnePointFive);
    BuildingFilter filter(s.warehouse->StoredBuildings());
    filter.ResetAll();
    std::size_t elements = 0;
    int step = 0;
    for (auto _ : st) {
        // Even steps, the first included, take decorations out and odd steps let them in again, so
        // no iteration repeats the filter of the one before. The comma joins two calls into the
        // else branch; both run on even steps.
        if (step++ % 2) filter.AddAllowedBuildingType(BuildingType::Decoration);
        else filter.SetSortingType(BuildingFilter::SortingType::Rarity), filter.RemoveAllowedBuildingType(BuildingType::Decoration);
        std::vector<BuildingWarehouseItemElement> list;
        // The vacant count is clamped so that a negative one cannot eat into the records. With 240
        // filtered records, -5 vacant slots and slots still to buy, the count is 240 + 0 + 1 =
        // 241.
        const int count = static_cast<int>(filter.FilteredBuildings().size()) + std::max(0, s.warehouse->VacantUnlockedSlots()) +
                          (s.warehouse->AllSlotsUnlocked() ? 0 : 1);
        list.reserve(static_cast<std::size_t>(std::max(0, count)));
        // An element carries just its index, so this loop costs the same for a record, an empty
        // slot and the slot to buy.
        for (int i = 0; i < count; ++i) list.push_back({i});
        elements = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    st.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_StoredTabAfterFilterChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korv
