// The store, the local billing and the purchase handler together: purchases
// bought, failed, deferred, reported twice, re-delivered after a restart,
// and a game that dies at each step of a purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Log.h"
#include "core/FileSystem.h"
#include "core/services/StorageController.h"
#include "economy/GameStats.h"
#include "engine/GameObject.h"
#include "platform/LocalStoreBilling.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/ProductConsumers.h"
#include "shop/PurchaseHandler.h"
#include "shop/types/IAPStore.h"
#include "support/engine/EngineTestSupport.h"
#include "support/storage/TempFolder.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "content/localization/Localization.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv {
namespace {

using Translation::Localization;

// Two gold packs, a pack without gold and a subscription. The pack without gold is there to be
// refused by GoldConsumer, and the subscription's category is one that consumer does not take.
const char* const PricePointsText =
    "version = 1\n"
    "g1.name = hf.gold_1\ng1.dollar = 1.99\ng1.available = true\ng1.game_category = shop\ng1.gold_value = 40\n"
    "g2.name = hf.gold_2\ng2.dollar = 4.99\ng2.available = true\ng2.game_category = shop\ng2.gold_value = 110\n"
    "e.name = hf.empty\ne.dollar = 0.99\ne.available = true\ne.game_category = shop\n"
    "v.name = hf.vip_monthly\nv.dollar = 6.99\nv.available = true\nv.type = subscription\nv.game_category = vip\n";

// Grants gold into the session's save; a pack without gold is refused.
class GoldConsumer : public IProductConsumer {
public:
    // The dictionary is a handle on shared data: what is written through this copy shows up in the
    // session's root, where Gold() reads it and Save() writes it out.
    explicit GoldConsumer(StorageDictionary save) : _save(std::move(save)) {}
    bool CanConsumeProduct(const Korv5StoreProduct& p) const override { return p.Category() == StoreProductCategory::Shop; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return withPopup ? Localization::Literal("gold!") : nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct& p) override {
        const std::int64_t amount = p.CurrencyAmount(CurrencyType::Gold);
        // The refusal comes before any write, so a refused pack leaves the save as it was.
        if (amount == 0) return false;
        _save.Set("Gold", _save.Get<std::int64_t>("Gold", 0) + amount);
        if (onGrant) onGrant();
        return true;
    }
    bool withPopup = true;
    std::function<void()> onGrant;

private:
    StorageDictionary _save;
};

// Thrown out of Save to act as the death of the process. The exception skips the steps that would
// have followed the save, such as the confirmation to the billing.
struct Crash {};

// What survives the game: the save last written, and the billing's own file.
struct Device {
    Testing::TempFolder folder;
    std::string disk;  // the save file's text; empty: no save yet
    DateTime now = DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc);
};

// One run of the game on a device.
class Session {
public:
    explicit Session(Device& device, bool withHandler = true, std::string pricePointsText = PricePointsText)
        : _device(device),
          pricePoints(std::move(pricePointsText)),
          root(Load(device.disk)),
          billing(device.folder.Path(), pricePoints, [&device] { return device.now; }),
          store(root.GetStorageDict("PurchaseRoot"), Host()),
          stats(root.GetStorageDict("Stats")),
          consumer(root.GetStorageDict("Game")),
          consumers({&consumer}) {
        // Loading comes before the handler exists, so purchases the billing delivers again at this
        // point gather in the store's unconsumed list. The handler takes them up from there when
        // it is initialised.
        store.LoadProducts();
        // Without a handler, a test can look at what the store holds and attach one later.
        if (!withHandler) return;
        object = GameObject::Create("Purchases");
        handler = object->AddComponent<PurchaseHandler>();
        // The save function is set before Initialize, because Initialize can at once pick up
        // purchases left from an earlier run.
        handler->SetSave([this] { Save(); });
        handler->Initialize(&store, &popups, nullptr, &stats, nullptr, &consumers);
    }
    ~Session() {
        // The handler holds pointers to members of this session, so it is destroyed before they
        // are. A test that destroys the object itself must set the pointer to null to avoid a
        // second destruction here.
        if (object) GameObject::Destroy(object);
    }

    // Called while the store is being constructed, so it may rely on just the members declared
    // before the store, such as billing and pricePoints. Both the billing and the catalogue get
    // the same text, which keeps their product identifiers in step.
    IAPStore::Host Host() {
        IAPStore::Host host;
        host.billing = &billing;
        host.catalog.loadPackagedText = [this](const std::string&) { return std::optional<std::string>(pricePoints); };
        host.catalog.utcNow = [this] { return _device.now; };
        return host;
    }
    static StorageDictionary Load(const std::string& text) {
        StorageDictionary d;
        // No text means no save yet, and the session then starts from an empty dictionary.
        if (!text.empty()) StorageController::StringToStorage(text, d);
        return d;
    }
    void Save() {
        // Dies before the disk changes: gold already granted in memory is lost with the session.
        if (crashBeforeSave) throw Crash{};
        // Stats and store keep state in their own objects and must be put into the root before it
        // becomes text. The gold needs no such step, as the consumer writes straight into the
        // root's data.
        root.Set("Stats", stats.Serialize());
        store.Serialize();
        _device.disk = StorageController::StorageToString(root);
        // Dies after the disk has changed: the grant is saved, but control does not return to the
        // code that would confirm the purchase.
        if (crashAfterSave) throw Crash{};
    }

    std::int64_t Gold() { return root.GetStorageDict("Game").Get<std::int64_t>("Gold", 0); }
    std::shared_ptr<GenericPopupRequest> Top(const std::string& name) {
        // The cast passes over popups of other types, such as the payment sheet, which have no
        // name to compare in this way.
        for (const auto& r : popups.OpenedPopupRequests())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r); g && g->AnalyticsScreenName() == name) return g;
        return nullptr;
    }
    // Presses a popup's OK button, as the player does.
    void PressOk(const std::string& name) {
        // The shared pointer keeps the popup alive while its action runs and may open or close
        // others.
        auto popup = Top(name);
        ASSERT_NE(popup, nullptr) << name;
        // The action runs before the popup closes. If a simulated crash is thrown from the save
        // inside it, the closing is skipped too.
        if (popup->GreenButton() && popup->GreenButton()->Action()) popup->GreenButton()->Action()();
        popups.ClosePopup(popup, true);
    }
    void Buy(const std::string& id) {
        // The two counters record which callback ran and how often, so a callback run twice shows
        // as well as a missing one.
        handler->InitiatePurchase(store.FindProduct(id), [this](const IAPStore::PurchasePtr&) { ++collected; },
                                  [this] { ++failed; });
    }

    // Members are constructed in this order, and the later ones use the earlier: billing needs the
    // price points, store needs root and billing, consumers needs consumer. Moving one up can hand
    // an unconstructed object to another.
    Device& _device;
    std::string pricePoints;
    StorageDictionary root;
    LocalStoreBilling billing;
    IAPStore store;
    GameStats stats;
    GoldConsumer consumer;
    ProductConsumers consumers;
    PopupManager popups;
    GameObject* object = nullptr;
    PurchaseHandler* handler = nullptr;
    bool crashBeforeSave = false;
    bool crashAfterSave = false;
    int collected = 0;
    int failed = 0;
};

class StorePurchaseTest : public Testing::EngineTest {};

TEST_F(StorePurchaseTest, ABoughtPackIsGrantedOnceWhenThePlayerConfirms) {
    Device device;
    Session s(device);
    ASSERT_EQ(s.store.LoadingError(), IAPStoreError::None);
    // Scripts the outcome in advance, so the purchase is already reported when Buy returns and the
    // popups can be checked at once.
    s.billing.ScriptNext(LocalStoreBilling::Outcome::Buy);
    s.Buy("hf.gold_2");
    EXPECT_EQ(s.Gold(), 0) << "granted only when the success popup is confirmed";
    ASSERT_NE(s.Top("purchase_consumed"), nullptr);
    EXPECT_EQ(s.Top("purchase_loading"), nullptr) << "the loading popup closed";
    s.PressOk("purchase_consumed");
    EXPECT_EQ(s.Gold(), 110);
    EXPECT_EQ(s.collected, 1);
    EXPECT_EQ(s.stats.NumberOfIAPsConsumed().Value(), 1);
    // The money counted is the dollar price of the pack, added when the grant succeeds.
    EXPECT_EQ(s.stats.AmountOfMoneySpent().Value(), Decimal::Parse("4.99"));
    ASSERT_EQ(s.billing.Records().size(), 1u);
    EXPECT_TRUE(s.billing.Records()[0].confirmed);
    EXPECT_TRUE(s.store.UnconsumedPurchases().empty());
}

TEST_F(StorePurchaseTest, ThePaymentSheetOpensOverTheLoadingPopupAndItsAnswerEndsThePurchase) {
    Device device;
    Session s(device);
    // From here on the handler asks the player through a popup, so no outcome has to be scripted.
    s.handler->UsePaymentSheet(&s.billing);
    // Returns the sheet only if the loading popup is open and the last opened popup is a sheet.
    // Otherwise it returns null, and the assertions at the callers stop the test.
    const auto sheetOnTop = [&]() -> std::shared_ptr<PaymentSheetPopupRequest> {
        const auto& open = s.popups.OpenedPopupRequests();
        if (open.size() < 2 || !s.Top("purchase_loading")) return nullptr;
        return std::dynamic_pointer_cast<PaymentSheetPopupRequest>(open.back());
    };

    // Cancelled: the loading popup goes, the failure shows, nothing is recorded.
    s.Buy("hf.gold_2");
    auto sheet = sheetOnTop();
    ASSERT_NE(sheet, nullptr) << "the sheet above the loading popup";
    EXPECT_EQ(sheet->GetSheet().formattedPrice, "$ 4.99");
    // Named by what it grants in the player's language (the shipped texts),
    // not by the billing's English title ("110 gold"), and said once.
    ASSERT_NE(sheet->GetSheet().product, nullptr);
    // The name already says what the pack grants, so the separate contents text stays empty.
    EXPECT_EQ(sheet->GetSheet().contents, nullptr);
    // The sheet was opened before the language changes. Its text is translated when asked for, so
    // the same sheet now answers in Arabic.
    Testing::UseShippedLocalization("Arabic");
    const std::string arabic = sheet->GetSheet().product->Translate();
    EXPECT_NE(arabic.find("ذهب"), std::string::npos) << arabic;
    // The language is shared beyond this session, so it is set back for the checks and tests that
    // follow.
    Testing::UseShippedLocalization("English");
    EXPECT_EQ(sheet->GetSheet().renewalDays, 0);
    s.popups.ClosePopup(sheet, true);
    sheet->Answer(false);
    sheet->Answer(true);  // a second answer is not heard
    EXPECT_EQ(s.failed, 1);
    EXPECT_EQ(s.Top("purchase_loading"), nullptr);
    EXPECT_NE(s.Top("purchase_failed"), nullptr);
    EXPECT_TRUE(s.billing.Records().empty());
    // The refusal has to clear this state, or the second purchase of the same pack below could not
    // start.
    EXPECT_FALSE(s.handler->IsPurchaseInFlight());
    s.popups.ClosePopup(s.Top("purchase_failed"), true);

    // Bought: the success popup follows and the gold arrives on its OK.
    s.Buy("hf.gold_2");
    sheet = sheetOnTop();
    ASSERT_NE(sheet, nullptr);
    s.popups.ClosePopup(sheet, true);
    sheet->Answer(true);
    EXPECT_EQ(s.Top("purchase_loading"), nullptr);
    s.PressOk("purchase_consumed");
    EXPECT_EQ(s.Gold(), 110);
    EXPECT_EQ(s.collected, 1);

    // A subscription's sheet says how often it renews.
    s.Buy("hf.vip_monthly");
    sheet = sheetOnTop();
    ASSERT_NE(sheet, nullptr);
    // The renewal period is 30 days for this product, while the gold pack above gives 0 because it
    // does not renew.
    EXPECT_EQ(sheet->GetSheet().renewalDays, 30);
    EXPECT_EQ(sheet->GetSheet().contents, nullptr) << "it grants no currencies";
    s.popups.ClosePopup(sheet, true);
    sheet->Answer(false);

    // The scene ends while a sheet is open: that purchase ends as cancelled,
    // and without its handler the billing has no one to ask.
    s.Buy("hf.gold_1");
    ASSERT_NE(sheetOnTop(), nullptr);
    // Destroys the handler with its sheet still unanswered, then clears the session's pointer so
    // that its destructor does not destroy the object again.
    GameObject::Destroy(s.object);
    s.object = nullptr;
    Frames(1);
    std::optional<IAPStorePurchaseFailedError> seen;
    auto token = s.store.PurchaseFailedEvent.Subscribe([&](const IAPStore::ProductPtr&, IAPStorePurchaseFailedError e) { seen = e; });
    // Goes straight to the store, since the handler is gone. The failure is reported within this
    // call instead of leaving the purchase waiting for an answer.
    s.store.InitiatePurchase(s.store.FindProduct("hf.gold_1"));
    EXPECT_EQ(seen, IAPStorePurchaseFailedError::PurchasingUnavailable);
}

// The billing's titles are the price points' English descriptions ("VIP for
// a month", "chest silver"): a product that grants no currencies is named on
// the sheet by its own texts, here the shipped price points and Arabic.
TEST_F(StorePurchaseTest, EveryShippedProductIsNamedOnTheSheetInThePlayersLanguage) {
    Device device;
    // The handler flag is spelled out just to reach the third argument, which replaces the small
    // test list with the shipped price points.
    Session s(device, true, FileSystem::ReadFile(std::string(HF_DATA_DIR) + "/defaultpricepoints-android.txt"));
    s.handler->UsePaymentSheet(&s.billing);
    Testing::UseShippedLocalization("Arabic");
    // The product and a word of its Arabic name.
    const std::map<std::string, std::string> named = {
        {"com.harborfell.vip_monthly", "شهر"},
        {"com.harborfell.vip_yearly", "سنة"},
        {"com.harborfell.30d_temporary_gold_subscription", "ذهب"},
        {"com.harborfell.chest_silver", "صندوق فضي"},
        {"com.harborfell.sale_landmark_chest_platinum", "صندوق بلاتيني"},
        {"com.harborfell.crane_buy_2", "رافعتان"},  // by its crane count, in Arabic's dual
        {"com.harborfell.gold_2", "ذهب"},
    };
    const auto arabicLetters = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) {
            // The cast matters where char is signed: 0xD8 would then read as -40 and miss the
            // range.
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0xD8 && byte <= 0xDB;  // lead bytes of the Arabic block
        });
    };
    std::size_t seen = 0;
    // The predicate accepts each product and false leaves out unavailable ones, so the loop covers
    // what is on sale.
    for (const auto& product : s.store.GetProducts([](const Korv5StoreProduct&) { return true; }, false)) {
        SCOPED_TRACE(product->Identifier());
        s.Buy(product->Identifier());
        const auto& open = s.popups.OpenedPopupRequests();
        ASSERT_FALSE(open.empty());
        const auto sheet = std::dynamic_pointer_cast<PaymentSheetPopupRequest>(open.back());
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(sheet->GetSheet().product, nullptr);
        const std::string name = sheet->GetSheet().product->Translate();
        // The description is the English title from the price points. A name equal to it would
        // mean the sheet fell back on that text.
        EXPECT_NE(name, product->Description());
        EXPECT_TRUE(arabicLetters(name)) << name;
        if (const auto word = named.find(product->Identifier()); word != named.end()) {
            EXPECT_NE(name.find(word->second), std::string::npos) << name;
            ++seen;
        }
        // Each sheet is refused and both popups are closed, so the next product starts from the
        // same state and nothing is bought.
        s.popups.ClosePopup(sheet, true);
        sheet->Answer(false);
        s.popups.ClosePopup(s.Top("purchase_failed"), true);
        // An assertion and not a mere expectation, since a purchase still in flight would spoil
        // the checks of the products after it.
        ASSERT_FALSE(s.handler->IsPurchaseInFlight());
    }
    // Without this count, an identifier in the map that is not on sale would be passed over
    // without notice.
    EXPECT_EQ(seen, named.size()) << "each named product is on sale";
    Testing::UseShippedLocalization("English");
    // The handler lets the billing go while it still stands.
    GameObject::Destroy(s.object);
    s.object = nullptr;
    Frames(1);
}

TEST_F(StorePurchaseTest, EachFailureShowsThePopupAndCallsTheFailedCallback) {
    struct Case {
        LocalStoreBilling::Outcome outcome;
        BillingPurchaseFailure reason;
        IAPStorePurchaseFailedError expected;
        bool loggedAsError;
    };
    using O = LocalStoreBilling::Outcome;
    using R = BillingPurchaseFailure;
    using E = IAPStorePurchaseFailedError;
    // The reason matters in the Fail rows. Cancel and Decline are given Unknown and still map to
    // their own errors. A cancellation is the player's choice, so it is the one row not logged as
    // an error.
    const Case cases[] = {
        {O::Cancel, R::Unknown, E::UserCancelled, false},
        {O::Decline, R::Unknown, E::PaymentDeclined, true},
        {O::Fail, R::SignatureInvalid, E::SignatureInvalid, true},
        {O::Fail, R::PurchasingUnavailable, E::PurchasingUnavailable, true},
        {O::Fail, R::DuplicateTransaction, E::DuplicateTransaction, true},
        {O::Fail, R::Unknown, E::Unknown, true},
    };
    for (const Case& c : cases) {
        // A new device for each case, so no billing record from one failure can influence the
        // next.
        Device device;
        Session s(device);
        std::optional<E> seen;
        auto token = s.store.PurchaseFailedEvent.Subscribe([&](const IAPStore::ProductPtr&, E e) { seen = e; });
        LogCapture log;
        s.billing.ScriptNext(c.outcome, c.reason);
        s.Buy("hf.gold_1");
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(s.failed, 1);
        EXPECT_NE(s.Top("purchase_failed"), nullptr);
        EXPECT_EQ(s.Top("purchase_loading"), nullptr);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Failed to purchase hf.gold_1"), c.loggedAsError);
        EXPECT_FALSE(s.handler->IsPurchaseInFlight()) << "another purchase may start";
        EXPECT_EQ(s.Gold(), 0);
    }
}

TEST_F(StorePurchaseTest, RefusalsBeforeTheStartCallTheFailedCallback) {
    Device device;
    Session s(device);
    // A deferred purchase neither succeeds nor fails yet: no callback runs, and the billing keeps
    // it waiting for approval.
    s.billing.ScriptNext(LocalStoreBilling::Outcome::Defer);
    s.Buy("hf.gold_1");
    EXPECT_EQ(s.Top("purchase_loading"), nullptr) << "a deferred purchase closes the loading popup";
    EXPECT_EQ(s.failed, 0);
    LogCapture log;
    s.Buy("hf.gold_2");
    EXPECT_EQ(s.failed, 1) << "the platform store refuses while one waits for approval";
    EXPECT_NE(s.Top("purchase_failed"), nullptr);
    // Passes null for the collected callback and counts failures by hand. Together with the
    // refused approval on the next line it raises the count by one, from 1 to 2.
    s.handler->InitiatePurchase(s.store.FindProduct("hf.gold_1"), nullptr, [&] { ++s.failed; });
    s.billing.CompleteDeferred(false);
    EXPECT_EQ(s.failed, 2);
    EXPECT_EQ(s.Gold(), 0);

}

TEST_F(StorePurchaseTest, ADeferredPurchaseApprovedLaterIsGranted) {
    Device device;
    Session s(device);
    s.billing.ScriptNext(LocalStoreBilling::Outcome::Defer);
    s.Buy("hf.gold_1");
    // The approval arrives after Buy has returned. It still leads to the same success popup, and
    // the gold still waits for the player's OK.
    s.billing.CompleteDeferred(true);
    s.PressOk("purchase_consumed");
    EXPECT_EQ(s.Gold(), 40);
}

TEST_F(StorePurchaseTest, TheSameTransactionReportedTwiceIsGrantedOnce) {
    Device device;
    Session s(device);
    int successes = 0;
    auto token = s.store.PurchaseSuccessEvent.Subscribe([&](const IAPStore::PurchasePtr&) { ++successes; });
    s.billing.ScriptNext(LocalStoreBilling::Outcome::Buy);
    s.Buy("hf.gold_1");
    // The success popup is still open, so the transaction is unconfirmed and the billing reports
    // it again. The store has to recognise it: neither a second event nor a second list entry may
    // follow.
    s.billing.RedeliverUnconfirmed();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(s.store.UnconsumedPurchases().size(), 1u);
    s.PressOk("purchase_consumed");
    EXPECT_EQ(s.Top("purchase_consumed"), nullptr) << "one success popup";
    EXPECT_EQ(s.Gold(), 40);

    LogCapture log;
    // The purchase left the list when its popup was confirmed, so marking it once more finds
    // nothing. That is logged and the gold stays as it was.
    s.store.MarkPurchaseAsConsumed(IAPStore::StorePurchase(s.store.FindProduct("hf.gold_1"), "local-1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "purchase not found in the unconsumed list!"));
}

TEST_F(StorePurchaseTest, ARefusedGrantStaysPendingAndShowsTheFailure) {
    Device device;
    {
        Session s(device);
        s.billing.ScriptNext(LocalStoreBilling::Outcome::Buy);
        // This pack has no gold value, so the consumer returns false when the player presses OK.
        s.Buy("hf.empty");
        s.PressOk("purchase_consumed");
        EXPECT_EQ(s.failed, 1);
        EXPECT_NE(s.Top("purchase_failed"), nullptr);
        EXPECT_EQ(s.stats.NumberOfIAPsConsumed().Value(), 0) << "not counted";
        // An unconfirmed record is one the billing delivers again at a later start, so the paid
        // purchase is not lost with the refusal.
        EXPECT_FALSE(s.billing.Records()[0].confirmed) << "not confirmed";
        EXPECT_EQ(s.store.UnconsumedPurchases().size(), 1u);
    }
}

TEST_F(StorePurchaseTest, ASubscriptionRunsTheCollectedCallbackAtOnceAndIsConfirmedOnceSaved) {
    Device device;
    Session s(device);
    s.billing.ScriptNext(LocalStoreBilling::Outcome::Buy);
    // No success popup stands between purchase and result here: the state is set, saved and
    // confirmed within this call.
    s.Buy("hf.vip_monthly");
    EXPECT_EQ(s.collected, 1);
    EXPECT_EQ(s.Top("purchase_consumed"), nullptr);
    EXPECT_TRUE(s.store.UnconsumedPurchases().empty());
    auto subscription = s.store.Subscriptions().GetSubscription("hf.vip_monthly");
    ASSERT_NE(subscription, nullptr);
    EXPECT_TRUE(subscription->IsSubscribed());
    // The period is counted on the device's clock, which the test moves by hand further down.
    EXPECT_EQ(subscription->EndDateTime(), device.now + TimeSpan::FromDays(30));
    // Confirmed once its state is saved, so the platform store keeps it.
    ASSERT_EQ(s.billing.Records().size(), 1u);
    EXPECT_TRUE(s.billing.Records()[0].confirmed);
    // Reads the text on the device's disk and not the running session, so it fails if the
    // subscription lived in memory alone.
    Subscriptions saved(Session::Load(device.disk).GetStorageDict("PurchaseRoot").GetStorageDict("Subscriptions"),
                        [&] { return device.now; }, nullptr);
    ASSERT_NE(saved.GetSubscription("hf.vip_monthly"), nullptr) << "saved before the confirmation";
    EXPECT_TRUE(saved.GetSubscription("hf.vip_monthly")->IsSubscribed());

    // It renews on the device clock until cancelled.
    device.now = device.now + TimeSpan::FromDays(31);
    s.store.Subscriptions().UpdateProduct("hf.vip_monthly", &s.billing);
    EXPECT_TRUE(subscription->IsSubscribed());
    s.billing.CancelSubscription("hf.vip_monthly");
    // The clock now stands 61 days after the purchase. The subscription was cancelled before this,
    // so no further renewal follows and the check for ends closes it.
    device.now = device.now + TimeSpan::FromDays(30);
    s.store.Subscriptions().CheckEnds();
    EXPECT_FALSE(subscription->IsSubscribed());
}

TEST_F(StorePurchaseTest, AStoredSubscriptionWhoseEndHasPassedIsNotSubscribed) {
    Device device;
    StorageDictionary storage;
    // The nested dictionaries are created on access and share their data with storage, so what is
    // set on this handle is what the constructor below reads.
    StorageDictionary one = storage.GetStorageDict("Subscriptions").GetStorageDict("hf.vip_monthly");
    one.Set("IAPId", "hf.vip_monthly");
    one.Set("IsSubscribed", true);
    // The stored flag says subscribed while the end lies an hour in the past. The end date has to
    // win over the flag.
    one.Set("EndDateTime", device.now - TimeSpan::FromHours(1));
    Subscriptions subscriptions(storage, [&] { return device.now; }, nullptr);
    EXPECT_FALSE(subscriptions.GetSubscription("hf.vip_monthly")->IsSubscribed());
}

TEST_F(StorePurchaseTest, AFailedInitialisationStillRaisesInitializedAndRefusesPurchases) {
    struct Case {
        BillingInitFailure reason;
        IAPStoreError error;
    };
    const Case cases[] = {
        {BillingInitFailure::PurchasingUnavailable, IAPStoreError::PurchasingUnavailable},
        {BillingInitFailure::NoProductsAvailable, IAPStoreError::NoProductsAvailable},
        {BillingInitFailure::AppNotKnown, IAPStoreError::AppNotKnown},
        {BillingInitFailure::Other, IAPStoreError::StoreInitializeFailed},
    };
    for (const Case& c : cases) {
        Device device;
        StorageDictionary root;
        LocalStoreBilling billing(device.folder.Path(), PricePointsText, [&] { return device.now; });
        // Must be set before LoadProducts, which is where the initialisation runs.
        billing.FailNextInitialization(c.reason);
        IAPStore::Host host;
        host.billing = &billing;
        host.catalog.loadPackagedText = [](const std::string&) { return std::optional<std::string>(PricePointsText); };
        std::vector<std::string> events;
        host.logEvent = [&](const std::string& e, const std::string&, const std::string&) { events.push_back(e); };
        IAPStore store(root, host);
        int initialized = 0;
        // Subscribed before loading, because the event is raised during LoadProducts and a later
        // subscriber would miss it.
        auto token = store.InitializedEvent.Subscribe([&] { ++initialized; });
        store.LoadProducts();
        EXPECT_EQ(initialized, 1);
        EXPECT_EQ(store.LoadingError(), c.error);
        std::optional<IAPStorePurchaseFailedError> seen;
        auto failed = store.PurchaseFailedEvent.Subscribe(
            [&](const IAPStore::ProductPtr&, IAPStorePurchaseFailedError e) { seen = e; });
        // The product is found although the billing failed, since the catalogue is filled from the
        // packaged text.
        store.InitiatePurchase(store.FindProduct("hf.gold_1"));
        EXPECT_EQ(seen, IAPStorePurchaseFailedError::StoreLoadingError);
        // The attempt is logged even though it is refused. The name is compared letter for letter,
        // so it must match the one the store sends.
        EXPECT_EQ(events, std::vector<std::string>{"iap_payment_initated"});
        // The store turns the purchase down by itself, so the billing gets no record of it.
        EXPECT_TRUE(billing.Records().empty());
    }
}

// The game dies at a step of a gold-pack purchase; the next run on the
// same device ends with the gold granted once, the billing record
// confirmed and the money counted once.
TEST_F(StorePurchaseTest, AGameThatDiesAtAnyStepOfAPurchaseGrantsItOnce) {
    // Reported dies before the player's OK. Granted has the gold in memory but not on disk. Saved
    // has it on disk while the billing is still unconfirmed. Confirmed runs to the end and serves
    // as the normal case.
    enum class Step { Reported, Granted, Saved, Confirmed };
    for (Step step : {Step::Reported, Step::Granted, Step::Saved, Step::Confirmed}) {
        Device device;
        {
            Session s(device);
            s.Save();  // a save from before the purchase
            s.billing.ScriptNext(LocalStoreBilling::Outcome::Buy);
            s.Buy("hf.gold_2");
            // The flags are set after Buy, so just the saves that follow the player's OK can
            // throw.
            s.crashBeforeSave = step == Step::Granted;
            s.crashAfterSave = step == Step::Saved;
            // At Reported the OK is not pressed at all, so the session ends with the popup still
            // open.
            if (step != Step::Reported) {
                try {
                    s.PressOk("purchase_consumed");
                } catch (const Crash&) {
                }
            }
            // Dropped here, as a crash leaves it: nothing more is saved.
        }
        Session next(device);
        // Whether a popup appears depends on the step. After Reported and Granted the disk holds
        // no gold, so the purchase is offered again and 110 is granted. After Saved the gold is
        // already in the save and must not be added a second time.
        if (next.Top("purchase_consumed")) next.PressOk("purchase_consumed");
        EXPECT_EQ(next.Gold(), 110) << static_cast<int>(step);
        EXPECT_EQ(next.stats.NumberOfIAPsConsumed().Value(), 1) << static_cast<int>(step);
        EXPECT_EQ(next.stats.AmountOfMoneySpent().Value(), Decimal::Parse("4.99"));
        ASSERT_EQ(next.billing.Records().size(), 1u);
        // Also true after Saved: the next run has to confirm a purchase whose grant it finds in
        // the save.
        EXPECT_TRUE(next.billing.Records()[0].confirmed) << static_cast<int>(step);
        EXPECT_TRUE(next.store.UnconsumedPurchases().empty());

        // And a third run has nothing left to deliver.
        Session third(device);
        EXPECT_EQ(third.Top("purchase_consumed"), nullptr);
        EXPECT_EQ(third.Gold(), 110);
    }
}

TEST_F(StorePurchaseTest, PurchasesLeftAtStartWaitWhileAPopupIsOpen) {
    Device device;
    {
        Session s(device);
        s.billing.ScriptNext(LocalStoreBilling::Outcome::Buy);
        s.Buy("hf.gold_1");
        s.billing.ScriptNext(LocalStoreBilling::Outcome::Buy);
        // Bought while the success popup of the first pack is still unanswered. Neither is
        // confirmed, so both remain in the billing's file when the session ends.
        s.handler->InitiatePurchase(s.store.FindProduct("hf.gold_2"), nullptr, nullptr);
    }
    // Without a handler yet the store holds both; a popup is open when it starts.
    Session s(device, false);
    ASSERT_EQ(s.store.UnconsumedPurchases().size(), 2u);
    auto blocking = GenericPopupRequest::Create("blocking");
    // Opened before the handler starts, so that Initialize finds a popup in the way and puts off
    // the purchases.
    s.popups.RequestSinglePopup(blocking);
    s.object = GameObject::Create("Purchases");
    s.handler = s.object->AddComponent<PurchaseHandler>();
    s.handler->SetSave([&] { s.Save(); });
    s.handler->Initialize(&s.store, &s.popups, nullptr, &s.stats, nullptr, &s.consumers);
    EXPECT_EQ(s.Top("purchase_consumed"), nullptr);
    s.popups.ClosePopup(blocking, true);
    // Ten frames of 5 seconds make 50 seconds. Closing the blocking popup alone does not bring up
    // the purchases, as the handler waits for its next try.
    Frames(10, 5.0);
    EXPECT_EQ(s.Top("purchase_consumed"), nullptr) << "before 60 s";
    // Three more frames bring the total to 65 seconds, past the 60 second mark.
    Frames(3, 5.0);
    ASSERT_NE(s.Top("purchase_consumed"), nullptr);
    // Each press confirms one purchase. The second can only succeed if the next success popup
    // opened when the first one closed. 40 and 110 gold then add up to 150.
    s.PressOk("purchase_consumed");
    s.PressOk("purchase_consumed");
    EXPECT_EQ(s.Gold(), 150);
}

}  // namespace
}  // namespace Korv
