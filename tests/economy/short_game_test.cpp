// A short headless game on the manual clock: earn, level up twice, pay both
// rewards as the level-up popups would, spend short of cash (the shop popup
// is requested), then save and reload.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "economy/LevelUpPopupSequence.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "ui/popups/GenericPopupRequest.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::EconomyTest;

TEST_F(EconomyTest, AShortGame) {
    GameState& game = State();
    std::vector<std::int32_t> levelUps;
    game.LevelUpEvent.Add([&](std::int32_t, std::int32_t level) { levelUps.push_back(level); });

    // Play a while: a profit collection and a quest.
    Frames(60, 1.0);
    game.EarnCurrencies(Currency::CashCurrency(250), CurrenciesEarnedReason::BuildingCollect, FlyingCurrenciesData(nullptr, 5, 1.0f));
    Stats().ProfitCollected();
    game.EarnCurrencies(Currency::XPCurrency(260), CurrenciesEarnedReason::Quest, {});
    EXPECT_EQ(levelUps, (std::vector<std::int32_t>{2, 3}));

    // The HUD shows both level-ups in one sequence; each popup pays its reward when it closes.
    auto sequence = std::make_shared<LevelUpPopupSequence>();
    sequence->AddRequest(GenericPopupRequest::Create("level_up"));
    Popups().RequestSequence(sequence);
    for (std::int32_t level : {2, 3}) {
        game.GiveLevelUpReward(game.GetLevelReward(level));
        game.VisuallyLevelledUp(level);
    }
    EXPECT_EQ(game.Balance()->GetValue("Cash"), 250 + 125 + 300);
    EXPECT_EQ(game.Balance()->GetValue("Gold"), 2);
    EXPECT_TRUE(game.PendingLevelUpReward()->IsEmpty());

    // A building of 1000 cash is too dear: the shop is offered, without its
    // bank while the level-up sequence runs, and nothing is spent.
    bool paid = false;
    EXPECT_FALSE(game.SpendCurrencies(Currency::CashCurrency(1000), CurrenciesSpentReason::CashBuilding,
                                      [&](bool, CurrenciesPtr, StorePurchasePtr) { paid = true; }));
    auto requests = MoreCashGoldRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->PurchasePrice()->GetValue("Cash"), 1000);
    EXPECT_FALSE(requests[0]->ShowBankButton());
    EXPECT_FALSE(paid);

    // A cheaper one is bought.
    EXPECT_TRUE(game.SpendCurrencies(Currency::CashCurrency(600), CurrenciesSpentReason::CashBuilding));
    Frames(61, 1.0);
    EXPECT_EQ(game.TotalMinutesPlayed().Value(), 2);

    SaveAndReload();
    GameState& again = State();
    EXPECT_EQ(again.Level(), 3);
    EXPECT_EQ(again.Balance()->GetValue("Cash"), 75);
    EXPECT_EQ(again.Balance()->GetValue("XP"), 260);
    EXPECT_EQ(again.Balance()->GetValue("Gold"), 2);
    EXPECT_EQ(again.TotalMinutesPlayed().Value(), 2);
    EXPECT_EQ(again.CurrenciesSpent()->GetValue("Cash"), 600);
    EXPECT_EQ(Stats().TimesCollected().Value(), 1);
    EXPECT_EQ(Stats().CurrenciesSpentCashBuildings()->GetValue("Cash"), 600);
    EXPECT_EQ(Stats().NumberOfTimesPlayed().Value(), 2);
    EXPECT_EQ(Stats().TotalCurrenciesEarned().Value()->GetValue("Cash"), 675);
}
