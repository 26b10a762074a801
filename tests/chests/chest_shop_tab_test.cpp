// The shop's Chests tab on the headless popup host: the four tiles with the
// keys and the free-keys button, the wooden tile before and after its timer,
// behind a video that may not be ready, a paid tile's key price behind a
// confirmation and its contents button; the paid chests the store sells in
// their order, rebuilt when the store changes; a tap by the instant-buying
// switch; each look's sale badge and tint, and look B's sale banner.
#include <gtest/gtest.h>

#include "analytics/VideoAds3Manager.h"
#include "backend/GameServer.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "engine/ui/Image.h"
#include "ui/tweening/Tweener.h"
#include "game/Forever.h"
#include "liveops/SaleEvents.h"
#include "shop/ChestShopProductBundle.h"
#include "shop/PurchaseHandler.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/FrameGradient.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "content/localization/Localization.h"
#include "engine/ui/RectTransform.h"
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
    // The popups go before the balancing they read.
    ~ChestShopTabTest() override { DestroyPopups(); }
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
    // The views read their switches from these balancing lines instead of the shipped ones.
    void UseBalancing(std::vector<std::string> lines) {
        for (const char* label : {"currencyIaps.iapItemKeys = [Gold,Cash,Chest]", "currencyIaps.Chest.popularChoiceIndex = 1",
                                  "currencyIaps.Chest.bestValueIndex = 2"})
            lines.push_back(label);
        balancing.push_back(Testing::RegistryFromText(Testing::PropertiesText(lines)));
        viewModel->Provide(balancing.back().get());
    }
    // The shop popup reads its services once, when it is made: the tab reads
    // the lines again, and is shown again for the shop to read its bars.
    ChestsShopContent* OpenTabAgain() {
        ChestsShopContent* tab = OpenTab();
        if (!tab) return nullptr;
        tab->Initialize(viewModel.get());
        view->GetPopup<ShopPopup>()->Tabs()->SelectTab(ShopMenuTabs::Commercial);
        view->GetPopup<ShopPopup>()->Tabs()->SelectTab(ShopMenuTabs::Chests);
        return tab;
    }
    IAPStore& Store() { return model->Forever().GameServer().IAPStore(); }
    // A sale of the gold chest alone, as the live-ops schedule would run it.
    void RunGoldChestSale() {
        sale = std::make_shared<SingleIAPSaleEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{}, &Store(), "chest_gold");
        Testing::SetActiveEvent(TheGame().LiveOpsEventsManager().QueryManager(), sale);
    }
    static float X(const ChestShopItemView* item) {
        return UI::RectTransform::Of(item->GetGameObject())->AnchoredPosition().x;
    }
    std::vector<std::unique_ptr<Properties>> balancing;
    std::shared_ptr<SingleIAPSaleEvent> sale;
};

TEST_F(ChestShopTabTest, TheTabShowsFourTilesTheKeysAndTheKeyBarsStrip) {
    Earn("SilverKey", 7);
    ChestsShopContent* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(view->GetPopup<ShopPopup>()->CurrencyBars()->ShownBar(), ShopCurrencyBarType::KeysBottom);
    ASSERT_TRUE(Active(tab->WoodenItem()));
    for (TreasureChestType type : {TreasureChestType::Silver, TreasureChestType::Gold, TreasureChestType::Platinum}) {
        RegularChestShopItemView* item = tab->PaidItem(type);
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

// The confirmation's body is filled with the chest's name, so it must read as a sentence around it.
TEST_F(ChestShopTabTest, TheKeyConfirmationNamesTheChestInASentence) {
    struct Case {
        const char* language;
        const char* body;
    };
    for (const Case c : {Case{"English", "Open the Silver chest now?"}, Case{"German", "Silbertruhe jetzt öffnen?"}}) {
        SCOPED_TRACE(c.language);
        Testing::UseShippedLocalization(c.language);
        Earn("SilverKey", 30);
        ChestsShopContent* tab = OpenTab();
        ASSERT_NE(tab, nullptr);
        tab->PaidItem(TreasureChestType::Silver)->OnKeyPriceClicked();
        Seconds(0.3f);
        auto confirm = TopGeneric();
        ASSERT_TRUE(confirm && confirm->Body());
        EXPECT_EQ(confirm->Body()->Translate(), c.body);
        Manager().CloseAllPopups(true);
        Seconds(0.5f);
    }
    Testing::UseShippedLocalization("English");
}

TEST_F(ChestShopTabTest, APaidTileBuysOnlyAfterTheConfirmationAndOpensItsContents) {
    Earn("SilverKey", 30);
    ChestsShopContent* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    RegularChestShopItemView* silver = tab->PaidItem(TreasureChestType::Silver);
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

// The strip reads platinum (index 0), gold (1), silver (2), then the free
// chest; the extra labels follow the indices. A store without the gold
// chest's products rebuilds the open tab at once: platinum (0), silver (1),
// wooden, and the missing chest is named in a warning.
TEST_F(ChestShopTabTest, ThePaidChestsTheStoreSellsStandInOrderAndAStoreChangeRebuildsThem) {
    using T = TreasureChestType;
    struct Expected {
        T type;
        int index;
        const char* label;  // the extra label's key, or none
    };
    ChestsShopContent* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    auto check = [&](const std::vector<Expected>& expected) {
        ASSERT_EQ(tab->Items().size(), expected.size() + 1);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(static_cast<int>(expected[i].type));
            RegularChestShopItemView* item = tab->PaidItem(expected[i].type);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(tab->Items()[i].Get(), item);
            EXPECT_EQ(item->Index(), expected[i].index);
            EXPECT_TRUE(Active(item));
            EXPECT_EQ(Active(item->ExtraLabel()), expected[i].label != nullptr);
            if (expected[i].label) {
                EXPECT_EQ(TextOf(item->ExtraText()), Translation::Localization::Key(expected[i].label)->Translate());
            }
            EXPECT_EQ(TextOf(item->PriceText()), item->CurrentProduct()->FormattedPrice());
            if (i > 0) {
                EXPECT_LT(X(item), X(tab->Items()[i - 1].Get())) << "laid out from right to left";
            }
        }
        EXPECT_EQ(tab->Items().back().Get(), tab->WoodenItem());
        EXPECT_TRUE(Active(tab->WoodenItem()));
        EXPECT_EQ(tab->GetChestItem(T::Wooden), tab->WoodenItem());
    };
    check({{T::Platinum, 0, nullptr}, {T::Gold, 1, "iap.popular_choice"}, {T::Silver, 2, "iap.best_value"}});
    EXPECT_EQ(tab->PaidItem(T::Platinum)->CurrentProduct(),
              Chests().GetTreasureChest(T::Platinum)->ShopProductBundle()->NormalStoreProduct());

    LogCapture log;
    const std::string gold = Chests().GetTreasureChest(T::Gold)->Properties().IAPGameProductName();
    std::vector<IAPStore::ProductPtr> products = Store().GetProducts([](const Korv5StoreProduct&) { return true; }, true);
    std::erase_if(products, [&](const IAPStore::ProductPtr& p) { return p->GameProductName() == gold; });
    Store().SetCatalogue(products);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot find chest IAP with game product name '" + gold + "'."));
    EXPECT_EQ(tab->GetChestItem(T::Gold), nullptr);
    check({{T::Platinum, 0, nullptr}, {T::Silver, 1, "iap.popular_choice"}});
    Seconds(0.1f);
    EXPECT_EQ(tab->GetGameObject()->GetComponentsInChildren<RegularChestShopItemView>(true).size(), 2u)
        << "the old items are gone";
}

// With instant buying on, a tap pays keys after a confirmation when they
// suffice, else starts the real-money purchase of the active product; off,
// it shows the contents.
TEST_F(ChestShopTabTest, ATapBuysWithKeysOrMoneyOrShowsTheContentsAsTheSwitchSays) {
    struct Case {
        const char* what;
        bool instant;
        std::int64_t silverKeys;
        enum { Confirm, Purchase, Contents } expect;
    };
    const Case cases[] = {
        {"instant, enough keys", true, 20, Case::Confirm},
        {"instant off, enough keys", false, 20, Case::Contents},
        {"instant, a key short", true, 19, Case::Purchase},
    };
    GameObject* object = GameObject::Create("Purchases");
    auto* handler = object->AddComponent<PurchaseHandler>();
    handler->Initialize(&Store(), &Manager(), nullptr, nullptr, nullptr, nullptr);
    viewModel->Provide(handler);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseBalancing({std::string("featureFlags.instantlyBuyTreasureChestEnabled = ") + (c.instant ? "true" : "false")});
        const std::int64_t held = State().Balance()->GetValue("SilverKey");
        if (held < c.silverKeys) {
            Earn("SilverKey", c.silverKeys - held);
        } else if (held > c.silverKeys) {
            ASSERT_TRUE(State().SpendCurrencies(Currency("SilverKey", held - c.silverKeys), CurrenciesSpentReason::Unknown));
        }
        ChestsShopContent* tab = OpenTabAgain();
        ASSERT_NE(tab, nullptr);
        RegularChestShopItemView* silver = tab->PaidItem(TreasureChestType::Silver);
        ASSERT_NE(silver, nullptr);
        LogCapture log;
        EXPECT_EQ(silver->KeyButton()->Interactable(), c.silverKeys >= 20);
        silver->OnItemClicked();
        Seconds(0.4f);
        auto top = TopGeneric();
        EXPECT_EQ(top && top->AnalyticsScreenName() == "buy_chest_confirm", c.expect == Case::Confirm);
        // The fixture's billing refuses, after the purchase of the active product began.
        EXPECT_EQ(log.Contains(LogLevel::Error, "Failed to purchase " + silver->CurrentProduct()->Identifier()),
                  c.expect == Case::Purchase);
        auto* contents = view->GetPopup<TreasureChestContents1Popup>();
        EXPECT_EQ(contents && contents->IsOpen(), c.expect == Case::Contents);
        EXPECT_EQ(State().Balance()->GetValue("SilverKey"), c.silverKeys) << "nothing paid by the tap itself";
        if (c.expect == Case::Confirm) {
            ASSERT_TRUE(top->GreenButton());
            EXPECT_EQ(TextOf(silver->KeyPriceText()), "20");
            top->GreenButton()->Action()();
            EXPECT_EQ(State().Balance()->GetValue("SilverKey"), 0);
        }
        CloseAll();
    }
    GameObject::Destroy(object);
}

// Look A's sale badge reads -50 %, look B's 50 %, whatever the real
// discount; while the chest's sale runs the badge and the normal price
// show, the sale product is sold, the extra label goes and the tile takes
// its look's sale tint. The other chests stay as they were.
TEST_F(ChestShopTabTest, EachLookShowsItsOwnSaleNumberAndTintWhileTheChestIsOnSale) {
    struct Case {
        const char* what;
        const char* lookB;
        const char* badge;
        FrameGradientType normal, onSale;
    };
    const Case cases[] = {
        {"look A", "false", "-50%", FrameGradientType::ChestInner, FrameGradientType::PersonalSaleInner},
        {"look B", "true", "50%", FrameGradientType::NormalOuter, FrameGradientType::UltraRareOuter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseBalancing({std::string("featureFlags.useAlternativeShopPopup2Items = ") + c.lookB});
        Testing::SetActiveEvent(TheGame().LiveOpsEventsManager().QueryManager(), LiveOpsEventType::SingleIAP, nullptr);
        ChestsShopContent* tab = OpenTabAgain();
        ASSERT_NE(tab, nullptr);
        RegularChestShopItemView* goldItem = tab->PaidItem(TreasureChestType::Gold);
        ASSERT_NE(goldItem, nullptr);
        EXPECT_EQ(TextOf(goldItem->SaleBadgeText()), c.badge);
        EXPECT_FALSE(Active(goldItem->SaleBadge()));
        EXPECT_FALSE(Active(goldItem->OldPriceRoot()));
        EXPECT_TRUE(Active(goldItem->ExtraLabel()));
        EXPECT_EQ(goldItem->FrameLook()->GetFrameGradientType(), c.normal);
        CloseAll();

        RunGoldChestSale();
        tab = OpenTabAgain();
        ASSERT_NE(tab, nullptr);
        goldItem = tab->PaidItem(TreasureChestType::Gold);
        const auto& bundle = Chests().GetTreasureChest(TreasureChestType::Gold)->ShopProductBundle();
        ASSERT_TRUE(bundle->IsOnSale());
        EXPECT_TRUE(Active(goldItem->SaleBadge()));
        EXPECT_TRUE(Active(goldItem->OldPriceRoot()));
        EXPECT_EQ(TextOf(goldItem->OldPriceText()), bundle->NormalStoreProduct()->FormattedPrice());
        EXPECT_EQ(TextOf(goldItem->PriceText()), bundle->ActiveProduct()->FormattedPrice());
        EXPECT_NE(TextOf(goldItem->PriceText()), TextOf(goldItem->OldPriceText())) << "the sale's price is lower";
        EXPECT_FALSE(Active(goldItem->OldKeyPriceRoot()));
        EXPECT_EQ(goldItem->CurrentProduct(), bundle->ActiveProduct());
        EXPECT_NE(goldItem->CurrentProduct(), bundle->NormalStoreProduct()) << "the sale's product is sold";
        EXPECT_FALSE(Active(goldItem->ExtraLabel())) << "no extra label on sale";
        EXPECT_EQ(goldItem->FrameLook()->GetFrameGradientType(), c.onSale);
        RegularChestShopItemView* silver = tab->PaidItem(TreasureChestType::Silver);
        EXPECT_FALSE(Active(silver->SaleBadge()));
        EXPECT_EQ(silver->FrameLook()->GetFrameGradientType(), c.normal);
        Picture(std::string("chest-tab-sale-") + (c.lookB[0] == 't' ? "b" : "a") + ".png");
        CloseAll();
    }
}

// The platinum tile's picture takes turns with a landmark's, and only
// while the tab shows; in look A the rays behind a chest turn only while its
// sale runs, and sparkles rise only around the platinum chest.
TEST_F(ChestShopTabTest, ThePlatinumPictureTakesTurnsWithALandmarkAndLookAsRaysTurnOnTheSale) {
    UseBalancing({"featureFlags.useAlternativeShopPopup2Items = false"});
    RunGoldChestSale();
    ChestsShopContent* tab = OpenTabAgain();
    ASSERT_NE(tab, nullptr);
    RegularChestShopItemView* platinum = tab->PaidItem(TreasureChestType::Platinum);
    ASSERT_NE(platinum, nullptr);
    ASSERT_NE(platinum->BuildingImage(), nullptr);
    ASSERT_NE(platinum->BuildingImage()->GetSprite(), nullptr) << "the landmark's picture is packaged";
    const auto shows = [](const RegularChestShopItemView* item) {
        return std::string(Active(item->ChestImage()) ? "chest" : "") + (Active(item->BuildingImage()) ? "building" : "");
    };
    EXPECT_EQ(shows(platinum), "chest");
    EXPECT_TRUE(platinum->IconInTweener()->IsPlaying());
    Seconds(2.6f);
    EXPECT_EQ(shows(platinum), "chest") << "the chest holds a while";
    Seconds(0.35f);
    EXPECT_EQ(shows(platinum), "building");
    EXPECT_TRUE(platinum->IconOutTweener()->IsPlaying());
    Seconds(0.3f);
    EXPECT_TRUE(platinum->IconInTweener()->IsPlaying()) << "the landmark holds, then turns back";
    EXPECT_NEAR(platinum->IconInTweener()->GetGameObject()->LocalScale().x, 1.0f, 0.01f);
    Seconds(2.9f);
    EXPECT_EQ(shows(platinum), "chest");

    struct Case {
        TreasureChestType type;
        bool raysTurn, sparkles;
    };
    for (const Case& c : {Case{TreasureChestType::Platinum, false, true}, Case{TreasureChestType::Gold, true, false},
                          Case{TreasureChestType::Silver, false, false}}) {
        SCOPED_TRACE(EnumNames<TreasureChestType>::Name(c.type));
        auto* item = dynamic_cast<RegularChestShopItemViewA*>(tab->PaidItem(c.type));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->RaysTweener()->IsPlaying(), c.raysTurn);
        EXPECT_EQ(Active(item->Particles()), c.sparkles);
        if (c.type != TreasureChestType::Platinum) {
            EXPECT_FALSE(item->IconInTweener()->IsPlaying() || item->IconOutTweener()->IsPlaying())
                << "only the platinum chest takes turns";
        }
    }
    auto* platinumA = dynamic_cast<RegularChestShopItemViewA*>(platinum);
    const std::vector<Tweening::Tweener*> twinkles =
        platinumA->Particles()->GetComponentsInChildren<Tweening::Tweener>(false);
    ASSERT_FALSE(twinkles.empty());
    for (Tweening::Tweener* twinkle : twinkles) EXPECT_TRUE(twinkle->IsPlaying()) << "the sparkles twinkle";
    Picture("chest-tab-sale-turning-a.png");

    // Another tab stops the turns; the end of the sale stops the rays.
    view->GetPopup<ShopPopup>()->Tabs()->SelectTab(ShopMenuTabs::Commercial);
    EXPECT_FALSE(platinum->IconInTweener()->IsPlaying() || platinum->IconOutTweener()->IsPlaying());
    Testing::SetActiveEvent(TheGame().LiveOpsEventsManager().QueryManager(), LiveOpsEventType::SingleIAP, nullptr);
    view->GetPopup<ShopPopup>()->Tabs()->SelectTab(ShopMenuTabs::Chests);
    auto* gold = dynamic_cast<RegularChestShopItemViewA*>(tab->PaidItem(TreasureChestType::Gold));
    EXPECT_FALSE(gold->RaysTweener()->IsPlaying());
    EXPECT_TRUE(platinum->IconInTweener()->IsPlaying()) << "shown again, the turns start again";
}

// Look B shows the chest sale's banner with its countdown and moves the
// free-keys button to the top; look A never shows it, nor look B without a
// sale, and the button stays at the foot.
TEST_F(ChestShopTabTest, LookBsChestSaleShowsItsBannerAndPutsTheFreeKeysOnTop) {
    struct Case {
        const char* what;
        bool lookB;
        bool sale;
    };
    const Case cases[] = {{"look A on sale", false, true}, {"look B on sale", true, true}, {"look B, no sale", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseBalancing({std::string("featureFlags.useAlternativeShopPopup2Items = ") + (c.lookB ? "true" : "false")});
        if (c.sale) RunGoldChestSale();
        else Testing::SetActiveEvent(TheGame().LiveOpsEventsManager().QueryManager(), LiveOpsEventType::SingleIAP, nullptr);
        ChestsShopContent* tab = OpenTabAgain();
        ASSERT_NE(tab, nullptr);
        const bool banner = c.lookB && c.sale;
        EXPECT_EQ(tab->HasSale(), banner);
        EXPECT_EQ(Active(tab->SaleBanner()), banner);
        EXPECT_EQ(view->GetPopup<ShopPopup>()->CurrencyBars()->ShownBar(),
                  banner ? ShopCurrencyBarType::KeysTop : ShopCurrencyBarType::KeysBottom);
        GameObject* anchor = tab->FreeKeysButton()->GetGameObject()->Parent();
        EXPECT_EQ(anchor->Name(), banner ? "FreeKeysTopAnchor" : "FreeKeysAnchor");
        if (banner) {
            EXPECT_FALSE(TextOf(tab->SaleTimer()->GetGameObject()->GetComponent<KorvText>()).empty())
                << "the countdown runs";
            Picture("chest-tab-sale-banner.png");
        }
        CloseAll();
    }
}

}  // namespace
}  // namespace Korv
