// The crane-hire popup and the crane offer popup in the popup host, played
// by mouse and through their buttons: hiring, buying the pack on the
// store's payment sheet (the popup locked meanwhile), closing as a refusal,
// and the running offer with its cranes, price and the end of the offer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/CraneManager.h"
#include "content/properties/PropertiesDictionary.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "game/Game.h"
#include "game/Model.h"
#include "platform/LocalStoreBilling.h"
#include "shop/CraneHireBuyPopup.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "shop/CraneOffer.h"
#include "shop/CraneOfferCurrencyProperties.h"
#include "shop/CraneOfferIAPProperties.h"
#include "shop/CraneOfferManager.h"
#include "shop/CraneOfferManagerProperties.h"
#include "shop/CraneOfferPopup.h"
#include "shop/CraneOfferPopupRequest.h"
#include "shop/ProductConsumers.h"
#include "shop/PurchaseHandler.h"
#include "shop/types/IAPStore.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "support/shop/OfferPictureScope.h"
#include "support/storage/TempFolder.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {
namespace {

// Two products of two cranes each, told apart by category: craneBuy is for the crane manager,
// craneOffer for the offers. The different prices, 2.99 and 1.99, show which product a popup
// displays.
const char* const PricePointsText =
    "version = 1\n"
    "c.name = hf.crane_buy_2\nc.dollar = 2.99\nc.available = true\nc.game_category = craneBuy\n"
    "c.properties = game_product_name:crane_buy_2,crane_count:2\n"
    "o.name = hf.crane_offer_2\no.dollar = 1.99\no.available = true\no.game_category = craneOffer\n"
    "o.properties = game_product_name:crane_offer_2,crane_count:2\n";

// Runs the game's model with a store, billing and purchase handler of its own; each Offer call
// adds a crane offer manager. That manager listens to the game's crane manager, as the game's own
// offers do, so one cancelled hire reaches both.
class CranePopupsTest : public Testing::PopupViewTest {
protected:
    CranePopupsTest() {
        Frames(1);
        // Start creates the store and the handler that UseHandler then connects, so the two calls
        // cannot be swapped.
        Start(PricePointsText);
        UseHandler();
    }
    ~CranePopupsTest() override {
        // The popups go first, while the offers, the store and the handler they work with still
        // exist; the members are destroyed only after this body.
        DestroyPopups();
        if (offers) offers->Release();
        // The game's own offers heard the hire popup's closes too.
        G().CraneOfferManager().Release();
        if (handlerObject) GameObject::Destroy(handlerObject);
    }
    Game& G() { return *model->Game(); }
    // The store over its billing with these price points, and its handler.
    void Start(const char* pricePoints) {
        // Kept in a member because the lambda below reads it through this whenever the store asks
        // for its packaged text.
        text = pricePoints;
        billing = std::make_unique<LocalStoreBilling>(folder.Path(), text, [] { return DateTime::UtcNow(); });
        IAPStore::Host host;
        host.billing = billing.get();
        host.catalog.loadPackagedText = [this](const std::string&) { return std::optional<std::string>(text); };
        store = std::make_unique<IAPStore>(StorageDictionary(), host);
        store->LoadProducts();
        // The handler is a component of this object, so the plain pointer to it is invalid once
        // handlerObject is destroyed.
        handlerObject = GameObject::Create("Purchases");
        handler = handlerObject->AddComponent<PurchaseHandler>();
        handler->SetSave([] {});
        viewModel->Provide(handler);
        viewModel->Provide(&G().GameState());
    }
    // One crane offer definition ("type = ...", "cranes = ...", ...), running from now.
    void Offer(const std::vector<std::string>& definition) {
        // One refusal is enough, so the single event fired at the end of Offer starts the offer.
        std::vector<std::string> lines{"craneOfferManager.requiredCloseHireCraneCount = 1",
                                       "craneOfferManager.offerDurationSeconds = 600",
                                       // Started a second ago: this host's trusted clock stands still.
                                       "craneOfferManager.offerDelaySeconds = -1",
                                       "craneOfferManager.offerOrder = [offer]"};
        // "cranes = 4" becomes "offer.cranes = 4", an entry of the section that offerOrder names.
        for (const auto& line : definition) lines.push_back("offer." + line);
        // The former manager is released and destroyed before the dictionary and definitions it
        // was built from are replaced.
        if (offers) offers->Release();
        offers.reset();
        PropertiesDictionary::TryCreate(lines, dictionary);
        iapDefinitions.clear();
        currencyDefinitions.clear();
        // The type has to be the first line and written exactly like this; other text there is
        // taken as a currency offer, and an empty definition makes at(0) throw.
        if (definition.at(0) == "type = craneOfferIAP")
            iapDefinitions.push_back(std::make_shared<CraneOfferIAPProperties>(*dictionary, "offer"));
        else
            currencyDefinitions.push_back(std::make_shared<CraneOfferCurrencyProperties>(*dictionary, "offer"));
        properties.emplace(*dictionary, "craneOfferManager", iapDefinitions, currencyDefinitions);
        // A new storage each time, so the index and the show count begin at 0 and earlier offers
        // of the same test do not use up the allowed shows.
        offers = std::make_unique<CraneOfferManager>(StorageDictionary(), G().CraneManager(), Manager(),
                                                     G().GameRoutineRunner(), *store, *properties);
        viewModel->Provide(offers.get());
        // Fired only after the manager is built, since it has to be listening; the frames after it
        // let the routine announce the offer.
        G().CraneManager().CraneHireCanceledEvent.Fire();
        Frames(2);
    }
    // The store's products go to the cranes, then to the offers.
    struct OffersConsumer : IProductConsumer {
        // The manager is looked up through the test on each call, not stored here: the consumers
        // are set up once, before the first Offer, and each Offer replaces the manager.
        CranePopupsTest* test;
        explicit OffersConsumer(CranePopupsTest* t) : test(t) {}
        bool CanConsumeProduct(const Korv5StoreProduct& p) const override {
            // Without a manager the answer is no. The two methods below use offers unchecked and
            // rely on this having been asked first.
            return test->offers && test->offers->CanConsumeProduct(p);
        }
        Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& p) const override {
            return test->offers->GetConsumeSuccessPopupBodyText(p);
        }
        bool ConsumeProduct(const Korv5StoreProduct& p) override { return test->offers->ConsumeProduct(p); }
    };
    void UseHandler() {
        consumers = std::make_unique<ProductConsumers>(std::vector<IProductConsumer*>{&G().CraneManager(), &forward});
        handler->Initialize(store.get(), &Manager(), nullptr, nullptr, nullptr, consumers.get());
    }
    // Asks for more cranes than there are: the hire popup opens.
    CraneHireBuyPopup* AskForACrane() {
        // Asking for one more than the total opens the popup however many cranes there are, also
        // after a purchase in the same test. The job's outcome lands in costs when it may go on
        // and in cancels when it is given up.
        auto& cranes = G().CraneManager();
        cranes.CheckCraneAvailable([this](Currency cost) { costs.push_back(cost); }, [this] { ++cancels; },
                                   cranes.TotalCraneCount() + 1, nullptr);
        Frames(2);
        return Popup<CraneHireBuyPopup>();
    }
    // The thanks for a purchase: its OK grants it.
    bool PressThanks() {
        for (const auto& r : Manager().OpenedPopupRequests())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r);
                g && g->AnalyticsScreenName() == "purchase_consumed" && g->GreenButton() && g->GreenButton()->Action()) {
                // The function returns right after the action, which may change the opened
                // requests, so the loop does not go on over them.
                g->GreenButton()->Action()();
                Frames(30);
                return true;
            }
        return false;
    }
    std::int64_t Balance(const char* currency) { return G().GameState().Balance()->GetValue(currency); }
    void SetBalance(const char* currency, std::int64_t value) { G().GameState().Balance()->SetValue(currency, value); }
    // The top request is asked for only while a popup is showing.
    bool HireOpen() { return Manager().IsShowingPopup() && std::dynamic_pointer_cast<CraneHireBuyPopupRequest>(
                                                              Manager().TopPopupRequest()); }

    Testing::TempFolder folder;
    std::string text;
    // Declared before the store, which is given a plain pointer to it and is destroyed first.
    std::unique_ptr<LocalStoreBilling> billing;
    std::unique_ptr<IAPStore> store;
    GameObject* handlerObject = nullptr;
    PurchaseHandler* handler = nullptr;
    std::unique_ptr<ProductConsumers> consumers;
    std::unique_ptr<PropertiesDictionary> dictionary;
    std::vector<std::shared_ptr<CraneOfferIAPProperties>> iapDefinitions;
    std::vector<std::shared_ptr<CraneOfferCurrencyProperties>> currencyDefinitions;
    std::optional<CraneOfferManagerProperties> properties;
    std::unique_ptr<CraneOfferManager> offers;
    // One entry for each job allowed to go on: a valid currency when the crane was hired, an
    // invalid one when a bought pack made the hire needless.
    std::vector<Currency> costs;
    int cancels = 0;
    OffersConsumer forward{this};
};

TEST_F(CranePopupsTest, HiringByMouseRunsTheJobWithOneGoldAndCountsNoRefusal) {
    int refusals = 0;
    auto token = G().CraneManager().CraneHireCanceledEvent.Subscribe([&] { ++refusals; });
    CraneHireBuyPopup* popup = AskForACrane();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->HeaderText()->GetText(), "2 cranes");
    EXPECT_EQ(popup->PriceText()->GetText(), "$ 2.99");
    Click(popup->HireButton());
    Frames(30);
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0].ToString(), Currency::GoldCurrency(1).ToString());
    EXPECT_FALSE(HireOpen());
    // The popup closes after a hire too, but that close must not count towards the next offer.
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(cancels, 0);
}

TEST_F(CranePopupsTest, ClosingCountsOneRefusalAndEveryWayOutIsLockedDuringAPurchase) {
    int refusals = 0;
    auto token = G().CraneManager().CraneHireCanceledEvent.Subscribe([&] { ++refusals; });
    std::function<void(bool)> answer;
    // The sheet keeps the callback without calling it, which holds the purchase open until the
    // test answers further down.
    billing->SetPaymentSheet([&](const LocalStoreBilling::SheetRequest&, std::function<void(bool)> a) {
        answer = std::move(a);
    });
    const int total = G().CraneManager().TotalCraneCount();

    CraneHireBuyPopup* popup = AskForACrane();
    ASSERT_NE(popup, nullptr);
    Click(popup->BuyButton());
    Frames(2);
    ASSERT_TRUE(answer) << "the payment sheet asks";
    EXPECT_FALSE(popup->Interactable());
    // While locked: the close button, the background and the back key do nothing.
    popup->OnCloseClicked();
    popup->OnModalBackgroundClicked();
    popup->OnBackButtonPressed();
    Frames(2);
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(cancels, 0) << "the waiting job is not cancelled under the purchase";
    EXPECT_TRUE(popup->IsOpen());

    // The payment succeeds here, but the cranes are granted only by the OK of the thanks popup, so
    // PressThanks has to come before the total is compared.
    answer(true);
    Frames(30);
    ASSERT_TRUE(PressThanks());
    ASSERT_EQ(costs.size(), 1u) << "the bought pack lets the job go on";
    EXPECT_FALSE(costs[0].IsValid()) << "no hire cost";
    EXPECT_EQ(G().CraneManager().TotalCraneCount(), total + 2);
    EXPECT_EQ(refusals, 0);

    // Closing the next one is exactly one refusal.
    popup = AskForACrane();
    // The request is again one above the current total, now total + 3, so the two bought cranes do
    // not satisfy it and the popup opens.
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    popup->OnCloseClicked();
    Frames(30);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(HireOpen());
}

TEST_F(CranePopupsTest, WithoutTheCranePackTheHirePopupShowsNoCranesAndBuysNothing) {
    store->SetCatalogue({});
    CraneHireBuyPopup* popup = AskForACrane();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->HeaderText()->GetText(), "0 cranes");
    EXPECT_EQ(popup->PriceText()->GetText(), "");
    popup->OnBuyIAPClicked();
    // No purchase starts without a product, so the popup must not stay locked: a locked one could
    // be neither closed nor used for hiring.
    EXPECT_TRUE(popup->Interactable());
    popup->OnHireClicked();
    Frames(30);
    EXPECT_EQ(costs.size(), 1u) << "hiring still works";
}

TEST_F(CranePopupsTest, TheOfferPopupShowsItsCranesPriceAndTimerAndDisablesAnUnsellablePrice) {
    // The container for many cranes shows for 4 and not for 3 or 1. The button does not go by the
    // balance alone: with no gold at all, a price of 150 gold keeps it enabled, while 5 silver
    // keys disable it.
    const struct {
        const char *cranes, *price;
        bool many, enabled;
    } cases[] = {
        {"cranes = 4", "price = Gold,150", true, true},
        // Short of gold: the more-cash-or-gold popup sells it.
        {"cranes = 3", "price = Gold,150", false, true},
        // No silver keys, and the more-cash-or-gold popup sells none.
        {"cranes = 1", "price = SilverKey,5", false, false},
    };
    SetBalance("Gold", 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cranes);
        Offer({"type = craneOfferCurrency", c.cranes, c.price});
        ASSERT_TRUE(offers->HasCraneOffer());
        Manager().RequestSinglePopup(std::make_shared<CraneOfferPopupRequest>(offers->CraneOffer()));
        Frames(2);
        CraneOfferPopup* popup = Popup<CraneOfferPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsOpen());
        EXPECT_EQ(popup->ManyCranesContainer()->ActiveSelf(), c.many);
        EXPECT_EQ(popup->BuyButton()->IsInteractable(), c.enabled);
        EXPECT_EQ(popup->BackgroundButton()->IsInteractable(), c.enabled);
        // A currency offer shows its price in the currency view and hides the store's price text;
        // a store offer does the reverse.
        EXPECT_FALSE(popup->IAPPriceText()->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(popup->PriceCurrencyView()->GetGameObject()->ActiveSelf());
        // 600 seconds from a start one second ago leave about 599; the tolerance of 2 covers that
        // and the frames run since.
        EXPECT_NEAR(popup->Timer()->TimeLeftSeconds(), 600.0, 2.0);
        // The popup has to be gone before the next round replaces the offer it shows.
        popup->ForceClose();
        Frames(30);
    }
}

TEST_F(CranePopupsTest, AGoldOfferBoughtByMouseAddsItsCranesAndEndsTheOffer) {
    Offer({"type = craneOfferCurrency", "cranes = 2", "price = Gold,150"});
    // Enough for the price, so the click buys without a detour: 200 - 150 leaves the 50 checked
    // below.
    SetBalance("Gold", 200);
    const int total = G().CraneManager().TotalCraneCount();
    // The delay of -1 puts the start in the past, so the offer is active without any waiting.
    ASSERT_TRUE(offers->CraneOffer()->IsActive());
    Manager().RequestSinglePopup(std::make_shared<CraneOfferPopupRequest>(offers->CraneOffer()));
    Frames(2);
    CraneOfferPopup* popup = Popup<CraneOfferPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CraneCountText()->GetText(), "2 cranes");
    Click(popup->BuyButton());
    Frames(30);
    EXPECT_EQ(Balance("Gold"), 50);
    EXPECT_EQ(G().CraneManager().TotalCraneCount(), total + 2);
    EXPECT_FALSE(offers->HasCraneOffer());
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(CranePopupsTest, AStoreOfferBoughtOnThePaymentSheetClosesThePopupAndEndsTheOffer) {
    Offer({"type = craneOfferIAP", "iap = crane_offer_2"});
    // Scripts the answer to the next purchase, so no payment sheet callback has to be set as in
    // the locking test.
    billing->ScriptNext(LocalStoreBilling::Outcome::Buy);
    const int total = G().CraneManager().TotalCraneCount();
    Manager().RequestSinglePopup(std::make_shared<CraneOfferPopupRequest>(offers->CraneOffer()));
    Frames(2);
    CraneOfferPopup* popup = Popup<CraneOfferPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IAPPriceText()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->IAPPriceText()->GetText(), "$ 1.99");
    EXPECT_FALSE(popup->PriceCurrencyView()->GetGameObject()->ActiveSelf());
    popup->OnItemClicked();
    Frames(60);
    // The thanks popup's OK hands the product to the consumers. Its category is craneOffer, so
    // OffersConsumer passes it to the offers, which add the cranes and end the offer.
    ASSERT_TRUE(PressThanks());
    EXPECT_EQ(G().CraneManager().TotalCraneCount(), total + 2);
    EXPECT_FALSE(offers->HasCraneOffer());
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(CranePopupsTest, OpeningTheOfferPopupAfterTheOfferEndedClosesItAtOnce) {
    Offer({"type = craneOfferIAP", "iap = crane_offer_2"});
    // The shared pointer outlasts the end of the offer, so a popup can still be requested for an
    // offer that is no longer running.
    auto offer = offers->CraneOffer();
    offer->EndOffer();
    LogCapture capture;
    Manager().RequestSinglePopup(std::make_shared<CraneOfferPopupRequest>(offer));
    Frames(30);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "There is no crane offer active, so the crane offer popup can't be opened."));
    CraneOfferPopup* popup = Popup<CraneOfferPopup>();
    // The popup object is still found after it has closed, so IsOpen and the host tell the result,
    // not the pointer.
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(Manager().IsShowingPopup());
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

// The pictures in docs/offers/, made on request (HF_OFFER_PICTURES names the
// folder): the hire popup and a gold offer, in English, German and Arabic
// (each language in a fresh scene, as a language change restarts the game).
class CranePopupPicturesTest : public CranePopupsTest, public ::testing::WithParamInterface<const char*> {};

// Runs once for each language listed at the end. The picture scope is created before the first
// popup, so both popups are built while it is in effect.
TEST_P(CranePopupPicturesTest, BothPopups) {
    const char* folder = Testing::OfferPictureScope::Folder();
    if (!folder) GTEST_SKIP() << "pictures only on request";
    Testing::OfferPictureScope pictures(folder, GetParam());
    CraneHireBuyPopup* hire = AskForACrane();
    ASSERT_NE(hire, nullptr);
    Frames(40);
    EXPECT_NE(SavePicture(pictures.Name("offers-crane-hire")), nullptr);
    // Closed before Offer builds its manager, so this refusal is not counted by the new offers.
    hire->OnCloseClicked();
    Frames(40);
    Offer({"type = craneOfferCurrency", "cranes = 4", "price = Gold,150"});
    Manager().RequestSinglePopup(std::make_shared<CraneOfferPopupRequest>(offers->CraneOffer()));
    Frames(40);
    EXPECT_NE(SavePicture(pictures.Name("offers-crane-offer")), nullptr);
    Popup<CraneOfferPopup>()->ForceClose();
    Frames(40);
}

// Each value makes a separate run with a fixture of its own and reaches the test through GetParam.
INSTANTIATE_TEST_SUITE_P(Languages, CranePopupPicturesTest, ::testing::Values("English", "German", "Arabic"));

}  // namespace
}  // namespace Korv
