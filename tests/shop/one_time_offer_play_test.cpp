// The one-time offer played in the game scene through the engine's input,
// as a player meets it: the level-up to level 10 shows its popup, then the
// chest offer at half price follows in the level-up sequence; its buy
// button opens the store's payment sheet, whose buy grants the chest, and
// the next start finds the offer moved on to the gold chest.
#include <gtest/gtest.h>

#include <memory>

#include "chests/TreasureChestPopup.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/city/LevelUpPopup.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "shop/OneTimeOfferManager.h"
#include "shop/OneTimeOfferPopup.h"
#include "shop/OneTimeOfferTreasureChest.h"
#include "shop/PaymentSheetPopup.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

class OneTimeOfferPlayTest : public Testing::GameChainTest {
protected:
    bool WaitFor(const std::function<bool()>& done, double seconds = 20) {
        return engine->AdvanceUntil(done, Step, static_cast<int>(seconds / Step));
    }
};

TEST_F(OneTimeOfferPlayTest, ReachingLevelTenBringsTheChestOfferWhichIsBoughtOnThePaymentSheetAndKept) {
    WelcomeView* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    {
        // One XP short of level 10.
        ASSERT_TRUE(LevelTheTitlesModelTo(9));
        GameState& state = WelcomeSceneRequest::LiveModel()->Game()->GameState();
        state.EarnCurrencies(Currency::XPCurrency(state.GetRemainingXpForLevel() - 1), CurrenciesEarnedReason::Unknown,
                             FlyingCurrenciesData());
    }
    TapAt(Centre(title->PlayButton()));
    ASSERT_NE(OpenIslandPastTheGreetingsAndLessons(), nullptr);
    ASSERT_EQ(game->GameState().Level(), 9);

    game->GameState().EarnCurrencies(Currency::XPCurrency(1), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    ASSERT_TRUE(WaitFor([&] { return TopAs<LevelUpPopup>() != nullptr; })) << "the level-up popup opens";
    ASSERT_TRUE(WaitFor([&] { return ButtonNamed("ContinueButton") != nullptr; }));
    ASSERT_TRUE(TapButton("ContinueButton"));

    ASSERT_TRUE(WaitFor([&] { return TopAs<OneTimeOfferPopup>() != nullptr; })) << "the offer follows the level-up";
    auto* offer = TopAs<OneTimeOfferPopup>();
    auto* chest = offer->ChestContent();
    ASSERT_EQ(offer->ActiveContent(), chest) << "at level 10 the chest comes first";
    ASSERT_TRUE(WaitFor([&] { return chest->DiscountBadge()->ActiveInHierarchy(); }, 5));
    EXPECT_EQ(chest->BadgeText()->GetText(), "-50%");
    EXPECT_EQ(chest->OriginalPriceText()->GetText(), "$ 2.99");
    EXPECT_EQ(chest->NewPriceText()->GetText(), "$ 1.49");

    TapAt(Centre(chest->BuyButton()));
    ASSERT_TRUE(WaitFor([&] { return TopAs<PaymentSheetPopup>() != nullptr; })) << "the store asks on its sheet";
    TapAt(Centre(TopAs<PaymentSheetPopup>()->BuyButton()));
    ASSERT_TRUE(WaitFor([&] { return TopAs<TreasureChestPopup>() != nullptr; })) << "the bought chest opens";
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(game->GameStats().OneTimeOfferTreasureChestsPurchased(), 1);

    EXPECT_EQ(game->OneTimeOfferManager().ChestOffer().ChestType(), TreasureChestType::Gold);

    // The player quits; the next start keeps what the offer learnt: the gold
    // chest is next, and the purchase holds any chest offer back for three days.
    engine->Quit();
    Frames(2, Step);
    Relaunch();
    ASSERT_NE(StartPastTheGreetings(), nullptr);
    OneTimeOfferTreasureChest& next = game->OneTimeOfferManager().ChestOffer();
    EXPECT_EQ(next.ChestType(), TreasureChestType::Gold);
    EXPECT_TRUE(next.LastIAPMade().has_value());
    EXPECT_FALSE(next.CanDealBeOffered(11));
}

}  // namespace
}  // namespace Korv
