#pragma once
// The game scene's purchase flow for real-money products. Until the store's
// purchase flow exists it only keeps its services; nothing can be bought,
// so it never registers a critical process.
#include "engine/Component.h"

namespace Korv {

class CriticalProcesses;
class GameEventSequenceManager;
class GameStats;
class IAPStore;
class PopupManager;
class ProductConsumers;

class PurchaseHandler : public Component {
public:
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

private:
    IAPStore* _store = nullptr;
    PopupManager* _popupManager = nullptr;
    CriticalProcesses* _criticalProcesses = nullptr;
    GameStats* _gameStats = nullptr;
    GameEventSequenceManager* _gameEventSequenceManager = nullptr;
    ProductConsumers* _productConsumers = nullptr;
};

}  // namespace Korv
