#pragma once
// The state of each subscription product (IAPSubscription: the core
// already has a Subscription, the handle of an event subscription), kept on the purchase root under
// "Subscriptions". IsSubscribed follows the end of the current period and
// the on-hold flag; the owner calls CheckEnds on its clock, which stands in
// for a routine waiting until the period's end.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "shop/types/IStoreBilling.h"

namespace Korv {

template <typename Model>
class StoredFields;

class IAPSubscription {
public:
    using Clock = std::function<DateTime()>;
    using Logger = std::function<void(const std::string& event, const std::string& identifier)>;

    IAPSubscription(StorageDictionary storage, Clock clock, Logger logger);

    const std::string& IAPId() const { return _iapId; }
    bool IsSubscribed() const { return _isSubscribed; }
    DateTime EndDateTime() const { return _endDateTime; }
    bool SubscriptionHasEnded() const { return _hasEnded; }
    bool SubscriptionOnHold() const { return _onHold; }

    void SetIAPId(std::string id) { _iapId = std::move(id); }
    // Applies what the platform store knows now, then raises SubscriptionDurationUpdatedEvent.
    void Apply(const BillingSubscriptionInfo& info);
    // Forgets the period (platform data unreadable).
    void Reset();
    void CalculateIsSubscribed();
    // The period's end has passed while subscribed: determine the state again.
    void CheckEnd();
    StorageDictionary Serialize() const;

    Event<> IsSubscribedUpdatedEvent;
    Event<> SubscriptionEndedEvent;
    Event<IAPSubscription&> SubscriptionOnHoldEvent;
    Event<IAPSubscription&> SubscriptionDurationUpdatedEvent;

private:
    static const StoredFields<IAPSubscription>& Fields();
    void SetIsSubscribed(bool value);
    void SetHasEnded(bool value);
    void SetOnHold(bool value);
    DateTime Now() const { return _clock ? _clock() : DateTime::UtcNow(); }

    StorageDictionary _storage;
    Clock _clock;
    Logger _logger;
    std::string _iapId;
    DateTime _endDateTime = DateTime::MinValue;
    bool _hasEnded = false;
    bool _isSubscribed = false;
    bool _onHold = false;
};

class Subscriptions {
public:
    static constexpr const char* SubscriptionsKey = "Subscriptions";
    static constexpr bool SubscriptionsSupported = true;

    Subscriptions(StorageDictionary storage, IAPSubscription::Clock clock, IAPSubscription::Logger logger);

    const std::map<std::string, std::shared_ptr<IAPSubscription>>& AllSubscriptions() const { return _all; }
    std::shared_ptr<IAPSubscription> GetSubscription(const std::string& identifier) const;
    // A subscription product the platform store reports: its record is made
    // when missing, and its state read again.
    void UpdateProduct(const std::string& identifier, const IStoreBilling* billing);
    void CheckEnds();
    void Release() {}
    StorageDictionary Serialize() const;

    // Raised when a subscription is first made (its holders may follow it).
    Event<IAPSubscription&> SubscriptionAddedEvent;

private:
    StorageDictionary _storage;
    IAPSubscription::Clock _clock;
    IAPSubscription::Logger _logger;
    std::map<std::string, std::shared_ptr<IAPSubscription>> _all;
};

}  // namespace Korv
