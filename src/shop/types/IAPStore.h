#pragma once
// The game's one door to the platform store, kept for one application run
// on the purchase root: it owns the catalogue, brings the platform store up
// with its products, starts purchases and turns the platform store's
// answers into purchases and events. It grants nothing itself; the purchase
// handler does, and only then does the store confirm to the platform store.
//
// A purchase never reaches the player twice: the handler records each
// transaction it granted here (RecordHandled) in the same save as the grant,
// before the confirmation; a recorded transaction the platform store reports
// again (the game died between the save and the confirmation) is only
// confirmed. Records are dropped after 30 days.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "shop/types/IAPCatalog.h"
#include "shop/types/IStoreBilling.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/Purchase.h"
#include "shop/types/Subscriptions.h"

namespace Korv {

enum class IAPStoreError {
    None = 0,
    ProductsNotLoaded = 1,
    StoreInitializing = 2,
    PurchasingUnavailable = 3,
    NoProductsAvailable = 4,
    AppNotKnown = 5,
    StoreInitializeFailed = 6,
};
const char* IAPStoreErrorName(IAPStoreError error);

enum class IAPStorePurchaseFailedError {
    ProductNull = 0,
    StoreLoadingError = 1,
    StoreNull = 2,
    PurchasingUnavailable = 3,
    ExistingPurchasePending = 4,
    ProductUnavailable = 5,
    SignatureInvalid = 6,
    UserCancelled = 7,
    PaymentDeclined = 8,
    DuplicateTransaction = 9,
    Unknown = 10,
};
const char* IAPStorePurchaseFailedErrorName(IAPStorePurchaseFailedError error);

class IAPStore : private IStoreBillingListener {
public:
    using ProductPtr = std::shared_ptr<Korv5StoreProduct>;
    using StorePurchase = Purchase<Korv5StoreProduct>;
    using PurchasePtr = std::shared_ptr<const StorePurchase>;
    using Predicate = IAPCatalog::Predicate;

    static constexpr const char* CatalogStorageKey = "IAPCatalogStorage";
    static constexpr const char* SubscriptionsKey = "Subscriptions";
    static constexpr const char* HandledTransactionsKey = "HandledTransactions";
    static inline const TimeSpan HandledTransactionKeep = TimeSpan::FromDays(30);

    // What the store needs of its surroundings; every part may be empty.
    struct Host {
        IAPCatalog::Host catalog;
        IStoreWebService* webService = nullptr;
        IStoreBilling* billing = nullptr;
        // Analytics events: (name, parameter name, value) pairs.
        std::function<void(const std::string& event, const std::string& identifier, const std::string& error)> logEvent;
    };

    // Outside a run (tests of other features): no products, no platform store.
    IAPStore();
    IAPStore(StorageDictionary storage, Host host);
    IAPStore(const IAPStore&) = delete;
    IAPStore& operator=(const IAPStore&) = delete;
    ~IAPStore() override;

    // Fetches the server's price points when due, then initialises the
    // platform store; the game calls it once, after construction.
    void LoadProducts(bool forceReload = false);

    IAPStoreError LoadingError() const { return _loadingError; }
    IAPCatalog& Catalog() { return *_catalog; }
    Korv::Subscriptions& Subscriptions() { return *_subscriptions; }

    void InitiatePurchase(const ProductPtr& product);
    void MarkPurchaseAsConsumed(const StorePurchase& purchase);
    // A subscription's state is saved: the platform store may forget its
    // purchase (one left unconfirmed is refunded).
    void ConfirmSubscription(const StorePurchase& purchase);
    std::vector<PurchasePtr> UnconsumedPurchases() const { return _unconsumed; }
    // Records a granted transaction; stored with the next save.
    void RecordHandled(const StorePurchase& purchase);
    bool IsHandled(const std::string& transactionId) const;

    ProductPtr FindProduct(const std::string& identifier) const { return _catalog->FindProduct(identifier); }
    ProductPtr FindProduct(const Predicate& predicate, bool includeUnavailable) const {
        return _catalog->FindProduct(predicate, includeUnavailable);
    }
    std::vector<ProductPtr> GetProducts(const Predicate& predicate, bool includeUnavailable) const {
        return _catalog->GetProducts(predicate, includeUnavailable);
    }

    // A store whose platform store initialised with exactly these products
    // (hand-built by tools and tests); raises InitializedEvent.
    void SetCatalogue(std::vector<ProductPtr> products);

    void Serialize() const;
    void Release();

    Event<> InitializedEvent;
    Event<const PurchasePtr&> PurchaseSuccessEvent;
    Event<const ProductPtr&, IAPStorePurchaseFailedError> PurchaseFailedEvent;
    Event<const ProductPtr&> PurchaseDeferredEvent;

private:
    void OnBillingInitialized(const std::vector<PlatformProduct>& products) override;
    void OnBillingInitializeFailed(BillingInitFailure reason) override;
    void OnBillingPurchase(const BillingPurchase& purchase) override;
    void OnBillingPurchaseFailed(const std::string& productIdentifier, BillingPurchaseFailure reason) override;
    void OnBillingPurchaseDeferred(const std::string& productIdentifier) override;
    ProductPtr FindStoreProduct(const std::string& identifier) const;
    void LogEvent(const std::string& event, const std::string& identifier, const std::string& error = {}) const;
    DateTime UtcNow() const;

    StorageDictionary _storage;
    Host _host;
    std::unique_ptr<IAPCatalog> _catalog;
    std::unique_ptr<Korv::Subscriptions> _subscriptions;
    std::vector<PurchasePtr> _unconsumed;
    IAPStoreError _loadingError = IAPStoreError::ProductsNotLoaded;
};

}  // namespace Korv
