// The sale, offer and pack events: their values, relevance, effectors,
// queries, stored form, consumers and triggers.
#include <gtest/gtest.h>

#include <map>

#include "content/assets/DownloadedAsset.h"
#include "content/assets/DownloadedAssetLanguage.h"
#include "content/assets/RequestableAssets.h"
#include "core/Paths.h"
#include "liveops/BuildingPackEventPopupRequest.h"
#include "support/assets/AssetFixtures.h"
#include "support/storage/TempFolder.h"
#include "content/properties/PropertiesDictionary.h"
#include "core/Log.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStateProperties.h"
#include "economy/ModifiableCurrency.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/BuildingPackLiveOpsEvent.h"
#include "liveops/CurrencyExchangeLiveOpsEvent.h"
#include "liveops/DiamondKeysCurrencyExchangeEventTrigger.h"
#include "liveops/DiamondKeysCurrencyExchangeEventTriggerProperties.h"
#include "liveops/ExpansionSaleCurrencyModificationEffector.h"
#include "liveops/ExpansionSaleEvent.h"
#include "liveops/GoldProfitBuildingIAPConsumer.h"
#include "liveops/GoldProfitBuildingSaleEvent.h"
#include "liveops/IslandSaleCurrencyModificationEffector.h"
#include "liveops/KeyToSuccessCurrencyModificationEffector.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsTestFixture.h"
#include "liveops/QuillonServerIAPSaleEventTrigger.h"
#include "liveops/QuillonServerIAPSaleEventTriggerProperties.h"
#include "liveops/SaleEvents.h"
#include "quests/TutorialIntermediary.h"
#include "shop/types/IAPStore.h"
#include "shop/types/VIPGameManager.h"
#include "support/shop/VIPTestSupport.h"
#include "support/liveops/LiveOpsTestSupport.h"

namespace Korv::Testing {
namespace {

const TimeSpan Hour = TimeSpan::FromHours(1);
const TimeSpan Day = TimeSpan::FromDays(1);
// Multipliers are given as text because values such as 0.7 have no exact binary form. Parsing them
// straight into Decimal lets the tests compare multipliers with plain equality.
Decimal D(const char* text) { return Decimal::Parse(text); }

// The warehouse as the sales see it: a few known buildings and what was saved.
class FakeWarehouse : public ILiveOpsWarehouse {
public:
    // Other tests rely on these keys: goldGenerator is the building the gold profit consumer looks
    // up, and the three deco keys are the default contents of packA. A key that is absent here
    // counts as an unknown building, so tests can use one such as decoNothing for the failure
    // path, or clear the map altogether.
    std::map<std::string, BuildingType> buildings{{"goldGenerator", BuildingType::Commercial},
                                                  {"decoBench", BuildingType::Decoration},
                                                  {"decoFountain", BuildingType::Decoration},
                                                  {"decoStatue", BuildingType::Decoration}};
    // Holds accepted saves in call order and keeps duplicates, so its size is the number of
    // buildings granted so far in the test. Nothing resets it, and later checks count on top of
    // earlier ones.
    std::vector<std::pair<std::string, WarehouseSource>> saved;

    std::optional<BuildingType> FindBuildingType(const std::string& baseKey) const override {
        auto it = buildings.find(baseKey);
        // The second branch is wrapped explicitly because nullopt and a bare BuildingType have no
        // common type for the conditional operator.
        return it == buildings.end() ? std::nullopt : std::optional<BuildingType>(it->second);
    }
    // An unknown key is refused before anything is recorded, so a failed save leaves no trace in
    // the saved list. The same known key can be saved repeatedly and adds an entry each time.
    bool SaveNewBuilding(const std::string& baseKey, WarehouseSource source) override {
        if (!buildings.contains(baseKey)) return false;
        saved.emplace_back(baseKey, source);
        return true;
    }
};

// Builds a store product whose price is the same for all tests, since they tell products apart by
// id, category, currencies or game product name. The id doubles as the title. The game product
// name matters to the gold profit consumer, which accepts a product by it and not by category
// alone.
std::shared_ptr<Korv5StoreProduct> Product(const std::string& id, StoreProductCategory category,
                                           std::vector<StoreProductCurrency> currencies = {},
                                           const std::string& gameProductName = "") {
    auto p = std::make_shared<Korv5StoreProduct>(id, Decimal::One, "$0.99");
    p->SetCategory(category);
    p->SetCurrencies(std::move(currencies));
    p->SetGameProductName(gameProductName);
    p->SetTitle(id);
    return p;
}

// Shared ground for the sale tests. Events are built directly with Running() and Services(), put
// into the fixture's own query manager, and then observed through queries or effectors. GoogleTest
// constructs a new fixture for each test, so the store starts without a catalogue, the warehouse
// without saves and the VIP state untouched. Tests set up what they need in that order: balancing
// first, then models, then events.
class SaleEventsTest : public LiveOpsTest {
protected:
    // A window that opened an hour ago and lasts a day, so the event is active at once and stays
    // so for the next 23 hours. Events sharing the default id have equal timing, which lets the
    // equality tests isolate the events' own values.
    LiveOpsEventTiming Running(std::int64_t id = 1) { return TimingOf(id, -Hour, Day); }
    // Replaces or adds one balancing line before the models are built.
    void SetBalancing(const std::string& key, const std::string& value) {
        // The key must be followed by a space or an equals sign, so setting a key leaves longer
        // keys that merely begin with the same text alone. Removing the old line first also means
        // that setting the same key twice leaves one line, holding the last value.
        std::erase_if(balancing, [&](const std::string& line) { return line.rfind(key + " ", 0) == 0 || line.rfind(key + "=", 0) == 0; });
        balancing.push_back(key + " = " + value);
    }
    // The context carries the addresses of the fixture's own store, VIP manager and warehouse, so
    // whatever is built from it sees later changes to them, and must not be used after the fixture
    // is gone.
    LiveOpsEventContext FullContext() {
        LiveOpsEventContext c = Context();
        c.iapStore = &store;
        c.vipGameManager = &vip;
        c.warehouse = &warehouse;
        return c;
    }
    // The event written and read back through the type table, as the manager does.
    LiveOpsEventPtr RoundTrip(const LiveOpsEvent& e) {
        const auto* row = types.ByType(e.LiveOpsEventType());
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot
        // stand in a function that returns one. For an unregistered type the result is therefore
        // null, and callers have to assert on it before using it.
        EXPECT_NE(row, nullptr);
        return row ? row->restore(e.Serialize(), FullContext()) : nullptr;
    }

    LiveOpsEventQueryManager queries;
    IAPStore store;
    Testing::VIPState vipState;
    // A reference into vipState, so vipState has to be declared before it: members are initialised
    // in declaration order.
    VIPGameManager& vip = vipState.Manager();
    FakeWarehouse warehouse;
    LogCapture log;
};

// Part: sale events.

TEST_F(SaleEventsTest, ANewSaleKeepsItsMultiplierWithinATenthAndOneAndARestoredOneIsKept) {
    struct Case {
        const char* given;
        const char* applied;
    };
    // One value lies below the range, one above and one inside it: 0.05 is raised to 0.1, 1.5 is
    // lowered to 1 and 0.7 passes unchanged. Building and island sales are held to the same
    // limits.
    for (Case c : {Case{"0.05", "0.1"}, Case{"1.5", "1"}, Case{"0.7", "0.7"}}) {
        SCOPED_TRACE(c.given);
        BuildingSaleEvent building(Running(), Services(), BuildingDiscountType::PurchasePrice, D(c.given),
                                   BuildingSaleEvent::BuildingCostType::Cash, BuildingType::Residential);
        EXPECT_EQ(building.DiscountMultiplier(), D(c.applied));
        IslandSaleEvent island(Running(), Services(), &Stats(), IslandSaleEvent::DiscountType::Gold, D(c.given));
        EXPECT_EQ(island.DiscountMultiplier(), D(c.applied));
    }
    BuildingSaleEvent sale(Running(), Services(), BuildingDiscountType::PurchasePrice, D("0.5"),
                           BuildingSaleEvent::BuildingCostType::Cash, BuildingType::Residential);
    // The constructor would raise 0.05 to 0.1, so the low value is written into the stored form by
    // hand. Restoring takes it as it is, which means the limits apply when a sale is created and
    // not when it is loaded.
    StorageDictionary stored = sale.Serialize();
    stored.Set(BuildingLiveOpsEvent::DiscountMultiplierKey, D("0.05"));
    EXPECT_EQ(BuildingSaleEvent(stored, Services()).DiscountMultiplier(), D("0.05")) << "restored as stored";
}

TEST_F(SaleEventsTest, DiscountedBuildingPricesRoundToNearestAndStayAtLeastOne) {
    struct Case {
        Currency price;
        const char* multiplier;
        Currency discounted;
    };
    // Traced through: 1 x 0.1 = 0.1 and 3 x 0.1 = 0.3 both round to 0 and are raised to 1, and
    // 1000 x 0.7 gives exactly 700. For 25 x 0.5 = 12.5 the tie goes to the even 12; rounding
    // halves up would give 13. The floor of 1 must not touch a price of 0, or free buildings would
    // start to cost something.
    for (const Case& c : {Case{Currency::CashCurrency(1), "0.1", Currency::CashCurrency(1)},
                          Case{Currency::CashCurrency(3), "0.1", Currency::CashCurrency(1)},
                          Case{Currency::CashCurrency(1000), "0.7", Currency::CashCurrency(700)},
                          Case{Currency::GoldCurrency(25), "0.5", Currency::GoldCurrency(12)},
                          // A free or invalid price stays as it is.
                          Case{Currency::CashCurrency(0), "0.5", Currency::CashCurrency(0)},
                          Case{Currency::Invalid, "0.5", Currency::Invalid}}) {
        SCOPED_TRACE(c.price.ToString() + " x " + c.multiplier);
        // The sale is for cash buildings, yet the gold price of 25 is discounted too. The
        // calculation looks at the amount alone; whether a sale applies to a building is a
        // separate question that the caller has to settle first.
        UpgradeSaleEvent sale(Running(), Services(), BuildingDiscountType::PurchasePrice, D(c.multiplier),
                              UpgradeSaleEvent::BuildingType::Cash);
        EXPECT_EQ(sale.GetDiscountedCurrency(c.price), c.discounted);
    }
}

TEST_F(SaleEventsTest, IslandAndExpansionEffectorsFollowTheActiveSaleOfTheirKind) {
    // Builds a new ModifiableCurrency with a single effector on each call, so the value read
    // reflects the sale that is active at that moment and no other modifier.
    auto price = [&](LiveOpsEventQueryManager& q, auto effector, Currency base) {
        ModifiableCurrency currency(base, {effector});
        (void)q;
        return currency.CurrentCurrency().Value;
    };
    // The four effectors are made once, before there is any sale, and reused to the end. The
    // changing prices below therefore show that an effector looks to the query manager for its
    // sale and need not be rebuilt when the sale changes.
    const auto expansionCash = std::make_shared<ExpansionSaleCurrencyModificationEffector>(queries, ExpansionDiscountType::Cash);
    const auto expansionGold = std::make_shared<ExpansionSaleCurrencyModificationEffector>(queries, ExpansionDiscountType::Gold);
    const auto islandCash = std::make_shared<IslandSaleCurrencyModificationEffector>(queries, IslandSaleEvent::DiscountType::Cash);
    const auto islandGold = std::make_shared<IslandSaleCurrencyModificationEffector>(queries, IslandSaleEvent::DiscountType::Gold);

    // No sale: base prices.
    EXPECT_EQ(price(queries, expansionCash, Currency::CashCurrency(5)), 5);
    EXPECT_EQ(price(queries, islandGold, Currency::GoldCurrency(5)), 5);

    // Half price, rounded to even, no floor.
    SetActiveEvent(queries, std::make_shared<ExpansionSaleEvent>(Running(), Services(), ExpansionDiscountType::CashAndGold));
    // The halves are 2.5, 3.5 and 0.5, which go to the even neighbours 2, 4 and 0. The last pair
    // shows the difference from island and building sales: an expansion price of 1 can become
    // free. Both effectors react because the sale covers cash and gold.
    for (auto [base, halved] : {std::pair{5, 2}, {7, 4}, {1, 0}}) {
        EXPECT_EQ(price(queries, expansionCash, Currency::CashCurrency(base)), halved) << base;
        EXPECT_EQ(price(queries, expansionGold, Currency::GoldCurrency(base)), halved) << base;
    }
    // The gold sale takes over from the cash and gold one. The cash effector has to return to the
    // base price, and must not hold on to the discount of the earlier sale.
    SetActiveEvent(queries, std::make_shared<ExpansionSaleEvent>(Running(4), Services(), ExpansionDiscountType::Gold));
    EXPECT_EQ(price(queries, expansionCash, Currency::CashCurrency(50000)), 50000) << "a gold sale leaves cash";
    EXPECT_EQ(price(queries, expansionGold, Currency::GoldCurrency(50)), 25);

    // The island sale's multiplier, at least 1.
    SetActiveEvent(queries, std::make_shared<IslandSaleEvent>(Running(2), Services(), &Stats(),
                                                              IslandSaleEvent::DiscountType::Cash, D("0.5")));
    // 5 x 0.5 = 2.5 goes to 2, so island prices break ties to even as well. The result is above 1
    // and the floor plays no part here.
    EXPECT_EQ(price(queries, islandCash, Currency::CashCurrency(5)), 2);
    EXPECT_EQ(price(queries, islandGold, Currency::GoldCurrency(5)), 5) << "a cash sale leaves gold";
    SetActiveEvent(queries, std::make_shared<IslandSaleEvent>(Running(3), Services(), &Stats(),
                                                              IslandSaleEvent::DiscountType::CashAndGold, D("0.1")));
    EXPECT_EQ(price(queries, islandGold, Currency::GoldCurrency(5)), 1) << "0.5 rounds to 0, raised to 1";
    EXPECT_EQ(price(queries, islandCash, Currency::CashCurrency(1000)), 100);
}

TEST_F(SaleEventsTest, BuildingAndUpgradeSalesReachTheirRarities) {
    using Cost = BuildingSaleEvent::BuildingCostType;
    using Up = UpgradeSaleEvent::BuildingType;
    // Rarity stands for the way a building is paid for: the cases below tie Common to cash and
    // Rare to gold. Legendary differs between the two sale kinds, which is why both are checked.
    const auto R = BuildingRarity::Rare, C = BuildingRarity::Common, L = BuildingRarity::Legendary;
    BuildingSaleEvent gold(Running(), Services(), BuildingDiscountType::PurchasePrice, D("0.5"), Cost::Gold,
                           BuildingType::Commercial);
    // A building sale needs both its building type and a matching rarity. The gold sale on
    // commercial buildings takes the rare one, and fails on a wrong rarity as well as on a right
    // rarity with the wrong type.
    EXPECT_TRUE(gold.IsRelevantForBuilding(BuildingType::Commercial, R));
    EXPECT_FALSE(gold.IsRelevantForBuilding(BuildingType::Commercial, C));
    EXPECT_FALSE(gold.IsRelevantForBuilding(BuildingType::Commercial, L));
    EXPECT_FALSE(gold.IsRelevantForBuilding(BuildingType::Residential, R));
    // For building sales there is no separate landmark flag: Legendary is reached by CashAndGold,
    // while the gold sale above leaves it out.
    EXPECT_TRUE(BuildingSaleEvent::MatchCostType(Cost::CashAndGold, L));
    EXPECT_TRUE(BuildingSaleEvent::MatchCostType(Cost::Cash, C));

    struct Case {
        Up flags;
        bool common, rare, legendary;
    };
    // Upgrade sales have a landmark flag of their own, so Legendary can be combined with cash
    // alone. CashAndLandmark reaches Common and Legendary but not Rare, and Invalid reaches none
    // of the three.
    for (Case c : {Case{Up::CashAndLandmark, true, false, true}, Case{Up::Gold, false, true, false},
                   Case{Up::CashAndGoldAndLandmark, true, true, true}, Case{Up::Invalid, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        EXPECT_EQ(UpgradeSaleEvent::MatchBuildingType(c.flags, C), c.common);
        EXPECT_EQ(UpgradeSaleEvent::MatchBuildingType(c.flags, R), c.rare);
        EXPECT_EQ(UpgradeSaleEvent::MatchBuildingType(c.flags, L), c.legendary);
    }
    EXPECT_EQ(UpgradeSaleEvent(Running(), Services(), BuildingDiscountType::PurchasePrice, D("0.8"), Up::Cash)
                  .ScreenViewAnnouncement(),
              "upgrade_sale_event_announcement");
    EXPECT_EQ(gold.ScreenViewAnnouncement(), "building_sale_event_announcement");
}

TEST_F(SaleEventsTest, StoreSalesFindTheirProductsAndCurrencies) {
    using IAP = MultiCurrencyIAPSaleEvent::IAPType;
    // Relevance is decided by the currencies a product contains. Gold keys do not count as gold,
    // and a product without currencies is not part of the sale even though its category is Shop.
    MultiCurrencyIAPSaleEvent gold(Running(), Services(), IAP::Gold);
    EXPECT_TRUE(gold.IsRelevantForStoreProduct(*Product("gold_1", StoreProductCategory::Shop, {{CurrencyType::Gold, 50}})));
    EXPECT_FALSE(gold.IsRelevantForStoreProduct(*Product("cash_1", StoreProductCategory::Shop, {{CurrencyType::Cash, 9}})));
    EXPECT_FALSE(gold.IsRelevantForStoreProduct(*Product("keys", StoreProductCategory::Shop, {{CurrencyType::GoldKey, 9}})));
    EXPECT_FALSE(gold.IsRelevantForStoreProduct(*Product("none", StoreProductCategory::Shop)));
    EXPECT_TRUE(MultiCurrencyIAPSaleEvent(Running(), Services(), IAP::CashAndGold).IsRelevantForCurrency(CurrencyType::Cash));
    EXPECT_FALSE(MultiCurrencyIAPSaleEvent(Running(), Services(), static_cast<IAP>(7)).IsRelevantForCurrency(CurrencyType::Cash));

    // The suffix finds the regular and the sale product; only chest products
    // make a valid sale too, and the store may come after the event.
    SingleIAPSaleEvent chest(Running(), Services(), &store, "chest_gold");
    EXPECT_FALSE(chest.IsValid()) << "the store has not started";
    // Two ids end in chest_gold, one in the Chest category and one in ChestOTO, and they become
    // the regular and the sale product. For the suffix gold_2 there is one match and no sale
    // counterpart, so that sale stays invalid.
    store.SetCatalogue({{Product("com.hf.chest_gold", StoreProductCategory::Chest)},
                        {Product("com.hf.sale_chest_gold", StoreProductCategory::ChestOTO)},
                        {Product("com.hf.gold_2", StoreProductCategory::Shop)}});
    EXPECT_TRUE(chest.IsValid());
    EXPECT_EQ(chest.StoreProduct()->Identifier(), "com.hf.chest_gold");
    EXPECT_EQ(chest.SaleEventStoreProduct()->Identifier(), "com.hf.sale_chest_gold");
    EXPECT_FALSE(SingleIAPSaleEvent(Running(), Services(), &store, "gold_2").IsValid()) << "no sale product";
    chest.Release();
}

TEST_F(SaleEventsTest, AnIslandSaleEndsWithTheLastIslandUnlocked) {
    IslandSaleEvent sale(Running(), Services(), &Stats(), IslandSaleEvent::DiscountType::Gold, D("0.5"));
    EXPECT_TRUE(sale.IsValid());
    // Starts from the count the statistics report, so the loop works whatever the player begins
    // with. The sale was given the address of the same statistics, so its validity changes without
    // the event being touched.
    for (int i = Stats().NumberOfIslandsUnlocked().Value(); i < IslandSaleEvent::IslandCount; ++i) Stats().IslandUnlocked();
    EXPECT_FALSE(sale.IsValid());
}

TEST_F(SaleEventsTest, EveryTypeRoundTripsItsOwnValuesAndComparesByThem) {
    using Cost = BuildingSaleEvent::BuildingCostType;
    // The key to success event is valid only while VIP is offered, so the switch goes on before
    // that event is created and restored.
    vipState.SetFeatureSwitch(true);
    // The order matters further down: events[2], the gold expansion sale, is reused in an equality
    // check. The store has no catalogue in this test, so the events that refer to products are
    // stored and restored without finding them.
    std::vector<LiveOpsEventPtr> events{
        std::make_shared<SingleIAPSaleEvent>(Running(), Services(), &store, "_gold_2"),
        std::make_shared<MultiCurrencyIAPSaleEvent>(Running(), Services(), MultiCurrencyIAPSaleEvent::IAPType::Gold),
        std::make_shared<ExpansionSaleEvent>(Running(), Services(), ExpansionDiscountType::Gold),
        std::make_shared<IslandSaleEvent>(Running(), Services(), &Stats(), IslandSaleEvent::DiscountType::CashAndGold, D("0.5")),
        std::make_shared<BuildingSaleEvent>(Running(), Services(), BuildingDiscountType::PurchaseAndInstantPrice, D("0.7"),
                                            Cost::CashAndGold, BuildingType::Landmark),
        std::make_shared<UpgradeSaleEvent>(Running(), Services(), BuildingDiscountType::InstantPrice, D("0.8"),
                                           UpgradeSaleEvent::BuildingType::GoldAndLandmark),
        std::make_shared<GoldProfitBuildingSaleEvent>(Running(), Services(), &store, nullptr),
        std::make_shared<KeyToSuccessLiveOpsEvent>(Running(), Services(), vip, State(), std::vector<std::string>{"a", "b"}),
        std::make_shared<BuildingPackLiveOpsEvent>(Running(), Services(), warehouse, &store,
                                                   std::vector<std::string>{"buildingPackEvent.packs = []"}),
    };
    for (const auto& e : events) {
        SCOPED_TRACE(EnumNames<LiveOpsEventType>::Name(e->LiveOpsEventType()));
        // Equality and the stored form are checked separately. Equals can pass over a value, as it
        // does for the products of the gold profit sale, while comparing the serialized
        // dictionaries also catches a stored value that was lost or changed on the way.
        LiveOpsEventPtr restored = RoundTrip(*e);
        ASSERT_NE(restored, nullptr);
        EXPECT_TRUE(restored->Equals(e.get()));
        EXPECT_EQ(restored->Serialize(), e->Serialize());
        restored->Release();
    }
    // Own values decide equality.
    auto upgrade = [&](const char* m) {
        return UpgradeSaleEvent(Running(), Services(), BuildingDiscountType::InstantPrice, D(m),
                                UpgradeSaleEvent::BuildingType::Gold);
    };
    // Equals takes a raw pointer. The object made by make_unique lives until the end of the full
    // expression, which is long enough for the call. Id, times, price kind and building type are
    // the same on both sides, so 0.8 against 0.7 alone makes them unequal.
    EXPECT_FALSE(upgrade("0.8").Equals(&*std::make_unique<UpgradeSaleEvent>(Running(), Services(),
                                                                           BuildingDiscountType::InstantPrice, D("0.7"),
                                                                           UpgradeSaleEvent::BuildingType::Gold)));
    EXPECT_TRUE(upgrade("0.8").Equals(&*std::make_unique<UpgradeSaleEvent>(Running(), Services(),
                                                                          BuildingDiscountType::InstantPrice, D("0.8"),
                                                                          UpgradeSaleEvent::BuildingType::Gold)));
    ExpansionSaleEvent cash(Running(), Services(), ExpansionDiscountType::Cash);
    // Both sales share id and times and differ in the discount type, so equality must look beyond
    // the timing.
    EXPECT_FALSE(cash.Equals(events[2].get()));
    // A restore without the type's own keys takes their defaults.
    StorageDictionary bare = ExpansionSaleEvent(Running(), Services(), ExpansionDiscountType::Gold).Serialize();
    // The sale is written as gold because the default is cash: if the removed key still had an
    // influence, the restored type would show it. The upgrade sale below follows the same pattern,
    // written as Gold and read back as Cash.
    bare.Remove(ExpansionSaleEvent::ActiveDiscountTypeKey);
    EXPECT_EQ(ExpansionSaleEvent(bare, Services()).ActiveDiscountType(), ExpansionDiscountType::Cash);
    StorageDictionary bareUpgrade = upgrade("0.8").Serialize();
    bareUpgrade.Remove(UpgradeSaleEvent::ActiveBuildingTypeKey);
    EXPECT_EQ(UpgradeSaleEvent(bareUpgrade, Services()).ActiveBuildingType(), UpgradeSaleEvent::BuildingType::Cash);
    for (const auto& e : events) e->Release();
}

// Part: sale event queries.

TEST_F(SaleEventsTest, SaleQueriesFindTheSaleOfWhatTheyShow) {
    auto goldPack = Product("gold_1", StoreProductCategory::Shop, {{CurrencyType::Gold, 50}});
    auto cashPack = Product("cash_1", StoreProductCategory::Shop, {{CurrencyType::Cash, 5000}});
    store.SetCatalogue({{goldPack}, {cashPack}});
    // The same sale is reachable through the currency it covers and through a product containing
    // that currency. The cash queries stay empty, so an active store sale does not spill over to
    // products it does not discount.
    auto gold = std::make_shared<MultiCurrencyIAPSaleEvent>(Running(1), Services(), MultiCurrencyIAPSaleEvent::IAPType::Gold);
    SetActiveEvent(queries, gold);
    EXPECT_EQ(queries.GetQuery(CurrencyType::Gold).ActiveEvent(), gold);
    EXPECT_EQ(queries.GetQuery(CurrencyType::Cash).ActiveEvent(), nullptr);
    EXPECT_EQ(queries.GetQuery(goldPack).ActiveEvent(), gold);
    EXPECT_EQ(queries.GetQuery(cashPack).ActiveEvent(), nullptr);
    EXPECT_EQ(&queries.GetQuery(goldPack), &queries.GetQuery(goldPack)) << "one query per product";

    // A single sale whose products are missing tracks nothing.
    auto missing = std::make_shared<SingleIAPSaleEvent>(Running(2), Services(), &store, "_nowhere");
    SetActiveEvent(queries, missing);
    EXPECT_EQ(queries.GetQuery(StoreProductCategory::Shop).ActiveEvent(), nullptr);
    EXPECT_EQ(queries.GetQuery(CurrencyType::Gold).ActiveEvent(), gold);

    // Two building types, two sales.
    using Cost = BuildingSaleEvent::BuildingCostType;
    // The two sales differ in building type and in time: homes is running, while shops starts in
    // two days and lasts one. They can sit in the timeline together because each is found through
    // the query for its own type.
    auto homes = std::make_shared<BuildingSaleEvent>(Running(3), Services(), BuildingDiscountType::PurchasePrice, D("0.7"),
                                                     Cost::Cash, BuildingType::Residential);
    auto shops = std::make_shared<BuildingSaleEvent>(TimingOf(4, Day * 2, Day), Services(), BuildingDiscountType::PurchasePrice, D("0.7"),
                                                     Cost::Cash, BuildingType::Commercial);
    LiveOpsEventPtr removed;
    // Both go straight into the timeline, so it is left to the queries to tell the running sale
    // from the coming one. TrackedEvent returns either, ActiveEvent just the one that has started.
    queries.Timeline().TryAddLiveOpsEvent(homes, removed);
    queries.Timeline().TryAddLiveOpsEvent(shops, removed);
    EXPECT_EQ(queries.GetQuery(BuildingType::Residential).ActiveEvent(), homes);
    EXPECT_EQ(queries.GetQuery(BuildingType::Commercial).TrackedEvent(), shops) << "the next sale, not running yet";
    EXPECT_EQ(queries.GetQuery(BuildingType::Commercial).ActiveEvent(), nullptr);
    EXPECT_EQ(queries.GetQuery(BuildingType::Residential).TrackedEvent(), homes);
    EXPECT_EQ(queries.GetQuery(BuildingType::Landmark).ActiveEvent(), nullptr);
    missing->Release();
}

// Part: gold profit building sale.

TEST_F(SaleEventsTest, TheGoldProfitBuildingIsSoldOnlyByItsOwnProduct) {
    GoldProfitBuildingIAPConsumer consumer(warehouse);
    ASSERT_TRUE(consumer.IsValid());
    GoldProfitBuildingSaleEvent sale(Running(), Services(), &store, &consumer);
    EXPECT_FALSE(sale.IsValid()) << "before the store has started";
    // This product has the right category but another game product name. It makes neither the sale
    // valid nor the product consumable, so the category alone does not identify the building's own
    // product.
    auto other = Product("gpb_other", StoreProductCategory::GoldProfitBuilding, {}, "somethingElse");
    store.SetCatalogue({{other}});
    EXPECT_FALSE(sale.IsValid());
    EXPECT_FALSE(consumer.CanConsumeProduct(*other));
    auto own = Product("gpb", StoreProductCategory::GoldProfitBuilding, {}, "goldProfitBuilding");
    // The unsuitable product stays in the catalogue next to the right one, so the sale has to pick
    // by name and not take the first product of the category.
    store.SetCatalogue({{other}, {own}});
    EXPECT_TRUE(sale.IsValid());
    EXPECT_EQ(sale.StoreProduct(), own);
    ASSERT_TRUE(consumer.CanConsumeProduct(*own));
    EXPECT_TRUE(consumer.ConsumeProduct(*own));
    ASSERT_EQ(warehouse.saved.size(), 1u);
    EXPECT_EQ(warehouse.saved[0], std::make_pair(std::string("goldGenerator"), WarehouseSource::GoldProfitBuildingSaleEvent));

    // Same id and times: equal whatever the products.
    IAPStore empty;
    // This sale's store never gets a catalogue, so it has no product while the other has one. They
    // are still equal, because a product that turns up later must not make the same event look
    // like a new one.
    GoldProfitBuildingSaleEvent same(Running(), Services(), &empty, &consumer);
    EXPECT_TRUE(same.Equals(&sale));

    FakeWarehouse none;
    // The map has to be emptied before the consumer is created, because the building is looked up,
    // and its absence logged, in the constructor.
    none.buildings.clear();
    GoldProfitBuildingIAPConsumer missing(none);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Gold profit building 'goldGenerator' could not be found."));
    // The store still offers the right product here. The sale is invalid purely because its
    // consumer has no building to hand out, which keeps players from paying for nothing.
    EXPECT_FALSE(GoldProfitBuildingSaleEvent(Running(), Services(), &store, &missing).IsValid());
    EXPECT_FALSE(missing.ConsumeProduct(*own));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't consume product 'gpb' because"));
    sale.Release();
    same.Release();
}

// Part: key to success.

TEST_F(SaleEventsTest, KeyToSuccessRewardsSubscribersOnly) {
    // This has to come before the first use of State(), as balancing is read when the models are
    // built. With diamond keys off, the test can look at the doubled gold keys separately from the
    // bonus products.
    SetBalancing("featureFlags.useDiamondKeys", "false");
    auto event = std::make_shared<KeyToSuccessLiveOpsEvent>(Running(), Services(), vip, State(),
                                                            std::vector<std::string>{"gold_1", "gold_2"});
    EXPECT_FALSE(event->IsValid()) << "VIP is not offered";
    vipState.SetFeatureSwitch(true);
    EXPECT_TRUE(event->IsValid());
    SetActiveEvent(queries, event);
    KeyToSuccessCurrencyModificationEffector effector(queries);
    // The id is on the event's list, so when the product gets no bonus further down, the reason is
    // the disabled diamond keys and not a missing entry.
    const auto product = Product("gold_1", StoreProductCategory::Shop);
    // Runs a number of gold keys through a newly made effector and returns the result, so it reads
    // the subscription state as it is at the time of the call.
    auto reward = [&](std::int64_t keys) {
        return ModifiableCurrency(Currency::GoldKeyCurrency(keys), {std::make_shared<KeyToSuccessCurrencyModificationEffector>(queries)})
            .CurrentCurrency()
            .Value;
    };
    // A trial is VIP without a subscription: nothing.
    vip.StartTrial(1);
    EXPECT_FALSE(event->ShouldGetRewards());
    EXPECT_FALSE(effector.HasEffect());
    EXPECT_EQ(reward(3), 3);
    // A subscriber without diamond keys: doubled keys, no bonus products.
    int changes = 0;
    // The handler is attached while the player is on a trial, so the count covers the step from
    // trial to subscriber. Exactly one call is expected: the trial itself gives no rewards, and
    // the change must not be reported twice.
    Subscription s = event->ShouldGetRewardsChangedEvent.Subscribe([&] { ++changes; });
    vipState.SetSubscribed(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(event->ShouldGetRewards());
    // The effector doubles the amount, so 3 becomes 6. There is no minimum, and 0 keys stay 0.
    EXPECT_EQ(reward(3), 6);
    EXPECT_EQ(reward(0), 0);
    ASSERT_FALSE(State().DiamondKeysEnabled());
    EXPECT_FALSE(event->StoreProductGetsBonusDiamondKeys(*product));
    EXPECT_FALSE(event->CanGetDiamondKeys());

    // Lists compare as sets of equal size.
    auto with = [&](std::vector<std::string> ids) {
        return std::make_shared<KeyToSuccessLiveOpsEvent>(Running(), Services(), vip, State(), std::move(ids));
    };
    // Compared with the event's gold_1 and gold_2, the reversed list is equal. The one-element
    // list holds nothing foreign and the three-element list lacks nothing, so the size has to be
    // compared as well to tell these apart from a match.
    EXPECT_TRUE(with({"gold_2", "gold_1"})->Equals(event.get()));
    EXPECT_FALSE(with({"gold_1"})->Equals(event.get()));
    EXPECT_FALSE(with({"gold_1", "gold_2", "gold_3"})->Equals(event.get()));
    event->Release();
}

// Part: building packs.

class BuildingPackTest : public SaleEventsTest {
protected:
    // Returns the five lines of a valid currency pack in a fixed order: pack list, type, image,
    // price, buildings. Tests drop or pick lines by position, so a line added in the middle would
    // shift what the broken cases leave out.
    std::vector<std::string> Lines(const std::string& price = "Gold,40", const std::string& buildings =
                                                                             "[decoBench,decoFountain,decoStatue]") {
        return {"buildingPackEvent.packs = [packA]", "packA.type = buildingPackCurrency", "packA.imageId = pack_a",
                "packA.price = " + price, "packA.buildings = " + buildings};
    }
    std::shared_ptr<BuildingPackLiveOpsEvent> Pack(std::vector<std::string> lines) {
        return std::make_shared<BuildingPackLiveOpsEvent>(Running(), Services(), warehouse, &store, std::move(lines));
    }
};

TEST_F(BuildingPackTest, PackLinesParseIntoTheirOwnPacks) {
    auto event = Pack(Lines());
    ASSERT_TRUE(event->IsValid());
    ASSERT_EQ(event->EventData()->BuildingPacks().size(), 1u);
    EXPECT_DOUBLE_EQ(event->EventData()->AnnouncementCooldownHours(), 4.0) << "the default cooldown";
    const auto& pack = *event->EventData()->BuildingPacks()[0];
    EXPECT_EQ(pack.ImageId(), "pack_a");
    EXPECT_EQ(pack.Buildings(), (std::vector<std::string>{"decoBench", "decoFountain", "decoStatue"}));
    // The price is written with a comma in the balancing lines, as Gold,40, and printed with a
    // colon, as Gold:40.
    EXPECT_EQ(pack.ToString(), "Buildings: decoBench,decoFountain,decoStatue, Price: Gold:40");

    // No packs: valid with an empty list.
    auto none = Pack({"buildingPackEvent.packs = []", "buildingPackEvent.announcementCooldownHours = 2"});
    ASSERT_TRUE(none->IsValid());
    EXPECT_TRUE(none->EventData()->BuildingPacks().empty());
    EXPECT_DOUBLE_EQ(none->EventData()->AnnouncementCooldownHours(), 2.0);

    struct Broken {
        const char* what;
        std::vector<std::string> lines;
        const char* logged;
    };
    std::vector<std::string> noType = Lines();
    // Drops the type line, which is second in what Lines() returns. The pack is still listed under
    // its name, so the parser does reach it and has to reject it there.
    noType.erase(noType.begin() + 1);
    // One fault per case, with the rest of the pack left valid. A single unknown building is
    // enough to reject a pack, and prices of 0 and below are refused like a missing price. The
    // store pack fails because the store has no catalogue in this test.
    for (const Broken& b : {Broken{"an unknown building", Lines("Gold,40", "[decoBench,decoNothing]"),
                                   "Cannot find building with key: decoNothing"},
                            Broken{"no type", noType, "Invalid building pack type: "},
                            Broken{"a price of 0", Lines("Gold,0"), "Building pack is invalid: "},
                            Broken{"a negative price", Lines("Gold,-5"), "Building pack is invalid: "},
                            Broken{"no price", {Lines()[0], Lines()[1], Lines()[2], Lines()[4]}, "Building pack is invalid: "},
                            Broken{"a store pack not in the store",
                                   {"buildingPackEvent.packs = [p]", "p.type = buildingPackIAP", "p.imageId = x",
                                    "p.iapName = pack_iap"},
                                   "Building pack is invalid: "}}) {
        SCOPED_TRACE(b.what);
        // Made inside the loop and before the event, since parsing and its error messages happen
        // while the event is constructed. A message from an earlier case cannot satisfy the checks
        // of a later one.
        LogCapture capture;
        auto broken = Pack(b.lines);
        EXPECT_FALSE(broken->IsValid());
        // A failed parse leaves no event data at all, unlike an empty pack list, which gives data
        // with zero packs. Code that reads EventData() has to check IsValid() first.
        EXPECT_EQ(broken->EventData(), nullptr);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Failed to parse BuildingPackEventData properties:\n"));
        EXPECT_TRUE(capture.Contains(b.logged));
    }
}

TEST_F(BuildingPackTest, BuyingACurrencyPackPutsItsBuildingsInTheWarehouse) {
    BuildingPackProductConsumer consumer(State(), warehouse);
    auto event = Pack(Lines());
    const auto pack = std::dynamic_pointer_cast<BuildingPackCurrencyData>(event->EventData()->BuildingPacks()[0]);
    ASSERT_NE(pack, nullptr);
    // Short of gold: the top-up popup is asked, nothing is granted.
    ASSERT_LT(State().Balance()->GetValue(CurrencyType::Gold), 40);
    consumer.PurchaseBuildingPack(*pack);
    EXPECT_TRUE(warehouse.saved.empty());
    EXPECT_FALSE(MoreCashGoldRequests().empty());
    EXPECT_TRUE(GameState::CanShowMoreCashGold(pack->Price())) << "so its buy button stays enabled";

    // With 100 gold earned and 40 paid, the expected balance of 60 also shows that the player
    // starts at 0 and that the earlier attempt, which ended in a popup, took nothing.
    State().EarnCurrencies(Currency::GoldCurrency(100), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    consumer.PurchaseBuildingPack(*pack);
    ASSERT_EQ(warehouse.saved.size(), 3u);
    for (const auto& [key, source] : warehouse.saved) EXPECT_EQ(source, WarehouseSource::BuildingPack) << key;
    EXPECT_EQ(State().Balance()->GetValue(CurrencyType::Gold), 60);

    // A store pack names its buildings itself.
    auto product = Product("pack_iap", StoreProductCategory::BuildingPack);
    // The same building is listed twice on purpose: duplicates are granted as often as they are
    // named, taking the saved count from 3 to 5.
    product->SetBuildings({"decoBench", "decoBench"});
    ASSERT_TRUE(consumer.CanConsumeProduct(*product));
    EXPECT_TRUE(consumer.ConsumeProduct(*product));
    EXPECT_EQ(warehouse.saved.size(), 5u);
    // Without buildings there is nothing to grant, so consuming has to report failure and log the
    // reason, and must not count the paid product as delivered.
    product->SetBuildings({});
    EXPECT_FALSE(consumer.ConsumeProduct(*product));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "because the building keys could not be parsed: No building keys available"));
}

TEST_F(BuildingPackTest, APackBoughtAfterATopUpIsGrantedOnceWhenTheShopPopupSucceeds) {
    BuildingPackProductConsumer consumer(State(), warehouse);
    auto event = Pack(Lines());
    const auto pack = std::dynamic_pointer_cast<BuildingPackCurrencyData>(event->EventData()->BuildingPacks()[0]);
    ASSERT_NE(pack, nullptr);
    ASSERT_LT(State().Balance()->GetValue(CurrencyType::Gold), 40);
    // The abandoned top-up comes first and must grant nothing, the successful one second. The
    // saved list is shared by both rounds, so the final 3 also shows that the purchase abandoned
    // earlier is not granted late.
    for (bool toppedUp : {false, true}) {
        SCOPED_TRACE(toppedUp);
        consumer.PurchaseBuildingPack(*pack);
        auto asked = MoreCashGoldRequests();
        ASSERT_FALSE(asked.empty());
        ASSERT_TRUE(asked.back()->ShowBankButton()) << "the shop popup is allowed";
        EXPECT_TRUE(warehouse.saved.empty()) << "nothing before the popup ends";
        // The top-up popup reports how it ended through the purchase's callback.
        asked.back()->GetPurchaseCallback()(toppedUp, nullptr, nullptr);
        EXPECT_EQ(warehouse.saved.size(), toppedUp ? 3u : 0u);
        // The requests of this round are closed so that the next purchase starts without an old
        // popup waiting.
        for (const auto& r : asked) Popups().ClosePopup(r, true);
    }
    for (const auto& [key, source] : warehouse.saved) EXPECT_EQ(source, WarehouseSource::BuildingPack) << key;
}

TEST_F(BuildingPackTest, ThePackPopupComesBackAfterItsCooldown) {
    // Without an announcement asset nothing shows, but the reminder's clock
    // starts at the event's start and is stored.
    auto event = Pack(Lines());
    // The clock begins at the event's start and not at an empty date, so a reminder is not due
    // immediately after the event is created.
    EXPECT_EQ(event->LastShownStartAnnouncementDateTime(), event->StartDateTime());
    StorageDictionary stored = event->Serialize();
    EXPECT_TRUE(stored.Contains(BuildingPackLiveOpsEvent::LastShownStartAnnouncementDateTimeKey));
    // Imitates a save without this entry. The restored event falls back to its own start time, the
    // same value a new event begins with.
    stored.Remove(BuildingPackLiveOpsEvent::LastShownStartAnnouncementDateTimeKey);
    // This constructor is given no pack lines. That the event is valid afterwards shows that the
    // lines are part of the stored form.
    BuildingPackLiveOpsEvent restored(stored, Services(), warehouse, &store);
    EXPECT_EQ(restored.LastShownStartAnnouncementDateTime(), event->StartDateTime()) << "the restore default";
    EXPECT_TRUE(restored.IsValid());
}

// The pack popup's reminder with its package in the asset cache, as after
// a download: shown at the start, again only once the cooldown has passed
// since it was last closed, each time the event's state routine starts (a
// new session).
TEST_F(BuildingPackTest, ThePackReminderWithItsPackageShowsAgainOnlyAfterTheCooldown) {
    // Declared before the guard that puts the old path back. Locals are destroyed in reverse
    // order, so the global path no longer points at this folder when it goes away.
    TempFolder data;
    const std::string persistent = Paths::PersistentDataDir();
    Paths::SetPersistentDataDir(data.Path());
    // A destructor restores the path because a failing ASSERT leaves the test early. Without it,
    // later tests in the same process would keep using this test's folder.
    struct Restore {
        std::string dir;
        ~Restore() { Paths::SetPersistentDataDir(dir); }
    } restore{persistent};
    // The manifest entry pack_a carries the name given as packA.imageId in Lines(), so the package
    // contains the picture the pack asks for.
    const std::string zip = BuildZip({{"manifest.json", ManifestJson({}, {{"Header", R"({"ImagePath":"Header.png"})"},
                                                                         {"pack_a", R"({"ImagePath":"pack_a.png"})"}})},
                                      {"Header.png", SolidPng(46, 9)},
                                      {"pack_a.png", SolidPng(46, 23)}});
    std::shared_ptr<DownloadedAssetLanguage> language;
    std::string error;
    ASSERT_TRUE(DownloadedAssetLanguage::TryExtractZip(zip, "sale_pack", "en", language, error)) << error;
    // The date lies 30 days ahead, far beyond the nine hours the test lets pass in total, so it is
    // not reached while the reminder is being checked.
    DownloadedAsset downloaded(language, Now() + Day * 30);
    // The same key is used for the asset, its record in the cache and the event's announcement. If
    // one of them differed, the event would not find the package.
    downloaded.Key = "sale_pack";
    StorageDictionary records, cache;
    records.Set("sale_pack", downloaded.Serialize());
    cache.Set(RequestableAssets::DownloadedAssetsKey, records);
    cache.Set(RequestableAssets::CDNVersionKey, RequestableAssets::CDNVersion);
    RequestableAssets assets(cache, Runner());
    // Confirms that the hand-written cache is accepted. Otherwise the package would count as
    // missing, and the checks for no popup below could pass for the wrong reason.
    ASSERT_TRUE(assets.HasRequestBeenFulfilled("sale_pack", std::nullopt));

    LiveOpsEventServices services = Services();
    // Services() is copied and pointed at the local asset cache, which is declared before the
    // event and so outlives it. The key in the timing is likewise set before construction, as the
    // event takes its timing there.
    services.requestableAssets = &assets;
    LiveOpsEventTiming timing = Running();
    timing.startAnnouncementAssetKey = "sale_pack";
    auto event = std::make_shared<BuildingPackLiveOpsEvent>(timing, services, warehouse, &store, Lines());
    ASSERT_TRUE(event->IsValid());
    auto shown = [&] { return RequestsOf<BuildingPackEventPopupRequest>(); };
    // Stands for a new session: the state routine is started again on the same event, and two
    // frames give it the chance to request its popup.
    auto session = [&] {
        event->StartStateRoutine();
        Frames(2);
    };
    // Expects exactly one popup and closes it. An ASSERT that fails in here ends the lambda, not
    // the test, so the lines after a call still run. The local list keeps the request usable after
    // ClosePopup, which the close callback needs.
    auto closeShown = [&] {
        auto requests = shown();
        ASSERT_EQ(requests.size(), 1u);
        ASSERT_NE(requests[0]->LoadedAsset(), nullptr) << "the popup gets the loaded package";
        EXPECT_EQ(requests[0]->BuildingPacks().size(), 1u);
        Popups().ClosePopup(requests[0], true);
        if (requests[0]->GetCloseCallback()) requests[0]->GetCloseCallback()();
    };

    session();
    closeShown();  // the start announcement
    EXPECT_TRUE(event->HasShownStartAnnouncement());
    // Closing the start announcement leaves the reminder's clock at the event's start. The first
    // reminder is therefore due four hours after the start, not four hours after this popup.
    EXPECT_EQ(event->LastShownStartAnnouncementDateTime(), event->StartDateTime()) << "an hour in: no reminder yet";

    Pass(Hour * 2);
    session();
    EXPECT_TRUE(shown().empty()) << "three hours after the start, within the four-hour cooldown";

    // Five hours have now passed since the start (1 + 2 + 2), which is over the four-hour
    // cooldown, so the reminder is due.
    Pass(Hour * 2);
    session();
    closeShown();  // the reminder
    const DateTime closedAt = event->LastShownStartAnnouncementDateTime();
    // Checked as a range because the frames run by the session may move the clock a little. What
    // matters is that closing the reminder moved the time forward from the start, but not into the
    // future.
    EXPECT_GT(closedAt, event->StartDateTime());
    EXPECT_LE(closedAt, Now());

    // Eight hours after the start but three after the last close. Counting from the start would
    // show the popup here; two hours later it is five since the close, and it comes back.
    Pass(Hour * 3);
    session();
    EXPECT_TRUE(shown().empty()) << "the cooldown counts from the last close";
    Pass(Hour * 2);
    session();
    closeShown();
    event->Release();
}

// Part: event triggers.

class TriggerTest : public SaleEventsTest {
protected:
    // Releases the manager of the test's last Start(), also when an ASSERT ended the test early.
    // Tests that reset it between cases leave a null pointer, hence the check.
    ~TriggerTest() override {
        if (manager) manager->Release();
    }
    void Start() { manager = std::make_unique<LiveOpsEventsManager>(entry, FullContext(), types); }
    // Starts a manager and builds the trigger on it. The trigger receives pointers and references
    // to fixture members, so these are filled first and must stay in place while it is in use. The
    // current properties in particular are set before construction, because the trigger already
    // acts on them there. A second call replaces the members, so the earlier trigger has to be
    // released beforehand.
    std::unique_ptr<QuillonServerIAPSaleEventTrigger> ServerTrigger(bool ignore,
                                                                    const WebServicePull::PropertiesMap& current = {}) {
        Start();
        saleLines = {std::string("saleManager.ignoreQuillonServerSales = ") + (ignore ? "true" : "false")};
        PropertiesDictionary::TryCreate(saleLines, saleDictionary);
        saleProperties = std::make_unique<QuillonServerIAPSaleEventTriggerProperties>(*saleDictionary, "saleManager");
        currentProperties = current;
        return std::make_unique<QuillonServerIAPSaleEventTrigger>(
            WebServicePull{&pullCompleted, &currentProperties}, *manager, manager->QueryManager(), assets, Popups(),
            Runner(), *saleProperties, tutorial);
    }
    // Returns the first store sale in the timeline, or null if there is none. It goes by type and
    // does not tell a server sale from a scheduled one, so it is of use only where no such sale
    // was added by hand.
    std::shared_ptr<MultiCurrencyIAPSaleEvent> ServerSale() {
        for (const auto& e : manager->Timeline().LiveOpsEvents())
            if (auto s = std::dynamic_pointer_cast<MultiCurrencyIAPSaleEvent>(e)) return s;
        return nullptr;
    }

    StorageDictionary entry;
    std::unique_ptr<LiveOpsEventsManager> manager;
    Event<const WebServicePull::PropertiesMap&> pullCompleted;
    WebServicePull::PropertiesMap currentProperties;
    std::vector<std::string> saleLines;
    std::unique_ptr<PropertiesDictionary> saleDictionary;
    std::unique_ptr<QuillonServerIAPSaleEventTriggerProperties> saleProperties;
    RequestableAssets assets{StorageDictionary(), Runner()};
    TutorialIntermediary tutorial;
};

TEST_F(TriggerTest, AServerPullStartsTheSaleItNames) {
    using IAP = MultiCurrencyIAPSaleEvent::IAPType;
    struct Case {
        const char* type;
        const char* seconds;
        std::optional<IAP> sale;
        size_t warnings;
    };
    // The order of the types does not matter. An unknown one is skipped with a warning while the
    // rest still counts, so cash,bogus gives a cash sale. Names are case sensitive: Gold is
    // unknown, and as nothing else remains there is no sale. Durations of zero, below zero or not
    // a number, and an empty type, end quietly without a warning.
    for (const Case& c : {Case{"gold,cash", "3600", IAP::CashAndGold, 0}, Case{"cash,gold", "3600", IAP::CashAndGold, 0},
                          Case{"cash,bogus", "60", IAP::Cash, 1}, Case{"gold", "60", IAP::Gold, 0},
                          Case{"Gold", "60", std::nullopt, 1}, Case{"gold", "0", std::nullopt, 0},
                          Case{"gold", "-5", std::nullopt, 0}, Case{"gold", "soon", std::nullopt, 0},
                          Case{"", "60", std::nullopt, 0},
                          // Too long for the calendar: no sale and one warning.
                          Case{"gold", "1e300", std::nullopt, 1}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.seconds);
        auto trigger = ServerTrigger(false);
        LogCapture capture;
        // Stands in for a finished server pull. The sale must be in the timeline as soon as the
        // handlers have run, since no frames are played before it is looked up.
        pullCompleted.Fire(WebServicePull::PropertiesMap{{"saletype", c.type}, {"saleseconds", c.seconds}});
        auto sale = ServerSale();
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warnings);
        ASSERT_EQ(sale != nullptr, c.sale.has_value());
        if (sale) {
            EXPECT_EQ(sale->ActiveIAPType(), *c.sale);
            EXPECT_EQ(sale->Id(), 0);
            EXPECT_EQ(sale->StartDateTime(), Now());
            if (std::string(c.seconds) == "3600") {
                EXPECT_EQ(sale->EndDateTime() - sale->StartDateTime(), Hour);
            }
        }
        // The trigger goes before the manager it was built on. The storage entry is emptied as
        // well, so the next case starts without the sale of this one.
        trigger->Release();
        manager->Release();
        manager.reset();
        entry = StorageDictionary();
    }
}

TEST_F(TriggerTest, ServerSalesNeedTheSwitchAndNoActiveCurrencySale) {
    // The shipped default ignores them, also the properties at start.
    auto ignored = ServerTrigger(true, {{"saletype", "gold"}, {"saleseconds", "60"}});
    pullCompleted.Fire(WebServicePull::PropertiesMap{{"saletype", "gold"}, {"saleseconds", "60"}});
    EXPECT_EQ(ServerSale(), nullptr);
    ignored->Release();
    manager->Release();
    manager.reset();
    entry = StorageDictionary();

    auto trigger = ServerTrigger(false, {{"saletype", "cash"}, {"saleseconds", "60"}});
    ASSERT_NE(ServerSale(), nullptr) << "the current properties count at start";
    trigger->Release();
    manager->Release();
    manager.reset();
    entry = StorageDictionary();

    // A currency sale of the schedule is running: a pull adds nothing.
    auto running = ServerTrigger(false);
    auto scheduled = std::make_shared<MultiCurrencyIAPSaleEvent>(Running(7), Services(),
                                                                 MultiCurrencyIAPSaleEvent::IAPType::Cash);
    manager->AddLiveOpsEvent(scheduled, false);
    // Makes sure the scheduled sale is really the active one; otherwise the missing server sale
    // below would prove nothing.
    ASSERT_EQ(manager->QueryManager().GetQuery(LiveOpsEventType::MultiCurrencyIAP).ActiveEvent(), scheduled);
    // The pull names gold while the running sale is for cash. It is still turned away, so any
    // active sale of this event type blocks the server's, whatever its currency, and the timeline
    // keeps its single event.
    pullCompleted.Fire(WebServicePull::PropertiesMap{{"saletype", "gold"}, {"saleseconds", "60"}});
    EXPECT_EQ(manager->Timeline().LiveOpsEvents().size(), 1u);
    running->Release();
}

TEST_F(TriggerTest, TheFirstSessionWithDiamondKeysGetsOneDayOfExchange) {
    // A player from before diamond keys, in the session that turns them on.
    GameStateStorage().Set(GameState::DiamondKeysEnabledKey, false);
    // The setting says how many gold keys one diamond key is worth. The exchange runs the other
    // way, so its rate is the inverse: 1 / 4 = 0.25 diamond keys for a gold key.
    SetBalancing("gameState.diamondKeyToGoldKeyConversionRate", "4");
    SetBalancing("diamondKeysCurrencyExchangeEventTrigger.announcementKey", "exchange_start");
    ASSERT_TRUE(State().FirstSessionWithDiamondKeysEnabled());
    Start();
    // The manager is captured by reference and looked up at the time of the call, so the second
    // use below works on the new manager and not on the one released before it.
    auto make = [&](StorageDictionary storage) {
        return DiamondKeysCurrencyExchangeEventTrigger(
            storage, *manager, State(), assets, Popups(), Runner(),
            *Properties().Fixed<Slots::DiamondKeysCurrencyExchangeEventTriggerProperties>(),
            *Properties().Fixed<Slots::GameStateProperties>(), tutorial);
    };
    StorageDictionary stored;
    // The constructor does the whole job: it checks the session and the rate, adds the event and
    // notes that it did. No update or frame is needed before the checks.
    auto trigger = make(stored);
    EXPECT_TRUE(trigger.DidStartEvent());
    ASSERT_EQ(manager->Timeline().LiveOpsEvents().size(), 1u);
    auto exchange = std::dynamic_pointer_cast<CurrencyExchangeLiveOpsEvent>(manager->Timeline().LiveOpsEvents()[0]);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->Id(), 12);
    EXPECT_EQ(exchange->FromCurrency(), CurrencyType::GoldKey);
    EXPECT_EQ(exchange->ToCurrency(), CurrencyType::DiamondKey);
    EXPECT_EQ(exchange->ExchangeRate(), D("0.25"));
    EXPECT_EQ(exchange->EndDateTime() - exchange->StartDateTime(), Day);
    EXPECT_TRUE(trigger.Serialize().Get<bool>(DiamondKeysCurrencyExchangeEventTrigger::DidStartEventKey, false));

    // Once per save, even when the event has ended since.
    manager->Release();
    manager.reset();
    // With an empty entry the new manager knows nothing of the old exchange. If no event appears
    // now, it is the trigger's own stored flag that prevents it, not an event still in the
    // timeline.
    entry = StorageDictionary();
    Start();
    auto again = make(trigger.Serialize());
    EXPECT_TRUE(manager->Timeline().LiveOpsEvents().empty());
}

TEST_F(TriggerTest, NoExchangeOutsideTheFirstSessionOrWithoutARate) {
    GameStateStorage().Set(GameState::DiamondKeysEnabledKey, false);
    // A rate of 0 cannot be inverted, so the trigger has to stop with an error before it divides.
    // It also leaves its flag unset, and the one exchange a save gets is not used up.
    SetBalancing("gameState.diamondKeyToGoldKeyConversionRate", "0");
    ASSERT_TRUE(State().FirstSessionWithDiamondKeysEnabled());
    Start();
    DiamondKeysCurrencyExchangeEventTrigger zero(StorageDictionary(), *manager, State(), assets, Popups(), Runner(),
                                                 *Properties().Fixed<Slots::DiamondKeysCurrencyExchangeEventTriggerProperties>(),
                                                 *Properties().Fixed<Slots::GameStateProperties>(), tutorial);
    EXPECT_FALSE(zero.DidStartEvent());
    EXPECT_TRUE(manager->Timeline().LiveOpsEvents().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it must be above 0"));

    // A second session: diamond keys were already on when it began.
    State().EarnCurrencies(Currency::GoldKeyCurrency(1), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    SaveAndReload();
    ASSERT_FALSE(State().FirstSessionWithDiamondKeysEnabled());
    DiamondKeysCurrencyExchangeEventTrigger second(StorageDictionary(), *manager, State(), assets, Popups(), Runner(),
                                                   *Properties().Fixed<Slots::DiamondKeysCurrencyExchangeEventTriggerProperties>(),
                                                   *Properties().Fixed<Slots::GameStateProperties>(), tutorial);
    EXPECT_FALSE(second.DidStartEvent());
    EXPECT_TRUE(manager->Timeline().LiveOpsEvents().empty());
}

}  // namespace
}  // namespace Korv::Testing
