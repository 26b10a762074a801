// The shop session (docs/shop-session.txt) played in the game as its
// headless run plays it, on a new city with its tutorials done: the shop
// opens on Gold, the Cash and Chests tabs, the next opening on the tab shown
// last, the fire station too dear (the pack above the shortage) and the bank
// button's Cash tab. At each picture the game shows what the picture is meant to
// show; docs/shop/ keeps the pictures. Then the Gold tab in German and in
// Arabic, whose pictures are kept there too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/localization/Localization.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "privacy/Settings.h"
#include "economy/GameState.h"
#include "shop/CurrencyShopContent.h"
#include "shop/MoreCashGoldPopup.h"
#include "shop/ShopPopupRequest.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopPopupCurrencyBarsView.h"
#include "support/game/GameChainFixture.h"
#include "support/game/RemoteConfigurationScope.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using Translation::Localization;

class ShopSessionTest : public Testing::GameChainTest {
protected:
    ShopSessionTest() { PlayAsShipped(); }

    ShopPopup* OpenShop() {
        for (ShopPopup* popup : engine->FindActiveComponents<ShopPopup>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    // The shop asked for on its Gold tab: the tab's packs, or none.
    CurrencyShopContent* OpenGoldTab() {
        game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold));
        Frames(30, Step);
        ShopPopup* shop = OpenShop();
        return shop ? shop->GetShopContent<CurrencyShopContent>(ShopMenuTabs::Gold) : nullptr;
    }
    static bool Shows(ShopPopup* shop, ShopMenuTabs tab) {
        GameObject* root = shop->ContentRoot(tab);
        return root && root->ActiveInHierarchy();
    }
};

TEST_F(ShopSessionTest, EachPictureShowsTheTabTheScriptSays) {
    const int pictures = PlayScript("shop-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        if (file == "shop-more-cash.png") {
            auto* popup = TopAs<MoreCashGoldPopup>();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->Missing()->GetValue("Cash"), 12500 - game->GameState().Balance()->GetValue("Cash"));
            // The pack, the cash held with gold for the rest, all gold.
            const auto options = popup->OptionButtons();
            ASSERT_EQ(options.size(), 3u);
            EXPECT_EQ(options[0]->Data()->Currency->GetValue("Cash"), 20000);
            EXPECT_EQ(options[1]->Data()->Currency->GetValue("Cash"), game->GameState().Balance()->GetValue("Cash"));
            EXPECT_GT(options[1]->Data()->Currency->GetValue("Gold"), 0);
            EXPECT_GT(options[2]->Data()->Currency->GetValue("Gold"), options[1]->Data()->Currency->GetValue("Gold"));
            EXPECT_TRUE(popup->BankButton()->GetGameObject()->ActiveSelf());
            return;
        }
        ShopPopup* shop = OpenShop();
        ASSERT_NE(shop, nullptr) << file;
        if (file == "shop-gold.png") {
            EXPECT_TRUE(Shows(shop, ShopMenuTabs::Gold)) << "a new player's shop opens on Gold";
        } else if (file == "shop-cash.png") {
            EXPECT_TRUE(Shows(shop, ShopMenuTabs::Cash));
        } else if (file == "shop-bank.png") {
            EXPECT_TRUE(Shows(shop, ShopMenuTabs::Cash)) << "the bank leads to the short currency's tab";
            EXPECT_EQ(TopAs<MoreCashGoldPopup>(), nullptr);
        } else if (file == "shop-chests.png" || file == "shop-last-tab.png") {
            EXPECT_TRUE(Shows(shop, ShopMenuTabs::Chests)) << file;
            EXPECT_EQ(shop->CurrencyBars()->ShownBar(), ShopCurrencyBarType::KeysBottom);
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    });
    EXPECT_EQ(pictures, 6);
}

// The Gold tab in German and Arabic, the player's language set in a first
// session and the shop opened at the next start: the tab names and the buy
// buttons read in it ("shop-gold-German.png", "shop-gold-Arabic.png").
TEST_F(ShopSessionTest, TheGoldTabReadsInGermanAndArabic) {
    const std::string englishBuy = Localization::Key("buy")->Translate();
    for (const char* language : {"German", "Arabic"}) {
        SCOPED_TRACE(language);
        ASSERT_NE(Start(), nullptr);
        engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Device().Settings().SwitchLanguage(language, false);
        SaveInTheBackground();
        Relaunch();
        ASSERT_NE(game = StartPastTheGreetings(), nullptr);
        CurrencyShopContent* gold = OpenGoldTab();
        ASSERT_NE(gold, nullptr);
        const std::string buy = Localization::Key("buy")->Translate();
        EXPECT_NE(buy, englishBuy) << "the player's language is current";
        EXPECT_EQ(gold->BuyButton(0)->GetGameObject()->GetComponentInChildren<KorvText>()->LocalizedString()->Translate(), buy);
        EXPECT_TRUE(Picture(std::string("shop-gold-") + language + ".png"));
        Relaunch();
    }
}

// Look B, turned on by the operators' remote configuration from the next
// session: the packs' titles and "x" amounts, the percentage badges, the
// subscription card with its title and question mark ("shop-gold-b.png").
TEST_F(ShopSessionTest, TheRemoteConfigurationTurnsTheGoldTabToLookB) {
    ASSERT_NE(Start(), nullptr);
    {
        Testing::RemoteConfigurationScope remote("property_featureFlags_useAlternativeShopPopup2Items = true\n",
                                                 HeadlessAnswerWait);
        Relaunch();
        ASSERT_NE(game = StartPastTheGreetings(), nullptr);
    }
    CurrencyShopContent* gold = OpenGoldTab();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->IsLookB());
    ASSERT_NE(gold->AmountText(2), nullptr);
    EXPECT_EQ(gold->AmountText(2)->LocalizedString()->Translate(), "x1,200");
    EXPECT_NE(gold->TitleText(2), nullptr) << "look B's pack titles";
    EXPECT_NE(gold->SubscriptionQuestionMark(), nullptr);
    EXPECT_TRUE(Picture("shop-gold-b.png"));
}

}  // namespace
}  // namespace Korv
