#pragma once
// The entry to the VIP chest celebration that popups reach through their
// view model. Until the sequence's scene exists it only keeps the
// interstitial ads manager it will hold ads back with.
#include "engine/Component.h"

namespace Korv {

class InterstitialAdsManager;

class VIPSequenceManager : public Component {
public:
    void Initialize(InterstitialAdsManager* interstitialAdsManager) { _interstitialAdsManager = interstitialAdsManager; }
    InterstitialAdsManager* GetInterstitialAdsManager() const { return _interstitialAdsManager; }

private:
    InterstitialAdsManager* _interstitialAdsManager = nullptr;
};

}  // namespace Korv
