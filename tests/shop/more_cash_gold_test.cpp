// The more-cash-or-gold popup in the game, as a spend short of cash or gold
// opens it: the options it offers for each shortage (the smallest pack above
// the shortage, gold with the cash held, all gold), what each option does
// when tapped, and that the spend's caller hears exactly one outcome,
// whichever way the popup ends.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "engine/ui/Image.h"
#include "shop/BuyMoreCurrencyButton.h"
#include "shop/MoreCashGoldPopup.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/popup/ShopPopup.h"
#include "shop/types/Korv5StoreProduct.h"
#include "support/game/GameChainFixture.h"
#include "ui/KitWidgets.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

// What the caller of a spend heard.
struct Outcome {
    bool success = false;
    CurrenciesPtr spent;
    bool withPurchase = false;
};

class MoreCashGoldTest : public Testing::GameChainTest {
protected:
    void SetUp() override { ASSERT_NE(game = StartPastTheGreetings(), nullptr); }

    GameState& State() { return game->GameState(); }
    std::int64_t Held(const char* currency) { return State().Balance()->GetValue(currency); }
    void SetBalance(const char* currency, std::int64_t amount) {
        const std::int64_t held = Held(currency);
        if (held > amount)
            State().SpendCurrencies(Currency(currency, held - amount), CurrenciesSpentReason::Unknown, nullptr);
        else if (held < amount)
            State().EarnCurrencies(Currency(currency, amount - held), CurrenciesEarnedReason::CheatMenu, {});
    }
    static CurrenciesPtr Price(std::int64_t cash, std::int64_t gold = 0) {
        auto price = std::make_shared<Currencies>();
        if (cash) price->SetValue("Cash", cash);
        if (gold) price->SetValue("Gold", gold);
        return price;
    }
    // Spends as a building does; the popup opens for a shortage. Outcomes are
    // kept in `heard`; without `withCallback` the caller has none.
    MoreCashGoldPopup* SpendShort(const CurrenciesPtr& price, std::int32_t maxGold, bool withCallback = true) {
        PurchaseCallback callback;
        if (withCallback)
            callback = [this](bool success, CurrenciesPtr spent, StorePurchasePtr purchase) {
                heard.push_back({success, std::move(spent), purchase != nullptr});
            };
        EXPECT_FALSE(State().SpendCurrencies(price, maxGold, true, CurrenciesSpentReason::Unknown, callback));
        Frames(30, Step);
        return TopAs<MoreCashGoldPopup>();
    }
    // Each option: the store product's cash or gold (0 for a balance option)
    // and what it holds.
    struct Shown {
        bool iap;
        std::int64_t cash;
        std::int64_t gold;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> Options(MoreCashGoldPopup* popup) {
        std::vector<Shown> shown;
        for (BuyMoreCurrencyButton* b : popup->OptionButtons())
            shown.push_back({b->Data()->IsIAP(), b->Data()->Currency->GetValue("Cash"), b->Data()->Currency->GetValue("Gold")});
        return shown;
    }
    // 300 cash and 100 gold against 600 cash, 40 gold for all: the pack,
    // 300 cash with 20 gold, or 40 gold.
    MoreCashGoldPopup* ThreeWaysOut() {
        SetBalance("Cash", 300);
        SetBalance("Gold", 100);
        MoreCashGoldPopup* popup = SpendShort(Price(600), 40);
        EXPECT_TRUE(popup && Options(popup).size() == 3u);
        return popup && Options(popup).size() == 3u ? popup : nullptr;
    }
    void TapOption(MoreCashGoldPopup* popup, std::size_t index) {
        ASSERT_LT(index, popup->OptionButtons().size());
        TapAt(Centre(popup->OptionButtons()[index]->Button()));
    }
    // Buy on the store's payment sheet, then OK on the thanks: the pack lands.
    void BuyOnTheSheet() {
        ASSERT_TRUE(PumpUntil([&] { return TopAs<PaymentSheetPopup>() != nullptr; }, Step, 300));
        ASSERT_TRUE(TapButton("BuyButton"));
        ASSERT_TRUE(PumpUntil([&] { return Showing("purchase_consumed"); }, Step, 300));
        for (const auto& r : game->PopupManager().OpenedPopupRequests())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r); g && g->AnalyticsScreenName() == "purchase_consumed")
                g->GreenButton()->Action()();
        Frames(60, Step);
    }
    bool Showing(const std::string& name) {
        for (const auto& r : game->PopupManager().OpenedPopupRequests())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r); g && g->AnalyticsScreenName() == name)
                return true;
        return false;
    }

    std::vector<Outcome> heard;
};

// The offer for a shortage is the smallest active pack holding strictly more
// than is missing (the shop's cash packs: 20,000, 110,000, 240,000, 500,000);
// with only cash short the balance may pay: all the cash held with gold for
// the rest, or the whole price in gold, each only when the gold is there.
TEST_F(MoreCashGoldTest, EachShortageIsOfferedTheSmallestPackAboveItAndTheBalanceOptionsItCanAfford) {
    struct Case {
        const char* what;
        std::int64_t cash, gold;  // held
        std::int64_t priceCash;
        std::int32_t maxGold;
        std::vector<Shown> options;
    };
    // 600 cash wanted with 300 held and 40 gold for all: half of it in gold, 20.
    const Case cases[] = {
        {"short by 1,000: the 20,000 pack", 0, 0, 1000, 0, {{true, 20000, 0}}},
        {"short by exactly a pack: the next one", 500, 0, 20500, 0, {{true, 110000, 0}}},
        {"short beyond every pack: no pack", 0, 0, 600000, 0, {}},
        {"some cash, gold enough for both", 300, 100, 600, 40, {{true, 20000, 0}, {false, 300, 20}, {false, 0, 40}}},
        {"no cash: no gold-with-cash option", 0, 100, 600, 40, {{true, 20000, 0}, {false, 0, 40}}},
        {"gold for the rest only", 300, 30, 600, 40, {{true, 20000, 0}, {false, 300, 20}}},
        {"no gold price: the pack only", 300, 100, 600, 0, {{true, 20000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBalance("Cash", c.cash);
        SetBalance("Gold", c.gold);
        MoreCashGoldPopup* popup = SpendShort(Price(c.priceCash), c.maxGold);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Options(popup), c.options);
        EXPECT_EQ(popup->Missing()->GetValue("Cash"), c.priceCash - c.cash);
        ASSERT_TRUE(TapButton("CloseButton"));
        EXPECT_EQ(TopPopup(), nullptr);
    }
    EXPECT_EQ(heard.size(), std::size(cases)) << "one failure per closed popup";
    for (const Outcome& o : heard) EXPECT_FALSE(o.success);
}

// 300 cash and 20 gold: the button reads the cash, "+" and the gold, with
// both icons; tapped, it spends them and the caller hears success with them,
// once, and the popup closes.
TEST_F(MoreCashGoldTest, TheGoldWithCashOptionShowsBothAmountsAndPaysWithThem) {
    MoreCashGoldPopup* popup = ThreeWaysOut();
    ASSERT_NE(popup, nullptr);
    BuyMoreCurrencyButton* mixed = popup->OptionButtons()[1];
    EXPECT_EQ(mixed->Amount1()->LocalizedString()->Translate(), "300 +");
    EXPECT_EQ(mixed->Amount2()->LocalizedString()->Translate(), "20");
    EXPECT_TRUE(mixed->Amount2()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(mixed->Icon2()->GetGameObject()->ActiveSelf());
    BuyMoreCurrencyButton* pack = popup->OptionButtons()[0];
    EXPECT_EQ(pack->Amount1()->LocalizedString()->Translate(), "20,000 ($ 0.99)");
    EXPECT_FALSE(pack->Amount2()->GetGameObject()->ActiveSelf()) << "a cash pack shows one amount";

    TapOption(popup, 1);
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_EQ(Held("Cash"), 0);
    EXPECT_EQ(Held("Gold"), 80);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].success);
    ASSERT_NE(heard[0].spent, nullptr);
    EXPECT_EQ(heard[0].spent->GetValue("Cash"), 300);
    EXPECT_EQ(heard[0].spent->GetValue("Gold"), 20);
    EXPECT_FALSE(heard[0].withPurchase);
}

// A balance option the balance no longer covers when tapped (the gold went
// meanwhile) is refused: nothing is spent and the caller hears failure, not
// success.
TEST_F(MoreCashGoldTest, ARefusedBalanceSpendFinishesWithFailure) {
    MoreCashGoldPopup* popup = ThreeWaysOut();
    ASSERT_NE(popup, nullptr);
    SetBalance("Gold", 10);
    TapOption(popup, 2);  // all 40 gold
    EXPECT_EQ(Held("Gold"), 10);
    EXPECT_EQ(Held("Cash"), 300);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].success);
    EXPECT_EQ(TopAs<MoreCashGoldPopup>(), nullptr) << "and no popup opened again for a spend nobody hears";
}

// A caller without a callback (a paid speed-up) would get nothing for a
// spend made here: it is offered the pack and the bank only.
TEST_F(MoreCashGoldTest, ASpendWithoutACallbackIsOfferedOnlyThePack) {
    SetBalance("Cash", 300);
    SetBalance("Gold", 100);
    MoreCashGoldPopup* popup = SpendShort(Price(600), 40, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Options(popup), (std::vector<Shown>{{true, 20000, 0}}));
    EXPECT_TRUE(popup->BankButton()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(TapButton("CloseButton"));
    EXPECT_EQ(Held("Gold"), 100);
    EXPECT_EQ(Held("Cash"), 300);
}

// A bought pack for such a caller lands and closes the popup; nothing is
// paid from it.
TEST_F(MoreCashGoldTest, APackBoughtForASpendWithoutACallbackClosesWithoutPaying) {
    SetBalance("Cash", 300);
    SetBalance("Gold", 0);
    MoreCashGoldPopup* popup = SpendShort(Price(600), 0, false);
    ASSERT_NE(popup, nullptr);
    TapOption(popup, 0);
    BuyOnTheSheet();
    EXPECT_EQ(TopAs<MoreCashGoldPopup>(), nullptr);
    EXPECT_EQ(Held("Cash"), 20300) << "the pack landed, the price stayed unpaid";
}

// With gold and cash both short only the gold pack is offered. Bought, it
// pays what it can: the price is tried again and the popup opens anew for
// the cash; closing that one is the caller's one failure.
TEST_F(MoreCashGoldTest, BothShortBuysTheGoldPackThenAsksAgainForTheCash) {
    SetBalance("Cash", 100);
    SetBalance("Gold", 5);
    MoreCashGoldPopup* popup = SpendShort(Price(5000, 30), 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Options(popup), (std::vector<Shown>{{true, 0, 100}})) << "the gold pack above 25";
    EXPECT_EQ(popup->Missing()->GetValue("Gold"), 25);
    TapOption(popup, 0);
    BuyOnTheSheet();
    EXPECT_EQ(Held("Gold"), 105);
    EXPECT_TRUE(heard.empty()) << "the first popup's close reported nothing";
    popup = TopAs<MoreCashGoldPopup>();
    ASSERT_NE(popup, nullptr) << "asked again for the cash";
    EXPECT_EQ(popup->Missing()->GetValue("Cash"), 4900);
    EXPECT_EQ(popup->Missing()->GetValue("Gold"), 0);
    EXPECT_EQ(Options(popup), (std::vector<Shown>{{true, 20000, 0}}));

    TapOption(popup, 0);
    BuyOnTheSheet();
    EXPECT_EQ(TopAs<MoreCashGoldPopup>(), nullptr);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].success) << "the price is paid once both packs landed";
    EXPECT_TRUE(heard[0].withPurchase);
    EXPECT_EQ(Held("Cash"), 100 + 20000 - 5000);
    EXPECT_EQ(Held("Gold"), 105 - 30);
}

// The bank leads to the shop's tab of the short currency; the caller hears
// failure once.
TEST_F(MoreCashGoldTest, TheBankOpensTheShopOnTheShortCurrencysTab) {
    for (const bool goldShort : {true, false}) {
        SCOPED_TRACE(goldShort ? "gold short" : "cash short");
        heard.clear();
        SetBalance("Cash", 0);
        SetBalance("Gold", 0);
        ASSERT_NE(SpendShort(goldShort ? Price(0, 10) : Price(10), 0), nullptr);
        ASSERT_TRUE(TapButton("BankButton"));
        Frames(30, Step);
        auto* shop = TopAs<ShopPopup>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->LastOpenedTab(), goldShort ? ShopMenuTabs::Gold : ShopMenuTabs::Cash);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FALSE(heard[0].success);
        ASSERT_TRUE(TapButton("CloseButton"));
    }
}

}  // namespace
}  // namespace Korv
