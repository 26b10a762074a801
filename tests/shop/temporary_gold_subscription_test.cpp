// The thirty days of gold: the lump at purchase, the stacked days, the
// calendar asked for when today's gold waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "content/properties/PropertiesDictionary.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/GameState.h"
#include "shop/TemporaryGoldSubscriptionManager.h"
#include "shop/TemporaryGoldSubscriptionProperties.h"
#include "shop/types/IAPStore.h"
#include "support/economy/EconomyTestSupport.h"

namespace Korv {
namespace {

class TemporaryGoldTest : public Testing::EconomyTest {
protected:
    TemporaryGoldTest() { UseProperties(150, 15); }
    void UseProperties(int lump, int perDay) {
        PropertiesDictionary::TryCreate({"temporaryGoldSubscription.goldAtStartOfSubscription = " + std::to_string(lump),
                                         "temporaryGoldSubscription.goldPerDay = " + std::to_string(perDay)},
                                        dictionary);
        properties.emplace(*dictionary, "temporaryGoldSubscription");
    }
    std::unique_ptr<TemporaryGoldSubscriptionManager> Build() {
        return std::make_unique<TemporaryGoldSubscriptionManager>(storage, State(), Popups(), *properties, store);
    }
    static Korv5StoreProduct Product() {
        Korv5StoreProduct p("hf.30d", Decimal::One, "$ 4.99");
        p.SetCategory(StoreProductCategory::TemporaryGoldSubscription);
        p.SetGameProductName(TemporaryGoldSubscriptionManager::ThirtyDaySubscriptionGameProductName);
        return p;
    }
    std::int64_t Gold() { return State().Balance()->GetValue("Gold"); }
    std::shared_ptr<TemporaryGoldSubscriptionDay> DayAt(TemporaryGoldSubscriptionManager& m, int offset) {
        std::shared_ptr<TemporaryGoldSubscriptionDay> day;
        return m.TryGetDay(start.AddDays(offset), day) ? day : nullptr;
    }

    StorageDictionary storage;
    IAPStore store;
    std::unique_ptr<PropertiesDictionary> dictionary;
    std::optional<TemporaryGoldSubscriptionProperties> properties;
    DateTime start = AntiCheatDateTime::Today();
};

TEST_F(TemporaryGoldTest, ABuyEarnsTheLumpNowAndThirtyDaysFromTomorrow) {
    auto manager = Build();
    const std::int64_t before = Gold();
    ASSERT_TRUE(manager->CanConsumeProduct(Product()));
    EXPECT_TRUE(manager->ConsumeProduct(Product()));
    EXPECT_EQ(Gold(), before + 150);
    EXPECT_EQ(DayAt(*manager, 0), nullptr) << "today earns only the lump";
    for (int i = 1; i <= 30; ++i) {
        auto day = DayAt(*manager, i);
        ASSERT_NE(day, nullptr) << i;
        EXPECT_EQ(day->Gold(), 15);
        EXPECT_FALSE(day->IsCollected());
    }
    EXPECT_EQ(DayAt(*manager, 31), nullptr);
    std::shared_ptr<TemporaryGoldSubscriptionDay> last;
    ASSERT_TRUE(manager->TryGetHighestDay(last));
    EXPECT_EQ(last->Date(), start.AddDays(30));
}

TEST_F(TemporaryGoldTest, ASecondBuyStacksOnOpenDaysAndLeavesCollectedOnes) {
    auto manager = Build();
    manager->ConsumeProduct(Product());
    for (int i = 1; i <= 10; ++i) DayAt(*manager, i)->Collect(nullptr);
    Frames(1, 10 * 86400.0);  // ten days later
    ASSERT_EQ(AntiCheatDateTime::Today(), start.AddDays(10));
    manager->ConsumeProduct(Product());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(DayAt(*manager, i)->IsCollected()) << i;
        EXPECT_EQ(DayAt(*manager, i)->Gold(), 15) << i;
    }
    for (int i = 11; i <= 30; ++i) EXPECT_EQ(DayAt(*manager, i)->Gold(), 30) << i;
    for (int i = 31; i <= 40; ++i) EXPECT_EQ(DayAt(*manager, i)->Gold(), 15) << i;
    EXPECT_EQ(manager->Days().size(), 40u);
    EXPECT_TRUE(std::is_sorted(manager->Days().begin(), manager->Days().end(),
                               [](const auto& a, const auto& b) { return a->Date() < b->Date(); }));

    // A later buy covering a collected day starts it over with one day's gold.
    DayAt(*manager, 5)->AddGold(15);
    EXPECT_FALSE(DayAt(*manager, 5)->IsCollected());
    EXPECT_EQ(DayAt(*manager, 5)->Gold(), 15) << "not the sum";
}

TEST_F(TemporaryGoldTest, CollectingEarnsTheDaysGoldOnce) {
    auto manager = Build();
    manager->ConsumeProduct(Product());
    auto day = DayAt(*manager, 1);
    int collected = 0;
    auto token = day->CollectedEvent.Subscribe([&] { ++collected; });
    const std::int64_t before = Gold();
    day->Collect(nullptr);
    day->Collect(nullptr);
    EXPECT_EQ(Gold(), before + 15);
    EXPECT_EQ(collected, 1);
}

TEST_F(TemporaryGoldTest, TheCalendarOpensAtStartOnlyWhenTodaysGoldWaits) {
    LogCapture capture;
    auto asked = [&] {
        int n = 0;
        for (const std::string& m : capture.Messages(LogLevel::Info)) n += m.find("asking for the calendar") != std::string::npos;
        return n;
    };
    {
        auto manager = Build();
        EXPECT_EQ(asked(), 0) << "no days";
        manager->ConsumeProduct(Product());
        manager->Serialize();
    }
    // A session on the first day to collect.
    StorageDictionary saved = storage;
    auto days = saved.GetList<MapPtr>(TemporaryGoldSubscriptionManager::DaysKey);
    ASSERT_EQ(days.size(), 30u);
    StorageDictionary first(days[0]);
    first.Set("Date", start);  // as if a day had passed
    auto manager = Build();
    EXPECT_EQ(asked(), 1);
    std::shared_ptr<TemporaryGoldSubscriptionDay> today;
    ASSERT_TRUE(manager->TryGetDay(start, today));
    today->Collect(nullptr);
    manager->Serialize();
    auto again = Build();
    EXPECT_EQ(asked(), 1) << "collected: nothing new asked";
}

TEST_F(TemporaryGoldTest, TheTotalFollowsTheBalancing) {
    UseProperties(200, 20);
    auto manager = Build();
    EXPECT_EQ(manager->TotalAmountOfGold(), 800);
    Korv5StoreProduct other = Product();
    other.SetGameProductName("something_else");
    EXPECT_FALSE(manager->CanConsumeProduct(other));
}

}  // namespace
}  // namespace Korv
