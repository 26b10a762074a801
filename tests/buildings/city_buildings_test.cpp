// Residential, community and decoration buildings and landmarks: housing and
// happiness per level and boost, the residents routine, roads, and the
// landmark boosts that follow the grid.
#include <gtest/gtest.h>

#include "buildings/BuildingKindsFixture.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "core/Log.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// The tests place kinds on a live island, change a level, boost, road or neighbour, and compare
// the building's own figures with the totals kept in the island's state and the player's state.
// Both sides are checked because a change must reach the totals once: added twice or not taken
// back, it would stay there after the building is gone. Grid positions name the highest cell of a
// building, so a 2x2 building at (11,11) covers 10..11 on each axis.
class CityBuildingsTest : public BuildingKindsTest {
protected:
    // Adds to the island's happiness and does not set it: 3 followed by -2 leaves 1.
    void Happiness(int smiles) { Live().IslandState().AddHappiness(smiles); }
};

}  // namespace

// ---- Residential ----

TEST_F(CityBuildingsTest, HousingFollowsTheLevelAndTheBoostAndASurplusMovesOutInOneEvent) {
    auto tower = Place<ResidentialBuilding>("tower", GridIndex(5, 5));
    EXPECT_EQ(tower->MaxPeople(), 30);
    // Far above the 30 places, so that housing and not happiness is what stops the residents.
    Happiness(100);
    // At most one resident moves per call, so 40 calls are more than enough to reach 30 and also
    // show that it goes no further.
    for (int i = 0; i < 40; ++i) tower->UpdatePeople();
    ASSERT_EQ(tower->People(), 30);
    tower->AddBoostPercentage(25);  // 30 + ceil(7.5)
    EXPECT_EQ(tower->MaxPeople(), 38);
    EXPECT_EQ(Live().IslandState().Housing(), 38);
    for (int i = 0; i < 10; ++i) tower->UpdatePeople();
    ASSERT_EQ(tower->People(), 38);

    std::vector<std::pair<int, int>> changes;
    // Subscribed only once the tower is full, so the list holds nothing but the change caused by
    // losing the boost.
    Subscription s = tower->CitizenCountChangedEvent.Subscribe([&](int count, int diff) { changes.emplace_back(count, diff); });
    tower->AddBoostPercentage(-25);
    EXPECT_EQ(tower->People(), 30);
    // Moving in takes one call per resident, but the eight without a place leave together and are
    // reported once, as the new count and the difference.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{30, -8}}));
    EXPECT_EQ(State().GlobalPopulation().Value(), 30);
    EXPECT_EQ(State().GlobalHousing().Value(), 30);

    struct Case {
        int people, boost, housing;
    };
    // The extra part is rounded up: 25 percent of 10 is 2.5, which gives 13, and 5 percent is 0.5,
    // which gives 11. Whole results such as 12 + 12 stay as they are.
    for (Case c : {Case{10, 25, 13}, Case{10, 0, 10}, Case{10, 5, 11}, Case{12, 100, 24}}) {
        EXPECT_EQ(BuildingLevelLists::Boosted(c.people, c.boost), c.housing) << c.people << " + " << c.boost;
    }
}

TEST_F(CityBuildingsTest, ResidentsFollowTheCityHappinessOnePerStep) {
    auto tower = Place<ResidentialBuilding>("tower", GridIndex(5, 5));
    Happiness(3);
    // Three calls bring a resident each; the last two find the population equal to the happiness
    // and change nothing.
    for (int i = 0; i < 5; ++i) tower->UpdatePeople();
    EXPECT_EQ(tower->People(), 3) << "the island's population stops at the city's happiness";
    EXPECT_FALSE(tower->UpdatePeople()) << "equal: no change";
    // Happiness drops to 1 with three residents in place. One call still moves only one of them
    // out and returns true.
    Happiness(-2);
    EXPECT_TRUE(tower->UpdatePeople());
    EXPECT_EQ(tower->People(), 2);
    EXPECT_EQ(tower->UnboostedMaxPeople(), 30);
    EXPECT_EQ(tower->ExtraPeopleNextLevel(), 10);
    tower->SetCurrentLevel(2);
    // There is no entry after the last level, so the gain is 0 instead of a read past the list.
    EXPECT_EQ(tower->ExtraPeopleNextLevel(), 0) << "the last level";
}

TEST_F(CityBuildingsTest, AHouseWithoutItsRoadEmptiesOnePerCheck) {
    LayRoad(GridIndex(4, 3));
    auto cottage = Place<ResidentialBuilding>("cottage", GridIndex(3, 3));
    ASSERT_TRUE(cottage->HasRoad());
    Happiness(50);
    for (int i = 0; i < 10; ++i) cottage->UpdatePeople();
    ASSERT_EQ(cottage->People(), 10);
    // Happiness stays at 50, so the lost road alone drives the residents out, one per call.
    Live().RemoveRoad(*Live().GetRoad(GridIndex(4, 3)));
    cottage->UpdatePeople();
    EXPECT_EQ(cottage->People(), 9);
    // More calls than residents: the count stops at 0 and does not go negative.
    for (int i = 0; i < 20; ++i) cottage->UpdatePeople();
    EXPECT_EQ(cottage->People(), 0);
}

TEST_F(CityBuildingsTest, TheResidentsRoutineRunsOnTheGameClock) {
    // Queued before the tower is placed, so that the first draws of its routine meet known values.
    // With them two residents have moved in after 2.25 seconds.
    RecordingRandom random;
    random.QueueFloat(1.0f);
    random.QueueFloat(1.0f);
    auto tower = Place<ResidentialBuilding>("tower", GridIndex(5, 5));
    Happiness(10);
    Seconds(2.25);
    EXPECT_EQ(tower->People(), 2);
    Seconds(60.0);
    EXPECT_EQ(tower->People(), 10);
    // Another minute changes nothing: the count rests at the happiness of 10 although the tower
    // has room for 30.
    Seconds(60.0);
    EXPECT_EQ(tower->People(), 10);
}

// ---- Happiness ----

TEST_F(CityBuildingsTest, HappinessIsGivenWhileTheRoadIsThere) {
    auto park = Place<CommunityBuilding>("garden", GridIndex(3, 3));
    // Happiness() is what the level and boost would give; CurrentHappiness() is what the city
    // receives now, and it is 0 as long as no road touches the park.
    EXPECT_EQ(park->Happiness(), 20);
    EXPECT_EQ(park->CurrentHappiness(), 0) << "no road";
    LayRoad(GridIndex(4, 3));
    EXPECT_EQ(park->CurrentHappiness(), 20);
    EXPECT_EQ(State().GlobalHappiness().Value(), 20);
    park->AddBoostPercentage(15);  // 20 + ceil(3)
    EXPECT_EQ(park->CurrentHappiness(), 23);
    Live().RemoveRoad(*Live().GetRoad(GridIndex(4, 3)));
    // The whole 23 is withdrawn, boost included. Taking back only the level's 20 would leave 3 in
    // the totals.
    EXPECT_EQ(park->CurrentHappiness(), 0);
    EXPECT_EQ(park->Happiness(), 23) << "the level's happiness, road or not";
    EXPECT_EQ(Live().IslandState().Happiness(), 0);
    // A road on another side of the park serves as well, and the boost added earlier still
    // applies.
    LayRoad(GridIndex(3, 4));
    EXPECT_EQ(park->CurrentHappiness(), 23);
    EXPECT_EQ(park->ExtraHappinessNextLevel(), 5);
    park->SetCurrentLevel(2);
    EXPECT_EQ(park->ExtraHappinessNextLevel(), 0);
}

TEST_F(CityBuildingsTest, AKindWithoutAHappinessListGivesNothingSilently) {
    // Capturing starts before the reset, so a message written while the properties are read would
    // be caught too.
    LogCapture log;
    ResetProperties();
    properties = &Properties();
    auto bench = Place<DecorationBuilding>("bench", GridIndex(3, 3));
    auto fountain = Place<DecorationBuilding>("fountain", GridIndex(6, 6));
    EXPECT_EQ(bench->CurrentHappiness(), 0);
    EXPECT_FALSE(log.Contains("happiness"));
    EXPECT_EQ(fountain->CurrentHappiness(), 5);
    // Levels outside the list, above it or negative, give 0 happiness and are not looked up.
    fountain->SetCurrentLevel(3);
    EXPECT_EQ(fountain->Happiness(), 0) << "a level beyond the list";
    fountain->SetCurrentLevel(-1);
    EXPECT_EQ(fountain->Happiness(), 0);
}

TEST_F(CityBuildingsTest, CommunityUpgradesCostTheirMultiplier) {
    auto school = Place<CommunityBuilding>("school", GridIndex(5, 5));
    auto fountain = Place<DecorationBuilding>("fountain", GridIndex(8, 8));
    // The multipliers arrive as text after both buildings stand, so prices have to follow the
    // current values. 15 at a multiplier of 1.5 means a base of 10; the fountain is a decoration
    // and stays at its 10.
    Multipliers().HandlePullResponse({{"communityCashCostUpgradeMultiplier", "1.5"}, {"communityInstantGoldCostUpgradeMultiplier", "3"}});
    EXPECT_EQ(school->UpgradeCost(), Currency::CashCurrency(15));
    EXPECT_EQ(school->UpgradeInstantCost(), Currency::GoldCurrency(3));
    EXPECT_EQ(fountain->UpgradeCost(), Currency::CashCurrency(10));
}

// ---- Landmarks ----

TEST_F(CityBuildingsTest, ALandmarkBoostsEverythingTouchingItsReach) {
    // A 2x2 statue at (11,11) with reach 3 covers cells 7..13 on both axes.
    auto statue = Place<LandmarkBuilding>("monument", GridIndex(11, 11));
    // The statue covers 10..11, and three cells more on each side give 7..14: eight cells, named
    // by the highest one, 14.
    EXPECT_EQ(LandmarkBuilding::GetBoostArea(statue->Area(), 3), GridArea(14, 14, 8, 8));
    auto inside = Place<CommercialBuilding>("kiosk", GridIndex(7, 7));
    // Only cell (14,14) of the tower lies in the reach. Touching it with one cell is enough for
    // the full percentage.
    auto corner = Place<ResidentialBuilding>("tower", GridIndex(15, 15));  // covers 14..15
    auto outside = Place<DecorationBuilding>("fountain", GridIndex(6, 11));
    // Stands inside the statue's reach, and its own reach of 2, cells 11..15 by 7..11, touches the
    // statue. Neither gets a boost from the other. The other three buildings lie outside it, so
    // their figures come from the statue alone.
    auto other = Place<LandmarkBuilding>("obelisk", GridIndex(13, 9));
    EXPECT_EQ(inside->TotalBoostedPercentage(), 20);
    EXPECT_EQ(corner->TotalBoostedPercentage(), 20);
    EXPECT_EQ(outside->TotalBoostedPercentage(), 0);
    EXPECT_EQ(other->TotalBoostedPercentage(), 0) << "landmarks never boost landmarks";
    EXPECT_EQ(statue->TotalBoostedPercentage(), 0);
    // The kiosk and the tower; the obelisk is not in the set although it lies in the reach.
    EXPECT_EQ(statue->BoostedBuildingsIDs().size(), 2u);
}

TEST_F(CityBuildingsTest, BoostsAddUpAndAreUsedUpTo100) {
    auto office = Place<CommercialBuilding>("office", GridIndex(10, 10));
    Place<LandmarkBuilding>("obelisk", GridIndex(12, 12));  // 40
    EXPECT_EQ(office->TotalBoostedPercentage(), 40);
    auto statue = Place<LandmarkBuilding>("monument", GridIndex(7, 7));  // 20 at level 0
    statue->UpgradeImmediately(statue->UpgradeInstantCost());  // 25
    statue->UpgradeImmediately(statue->UpgradeInstantCost());  // 30
    EXPECT_EQ(office->TotalBoostedPercentage(), 70);
    // The road is laid before the arch, which would otherwise add nothing when placed.
    LayRoad(GridIndex(8, 12));
    Place<LandmarkBuilding>("arch", GridIndex(8, 11));  // 50, needs the road
    // 40 + 30 + 50. The sum is kept unclamped so that taking a landmark away leaves the right
    // rest: 120 - 50 is 70, while a stored 100 would drop to 50.
    EXPECT_EQ(office->TotalBoostedPercentage(), 120);
    EXPECT_EQ(office->ClampedBoostPercentage(), 100);
    // The clamped 100 percent doubles 5 jobs to 10; an unclamped 120 percent would give 5 + 6 =
    // 11.
    EXPECT_EQ(office->MaxEmployees(), 10);
}

TEST_F(CityBuildingsTest, ALandmarkWithoutItsRoadBoostsNothingUntilOneIsLaid) {
    auto park = Place<CommunityBuilding>("garden", GridIndex(5, 5));
    auto arch = Place<LandmarkBuilding>("arch", GridIndex(7, 7));
    EXPECT_EQ(park->TotalBoostedPercentage(), 0);
    LayRoad(GridIndex(8, 7));
    // The park has no road beside it and is boosted all the same: only the landmark's own road
    // matters for the percentage.
    EXPECT_EQ(park->TotalBoostedPercentage(), 50);
    Live().RemoveRoad(*Live().GetRoad(GridIndex(8, 7)));
    EXPECT_EQ(park->TotalBoostedPercentage(), 0);
    // The set is emptied along with the boost, so the next road can start the boosting afresh.
    EXPECT_TRUE(arch->BoostedBuildingsIDs().empty());
}

TEST_F(CityBuildingsTest, ALandmarkUnderConstructionBoostsNothing) {
    auto park = Place<CommunityBuilding>("garden", GridIndex(5, 5));
    // Placed directly on the island and not through Place(), so that the statue stays under
    // construction.
    auto statue = Live().PlaceBuilding(Kind<BuildingProperties>("monument"), GridIndex(8, 8), false, true, true, false);
    ASSERT_NE(statue, nullptr);
    EXPECT_NE(statue->State(), BuildingState::Normal);
    EXPECT_EQ(park->TotalBoostedPercentage(), 0);
    statue->FinishConstruction(true);
    EXPECT_EQ(park->TotalBoostedPercentage(), 20);
}

TEST_F(CityBuildingsTest, MovingOutOfTheReachAndBackChangesTheBoostOnce) {
    Place<LandmarkBuilding>("obelisk", GridIndex(10, 10));  // reach 2: cells 8..12
    // Covers 12..13 and so touches the edge of the reach at 12.
    auto tower = Place<ResidentialBuilding>("tower", GridIndex(13, 13));
    ASSERT_EQ(tower->TotalBoostedPercentage(), 40);
    ASSERT_NE(Live().MoveBuilding(*tower, GridIndex(20, 20), false), nullptr);
    EXPECT_EQ(tower->TotalBoostedPercentage(), 0);
    ASSERT_NE(Live().MoveBuilding(*tower, GridIndex(14, 14), false), nullptr);  // covers 13..14
    EXPECT_EQ(tower->TotalBoostedPercentage(), 0) << "one cell beyond the reach";
    ASSERT_NE(Live().MoveBuilding(*tower, GridIndex(13, 13), false), nullptr);  // touches 12
    EXPECT_EQ(tower->TotalBoostedPercentage(), 40);
    // The tower now covers 8..9 by 12..13, still touching the reach. Adding the boost again
    // without taking the old one back would show 80.
    ASSERT_NE(Live().MoveBuilding(*tower, GridIndex(9, 13), false), nullptr);
    EXPECT_EQ(tower->TotalBoostedPercentage(), 40) << "a move within the reach adds nothing";
}

TEST_F(CityBuildingsTest, AnUpgradeMovesEveryBoostedBuildingToTheNewPercentageAndReach) {
    auto statue = Place<LandmarkBuilding>("monument", GridIndex(11, 11));
    auto near = Place<CommercialBuilding>("kiosk", GridIndex(8, 8));
    // The statue covers 10..11: a reach of 3 ends at cell 7, a reach of 4 at cell 6, where this
    // kiosk stands.
    auto far = Place<CommercialBuilding>("kiosk", GridIndex(6, 6));  // reached at level 2's reach of 4
    EXPECT_EQ(statue->ExtraBoostPercentageNextLevel(), 5);
    statue->UpgradeImmediately(statue->UpgradeInstantCost());
    EXPECT_EQ(near->TotalBoostedPercentage(), 25) << "20 -> 25 adds 5";
    EXPECT_EQ(far->TotalBoostedPercentage(), 0);
    EXPECT_EQ(statue->ExtraBoostTilesNextLevel(), 1);
    // Percentage and reach grow together here: the near kiosk gets only the difference of 5, the
    // far one, new to the set, the full 30.
    statue->UpgradeImmediately(statue->UpgradeInstantCost());
    EXPECT_EQ(near->TotalBoostedPercentage(), 30);
    EXPECT_EQ(far->TotalBoostedPercentage(), 30);
    EXPECT_EQ(statue->ExtraBoostPercentageNextLevel(), 0) << "the last level";
}

TEST_F(CityBuildingsTest, DemolishingALandmarkAndCancellingLeavesTheSameBoosts) {
    auto statue = Place<LandmarkBuilding>("monument", GridIndex(11, 11));
    auto park = Place<CommunityBuilding>("school", GridIndex(8, 8));
    auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(13, 13));
    // A copy taken before the demolition, since starting it takes the boosts back.
    const auto before = statue->BoostedBuildingsIDs();
    statue->StartDemolishing();
    EXPECT_EQ(park->TotalBoostedPercentage(), 0);
    EXPECT_EQ(kiosk->TotalBoostedPercentage(), 0);
    statue->CancelDemolish();
    Seconds(0.25);  // the demolition routine sees the cancel
    EXPECT_EQ(park->TotalBoostedPercentage(), 20);
    EXPECT_EQ(kiosk->TotalBoostedPercentage(), 20);
    auto after = statue->BoostedBuildingsIDs();
    // Both lists are sorted because boosting again may add the buildings in another order; only
    // the same members are required.
    std::sort(after.begin(), after.end());
    auto expected = before;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);

    // Removing the landmark takes its boost away; removing a boosted building
    // takes it out of the set.
    kiosk->DemolishImmediately(false);
    EXPECT_EQ(statue->BoostedBuildingsIDs().size(), 1u);
    statue->DemolishImmediately(false);
    EXPECT_EQ(park->TotalBoostedPercentage(), 0);
    // The school is back to its unboosted happiness, so the boost has left the figure as well as
    // the percentage.
    EXPECT_EQ(park->CurrentHappiness(), 40);
}

// A building being demolished has handed its counters back: a boost or a
// road that changes meanwhile must not count it again, or the totals would
// keep it after it is gone.
TEST_F(CityBuildingsTest, ABoostOrRoadChangeDuringDemolitionCountsNothing) {
    LayRoad(GridIndex(4, 3));
    auto park = Place<CommunityBuilding>("garden", GridIndex(3, 3));
    auto office = Place<CommercialBuilding>("office", GridIndex(8, 8));
    auto tower = Place<ResidentialBuilding>("tower", GridIndex(8, 4));
    // Each start hands the building's share back at once, before the building is gone, as the zero
    // totals below show.
    park->StartDemolishing();
    office->StartDemolishing();
    tower->StartDemolishing();
    ASSERT_EQ(State().GlobalHappiness().Value(), 0);
    ASSERT_EQ(State().GlobalJobs().Value(), 0);
    ASSERT_EQ(State().GlobalHousing().Value(), 0);
    // The reach of 4..8 touches the office and the tower but not the park at (3,3); the park is
    // tried by the two road changes that follow.
    Place<LandmarkBuilding>("obelisk", GridIndex(6, 6));
    Live().RemoveRoad(*Live().GetRoad(GridIndex(4, 3)));
    LayRoad(GridIndex(3, 4));
    EXPECT_EQ(State().GlobalHappiness().Value(), 0);
    EXPECT_EQ(State().GlobalJobs().Value(), 0);
    EXPECT_EQ(State().GlobalHousing().Value(), 0);
    park->CancelDemolish();
    Seconds(0.25);
    // The park counts again after the cancel, and once only. It has its road at (3,4), which was
    // laid while it was being demolished.
    EXPECT_EQ(park->CurrentHappiness(), 20);
    EXPECT_EQ(State().GlobalHappiness().Value(), 20);
}

TEST_F(CityBuildingsTest, StoredKeysRoundTripWithoutMovingACounter) {
    auto statue = Place<LandmarkBuilding>("monument", GridIndex(11, 11));
    auto tower = Place<ResidentialBuilding>("tower", GridIndex(9, 9));
    auto school = Place<CommunityBuilding>("school", GridIndex(13, 13));
    // Five calls bring five residents, a number other than zero and other than full, so a wrong
    // count after loading would show.
    Happiness(5);
    for (int i = 0; i < 5; ++i) tower->UpdatePeople();
    // The whole island is saved while both neighbours of the statue are boosted, so the save holds
    // boosts already given.
    const StorageDictionary save = Live().Serialize();
    const StorageDictionary landmarkSave = statue->Serialize();
    for (std::string_view key : {"CurrentBoostPercentage", "CurrentBoostTiles", "BoostedBuildingsIDs"}) {
        EXPECT_TRUE(landmarkSave.Contains(key)) << key;
    }
    EXPECT_TRUE(tower->Serialize().Contains("people"));
    EXPECT_TRUE(tower->Serialize().Contains("maxPeople"));
    EXPECT_TRUE(school->Serialize().Contains("happiness"));

    const int happiness = State().GlobalHappiness().Value();
    const int population = State().GlobalPopulation().Value();
    const int housing = State().GlobalHousing().Value();
    // The player's state outlives the island, so the totals noted above stay comparable across
    // dropping and loading.
    islands.clear();
    // Dropping an island leaves the totals alone (its buildings keep
    // theirs); loading it again must not add them a second time.
    EXPECT_EQ(State().GlobalHousing().Value(), housing);
    // Built from the save with a 24 by 24 grass setup and the same state object, so a counter
    // added during loading would show up there.
    islands.push_back(std::make_unique<Island>(save, std::const_pointer_cast<IslandSetup>(GrassSetup(24)), &timing,
                                               &Runner(), nullptr, nullptr, *properties, &Multipliers(), &State(),
                                               &Stats(), &Cranes(), nullptr, nullptr, &notifications, nullptr, nullptr,
                                               nullptr, &presents, nullptr, &telemetry, &liveOps, nullptr, noScenery));
    EXPECT_EQ(State().GlobalHappiness().Value(), happiness);
    EXPECT_EQ(State().GlobalPopulation().Value(), population);
    EXPECT_EQ(State().GlobalHousing().Value(), housing);
    auto* statueAgain = Live().FindBuilding<LandmarkBuilding>([](LandmarkBuilding*) { return true; });
    auto* towerAgain = Live().FindBuilding<ResidentialBuilding>([](ResidentialBuilding*) { return true; });
    ASSERT_NE(statueAgain, nullptr);
    ASSERT_NE(towerAgain, nullptr);
    // The tower and the school again; a set that came back empty would let the statue boost them a
    // second time.
    EXPECT_EQ(statueAgain->BoostedBuildingsIDs().size(), 2u);
    EXPECT_EQ(towerAgain->TotalBoostedPercentage(), 20) << "boosted once, not again on load";
    EXPECT_EQ(towerAgain->People(), 5);
}

// The landmarks of one grid share its events: each must still hear its own
// grid only, and a grid whose last landmark went, or a grid made anew
// (perhaps where a destroyed one was, while an old landmark lives on), must
// be heard again.
TEST_F(CityBuildingsTest, ALandmarkHearsOnlyItsOwnGridAndFreshGridsAreHeard) {
    Island& first = Live();
    Island& second = MakeLive(24, IslandId::Island02);
    // At the same cells of the other grid the monument's reach, 7..14, would cover the kiosk
    // below. A landmark listening to both grids would therefore make it 60 instead of 40.
    auto here = Place<LandmarkBuilding>("monument", GridIndex(11, 11), &first);
    auto there = Place<LandmarkBuilding>("obelisk", GridIndex(10, 10), &second);
    auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(8, 8), &second);
    EXPECT_EQ(kiosk->TotalBoostedPercentage(), 40) << "the obelisk only, not the monument of the other island";
    EXPECT_TRUE(here->BoostedBuildingsIDs().empty());

    there->DemolishImmediately(false);
    ASSERT_EQ(kiosk->TotalBoostedPercentage(), 0);
    // The second grid had just lost its only landmark, so listening to it has to begin anew with
    // this one.
    auto again = Place<LandmarkBuilding>("obelisk", GridIndex(10, 10), &second);
    auto stand = Place<CommercialBuilding>("stand", GridIndex(12, 12), &second);
    EXPECT_EQ(stand->TotalBoostedPercentage(), 40) << "the grid's next landmark hears it";
    // The kiosk that already stood there and the stand placed afterwards.
    EXPECT_EQ(again->BoostedBuildingsIDs().size(), 2u);

    // Destroys both islands, so the references first and second must not be used from here on. The
    // landmarks held by the shared pointers live on, and the new grid may reuse an old address.
    islands.clear();
    Island& remade = MakeLive();
    auto statue = Place<LandmarkBuilding>("monument", GridIndex(11, 11), &remade);
    auto shop = Place<CommercialBuilding>("kiosk", GridIndex(8, 8), &remade);
    EXPECT_EQ(shop->TotalBoostedPercentage(), 20) << "boosted once by the new grid's landmark";
    EXPECT_EQ(statue->BoostedBuildingsIDs().size(), 1u);
    EXPECT_TRUE(here->BoostedBuildingsIDs().empty());
}

// Landmarks hear only the buildings near them, found through a coarse index
// of the grid: every cell must still get exactly the boosts of the
// landmarks whose reach it touches, across the index's squares and the
// grid's edges, after a move and after a reach grows.
TEST_F(CityBuildingsTest, EveryCellGetsTheBoostsOfExactlyTheLandmarksReachingIt) {
    Island& island = MakeLive(40, IslandId::Island02);
    // Positions 3 and 4 of the list are the ones moved and upgraded, so the order of the lines
    // below matters.
    std::vector<std::shared_ptr<LandmarkBuilding>> landmarks;
    landmarks.push_back(Place<LandmarkBuilding>("monument", GridIndex(1, 1), &island));    // reach past the edge
    landmarks.push_back(Place<LandmarkBuilding>("obelisk", GridIndex(8, 15), &island));    // on square borders
    landmarks.push_back(Place<LandmarkBuilding>("obelisk", GridIndex(39, 39), &island));   // far corner
    landmarks.push_back(Place<LandmarkBuilding>("monument", GridIndex(24, 30), &island));  // moved below
    landmarks.push_back(Place<LandmarkBuilding>("monument", GridIndex(30, 8), &island));   // grows below
    for (const auto& landmark : landmarks) ASSERT_NE(landmark, nullptr);
    // Moved and upgraded before any kiosk stands, so the index must already hold the new place and
    // the new reach when the kiosks look landmarks up.
    ASSERT_NE(island.MoveBuilding(*landmarks[3], GridIndex(20, 26), false), nullptr);
    landmarks[4]->UpgradeImmediately(landmarks[4]->UpgradeInstantCost());
    landmarks[4]->UpgradeImmediately(landmarks[4]->UpgradeInstantCost());  // reach 4
    for (int u = 0; u < 40; ++u) {
        for (int v = 0; v < 40; ++v) {
            // Cells under a landmark are taken. The kiosks stay where they are put, so the grid
            // fills up cell by cell.
            if (island.IsometricGrid().ContainsGridObject(u, v)) continue;
            auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(u, v), &island);
            ASSERT_NE(kiosk, nullptr) << u << "," << v;
            int expected = 0;
            for (const auto& landmark : landmarks) {
                // The expected sum asks each landmark's area directly and does not go through the
                // index, so a square left out of the lookup shows as a difference. Overlapping
                // reaches add up.
                if (landmark->IsInBoostArea(kiosk->Area())) expected += landmark->BoostPercentage();
            }
            EXPECT_EQ(kiosk->TotalBoostedPercentage(), expected) << "kiosk at " << u << "," << v;
        }
    }
}

// A building placed later is judged by where the landmark stands now and by
// its reach now.
TEST_F(CityBuildingsTest, BuildingsPlacedLaterMeetALandmarksNewPlaceAndReach) {
    auto statue = Place<LandmarkBuilding>("monument", GridIndex(11, 11));
    ASSERT_NE(Live().MoveBuilding(*statue, GridIndex(20, 20), false), nullptr);  // reach 3: cells 16..23
    // Inside the reach of the old place, 7..14, so a position not updated by the move would give
    // this kiosk 20.
    auto left = Place<CommercialBuilding>("kiosk", GridIndex(8, 8));
    auto near = Place<CommercialBuilding>("kiosk", GridIndex(17, 17));
    EXPECT_EQ(left->TotalBoostedPercentage(), 0);
    EXPECT_EQ(near->TotalBoostedPercentage(), 20);
    // One cell short of the reach, which starts at 19 - 3 = 16.
    auto edge = Place<CommercialBuilding>("stand", GridIndex(15, 15));
    ASSERT_EQ(edge->TotalBoostedPercentage(), 0);
    // Removed and placed again later, because the test is about the check made on placing and not
    // about the upgrade finding standing buildings.
    edge->DemolishImmediately(false);
    statue->UpgradeImmediately(statue->UpgradeInstantCost());
    statue->UpgradeImmediately(statue->UpgradeInstantCost());  // reach 4: cells 15..23
    // The statue covers 19..20, and with a reach of 4 the area starts at 15, so the same cell now
    // gets the full 30 of the last level.
    auto again = Place<CommercialBuilding>("stand", GridIndex(15, 15));
    EXPECT_EQ(again->TotalBoostedPercentage(), 30);
}

TEST_F(CityBuildingsTest, ALandmarkWithEmptyListsIsReportedAndBoostsByZero) {
    // Started before the reset, because the three errors are written while the properties are read
    // and not when a building is placed.
    LogCapture log;
    balancing.push_back("plinth.type = landmark");
    balancing.push_back("plinth.surface = grass");
    // Without this the boost of 0 could also come from the absent road and would say nothing about
    // the empty lists.
    balancing.push_back("plinth.checkForRoad = false");
    balancing.push_back("cabin.type = residential");
    balancing.push_back("cabin.surface = grass");
    ResetProperties();
    properties = &Properties();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Building 'plinth' has 1 levels but \"boostPercentage\" holds 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Building 'plinth' has 1 levels but \"boostTiles\" holds 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Building 'cabin' has 1 levels but \"people\" holds 0"));
    auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(5, 5));
    // Placed right beside the kiosk. An empty list counts as 0 here, so placing works and the
    // kiosk's percentage does not move.
    auto plinth = Place<LandmarkBuilding>("plinth", GridIndex(6, 5));
    auto cabin = Place<ResidentialBuilding>("cabin", GridIndex(9, 9));
    EXPECT_EQ(plinth->BoostPercentage(), 0);
    EXPECT_EQ(kiosk->TotalBoostedPercentage(), 0);
    EXPECT_EQ(cabin->MaxPeople(), 0);
}
