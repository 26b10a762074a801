#pragma once
// The game scene's purchase flow for real-money products. The store is a
// stand-in, so a purchase waits until someone (a test, a tool) says how it
// ended; a bought product goes to the first product consumer that takes it.
// Nothing in play can be bought, so it never registers a critical process.
#include <functional>
#include <memory>

#include "engine/Component.h"

namespace Korv {

class CriticalProcesses;
class GameEventSequenceManager;
class GameStats;
class IAPStore;
class Korv5StoreProduct;
class PopupManager;
class ProductConsumers;

class PurchaseHandler : public Component {
public:
    using Callback = std::function<void()>;

    void Initialize(IAPStore* store, PopupManager* popupManager, CriticalProcesses* criticalProcesses,
                    GameStats* gameStats, GameEventSequenceManager* gameEventSequenceManager,
                    ProductConsumers* productConsumers) {
        _store = store;
        _popupManager = popupManager;
        _criticalProcesses = criticalProcesses;
        _gameStats = gameStats;
        _gameEventSequenceManager = gameEventSequenceManager;
        _productConsumers = productConsumers;
    }
    IAPStore* Store() const { return _store; }

    // Starts buying; a purchase still waiting is replaced.
    void InitiatePurchase(std::shared_ptr<Korv5StoreProduct> product, Callback purchaseCollected,
                          Callback purchaseFailed);
    const std::shared_ptr<Korv5StoreProduct>& PendingProduct() const { return _pending; }
    // How the store answered: bought products are consumed, then the
    // collected callback runs; otherwise (or when no consumer takes it) the
    // failed one.
    void CompletePendingPurchase(bool bought);

private:
    IAPStore* _store = nullptr;
    PopupManager* _popupManager = nullptr;
    CriticalProcesses* _criticalProcesses = nullptr;
    GameStats* _gameStats = nullptr;
    GameEventSequenceManager* _gameEventSequenceManager = nullptr;
    ProductConsumers* _productConsumers = nullptr;
    std::shared_ptr<Korv5StoreProduct> _pending;
    Callback _collected;
    Callback _failed;
};

}  // namespace Korv
