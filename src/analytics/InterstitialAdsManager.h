#pragma once
// Interstitial ads. Until the ads exist none is shown.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class AdProviderPool;
class CriticalProcesses;
class GameState;
class IAPStore;
class InterstitialAdsProperties;
class IslandsManager;
class PopupManager;

class InterstitialAdsManager : public UntouchedEntry,
                               public Givens<GameState, PopupManager, IslandsManager, AdProviderPool,
                                             CriticalProcesses, IAPStore, InterstitialAdsProperties> {
public:
    InterstitialAdsManager(StorageDictionary storage, GameState& gameState, PopupManager& popupManager,
                           IslandsManager& islandsManager, AdProviderPool& adProviderPool,
                           CriticalProcesses& criticalProcesses, IAPStore& iapStore,
                           InterstitialAdsProperties& properties)
        : UntouchedEntry(std::move(storage)),
          Givens(gameState, popupManager, islandsManager, adProviderPool, criticalProcesses, iapStore, properties) {}
};

}  // namespace Korv
