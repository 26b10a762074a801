// The shop's Chests tab on the headless popup host: the four tiles with the
// keys and the free-keys button, the wooden tile before and after its timer,
// behind a video that may not be ready, and a paid tile's key price behind
// a confirmation and its contents button.
#include <gtest/gtest.h>

#include "analytics/VideoAds3Manager.h"
#include "analytics/WatchVideoButton.h"
#include "buildings/BuildingsManager.h"
#include "buildings/CraneManager.h"
#include "chests/ChestShopItemViews.h"
#include "chests/FreeKeysRewarder.h"
#include "chests/FreeKeysVideoButtonView.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestContentsPopups.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopup.h"
#include "chests/TreasureChestProperties.h"
#include "content/properties/Properties.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "minigames/PresentsEventManager.h"
#include "shop/ShopCountBadge.h"
#include "shop/ShopPopupRequest.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopPopupCurrencyBarsView.h"
#include "ChestViewFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/ButtonSettings.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

class ChestShopTabTest : public Testing::ChestViewTest {
protected:
    ChestsShopContent* OpenTab() {
        Manager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests));
        Seconds(0.4f);
        auto* shop = view->GetPopup<ShopPopup>();
        if (!shop || !shop->IsOpen()) return nullptr;
        GameObject* root = shop->ExternalContent(ShopMenuTabs::Chests);
        return root && root->ActiveSelf() ? root->GetComponent<ChestsShopContent>() : nullptr;
    }
    std::shared_ptr<GenericPopupRequest> TopGeneric() {
        return std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
    }
};

TEST_F(ChestShopTabTest, TheTabShowsFourTilesTheKeysAndTheKeyBarsStrip) {
    Earn("SilverKey", 7);
    ChestsShopContent* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(view->GetPopup<ShopPopup>()->CurrencyBars()->ShownBar(), ShopCurrencyBarType::KeysBottom);
    ASSERT_TRUE(Active(tab->WoodenItem()));
    for (TreasureChestType type : {TreasureChestType::Silver, TreasureChestType::Gold, TreasureChestType::Platinum}) {
        PaidChestShopItemView* item = tab->PaidItem(type);
        ASSERT_TRUE(Active(item));
        EXPECT_EQ(TextOf(item->NameText()), TreasureChest::GetName(type)->Translate());
        EXPECT_EQ(TextOf(item->KeyPriceText()),
                  std::to_string(Chests().GetTreasureChest(type)->Properties().Cost().Value));
    }
    ShopPopupCurrencyBarsView* strip = view->GetPopup<ShopPopup>()->CurrencyBars();
    for (CurrencyType keys : ShopPopupCurrencyBarsView::KeyCurrencies) {
        ASSERT_NE(strip->KeyBar(keys), nullptr) << "the strip shows the keys";
        EXPECT_EQ(strip->KeyBar(keys)->ShownValue(), Decimal(TheGame().GameState().Balance()->GetValue(keys)));
    }
    Picture("chest-tab-test.png");

    // Another tab hides the chests and the strip's keys.
    view->GetPopup<ShopPopup>()->Tabs()->SelectTab(ShopMenuTabs::Commercial);
    EXPECT_FALSE(Active(tab->GetGameObject()));
    EXPECT_EQ(view->GetPopup<ShopPopup>()->CurrencyBars()->ShownBar(), ShopCurrencyBarType::Normal);
    EXPECT_EQ(strip->KeyBar(CurrencyType::GoldKey), nullptr);
}

// The Chests tab's badge counts the chests that can be opened, and a key
// balance change that makes a paid chest affordable or not shows at once
// while the tab bar is shown on another tab.
TEST_F(ChestShopTabTest, TheChestsTabBadgeFollowsTheKeysAtOnceWhileTheTabBarIsShown) {
    Manager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Commercial));
    Seconds(0.4f);
    auto* shop = view->GetPopup<ShopPopup>();
    ASSERT_TRUE(shop && shop->IsOpen());
    GameObject* chestsTab = shop->GetTutorialTabTarget(ShopMenuTabs::Chests);
    ASSERT_NE(chestsTab, nullptr);
    auto* count = chestsTab->GetComponent<ShopChestCountBadge>();
    ASSERT_TRUE(count && count->Badge());
    auto shown = [&] {
        BadgeView* badge = count->Badge();
        return badge->GetGameObject()->ActiveSelf() ? std::stoi(TextOf(badge->Text())) : 0;
    };
    const int before = Chests().OpenableChestCount();
    EXPECT_EQ(shown(), before);
    ASSERT_FALSE(Chests().CanOpenChest(TreasureChestType::Silver)) << "the fixture starts without silver keys";

    const Currency price = Chests().GetTreasureChest(TreasureChestType::Silver)->Properties().Cost();
    Earn(price.Name.value_or("SilverKey").c_str(), price.Value);
    EXPECT_EQ(shown(), before + 1) << "affordable: counted without a frame passing";
    Picture("chest-tab-badge.png");
    ASSERT_TRUE(State().SpendCurrencies(Currency(price.Name.value_or("SilverKey"), 1), CurrenciesSpentReason::Unknown));
    EXPECT_EQ(shown(), before) << "one key short again";
}

TEST_F(ChestShopTabTest, TheWoodenTileWaitsForItsTimerThenOpensBehindAVideoThatMayNotBeReady) {
    ASSERT_TRUE(Chests().ShouldWatchVideoToOpenWoodenChest()) << "a player installed after 1.8.0";
    ChestsShopContent* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    WoodenChestShopItemView* wooden = tab->WoodenItem();
    // Before the refresh time.
    EXPECT_EQ(wooden->ActiveOpenButton(), wooden->OpenWithVideoButton());
    EXPECT_FALSE(Active(wooden->OpenInstantlyButton()));
    EXPECT_TRUE(wooden->Greyed());
    EXPECT_FALSE(Active(wooden->OpenNowBanner()));
    EXPECT_TRUE(Active(wooden->TimerGroup()));
    EXPECT_FALSE(wooden->FrameButton()->Interactable());
    EXPECT_FALSE(Active(wooden->ActiveOpenButton()));

    // The free first chest at level 2 ends the timer; no video is ready yet.
    TheGame().GameState().EarnLevels(Decimal(1));
    Seconds(0.1f);
    ASSERT_TRUE(Chests().WoodenChestTimeExpired());
    wooden->UpdateVisuals();
    EXPECT_FALSE(Active(wooden->TimerGroup()));
    EXPECT_TRUE(Active(wooden->ActiveOpenButton()));
    EXPECT_TRUE(wooden->FrameButton()->Interactable());
    EXPECT_FALSE(Active(wooden->OpenNowBanner())) << "it cannot be opened without a video";
    const std::size_t records = Chests().UnconsumedRewards().size();
    wooden->OnItemClicked();
    Seconds(0.3f);
    auto notice = TopGeneric();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->AnalyticsScreenName(), WatchVideoButton::NotAvailableScreenName);
    EXPECT_EQ(Chests().UnconsumedRewards().size(), records) << "nothing opened";
    Manager().ClosePopup(notice, true);
    Seconds(0.3f);

    // A video becomes ready: the tile shows it can be opened, and a tap plays it first.
    TheGame().VideoAds3Manager().SetVideoReady(true);
    EXPECT_TRUE(Active(wooden->OpenNowBanner()));
    EXPECT_FALSE(wooden->Greyed());
    Picture("chest-tab-wooden-ready.png");
    wooden->OnItemClicked();
    ASSERT_FALSE(TheGame().VideoAds3Manager().ShownSources().empty());
    EXPECT_EQ(TheGame().VideoAds3Manager().ShownSources().back(), VideoSource::OpenWoodenChest);
    Seconds(0.4f);
    auto* chestPopup = view->GetPopup<TreasureChestPopup>();
    EXPECT_TRUE(chestPopup && chestPopup->IsOpen()) << "the wooden chest opens in the chest popup";
}

TEST_F(ChestShopTabTest, APaidTileBuysOnlyAfterTheConfirmationAndOpensItsContents) {
    Earn("SilverKey", 30);
    ChestsShopContent* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    PaidChestShopItemView* silver = tab->PaidItem(TreasureChestType::Silver);
    const std::int64_t keys = TheGame().GameState().Balance()->GetValue("SilverKey");
    silver->OnKeyPriceClicked();
    Seconds(0.3f);
    auto confirm = TopGeneric();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->AnalyticsScreenName(), "buy_chest_confirm");
    EXPECT_EQ(TheGame().GameState().Balance()->GetValue("SilverKey"), keys) << "nothing paid before the answer";
    ASSERT_NE(confirm->GreenButton(), nullptr);
    confirm->GreenButton()->Action()();
    EXPECT_EQ(TheGame().GameState().Balance()->GetValue("SilverKey"), keys - 20);
    Manager().CloseAllPopups(true);
    Seconds(0.5f);

    tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    tab->PaidItem(TreasureChestType::Gold)->OnContentsClicked();
    Seconds(0.4f);
    auto* contents = view->GetPopup<TreasureChestContents1Popup>();
    ASSERT_TRUE(contents && contents->IsOpen()) << "the shipped flag asks for variant 1";
    EXPECT_EQ(contents->Chest(), Chests().GetTreasureChest(TreasureChestType::Gold));
}

}  // namespace
}  // namespace Korv
