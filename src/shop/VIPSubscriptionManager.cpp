/*
 * Boils the store's VIP subscriptions down to a stored flag and reports its changes. Rebuild picks
 * the VIP entries out of the store and listens to each; CheckStatus then compares them with the
 * flag and fires when it flips. The constructor reads the saved flags first, so a change since the
 * last run is noticed at start-up. Changes stay in memory until Serialize writes them back.
 */
#include "shop/VIPSubscriptionManager.h"

#include <algorithm>

#include "core/storage/StoredFields.h"
#include "shop/types/IAPStore.h"
#include "shop/types/StoreProductCategory.h"

namespace Korv {

// One table serves both reading and writing. The strings are the storage keys, so renaming one
// loses the value saved under the old name.
const StoredFields<VIPSubscriptionManager>& VIPSubscriptionManager::Fields() {
    static const StoredFields<VIPSubscriptionManager> fields{
        Stored("IsVIP", &VIPSubscriptionManager::_isSubscribed, false),
        Stored("HasBeenVIP", &VIPSubscriptionManager::_hasBeenSubscribed, false),
        Stored("SubscriptionEndedPopupShown", &VIPSubscriptionManager::_subscriptionEndedPopupShown, false),
    };
    return fields;
}

VIPSubscriptionManager::VIPSubscriptionManager(StorageDictionary storage, IAPStore& store)
    : _storage(std::move(storage)), _store(&store) {
    // Must come before Rebuild, whose CheckStatus compares the store with these flags: a saved
    // true with no active subscription turns false here. No one can be listening yet, so owners
    // read the state after construction.
    Fields().Read(*this, _storage);
    Rebuild();
    // A store that loaded without an error has just been read in full; otherwise the list is built
    // again once the store reports itself initialised.
    if (_store->LoadingError() != IAPStoreError::None)
        _initialized = _store->InitializedEvent.Subscribe([this] { Rebuild(); });
    // A subscription first bought in this run joins the list at once, not
    // only at the next initialisation of the store.
    _added = _store->Subscriptions().SubscriptionAddedEvent.Subscribe([this](IAPSubscription&) { Rebuild(); });
}

VIPSubscriptionManager::~VIPSubscriptionManager() = default;

void VIPSubscriptionManager::Rebuild() {
    // The old handlers go first, since a rebuild meets the same subscriptions again and would
    // otherwise report each change twice.
    _subscriptionHandlers.clear();
    _vipSubscriptions.clear();
    for (const auto& [identifier, subscription] : _store->Subscriptions().AllSubscriptions()) {
        const auto product = _store->FindProduct(identifier);
        // A subscription whose product the store does not know is skipped like one of another
        // category.
        if (!product || product->Category() != StoreProductCategory::VIP) continue;
        _vipSubscriptions.push_back(subscription);
        _subscriptionHandlers.push_back(subscription->IsSubscribedUpdatedEvent.Subscribe([this] {
            // The flag is brought up to date before the event, so listeners read the new
            // IsSubscribed.
            CheckStatus();
            VIPSubscriptionChangedEvent.Fire();
        }));
        _subscriptionHandlers.push_back(
            subscription->SubscriptionEndedEvent.Subscribe([this] { VIPSubscriptionChangedEvent.Fire(); }));
        _subscriptionHandlers.push_back(subscription->SubscriptionOnHoldEvent.Subscribe(
            [this](IAPSubscription& s) { SubscriptionOnHoldEvent.Fire(s); }));
    }
    CheckStatus();
}

// Acts on a flip alone: with two active subscriptions, the end of one leaves the flag true and
// fires nothing here.
void VIPSubscriptionManager::CheckStatus() {
    const bool any = std::any_of(_vipSubscriptions.begin(), _vipSubscriptions.end(),
                                 [](const auto& s) { return s->IsSubscribed(); });
    if (any) {
        if (_isSubscribed) return;
        _isSubscribed = true;
        IsSubscribedChangedEvent.Fire(true);
        // A new subscription clears the mark, so that its own end can be announced again; losing
        // the subscription leaves the mark as it is.
        _subscriptionEndedPopupShown = false;
        _hasBeenSubscribed = true;
        SubscriptionEndedPopupShownChangedEvent.Fire();
    } else if (_isSubscribed) {
        _isSubscribed = false;
        IsSubscribedChangedEvent.Fire(false);
    }
}

bool VIPSubscriptionManager::SubscriptionHasEnded() const {
    return std::any_of(_vipSubscriptions.begin(), _vipSubscriptions.end(),
                       [](const auto& s) { return s->SubscriptionHasEnded(); });
}

// Despite its name this is no query: it marks the popup as shown, and the mark holds until
// CheckStatus sees a new subscription.
void VIPSubscriptionManager::HasShownSubscriptionEndedPopup() {
    _subscriptionEndedPopupShown = true;
    SubscriptionEndedPopupShownChangedEvent.Fire();
}

DateTime VIPSubscriptionManager::LatestSubscriptionEndTime() const {
    // With no VIP subscriptions the result stays at MinValue, so callers should first know that
    // one has ended.
    DateTime latest = DateTime::MinValue;
    for (const auto& s : _vipSubscriptions) latest = std::max(latest, s->EndDateTime());
    return latest;
}

void VIPSubscriptionManager::Serialize() const { Fields().Write(*this, _storage); }

}  // namespace Korv
