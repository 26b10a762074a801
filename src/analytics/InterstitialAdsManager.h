#pragma once
// Interstitial ads. Until the ads exist none is shown. Parts of the game
// that must not be interrupted (a running tutorial) push a request that
// holds interstitials back until they pop it.
#include <algorithm>
#include <vector>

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

    // One request per requester; pushing twice keeps one.
    void PushDisableInterstitialsRequest(const void* requester) {
        if (std::find(_disableRequests.begin(), _disableRequests.end(), requester) == _disableRequests.end())
            _disableRequests.push_back(requester);
    }
    void PopDisableInterstitialsRequest(const void* requester) {
        _disableRequests.erase(std::remove(_disableRequests.begin(), _disableRequests.end(), requester),
                               _disableRequests.end());
    }
    bool InterstitialsDisabled() const { return !_disableRequests.empty(); }

private:
    std::vector<const void*> _disableRequests;
};

}  // namespace Korv
