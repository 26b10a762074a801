/*
 * Checks how earned XP turns into levels and how level-up rewards are held back and paid. XP goes
 * in through EarnCurrencies; the state raises the level step by step, adds the rewards to a
 * pending sum and then announces the new balance. The pending sum is paid through
 * GiveLevelUpReward or at the next start from the save. Tests that need another level table fill
 * balancing and call ResetProperties before they earn XP.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/GameStateProperties.h"
#include "economy/LevelProperties.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::EconomyTest;

namespace {

const FlyingCurrenciesData Fly{};

class LevelsTest : public EconomyTest {
protected:
    // Quest is a reason the statistics track, so earning here logs no warning about an untracked
    // one.
    void EarnXp(std::int64_t xp) {
        State().EarnCurrencies(Currency::XPCurrency(xp), CurrenciesEarnedReason::Quest, Fly);
    }
};

}  // namespace

TEST_F(LevelsTest, EarningXpLevelsUpBeforeTheBalanceChangeIsRaised) {
    EarnXp(90);
    ASSERT_EQ(State().Level(), 1);
    std::vector<std::string> order;
    State().LevelUpEvent.Add([&](int o, int n) {
        order.push_back(Fmt("level {0}->{1}", o, n));
        // Listeners of a level-up still see the old balance.
        EXPECT_EQ(State().Balance()->GetValue("XP"), 90);
    });
    State().BalanceChangedEvent.Add([&](CurrenciesPtr, CurrenciesPtr n, FlyingCurrenciesData) {
        order.push_back(Fmt("balance XP {0}", n->GetValue("XP")));
    });
    // 90 + 200 = 290 crosses two thresholds at once. Each level gets its own event, in rising
    // order, and the balance follows as a single change.
    EarnXp(200);
    EXPECT_EQ(order, (std::vector<std::string>{"level 1->2", "level 2->3", "balance XP 290"}));
    EXPECT_EQ(State().Level(), 3);
    // Rewards of levels 2 and 3 are pending, not paid.
    EXPECT_EQ(State().PendingLevelUpReward()->GetValue("Cash"), 425);
    EXPECT_EQ(State().PendingLevelUpReward()->GetValue("Gold"), 2);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 0);
    // Level 3 starts at 250 and level 4 at 500, so the progress is (290 - 250) / 250 and 500 - 290
    // = 210 XP are missing.
    EXPECT_FLOAT_EQ(State().LevelProgress(), 40.0f / 250.0f);
    EXPECT_EQ(State().GetRemainingXpForLevel(), 210);
}

TEST_F(LevelsTest, XpIsHeldAtTheHighestLevel) {
    EarnXp(10'000);
    EXPECT_EQ(State().Level(), 4);
    EXPECT_TRUE(State().ReachedMaxLevel());
    // The balance stops at the last threshold, while the earned total below keeps the full amount.
    EXPECT_EQ(State().Balance()->GetValue("XP"), 500);
    EXPECT_EQ(State().CurrenciesEarned()->GetValue("XP"), 10'000);
    EXPECT_FLOAT_EQ(State().LevelProgress(), 1.0f);
    EXPECT_EQ(State().GetRemainingXpForLevel(), 0);
}

TEST_F(LevelsTest, LevelRewardCashFollowsTheMultiplier) {
    Multipliers().HandlePullResponse({{"levelUpCashRewardMultiplier", "1.5"}});
    CurrenciesPtr reward = State().GetLevelReward(2);
    EXPECT_EQ(reward->GetValue("Cash"), 188);  // 187.5 to nearest even
    EXPECT_EQ(reward->GetValue("Gold"), 2);
    // Below and above the table the first and last entries count.
    EXPECT_EQ(State().GetLevelReward(99)->GetValue("Gold"), 5);
    // Level 0 falls back to the first entry, which has no reward; the result is an empty set, not
    // null.
    EXPECT_TRUE(State().GetLevelReward(0)->IsEmpty());
}

TEST_F(LevelsTest, EarnLevelsConvertsAFractionOfLevelsToXp) {
    balancing = {"level01.type = level", "level01.xpNeeded = 0",   "level02.type = level",
                 "level02.xpNeeded = 100", "level03.type = level", "level03.xpNeeded = 200",
                 "level04.type = level", "level04.xpNeeded = 400", "level05.type = level",
                 "level05.xpNeeded = 700"};
    ResetProperties();
    EarnXp(125);  // level 2, a quarter of the way to level 3
    ASSERT_EQ(State().Level(), 2);
    ASSERT_FLOAT_EQ(State().LevelProgress(), 0.25f);

    // A part of a level is measured in the span of the level it falls in. "0.5" stays within level
    // 2: half of 100 is 50. "2" takes 75 to finish level 2, 200 for level 3 and a quarter of level
    // 4's span of 300, which is 75: 350 in all. Zero and negative counts earn nothing.
    struct Case {
        const char* levels;
        std::int64_t xp;
    };
    // 75 to finish level 2, nothing whole, a quarter of the 200 span: 125.
    for (Case c : {Case{"1", 125}, Case{"0", 0}, Case{"-2", 0}, Case{"0.5", 50}, Case{"2", 75 + 200 + 75}}) {
        // -1 shows that the event was not raised, which a starting value of 0 could not tell from
        // an earning of 0.
        std::int64_t earned = -1;
        auto token = State().CurrenciesEarnedEvent.Add([&](CurrenciesPtr in, CurrenciesEarnedReason reason) {
            EXPECT_EQ(reason, CurrenciesEarnedReason::LevelUpCurrency);
            earned = in->GetValue("XP");
        });
        std::int64_t before = State().Balance()->GetValue("XP");
        State().EarnLevels(Decimal::Parse(c.levels));
        if (c.xp == 0) {
            EXPECT_EQ(earned, -1) << c.levels << " earns nothing at all";
        } else {
            EXPECT_EQ(earned, c.xp) << c.levels;
        }
        // The listener writes to a local of this round, so it has to be removed before the round
        // ends.
        State().CurrenciesEarnedEvent.Remove(token);
        // 700 is the last threshold; the largest case goes from 125 to 475 and stays below it.
        EXPECT_EQ(State().Balance()->GetValue("XP"), std::min<std::int64_t>(before + std::max<std::int64_t>(c.xp, 0), 700));
        if (c.xp) {
            // Reset the position for the next case.
            EndSession();
            gameSave = StorageDictionary();
            EarnXp(125);
        }
    }
}

TEST_F(LevelsTest, EarnLevelsBeyondTheTableIsCapped) {
    // The number is 2^96 - 1, far more than a 64-bit XP amount can hold, so the end of the table
    // has to limit the level count, not the size of the XP type.
    State().EarnLevels(Decimal::Parse("79228162514264337593543950335"));
    EXPECT_EQ(State().Level(), 4);
    EXPECT_EQ(State().Balance()->GetValue("XP"), 500);
}

TEST_F(LevelsTest, PendingRewardsArePaidByPopupsOrAllAtOnce) {
    EarnXp(260);  // levels 2 and 3: 425 cash, 2 gold pending
    LogCapture log;
    State().GiveLevelUpReward(std::make_shared<Currencies>());
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 0);

    State().GiveLevelUpReward(State().GetLevelReward(2));
    // Paid out of the pending sum: 425 less 125 leaves the 300 of level 3.
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 125);
    EXPECT_EQ(State().PendingLevelUpReward()->GetValue("Cash"), 300);

    // Asking for more than is pending pays what is left, once.
    auto tooMuch = std::make_shared<Currencies>("Cash", 1000);
    State().GiveLevelUpReward(tooMuch);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Something has requested to give more rewards for a level up"));
    // 1000 were asked for and 300 were left: 125 + 300 = 425. The Gold had already come with the
    // reward of level 2.
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 425);
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 2);
    EXPECT_TRUE(State().PendingLevelUpReward()->IsEmpty());
    State().GiveLevelUpReward(tooMuch);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 425);
}

TEST_F(LevelsTest, APendingRewardLeftInTheSaveIsPaidAtTheNextStart) {
    EarnXp(260);
    // No popup has paid the reward, so it travels in the save. A player who quits before the popup
    // closes keeps it, and the statistics hold it once.
    SaveAndReload();
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 425);
    EXPECT_TRUE(State().PendingLevelUpReward()->IsEmpty());
    EXPECT_EQ(Stats().TotalCurrenciesEarned().Value()->GetValue("Cash"), 425);
}

TEST_F(LevelsTest, VisualLevelUpIsRaisedForTheHud) {
    std::vector<int> seen;
    State().VisuallyLevelledUpEvent.Add([&](int level) { seen.push_back(level); });
    State().VisuallyLevelledUp(2);
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST_F(LevelsTest, AnEmptyLevelTableIsReplacedByOneLevel) {
    LogCapture log;
    // A setting that is not a level leaves the level table empty without leaving the balancing
    // empty.
    balancing = {"gameState.diamondKeyToGoldKeyConversionRate = 1"};
    ResetProperties();
    EXPECT_EQ(State().MaxLevel(), 1);
    std::size_t refusals = 0;
    for (const auto& m : log.Messages(LogLevel::Error)) refusals += m.find("holds no level") != std::string::npos;
    EXPECT_EQ(refusals, 1u);
    EXPECT_TRUE(State().ReachedMaxLevel());
    EarnXp(50);
    EXPECT_EQ(State().Level(), 1);
    // The replacement level is also the highest one, and XP is held at its threshold of 0, so the
    // 50 earned leave nothing in the balance.
    EXPECT_EQ(State().Balance()->GetValue("XP"), 0);
    EXPECT_FLOAT_EQ(State().LevelProgress(), 1.0f);
}

TEST_F(LevelsTest, ThresholdsThatDoNotRiseGiveFullProgressNotNaN) {
    balancing = {"level01.type = level", "level01.xpNeeded = 0",  "level02.type = level",
                 "level02.xpNeeded = 0", "level03.type = level", "level03.xpNeeded = 0",
                 "level04.type = level", "level04.xpNeeded = 50"};
    ResetProperties();
    // Levels at XP 0 are reached at once by the first XP earned.
    EarnXp(10);
    EXPECT_EQ(State().Level(), 3);
    // Level 3 starts at 0 and level 4 at 50, so 10 XP give 10 / 50.
    EXPECT_FLOAT_EQ(State().LevelProgress(), 0.2f);
    balancing = {"level01.type = level", "level01.xpNeeded = 100", "level02.type = level", "level02.xpNeeded = 100",
                 "level03.type = level", "level03.xpNeeded = 200"};
    ResetProperties();
    EndSession();
    gameSave = StorageDictionary();
    // Level 1 with level 2 at the same threshold: no span.
    State();
    // The span is 100 - 100 = 0, and dividing by it gives no usable number, so full progress is
    // reported instead.
    EXPECT_FLOAT_EQ(State().LevelProgress(), 1.0f);
}

TEST(LevelPropertiesTest, ReadsTheLevelTableOfTheShippedData) {
    LogCapture log;
    auto registry = Korv::Testing::RegistryFromText(
        "level01.type = level\nlevel01.xpNeeded = 0\nlevel02.type = level\nlevel02.xpNeeded = 100\n"
        "level02.reward = [Cash,125,Gold,2]\ngameState.diamondKeyToGoldKeyConversionRate = 2.5\n");
    const auto& table = registry->Fixed<Slots::GameStateProperties>()->LevelProperties();
    // Ends the test before the indexing below could run past the table; entry 0 is level 1.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1]->XpNeeded(), 100);
    EXPECT_EQ(table[1]->Reward()->GetValue("Cash"), 125);
    // A level without a reward line gets an empty reward, not a null one, so callers can read it
    // directly.
    EXPECT_TRUE(table[0]->Reward()->IsEmpty());
    EXPECT_EQ(registry->Fixed<Slots::GameStateProperties>()->DiamondKeyToGoldKeyConversionRate(), Decimal::Parse("2.5"));
}
