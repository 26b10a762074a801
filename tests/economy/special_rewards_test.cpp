/*
 * Checks that special currencies, such as cranes, chests, level-ups and weekly score, are taken
 * out of the balance and turned into what they stand for. Currencies are earned through the game
 * state; the distributor finds the special entries, spends them and passes the amounts to the
 * crane, chest and weekly managers. It does so for new earnings and, when constructed, for entries
 * already in the balance. Tests therefore choose the moment of Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "buildings/CraneManager.h"
#include "chests/TreasureChestManager.h"
#include "core/Log.h"
#include "core/services/Timing.h"
#include "economy/SpecialRewardDistributor.h"
#include "game/SpecialRewardGrants.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::CurrenciesOf;
using Korv::Testing::EconomyTest;

namespace {

// Records the chests instead of opening them. Every grant is also expected to be closable,
// whichever test it comes from.
struct RecordingChests : TreasureChestManager {
    void EarnTreasureChest(TreasureChestType type, std::int64_t amount, bool isVIP, bool bonus, bool canClose) override {
        earned.emplace_back(type, amount, isVIP, bonus);
        EXPECT_TRUE(canClose);
    }
    std::vector<std::tuple<TreasureChestType, std::int64_t, bool, bool>> earned;
};

// Adds up the score, so several grants would show as one total.
struct RecordingWeekly : WeeklyChallengesEventManager {
    void EarnScore(std::int64_t amount) override { score += amount; }
    std::int64_t score = 0;
};

class SpecialRewardsTest : public EconomyTest {
protected:
    SpecialRewardsTest() { Frames(1, 0.0); }
    // Kept out of the constructor so that a test can earn or reload before a distributor exists.
    // The crane manager comes first, because the grants refer to it.
    void Start() {
        cranes = std::make_unique<CraneManager>(StorageDictionary(), timing, Popups(), nullptr);
        distributor = std::make_unique<SpecialRewardDistributor>(State(), SessionSpecialRewardGrants(*cranes, chests, weekly));
    }
    void Earn(std::initializer_list<std::pair<const char*, std::int64_t>> entries) {
        State().EarnCurrencies(CurrenciesOf(entries), CurrenciesEarnedReason::Quest, FlyingCurrenciesData{});
    }
    // The distributor goes first, while the managers it grants to and the game state still exist.
    ~SpecialRewardsTest() override { distributor.reset(); }

    Timing timing{StorageDictionary()};
    RecordingChests chests;
    RecordingWeekly weekly;
    std::unique_ptr<CraneManager> cranes;
    std::unique_ptr<SpecialRewardDistributor> distributor;
};

}  // namespace

TEST_F(SpecialRewardsTest, CranesLeaveTheBalanceAndJoinTheCraneCount) {
    Start();
    // The cranes pass through the balance and leave it as a spending, so they also appear in the
    // spent total, while the cash stays.
    Earn({{"Crane", 2}, {"Cash", 100}});
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 100);
    EXPECT_EQ(State().Balance()->GetValue("Crane"), 0);
    EXPECT_EQ(cranes->TotalCraneCount(), CraneManager::InitialCraneCount + 2);
    EXPECT_EQ(State().CurrenciesSpent()->GetValue("Crane"), 2);
}

TEST_F(SpecialRewardsTest, ALevelUpRaisesExactlyOneLevel) {
    Start();
    const int before = State().Level();
    Earn({{"LevelUp", 1}});
    EXPECT_EQ(State().Level(), before + 1);
    EXPECT_EQ(State().Balance()->GetValue("LevelUp"), 0);
}

TEST_F(SpecialRewardsTest, ChestsLeftInALoadedBalanceAreGrantedAtStart) {
    // No distributor exists yet, so these entries remain in the balance and are saved with it.
    Earn({{"GoldTreasureChest", 3}, {"VIPPlatinumTreasureChest", 1}, {"WeeklyChallengeEventScore", 40}});
    SaveAndReload();
    Start();
    using E = std::tuple<TreasureChestType, std::int64_t, bool, bool>;
    // The VIP currency maps to the plain platinum type with the VIP flag set, not to a type of its
    // own. The amount 3 arrives as one grant of three chests.
    EXPECT_EQ(chests.earned, (std::vector<E>{E{TreasureChestType::Gold, 3, false, false},
                                             E{TreasureChestType::Platinum, 1, true, false}}));
    EXPECT_EQ(State().Balance()->GetValue("GoldTreasureChest"), 0);
    EXPECT_EQ(weekly.score, 40);
}

TEST_F(SpecialRewardsTest, NonPositiveAndOrdinaryEntriesAreLeftAlone) {
    Start();
    Earn({{"Gold", 5}, {"Crane", 0}});
    // A negative amount must not reduce the crane count, just as the zero above must not raise it
    // or count as spent.
    State().EarnCurrencies(CurrenciesOf({{"Crane", -3}}), CurrenciesEarnedReason::CheatMenu, FlyingCurrenciesData{});
    EXPECT_EQ(cranes->TotalCraneCount(), CraneManager::InitialCraneCount);
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 5);
    EXPECT_EQ(State().CurrenciesSpent()->GetValue("Crane"), 0);
    EXPECT_TRUE(chests.earned.empty());
}

TEST_F(SpecialRewardsTest, ACraneAmountBeyondThirtyTwoBitsGrantsNothing) {
    Start();
    LogCapture log;
    // 4294967298 is 4294967296 + 2, so the amount has to be checked at full width before it is
    // narrowed; otherwise two cranes would be granted.
    Earn({{"Crane", INT64_C(4294967298)}});  // would wrap to 2
    EXPECT_EQ(cranes->TotalCraneCount(), CraneManager::InitialCraneCount);
    EXPECT_EQ(State().Balance()->GetValue("Crane"), 0) << "taken out of the balance all the same";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "beyond any crane count"));
}
