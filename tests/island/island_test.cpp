// The player's island: tiles by properties kind, lists, activity, counters,
// buying, placing and moving buildings, notifications, loading a save with
// bad entries, and a save that serializes back to itself.
#include <gtest/gtest.h>

#include "economy/MoreCashGoldPopupRequest.h"

#include <stdexcept>

#include "buildings/Building.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/LandmarkBuilding.h"
#include "buildings/ResidentialBuilding.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "economy/trader/CurrenciesTraderBuilding.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/CurrencyConversionsProperties.h"
#include "core/services/StorageController.h"
#include "island/ExpansionChest.h"
#include "island/ExpansionSign.h"
#include "core/storage/Serialization.h"
#include "island/Scenery.h"
#include "worldmap/AirshipPlatform.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "IslandTestSupport.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv {
namespace {

// The file is parsed anew on each call. Tests rely on this: an island writes into the dictionary
// it was given, so the copy to compare with must be a separate one.
StorageDictionary SaveFixture(const std::string& name) {
    return Testing::SaveFromJson(FileSystem::ReadFile(Testing::IslandFixturePath("saves/" + name)));
}

// The check is not fatal because the ASSERT macros need a function returning void. After a refusal
// the caller gets a null layout along with the reported failure.
IslandSetupPtr LayoutFixture(const std::string& name) {
    auto result = IslandSetupLoader::LoadFile(Testing::IslandFixturePath("layouts/good/" + name));
    EXPECT_TRUE(result.setup) << (result.errors.empty() ? "" : result.errors[0]);
    return result.setup;
}

// Adds nothing to the shared fixture; TEST_F takes its suite name from the class, so this one
// groups the tests below.
class IslandTest : public Testing::IslandFixture {};

TEST_F(IslandTest, TilesByPropertiesKind) {
    // Each string is one row along v, so v = 3 is the water row. The trader and the ferry are
    // placed there, everything else on the grass above.
    auto island = MakeIsland(Testing::SetupFromRows({"GGGGGG", "GGGGGG", "GGGGGG", "WWWWWW"}));
    struct Case {
        const char* kind;
        GridIndex at;
        bool isRoad;
    };
    // The order matters: the GetBuilding checks below use positions in this list, house 0, shop 1,
    // statue 4, tree 5, platform 6, trader 7. The road is kept in a list of its own. A tile's
    // index is the highest cell of its area, so the 2 x 2 house at (1,1) covers (0,0) to (1,1).
    const Case cases[] = {{"house", {1, 1}, false},  {"shop", {2, 0}, false},  {"park", {3, 0}, false},
                          {"flowers", {4, 0}, false}, {"statue", {5, 0}, false}, {"tree", {2, 2}, false},
                          {"AirshipLandPlatform", {4, 2}, false}, {"currenciesTraderBuilding", {0, 3}, false},
                          {"BuySign", {5, 2}, false}, {"ExpansionChest", {5, 1}, false}, {"ferry", {1, 3}, false},
                          {"Road", {0, 2}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GridTilePtr tile = island->CreateGridTile(Kind(c.kind), c.at);
        ASSERT_TRUE(tile);
        EXPECT_EQ(island->IsometricGrid().FindGridObject(c.at), tile.get());
        EXPECT_EQ(dynamic_cast<Road*>(tile.get()) != nullptr, c.isRoad);
    }
    EXPECT_EQ(island->BuildingCount(), 11);
    EXPECT_EQ(island->RoadCount(), 1);
    EXPECT_NE(dynamic_cast<ResidentialBuilding*>(island->GetBuilding(0)), nullptr);
    EXPECT_NE(dynamic_cast<CommercialBuilding*>(island->GetBuilding(1)), nullptr);
    EXPECT_NE(dynamic_cast<LandmarkBuilding*>(island->GetBuilding(4)), nullptr);
    EXPECT_NE(dynamic_cast<Scenery*>(island->GetBuilding(5)), nullptr);
    EXPECT_NE(dynamic_cast<AirshipPlatform*>(island->GetBuilding(6)), nullptr);
    EXPECT_NE(dynamic_cast<CurrenciesTraderBuilding*>(island->GetBuilding(7)), nullptr);
    // A position outside the list gives null instead of throwing. GetRoad(1) is such a case too,
    // as one road exists and its position is 0.
    EXPECT_EQ(island->GetBuilding(-1), nullptr);
    EXPECT_EQ(island->GetBuilding(island->BuildingCount()), nullptr);
    EXPECT_EQ(island->GetRoad(1), nullptr);
    // Eleven buildings are listed but six count towards the total: the tree, the platform, the
    // trader, the sign and the chest are left out. FindBuildingsOfType<Building> below finds six
    // as well.
    EXPECT_EQ(island->GetTotalBuildingCount(), 6) << "house, shop, park, flowers, statue and ferry";
    EXPECT_TRUE(island->HasBuildingOfType<AirshipPlatform>());
    // Matching is by kind: villa is known to the balancing, but none has been placed.
    EXPECT_TRUE(island->HasBuilding(*Kind<BuildingProperties>("house")));
    EXPECT_FALSE(island->HasBuilding(*Kind<BuildingProperties>("villa")));
    EXPECT_EQ(island->FindBuildingsOfType<Building>().size(), 6u);
    EXPECT_EQ(island->FindBuilding<Building>([](Building* b) { return b->BaseKey() == "park"; })->BaseKey(), "park");

    // No room, no tile; an area is open only on its own ground.
    EXPECT_FALSE(island->CreateGridTile(Kind("tree"), GridIndex(1, 1)));
    EXPECT_FALSE(island->CreateGridTile(Kind("ferry"), GridIndex(3, 2)));
    EXPECT_EQ(island->BuildingCount(), 11);
}

TEST_F(IslandTest, ActivityReachesTilesOnceAndNewTilesCopyIt) {
    // The island starts inactive, and a new tile takes over the island's flag at that moment,
    // hence the inactive tree.
    auto island = MakeIsland(Testing::GrassSetup(6));
    GridTilePtr tree = island->CreateGridTile(Kind("tree"), GridIndex(1, 1));
    EXPECT_FALSE(tree->IsActive());
    island->SetActive(true);
    EXPECT_TRUE(tree->IsActive());
    // Switching the tree off behind the island's back makes a second walk over the tiles visible:
    // if SetActive(true) ran again on an island already active, the tree would be switched on.
    tree->SetActive(false);
    island->SetActive(true);  // no change: the tiles are not touched again
    EXPECT_FALSE(tree->IsActive());
    EXPECT_TRUE(island->CreateGridTile(Kind("rock"), GridIndex(2, 2))->IsActive());
    Road* road = island->PlaceRoad(Kind<RoadProperties>("Road"), GridIndex(3, 3));
    EXPECT_TRUE(road->IsActive());
    // The road became active by copying the flag when it was placed. Later changes of the island's
    // flag do not reach roads, so it stays active here.
    island->SetActive(false);
    EXPECT_TRUE(road->IsActive()) << "roads keep their flag";
}

TEST_F(IslandTest, CountersMirrorIntoTheGlobals) {
    // The last argument is the layout's base happiness. After Unlock the 10 stands both in the
    // island's own counter and in the global one.
    auto island = MakeIsland(Testing::SetupFromRows({"GG"}, IslandId::Island01, 10));
    island->Unlock();
    EXPECT_EQ(island->IslandState().Happiness(), 10);
    EXPECT_EQ(State().GlobalHappiness().Value(), 10);
    island->IslandState().AddPopulation(5);
    island->IslandState().AddHousing(8);
    // Counters are not held at zero: adding -2 to 0 gives -2, which reaches the global counter and
    // the save unchanged.
    island->IslandState().AddEmployees(-2);
    island->IslandState().AddJobs(3);
    EXPECT_EQ(State().GlobalPopulation().Value(), 5);
    EXPECT_EQ(State().GlobalHousing().Value(), 8);
    EXPECT_EQ(State().GlobalEmployees().Value(), -2);
    EXPECT_EQ(State().GlobalJobs().Value(), 3);
    EXPECT_EQ(island->IslandState().AvailablePopulation(), 5);
    // The defaults of 0 differ from the expected values, so a key missing from the save fails the
    // check.
    const StorageDictionary saved = island->Serialize().GetStorageDict("IslandState");
    EXPECT_EQ(saved.Get<int>("Housing", 0), 8);
    EXPECT_EQ(saved.Get<int>("Employees", 0), -2);
    EXPECT_EQ(Island::GetIslandStorageKey(IslandId::Island01), "Island01");
    EXPECT_EQ(Island::GetIslandStorageKey(IslandId::Island09), "Island09");
}

TEST_F(IslandTest, PlacingABuildingUpdatesItsRoadAndItsNeighbours) {
    auto island = MakeIsland(Testing::GrassSetup(10));
    // Counts what the added event announces. It ends at 2, for the house and the statue; the
    // refused house must not raise it.
    int added = 0;
    island->BuildingAddedEvent.Add([&](Building*, IslandId id) {
        EXPECT_EQ(id, IslandId::Island01);
        ++added;
    });
    // The house covers (4,4) to (5,5). No road touches it yet, so it starts without one.
    auto house = island->PlaceBuilding(Kind<BuildingProperties>("house"), GridIndex(5, 5), false, true, true, true);
    ASSERT_TRUE(house);
    EXPECT_EQ(house->State(), BuildingState::WaitingForConstructionFinish) << "no construction time: waits for the tap";
    EXPECT_TRUE(house->IsFlipped());
    EXPECT_TRUE(house->WasBuiltWithCash());
    EXPECT_FALSE(house->HasRoad());
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Stats().TotalNumberOfBuildingsBuilt().Value(), 1);

    int roadChanges = 0;
    house->HasRoadChangedEvent.Add([&](bool) { ++roadChanges; });
    // Cell (6,5) touches the side of the house at u = 5. Laying the road and removing it each
    // change the flag once, which makes the two changes counted below.
    Road* road = island->PlaceRoad(Kind<RoadProperties>("Path"), GridIndex(6, 5));
    EXPECT_TRUE(house->HasRoad()) << "any road kind next to it";
    island->RemoveRoad(*road);
    EXPECT_FALSE(house->HasRoad());
    EXPECT_EQ(roadChanges, 2);

    auto statue = island->PlaceBuilding(Kind<BuildingProperties>("statue"), GridIndex(1, 1), true, false, false, false);
    EXPECT_EQ(statue->State(), BuildingState::WaitingForConstructionFinish) << "instant: waits for the tap";
    EXPECT_TRUE(statue->HasRoad()) << "a kind that needs no road";
    EXPECT_EQ(Stats().TotalNumberOfBuildingsBuilt().Value(), 1) << "not a new building";
    // The cash count goes by kind and by how the building was paid for. The statue was not bought
    // with cash, so its count stays 0 although it stands on the island.
    EXPECT_EQ(island->GetCashBuildingCount("house"), 1);
    EXPECT_EQ(island->GetCashBuildingCount("statue"), 0);
    EXPECT_EQ(island->GetTotalBuildingCount("house"), 1);

    // A refused place builds and counts nothing.
    LogCapture log;
    // Cell (5,5) is still held by the first house. The refusal must come before any counter or
    // event is touched, so all the numbers below are those from before the attempt.
    EXPECT_FALSE(island->PlaceBuilding(Kind<BuildingProperties>("house"), GridIndex(5, 5), true, true, true, false));
    EXPECT_EQ(island->GetTotalBuildingCount(), 2);
    EXPECT_EQ(Stats().TotalNumberOfBuildingsBuilt().Value(), 1);
    // The statue was announced although it is no new building for the statistics: the event
    // follows the placing, the statistic does not.
    EXPECT_EQ(added, 2);
}

TEST_F(IslandTest, BuyingSpendsByRarityAndCranes) {
    // A crane supply that always asks for a hire of 1 gold.
    class HireCranes : public CraneManager {
    public:
        using CraneManager::CraneManager;
        void CheckCraneAvailable(CraneAvailableAction action, std::function<void()>, int required,
                                 const std::shared_ptr<PopupSequence>&) override {
            lastRequired = required;
            action(Currency::GoldCurrency(1));
        }
        int lastRequired = 0;
    };
    auto island = MakeIsland(Testing::GrassSetup(10));
    std::vector<std::shared_ptr<Building>> bought;
    // Each purchase reports here with the building or with null. Null is stored too, so the length
    // of the list tells how often the callback ran and bought.back() how the last purchase ended.
    auto keep = [&](const std::shared_ptr<Building>& b) { bought.push_back(b); };

    // Free and without a hire: placed at once, nothing spent.
    island->BuyBuilding(Kind<BuildingProperties>("house"), GridIndex(1, 1), Currency::Invalid, false, true, true,
                        false, false, keep);
    // Invalid as the price means there is nothing to pay, so the starting 1000 cash is untouched.
    ASSERT_EQ(bought.size(), 1u);
    ASSERT_TRUE(bought[0]);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 1000);

    // Common, instant: cash spent.
    island->BuyBuilding(Kind<BuildingProperties>("house"), GridIndex(3, 3), Currency::CashCurrency(100), true, true,
                        true, false, false, keep);
    EXPECT_TRUE(bought.back());
    // 1000 - 100 = 900. The later refused purchase must leave this same amount.
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 900);

    // Rare, normal, with a crane hire: both paid together.
    HireCranes hire(StorageDictionary(), timing, Popups(), nullptr);
    // Built by hand because this island needs the crane manager above. It shares the player's
    // state and statistics with the first island, so both spend from one balance, while each
    // counts its own buildings.
    auto hiring = std::make_unique<Island>(StorageDictionary(), Testing::GrassSetup(10), nullptr, nullptr, nullptr,
                                           nullptr, *properties, nullptr, &State(), &Stats(), &hire, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, noScenery);
    hiring->BuyBuilding(Kind<BuildingProperties>("villa"), GridIndex(5, 5), Currency::GoldCurrency(5), false, false,
                        true, false, false, keep);
    EXPECT_TRUE(bought.back());
    EXPECT_EQ(hire.lastRequired, 2);
    // The price of 5 and the hire of 1 leave together: 100 - 5 - 1 = 94.
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 94);

    // Too expensive: nothing placed; the more-cash-or-gold request carries
    // the spend, and its failure hands null back, once.
    const std::size_t before = bought.size();
    // 500 gold is asked with 94 in hand. The cells are free, so money is the one reason for this
    // purchase to stop.
    hiring->BuyBuilding(Kind<BuildingProperties>("villa"), GridIndex(8, 8), Currency::GoldCurrency(500), true, false,
                        true, false, false, keep);
    EXPECT_EQ(bought.size(), before) << "the caller hears only through the purchase callback";
    // The cast gives null if some other popup is on top, hence the fatal check before its callback
    // is used.
    auto more = std::dynamic_pointer_cast<MoreCashGoldPopupRequest>(Popups().TopPopupRequest());
    ASSERT_NE(more, nullptr);
    // Reporting failure by hand stands for the player not getting the gold. It must run the stored
    // callback exactly once, with null, and leave the one villa as the only building there.
    more->GetPurchaseCallback()(false, nullptr, nullptr);
    ASSERT_EQ(bought.size(), before + 1);
    EXPECT_FALSE(bought.back());
    EXPECT_EQ(hiring->GetTotalBuildingCount(), 1);
    // The answered request is closed so that it does not stay on top of the shared popups for the
    // rest of the test.
    Popups().ClosePopup(more, true);

    // No room: refused before anything is spent.
    LogCapture log;
    // The second house covers (2,2) to (3,3), so the area is taken. Unlike the purchase that was
    // too expensive, this one tells the caller directly, with null, and asks for no popup.
    island->BuyBuilding(Kind<BuildingProperties>("house"), GridIndex(3, 3), Currency::CashCurrency(100), true, true,
                        true, false, false, keep);
    EXPECT_FALSE(bought.back());
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 900);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "house cannot be bought at ((3,3);(2x2)): the area is not open."));
    EXPECT_EQ(island->GetTotalBuildingCount(), 2);
}

TEST_F(IslandTest, MovingABuilding) {
    auto island = MakeIsland(Testing::GrassSetup(10));
    auto house = island->PlaceBuilding(Kind<BuildingProperties>("house"), GridIndex(2, 2), true, true, true, false);
    auto shop = island->PlaceBuilding(Kind<BuildingProperties>("shop"), GridIndex(6, 6), true, true, true, false);
    // The event hands over the index the building had before the move; the new one can be read
    // from the building itself.
    std::vector<GridIndex> moves;
    island->BuildingMovedEvent.Add([&](Building*, GridIndex old, IslandId) { moves.push_back(old); });

    // Success is told by getting the same building back, a refusal by null. The last argument is
    // the flip wanted after the move.
    EXPECT_EQ(island->MoveBuilding(*house, GridIndex(4, 4), true), house.get());
    EXPECT_EQ(moves, std::vector<GridIndex>{GridIndex(2, 2)});
    EXPECT_TRUE(house->IsFlipped());
    // The house at (4,4) covers (3,3) to (4,4). Looking at the lowest cell proves that the whole
    // area was moved, not just the index.
    EXPECT_EQ(island->IsometricGrid().FindGridObject(3, 3), house.get());

    // Onto another building: nothing moves, flips or is announced.
    LogCapture log;
    // The shop holds (6,6). The call asks for no flip, yet the house must stay flipped: the place
    // has to be checked before anything of the building is changed.
    EXPECT_EQ(island->MoveBuilding(*house, GridIndex(6, 6), false), nullptr);
    EXPECT_EQ(house->Area().Index, GridIndex(4, 4));
    EXPECT_TRUE(house->IsFlipped());
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_EQ(island->IsometricGrid().FindGridObject(6, 6), shop.get());
}

TEST_F(IslandTest, ReadyNotifications) {
    // The title checked below comes from the localization, so the language has to be set before
    // notifications are built.
    Testing::UseShippedLocalization("English");
    Frames(1, 0.0);  // the trusted clock starts counting
    auto island = MakeLiveIsland(Testing::GrassSetup(10));
    std::vector<std::shared_ptr<CommercialBuilding>> shops;
    // Each shop starts its 400 s profit cycle when it is finished.
    auto addShop = [&] {
        const int i = static_cast<int>(shops.size());
        auto shop = island->PlaceBuilding(Kind<BuildingProperties>("stall"), GridIndex(i, 0), true, true, true, false);
        shop->FinishConstruction(true);
        shops.push_back(std::static_pointer_cast<CommercialBuilding>(shop));
    };
    for (int i = 0; i < 4; ++i) addShop();
    // 200 steps of half a second are 100 s, so each of the four shops has 300 s of its 400 left.
    for (int i = 0; i < 200; ++i) engine->Advance(0.5);  // 100 s
    EXPECT_TRUE(island->GetNotifications().empty()) << "four waiting shops are not enough";

    // The fifth shop starts now with the full 400 s, while the others have 300 left. The longest
    // wait decides: 400 + 60 = 460. Five waiting shops are enough where four were not.
    addShop();
    auto notes = island->GetNotifications();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].NotificationId(), 1);
    EXPECT_EQ(notes[0].ChannelId(), "Profit");
    EXPECT_EQ(notes[0].Seconds(), 460) << "the longest wait plus 60, truncated";
    EXPECT_FALSE(notes[0].Sound());
    EXPECT_EQ(notes[0].Title(), "Harborfell 5");

    // A converting shop counts apart; the five others still profit.
    addShop();
    shops[0]->StartCurrencyConversion(*Properties().Fixed<Slots::CurrencyConversionsProperties>()->CurrencyConversionProperties()[0]);
    ASSERT_TRUE(shops[0]->IsConverting());
    for (int i = 0; i < 200; ++i) engine->Advance(0.5);  // 100 s more
    // Both shops added last were started at the same moment and have 400 - 100 = 300 s left, which
    // gives 360. The conversion is reported as a second entry with its own identifier, after the
    // profit one.
    notes = island->GetNotifications();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].Seconds(), 360) << "the newest shop's 300 s left, plus 60";
    EXPECT_EQ(notes[1].NotificationId(), 5);
    EXPECT_EQ(notes[1].Seconds(), 960);
    // The provider list holds plain pointers. The island has to take itself out when it is
    // destroyed, or the list would be left with a dangling one.
    EXPECT_EQ(notifications.Providers(), std::vector<INotificationProvider*>{island.get()});
    island.reset();
    EXPECT_TRUE(notifications.Providers().empty());
}

// The grid rewrites each object's save entry in place: a second save after a
// move and a flip must read as the change, and keep the entry order.
TEST_F(IslandTest, ASecondSaveAfterAMoveWritesTheNewPlace) {
    auto island = MakeIsland(Testing::GrassSetup(10));
    auto house = island->PlaceBuilding(Kind<BuildingProperties>("house"), GridIndex(2, 2), true, true, true, false);
    auto shop = island->PlaceBuilding(Kind<BuildingProperties>("shop"), GridIndex(6, 6), true, true, true, false);
    (void)island->Serialize();
    // The save just before this is what gives the test its meaning: the entries must already
    // exist, under the old index, for the second save to rewrite them.
    ASSERT_EQ(island->MoveBuilding(*house, GridIndex(4, 4), true), house.get());

    const StorageDictionary grid = island->Serialize().GetStorageDict("IsometricGrid");
    const auto& entries = *grid.InternalDictionary();
    // Two entries, not three: the old key (2,2) has to go when (4,4) is written. The house was
    // placed first and must still come first.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.begin()->first, "(4,4)");
    // The place is stored twice, as the key and inside the entry, and a rewrite in place must
    // update both.
    const StorageDictionary entry = grid.GetStorageDict("(4,4)");
    EXPECT_EQ(GridIndex(entry.GetStorageDict("Index")), GridIndex(4, 4));
    EXPECT_TRUE(entry.Get<bool>("Mirrored", false));
    EXPECT_TRUE(grid.Contains("(6,6)"));

    // Loading the written save shows that it is usable and not merely well formed. Cell (3,3) is
    // the lowest one of the house at (4,4), and the identifiers prove that these are the same two
    // buildings.
    auto reloaded = MakeIsland(Testing::GrassSetup(10), island->Serialize());
    auto* moved = dynamic_cast<Building*>(reloaded->IsometricGrid().FindGridObject(3, 3));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->UniqueIdentifier(), house->UniqueIdentifier());
    EXPECT_TRUE(moved->IsFlipped());
    EXPECT_EQ(reloaded->IsometricGrid().FindGridObject(6, 6)->UniqueIdentifier(), shop->UniqueIdentifier());
}

// The first save after a load rewrites the grid map it was loaded from,
// taking over each entry that is exactly what a new one would hold. Whatever
// changed since the load, or however the save held its entries, the written
// grid must be the bytes a fresh write of the same island gives, and so
// must the save after it.
TEST_F(IslandTest, TheFirstSaveAfterALoadGivesTheBytesOfAFreshWrite) {
    // The save is kept as text so that every load decodes a dictionary of its own; otherwise one
    // case could leave its edits for the next.
    std::string saved;
    {
        auto island = MakeIsland(Testing::GrassSetup(10));
        island->PlaceBuilding(Kind<BuildingProperties>("house"), GridIndex(2, 2), true, true, true, false);
        island->PlaceBuilding(Kind<BuildingProperties>("shop"), GridIndex(6, 6), true, true, true, false);
        ASSERT_NE(island->PlaceRoad(Kind<RoadProperties>("Road"), GridIndex(4, 1)), nullptr);
        ASSERT_NE(island->PlaceRoad(Kind<RoadProperties>("Road"), GridIndex(5, 1)), nullptr);
        saved = StorageController::StorageToString(island->Serialize());
    }
    // Hands out the grid's dictionary on the same stored map, not a copy: an edit made through it
    // changes the save it came from.
    const auto grid = [](const StorageDictionary& save) { return save.GetStorageDict("IsometricGrid"); };
    // The members are plain function pointers, so the lambdas below cannot capture anything. The
    // road kind is passed in because they have no access to the fixture. Null means that step is
    // left out.
    struct Case {
        const char* what;
        void (*edit)(const StorageDictionary& grid);        // the saved grid before it is loaded
        void (*change)(Island& island, const std::shared_ptr<const RoadProperties>& road);  // after the load
    };
    const Case cases[] = {
        {"nothing", nullptr, nullptr},
        {"a move and a flip",
         nullptr,
         [](Island& island, const std::shared_ptr<const RoadProperties>&) {
             // The house covers (1,1) to (2,2) and the target (2,2) to (3,3). They share cell
             // (2,2), which must not count as taken by another building.
             auto* house = dynamic_cast<Building*>(island.IsometricGrid().FindGridObject(2, 2));
             ASSERT_EQ(island.MoveBuilding(*house, GridIndex(3, 3), false), house);
         }},
        {"a road removed",
         nullptr,
         [](Island& island, const std::shared_ptr<const RoadProperties>&) {
             island.RemoveRoad(*dynamic_cast<Road*>(island.IsometricGrid().FindGridObject(4, 1)));
         }},
        {"a road added",
         nullptr,
         [](Island& island, const std::shared_ptr<const RoadProperties>& road) {
             ASSERT_NE(island.PlaceRoad(road, GridIndex(8, 1)), nullptr);
         }},
        {"an entry with a key a fresh write has not",
         [](const StorageDictionary& grid) { grid.GetStorageDict("(6,6)").Set("Extra", 1); },
         nullptr},
        {"an entry the load skips (its index in longs)",
         [](const StorageDictionary& grid) { grid.GetStorageDict("(2,2)").GetStorageDict("Index").Set("U", std::int64_t{2}); },
         nullptr},
        {"an entry's keys in another order",
         [](const StorageDictionary& grid) {
             // Removing the key and setting it again puts it last. The value is copied first
             // because Find returns a pointer into the map, which the removal would leave
             // dangling. The content stays equal, but the bytes depend on the order of the keys.
             const StorageDictionary road = grid.GetStorageDict("(5,1)");
             const StoredValue index = *road.Find("Index");
             road.Remove("Index");
             road.SetValue("Index", index);
         },
         nullptr},
        {"a flip stored as an int",
         [](const StorageDictionary& grid) { grid.GetStorageDict("(4,1)").Set("Mirrored", 0); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StorageDictionary loaded;  // the edited save, before any load
        // Decodes, edits, loads and changes in that order, and is run twice per case to get two
        // islands with the same past.
        const auto load = [&] {
            StorageDictionary save;
            EXPECT_TRUE(StorageController::StringToStorage(saved, save));
            if (c.edit) c.edit(grid(save));
            // A deep copy, taken before the island gets the save: from then on the map belongs to
            // the island, which rewrites it, and the skipped entry is needed later in its original
            // form.
            loaded = StorageDictionary(CloneMap(save.InternalDictionary()));
            auto island = MakeIsland(Testing::GrassSetup(10), save);
            if (c.change) c.change(*island, Kind<RoadProperties>("Road"));
            return island;
        };
        auto island = load();
        auto fresh = load();
        // This is the reference: the grid is serialized without being handed the loaded map, so it
        // can take nothing over from it.
        const StorageDictionary freshGrid = fresh->IsometricGrid().Serialize();  // built anew, no map given
        // A tile placed after the load has a random identifier: the fresh
        // write takes the one of its twin.
        for (const auto& [key, value] : *freshGrid.InternalDictionary()) {
            // This wraps the entry's own map, so the identifier set below lands in freshGrid
            // itself. For tiles that came from the save the identifiers already agree and the
            // write changes nothing.
            const StorageDictionary placed(*value.AsMap());
            const IGridObject* twin = island->IsometricGrid().FindGridObject(GridIndex(placed.GetStorageDict("Index")));
            ASSERT_NE(twin, nullptr) << key;
            placed.GetStorageDict("GridTile").Set("UniqueIdentifier", twin->UniqueIdentifier());
        }
        // An entry the load could not place is kept after the placed ones, as saved.
        if (c.what == std::string("an entry the load skips (its index in longs)"))
            freshGrid.SetValue("(2,2)", *grid(loaded).Find("(2,2)"));
        const std::string expected = StorageController::StorageToString(freshGrid);
        // The first call rewrites the map of the load, the second the map that the first one left.
        // Each must give the same bytes.
        EXPECT_EQ(StorageController::StorageToString(grid(island->Serialize())), expected);
        EXPECT_EQ(StorageController::StorageToString(grid(island->Serialize())), expected) << "the save after it";
    }
}

// Steady saves write each object's keys at the places the last save found
// them. Whatever a player changes after saves like that (one stored field
// of a tile, a building or a road at a time), the next saves must give the
// bytes of the same island changed before its first save.
TEST_F(IslandTest, ASteadySaveMissesNoChange) {
    // The island has buildings of several classes, a decoration and two roads, so that each stored
    // field changed below belongs to a tile that is really in the save.
    std::string saved;
    {
        auto island = MakeIsland(Testing::GrassSetup(10));
        island->PlaceBuilding(Kind<BuildingProperties>("house"), GridIndex(2, 2), true, true, true, false);
        island->PlaceBuilding(Kind<BuildingProperties>("shop"), GridIndex(6, 6), true, true, true, false);
        island->PlaceBuilding(Kind<BuildingProperties>("park"), GridIndex(8, 8), true, true, true, false);
        island->PlaceBuilding(Kind<BuildingProperties>("statue"), GridIndex(8, 5), true, true, true, false);
        ASSERT_NE(island->CreateGridTile(Kind("flowers"), GridIndex(0, 8)), nullptr);
        ASSERT_NE(island->PlaceRoad(Kind<RoadProperties>("Road"), GridIndex(2, 3)), nullptr);
        ASSERT_NE(island->PlaceRoad(Kind<RoadProperties>("Road"), GridIndex(3, 3)), nullptr);
        saved = StorageController::StorageToString(island->Serialize());
    }
    // Bundles the kinds that the cases need, because lambdas without captures cannot ask the
    // fixture for them.
    struct Kinds {
        std::shared_ptr<const RoadProperties> road;
        std::shared_ptr<const GridTileProperties> flowers;
    };
    const Kinds kinds{Kind<RoadProperties>("Road"), Kind("flowers")};
    using Change = void (*)(Island&, const Kinds&);
    struct Case {
        const char* what;
        Change change;
    };
    // Being static and constexpr, the helper can be used inside the lambdas below without a
    // capture, which they need to stay plain function pointers. It throws because a fatal check
    // cannot be used in a function that returns a value; the test framework reports the exception
    // as a failure.
    static constexpr auto tile = [](Island& island, GridIndex index) {
        auto* found = dynamic_cast<GridTile*>(island.IsometricGrid().FindGridObject(index));
        if (found == nullptr) throw std::logic_error("no tile at " + index.ToString());
        return found;
    };
    // Goes through the helper above, so an empty cell and a tile that is no building give
    // different messages.
    static constexpr auto at = [](Island& island, GridIndex index) {
        auto* found = dynamic_cast<Building*>(tile(island, index));
        if (found == nullptr) throw std::logic_error("no building at " + index.ToString());
        return found;
    };
    // Each row changes one thing. The moved house goes from cells (1,1) to (2,2) to cells (3,4) to
    // (4,5), clear of the roads at (2,3) and (3,3). The two flips done through MoveBuilding keep
    // the index, so the building's own cells must not block it.
    const Case cases[] = {
        {"nothing", [](Island&, const Kinds&) {}},
        {"flowers flipped", [](Island& i, const Kinds&) { tile(i, {0, 8})->Flip(true); }},
        {"a house flipped in place", [](Island& i, const Kinds&) { ASSERT_NE(i.MoveBuilding(*at(i, {2, 2}), GridIndex(2, 2), true), nullptr); }},
        {"a house moved", [](Island& i, const Kinds&) { ASSERT_NE(i.MoveBuilding(*at(i, {2, 2}), GridIndex(4, 5), false), nullptr); }},
        {"a house's level", [](Island& i, const Kinds&) { at(i, {2, 2})->SetCurrentLevel(2); }},
        {"a shop's level", [](Island& i, const Kinds&) { at(i, {6, 6})->SetCurrentLevel(3); }},
        {"a park's level", [](Island& i, const Kinds&) { at(i, {8, 8})->SetCurrentLevel(2); }},
        {"a statue flipped", [](Island& i, const Kinds&) { ASSERT_NE(i.MoveBuilding(*at(i, {8, 5}), GridIndex(8, 5), true), nullptr); }},
        {"a road flipped", [](Island& i, const Kinds&) { tile(i, {3, 3})->Flip(true); }},
        {"a road removed", [](Island& i, const Kinds&) { i.RemoveRoad(*dynamic_cast<Road*>(tile(i, {2, 3}))); }},
        {"a road added", [](Island& i, const Kinds& k) { ASSERT_NE(i.PlaceRoad(k.road, GridIndex(4, 3)), nullptr); }},
        {"flowers removed", [](Island& i, const Kinds&) { tile(i, {0, 8})->Destroy(); }},
        {"flowers added", [](Island& i, const Kinds& k) { ASSERT_NE(i.CreateGridTile(k.flowers, GridIndex(0, 0)), nullptr); }},
    };
    const auto load = [&] {
        StorageDictionary save;
        EXPECT_TRUE(StorageController::StringToStorage(saved, save));
        return MakeIsland(Testing::GrassSetup(10), save);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first save after the load may still rewrite entries; the second finds them as the
        // first left them. The change has to come after both to meet the remembered places.
        auto island = load();
        (void)island->Serialize();
        (void)island->Serialize();  // a steady save
        c.change(*island, kinds);
        // The twin gets the same change before it has ever been saved, so no remembered places can
        // hide a change from it.
        auto fresh = load();
        c.change(*fresh, kinds);
        const StorageDictionary expected = fresh->Serialize();
        // A tile placed by the change has a random identifier: the fresh
        // island's takes its twin's.
        for (const auto& [key, value] : *expected.GetStorageDict("IsometricGrid").InternalDictionary()) {
            const StorageDictionary placed(*value.AsMap());
            const IGridObject* twin = island->IsometricGrid().FindGridObject(GridIndex(placed.GetStorageDict("Index")));
            ASSERT_NE(twin, nullptr) << key;
            placed.GetStorageDict("GridTile").Set("UniqueIdentifier", twin->UniqueIdentifier());
        }
        // The whole island is compared here, not just the grid, so a change that reaches the
        // island's counters or expansions is covered too.
        const std::string bytes = StorageController::StorageToString(expected);
        EXPECT_EQ(StorageController::StorageToString(island->Serialize()), bytes);
        EXPECT_EQ(StorageController::StorageToString(island->Serialize()), bytes) << "the save after it";
    }
}

TEST_F(IslandTest, AFixtureSaveSerializesBackToItself) {
    for (const char* name : {"Island01", "Island02", "Island03"}) {
        SCOPED_TRACE(name);
        // Loading adds the expansion state (signs, chests, scenery), so every
        // saved entry must come back unchanged, and a second load of what was
        // written must write it back exactly.
        auto island = MakeIsland(LayoutFixture(std::string(name) + ".json"), SaveFixture(std::string(name) + ".json"));
        const StorageDictionary written = island->Serialize();
        // Read from the file again because the island has written into the dictionary it was
        // loaded with.
        const StorageDictionary expected = SaveFixture(std::string(name) + ".json");
        EXPECT_TRUE(StoredValue(written.GetStorageDict("IslandState").InternalDictionary())
                        .IdenticalTo(StoredValue(expected.GetStorageDict("IslandState").InternalDictionary())));
        const StorageDictionary writtenGrid = written.GetStorageDict("IsometricGrid");
        // The loop goes from the fixture to the written grid and not back, since entries for tiles
        // added by the load are allowed. IdenticalTo is used on each saved value.
        for (const auto& [key, value] : *expected.GetStorageDict("IsometricGrid").InternalDictionary()) {
            const StoredValue* back = writtenGrid.Find(key);
            ASSERT_NE(back, nullptr) << key;
            EXPECT_TRUE(back->IdenticalTo(value)) << key;
        }
        // One entry per object on the grid: nothing is written twice and no entry was left
        // unplaced.
        EXPECT_EQ(island->IsometricGrid().GridObjectCount(), writtenGrid.InternalDictionary()->size());
        StorageDictionary copy;
        // Going through text gives the second island a dictionary that shares nothing with the
        // first, so its save cannot change what it is compared with.
        ASSERT_TRUE(StorageController::StringToStorage(StorageController::StorageToString(written), copy));
        auto again = MakeIsland(LayoutFixture(std::string(name) + ".json"), copy);
        const std::string first = StorageController::StorageToString(written);
        EXPECT_EQ(StorageController::StorageToString(again->Serialize()), first);
    }
    auto island = MakeIsland(LayoutFixture("Island01.json"), SaveFixture("Island01.json"));
    EXPECT_EQ(island->RoadCount(), 4);
    int expansionTiles = 0;
    island->IsometricGrid().ForEachGridObject([&](IGridObject* o) {
        // The scenery at (2,10) is part of the saved grid and therefore does not count as placed
        // by the load. Signs, chests and all other scenery do.
        const bool placedOnLoad = dynamic_cast<ExpansionSign*>(o) || dynamic_cast<ExpansionChest*>(o) ||
                                  (dynamic_cast<Scenery*>(o) && o->Area().Index != GridIndex(2, 10));
        expansionTiles += placedOnLoad ? 1 : 0;
    });
    // Six buildings come from the save, and the rest is whatever the expansions added. The four
    // roads are not among them.
    EXPECT_EQ(island->BuildingCount(), 6 + expansionTiles);
    auto* house = dynamic_cast<Building*>(island->IsometricGrid().FindGridObject(7, 7));
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->CurrentLevel(), 1);
    EXPECT_TRUE(house->IsFlipped());
    EXPECT_TRUE(house->HasRoad());
    EXPECT_EQ(house->UniqueIdentifier(), "00000000-0000-4000-8000-000000000002");
    Road* crossing = island->GetRoad(GridIndex(8, 8));
    ASSERT_NE(crossing, nullptr);
    // Each side holds the road kind of its neighbour, so one crossing can join different kinds. A
    // tile worked out while the grid was still loading could miss neighbours that were read later.
    EXPECT_EQ(crossing->Tile().ne, RoadType::Road) << "tiles are computed once the grid is loaded";
    EXPECT_EQ(crossing->Tile().se, RoadType::Path);
    EXPECT_EQ(island->IslandState().Population(), 4);
}

TEST_F(IslandTest, BadSavedEntriesAreKeptUnplaced) {
    // Captures from before the load, since the entries are refused while the island is being
    // built.
    LogCapture log;
    // Declared outside the check because the assignment happens inside the macro and the island is
    // needed afterwards.
    std::unique_ptr<Island> island;
    // Without expansion blocks: no block clears the saved scenery.
    ASSERT_NO_THROW(island = MakeIsland(Testing::SetupFromRows(std::vector<std::string>(12, std::string(12, 'G'))),
                                        SaveFixture("broken_entries.json")));
    // Placed: the tree at (1,1), the rock at (9,9) and the tree at (8,8),
    // whose flip of the wrong kind reads as unflipped; everything else waits.
    EXPECT_EQ(island->IsometricGrid().GridObjectCount(), 3u);
    EXPECT_EQ(island->BuildingCount(), 3);
    EXPECT_NE(island->IsometricGrid().FindGridObject(9, 9), nullptr);
    ASSERT_NE(island->IsometricGrid().FindGridObject(8, 8), nullptr);
    EXPECT_FALSE(island->IsometricGrid().FindGridObject(8, 8)->IsFlipped());
    // Each fragment stands for one kind of damage. The key (1,1)b is distinct, but its index is
    // (1,1), where the tree already stands; (20,1) lies beyond the 12 x 12 layout. The texts are
    // matched in part, so wording around them may change.
    for (const char* fragment : {
             "Saved grid entry '(2,2)' has no PrefabName; it is kept unplaced.",
             "Saved grid entry '(3,3)' (tree) has no open place",
             "Properties object with base key 'lighthouse' does not exist.",
             "Saved grid entry '(6,6)' cannot be read and is kept unplaced",
             "Saved grid entry '(1,1)b' (rock) has no open place at ((1,1);(1x1))",
             "Saved grid entry '(20,1)' (rock) has no open place at ((20,1);(1x1))",
             "Saved grid entry '(7,7)' is not a dictionary; it is kept unplaced.",
             "The saved value \"Mirrored\" could not be read",
             "GridObject 'tree' with identifier 00000000-0000-4000-8000-000000000040 is already on the grid",
         }) {
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
    }
    EXPECT_GE(log.Count(LogLevel::Error), 9u) << "one line or more for each bad entry, the wrong class included";
    // What was refused is written again exactly as it was saved: a later
    // build, or the player moving what holds its cell, may place it.
    const StorageDictionary fixture = SaveFixture("broken_entries.json");
    const StorageDictionary written = island->Serialize().GetStorageDict("IsometricGrid");
    for (const auto& [key, value] : *fixture.GetStorageDict("IsometricGrid").InternalDictionary()) {
        // The three placed tiles are written from their current state, so they need not match the
        // fixture. Every other entry must.
        if (key == "(1,1)" || key == "(9,9)" || key == "(8,8)") continue;
        const StoredValue* back = written.Find(key);
        ASSERT_NE(back, nullptr) << key;
        // Comparing the encoded form also catches a value that kept its meaning but changed its
        // stored type.
        EXPECT_EQ(OBRIX::Storage::Serialization::Encode(*back), OBRIX::Storage::Serialization::Encode(value)) << key;
    }
    // Placed and unplaced entries together must add up to the fixture's number, so nothing was
    // dropped and nothing added.
    EXPECT_EQ(written.InternalDictionary()->size(), fixture.GetStorageDict("IsometricGrid").InternalDictionary()->size());
    // The tile now writes a readable flip of its own under Mirrored. The value that could not be
    // read, the int 5, is moved to a key beside it instead of being overwritten.
    const StoredValue* flip = written.GetStorageDict("(8,8)").GetStorageDict("GridTile").Find("Mirrored_Unreadable1");
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(*flip->As<std::int32_t>(), 5);
}

// A house inside a 10 x 10 layout, a house outside it and a kind the
// balancing does not list (yet): what cannot be placed is kept byte for
// byte through every save, and the house outside comes back with the layout.
TEST_F(IslandTest, ChangedContentDeletesNoSavedEntry) {
    // In a 10 x 10 layout the indices end at 9, so (12,12) is outside, while (3,3) fits. The
    // bakery's cell is free; it fails by its kind alone. The key FromALaterBuild checks that
    // unknown content inside an unplaced entry is kept too.
    const std::string save = R"js({
      "IsometricGrid": {
        "(3,3)": {"Index": {"U": 3, "V": 3}, "Mirrored": false, "PrefabName": "house",
                  "GridTile": {"Mirrored": false, "UniqueIdentifier": "00000000-0000-4000-8000-000000000071"}},
        "(12,12)": {"Index": {"U": 12, "V": 12}, "Mirrored": false, "PrefabName": "house",
                    "GridTile": {"Mirrored": false, "UniqueIdentifier": "00000000-0000-4000-8000-000000000072",
                                 "FromALaterBuild": 5}},
        "(5,5)": {"Index": {"U": 5, "V": 5}, "Mirrored": true, "PrefabName": "bakery",
                  "GridTile": {"Mirrored": true, "UniqueIdentifier": "00000000-0000-4000-8000-000000000073"}}
      }
    })js";
    // Parsed apart from the copy that the island receives, so that no save can alter what is
    // compared later.
    const StorageDictionary original = Testing::SaveFromJson(save);
    const MapPtr originalGrid = original.GetStorageDict("IsometricGrid").InternalDictionary();
    auto small = MakeIsland(Testing::SetupFromRows(std::vector<std::string>(10, std::string(10, 'G'))),
                            Testing::SaveFromJson(save));
    EXPECT_EQ(small->BuildingCount(), 1);
    std::string bytes = StorageController::StorageToString(small->Serialize());
    // Saved again after one more load and a change on the island.
    StorageDictionary copy;
    ASSERT_TRUE(StorageController::StringToStorage(bytes, copy));
    auto again = MakeIsland(Testing::SetupFromRows(std::vector<std::string>(10, std::string(10, 'G'))), copy);
    // The road at (4,3) touches the house, which covers (2,2) to (3,3). It makes this save differ
    // from the loaded one, so the kept entries have to survive a real rewrite.
    ASSERT_NE(again->PlaceRoad(Kind<RoadProperties>("Road"), {4, 3}), nullptr);
    const StorageDictionary grid = again->Serialize().GetStorageDict("IsometricGrid");
    for (const char* key : {"(12,12)", "(5,5)"}) {
        SCOPED_TRACE(key);
        const StoredValue* kept = grid.Find(key);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(OBRIX::Storage::Serialization::Encode(*kept),
                  OBRIX::Storage::Serialization::Encode(*originalGrid->Find(key)));
    }
    // The layout grows back: the house is there again, with what it held.
    ASSERT_TRUE(StorageController::StringToStorage(StorageController::StorageToString(again->Serialize()), copy));
    // With 16 x 16 cells the house's area, (11,11) to (12,12), is inside the layout. The bakery's
    // kind is still not listed, so its entry must go on being carried along.
    auto large = MakeIsland(Testing::SetupFromRows(std::vector<std::string>(16, std::string(16, 'G'))), copy);
    auto* back = dynamic_cast<Building*>(large->IsometricGrid().FindGridObject(12, 12));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->UniqueIdentifier(), "00000000-0000-4000-8000-000000000072");
    EXPECT_NE(large->Serialize().GetStorageDict("IsometricGrid").Find("(5,5)"), nullptr);
}

// A balancing file that no longer lists the house (or an older build that
// does not list it yet): the saved house is kept as it was through a load and
// a save, and stands again, where it stood and as it was, once the kind is back.
TEST_F(IslandTest, AKindMissingFromTheBalancingComesBackWithIt) {
    // State and level are set to values that can be recognised afterwards: the house must come
    // back as Normal and at level 2, flipped and with its identifier. The tree shows that one
    // unknown kind does not stop the others.
    const std::string save = R"js({
      "IsometricGrid": {
        "(5,5)": {"Index": {"U": 5, "V": 5}, "Mirrored": true, "PrefabName": "house",
                  "GridTile": {"Mirrored": true, "UniqueIdentifier": "00000000-0000-4000-8000-000000000081",
                               "State": 3, "level": 2}},
        "(1,1)": {"Index": {"U": 1, "V": 1}, "Mirrored": false, "PrefabName": "tree",
                  "GridTile": {"Mirrored": false, "UniqueIdentifier": "00000000-0000-4000-8000-000000000082"}}
      }
    })js";
    const auto layout = [] { return Testing::SetupFromRows(std::vector<std::string>(12, std::string(12, 'G'))); };
    std::vector<std::string> withoutHouse;
    // Searching backwards from position 0 can match only at the start of the line, so this drops
    // the lines that begin with the house's prefix and keeps those that merely mention it.
    for (const std::string& line : balancing)
        if (line.rfind("house.", 0) != 0) withoutHouse.push_back(line);
    const std::unique_ptr<Korv::Properties> lacking = Testing::RegistryFromText(Testing::PropertiesText(withoutHouse));
    ASSERT_EQ(lacking->GetProperties<BuildingProperties>("house"), nullptr);

    // MakeIsland takes the registry from this member, so the full one is remembered here and put
    // back before the second load.
    Korv::Properties* const full = properties;
    properties = lacking.get();
    std::string bytes;
    {
        // The inner block destroys this island before the registry is swapped back, so it never
        // lives beside the other registry.
        auto island = MakeIsland(layout(), Testing::SaveFromJson(save));
        EXPECT_EQ(island->IsometricGrid().FindGridObject(5, 5), nullptr);
        ASSERT_NE(island->IsometricGrid().FindGridObject(1, 1), nullptr) << "the rest of the grid loads";
        const StorageDictionary grid = island->Serialize().GetStorageDict("IsometricGrid");
        const StoredValue* kept = grid.Find("(5,5)");
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(OBRIX::Storage::Serialization::Encode(*kept),
                  OBRIX::Storage::Serialization::Encode(
                      *Testing::SaveFromJson(save).GetStorageDict("IsometricGrid").Find("(5,5)")));
        // This is already the second save of the same island, so the unplaced house must survive
        // repeated writing before it is loaded again.
        bytes = StorageController::StorageToString(island->Serialize());
    }
    properties = full;
    StorageDictionary copy;
    ASSERT_TRUE(StorageController::StringToStorage(bytes, copy));
    auto island = MakeIsland(layout(), copy);
    auto* house = dynamic_cast<Building*>(island->IsometricGrid().FindGridObject(5, 5));
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->BaseKey(), "house");
    // The place, level, state, flip and identifier all come from the kept entry. A newly built
    // house at the same cell would not have this identifier.
    EXPECT_EQ(house->Area().Index, GridIndex(5, 5));
    EXPECT_EQ(house->CurrentLevel(), 2);
    EXPECT_EQ(house->State(), BuildingState::Normal);
    EXPECT_TRUE(house->IsFlipped());
    EXPECT_EQ(house->UniqueIdentifier(), "00000000-0000-4000-8000-000000000081");
    EXPECT_EQ(island->BuildingCount(), 2);
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

// A suite of its own for tests about how an island is put together, on the same fixture as above.
class IslandAssemblyTest : public Testing::IslandFixture {};

// A house next to nothing, a tree inside an unlocked block, and the
// airship platform already at its cell, as the game saved them.
StorageDictionary AssemblySave() {
    // Mirrored and UniqueIdentifier are left out on purpose of brevity: the entries must load
    // without them.
    return Testing::SaveFromJson(R"js({
      "IsometricGrid": {
        "(3,3)": {"Index": {"U": 3, "V": 3}, "PrefabName": "house", "GridTile": {"State": 3}},
        "(5,6)": {"Index": {"U": 5, "V": 6}, "PrefabName": "tree", "GridTile": {}},
        "(13,13)": {"Index": {"U": 13, "V": 13}, "PrefabName": "AirshipLandPlatform", "GridTile": {}}
      }
    })js");
}

TEST_F(IslandAssemblyTest, LoadingPostInitialisingAndListeningFollowTheirOrder) {
    // The fixture returns a layout that is const. The special buildings have to be set before the
    // island is made, since it places them while it is being built.
    auto setup = std::const_pointer_cast<IslandSetup>(Testing::GrassSetup(16));
    // One case for each outcome: at (13,13) the platform already stands from the save, at (3,3)
    // the house holds the cell, and (9,9) is grass, where the trader cannot be built.
    setup->SetSpecialBuildings({IslandSetupSpecialBuilding({13, 13}, SpecialBuildingType::AirshipPlatformLand),
                                IslandSetupSpecialBuilding({3, 3}, SpecialBuildingType::AirshipPlatformLand),
                                IslandSetupSpecialBuilding({9, 9}, SpecialBuildingType::CurrenciesTrader)});
    LogCapture log;
    auto island = MakeIsland(setup, AssemblySave());

    // The tree that the unlocked block clears during post-initialising has
    // already left the island's list: removals are heard from step 11 on.
    EXPECT_EQ(island->IsometricGrid().FindGridObject(5, 6), nullptr);
    // The save holds no road, so every object on the grid is also in the building list. A cleared
    // tree still listed would make the list longer than the grid.
    EXPECT_EQ(island->BuildingCount(), static_cast<int>(island->IsometricGrid().GridObjectCount()));
    // The saved platform stays the only one; the house's cell is taken; the
    // dock needs water.
    EXPECT_EQ(island->FindBuildingsOfType<AirshipPlatform>().size(), 1u);
    // A taken cell is logged as an error, ground that does not fit as a warning. In both cases
    // loading goes on.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tile with index (3,3) is already occupied by house"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not build special building CurrenciesTrader at (9,9)"));

    // The house was loaded without a road; a road laid now reaches it
    // through the added handler subscribed at the end.
    auto* house = dynamic_cast<Building*>(island->IsometricGrid().FindGridObject(3, 3));
    ASSERT_NE(house, nullptr);
    EXPECT_FALSE(house->HasRoad());
    // The house covers (2,2) to (3,3), so a road at (4,3) touches it. Without the handler the road
    // would be laid, but the house would keep its old answer.
    ASSERT_NE(island->PlaceRoad(Kind<RoadProperties>("Road"), {4, 3}), nullptr);
    EXPECT_TRUE(house->HasRoad());
}

TEST_F(IslandAssemblyTest, AFreshIslandAndItsSave) {
    // Kept by the test so that it can be compared with what the island writes.
    StorageDictionary storage;
    auto island = MakeIsland(Testing::GrassSetup(16), storage);
    EXPECT_EQ(island->IslandState().Happiness(), 0);
    EXPECT_EQ(island->IslandState().Population(), 0);
    EXPECT_EQ(island->RoadCount(), 0);
    const StorageDictionary written = island->Serialize();
    // The dictionary passed in was empty, so equality shows that the sections written by Serialize
    // appeared in it as well. All three sections are present even when nothing was built.
    EXPECT_EQ(written, storage) << "the island writes into its own dictionary";
    for (const char* key : {"IslandState", "IsometricGrid", "Expansions"}) EXPECT_TRUE(written.Contains(key)) << key;
}

TEST_F(IslandAssemblyTest, LeaderboardCountsTopLevelsDecorationsAndRoads) {
    auto island = MakeIsland(Testing::GrassSetup(16));
    // The two houses cover (2,2) to (3,3) and (5,2) to (6,3), so they do not overlap. Two of one
    // kind are placed to show that the set holds the key once.
    auto house = island->PlaceBuilding(Kind<BuildingProperties>("house"), {3, 3}, true, true, true, false);
    ASSERT_TRUE(house);
    ASSERT_TRUE(island->PlaceBuilding(Kind<BuildingProperties>("house"), {6, 3}, true, true, true, false));
    ASSERT_TRUE(island->PlaceBuilding(Kind<BuildingProperties>("flowers"), {9, 9}, true, true, true, false));
    ASSERT_TRUE(island->PlaceRoad(Kind<RoadProperties>("Path"), {12, 12}));
    ASSERT_TRUE(island->PlaceRoad(Kind<RoadProperties>("PathOverWater"), {12, 13}));
    // No statue stands on the island. Its key is put in beforehand to see whether the call keeps
    // what an earlier island may have added.
    std::set<std::string> keys = {"statue"};
    // Starting at -1, a value the call cannot be expected to give, makes an output that was never
    // written show up as a failure.
    int maxLevel = -1, decorations = -1, roads = -1;
    island->GetLeaderboardScoreComponents(keys, maxLevel, decorations, roads);
    EXPECT_EQ(keys, (std::set<std::string>{"statue", "house", "flowers"})) << "the set is added to, not replaced";
    EXPECT_EQ(maxLevel, 0);
    EXPECT_EQ(decorations, 1);
    // Two road tiles give 3, so the score is not simply one point per tile.
    EXPECT_EQ(roads, 3);
}

}  // namespace
}  // namespace Korv
