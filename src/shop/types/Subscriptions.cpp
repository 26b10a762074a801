/*
 * Keeps a record per subscription product and derives from the period end and the hold flag
 * whether it is active. UpdateProduct feeds in what the billing side reports, CheckEnds notices
 * periods that run out between reports, and both go through SetIsSubscribed, which stores,
 * announces and logs a change. The Subscriptions constructor restores the records and Serialize
 * writes them back.
 */
#include "shop/types/Subscriptions.h"

#include "core/storage/KeptAside.h"
#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<IAPSubscription>& IAPSubscription::Fields() {
    static const StoredFields<IAPSubscription> fields{
        Stored("IAPId", &IAPSubscription::_iapId, std::string()),
        Stored("EndDateTime", &IAPSubscription::_endDateTime, DateTime::MinValue),
        Stored("SubscriptionHasEnded", &IAPSubscription::_hasEnded, false),
        Stored("IsSubscribed", &IAPSubscription::_isSubscribed, false),
        Stored("SubscriptionOnHold", &IAPSubscription::_onHold, false),
    };
    return fields;
}

// The stored flag is read first and then checked against the clock, so a period that lapsed since
// the last save is logged as subscription_ended here, before a listener can be attached.
IAPSubscription::IAPSubscription(StorageDictionary storage, Clock clock, Logger logger)
    : _storage(std::move(storage)), _clock(std::move(clock)), _logger(std::move(logger)) {
    Fields().Read(*this, _storage);
    CalculateIsSubscribed();
}

void IAPSubscription::SetIsSubscribed(bool value) {
    if (value == _isSubscribed) return;
    // The flag and its stored copy change before the event, so listeners read the new state.
    _isSubscribed = value;
    _storage.Set("IsSubscribed", value);
    IsSubscribedUpdatedEvent.Fire();
    if (_logger) _logger(value ? "subscription_started" : "subscription_ended", _iapId);
}

void IAPSubscription::SetHasEnded(bool value) {
    if (value == _hasEnded) return;
    _hasEnded = value;
    if (value) SubscriptionEndedEvent.Fire();
}

void IAPSubscription::SetOnHold(bool value) {
    if (value == _onHold) return;
    _onHold = value;
    if (value) SubscriptionOnHoldEvent.Fire(*this);
}

void IAPSubscription::CalculateIsSubscribed() { SetIsSubscribed(_endDateTime > Now() && !_onHold); }

void IAPSubscription::CheckEnd() {
    // Mirrors the strict comparison in CalculateIsSubscribed: at the exact end instant the period
    // is over.
    if (_isSubscribed && Now() >= _endDateTime) CalculateIsSubscribed();
}

// The end date and hold flag must be in place before CalculateIsSubscribed uses them: an end
// tomorrow with a hold gives not subscribed. The hold and ended events fire while IsSubscribed
// still has its earlier value.
void IAPSubscription::Apply(const BillingSubscriptionInfo& info) {
    _endDateTime = info.endDateTime;
    SetOnHold(info.onHold);
    SetHasEnded(info.ended);
    CalculateIsSubscribed();
    SubscriptionDurationUpdatedEvent.Fire(*this);
}

void IAPSubscription::Reset() {
    SetIsSubscribed(false);
    _endDateTime = DateTime::MinValue;
    // Fired even when the flag was already false, so listeners also hear of the cleared end date.
    IsSubscribedUpdatedEvent.Fire();
}

StorageDictionary IAPSubscription::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

Subscriptions::Subscriptions(StorageDictionary storage, IAPSubscription::Clock clock, IAPSubscription::Logger logger)
    : _storage(std::move(storage)), _clock(std::move(clock)), _logger(std::move(logger)) {
    KeptAside::ReadOrKeepAside(_storage, SubscriptionsKey, [&] {
        for (const auto& [id, dict] : _storage.GetDictionary<MapPtr>(SubscriptionsKey))
            _all[id] = std::make_shared<IAPSubscription>(StorageDictionary(dict), _clock, _logger);
    });
}

std::shared_ptr<IAPSubscription> Subscriptions::GetSubscription(const std::string& identifier) const {
    const auto it = _all.find(identifier);
    return it == _all.end() ? nullptr : it->second;
}

void Subscriptions::UpdateProduct(const std::string& identifier, const IStoreBilling* billing) {
    std::shared_ptr<IAPSubscription>& subscription = _all[identifier];
    const bool made = !subscription;
    if (made) {
        subscription = std::make_shared<IAPSubscription>(StorageDictionary(), _clock, _logger);
        subscription->SetIAPId(identifier);
    }
    const auto info = billing ? billing->SubscriptionInfo(identifier) : std::nullopt;
    // Raised before Apply or Reset so that a follower attaching here hears the first state events.
    if (made) SubscriptionAddedEvent.Fire(*subscription);
    if (info)
        subscription->Apply(*info);
    else
        subscription->Reset();
}

void Subscriptions::CheckEnds() {
    for (auto& [id, subscription] : _all) subscription->CheckEnd();
}

StorageDictionary Subscriptions::Serialize() const {
    StorageDictionary map = _storage.GetStorageDict(SubscriptionsKey);
    for (const auto& [id, subscription] : _all) map.Set(id, subscription->Serialize());
    return _storage;
}

}  // namespace Korv
