#pragma once
// Condenses the store's VIP subscriptions into one flag, IsSubscribed, and
// the few facts the VIP screens need. Kept for the whole run by the server
// owner, in the device's cross-session storage, not in the cloud-saved city.
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class IAPStore;
class IAPSubscription;

template <typename Model>
class StoredFields;

class VIPSubscriptionManager {
public:
    VIPSubscriptionManager(StorageDictionary storage, IAPStore& store);
    VIPSubscriptionManager(const VIPSubscriptionManager&) = delete;
    VIPSubscriptionManager& operator=(const VIPSubscriptionManager&) = delete;
    ~VIPSubscriptionManager();

    bool IsSubscribed() const { return _isSubscribed; }
    bool HasBeenSubscribed() const { return _hasBeenSubscribed; }
    bool SubscriptionHasEnded() const;
    bool SubscriptionEndedPopupShown() const { return _subscriptionEndedPopupShown; }
    bool ShouldShowSubscriptionEndedPopup() const { return SubscriptionHasEnded() && !_subscriptionEndedPopupShown; }
    void HasShownSubscriptionEndedPopup();
    // The latest end among the VIP subscriptions (asked once one has ended).
    DateTime LatestSubscriptionEndTime() const;
    const std::vector<std::shared_ptr<IAPSubscription>>& VIPSubscriptions() const { return _vipSubscriptions; }

    void Serialize() const;
    void Release() {}

    Event<bool> IsSubscribedChangedEvent;
    Event<> VIPSubscriptionChangedEvent;
    Event<> SubscriptionEndedPopupShownChangedEvent;
    Event<IAPSubscription&> SubscriptionOnHoldEvent;

private:
    static const StoredFields<VIPSubscriptionManager>& Fields();
    void Rebuild();
    void CheckStatus();

    StorageDictionary _storage;
    IAPStore* _store;
    std::vector<std::shared_ptr<IAPSubscription>> _vipSubscriptions;
    std::vector<Subscription> _subscriptionHandlers;
    Subscription _initialized;
    Subscription _added;
    bool _isSubscribed = false;
    bool _hasBeenSubscribed = false;
    bool _subscriptionEndedPopupShown = false;
};

}  // namespace Korv
