#pragma once
// The entry to the VIP chest celebration that popups reach through their
// view model. Until the sequence's scene exists it keeps the interstitial
// ads manager it will hold ads back with and whom it shows its sequence
// for; its animation counts as played, so VIP chests open at once.
#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class InterstitialAdsManager;

class VIPSequenceManager : public Component {
public:
    void Initialize(InterstitialAdsManager* interstitialAdsManager) { _interstitialAdsManager = interstitialAdsManager; }
    InterstitialAdsManager* GetInterstitialAdsManager() const { return _interstitialAdsManager; }

    void ShowSequence(const void* owner) { _shownFor = owner; }
    void HideSequence(const void* owner) {
        if (_shownFor == owner) _shownFor = nullptr;
    }
    bool IsShowingSequenceFor(const void* owner) const { return owner && _shownFor == owner; }
    bool HasPlayedAnimation() const { return true; }
    Event<> VIPSequenceFinishedEvent;

private:
    InterstitialAdsManager* _interstitialAdsManager = nullptr;
    const void* _shownFor = nullptr;
};

}  // namespace Korv
