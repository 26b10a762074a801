#pragma once
// The entry to the VIP chest celebration that popups reach through their
// view model. Until the sequence's scene exists it keeps the interstitial
// ads manager it will hold ads back with and whom it shows its sequence
// for; its animation counts as played, so VIP chests open at once. It holds
// the one chest renderer, which the chests attach to it.
#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class InterstitialAdsManager;
class TreasureChestRenderer;

class VIPSequenceManager : public Component {
public:
    void Initialize(InterstitialAdsManager* interstitialAdsManager) { _interstitialAdsManager = interstitialAdsManager; }
    InterstitialAdsManager* GetInterstitialAdsManager() const { return _interstitialAdsManager; }

    void ShowSequence(const void* owner) { _shownFor = owner; }
    void HideSequence(const void* owner) {
        if (_shownFor == owner) _shownFor = nullptr;
    }
    bool IsShowingSequenceFor(const void* owner) const { return owner && _shownFor == owner; }
    // The plain VIP background a subscriber's VIP popup stands on.
    void ShowBackground(const void* owner) { _backgroundFor = owner; }
    void HideBackground(const void* owner) {
        if (_backgroundFor == owner) _backgroundFor = nullptr;
    }
    bool IsShowingBackgroundFor(const void* owner) const { return owner && _backgroundFor == owner; }
    // Back to the first frame, standing still (no scene yet: nothing moves).
    void ResetAnimation() {}
    bool HasPlayedAnimation() const { return true; }
    Event<> VIPSequenceFinishedEvent;
    TreasureChestRenderer* GetTreasureChestRenderer() const { return _treasureChestRenderer; }
    void SetTreasureChestRenderer(TreasureChestRenderer* renderer) { _treasureChestRenderer = renderer; }

private:
    InterstitialAdsManager* _interstitialAdsManager = nullptr;
    const void* _shownFor = nullptr;
    const void* _backgroundFor = nullptr;
    TreasureChestRenderer* _treasureChestRenderer = nullptr;
};

}  // namespace Korv
