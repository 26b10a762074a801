// The visiting currency on the manual trusted clock with scripted draws:
// per-friend draws and their hour, the two daily caps, pieces shown and
// collected, only friends paying, the save, and the daily reset at local
// midnight in more than one zone.
#include "social/IslandVisitingCurrencyManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <set>

#include "core/DeviceClock.h"
#include "core/Random.h"
#include "core/services/AntiCheatDateTime.h"
#include "social/IslandVisitingCurrencyProperties.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/utilities/ScopedTz.h"

namespace Korv {
namespace {

// Answers the scripted integer draws in order, then the lowest value.
struct ScriptedDraws : RandomSource {
    int Range(int min, int maxExclusive) override {
        // Counted before the script is looked at, so draws beyond its end count too. The float
        // overload neither counts nor uses up a scripted value.
        ++draws;
        if (next.empty()) return min;
        const int value = next.front();
        next.pop_front();
        // A scripted value is held inside the range that was asked for, so 5 for Range(0, 2) gives
        // 1. The inner max keeps the upper bound from falling below min, which std::clamp does not
        // allow.
        return std::clamp(value, min, std::max(min, maxExclusive - 1));
    }
    float Range(float min, float) override { return min; }
    std::deque<int> next;
    int draws = 0;
};

class IslandVisitingCurrencyTest : public Testing::EconomyTest {
protected:
    IslandVisitingCurrencyTest() {
        // The random source is global, so the one in place is kept and put back in the destructor.
        // Without that, later tests would draw from a member of a destroyed fixture.
        previous = Random::SetSource(&draws);
        Frames(1, 0.0);
    }
    ~IslandVisitingCurrencyTest() override { Random::SetSource(previous); }

    // Has to run before the first Manager() call, because the manager is built from the properties
    // as they are then.
    void Balancing(const std::string& range, int perFriend, int total) {
        balancing.push_back("islandVisitingCurrency.amountRange = " + range);
        balancing.push_back("islandVisitingCurrency.dailyAmountPerFriend = " + std::to_string(perFriend));
        balancing.push_back("islandVisitingCurrency.dailyAmountTotal = " + std::to_string(total));
        ResetProperties();
    }
    IslandVisitingCurrencyManager& Manager() {
        if (!manager)
            manager = std::make_unique<IslandVisitingCurrencyManager>(
                gameSave.GetStorageDict("IslandVisitingTokenManager"),
                [this](const std::string& id) { return friends.count(id) > 0; },
                *Properties().Fixed<Slots::IslandVisitingCurrencyProperties>());
        return *manager;
    }
    // Stands for a new start of the game: the state is saved, the manager destroyed, and another
    // built from the same save.
    void Reload() {
        manager->Serialize();
        manager.reset();
        Manager();
    }
    // Collects every piece the island offers now, as the spawner would put them out.
    int CollectAll(const std::string& friendId, IslandId island) {
        // Asking for the data first makes the draw if the friend has none that still holds; the
        // remaining amount depends on it.
        Manager().GetCurrencyData(friendId);
        // Read once before the loop, since each collected piece lowers it. It can be below zero,
        // and then the loop does nothing and the return value is raised to 0.
        const int count = Manager().GetCurrencyAmountRemaining(friendId, island);
        for (int i = 0; i < count; ++i) {
            const std::string guid = "b" + std::to_string(i);
            Manager().CurrencyShown(friendId, island, guid);
            Manager().CurrencyCollected(friendId, island, guid);
        }
        return std::max(count, 0);
    }
    void Later(double seconds) {
        Frames(1, seconds);
        Frames(1, 0.0);
    }

    ScriptedDraws draws;
    RandomSource* previous = nullptr;
    std::set<std::string> friends{"ann", "bo"};
    std::unique_ptr<IslandVisitingCurrencyManager> manager;
};

TEST_F(IslandVisitingCurrencyTest, TheDefaultsNeverPutOutAPiece) {
    ResetProperties();
    const auto& properties = *Properties().Fixed<Slots::IslandVisitingCurrencyProperties>();
    EXPECT_EQ(properties.Currency(), "SilverKey");
    EXPECT_EQ(properties.CollectDurationSeconds(), 3600);
    // With no amounts to pick from there is nothing to put out. A friend still gets a data record;
    // it just holds no pieces.
    EXPECT_TRUE(properties.AmountRange().empty());
    EXPECT_EQ(Manager().Currency().Name, "SilverKey");
    EXPECT_EQ(Manager().Currency().Value, 1);
    ASSERT_TRUE(Manager().GetCurrencyData("ann"));
    EXPECT_LE(Manager().GetCurrencyAmountRemaining("ann", IslandId::Island01), 0);
    EXPECT_EQ(Manager().GetCurrenciesRemainingForFriend("ann"), 0);
}

TEST_F(IslandVisitingCurrencyTest, CapsPerFriendAndInAllHoldTheDaysPieces) {
    Balancing("[2,3]", 5, 10);
    // ann's nine islands draw 3, 2, 3, ...; bo's 3 each.
    draws.next = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    auto ann = Manager().GetCurrencyData("ann");
    ASSERT_TRUE(ann);
    // The scripted value is a place in the range [2,3], not an amount: 1 picks 3 for the first
    // island and 0 picks 2 for the second.
    EXPECT_EQ(ann->GetCurrencyCount(IslandId::Island01), 3);
    EXPECT_EQ(ann->GetCurrencyCount(IslandId::Island02), 2);
    EXPECT_EQ(draws.draws, 9) << "one draw per island";
    EXPECT_EQ(CollectAll("ann", IslandId::Island01), 3);
    EXPECT_EQ(CollectAll("ann", IslandId::Island02), 2);
    // 3 + 2 = 5 uses up what ann may give in a day, so Island03 yields nothing although its draw
    // was 3.
    EXPECT_EQ(Manager().GetCurrenciesRemainingForFriend("ann"), 0);
    EXPECT_EQ(CollectAll("ann", IslandId::Island03), 0) << "five a friend";
    EXPECT_EQ(CollectAll("bo", IslandId::Island01), 3);
    // The draw was 3, but only 2 can be taken: bo has 5 - 3 left, and the day has 10 - 5 - 3 left.
    // Both caps are reached with this call.
    EXPECT_EQ(CollectAll("bo", IslandId::Island02), 2);
    EXPECT_EQ(Manager().CurrenciesCollected(), 10);
    EXPECT_EQ(Manager().GetCurrencyAmountRemaining("bo", IslandId::Island03), 0);
    EXPECT_EQ(CollectAll("bo", IslandId::Island03), 0) << "ten in all";
}

TEST_F(IslandVisitingCurrencyTest, ADrawHoldsItsHourAndWhatWasLeftStaysOut) {
    Balancing("[3]", 15, 15);
    auto data = Manager().GetCurrencyData("ann");
    for (const char* guid : {"x", "y", "z"}) Manager().CurrencyShown("ann", IslandId::Island04, guid);
    // Collecting takes the building out of the shown ones and lowers the draw from 3 to 2. The
    // data fetched before the call shows the change too, and x and z keep their order.
    Manager().CurrencyCollected("ann", IslandId::Island04, "y");
    EXPECT_EQ(Manager().GetCurrencyAmountRemaining("ann", IslandId::Island04), 2);
    EXPECT_EQ(*data->GetBuildingsShowingCurrency(IslandId::Island04), (std::vector<std::string>{"x", "z"}));
    // 59 minutes are still inside the 3600 seconds, and the reload must bring back the draw's time
    // as well as its amounts. With the 2 minutes added below it is 61 minutes old and drawn anew.
    Later(59 * 60);
    Reload();
    EXPECT_EQ(Manager().GetCurrencyData("ann")->GetCurrencyCount(IslandId::Island04), 2) << "same draw, saved";
    EXPECT_EQ(*Manager().GetCurrencyData("ann")->GetBuildingsShowingCurrency(IslandId::Island04),
              (std::vector<std::string>{"x", "z"}));
    Later(2 * 60);
    const auto redrawn = Manager().GetCurrencyData("ann");
    EXPECT_EQ(redrawn->GetCurrencyCount(IslandId::Island04), 3) << "an old draw is replaced whatever was left";
    EXPECT_TRUE(redrawn->GetBuildingsShowingCurrency(IslandId::Island04)->empty());
    EXPECT_EQ(Manager().CurrenciesCollected(), 1) << "the day's count stays";
}

TEST_F(IslandVisitingCurrencyTest, APlayerWhoIsNotAFriendGetsNothing) {
    Balancing("[3]", 5, 15);
    EXPECT_FALSE(Manager().GetCurrencyData("stranger"));
    EXPECT_EQ(Manager().GetCurrencyAmountRemaining("stranger", IslandId::Island01), 0);
    // Collecting for a stranger is ignored without an error: it adds nothing to the day's count
    // and leaves no record in the save.
    Manager().CurrencyCollected("stranger", IslandId::Island01, "b");
    EXPECT_EQ(Manager().CurrenciesCollected(), 0);
    const StorageDictionary saved = Manager().Serialize();
    EXPECT_TRUE(saved.GetStorageDict("CurrencyDatas").InternalDictionary()->size() == 0);
}

TEST_F(IslandVisitingCurrencyTest, ADamagedSavedValueCostsOnlyItself) {
    Balancing("[3]", 5, 15);
    Manager().GetCurrencyData("ann");
    CollectAll("ann", IslandId::Island01);
    manager->Serialize();
    // The manager has to be gone before its save is edited, so that the next one reads the damaged
    // values instead of going on with its own.
    manager.reset();
    StorageDictionary storage = gameSave.GetStorageDict("IslandVisitingTokenManager");
    // The island keys count from zero, so "1" is Island02. A text in place of its number makes
    // that amount read as 0, while Island03 beside it keeps its 3.
    storage.GetStorageDict("CurrencyDatas").GetStorageDict("ann").GetStorageDict("CurrenciesPerIsland")
        .GetStorageDict("1").Set("Amount", std::string("many"));
    // A plain number where a dictionary belongs. The per-friend counts are lost and ann has the
    // full 5 again, but the day's total of 3 is stored apart and survives.
    storage.Set("CurrenciesCollectedPerFriend", 7);
    EXPECT_EQ(Manager().CurrenciesCollected(), 3);
    EXPECT_EQ(Manager().GetCurrenciesRemainingForFriend("ann"), 5) << "the damaged per-friend counts read as empty";
    const auto data = Manager().GetCurrencyData("ann");
    EXPECT_EQ(data->GetCurrencyCount(IslandId::Island02), 0);
    EXPECT_EQ(data->GetCurrencyCount(IslandId::Island03), 3);
}

using Testing::ScopedTz;

TEST_F(IslandVisitingCurrencyTest, TheDaysCountsResetAtTheFirstStartAfterLocalMidnight) {
    Balancing("[3]", 5, 15);
    // One zone at UTC, one ahead of it and one behind, so a reset tied to the UTC day instead of
    // the local one would fail in at least one round.
    for (const char* zone : {"UTC", "Pacific/Auckland", "America/Los_Angeles"}) {
        ScopedTz tz(zone);
        device.SetZone(std::make_shared<const SystemTimeZone>());
        manager.reset();
        // The save is emptied after the manager is gone, so each zone begins without counts and
        // gets its own expiry time.
        gameSave = StorageDictionary();
        Manager();
        EXPECT_EQ(Manager().CountsExpireTime(), AntiCheatDateTime::Today().AddDays(1)) << zone;
        CollectAll("ann", IslandId::Island01);
        ASSERT_EQ(Manager().CurrenciesCollected(), 3) << zone;
        const double toMidnight = (AntiCheatDateTime::Today().AddDays(1) - AntiCheatDateTime::Now()).TotalSeconds();
        Later(toMidnight - 5);
        // This start falls five seconds before midnight and must keep the counts: 3 collected, 5 -
        // 3 = 2 left for ann.
        Reload();
        EXPECT_EQ(Manager().CurrenciesCollected(), 3) << zone << ": before local midnight";
        EXPECT_EQ(Manager().GetCurrenciesRemainingForFriend("ann"), 2) << zone;
        Later(10);
        EXPECT_EQ(Manager().CurrenciesCollected(), 3) << zone << ": only a new start resets";
        // The expiry is looked at when a manager is built. The one running across midnight kept
        // its 3; the one built here, five seconds past it, starts from 0.
        Reload();
        EXPECT_EQ(Manager().CurrenciesCollected(), 0) << zone;
        EXPECT_EQ(Manager().GetCurrenciesRemainingForFriend("ann"), 5) << zone;
    }
}

}  // namespace
}  // namespace Korv
