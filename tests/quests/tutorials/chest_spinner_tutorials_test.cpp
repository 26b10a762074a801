// The chest and wheel-of-fortune tutorials on a real game session: when
// each begins, how the shop and the wheel's popup move their steps, the paid
// chest's memory of key balances and the wheel's gift of three spins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "analytics/VideoAds3Manager.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestProperties.h"
#include "core/DevicePreferences.h"
#include "core/services/StorageController.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/IslandsManager.h"
#include "minigames/ArcadeManager.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/Tutorials.h"
#include "shop/ShopPopupRequest.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/StorageSandbox.h"
#include "support/quests/TutorialSaveTest.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/WorldMap.h"

namespace Korv {
namespace {

using T = TutorialType;

// Builds a save, starts a real game on it and drives the chest and wheel tutorials through the
// events they listen to. A test first marks the tutorials that are not its subject as complete,
// then calls StartGame, then changes keys, levels or video readiness and reads which tutorial is
// active and at which step. Popups are not opened for real: Opened and Closed fire the popup
// manager's events with a request. The save entries stay readable beside the session, so the tests
// can also check what a tutorial stored.
class ChestSpinnerTutorialsTest : public Testing::TutorialSaveTest {
protected:
    ChestSpinnerTutorialsTest() {
        TutorialManager::WriteGuidedStartDone(Entry());
    }
    // The other feature tutorials are out of the way.
    void OthersDone() {
        // Called before StartGame, so the session is built from a save that already has these
        // finished. Otherwise one of them could become the active tutorial in place of the one
        // under test.
        Complete({T::Warehouse, T::CurrencyConversion, T::Expansion, T::BigWarehouse, T::UncollectedQuests});
    }
    Game& StartGame() {
        game = &model->StartGame();
        game->WorldMap().ToggleWorldMap(true);
        game->IslandsManager().OpenIsland(IslandId::Island01);
        game->WorldMap().ToggleWorldMap(false);
        return *game;
    }
    TutorialManager& Manager() { return game->TutorialManager(); }
    // None stands for no active tutorial, so the tests can compare types without a null check.
    T Active() { return Manager().ActiveTutorial() ? Manager().ActiveTutorial()->Type() : T::None; }
    // The cast is to a reference, so a class that does not match the type throws std::bad_cast
    // instead of yielding a null pointer. The type must be one the manager holds.
    template <typename U>
    U& Tutorial(T type) { return dynamic_cast<U&>(*Manager().GetTutorial(type)); }
    void Opened(const std::shared_ptr<PopupRequest>& r) { game->PopupManager().FirePopupOpenedEvent(r); }
    void Closed(const std::shared_ptr<PopupRequest>& r) { game->PopupManager().FirePopupClosedEvent(r, false); }
    GameState& State() { return game->GameState(); }
    void Give(const Currency& c) { State().EarnCurrencies(c, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{}); }
    void Take(const Currency& c) { State().SpendCurrencies(c, CurrenciesSpentReason::Unknown); }
    // The price depends on whether diamond keys are enabled in this session, so the tests read it
    // here and work with its name and value instead of fixed numbers.
    Currency CostOf(TreasureChestType type) {
        return game->TreasureChestManager().GetTreasureChest(type)->Properties().GetCost(State().DiamondKeysEnabled());
    }
    std::int64_t Keys(const Currency& cost) { return State().Balance()->GetValue(*cost.Name); }
    // The free chest's timer run out and its video ready.
    void WoodenChestReady() {
        State().EarnLevels(Decimal(1));
        // The readiness is the switch the tests flip later: turning it off makes the chest
        // unopenable again without touching the level.
        game->VideoAds3Manager().SetVideoReady(true);
    }

};

// ---- the wooden chest ----

TEST_F(ChestSpinnerTutorialsTest, TheWoodenChestLeadsThroughTheShopsChestTabAndEndsWithTheOpening) {
    OthersDone();
    StartGame();
    EXPECT_EQ(Active(), T::None);
    WoodenChestReady();
    ASSERT_TRUE(game->TreasureChestManager().HasOpenableWoodenChest());
    ASSERT_EQ(Active(), T::TreasureChest) << "the chest becoming openable asks";
    auto& tutorial = Tutorial<WoodenTreasureChestTutorial>(T::TreasureChest);
    using S = TreasureChestTutorial::TutorialState;
    EXPECT_EQ(tutorial.State(), S::Intro);
    EXPECT_EQ(tutorial.ChestType(), TreasureChestType::Wooden);

    // The shop opens on the gold tab, so the tutorial has to send the player to the chest tab
    // before it can point at a chest.
    const auto shop = std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold);
    Opened(shop);
    tutorial.ShopPopupOpened(false);
    EXPECT_EQ(tutorial.State(), S::OpenChestTab) << "another tab: the tab first";
    // A second report of a wrong tab must neither advance the step nor reset it.
    tutorial.ShopPopupOpened(false);
    EXPECT_EQ(tutorial.State(), S::OpenChestTab);
    tutorial.ShopPopupOpened(true);
    EXPECT_EQ(tutorial.State(), S::OpenChest);
    // The intent alone ends the tutorial; no chest is opened and no reward is paid here.
    game->TreasureChestManager().ChestOpenIntentEvent.Fire();
    EXPECT_EQ(Active(), T::None);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::TreasureChest));
}

// Only with the shop closed does a chest that can no longer be opened end
// the run; it is not completed and begins again later.
TEST_F(ChestSpinnerTutorialsTest, TheWoodenChestGoingStopsTheRunOnlyWhileTheShopIsClosed) {
    OthersDone();
    StartGame();
    WoodenChestReady();
    ASSERT_EQ(Active(), T::TreasureChest);
    const auto shop = std::make_shared<ShopPopupRequest>();
    Opened(shop);
    // The chest stops being openable while the shop is open, and the run has to survive that.
    game->VideoAds3Manager().SetVideoReady(false);
    ASSERT_FALSE(game->TreasureChestManager().HasOpenableWoodenChest());
    EXPECT_EQ(Active(), T::TreasureChest) << "the shop is open";
    Closed(shop);
    // With the shop now closed, readiness goes on and off once more, so that the tutorial sees the
    // chest being lost under the new condition.
    game->VideoAds3Manager().SetVideoReady(true);
    game->VideoAds3Manager().SetVideoReady(false);
    EXPECT_EQ(Active(), T::None);
    EXPECT_FALSE(Manager().IsTutorialFinished(T::TreasureChest));
    game->VideoAds3Manager().SetVideoReady(true);
    EXPECT_EQ(Active(), T::TreasureChest) << "again once it can be opened";
}

// ---- the paid chests ----

TEST_F(ChestSpinnerTutorialsTest, ThePaidChestMeasuresTheKeysGainedSinceTheFlooredBalanceItRecorded) {
    OthersDone();
    Complete({T::TreasureChest});
    StartGame();
    auto& tutorial = Tutorial<PaidTreasureChestTutorial>(T::PaidTreasureChest);
    const Currency silver = CostOf(TreasureChestType::Silver);
    // The remainder of two keys added below must be smaller than a chest's price, or rounding down
    // would give three chests' worth instead of two.
    ASSERT_GT(silver.Value, 2);
    // Two chests and two keys more: the memory keeps two chests' worth.
    Take(Currency(*silver.Name, Keys(silver)));
    // The balance was emptied just before, so it is now exactly this amount: at a price of 10, 22
    // keys.
    Give(Currency(*silver.Name, 2 * silver.Value + 2));
    ASSERT_EQ(Active(), T::PaidTreasureChest) << "recorded with no keys at the first session: the gain begins it";
    game->TreasureChestManager().ChestOpenIntentEvent.Fire();
    ASSERT_EQ(Active(), T::None);
    // Passing true records the balance rounded down to whole chests: 22 keys at a price of 10 are
    // remembered as 20, and the two left over count towards the next gain.
    tutorial.StoreShownCurrencyBalance(TreasureChestType::Silver, true);
    const CurrencyType currency = silver.ToCurrencyType();
    EXPECT_EQ(tutorial.ShownBalances().Get(TreasureChestType::Silver, currency), 2 * silver.Value);
    EXPECT_EQ(EntryOf(T::PaidTreasureChest)
                  .GetStorageDict(PaidTreasureChestTutorial::ShownForCurrencyBalancesKey)
                  .Get<std::int64_t>(ShownForCurrencyBalances::GetStorageKey(TreasureChestType::Silver, currency), 0),
              2 * silver.Value) << "stored";

    // At a price of 10 this adds 7 to the 22 keys: 29 less the remembered 20 is a gain of 9, one
    // below the price.
    Give(Currency(*silver.Name, silver.Value - 3));
    EXPECT_EQ(Active(), T::None) << "one key short of a chest's gain";
    // A chest bought with keys takes its price off the memory too: the gain
    // stays one key short.
    Take(Currency(*silver.Name, silver.Value));
    // The event spends nothing itself, the keys were taken just before. At a price of 10 the
    // balance is 19 and the memory drops from 20 to 10, so the gain is still 9; with the memory
    // left at 20 it would be minus 1.
    game->TreasureChestManager().ChestPurchasedWithKeysEvent.Fire(TreasureChestType::Silver);
    EXPECT_EQ(tutorial.ShownBalances().Get(TreasureChestType::Silver, currency), silver.Value);
    EXPECT_EQ(tutorial.GetOpenableTreasureChestType(), std::nullopt);
    // The missing key: 20 held less 10 remembered is a full price of 10, and the tutorial begins.
    Give(Currency(*silver.Name, 1));
    ASSERT_EQ(Active(), T::PaidTreasureChest);
    EXPECT_EQ(tutorial.ChestType(), TreasureChestType::Silver);
}

TEST_F(ChestSpinnerTutorialsTest, AKeyGainBeginsThePaidChestPreferringPlatinumAndItsFinishRemembersTheBalance) {
    OthersDone();
    Complete({T::TreasureChest});
    StartGame();
    auto& tutorial = Tutorial<PaidTreasureChestTutorial>(T::PaidTreasureChest);
    using S = TreasureChestTutorial::TutorialState;
    const Currency platinum = CostOf(TreasureChestType::Platinum);
    const Currency gold = CostOf(TreasureChestType::Gold);
    // Because the two share one key, a single gain counts towards both chests, and the test can
    // see which one is preferred.
    ASSERT_EQ(*platinum.Name, *gold.Name) << "the shipped balancing: both paid with gold keys";

    // Losses and other currencies do not ask.
    Give(Currency::GoldCurrency(1000));
    EXPECT_EQ(Active(), T::None);
    // Enough keys for both chests together, so choosing platinum is a matter of order and not of
    // gold being out of reach.
    Give(Currency(*platinum.Name, platinum.Value + gold.Value));
    ASSERT_EQ(Active(), T::PaidTreasureChest);
    EXPECT_EQ(tutorial.ChestType(), TreasureChestType::Platinum) << "the dearest first";
    EXPECT_EQ(tutorial.State(), S::Intro);
    game->TreasureChestManager().ChestOpenIntentEvent.Fire();
    EXPECT_EQ(Active(), T::None);
    EXPECT_FALSE(Manager().IsTutorialFinished(T::PaidTreasureChest)) << "repeatable";
    EXPECT_EQ(tutorial.State(), S::None);
    EXPECT_EQ(tutorial.ShownBalances().Get(TreasureChestType::Platinum, platinum.ToCurrencyType()), Keys(platinum))
        << "the balance at the finish, not floored";
    // Gold still measures from its first record: it is next.
    EXPECT_EQ(tutorial.GetOpenableTreasureChestType(), TreasureChestType::Gold);
    // The keys' trigger asks on gains only, but every balance change asks
    // for the first tutorial that can begin: a loss brings the gold chest.
    Take(Currency(*platinum.Name, 1));
    // Platinum was just recorded at the full balance, so losing a key puts its gain at minus 1.
    // Gold has no new record: at prices of 20 and 10, its gain is 30 less 1, still well above its
    // price.
    EXPECT_EQ(Active(), T::PaidTreasureChest);
    EXPECT_EQ(tutorial.ChestType(), TreasureChestType::Gold);
}

TEST_F(ChestSpinnerTutorialsTest, ThePaidChestWaitsForTheWoodenOne) {
    OthersDone();
    StartGame();
    const Currency silver = CostOf(TreasureChestType::Silver);
    // A full silver price, so a lack of keys cannot be what holds the tutorial back.
    Give(Currency(*silver.Name, silver.Value));
    EXPECT_EQ(Active(), T::None) << "the wooden chest is not taught yet";
    EXPECT_FALSE(Tutorial<PaidTreasureChestTutorial>(T::PaidTreasureChest).CanBegin());
}

// A save whose memory lacks the silver chest: the manager's word decides.
TEST_F(ChestSpinnerTutorialsTest, APaidChestWithoutStoredValuesIsOpenableWhenTheManagerSaysSo) {
    OthersDone();
    Complete({T::TreasureChest});
    // Written before the session starts, so that the tutorial loads a memory which holds gold but
    // has no value for silver.
    EntryOf(T::PaidTreasureChest)
        .GetStorageDict(PaidTreasureChestTutorial::ShownForCurrencyBalancesKey)
        .Set(ShownForCurrencyBalances::GetStorageKey(TreasureChestType::Gold, CurrencyType::GoldKey), std::int64_t{0});
    StartGame();
    auto& tutorial = Tutorial<PaidTreasureChestTutorial>(T::PaidTreasureChest);
    EXPECT_FALSE(tutorial.ShownBalances().ChestTypeHasCurrencies(TreasureChestType::Silver));
    const Currency silver = CostOf(TreasureChestType::Silver);
    // With no silver keys the manager cannot open the chest either, so there is no candidate until
    // the exact price is given below.
    Take(Currency(*silver.Name, Keys(silver)));
    EXPECT_EQ(tutorial.GetOpenableTreasureChestType(), std::nullopt);
    Give(silver);
    ASSERT_TRUE(game->TreasureChestManager().CanOpenChest(TreasureChestType::Silver));
    EXPECT_EQ(tutorial.GetOpenableTreasureChestType(), TreasureChestType::Silver);
    EXPECT_EQ(Active(), T::PaidTreasureChest);
}

// ---- the wheel of fortune ----

TEST_F(ChestSpinnerTutorialsTest, ASaveAtLevelFourWhenTheSpinnerTutorialIsFirstBuiltNeverSeesIt) {
    OthersDone();
    Complete({T::TreasureChest});
    // The level has to be in the save before the game starts, because the tutorial settles whether
    // it may ever start when it is first built.
    Root().GetStorageDict("GameState").Set("Level", 5);
    StartGame();
    ASSERT_GE(State().Level(), 4);
    // The fallback is true, so reading false proves that the refusal was really stored.
    EXPECT_FALSE(EntryOf(T::FortuneSpinner).Get<bool>(FortuneSpinnerTutorial::IsAllowedToStartKey, true));
    Manager().TryStartTutorial(T::FortuneSpinner);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::FortuneSpinner)) << "finished silently at its begin";
    EXPECT_EQ(Active(), T::None);
}

TEST_F(ChestSpinnerTutorialsTest, TheSpinnerGivesThreeSpinsOnceAndEndsWhenThePopupClosesAfterASpin) {
    OthersDone();
    Complete({T::TreasureChest});
    StartGame();
    // The test needs a player below the limit, both for the refused start and for the levels it
    // adds afterwards.
    ASSERT_LT(State().Level(), 4);
    auto& tutorial = Tutorial<FortuneSpinnerTutorial>(T::FortuneSpinner);
    EXPECT_TRUE(tutorial.IsAllowedToStart()) << "a new player";
    Manager().TryStartTutorial(T::FortuneSpinner);
    EXPECT_EQ(Active(), T::None) << "below level four";
    // Raises the level to exactly four, the lowest at which the tutorial starts: from level 1 it
    // adds 3.
    State().EarnLevels(Decimal(4 - State().Level()));
    Manager().TryStartTutorial(T::FortuneSpinner);
    ASSERT_EQ(Active(), T::FortuneSpinner);
    using S = FortuneSpinnerTutorial::TutorialState;
    EXPECT_EQ(tutorial.State(), S::OpenPopup);

    const auto wheel = std::make_shared<WheelOfFortunePopupRequest>();
    Opened(wheel);
    EXPECT_EQ(tutorial.State(), S::Explanation);
    Closed(wheel);
    EXPECT_EQ(tutorial.State(), S::OpenPopup) << "closed before a spin";

    const Currency price = game->ArcadeManager().WheelOfFortune().NormalCost();
    // At a price of zero the gift would leave the balance unchanged, and the checks below could
    // not tell it from no gift.
    ASSERT_GT(price.Value, 0);
    Opened(wheel);
    const std::int64_t before = State().Balance()->GetValue(*price.Name);
    // Dismissing the explanation is what pays the gift: with a price of 5 and 12 in hand, the
    // balance becomes 27.
    tutorial.TextDismissed();
    EXPECT_EQ(State().Balance()->GetValue(*price.Name), before + 3 * price.Value) << "three spins' worth";
    EXPECT_EQ(tutorial.State(), S::TimeToSpin);
    // The gift is noted in the save entry as well, not only in the running tutorial.
    EXPECT_TRUE(EntryOf(T::FortuneSpinner).Get<bool>(FortuneSpinnerTutorial::HasGiftedCurrenciesKey, false));
    Closed(wheel);
    Opened(wheel);
    // The same dismissal after a reopening: the balance is still compared with the amount before
    // the first gift, so a second payment would show as six prices.
    tutorial.TextDismissed();
    EXPECT_EQ(State().Balance()->GetValue(*price.Name), before + 3 * price.Value) << "given once";

    // Only the event is raised, with empty arguments, so no spin is played or paid for; the
    // tutorial takes it as the sign that the player has spun.
    game->ArcadeManager().WheelOfFortune().WheelSpunEvent.Fire(nullptr, nullptr, 0);
    EXPECT_EQ(tutorial.State(), S::ClosePopup);
    // The same close that sent the tutorial back to OpenPopup before the spin now finishes it.
    Closed(wheel);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::FortuneSpinner));
}

}  // namespace
}  // namespace Korv
