// The shop's tabs in the game: the tab it opens on (Gold at first, then the
// one shown last), the tabs the world map hides, the analytics of a tab
// change, the strip's key bars, and a content asked of a tab without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "buildings/BuildingsManager.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "engine/ui/ScrollRect.h"
#include "game/Game.h"
#include "island/BuildingProperties.h"
#include "shop/ShopNewBuildingsCountBadge.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "game/hud/PopupCurrencyBarsView.h"
#include "ui/KorvButton.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventsUtility.h"
#include "liveops/SaleEvents.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "core/EnumNames.h"
#include "shop/CurrencyShopContent.h"
#include "shop/ShopPopupRequest.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopPopupCurrencyAnimationTargetFinder.h"
#include "shop/popup/ShopPopupCurrencyBarsView.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/game/GameChainFixture.h"
#include "game/hud/HUDFixture.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/WorldMapView.h"

namespace Korv {
namespace {

class ShopPopupTest : public Testing::GameChainTest {
protected:
    void SetUp() override {
        ASSERT_NE(game = StartPastTheGreetings(), nullptr);
        analytics.service.Clear();
    }
    ShopPopup* OpenFromTheHUD() {
        EXPECT_TRUE(TapButton("ShopButton"));
        return TopAs<ShopPopup>();
    }
    ShopPopup* Request(ShopMenuTabs tab) {
        game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(tab));
        Frames(30, Step);
        return TopAs<ShopPopup>();
    }
    void CloseShop() {
        ASSERT_TRUE(TapButton("CloseButton"));
        ASSERT_EQ(TopPopup(), nullptr);
    }
    // The one content showing, as its tab.
    static std::vector<ShopMenuTabs> Showing(ShopPopup* shop) {
        std::vector<ShopMenuTabs> shown;
        for (ShopMenuTabs tab : {ShopMenuTabs::Gold, ShopMenuTabs::Cash, ShopMenuTabs::Chests, ShopMenuTabs::Residential,
                                 ShopMenuTabs::Commercial, ShopMenuTabs::Community, ShopMenuTabs::Decorations,
                                 ShopMenuTabs::Landmarks})
            if (GameObject* root = shop->ContentRoot(tab); root && root->ActiveInHierarchy()) shown.push_back(tab);
        return shown;
    }
    long TabClicks(const std::string& tabName) {
        const std::string line =
            R"({"kind":"event","name":"shop_tab_clicked","params":{"tab_name":")" + tabName + R"("}})";
        return std::count(analytics.service.lines.begin(), analytics.service.lines.end(), line);
    }
    long AllTabClicks() {
        return std::count_if(analytics.service.lines.begin(), analytics.service.lines.end(),
                             [](const std::string& l) { return l.find("shop_tab_clicked") != std::string::npos; });
    }

    Testing::AnalyticsTestScope analytics;
};

// The first opening shows Gold; a tab looked at before closing shows again
// at the next opening without a tab; a requested tab wins.
TEST_F(ShopPopupTest, OpensOnGoldFirstThenOnTheTabShownLast) {
    ShopPopup* shop = OpenFromTheHUD();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(FPSLimiter::IsAvailable());
    EXPECT_TRUE(FPSLimiter::Instance()->IsHeldBy(shop)) << "full frame rate while open";
    EXPECT_EQ(Showing(shop), std::vector<ShopMenuTabs>{ShopMenuTabs::Gold});
    EXPECT_EQ(shop->AnalyticsScreenName(), "shop_Shop_gold");
    EXPECT_NE(shop->GetShopContent<CurrencyShopContent>(ShopMenuTabs::Gold), nullptr);
    ASSERT_TRUE(TapButton("Tabshop_landmarks"));
    EXPECT_EQ(Showing(shop), std::vector<ShopMenuTabs>{ShopMenuTabs::Landmarks});
    EXPECT_EQ(shop->AnalyticsScreenName(), "shop_Shop_landmarks");
    CloseShop();
    Frames(10, Step);
    EXPECT_FALSE(FPSLimiter::Instance()->IsHeldBy(shop)) << "released on close";

    shop = OpenFromTheHUD();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->LastOpenedTab(), ShopMenuTabs::Landmarks);
    EXPECT_EQ(Showing(shop), std::vector<ShopMenuTabs>{ShopMenuTabs::Landmarks});
    CloseShop();

    shop = Request(ShopMenuTabs::Cash);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Showing(shop), std::vector<ShopMenuTabs>{ShopMenuTabs::Cash});
}

// Reopening on the tab still selected shows it and tells the tutorial
// (TabChangedEvent), but logs no "shop_tab_clicked"; any other tab, by click
// or by request, logs one.
TEST_F(ShopPopupTest, OnlyAChangeOfTabLogsShopTabClicked) {
    ShopPopup* shop = OpenFromTheHUD();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TabClicks("Gold"), 1) << "the first opening selects Gold";
    ASSERT_TRUE(TapButton("Tabshop_community"));
    EXPECT_EQ(TabClicks("Community"), 1);
    CloseShop();

    std::vector<ShopMenuTabs> told;
    Subscription heard = shop->TabChangedEvent().Subscribe([&](ShopMenuTabs t) { told.push_back(t); });
    ASSERT_EQ(OpenFromTheHUD(), shop);
    EXPECT_EQ(told, std::vector<ShopMenuTabs>{ShopMenuTabs::Community});
    EXPECT_EQ(AllTabClicks(), 2) << "the selected tab shown again is no click";
    ASSERT_TRUE(TapButton("Tabshop_community"));
    EXPECT_EQ(AllTabClicks(), 2) << "a tap on the tab shown changes nothing";
    CloseShop();

    ASSERT_EQ(Request(ShopMenuTabs::Chests), shop);
    EXPECT_EQ(TabClicks("Chests"), 1);
    EXPECT_EQ(told.back(), ShopMenuTabs::Chests);
}

// On the world map the homes, businesses, community and decorations tab
// buttons go; a request for homes there still shows them; back on the
// island the buttons return.
TEST_F(ShopPopupTest, TheWorldMapHidesTheTabsOfWhatIsBuiltOnAnIsland) {
    auto* map = engine->FindActiveComponent<WorldMapView>();
    ASSERT_NE(map, nullptr);
    map->OpenWorldMap();
    ASSERT_TRUE(engine->AdvanceUntil([&] { return map->IsVisible() && !map->IsShowingNewIslands(); }, Step, 900));
    ASSERT_EQ(game->IslandsManager().CurrentIsland(), nullptr);
    ShopPopup* shop = Request(ShopMenuTabs::Residential);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Showing(shop), std::vector<ShopMenuTabs>{ShopMenuTabs::Residential});
    for (ShopMenuTabs tab : {ShopMenuTabs::Gold, ShopMenuTabs::Cash, ShopMenuTabs::Chests, ShopMenuTabs::Residential,
                             ShopMenuTabs::Commercial, ShopMenuTabs::Community, ShopMenuTabs::Decorations,
                             ShopMenuTabs::Landmarks}) {
        const bool hidden = std::ranges::count(ShopPopup::DisableOnWorldMapTabs, tab) > 0;
        GameObject* button = shop->GetTutorialTabTarget(tab);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ActiveSelf(), !hidden) << EnumNames<ShopMenuTabs>::Name(tab);
    }
}

// The key bars belong to the chests' tab: there keys fly to the strip,
// elsewhere they fly nowhere while gold still lands.
TEST_F(ShopPopupTest, OnlyTheChestsTabShowsTheKeyBarsAndTakesFlyingKeys) {
    ShopPopup* shop = Request(ShopMenuTabs::Chests);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrencyBars()->ShownBar(), ShopCurrencyBarType::KeysBottom);
    EXPECT_TRUE(shop->TargetFinder()->KeyTargets());
    PopupCurrencyBarsCurrencyBarView* goldKeys = shop->CurrencyBars()->KeyBar(CurrencyType::GoldKey);
    ASSERT_NE(goldKeys, nullptr);
    const std::int64_t held = game->GameState().Balance()->GetValue(CurrencyType::GoldKey);
    EXPECT_EQ(goldKeys->ShownValue(), Decimal(held));
    game->GameState().EarnCurrencies(Currency("GoldKey", 3), CurrenciesEarnedReason::CheatMenu, FlyingCurrenciesData());
    Frames(150, Step);
    EXPECT_EQ(goldKeys->ShownValue(), Decimal(held + 3)) << "the keys flew to their bar and counted there";
    ASSERT_TRUE(TapButton("Tabgold"));
    EXPECT_EQ(shop->CurrencyBars()->ShownBar(), ShopCurrencyBarType::Normal);
    EXPECT_EQ(shop->CurrencyBars()->KeyBar(CurrencyType::GoldKey), nullptr) << "the key bars hide";
    EXPECT_FALSE(shop->TargetFinder()->KeyTargets());
    EXPECT_EQ(shop->TargetFinder()->FindCurrencyAnimationTarget(Currency("GoldKey", 1)), nullptr);
    EXPECT_NE(shop->TargetFinder()->FindCurrencyAnimationTarget(Currency("Gold", 1)), nullptr) << "gold still lands";
}

// A tab whose sale runs wears the sale look: the discount badge (the event
// brings no tab picture here) and the timer to the sale's end; the other
// tabs stay plain, and the look goes with the sale.
TEST_F(ShopPopupTest, ATabWhoseSaleRunsShowsItsDiscountAndTimer) {
    auto sale = std::make_shared<MultiCurrencyIAPSaleEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{},
                                                            MultiCurrencyIAPSaleEvent::IAPType::Gold);
    LiveOpsEventQueryManager& queries = game->LiveOpsEventsManager().QueryManager();
    Testing::SetActiveEvent(queries, sale);
    ShopPopup* shop = Request(ShopMenuTabs::Cash);
    ASSERT_NE(shop, nullptr);
    std::map<ShopMenuTabs, ShopPopupTabView*> views;
    for (ShopPopupTabView* v : shop->GetGameObject()->GetComponentsInChildren<ShopPopupTabView>()) views[v->TabId()] = v;
    ASSERT_TRUE(views.count(ShopMenuTabs::Gold) && views.count(ShopMenuTabs::Cash));
    ShopPopupTabView* gold = views[ShopMenuTabs::Gold];
    ASSERT_NE(gold->SaleBadge(), nullptr);
    EXPECT_TRUE(gold->SaleBadge()->ActiveSelf());
    EXPECT_EQ(gold->SaleBadgeText()->LocalizedString()->Translate(),
              LiveOpsEventsUtility::GetDiscountPercentageText(*sale)->Translate());
    EXPECT_TRUE(gold->Timer()->IsCountingDown());
    for (const auto& [tab, view] : views) {
        if (tab == ShopMenuTabs::Gold) continue;
        SCOPED_TRACE(EnumNames<ShopMenuTabs>::Name(tab));
        EXPECT_FALSE(view->SaleBadge()->ActiveSelf());
        EXPECT_FALSE(view->Timer()->IsCountingDown());
    }
    Testing::SetActiveEvent(queries, sale->LiveOpsEventType(), nullptr);
    Frames(2, Step);
    EXPECT_FALSE(gold->SaleBadge()->ActiveSelf()) << "the sale ended";
    EXPECT_FALSE(gold->Timer()->IsCountingDown());
    sale->Release();
}

// Each side tab (Chests, Gold, Cash) shows its own generated icon at its
// left, clear of its name, which still fits its box.
TEST_F(ShopPopupTest, EachSideTabShowsItsOwnIconBesideItsName) {
    ShopPopup* shop = Request(ShopMenuTabs::Gold);
    ASSERT_NE(shop, nullptr);
    std::set<std::string> pictures;
    int tabs = 0;
    for (ShopPopupTabView* view : shop->GetGameObject()->GetComponentsInChildren<ShopPopupTabView>()) {
        const ShopMenuTabs side[] = {ShopMenuTabs::Chests, ShopMenuTabs::Gold, ShopMenuTabs::Cash};
        if (std::find(std::begin(side), std::end(side), view->TabId()) == std::end(side)) continue;
        SCOPED_TRACE(EnumNames<ShopMenuTabs>::Name(view->TabId()));
        ++tabs;
        GameObject* icon = view->GetGameObject()->FindChild("TabIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->ActiveInHierarchy());
        const auto* image = icon->GetComponent<UI::Image>();
        ASSERT_TRUE(image && image->GetSprite());
        SpritePtr art = Kit::PackagedArt(ShopPopupTabView::IconArt(view->TabId()));
        ASSERT_NE(art, nullptr) << "the icon is packaged";
        EXPECT_EQ(image->GetSprite()->Name(), art->Name());
        pictures.insert(art->Name());
        const RectF iconRect = Testing::ScreenRectOf(icon->GetComponent<UI::Image>());
        Kit::Label* name = Kit::ButtonLabel(view->Button());
        EXPECT_FALSE(Testing::Overlap(iconRect, Testing::InkRect(*name))) << "the icon over the name";
        EXPECT_TRUE(name->Fits(name->ActualFontSize())) << "\"" << name->GetText() << "\" fits beside the icon";
        EXPECT_GE(iconRect.x, Testing::ScreenRectOf(view).x) << "the icon on its tab";
    }
    EXPECT_EQ(tabs, 3);
    EXPECT_EQ(pictures.size(), 3u) << "no two tabs share a picture";
}

// The open tab's face is whole: not half see-through, with the island behind
// it showing beside the name.
TEST_F(ShopPopupTest, TheOpenTabIsDrawnWholeNotSeeThrough) {
    ShopPopup* shop = Request(ShopMenuTabs::Gold);
    ASSERT_NE(shop, nullptr);
    for (ShopMenuTabs open : {ShopMenuTabs::Gold, ShopMenuTabs::Cash, ShopMenuTabs::Residential}) {
        ASSERT_NE(shop->Tabs(), nullptr);
        shop->Tabs()->SelectTab(open);
        Frames(10, Step);
        for (ShopPopupTabView* view : shop->GetGameObject()->GetComponentsInChildren<ShopPopupTabView>()) {
            const UI::Image* face = view->Button()->ButtonImage();
            EXPECT_FLOAT_EQ(face->TintColor().a, 1.0f)
                << EnumNames<ShopMenuTabs>::Name(view->TabId()) << " with " << EnumNames<ShopMenuTabs>::Name(open) << " open";
        }
    }
}

// The plus at the end of the strip's gold and cash bars turns the shop to
// that currency's tab, from any tab.
TEST_F(ShopPopupTest, ThePlusOfTheGoldAndCashBarsTurnsToTheirTab) {
    ShopPopup* shop = Request(ShopMenuTabs::Residential);
    ASSERT_NE(shop, nullptr);
    const std::pair<PopupCurrencyBarsCurrencyBarView*, ShopMenuTabs> bars[] = {
        {shop->CurrencyBars()->GoldBar(), ShopMenuTabs::Gold}, {shop->CurrencyBars()->CashBar(), ShopMenuTabs::Cash}};
    for (const auto& [bar, tab] : bars) {
        ASSERT_NE(bar, nullptr);
        auto* plus = bar->GetGameObject()->FindChild("PlusButton");
        ASSERT_NE(plus, nullptr);
        TapAt(Centre(plus->GetComponent<KorvButton>()));
        EXPECT_EQ(Showing(shop), std::vector<ShopMenuTabs>{tab});
    }
}

// Each building tab counts the new buildings of its own kind: viewing a new
// home counts down the Homes tab alone, while the tabs are shown.
TEST_F(ShopPopupTest, EachBuildingTabCountsOnlyTheNewBuildingsOfItsKind) {
    ShopPopup* shop = Request(ShopMenuTabs::Gold);
    ASSERT_NE(shop, nullptr);
    BuildingsManager& buildings = game->BuildingsManager();
    const std::pair<ShopMenuTabs, BuildingType> tabs[] = {
        {ShopMenuTabs::Residential, BuildingType::Residential}, {ShopMenuTabs::Commercial, BuildingType::Commercial},
        {ShopMenuTabs::Community, BuildingType::Community},     {ShopMenuTabs::Decorations, BuildingType::Decoration},
        {ShopMenuTabs::Landmarks, BuildingType::Landmark}};
    auto shown = [&](ShopMenuTabs tab) {
        ShopNewBuildingsCountBadge* count = shop->NewBuildingsBadge(tab);
        EXPECT_NE(count, nullptr);
        BadgeView* badge = count ? count->Badge() : nullptr;
        if (!badge || !badge->GetGameObject()->ActiveSelf()) return 0;
        return std::stoi(badge->Text()->LocalizedString()->Translate());
    };
    std::map<ShopMenuTabs, int> before;
    for (const auto& [tab, type] : tabs) {
        SCOPED_TRACE(EnumNames<ShopMenuTabs>::Name(tab));
        before[tab] = buildings.GetNewBuildingCount(type);
        EXPECT_EQ(shown(tab), before[tab]);
    }
    ASSERT_GT(before[ShopMenuTabs::Residential], 0) << "a new player has homes to discover";
    ASSERT_GT(before[ShopMenuTabs::Commercial], 0);

    const BuildingProperties* home = nullptr;
    for (const auto& kind : game->Properties().Fixed<Slots::AllResidentialBuildings>())
        if (kind->ShowInShop() && kind->IsUnlocked(game->GameState().Level())) home = kind.get();
    ASSERT_NE(home, nullptr);
    buildings.AddViewedBuilding(*home);
    for (const auto& [tab, type] : tabs) {
        SCOPED_TRACE(EnumNames<ShopMenuTabs>::Name(tab));
        EXPECT_EQ(shown(tab), before[tab] - (tab == ShopMenuTabs::Residential ? 1 : 0));
    }
}

// What the building tutorials ask of a building tab: the first visible
// building bought with cash (a home), or, on a tab of gold buildings only
// (the landmarks), a warning and the first visible one; a jump to an index
// shows that element first, and scrolling holds still until it is let go.
TEST_F(ShopPopupTest, ABuildingTabNamesItsFirstVisibleAndFirstCashBuildingForTheTutorials) {
    struct Case {
        ShopMenuTabs tab;
        bool cashListed;
    };
    for (const Case& c : {Case{ShopMenuTabs::Residential, true}, Case{ShopMenuTabs::Landmarks, false}}) {
        SCOPED_TRACE(EnumNames<ShopMenuTabs>::Name(c.tab));
        ShopPopup* shop = Request(c.tab);
        ASSERT_NE(shop, nullptr);
        ShopPopupBuildingContent* content = shop->Content(c.tab);
        ASSERT_NE(content, nullptr);
        BuildingShopItemView* first = content->GetFirstVisibleElement();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, content->List()->GetElementView(0));
        LogCapture log;
        BuildingShopItemView* cash = content->GetFirstVisibleCashBuildingElement();
        ASSERT_NE(cash, nullptr);
        const bool warned = log.Contains(LogLevel::Warning, "Could not locate first visible cash building element.");
        if (c.cashListed) {
            EXPECT_EQ(cash->BuildingProperties()->BaseConstructionCost().ToCurrencyType(), CurrencyType::Cash);
            EXPECT_FALSE(warned);
        } else {
            EXPECT_EQ(cash, first);
            EXPECT_TRUE(warned);
        }
        game->PopupManager().CloseAllPopups(true);
        Frames(30, Step);
    }

    ShopPopup* shop = Request(ShopMenuTabs::Residential);
    ASSERT_NE(shop, nullptr);
    ShopPopupBuildingContent* homes = shop->Content(ShopMenuTabs::Residential);
    ASSERT_GT(homes->List()->Count(), 3);
    // The last home: the list goes as far as it can, and what shows first follows.
    const int last = homes->List()->Count() - 1;
    homes->ScrollToElement(last);
    Frames(5, Step);
    const int firstIndex = homes->List()->FirstIndex();
    EXPECT_GT(firstIndex, 0);
    EXPECT_EQ(homes->GetFirstVisibleElement(), homes->List()->GetElementView(firstIndex));
    EXPECT_NE(homes->List()->GetElementView(last), nullptr) << "the last home is in view";
    homes->ScrollToElement(0);
    Frames(5, Step);
    EXPECT_EQ(homes->List()->FirstIndex(), 0);
    UI::ScrollRect* scroll = homes->List()->GetScrollRect();
    ASSERT_NE(scroll, nullptr);
    homes->ToggleScrolling(false);
    EXPECT_FALSE(scroll->Horizontal());
    homes->ToggleScrolling(true);
    EXPECT_TRUE(scroll->Horizontal());
}

// A tab without a content answers none and says so.
TEST_F(ShopPopupTest, AContentAskedOfATabWithoutOneIsNoneAndLogged) {
    ShopPopup* shop = Request(ShopMenuTabs::Gold);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetShopContent<CurrencyShopContent>(ShopMenuTabs::Residential), nullptr)
        << "a content of another class";
    LogCapture log;
    EXPECT_EQ(shop->GetShopContent<CurrencyShopContent>(static_cast<ShopMenuTabs>(9)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid ShopMenuTabs: 9"));
}


}  // namespace
}  // namespace Korv
