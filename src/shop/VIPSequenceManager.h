#pragma once
// The entry to the VIP chest celebration that popups reach through their
// view model. Once initialised it owns the scene (VIPSequenceView): shown,
// it holds interstitial ads back; playing, it silences the music; its end
// is raised as VIPSequenceFinishedEvent. Before that (a popup host without
// the game's scene) its animation counts as played, so VIP chests open at
// once. It holds the one chest renderer, which the chests attach to it.
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

class GameObject;
class InterstitialAdsManager;
class TreasureChestRenderer;
class VIPSequenceView;

class VIPSequenceManager : public Component {
public:
    // Once, by the game scene's start-up: builds the scene and the plain
    // background (the chest renderer was initialised when it attached).
    void Initialize(InterstitialAdsManager* interstitialAdsManager);
    InterstitialAdsManager* GetInterstitialAdsManager() const { return _interstitialAdsManager; }

    // The scene stays while any requester shows it (the VIP popup may close
    // under a VIP chest's celebration); towards the ads manager this manager
    // is the one requester.
    void ShowSequence(const void* requester);
    void HideSequence(const void* requester);
    bool IsShowingSequenceFor(const void* requester) const;
    bool IsShowingSequence() const { return !_shownFor.empty(); }
    // The plain VIP background a subscriber's VIP popup stands on.
    void ShowBackground(const void* requester);
    void HideBackground(const void* requester);
    bool IsShowingBackgroundFor(const void* requester) const { return requester && _backgroundFor == requester; }

    // Back to the first frame, standing still.
    void ResetAnimation();
    void PlayAnimation();
    bool HasPlayedAnimation() const;
    void AddLayerToCullingMask(const char* layer);
    void RemoveLayerFromCullingMask(const char* layer);
    VIPSequenceView* GetVIPSequenceView() const { return _view.Get(); }
    GameObject* Background() const { return _background.Get(); }

    Event<> VIPSequenceFinishedEvent;
    TreasureChestRenderer* GetTreasureChestRenderer() const { return _treasureChestRenderer; }
    void SetTreasureChestRenderer(TreasureChestRenderer* renderer) { _treasureChestRenderer = renderer; }

protected:
    void OnDestroy() override;

private:
    InterstitialAdsManager* _interstitialAdsManager = nullptr;
    std::vector<const void*> _shownFor;
    const void* _backgroundFor = nullptr;
    WeakRef<VIPSequenceView> _view;
    WeakRef<GameObject> _background;
    Subscription _viewFinished;
    TreasureChestRenderer* _treasureChestRenderer = nullptr;
};

}  // namespace Korv
