// The shop's gold and cash packs: four bundles per currency from the store's
// catalogue, the variant each sells while sales and key-to-success events
// run, and the grant of a bought pack.
#include <gtest/gtest.h>

#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsTestFixture.h"
#include "liveops/SaleEvents.h"
#include "shop/ChestShopProductBundle.h"
#include "shop/ShopManager.h"
#include "shop/types/IAPStore.h"
#include "shop/types/PricePoints.h"
#include "shop/types/VIPGameManager.h"
#include "support/shop/VIPTestSupport.h"
#include "support/liveops/LiveOpsTestSupport.h"

namespace Korv {
namespace {

using Testing::SetActiveEvent;

// Pack i (1..4) of a currency in the four shop categories.
std::string Packs(const std::string& currency, int packs = 4) {
    // Writes the catalogue text for each pack in each of the four kinds. For "gold", the sale kind
    // and i = 2 it gives the group "sale_gold2" with the name "hf.sale_gold_2", 4.99 dollars, the
    // category "shopSale" and a gold_value of 200.
    std::string text;
    // Five prices, so packs may be 5 at the most; the fifth is there for the test with one pack
    // too many.
    const char* prices[] = {"1.99", "4.99", "9.99", "19.99", "29.99"};
    const std::pair<const char*, const char*> kinds[] = {
        {"", "shop"}, {"sale_", "shopSale"}, {"keys_", "shopBonusKeys"}, {"sale_keys_", "shopSaleBonusKeys"}};
    for (const auto& [prefix, category] : kinds) {
        for (int i = 1; i <= packs; ++i) {
            const std::string g = std::string(prefix) + currency + std::to_string(i);
            text += g + ".name = hf." + prefix + currency + "_" + std::to_string(i) + "\n" + g +
                    ".dollar = " + prices[i - 1] + "\n" + g + ".available = true\n" + g + ".game_category = " +
                    category + "\n" + g + "." + currency + "_value = " + std::to_string(i * 100) + "\n";
            // Only the two kinds with "keys" in their prefix grant keys, as many as the pack's
            // number.
            if (std::string(prefix).find("keys") != std::string::npos) text += g + ".diamond_key_value = " + std::to_string(i) + "\n";
        }
    }
    return text;
}

std::vector<std::shared_ptr<Korv5StoreProduct>> Products(const std::string& text) {
    // Goes through the same parser as catalogue text, so each group in the text becomes one store
    // product.
    std::vector<std::shared_ptr<Korv5StoreProduct>> out;
    for (const auto& record : PricePoints::Parse(text).records) out.push_back(std::make_shared<Korv5StoreProduct>(record));
    return out;
}

class ShopManagerTest : public Testing::LiveOpsTest {
protected:
    // Begins an hour ago, so the event is already running when a test makes it active. Tests with
    // two events pass different ids.
    LiveOpsEventTiming Running(std::int64_t id = 1) { return TimingOf(id, -TimeSpan::FromHours(1), TimeSpan::FromDays(1)); }
    std::string Id(const std::shared_ptr<CurrencyShopProductBundle>& b) { return b->ActiveProduct()->Identifier(); }

    LiveOpsEventQueryManager queries;
    IAPStore store;
    Testing::VIPState vipState;
    // Refers into vipState and therefore has to be declared after it.
    VIPGameManager& vip = vipState.Manager();
};

TEST_F(ShopManagerTest, BuildsFourBundlesPerCurrencyAndRebuildsWhenTheStoreInitialises) {
    // The catalogue is set before the shop is built, so the first bundles come from the
    // constructor and not from the store's change.
    store.SetCatalogue(Products(Packs("gold")));
    ShopManager shop(State(), store, queries);
    ASSERT_EQ(shop.GoldBundles().size(), 4u) << "built at once from what the store holds";
    EXPECT_TRUE(shop.CashBundles().empty());
    // Bundles are in pack order counted from 0, so index 1 is pack 2, with 2 x 100 gold.
    EXPECT_EQ(shop.GoldBundles()[1]->NormalStoreProduct()->Identifier(), "hf.gold_2");
    EXPECT_EQ(shop.GoldBundles()[1]->SaleStoreProduct()->Identifier(), "hf.sale_gold_2");
    EXPECT_EQ(shop.GoldBundles()[1]->NormalCurrency().amount, 200);
    EXPECT_TRUE(shop.GoldBundles()[3]->IsValid());
    // The same list and not a copy, so it follows a rebuild; a currency without packs gives null.
    EXPECT_EQ(shop.GetShopBundles("Gold"), &shop.GoldBundles());
    EXPECT_EQ(shop.GetShopBundles("Keys"), nullptr);

    int changes = 0;
    auto token = shop.ShopProductBundlesChangedEvent.Subscribe([&] { ++changes; });
    store.SetCatalogue(Products(Packs("gold") + Packs("cash")));
    // One notice for the whole rebuild, although both currencies were filled.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shop.CashBundles().size(), 4u);
    // Each ShopManager here is released by hand while the store and the queries it was built on
    // still exist.
    shop.Release();
}

TEST_F(ShopManagerTest, AWrongNumberOfPacksLeavesThatCurrencyWithoutBundles) {
    // Five gold packs in each of the four categories, where four are expected.
    store.SetCatalogue(Products(Packs("gold", 5) + Packs("cash")));
    State();  // the balancing data loads (and logs) before the capture starts
    LogCapture capture;
    ShopManager shop(State(), store, queries);
    EXPECT_TRUE(shop.GoldBundles().empty());
    EXPECT_EQ(shop.CashBundles().size(), 4u) << "the other currency keeps its bundles";
    // One error although all four gold categories have the wrong length: the message names the
    // first, and the others add none.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "products of category 'Shop' aren't the expected length of 4"));
    shop.Release();
}

TEST_F(ShopManagerTest, ASaleOnOnePackSellsItsSaleProductOnly) {
    store.SetCatalogue(Products(Packs("gold")));
    ShopManager shop(State(), store, queries);
    // The event comes after the shop is built, so a bundle has to look for its event when asked
    // and not when it is made. The sale names its pack "gold_2", without the "hf." in front.
    auto sale = std::make_shared<SingleIAPSaleEvent>(Running(), Services(), &store, "gold_2");
    SetActiveEvent(queries, sale);
    EXPECT_TRUE(shop.GoldBundles()[1]->IsOnSale());
    EXPECT_TRUE(shop.GoldBundles()[1]->IsOnSingleSale());
    EXPECT_EQ(Id(shop.GoldBundles()[1]), "hf.sale_gold_2");
    // The packs on either side show that the sale doesn't spread beyond the one it names.
    EXPECT_EQ(Id(shop.GoldBundles()[0]), "hf.gold_1");
    EXPECT_EQ(Id(shop.GoldBundles()[2]), "hf.gold_3");
    sale->Release();
    shop.Release();
}

TEST_F(ShopManagerTest, KeyToSuccessSellsTheBonusKeysVariantOfTheListedPacks) {
    store.SetCatalogue(Products(Packs("gold")));
    ShopManager shop(State(), store, queries);
    vipState.SetSubscribed(true);
    // Unlike the sale, this event lists its packs by their full store name.
    auto keys = std::make_shared<KeyToSuccessLiveOpsEvent>(Running(), Services(), vip, State(),
                                                           std::vector<std::string>{"hf.gold_1"});
    SetActiveEvent(queries, keys);
    EXPECT_TRUE(shop.GoldBundles()[0]->IsKeyToSuccessActive());
    EXPECT_EQ(Id(shop.GoldBundles()[0]), "hf.keys_gold_1");
    // The keys variant of pack 1 carries one key; a pack the event doesn't list reports 0 even
    // though it has such a variant.
    EXPECT_EQ(shop.GoldBundles()[0]->BonusKeysAmount(), 1);
    EXPECT_FALSE(shop.GoldBundles()[2]->IsKeyToSuccessActive());
    EXPECT_EQ(Id(shop.GoldBundles()[2]), "hf.gold_3");
    EXPECT_EQ(shop.GoldBundles()[2]->BonusKeysAmount(), 0);

    // A pack without its key-to-success variants is no currency bundle.
    CurrencyShopProductBundle partial(queries, store.FindProduct("hf.gold_1"), store.FindProduct("hf.sale_gold_1"), nullptr,
                                      nullptr);
    // The event for hf.gold_1 is still running here, but without the variants to sell the bundle
    // reports no event and falls back to the normal product.
    EXPECT_FALSE(partial.IsValid());
    EXPECT_EQ(partial.KeyToSuccesEvent(), nullptr);
    EXPECT_EQ(partial.ActiveProduct()->Identifier(), "hf.gold_1");
    keys->Release();
    shop.Release();
}

TEST_F(ShopManagerTest, GrantsTheCurrenciesOfABoughtPack) {
    store.SetCatalogue(Products(Packs("gold")));
    ShopManager shop(State(), store, queries);
    // Bought directly as its keys variant, with no event active: the grant depends on the product
    // alone.
    const auto pack = store.FindProduct("hf.keys_gold_2");
    ASSERT_TRUE(shop.CanConsumeProduct(*pack));
    const std::int64_t before = State().Balance()->GetValue("Gold");
    EXPECT_TRUE(shop.ConsumeProduct(*pack));
    EXPECT_EQ(State().Balance()->GetValue("Gold"), before + 200);
    EXPECT_NE(shop.GetConsumeSuccessPopupBodyText(*pack), nullptr);

    // Made by hand with the right category but nothing to grant, so it gets as far as
    // ConsumeProduct, which returns false and logs why.
    Korv5StoreProduct empty("hf.empty", Decimal::One, "$ 1.00");
    empty.SetCategory(StoreProductCategory::Shop);
    empty.SetTitle("Nothing");
    LogCapture capture;
    EXPECT_FALSE(shop.ConsumeProduct(empty));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Can't consume product 'Nothing' because it has no currencies"));
    Korv5StoreProduct vipProduct("hf.vip", Decimal::One, "$ 1.00");
    vipProduct.SetCategory(StoreProductCategory::VIP);
    // Turned away for its category: VIP products are not the shop manager's to grant.
    EXPECT_FALSE(shop.CanConsumeProduct(vipProduct));
    shop.Release();
}

// A chest's four products: normal, sale, and each with the bonus-landmark chance.
std::string ChestProducts() {
    // All four share the game_product_name chest_silver, the name the sale event is given in the
    // test that uses them; the category tells the variants apart.
    std::string text;
    const std::pair<const char*, const char*> kinds[] = {{"chest_silver", "chest"},
                                                         {"sale_chest_silver", "chestOTO"},
                                                         {"landmark_chest_silver", "chestBonusLandmarkChance"},
                                                         {"sale_landmark_chest_silver", "chestSaleBonusLandmarkChance"}};
    for (const auto& [name, category] : kinds)
        text += std::string(name) + ".name = hf." + name + "\n" + name + ".dollar = 2.99\n" + name +
                ".available = true\n" + name + ".game_category = " + category + "\n" + name +
                ".properties = game_product_name:chest_silver\n";
    return text;
}

TEST_F(ShopManagerTest, AChestBundleSellsTheVariantTheSaleAndKeyToSuccessEventsAsk) {
    store.SetCatalogue(Products(ChestProducts()));
    // The products go in as normal, sale, landmark and sale with landmark. The order matters,
    // since the bundle chooses among them by position.
    ChestShopProductBundle chest(&queries, store.FindProduct("hf.chest_silver"), store.FindProduct("hf.sale_chest_silver"),
                                 store.FindProduct("hf.landmark_chest_silver"),
                                 store.FindProduct("hf.sale_landmark_chest_silver"));
    ASSERT_TRUE(chest.IsValid());
    EXPECT_EQ(chest.ActiveProduct()->Identifier(), "hf.chest_silver") << "no event: the normal chest";
    EXPECT_EQ(chest.SaleEvent(), nullptr);

    auto sale = std::make_shared<SingleIAPSaleEvent>(Running(1), Services(), &store, "chest_silver");
    // The same bundle is asked again after each event is added, so its answers follow the running
    // events: normal, then sale, then sale with landmark.
    SetActiveEvent(queries, sale);
    EXPECT_TRUE(chest.IsOnSale());
    EXPECT_EQ(chest.SaleEvent(), sale.get());
    EXPECT_EQ(chest.ActiveProduct()->Identifier(), "hf.sale_chest_silver");

    vipState.SetSubscribed(true);
    auto keys = std::make_shared<KeyToSuccessLiveOpsEvent>(Running(2), Services(), vip, State(),
                                                           std::vector<std::string>{"hf.chest_silver"});
    SetActiveEvent(queries, keys);
    EXPECT_EQ(chest.KeyToSuccesEvent(), keys.get());
    EXPECT_EQ(chest.ActiveProduct()->Identifier(), "hf.sale_landmark_chest_silver") << "both: the sale's landmark chance";
    // Key to success shifts the normal product as well, so the undiscounted counterpart has the
    // landmark chance too.
    EXPECT_EQ(chest.NormalStoreProduct()->Identifier(), "hf.landmark_chest_silver");

    // Built while both events are still active, so it is the null queries that leave it without a
    // sale.
    ChestShopProductBundle withoutQueries(nullptr, store.FindProduct("hf.chest_silver"),
                                          store.FindProduct("hf.sale_chest_silver"), nullptr, nullptr);
    EXPECT_FALSE(withoutQueries.IsOnSale()) << "no queries, no events";
    EXPECT_EQ(withoutQueries.ActiveProduct()->Identifier(), "hf.chest_silver");
    keys->Release();
    sale->Release();
}

}  // namespace
}  // namespace Korv
