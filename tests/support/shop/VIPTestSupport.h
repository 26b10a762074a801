#pragma once
// A VIP state as the game holds it, for the tests of its readers: a store
// with the monthly VIP product, a platform store whose subscription the test
// starts or ends, the subscription manager and the VIP manager over them,
// and the balancing switch that offers VIP. A trial is started on the
// manager itself (StartTrial).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/FeatureFlagProperties.h"
#include "content/properties/PropertiesDictionary.h"
#include "core/Decimal.h"
#include "shop/VIPSubscriptionManager.h"
#include "shop/types/IAPStore.h"
#include "shop/types/VIPGameManager.h"

namespace Korv::Testing {

// Only what the subscriptions read of a platform store.
class SubscriptionBilling : public IStoreBilling {
public:
    void Initialize(const std::vector<BillingProductDefinition>&, IStoreBillingListener*) override {}
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const std::string& transactionId) override { confirmed.push_back(transactionId); }
    std::optional<BillingSubscriptionInfo> SubscriptionInfo(const std::string& id) const override {
        const auto it = info.find(id);
        if (it == info.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, BillingSubscriptionInfo> info;
    std::vector<std::string> confirmed;
};

class VIPState {
public:
    static constexpr const char* MonthlyProduct = "vip_monthly";

    VIPState() {
        auto monthly = std::make_shared<Korv5StoreProduct>(MonthlyProduct, Decimal::One, "$ 1.00");
        monthly->SetCategory(StoreProductCategory::VIP);
        store.SetCatalogue({monthly});
        SetFeatureSwitch(false);
        subscriptions = std::make_unique<VIPSubscriptionManager>(StorageDictionary(), store);
        manager = std::make_unique<VIPGameManager>(StorageDictionary(), subscriptions.get(), &*flags);
    }

    // The platform store reports the monthly subscription running (ending
    // in a year) or ended (a day ago).
    void SetSubscribed(bool subscribed) {
        const DateTime now = DateTime::UtcNow();
        billing.info[MonthlyProduct] = subscribed ? BillingSubscriptionInfo{now + TimeSpan::FromDays(365), false, false}
                                                  : BillingSubscriptionInfo{now - TimeSpan::FromDays(1), false, true};
        store.Subscriptions().UpdateProduct(MonthlyProduct, &billing);
    }
    // The balancing's "featureFlags.vipEnabled", read again in place.
    void SetFeatureSwitch(bool on) {
        PropertiesDictionary::TryCreate({std::string("featureFlags.vipEnabled = ") + (on ? "true" : "false")},
                                        dictionary);
        flags.emplace(*dictionary, "featureFlags");
    }

    Korv::VIPGameManager& Manager() { return *manager; }

    IAPStore store;
    SubscriptionBilling billing;
    std::unique_ptr<PropertiesDictionary> dictionary;
    std::optional<FeatureFlagProperties> flags;
    std::unique_ptr<VIPSubscriptionManager> subscriptions;
    std::unique_ptr<Korv::VIPGameManager> manager;
};

}  // namespace Korv::Testing
