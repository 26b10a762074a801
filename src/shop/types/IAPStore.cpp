/*
 * Runs the purchase flow between the game and the platform store. LoadProducts has the catalogue
 * refresh its price points, then hands the product list to billing, which answers through the
 * OnBilling methods. _loadingError is the shared gate: purchases start, and billing answers find
 * their product, only while it is None. A purchase that is no subscription waits in _unconsumed
 * after PurchaseSuccessEvent until MarkPurchaseAsConsumed confirms it; a subscription skips that
 * list and is confirmed by ConfirmSubscription. Transactions noted by RecordHandled are kept in
 * storage, so one reported again in a later run is confirmed without a second event.
 */
#include "shop/types/IAPStore.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/storage/KeptAside.h"

namespace Korv {

const char* IAPStoreErrorName(IAPStoreError error) {
    switch (error) {
        case IAPStoreError::None: return "None";
        case IAPStoreError::ProductsNotLoaded: return "ProductsNotLoaded";
        case IAPStoreError::StoreInitializing: return "StoreInitializing";
        case IAPStoreError::PurchasingUnavailable: return "PurchasingUnavailable";
        case IAPStoreError::NoProductsAvailable: return "NoProductsAvailable";
        case IAPStoreError::AppNotKnown: return "AppNotKnown";
        case IAPStoreError::StoreInitializeFailed: return "StoreInitializeFailed";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

const char* IAPStorePurchaseFailedErrorName(IAPStorePurchaseFailedError error) {
    switch (error) {
        case IAPStorePurchaseFailedError::ProductNull: return "ProductNull";
        case IAPStorePurchaseFailedError::StoreLoadingError: return "StoreLoadingError";
        case IAPStorePurchaseFailedError::StoreNull: return "StoreNull";
        case IAPStorePurchaseFailedError::PurchasingUnavailable: return "PurchasingUnavailable";
        case IAPStorePurchaseFailedError::ExistingPurchasePending: return "ExistingPurchasePending";
        case IAPStorePurchaseFailedError::ProductUnavailable: return "ProductUnavailable";
        case IAPStorePurchaseFailedError::SignatureInvalid: return "SignatureInvalid";
        case IAPStorePurchaseFailedError::UserCancelled: return "UserCancelled";
        case IAPStorePurchaseFailedError::PaymentDeclined: return "PaymentDeclined";
        case IAPStorePurchaseFailedError::DuplicateTransaction: return "DuplicateTransaction";
        case IAPStorePurchaseFailedError::Unknown: return "Unknown";
    }
    return "Unknown";
}

IAPStore::IAPStore() : IAPStore(StorageDictionary(), Host{}) {}

IAPStore::IAPStore(StorageDictionary storage, Host host) : _storage(std::move(storage)), _host(std::move(host)) {
    _catalog = std::make_unique<IAPCatalog>(
        _storage.GetStorageDict(CatalogStorageKey), _host.webService,
        [](const StorageDictionary& d) { return std::make_shared<Korv5StoreProduct>(d); }, _host.catalog);
    // Both callbacks capture this, so the store must stay at one address while the subscriptions
    // live; the deleted copy operations keep it there.
    _subscriptions = std::make_unique<Korv::Subscriptions>(
        _storage.GetStorageDict(SubscriptionsKey), [this] { return UtcNow(); },
        [this](const std::string& event, const std::string& id) { LogEvent(event, id); });
    _loadingError = IAPStoreError::ProductsNotLoaded;
}

IAPStore::~IAPStore() = default;

// The host's clock wins when there is one. Handled transactions are stamped and aged with this
// same clock, so their ages stay consistent.
DateTime IAPStore::UtcNow() const { return _host.catalog.utcNow ? _host.catalog.utcNow() : DateTime::UtcNow(); }

void IAPStore::LogEvent(const std::string& event, const std::string& identifier, const std::string& error) const {
    if (_host.logEvent) _host.logEvent(event, identifier, error);
}

void IAPStore::LoadProducts(bool forceReload) {
    // Without forceReload a call passes only in the ProductsNotLoaded state. After a failed
    // initialisation the state holds that failure, so a retry has to force the reload.
    if (_loadingError != IAPStoreError::ProductsNotLoaded && !forceReload) return;
    _loadingError = IAPStoreError::ProductsNotLoaded;
    // Billing is started from the callback so that its definitions are taken from the list as it
    // stands after the price points were laid over it. The callback may run before
    // UpdatePricePoints returns, when nothing needs fetching.
    _catalog->UpdatePricePoints([this] {
        _loadingError = IAPStoreError::StoreInitializing;
        if (!_host.billing) return;  // no platform store: it stays initialising
        std::vector<BillingProductDefinition> definitions;
        // Takes the whole list, products marked unavailable included, since the platform's answer
        // is laid over it afterwards.
        for (const ProductPtr& product : _catalog->AllProducts())
            definitions.push_back({product->Identifier(), product->Type()});
        _host.billing->Initialize(definitions, this);
    });
}

void IAPStore::OnBillingInitialized(const std::vector<PlatformProduct>& products) {
    // Live data and subscription states go in before the state turns to None and the event fires,
    // so a listener sees finished products and can start a purchase straight from its handler.
    _catalog->UpdateProducts(products);
    for (const PlatformProduct& product : products)
        if (product.type == "subscription") _subscriptions->UpdateProduct(product.identifier, _host.billing);
    _loadingError = IAPStoreError::None;
    Log::Info("IAPStore Initialized successfully.");
    InitializedEvent.Fire();
}

// Maps the platform's reason to the loading error that later purchase attempts will log.
// InitializedEvent fires here as well, so it means that initialisation is over, not that it
// worked; listeners must read LoadingError to tell.
void IAPStore::OnBillingInitializeFailed(BillingInitFailure reason) {
    switch (reason) {
        case BillingInitFailure::PurchasingUnavailable:
            Log::Warning("Billing disabled!");
            _loadingError = IAPStoreError::PurchasingUnavailable;
            break;
        case BillingInitFailure::NoProductsAvailable:
            Log::Error("No products available for purchase!");
            _loadingError = IAPStoreError::NoProductsAvailable;
            break;
        case BillingInitFailure::AppNotKnown:
            Log::Error("Is your App correctly uploaded on the relevant publisher console?");
            _loadingError = IAPStoreError::AppNotKnown;
            break;
        case BillingInitFailure::Other:
            Log::Error(Fmt("Unknown Store Initialization Failure Reason: {0}", "Other"));
            _loadingError = IAPStoreError::StoreInitializeFailed;
            break;
    }
    InitializedEvent.Fire();
}

void IAPStore::InitiatePurchase(const ProductPtr& product) {
    if (!product) {
        Log::Error("Cannot purchase a product which is null.");
        PurchaseFailedEvent.Fire(nullptr, IAPStorePurchaseFailedError::ProductNull);
        return;
    }
    // Logged ahead of the checks below, so attempts refused for a loading error or missing billing
    // are counted too. The null check has to come first because the identifier is read here.
    LogEvent("iap_payment_initated", product->Identifier());
    if (_loadingError != IAPStoreError::None) {
        Log::Error(std::string("Store wasn't loaded correctly. Loading Error: ") + IAPStoreErrorName(_loadingError));
        PurchaseFailedEvent.Fire(product, IAPStorePurchaseFailedError::StoreLoadingError);
        return;
    }
    // The state can be None without billing after SetCatalogue, so this needs its own check.
    if (!_host.billing) {
        Log::Error("Store Controller unavailable.");
        PurchaseFailedEvent.Fire(product, IAPStorePurchaseFailedError::StoreNull);
        return;
    }
    if (_host.webService) _host.webService->SendPurchaseIntent(product->Identifier());
    Log::Info("Going to start purchase of '" + product->Identifier() + "'.");
    // Nothing is known of the outcome yet; it arrives through OnBillingPurchase,
    // OnBillingPurchaseFailed or OnBillingPurchaseDeferred.
    _host.billing->InitiatePurchase(product->Identifier());
}

IAPStore::ProductPtr IAPStore::FindStoreProduct(const std::string& identifier) const {
    // Until initialisation succeeds the answer is null even for products the catalogue already
    // holds, so callers must handle null.
    if (_loadingError != IAPStoreError::None) return nullptr;
    return _catalog->FindProduct(identifier);
}

void IAPStore::OnBillingPurchase(const BillingPurchase& platform) {
    ProductPtr product = FindStoreProduct(platform.productIdentifier);
    // Returns without confirming, so the platform store still holds the purchase and reports it
    // again after a later initialisation, when the product may be known.
    if (!product) {
        Log::Error("Couldn't find StoreProduct for '" + platform.productIdentifier + "' after purchasing was success!");
        return;
    }
    const bool subscription = platform.type == IAPType::Subscription;
    auto purchase = std::make_shared<const StorePurchase>(product, platform.transactionId, !subscription, platform.receipt);
    if (subscription) {
        // Refreshes the subscription before PurchaseSuccessEvent, so handlers find its new state.
        // It is not added to _unconsumed; ConfirmSubscription finishes it.
        _subscriptions->UpdateProduct(platform.productIdentifier, _host.billing);
        Log::Info("Purchase of subscription " + platform.productIdentifier + " successful!");
    } else {
        // Granted in an earlier run but never confirmed: only confirm it now.
        if (IsHandled(platform.transactionId)) {
            Log::Info("Purchase " + platform.transactionId + " was granted before; confirming it.");
            if (_host.billing) _host.billing->ConfirmPendingPurchase(platform.transactionId);
            return;
        }
        // Catches a transaction reported again in the same run while its grant is still open, for
        // example after a forced reload initialises billing once more. If T1 is already waiting,
        // the second report of T1 adds no entry and fires no event.
        const bool known = std::any_of(_unconsumed.begin(), _unconsumed.end(), [&](const PurchasePtr& p) {
            return p->TransactionId() == platform.transactionId;
        });
        if (known) return;
        // Must come before the event: a handler may call MarkPurchaseAsConsumed at once, and that
        // looks the transaction up in this list.
        _unconsumed.push_back(purchase);
        Log::Info("Purchase of " + platform.productIdentifier + " successful!");
    }
    PurchaseSuccessEvent.Fire(purchase);
}

void IAPStore::OnBillingPurchaseDeferred(const std::string& productIdentifier) {
    Log::Info(Fmt("Purchase Deferred {0}", productIdentifier));
    // No purchase exists yet, so nothing is added to _unconsumed. The product passed on is null
    // when the identifier is unknown or the store is not loaded.
    PurchaseDeferredEvent.Fire(FindStoreProduct(productIdentifier));
}

void IAPStore::OnBillingPurchaseFailed(const std::string& productIdentifier, BillingPurchaseFailure reason) {
    IAPStorePurchaseFailedError error = IAPStorePurchaseFailedError::Unknown;
    switch (reason) {
        case BillingPurchaseFailure::PurchasingUnavailable: error = IAPStorePurchaseFailedError::PurchasingUnavailable; break;
        case BillingPurchaseFailure::ExistingPurchasePending:
            error = IAPStorePurchaseFailedError::ExistingPurchasePending;
            break;
        case BillingPurchaseFailure::ProductUnavailable: error = IAPStorePurchaseFailedError::ProductUnavailable; break;
        case BillingPurchaseFailure::SignatureInvalid: error = IAPStorePurchaseFailedError::SignatureInvalid; break;
        case BillingPurchaseFailure::UserCancelled: error = IAPStorePurchaseFailedError::UserCancelled; break;
        case BillingPurchaseFailure::PaymentDeclined: error = IAPStorePurchaseFailedError::PaymentDeclined; break;
        case BillingPurchaseFailure::DuplicateTransaction:
            error = IAPStorePurchaseFailedError::DuplicateTransaction;
            break;
        case BillingPurchaseFailure::Unknown: error = IAPStorePurchaseFailedError::Unknown; break;
    }
    // A player backing out is no error and stays out of the error log, but PurchaseFailedEvent
    // still fires for it so that waiting listeners are released.
    if (error != IAPStorePurchaseFailedError::UserCancelled)
        Log::Error(Fmt("Failed to purchase {0}: {1}", productIdentifier, IAPStorePurchaseFailedErrorName(error)));
    PurchaseFailedEvent.Fire(FindStoreProduct(productIdentifier), error);
}

void IAPStore::MarkPurchaseAsConsumed(const StorePurchase& purchase) {
    const std::string identifier = purchase.Product() ? purchase.Product()->Identifier() : std::string("null");
    // Matches by transaction id, not by object, so a copy of the purchase works as well.
    const auto it = std::find_if(_unconsumed.begin(), _unconsumed.end(),
                                 [&](const PurchasePtr& p) { return p->TransactionId() == purchase.TransactionId(); });
    // Also the path of a second call for the same transaction: the first one removed the entry, so
    // nothing is confirmed or logged as confirmed twice.
    if (it == _unconsumed.end()) {
        Log::Error(Fmt("Cannot mark Purchase of {0} with TransactionID {1} as consumed: purchase not found in the "
                       "unconsumed list!",
                       identifier, purchase.TransactionId()));
        return;
    }
    _unconsumed.erase(it);
    if (_host.billing) _host.billing->ConfirmPendingPurchase(purchase.TransactionId());
    LogEvent("iap_payment_confirmed", identifier);
}

// Does no lookup in _unconsumed, because OnBillingPurchase never puts subscriptions there. Call it
// once the subscription's state is saved.
void IAPStore::ConfirmSubscription(const StorePurchase& purchase) {
    if (_host.billing) _host.billing->ConfirmPendingPurchase(purchase.TransactionId());
    LogEvent("iap_payment_confirmed", purchase.Product() ? purchase.Product()->Identifier() : std::string("null"));
}

void IAPStore::RecordHandled(const StorePurchase& purchase) {
    StorageDictionary handled = _storage.GetStorageDict(HandledTransactionsKey);
    // The value is the time of the grant, which Serialize uses to expire the record. The write
    // goes through a local dictionary and relies on that sharing its content with _storage.
    handled.Set(purchase.TransactionId(), UtcNow());
}

bool IAPStore::IsHandled(const std::string& transactionId) const {
    if (!_storage.Contains(HandledTransactionsKey)) return false;
    // Stays false unless the read below finds the id, so records that cannot be read count as not
    // handled.
    bool found = false;
    KeptAside::ReadOrKeepAside(_storage, HandledTransactionsKey,
                               [&] { found = _storage.GetStorageDict(HandledTransactionsKey).Contains(transactionId); });
    return found;
}

void IAPStore::SetCatalogue(std::vector<ProductPtr> products) {
    // Skips price points and billing altogether. Setting the state to None is what lets
    // FindStoreProduct return these products.
    _catalog->ReplaceProducts(std::move(products));
    _loadingError = IAPStoreError::None;
    InitializedEvent.Fire();
}

void IAPStore::Serialize() const {
    // Written before the early return below, so subscriptions are stored even when no transaction
    // was ever recorded.
    _storage.Set(SubscriptionsKey, _subscriptions->Serialize());
    // Records older than a platform store keeps a purchase unconfirmed are dropped.
    if (!_storage.Contains(HandledTransactionsKey)) return;
    KeptAside::ReadOrKeepAside(_storage, HandledTransactionsKey, [&] {
        StorageDictionary handled = _storage.GetStorageDict(HandledTransactionsKey);
        const DateTime now = UtcNow();
        // Ids are gathered first and removed after the loop, because removing entries while
        // iterating over the dictionary could invalidate the iteration.
        std::vector<std::string> old;
        for (const auto& [id, value] : *handled.InternalDictionary()) {
            const auto at = handled.GetDateTimeIfPresent(id);
            // An entry without a readable date is dropped too, as its age cannot be told. The
            // limit is exclusive: at exactly 30 days a record is kept, and anything beyond that
            // removes it.
            if (!at || now - *at > HandledTransactionKeep) old.push_back(id);
        }
        for (const std::string& id : old) handled.Remove(id);
    });
}

// Touches the subscriptions alone; purchases still in _unconsumed are neither confirmed nor
// dropped.
void IAPStore::Release() { _subscriptions->Release(); }

}  // namespace Korv
