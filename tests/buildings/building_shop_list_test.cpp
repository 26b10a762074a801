// The building tabs of the shop: which entries a tab holds for the player's
// level and copies, their order (ICU collation of the names), their looks,
// sales and "new" marks, and the least shop popup that hosts them.
#include <gtest/gtest.h>

#include "buildings/BuildingNameCollation.h"
#include "buildings/BuildingPreviewBadgeProperties.h"
#include "core/Log.h"
#include "buildings/BuildingShopList.h"
#include "content/FeatureFlagProperties.h"
#include "content/properties/Properties.h"
#include "buildings/BuildingWindowsFixture.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "shop/CraneHireBuyPopup.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "shop/popup/ShopPopup.h"
#include "buildings/ShopPopupComparer.h"
#include "shop/ShopPopupRequest.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/render/RenderTestSupport.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {
namespace {

// Each kind serves a rule of the list: rowhouse unlocks copies at levels 1, 2 and 4 and has a gold
// price for later ones, farHouse needs level 99, goldShop costs Gold, and deco is a decoration.
std::vector<std::string> ShopKinds() {
    std::vector<std::string> lines = {
        "rowhouse.type = residential", "rowhouse.surface = grass", "rowhouse.constructionCost = Cash,100",
        "rowhouse.unlocks = [1,2,4]", "rowhouse.stringReference = building_townhouse", "rowhouse.goldCostAtMax = 9",
        "farHouse.type = residential", "farHouse.surface = grass", "farHouse.constructionCost = Cash,100",
        "farHouse.unlocks = [99]",
        "goldShop.type = commercial", "goldShop.surface = grass", "goldShop.constructionCost = Gold,40",
        "goldShop.stringReference = building_market",
        "deco.type = decoration", "deco.surface = grass", "deco.constructionCost = Cash,5",
        "deco.stringReference = building_flower_bed",
    };
    return lines;
}

class BuildingShopListTest : public Testing::BuildingWindowsTest {
protected:
    // The switch is a balancing line, so it has to be in the text handed to the base constructor.
    // That is why it is a constructor parameter and not something a test turns on later.
    explicit BuildingShopListTest(bool cashCopiesForGold = false)
        : BuildingWindowsTest(With(ShopKinds(), {std::string(BalancingKeys::FeatureFlagPropertiesBaseKey) +
                                                 ".cashBuildingsForGoldAfterMaxEnabled = " +
                                                 (cashCopiesForGold ? "true" : "false")})) {
        // The collation is used through static calls and is shared by the whole test program, so
        // it is cleared before each test to keep one test's sort keys out of the next.
        BuildingNameCollation::Clear();
    }
    // The first list is taken by value and extended, so the caller's copy stays as it was and the
    // extra lines come last.
    static std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Each pass earns exactly the XP the current level still lacks, which moves the player up step
    // by step. The loop ends only once the level is reached, so ask for no level above the
    // session's highest, which is 4. A level already passed does nothing.
    void ReachLevel(int level) {
        while (State().Level() < level)
            State().EarnCurrencies(Currency::XPCurrency(State().GetRemainingXpForLevel()), CurrenciesEarnedReason::CheatMenu,
                                   FlyingCurrenciesData());
    }
    // Every call makes a new list and hands it its services, without showing it. FilterBuildings
    // works in that state; filling the views takes the second Initialize, with two arguments.
    BuildingShopItemRecyclerLayout* Tab(BuildingType type) {
        auto* list = Kit::MakeScrollList<BuildingShopItemRecyclerLayout, BuildingShopItemView>(
            canvas, "Tab", {720, 450}, {0, 0}, 0, [](GameObject* p) { return BuildingShopItemView::Create(p); });
        list->Initialize(&Buildings(), &State(), &Popups(), properties, type);
        return list;
    }
    // Turns entries into short texts that compare at a glance: "rowhouse*" is a new entry that can
    // be bought, "rowhouse@4" is one locked until level 4.
    static std::vector<std::string> Describe(const std::vector<BuildingShopItemElement>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.BuildingProperties->BaseKey() + (e.IsLocked ? "@" + std::to_string(e.NextUnlockLevel) : "") +
                          (e.IsNew ? "*" : ""));
        return out;
    }
};

// TEST_F creates its fixture without arguments, so the switched-on variant needs a class of its
// own.
class BuildingShopListWithGoldCopiesTest : public BuildingShopListTest {
protected:
    BuildingShopListWithGoldCopiesTest() : BuildingShopListTest(true) {}
};

TEST_F(BuildingShopListTest, EntriesFollowLevelCopiesAndTheHighestLevel) {
    // A new tab is made on each call, so the rows reflect the state at that moment. Other homes
    // are dropped by matching the start of the text, since "*" or "@4" may follow the key.
    auto rows = [&] {
        std::vector<std::string> out;
        for (const std::string& d : Describe(Tab(BuildingType::Residential)->FilterBuildings(nullptr)))
            if (d.rfind("rowhouse", 0) == 0 || d.rfind("farHouse", 0) == 0) out.push_back(d);
        return out;
    };
    // The session's four levels stand for the 3, 10, 20 of the balancing
    // data: at level 3 two copies are unlocked, one is built.
    ReachLevel(3);
    Built("rowhouse", GridIndex(0, 0));
    // One of the two unlocked copies is left to buy, and the third shows as a locked entry for
    // level 4. farHouse is absent because level 99 lies beyond what the session can reach.
    EXPECT_EQ(rows(), (std::vector<std::string>{"rowhouse*", "rowhouse@4"}));
    ReachLevel(4);
    // Both placements are asserted because a copy that failed to build would leave an entry in the
    // list and look like an error in the filter.
    ASSERT_NE(Built("rowhouse", GridIndex(2, 0)), nullptr);
    ASSERT_NE(Built("rowhouse", GridIndex(4, 0)), nullptr);
    ASSERT_EQ(State().Level(), 4);
    // Three copies match the three entries of the unlocks list, which is the condition for the
    // empty result below.
    ASSERT_EQ(Buildings().GetTotalBuildingCount(*Kind<BuildingProperties>("rowhouse")), 3);
    // Every copy built and none left to unlock: nothing at all.
    EXPECT_EQ(rows(), (std::vector<std::string>{}));
}

TEST_F(BuildingShopListWithGoldCopiesTest, PastTheCopiesTheSwitchKeepsTheEntryAtItsGoldPrice) {
    // Confirms that the constructor's balancing line arrived; otherwise a missing row below could
    // just mean the switch was off.
    ASSERT_TRUE(properties->Fixed<Slots::FeatureFlagProperties>()->CashBuildingsForGoldAfterMaxEnabled());
    ReachLevel(4);
    // Builds all three copies, in columns 0, 2 and 4. In the test above, with the switch off, the
    // same state leaves no entry.
    for (int i = 0; i < 3; ++i) Built("rowhouse", GridIndex(2 * i, 0));
    auto* tab = Tab(BuildingType::Residential);
    auto entries = tab->FilterBuildings(nullptr);
    // The row must be unlocked as well as present, since a locked entry would not prove that
    // another copy can be bought.
    auto row = std::find_if(entries.begin(), entries.end(),
                            [](const auto& e) { return e.BuildingProperties->BaseKey() == "rowhouse" && !e.IsLocked; });
    ASSERT_NE(row, entries.end());
    // The kind is priced at 100 Cash, so a Gold cost shows that the price for copies past the
    // maximum applies. Only the currency is checked, not the amount.
    EXPECT_TRUE(Buildings().GetConstructionCost(*row->BuildingProperties).IsMatchingName("Gold"));
}

TEST_F(BuildingShopListTest, DecorationsAreNeverNewAndOthersUntilShown) {
    ReachLevel(3);
    auto* deco = Tab(BuildingType::Decoration);
    for (const auto& e : deco->FilterBuildings(nullptr)) EXPECT_FALSE(e.IsNew) << e.BuildingProperties->BaseKey();
    auto* homes = Tab(BuildingType::Residential);
    auto before = homes->FilterBuildings(nullptr);
    // Filtering alone does not show an entry, so the mark is still set here. This also guards the
    // later check, which would prove nothing if the entry had never been new.
    ASSERT_TRUE(before.front().IsNew);
    homes->Initialize(nullptr, nullptr);  // the tab shows, its views fill
    Settle();
    // The same tab is filtered again after its views have filled, so being shown is what removed
    // the mark.
    auto after = homes->FilterBuildings(nullptr);
    EXPECT_FALSE(after.front().IsNew);
}

TEST_F(BuildingShopListTest, OrderBySaleUnlockLevelAndCollatedName) {
    ReachLevel(3);
    auto* homes = Tab(BuildingType::Residential);
    const auto entries = homes->FilterBuildings(nullptr);
    // Available first by first unlock level, then names (Cottage < Ferry ...), then locked by level.
    std::vector<std::string> order = Describe(entries);
    // A text that is not in the list gives the list's size, so the comparison on the next line is
    // really a test that the locked copy is present.
    auto pos = [&](const std::string& s) { return std::find(order.begin(), order.end(), s) - order.begin(); };
    EXPECT_LT(pos("rowhouse@4"), static_cast<long>(order.size()));
    // Checks each neighbouring pair with the comparer itself; 0 is allowed because entries may
    // tie. Writing i + 1 < size instead of i < size - 1 keeps an empty list from wrapping the
    // unsigned size around.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        EXPECT_LE(ShopPopupComparer(&State(), BuildingType::Residential).Compare(entries[i], entries[i + 1]), 0);
    EXPECT_TRUE(entries.back().IsLocked);
    // A sale moves an entry ahead of those without.
    auto sale = std::make_shared<BuildingSaleEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{}, BuildingDiscountType::PurchasePrice, Decimal::Parse("0.5"),
        BuildingSaleEvent::BuildingCostType::Cash, BuildingType::Residential);
    // The sale covers residential kinds priced in Cash and is passed to the same tab, so only the
    // sale differs from the list above.
    const auto withSale = homes->FilterBuildings(sale);
    EXPECT_NE(withSale.front().BuildingSaleEvent, nullptr);
    // Names collate in the player's language: accents and case do not break the order.
    EXPECT_LT(BuildingNameCollation::SortKey(*Kind<BuildingProperties>("residentialCottage")),
              BuildingNameCollation::SortKey(*Kind<BuildingProperties>("rowhouse")));
}

TEST_F(BuildingShopListTest, LooksAndSalePrices) {
    ReachLevel(3);
    GameObject* holder = Testing::BuildingWindowsTest::canvas;
    // One view goes through all the states below, as a recycled view does in the list. Each
    // Initialize therefore has to undo what the previous one switched on.
    BuildingShopItemView* view = BuildingShopItemView::Create(holder);
    auto rare = Kind<BuildingProperties>("goldShop");
    auto legendary = Kind<BuildingProperties>("landmarkLighthouse");
    auto goldSale = std::make_shared<BuildingSaleEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{}, BuildingDiscountType::PurchasePrice, Decimal::Parse("0.5"),
        BuildingSaleEvent::BuildingCostType::Gold, BuildingType::Commercial);
    view->Initialize(rare, goldSale, false, {}, &Popups(), Currency::GoldCurrency(40), 0, false, false, nullptr);
    EXPECT_TRUE(view->HasRareLook());
    // The struck price has one root for Gold and another for Cash, and only the one that matches
    // the building's currency may show.
    EXPECT_TRUE(view->GetParts().oldGoldPriceRoot->ActiveSelf());
    EXPECT_FALSE(view->GetParts().oldPriceRoot->ActiveSelf());
    // The view is given the full price and applies the sale itself: 40 Gold at 0.5 is 20.
    EXPECT_EQ(view->ShownPrice(), Currency::GoldCurrency(20));
    EXPECT_TRUE(view->GetParts().rays->ActiveSelf());
    EXPECT_FLOAT_EQ(view->NewBannerWidth(), BuildingShopItemView::GoldNewBannerWidth);

    // This sale lowers the instant price only, so the purchase price stays at 40 and no old price
    // shows, although currency and building type match as before.
    auto instantOnly = std::make_shared<BuildingSaleEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{}, BuildingDiscountType::InstantPrice, Decimal::Parse("0.5"),
        BuildingSaleEvent::BuildingCostType::Gold, BuildingType::Commercial);
    view->Initialize(rare, instantOnly, false, {}, &Popups(), Currency::GoldCurrency(40), 0, false, false, nullptr);
    EXPECT_FALSE(view->GetParts().oldGoldPriceRoot->ActiveSelf());
    EXPECT_EQ(view->ShownPrice(), Currency::GoldCurrency(40));

    // Legendary: the wide entry, the normal look.
    BuildingShopItemElement element;
    // Only Common gets the small size. Legendary therefore takes RareSize, the 275 checked below,
    // even though the view does not give it the rare look.
    element.ElementSize = legendary->BuildingRarity() == BuildingRarity::Common ? BuildingShopItemElement::CommonSize
                                                                                  : BuildingShopItemElement::RareSize;
    EXPECT_FLOAT_EQ(element.Size(), 275);
    view->Initialize(legendary, nullptr, true, legendary->GetShownProperties(true), &Popups(),
                     Currency::CashCurrency(0), 0, false, true, nullptr);
    EXPECT_FALSE(view->HasRareLook());
    EXPECT_FLOAT_EQ(view->ImageMaxWidth(), 240);
    EXPECT_TRUE(view->GetParts().rareBuildingParticles->ActiveSelf());
    // The first badge shows because the properties of the kind were passed in; the other calls in
    // this test pass an empty list.
    EXPECT_TRUE(view->GetParts().propertyBadges[0]->GetGameObject()->ActiveSelf());

    // Locked: greyed, no buy button, no tap.
    view->Initialize(rare, goldSale, false, {}, &Popups(), Currency::GoldCurrency(40), 20, true, false, nullptr);
    // Sale and price are those of the first call, and only the level 20 and the locked flag
    // differ. The rays were on then, so it is the lock that turns them off.
    EXPECT_FALSE(view->GetParts().buyButtonRoot->ActiveSelf());
    EXPECT_TRUE(view->GetParts().lockedGroupRoot->ActiveSelf());
    EXPECT_FALSE(view->GetParts().backgroundButton->IsInteractable());
    EXPECT_FALSE(view->GetParts().rays->ActiveSelf());
    EXPECT_EQ(view->GetParts().unlockLevelLabel->LocalizedString()->Translate(), "Level 20");
}

TEST_F(BuildingShopListTest, TheShopOpensOnATabAndATapOpensTheBuildingPopup) {
    ReachLevel(3);
    // The request only asks for the popup; Settle has to run before Open can be expected to find
    // it. The same pair of steps recurs for each popup below.
    Popups().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
    Settle();
    auto* shop = Open<ShopPopup>();
    ASSERT_TRUE(shop && shop->IsOpen());
    auto* list = shop->Content(ShopMenuTabs::Residential)->List();
    ASSERT_GT(list->Count(), 0);
    // The picture shows the pictured homes: the cottage to buy and its next copy.
    list->TryScrollToBuilding(*Kind<BuildingProperties>("residentialCottage"));
    Screenshot("build_menu.png");
    // The scroll for the picture may have moved the first entry out of sight, so the list returns
    // to the top before the view of element 0 is fetched.
    list->ScrollToElement(0, 0);
    Settle();
    BuildingShopItemView* first = list->GetElementView(0);
    ASSERT_NE(first, nullptr);
    Tap(first->GetParts().buyButton);
    Settle();
    auto* popup = Open<BuildingPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    // The title is compared with the name of whichever building the tapped view holds, so the test
    // does not depend on which kind sorts first.
    EXPECT_EQ(popup->GetParts().title->LocalizedString()->Translate(),
              first->BuildingProperties()->LocalizedName()->Translate());
    Screenshot("build_menu_pick.png");
    // The shop and the building popup are closed first, so that the crane offer is requested with
    // no other popup open.
    Popups().CloseAllPopups(true);
    Settle();

    // The crane offer: hire for 1 gold, or close.
    Currency paid;
    bool cancelled = false;
    // The callbacks write to locals of this test by reference. Hiring has to report its cost
    // through the first and must leave the second uncalled.
    Popups().RequestSinglePopup(std::make_shared<CraneHireBuyPopupRequest>([&](Currency c) { paid = c; },
                                                                            [&] { cancelled = true; }));
    Settle();
    auto* crane = Open<CraneHireBuyPopup>();
    ASSERT_TRUE(crane && crane->IsOpen());
    Tap(crane->HireButton());
    Settle();
    EXPECT_EQ(paid, Currency::GoldCurrency(1));
    EXPECT_FALSE(cancelled);
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

// The badge table: a type's count picks how many of its two statistics show
// (names read without regard to case); a missing count shows none and an
// unsupported type logs and shows none.
TEST(BuildingPreviewBadgeTable, ACountPicksTheBadgesOfEachType) {
    // Only one badge is named, in lower case to test the matching; the rest of the expected badges
    // come from the defaults. Community has no count at all, and decoration has -1, which must act
    // like none.
    PropertiesTable table;
    table.Set("buildingPreviewBadges.commercialBadge1", "profitxp");
    table.Set("buildingPreviewBadges.commercialBadgeCount", "2");
    table.Set("buildingPreviewBadges.residentialBadgeCount", "1");
    table.Set("buildingPreviewBadges.landmarkBadgeCount", "3");
    table.Set("buildingPreviewBadges.decorationBadgeCount", "-1");
    PropertiesDictionary dictionary(table);
    BuildingPreviewBadgeProperties badges(dictionary, "buildingPreviewBadges");
    // The count cuts each type's list of badges from the front: commercial with 2 shows both of
    // its badges, residential with 1 shows People alone, and landmark with 3 shows three.
    const struct {
        BuildingType type;
        std::vector<BuildingProperty> shown;
    } cases[] = {
        {BuildingType::Commercial, {BuildingProperty::ProfitXp, BuildingProperty::TimeUntilProfit}},
        {BuildingType::Residential, {BuildingProperty::People}},
        {BuildingType::Community, {}},
        {BuildingType::Decoration, {}},
        {BuildingType::Landmark, {BuildingProperty::BoostPercentage, BuildingProperty::BoostReach, BuildingProperty::People}},
    };
    for (const auto& c : cases) EXPECT_EQ(badges.GetBadgeProperties(c.type), c.shown) << static_cast<int>(c.type);
    // The capture starts after the loop, so the message found below can only come from the
    // unsupported type.
    LogCapture log;
    // The value 9 is forced into the enum to reach the unsupported branch, which has to return an
    // empty list and not stop the caller.
    EXPECT_TRUE(badges.GetBadgeProperties(static_cast<BuildingType>(9)).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Building Type 9 is not supported!"));
}

}  // namespace
}  // namespace Korv
