// The check of what docs/store-window-session.sh bought by mouse in the
// game's real window: with HF_WINDOW_SAVE naming the folder the session
// played in, its save is loaded on the wall clock's now (the windowed game
// ran on the real clock) and must hold pack 2 granted, counted and confirmed
// exactly once. Without it the test is skipped.
// It also makes the save docs/shop-window-session.sh plays its calendar and
// its chest for keys on (HF_WINDOW_FIXTURE names where it is copied), and
// checks what that session saved.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analytics/VideoMultipliedReward.h"
#include "backend/GameServer.h"
#include "chests/types/TreasureChestType.h"
#include "core/Paths.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/StorageController.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrencyType.h"
#include "game/Forever.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "platform/LocalStoreBilling.h"
#include "quests/ShownForCurrencyBalances.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/Tutorials.h"
#include "quests/types/TutorialType.h"
#include "shop/TemporaryGoldSubscriptionManager.h"
#include "shop/TemporaryGoldSubscriptionPopups.h"
#include "support/game/GameChainFixture.h"

namespace Korv {
namespace {

class StoreWindowSave : public Testing::GameChainTest {
protected:
    StoreWindowSave() { ::setenv(TutorialManager::GuidedStartVariable, "off", 1); }
    ~StoreWindowSave() override { ::unsetenv(TutorialManager::GuidedStartVariable); }
    // The windowed game runs on the real clock: the wall clock's now.
    static DateTime WallNow() {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        return DateTime::FromUnixTimeMilliseconds(now);
    }
    // The folder the window session played in (HF_WINDOW_SAVE), loaded as the
    // save at the wall clock's now; false when none is named.
    bool LoadTheWindowSessionsSave() {
        const char* played = std::getenv("HF_WINDOW_SAVE");
        if (!played) return false;
        std::filesystem::copy(played, Paths::PersistentDataDir(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        deviceClock.SetUtcNow(WallNow());
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
        Relaunch();
        return true;
    }
};

TEST_F(StoreWindowSave, PackTwoBoughtByMouseIsGrantedCountedAndConfirmedOnce) {
    if (!LoadTheWindowSessionsSave())
        GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/store-window-session.sh sets it)";
    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the session's save loads";

    const std::int64_t gift = next->StartingCurrenciesManager().StartingGoldReward()->GetCurrency().Value;
    EXPECT_EQ(next->GameState().Balance()->GetValue("Gold"), gift + 550) << "the new city's gold and pack 2, once";
    EXPECT_EQ(next->GameStats().NumberOfIAPsConsumed().Value(), 1);
    auto* billing = dynamic_cast<LocalStoreBilling*>(
        &engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Forever().GameServer().StoreBilling());
    ASSERT_NE(billing, nullptr);
    ASSERT_EQ(billing->Records().size(), 1u) << "one payment";
    EXPECT_TRUE(billing->Records().front().confirmed) << "confirmed once saved";
}

// ---- the shop's session (docs/shop-window-session.sh) ----

// A new city past its greetings that bought the thirty days of gold
// yesterday, so today's gold waits and the calendar opens at the start,
// with 25 silver keys (a silver chest is 20) and 200 gold. The chests'
// lessons count as taught, the paid chest's as shown for these keys, so
// none of them comes between (the paid chest's would race the calendar).
class ShopWindowFixture : public StoreWindowSave {
protected:
    static constexpr std::int64_t FixtureGold = 200;
    static constexpr std::int64_t FixtureSilverKeys = 25;
    static constexpr std::int64_t SilverChestKeys = 20;
    static constexpr int DailyGold = 15;
    static std::int64_t Held(Game& city, const char* currency) {
        return city.GameState().Balance()->GetValue(currency);
    }
    static bool TodaysGoldCollected(Game& city) {
        std::shared_ptr<TemporaryGoldSubscriptionDay> today;
        return city.TemporaryGoldSubscriptionManager().TryGetDay(AntiCheatDateTime::Today(), today) &&
               today->IsCollected();
    }
};

TEST_F(ShopWindowFixture, ASubscriberSinceYesterdayWithKeysForASilverChest) {
    const DateTime now = WallNow();
    deviceClock.SetUtcNow(now.AddDays(-1));
    // Up longer than any real machine: the windowed game sees its own uptime
    // as a restart since this save and dates it by the wall clock (with an
    // uptime below the machine's it would add that difference to yesterday).
    deviceClock.SetUptime(TimeSpan::FromDays(1000));
    Game* first = StartPastTheGreetings();
    ASSERT_NE(first, nullptr);
    auto& subscription = first->TemporaryGoldSubscriptionManager();
    const auto product = subscription.TemporaryGoldSubscriptionStoreProduct();
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(subscription.ConsumeProduct(*product));
    ASSERT_LT(Held(*first, "Gold"), FixtureGold);
    auto earned = std::make_shared<Currencies>("SilverKey", FixtureSilverKeys);
    earned->SetValue("Gold", FixtureGold - Held(*first, "Gold"));
    first->GameState().EarnCurrencies(earned, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    Frames(30, Step);
    SaveInTheBackground();
    // A day on (the device running on), the game starts again.
    deviceClock.Advance(now - deviceClock.UtcNow());
    Relaunch();
    const auto lesson = [](TutorialType type) {
        return StorageController::GameRoot()
            .GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(type)));
    };
    for (TutorialType type : {TutorialType::TreasureChest, TutorialType::PaidTreasureChest})
        lesson(type).Set(Tutorial::IsCompletedKey, true);
    lesson(TutorialType::PaidTreasureChest)
        .GetStorageDict(PaidTreasureChestTutorial::ShownForCurrencyBalancesKey)
        .Set(ShownForCurrencyBalances::GetStorageKey(TreasureChestType::Silver, CurrencyType::SilverKey),
             FixtureSilverKeys);
    StorageController::Save();
    if (const char* out = std::getenv("HF_WINDOW_FIXTURE"))
        std::filesystem::copy(Paths::PersistentDataDir(), out,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);

    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the save loads";
    Frames(30, Step);
    EXPECT_NE(Open<TemporaryGoldSubscriptionCalendarPopup>(), nullptr) << "today's gold waits in the calendar";
    EXPECT_EQ(next->TutorialManager().ActiveTutorial(), nullptr) << "no lesson comes between";
    EXPECT_FALSE(TodaysGoldCollected(*next));
    EXPECT_EQ(Held(*next, "Gold"), FixtureGold);
    EXPECT_EQ(Held(*next, "SilverKey"), FixtureSilverKeys);
}

// The session's first start collected today's gold in the calendar, and
// nothing else: exactly the day's gold more.
TEST_F(ShopWindowFixture, TheCalendarsGoldWasCollectedByMouse) {
    if (!LoadTheWindowSessionsSave())
        GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/shop-window-session.sh sets it)";
    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the session's save loads";
    EXPECT_TRUE(TodaysGoldCollected(*next));
    EXPECT_EQ(Held(*next, "Gold"), FixtureGold + DailyGold);
    EXPECT_EQ(Held(*next, "SilverKey"), FixtureSilverKeys);
}

// The second start bought the silver chest for keys, once, confirmed (a
// silver chest holds no keys).
TEST_F(ShopWindowFixture, TheSilverChestWasBoughtForKeysByMouse) {
    if (!LoadTheWindowSessionsSave())
        GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/shop-window-session.sh sets it)";
    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the session's save loads";
    EXPECT_EQ(Held(*next, "SilverKey"), FixtureSilverKeys - SilverChestKeys);
    EXPECT_GE(Held(*next, "Gold"), FixtureGold + DailyGold) << "the chest's gold, if any, on top";
}

}  // namespace
}  // namespace Korv
