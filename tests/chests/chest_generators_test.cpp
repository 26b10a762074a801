// The two chest generators on a scripted random source (which fixes the
// order of the draws) and, over many seeds, the rules every opening keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "chests/LootTable.h"
#include "minigames/PresentsEventManager.h"
#include "ChestFixture.h"
#include "support/economy/EconomyTestSupport.h"
#include "island/BuildingProperties.h"
#include "support/utilities/RecordingRandom.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// Checks what the two generators put into a chest, by feeding them balancing lines and reading
// back the rewards they return. A test writes its lines with Chest and Set, builds a
// RecordingRandom and then opens the chest. The random source is not handed to a generator: it
// takes effect by being constructed, so it must exist, with its values queued in draw order,
// before the opening starts. Tests without one may assert only what holds for any draw. The last
// part opens two chests over many seeds and passes each result to ExpectRules.
class ChestGeneratorTest : public ChestTest {
protected:
    std::shared_ptr<TreasureChestRewards> Open(TreasureChestGeneratorBase& g, TreasureChestType type,
                                               bool bonus = false) {
        return g.GenerateTreasureChest(Of(type), bonus, false);
    }
};

// ---- the key-budget generator ----

TEST_F(ChestGeneratorTest, AnEmptyBudgetGivesOnlyTheGuaranteedRewards) {
    // No value line means no keys to spend, so nothing but the guaranteed step can add rewards.
    // The Cash of 5 and the single building below are therefore exact amounts, not lower bounds.
    Chest("Silver", {"cost = SilverKey,1", "guaranteedCurrencies = Cash,5", "guaranteedBuildings = [BuildingGold,1]"});
    RecordingRandom random;
    auto r = Open(V1(), TreasureChestType::Silver);
    EXPECT_EQ(Amount(*r, "Cash"), 5);
    EXPECT_EQ(BuildingKeys(*r), (std::vector<std::string>{"rare1"})) << "the first rare building of the catalogue";
    // A float draw here would mean that a chance or a share was rolled for a chest without a
    // budget, and it would shift the queued values of the scripted tests.
    for (const auto& d : random.Draws()) {
        EXPECT_EQ(d.kind, RandomDraw::Kind::Int) << "only the shuffle draws";
    }
}

TEST_F(ChestGeneratorTest, TheLastKindToFillTakesEveryKeyLeft) {
    Chest("Silver", {"cost = SilverKey,1", "value = SilverKey,100", "contains = [Gold,Cash]", "fallbackCurrencies = [Gold]"});
    RecordingRandom random;
    // Queued floats are used up in order. Without this entry 0.9 and 0.25 would not line up with
    // their draws: gold would take 0.9 of 100 keys, giving 90 gold and leaving 10 keys for 20
    // cash.
    random.QueueFloat(0.9f);   // the level-up chance, drawn though it is 0
    random.QueueFloat(0.25f);  // gold's share
    auto r = Open(V1(), TreasureChestType::Silver);
    EXPECT_EQ(Amount(*r, "Gold"), 25) << "a random quarter of the keys at 1 gold a key";
    EXPECT_EQ(Amount(*r, "Cash"), 150) << "75 keys at 2 cash a key";
}

// A kind that is switched off is still visited and counted as one of the kinds to fill, but it
// takes no keys. So cash is reached as the last kind with the budget of 10 whole, and 10 keys at 2
// cash make 20.
TEST_F(ChestGeneratorTest, DiamondKeysWhileOffStillUseUpTheirSlot) {
    Chest("Silver", {"cost = SilverKey,1", "value = SilverKey,10", "contains = [DiamondKey,Cash]", "fallbackCurrencies = []"});
    RecordingRandom random;
    auto r = Open(V1(), TreasureChestType::Silver);
    EXPECT_EQ(Amount(*r, "DiamondKey"), 0);
    EXPECT_EQ(Amount(*r, "Cash"), 20) << "cash is the last kind left and takes all 10 keys";
}

// Ticket stands only in the guaranteed list and Present in both lists, so both steps have to leave
// the event's currencies out. Gold follows them in the same guaranteed list and must still arrive,
// which shows that single entries are skipped rather than the whole list.
TEST_F(ChestGeneratorTest, PresentsWithoutTheEventAreLeftOut) {
    Chest("Silver", {"cost = SilverKey,1", "guaranteedCurrencies = [Present,3,Ticket,2,Gold,1]",
                     "value = SilverKey,10", "contains = [Present,Cash]", "fallbackCurrencies = []"});
    auto r = Open(V1(), TreasureChestType::Silver);
    // Contains is stricter than an amount of 0, because a currency can be present with the value
    // 0, as the zero roll of the loot table shows.
    EXPECT_FALSE(r->Reward().Currencies->Contains("Present"));
    EXPECT_FALSE(r->Reward().Currencies->Contains("Ticket"));
    EXPECT_EQ(Amount(*r, "Gold"), 1);
}

// Guaranteed presents follow the event and the balancing's switch, as the
// contained ones do; the switch was once left out of the guaranteed step.
TEST_F(ChestGeneratorTest, PresentsNeedTheRunningEventAndTheBalancingSwitch) {
    // Only the state is overridden, so that the generators see a running event without one being
    // set up. The switch in the balancing is then the one thing that differs between the two
    // cases.
    struct RunningEvent : PresentsEventManager {
        PresentsEvent::State CurrentState() const override { return PresentsEvent::State::Enabled; }
    } running;
    struct Case {
        const char* presentsEnabled;
        std::int64_t guaranteedPresents;
    } cases[] = {{"true", 3}, {"false", 0}};
    Chest("Silver", {"cost = SilverKey,1", "guaranteedCurrencies = [Present,3,Ticket,2,Gold,1]",
                     "value = SilverKey,10", "contains = [Present,Cash]", "fallbackCurrencies = []"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presentsEnabled);
        // The session ends before the setting changes, and the properties are fetched and both
        // generators built after it. A generator built earlier would still work from the previous
        // case's switch.
        EndSession();
        Set("treasureChests.presentsEnabled", c.presentsEnabled);
        const auto& all = Properties().Fixed<Slots::AllBuildingProperties>();
        // Built by hand because the event has to be passed in. Both generators get the same
        // properties, state, building list and event, so one set of expectations serves for both.
        TreasureChestGenerator v1(ChestProperties(), State(), nullptr, {}, ChestBuildingList(all.begin(), all.end()),
                                  &running, &telemetry);
        TreasureChestGeneratorV2 v2(ChestProperties(), State(), nullptr, {}, ChestBuildingList(all.begin(), all.end()),
                                    &running, &telemetry);
        for (TreasureChestGeneratorBase* g : {static_cast<TreasureChestGeneratorBase*>(&v1),
                                              static_cast<TreasureChestGeneratorBase*>(&v2)}) {
            auto r = Open(*g, TreasureChestType::Silver);
            // Tickets can be compared exactly since they are not among the contained kinds.
            // Presents are, and the draws are not scripted here, so the budget may add more to the
            // guaranteed 3.
            EXPECT_EQ(Amount(*r, "Ticket"), c.guaranteedPresents == 0 ? 0 : 2);
            EXPECT_GE(Amount(*r, "Present"), c.guaranteedPresents) << "at least the guaranteed ones";
            if (c.guaranteedPresents == 0) {
                EXPECT_EQ(Amount(*r, "Present"), 0) << "none while switched off";
            }
            EXPECT_EQ(Amount(*r, "Gold"), 1);
        }
    }
}

// The value line holds keys of both colours, which makes two passes, each with a level-up chance
// of 1. At level 1 both give one, at level 3 only the first does, and at level 4 neither. The
// second pass must therefore count the level-up of the first: checking the player's stored level
// alone would give 2 at level 3.
TEST_F(ChestGeneratorTest, LevelUpsStopBelowTheTopLevel) {
    Chest("Gold", {"cost = GoldKey,1", "value = [SilverKey,10,GoldKey,10]", "containsChance = [LevelUp,1]",
                   "contains = [Cash]", "fallbackCurrencies = []"});
    struct Case {
        int level;
        std::int64_t levelUps;
    } cases[] = {{1, 2}, {3, 1}, {4, 0}};
    for (const Case& c : cases) {
        EndSession();
        // The level is written after the old session has ended and before State() is used for the
        // new generator, so that the opening sees this case's level.
        GameStateStorage().Set(GameState::LevelKey, c.level);
        SCOPED_TRACE(c.level);
        TreasureChestGenerator generator(ChestProperties(), State(), nullptr, {}, {}, nullptr, &telemetry);
        auto r = generator.GenerateTreasureChest(Of(TreasureChestType::Gold), false, false);
        EXPECT_EQ(Amount(*r, "LevelUp"), c.levelUps) << "the top is level 4";
    }
}

TEST_F(ChestGeneratorTest, ACapLimitsTheKeysSpentAndTheAmount) {
    // Only gold gets a worth in gold keys here. Cash is the last kind but cannot take keys it has
    // no value for, and the same holds for the fallback token.
    Set("treasureChests.goldKeyValues", "[Gold,0.5]");
    Chest("Gold", {"cost = GoldKey,1", "value = GoldKey,1000", "contains = [Gold,Cash]", "maxCurrencies = Gold,100",
                   "fallbackCurrencies = [Token]"});
    RecordingRandom random;
    for (int i = 0; i < 3; ++i) random.QueueFloat(1.0f);  // landmark, level-up and crane chances, all 0
    random.QueueFloat(0.9f);                                // gold's share
    auto r = Open(V1(), TreasureChestType::Gold);
    // The share of 0.9 asks for 900 of 1000 keys, worth 450 gold at 0.5 a key. The cap cuts that
    // to 100 gold, and only the 100 / 0.5 = 200 keys behind it are charged, leaving 800.
    EXPECT_EQ(Amount(*r, "Gold"), 100) << "900 keys asked, 200 spent";
    EXPECT_EQ(Amount(*r, "GoldKey"), 800) << "the 800 keys left come back as gold keys: tokens have no worth";
    EXPECT_EQ(Amount(*r, "Token"), 0);
}

TEST_F(ChestGeneratorTest, TheFallbackTakesWhatIsLeftAtItsValueOrAsKeys) {
    Currencies none;
    std::int64_t keys = 25;
    const std::string token = "Token";
    // The value is the number of keys one token costs, so 25 keys divided by 5 give 5 tokens. The
    // keys are passed by reference and set to 0 by the call, which is why they are refilled before
    // each of the next two.
    Currencies got = TreasureChestGeneratorBase::GenerateLeftOverCurrency(&token, "SilverKey", Decimal(5), keys);
    EXPECT_EQ(got.GetValue("Token"), 5);
    EXPECT_EQ(keys, 0);
    keys = 25;
    got = TreasureChestGeneratorBase::GenerateLeftOverCurrency(&token, "SilverKey", Decimal::Zero, keys);
    EXPECT_EQ(got.GetValue("SilverKey"), 25) << "no value: the pass's own keys";
    keys = 25;
    got = TreasureChestGeneratorBase::GenerateLeftOverCurrency(nullptr, "SilverKey", Decimal(5), keys);
    EXPECT_TRUE(got.IsEmpty());
    EXPECT_EQ(keys, 0) << "no fallback: the keys are dropped";
}

TEST_F(ChestGeneratorTest, TheMinimumBuildingsAreTakenWhateverTheyCost) {
    ChestBuildingList list;
    // Keeps the first three buildings whose key starts with "common", in catalogue order. rfind
    // with position 0 can match only at the start of the key, so it serves as a prefix test.
    for (const auto& b : Properties().Fixed<Slots::AllBuildingProperties>())
        if (b->BaseKey().rfind("common", 0) == 0 && list.size() < 3) list.push_back(b);
    RecordingRandom random;
    random.QueueInt(2);  // the target count
    std::int64_t spent = 0;
    int remaining = 3;
    // The arguments after the list are the minimum 2, the maximum 3 and the budget of 7 keys. The
    // cost function decides which key colour is charged, and the last two arguments are updated by
    // the call.
    auto picked = TreasureChestGenerator::GenerateBuildings(
        list, 2, 3, 7, [](const BuildingProperties& b) { return b.SilverKeysConstructionCost(); }, spent, remaining);
    ASSERT_EQ(picked.size(), 2u);
    // The second building is taken although the first has left only 2 of the 7 keys. Callers must
    // expect the spent keys to exceed the budget when a minimum is set.
    EXPECT_EQ(spent, 15) << "5 + 10 keys from a budget of 7";
    // The count falls by one for the call and not by one for each building: two were picked, yet 3
    // becomes 2.
    EXPECT_EQ(remaining, 2);
    // The target count is the only draw, so picking the buildings themselves uses no randomness.
    // The range is half open: minimum 2 and maximum 3 are drawn as 2 up to but not including 4.
    ASSERT_EQ(random.Draws().size(), 1u);
    EXPECT_EQ(random.Draws()[0].Describe(), "int[2,4)");
}

// ---- the loot-table generator ----

TEST_F(ChestGeneratorTest, TheLootTableSpendsOnlyTheSilverKeysOfAMixedBudget) {
    Chest("Silver", {"cost = SilverKey,1", "value = [SilverKey,10,GoldKey,50]", "contains = [Cash]",
                     "fallbackCurrencies = []"});
    RecordingRandom random;
    for (int i = 0; i < 3; ++i) random.QueueFloat(1.0f);  // level-up and crane chances, then the whole roll
    auto r = Open(V2(), TreasureChestType::Silver);
    EXPECT_EQ(Amount(*r, "Cash"), 20) << "10 silver keys at 2 cash, the gold keys ignored";
}

TEST_F(ChestGeneratorTest, AChestWithoutKeysStillGetsItsMinimumByForcedPicks) {
    // With no value line and nothing in contains, neither a budget nor a loot item can supply
    // buildings. The two gold ones can come only from the step that enforces the minimum.
    Chest("Gold", {"cost = GoldKey,1", "minGoldBuildings = 2", "maxGoldBuildings = 2", "contains = []",
                   "fallbackCurrencies = []"});
    auto r = Open(V2(), TreasureChestType::Gold);
    EXPECT_EQ(r->Reward().Buildings.size(), 2u);
    for (const auto& b : r->Reward().Buildings) {
        EXPECT_TRUE(TreasureChestGeneratorBase::IsGoldBuilding(*b));
    }
}

TEST_F(ChestGeneratorTest, AMinimumNoListCanMeetEndsWithoutBuildings) {
    // Only commons in the catalogue: the rare pick fails, the common one is
    // given back each time, and the eighth failed cycle ends the attempt.
    balancing = DefaultEconomyBalancing();
    Set("featureFlags.useDiamondKeys", "false");
    Add(BuildingLines("common0", "residential", "Cash,100", 5, 1));
    Chest("Gold", {"cost = GoldKey,1", "minGoldBuildings = 1", "minCashBuildings = 1", "contains = []",
                   "fallbackCurrencies = []"});
    // The catalogue was replaced by a single common building, so the properties are reset once the
    // last line is in place and before V2() reads them.
    ResetProperties();
    auto r = Open(V2(), TreasureChestType::Gold);
    // The common building alone would meet the cash minimum, but the two minimums are met together
    // or not at all.
    EXPECT_TRUE(r->Reward().Buildings.empty());
}

TEST_F(ChestGeneratorTest, ACappedLootItemStopsAndLeavesTheTable) {
    CurrencyLootItem item("Gold", Decimal(1), 50);
    Reward reward;
    RecordingRandom random;
    random.QueueFloat(1.0f);
    std::int64_t keys = 500;
    // A full roll of 500 keys at 1 gold a key asks for 500 gold. The cap of 50 limits the gold and
    // the keys charged alike, so 500 - 50 = 450 keys stay for other items.
    EXPECT_TRUE(item.GenerateReward(reward, keys));
    EXPECT_EQ(reward.Currencies->GetValue("Gold"), 50);
    EXPECT_EQ(keys, 450);
    EXPECT_FALSE(item.IsItemStillValid());
    EXPECT_FALSE(item.GenerateReward(reward, keys)) << "nothing left under the cap";
}

TEST_F(ChestGeneratorTest, ARollOfZeroAddsAnEmptyEntryAndSpendsADraw) {
    LootTable table;
    // The cap of 0 does not close the item: it goes on being drawn until the table stops.
    table.AddItem(std::make_unique<CurrencyLootItem>("Cash", Decimal(2), 0));
    Reward reward;
    RecordingRandom random;
    for (int i = 0; i < 10; ++i) random.QueueFloat(0.0f);
    std::int64_t keys = 30;
    // A roll of 0 spends no keys, so the 30 keys never run out and only the iteration limit ends
    // the loop.
    table.GenerateRewards(reward, keys);
    EXPECT_TRUE(reward.Currencies->Contains("Cash"));
    EXPECT_EQ(reward.Currencies->GetValue("Cash"), 0);
    EXPECT_EQ(keys, 30);
    int floats = 0;
    // Counts float draws only, one for each roll of the item, so that draws of another kind cannot
    // disturb the comparison.
    for (const auto& d : random.Draws()) floats += d.kind == RandomDraw::Kind::Float;
    EXPECT_EQ(floats, LootTable::MaxIterations) << "ten draws at most";
}

// The table is offered only the room between the minimum and the maximum. With 2 and 2 there is
// none, and the forced picks supply those buildings; with 1 and 2 there is room for one more, so
// an item is added.
TEST_F(ChestGeneratorTest, EqualBuildingBoundsAddNoBuildingItem) {
    LootTable table;
    ChestBuildingList list(Properties().Fixed<Slots::AllBuildingProperties>().begin(), Properties().Fixed<Slots::AllBuildingProperties>().end());
    TreasureChestGeneratorV2::TryAddBuildingsToLootTable(
        table, 2, 2, Decimal(1), [](const BuildingProperties& b) { return b.SilverKeysConstructionCost(); }, list);
    EXPECT_EQ(table.Count(), 0u);
    TreasureChestGeneratorV2::TryAddBuildingsToLootTable(
        table, 1, 2, Decimal(1), [](const BuildingProperties& b) { return b.SilverKeysConstructionCost(); }, list);
    EXPECT_EQ(table.Count(), 1u);
}

// ---- rules every opening keeps, over many seeds ----

struct Rules {
    int maxLevel;
    int level;
};

// Asserts on a finished opening, with no knowledge of the draws behind it. The level is the one
// before the opening, since rewards are only rolled here and not credited to the player.
void ExpectRules(const TreasureChestRewards& r, const TreasureChestProperties& chest, int level, int maxLevel,
                 const ChestBuildingList& landmarks, bool v2) {
    const Currencies& c = *r.Reward().Currencies;
    EXPECT_FALSE(c.Contains("DiamondKey")) << "diamond keys are off";
    EXPECT_FALSE(c.Contains("Present") || c.Contains("Ticket")) << "no presents event";
    const std::int64_t levelUps = c.GetValue("LevelUp");
    if (level >= maxLevel) {
        EXPECT_EQ(levelUps, 0);
    }
    // One level below the top there is room for a single level-up, even when two passes each roll
    // for one.
    if (level == maxLevel - 1) {
        EXPECT_LE(levelUps, 1);
    }
    for (const std::string& key : c.Keys()) {
        EXPECT_GE(c.GetValue(key), 0) << key;
        // A cap holds per pass: the key budget's two passes may each give up to it.
        const std::int64_t cap = chest.MaxCurrencies().GetValue(key);
        // Adds two truth values to count the colours that have keys. For the Gold chest below,
        // with a cap of 15 and 1 guaranteed gold, the limit is 15 * 2 + 1 = 31 for the key budget
        // and 15 * 1 + 1 = 16 for the loot table.
        const int passes = v2 ? 1 : (chest.Value().GetValue("SilverKey") > 0) + (chest.Value().GetValue("GoldKey") > 0);
        if (cap >= 1) {
            EXPECT_LE(c.GetValue(key), cap * passes + chest.GuaranteedCurrencies()->GetValue(key)) << key;
        }
    }
    for (const std::string& key : chest.GuaranteedCurrencies()->Keys()) {
        if (key == "Present" || key == "Ticket" || key == "DiamondKey") continue;  // left out while off
        EXPECT_GE(c.GetValue(key), chest.GuaranteedCurrencies()->GetValue(key)) << key;
    }
    // Landmarks: none twice while the catalogue holds others.
    std::multiset<std::string> given;
    for (const auto& b : r.Reward().Buildings)
        if (b->BuildingType() == BuildingType::Landmark) given.insert(b->BaseKey());
    // With more landmarks given than the catalogue holds, a repeat cannot be avoided, so the check
    // applies only up to that number.
    if (given.size() <= landmarks.size())
        for (const auto& key : given) {
            EXPECT_EQ(given.count(key), 1u) << key;
        }
    if (v2) {
        // One pass in one colour: buildings are of the pass's or the minimum's kinds.
        for (const auto& b : r.Reward().Buildings)
            EXPECT_TRUE(b->BuildingRarity() == BuildingRarity::Common ? b->SilverKeysConstructionCost() > 0
                                                                        : b->GoldKeysConstructionCost() > 0)
                << b->BaseKey();
    }
}

class ChestRulesTest : public ChestGeneratorTest, public ::testing::WithParamInterface<bool> {};

// Opens two chests for 10000 seeds at three levels, which makes 60000 openings for each generator.
// Level 1 leaves room for several level-ups, level 3 for one and level 4 for none.
TEST_P(ChestRulesTest, EveryOpeningOfTheFixtureKeepsTheRules) {
    const bool v2 = GetParam();
    Chest("Wooden", {"cost = SilverKey,0", "value = SilverKey,40", "contains = [GoldKey,SilverKey,Cash,DiamondKey]",
                     "fallbackCurrencies = [Cash]", "containsChance = [LevelUp,0.5]"});
    // Combines the features that can collide: two budgets, building bounds, a cap on a currency
    // that is also guaranteed, and landmarks from three sources, namely guaranteed, by chance and
    // as a bonus.
    Chest("Gold", {"cost = GoldKey,1", "value = [SilverKey,30,GoldKey,30]", "contains = [BuildingCash,BuildingGold,Gold,Present]",
                   "minCashBuildings = 1", "maxCashBuildings = 2", "minGoldBuildings = 1", "maxGoldBuildings = 2",
                   "maxCurrencies = Gold,15", "guaranteedCurrencies = [Gold,1,Present,2]",
                   "containsChance = [LevelUp,0.5,Crane,0.5,Landmark,0.5]", "guaranteedBuildings = [Landmark,1]",
                   "fallbackCurrencies = [Cash]", "bonusLandmarkChance = 0.5"});
    const auto& lm = Properties().Fixed<Slots::AllLandmarkBuildings>();
    const ChestBuildingList landmarks(lm.begin(), lm.end());
    for (int level : {1, 3, 4}) {
        EndSession();
        GameStateStorage().Set(GameState::LevelKey, level);
        const auto& all = Properties().Fixed<Slots::AllBuildingProperties>();
        std::unique_ptr<TreasureChestGeneratorBase> g;
        if (v2)
            g = std::make_unique<TreasureChestGeneratorV2>(ChestProperties(), State(), nullptr, landmarks,
                                                           ChestBuildingList(all.begin(), all.end()), nullptr, &telemetry);
        else
            g = std::make_unique<TreasureChestGenerator>(ChestProperties(), State(), nullptr, landmarks,
                                                         ChestBuildingList(all.begin(), all.end()), nullptr, &telemetry);
        for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
            // One source serves both chests of a seed. To repeat a failure of the Gold chest, the
            // Wooden one has to be opened first with the same seed, as its draws come earlier in
            // the sequence.
            RecordingRandom random(seed);
            for (TreasureChestType type : {TreasureChestType::Wooden, TreasureChestType::Gold}) {
                auto r = g->GenerateTreasureChest(Of(type), true, false);
                ExpectRules(*r, Of(type), level, State().MaxLevel(), landmarks, v2);
                if (type == TreasureChestType::Gold) {
                    int drawsOfLoot = 0;
                    (void)drawsOfLoot;
                    EXPECT_GE(r->Reward().Buildings.size(), 1u) << "the guaranteed landmark";
                }
            }
            // Stops at the first failing seed, which would otherwise be buried under thousands of
            // similar messages, and names the seed and level needed to repeat it.
            if (HasFailure()) {
                ADD_FAILURE() << "seed " << seed << " level " << level;
                return;
            }
        }
    }
}

// The parameter false selects the key budget and true the loot table; the name function shows this
// in the test names instead of an index.
INSTANTIATE_TEST_SUITE_P(BothGenerators, ChestRulesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LootTable" : "KeyBudget"; });

}  // namespace
