#pragma once
// The game scene's purchase flow for real-money products: it starts the
// purchase with the store behind a loading popup, reports failures in a
// popup, and hands each bought consumable to the first product consumer
// that takes it, behind a success popup. At start it grants what the
// platform store reports as bought but never delivered.
//
// A grant is kept in one save with the purchase's count and the record that
// its transaction was handled, and only then confirmed to the platform
// store: a game that dies before the save grants it at the next start, one
// that dies after it only confirms it then. A consumer that refuses leaves
// the purchase pending and shows the failure popup.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "shop/types/IAPStore.h"

namespace Korv {

class CriticalProcesses;
class GameEventSequenceManager;
class GameStats;
class IProductConsumer;
class IStoreBilling;
class LocalStoreBilling;
class PopupManager;
class PopupRequest;
class ProductConsumers;

class PurchaseHandler : public Component {
public:
    using PurchasePtr = IAPStore::PurchasePtr;
    using Collected = std::function<void(const PurchasePtr&)>;
    using Failed = std::function<void()>;
    static constexpr double ConsumptionRetrytime = 60.0;

    void Initialize(IAPStore* store, PopupManager* popupManager, CriticalProcesses* criticalProcesses,
                    GameStats* gameStats, GameEventSequenceManager* gameEventSequenceManager,
                    ProductConsumers* productConsumers);
    IAPStore* Store() const { return _store; }
    // While this handler lives, the local billing asks the player on the
    // game's payment sheet (a device's own store shows its own: no change).
    void UsePaymentSheet(IStoreBilling* billing);
    // How the whole storage is saved (the storage controller's save unless set).
    void SetSave(std::function<void()> save) { _save = std::move(save); }

    // Either callback may be empty. Both are kept once the purchase starts;
    // every refusal after that runs the failed one.
    void InitiatePurchase(std::shared_ptr<Korv5StoreProduct> product, Collected purchaseCollected,
                          Failed purchaseFailed);
    // The same, with `granted` run once a consumer took the product and
    // before the save that keeps the grant: what it changes is kept in that
    // save, as the grant is.
    void InitiatePurchase(std::shared_ptr<Korv5StoreProduct> product, Collected purchaseCollected,
                          Failed purchaseFailed, Collected granted);
    // A collected callback that does not read the purchase.
    template <typename F>
        requires(std::is_invocable_v<F> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
    void InitiatePurchase(std::shared_ptr<Korv5StoreProduct> product, F purchaseCollected, Failed purchaseFailed) {
        std::function<void()> collected(std::move(purchaseCollected));
        InitiatePurchase(std::move(product),
                         collected ? Collected([collected](const PurchasePtr&) { collected(); }) : Collected(),
                         std::move(purchaseFailed));
    }
    // A bought subscription, before it is saved and confirmed: what it
    // brings goes into that save.
    Event<const PurchasePtr&> SubscriptionPurchasedEvent;
    // Started and not yet answered (bought, failed or deferred).
    bool IsPurchaseInFlight() const { return _awaitingStore; }
    Translation::ILocalizedStringPtr StoreLoadingError() const;

    void OnDestroy() override;

private:
    void OnPurchaseSuccess(const PurchasePtr& purchase);
    void OnPurchaseFailed(const IAPStore::ProductPtr& product, IAPStorePurchaseFailedError error);
    void OnPurchaseDeferred(const IAPStore::ProductPtr& product);
    void ShowSuccessPopup(const PurchasePtr& purchase);
    void Grant(const PurchasePtr& purchase, IProductConsumer* consumer);
    void ShowFailedPopup(Translation::ILocalizedStringPtr reason);
    void CloseLoadingPopup();
    void EndCriticalProcess();
    void TryConsumeUnconsumedPurchases();
    // Whether a store event belongs to the purchase in flight (a purchase
    // re-delivered at start is none of its business).
    bool IsInFlight(const Korv5StoreProduct* product) const;

    void ShowPaymentSheet(const std::string& identifier, const std::string& title, const std::string& price,
                          int renewalDays, std::function<void(bool buy)> answer);

    IAPStore* _store = nullptr;
    LocalStoreBilling* _sheetBilling = nullptr;
    PopupManager* _popupManager = nullptr;
    CriticalProcesses* _criticalProcesses = nullptr;
    GameStats* _gameStats = nullptr;
    GameEventSequenceManager* _gameEventSequenceManager = nullptr;
    ProductConsumers* _productConsumers = nullptr;
    std::function<void()> _save;
    std::shared_ptr<PopupRequest> _purchasePopupRequest;
    std::shared_ptr<Korv5StoreProduct> _inFlight;
    bool _awaitingStore = false;
    bool _critical = false;
    Collected _collected;
    Collected _granted;
    Failed _failed;
    std::vector<Subscription> _subscriptions;
    RoutineHandle _retry;
};

}  // namespace Korv
