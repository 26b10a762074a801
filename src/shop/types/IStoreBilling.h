#pragma once
// The platform store as the game's store talks to it: initialise with the
// catalogue's products, start a purchase, confirm a delivered one. Answers
// come back through the listener; a platform store reports every purchase
// it holds unconfirmed again after each initialisation.
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "shop/types/IAPCatalog.h"

namespace Korv {

enum class BillingInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Other };

enum class BillingPurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

struct BillingProductDefinition {
    std::string identifier;
    IAPType type = IAPType::Consumable;
};

struct BillingPurchase {
    std::string productIdentifier;
    std::string transactionId;
    std::string receipt;
    IAPType type = IAPType::Consumable;
};

// What the platform store knows of one subscription.
struct BillingSubscriptionInfo {
    DateTime endDateTime;
    bool onHold = false;
    bool ended = false;
};

class IStoreBillingListener {
public:
    virtual ~IStoreBillingListener() = default;
    virtual void OnBillingInitialized(const std::vector<PlatformProduct>& products) = 0;
    virtual void OnBillingInitializeFailed(BillingInitFailure reason) = 0;
    virtual void OnBillingPurchase(const BillingPurchase& purchase) = 0;
    virtual void OnBillingPurchaseFailed(const std::string& productIdentifier, BillingPurchaseFailure reason) = 0;
    virtual void OnBillingPurchaseDeferred(const std::string& productIdentifier) = 0;
};

class IStoreBilling {
public:
    virtual ~IStoreBilling() = default;
    virtual void Initialize(const std::vector<BillingProductDefinition>& products, IStoreBillingListener* listener) = 0;
    virtual void InitiatePurchase(const std::string& productIdentifier) = 0;
    // The purchase is delivered: the platform store forgets it.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    virtual std::optional<BillingSubscriptionInfo> SubscriptionInfo(const std::string& productIdentifier) const = 0;
};

}  // namespace Korv
