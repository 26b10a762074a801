// The flying start deal's popup: the pack's gold and cash, its price beside
// the dearer pack's worth, the time left while the deal runs, and Buy on the
// store's payment sheet, after which it closes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/services/AntiCheatDateTime.h"
#include "engine/GameObject.h"
#include "game/Game.h"
#include "game/Model.h"
#include "platform/LocalStoreBilling.h"
#include "shop/FlyingStartDealManager.h"
#include "shop/FlyingStartDealPopup.h"
#include "shop/FlyingStartDealPopupRequest.h"
#include "shop/ProductConsumers.h"
#include "shop/PurchaseHandler.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"
#include "support/popups/PopupViewFixture.h"
#include "support/shop/OfferPictureScope.h"
#include "support/storage/TempFolder.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

// Runs the popup against a real store and purchase handler, with local billing below them and a
// stub deal in the manager's place. The price text feeds both billing and the store's catalogue;
// the two products the store loads from it go into the stub. A purchase then travels from the Buy
// click through the handler to the stub's ConsumeProduct, with the thanks popup's button action
// run on the way. Popup, request and consumers share the one stub, so a test steers all of them by
// setting its fields.
const char* const PricePointsText =
    "version = 1\n"
    "d.name = hf.flying_start_deal\nd.dollar = 1.99\nd.available = true\nd.game_category = flyingStartDeal\n"
    "d.gold_value = 500\nd.cash_value = 50000\nd.properties = game_product_name:flying_start_deal\n"
    "a.name = hf.flying_start_deal_alternative\na.dollar = 9.99\na.available = false\n"
    "a.game_category = flyingStartDeal\na.gold_value = 500\na.cash_value = 50000\n"
    "a.properties = game_product_name:flying_start_deal_alternative\n";

// A deal the test switches on and off, granting what is bought.
struct TestDeal : FlyingStartDealManager {
    bool IsActive() const override { return active; }
    std::shared_ptr<const Korv5StoreProduct> StoreProduct() const override { return product; }
    DateTime ExpireTime() const override { return expire; }
    std::shared_ptr<const Korv5StoreProduct> AlternativeStoreProduct() const override { return alternative; }
    bool CanConsumeProduct(const Korv5StoreProduct& p) const override {
        return p.Category() == StoreProductCategory::FlyingStartDeal;
    }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return Translation::Localization::Literal("thanks");
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override {
        active = false;
        ++bought;
        return true;
    }
    bool active = true;
    std::shared_ptr<const Korv5StoreProduct> product;
    std::shared_ptr<const Korv5StoreProduct> alternative;
    // Set when the fixture is built, so by the time the popup draws a little of the 42 minutes is
    // gone and the timer reads 41m and some seconds.
    DateTime expire = AntiCheatDateTime::UtcNow() + TimeSpan::FromMinutes(42);
    int bought = 0;
};

class FlyingStartDealPopupTest : public Testing::PopupViewTest {
protected:
    FlyingStartDealPopupTest() {
        Frames(1);
        billing = std::make_unique<LocalStoreBilling>(folder.Path(), PricePointsText, [] { return DateTime::UtcNow(); });
        IAPStore::Host host;
        // The store's host gets a bare pointer; billing is declared before store, so it is
        // destroyed after it.
        host.billing = billing.get();
        host.catalog.loadPackagedText = [](const std::string&) {
            return std::optional<std::string>(PricePointsText);
        };
        store = std::make_unique<IAPStore>(StorageDictionary(), host);
        // The lookups below search what this loads, so it has to come first.
        store->LoadProducts();
        deal.product = store->FindProduct("hf.flying_start_deal");
        // The dearer pack is marked as not available, yet it is still looked up by name, since the
        // popup needs its price.
        deal.alternative = store->FindProduct("hf.flying_start_deal_alternative");
        handlerObject = GameObject::Create("Purchases");
        handler = handlerObject->AddComponent<PurchaseHandler>();
        handler->SetSave([] {});
        handler->Initialize(store.get(), &Manager(), nullptr, nullptr, nullptr, &consumers);
        viewModel->Provide(handler);
        // The base type is spelled out because deduction from &deal would give TestDeal, not the
        // type the deal is provided as.
        viewModel->Provide<FlyingStartDealManager>(&deal);
    }
    ~FlyingStartDealPopupTest() override {
        // Popups go first, while the deal they were opened with still exists; the members are
        // destroyed only after this body ends.
        DestroyPopups();
        GameObject::Destroy(handlerObject);
    }
    FlyingStartDealPopup* OpenPopup() {
        Manager().RequestSinglePopup(std::make_shared<FlyingStartDealPopupRequest>(&deal));
        Frames(2);
        return Popup<FlyingStartDealPopup>();
    }

    Testing::TempFolder folder;
    std::unique_ptr<LocalStoreBilling> billing;
    std::unique_ptr<IAPStore> store;
    TestDeal deal;
    // Takes the address of deal, which is therefore declared above it.
    ProductConsumers consumers{{&deal}};
    GameObject* handlerObject = nullptr;
    PurchaseHandler* handler = nullptr;
};

TEST_F(FlyingStartDealPopupTest, ShowsThePackAndItsTimeAndIsBoughtOnThePaymentSheet) {
    FlyingStartDealPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->GoldAmountText()->GetText(), "500");
    EXPECT_EQ(popup->CashAmountText()->GetText(), "50,000");
    EXPECT_EQ(popup->BuyButtonText()->GetText(), "$ 1.99");
    EXPECT_NE(popup->TotalValueText()->GetText().find("9.99"), std::string::npos) << "the dearer pack's worth";
    EXPECT_TRUE(popup->TimerRoot()->ActiveSelf());
    // rfind from position 0 tests for a prefix, leaving the seconds free to vary.
    EXPECT_EQ(popup->TimerText()->GetText().rfind("41m", 0), 0u) << popup->TimerText()->GetText();

    // The answer is set before the click, so the payment finds it waiting.
    billing->ScriptNext(LocalStoreBilling::Outcome::Buy);
    Click(popup->BuyButton());
    Frames(30);
    bool thanked = false;
    for (const auto& r : Manager().OpenedPopupRequests())
        if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r); g && g->GreenButton() && g->GreenButton()->Action()) {
            g->GreenButton()->Action()();
            thanked = true;
            // Leaves the loop at once, as the action may close a popup and so change the list
            // being walked.
            break;
        }
    ASSERT_TRUE(thanked);
    Frames(30);
    EXPECT_EQ(deal.bought, 1);
    EXPECT_FALSE(popup->IsOpen()) << "the bought deal's popup closes";
}

TEST_F(FlyingStartDealPopupTest, TheTimerHidesOnceTheDealEndsAndAnEndedDealIsNotShown) {
    FlyingStartDealPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    deal.active = false;
    // The stub raises no event when active changes, so the popup has to notice the end itself
    // while frames run.
    Frames(70);
    EXPECT_FALSE(popup->TimerRoot()->ActiveSelf());
    popup->ForceClose();
    Frames(30);
    EXPECT_FALSE(FlyingStartDealPopupRequest(&deal).IsValid());
    // Running again, so the missing product is the one reason left for the request to be invalid.
    deal.active = true;
    deal.product = nullptr;
    EXPECT_FALSE(FlyingStartDealPopupRequest(&deal).IsValid()) << "no product, no popup";
}

// The pictures in docs/offers/, made on request (HF_OFFER_PICTURES names the
// folder), each language in a fresh scene.
class FlyingStartDealPicturesTest : public FlyingStartDealPopupTest,
                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(FlyingStartDealPicturesTest, ThePopup) {
    const char* folder = Testing::OfferPictureScope::Folder();
    if (!folder) GTEST_SKIP() << "pictures only on request";
    // Set up before the popup opens, so its texts are made in the language of this run.
    Testing::OfferPictureScope pictures(folder, GetParam());
    ASSERT_NE(OpenPopup(), nullptr);
    Frames(40);
    EXPECT_NE(SavePicture(pictures.Name("offers-flying-start")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, FlyingStartDealPicturesTest, ::testing::Values("English", "German", "Arabic"));

}  // namespace
}  // namespace Korv
