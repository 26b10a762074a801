/*
 * Runs the VIP chest celebration for popups by keeping one scene and one plain background, both
 * built by Initialize and hidden until asked for. The scene is held by a list of requesters and
 * goes when the last one leaves; the background belongs to the latest requester alone. The end of
 * the animation travels from the view's event to this manager's own, so listeners need not know
 * the view. The scene and the background are held weakly and checked before they are shown, hidden
 * or played, so those calls leave the screen alone before Initialize.
 */
#include "shop/VIPSequenceManager.h"

#include <algorithm>

#include "analytics/InterstitialAdsManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/VIPSequenceView.h"

namespace Korv {

// A second call while the view lives keeps the built scene and background, but rewinds and hides
// them again and takes the new ads manager.
void VIPSequenceManager::Initialize(InterstitialAdsManager* interstitialAdsManager) {
    _interstitialAdsManager = interstitialAdsManager;
    if (!_view.Get()) {
        VIPSequenceView* view = VIPSequenceView::Create(GetGameObject());
        _view = view;
        // The plain background: the scene's backdrop colour, on the scene's canvas's level.
        GameObject* canvas = UI::Controls::CreateCanvas("VIPBackgroundCanvas", UI::RenderMode::ScreenSpaceOverlay, 9);
        // Parented here so that the background belongs to this manager's object, as the scene's
        // canvas does.
        canvas->SetParent(GetGameObject(), false);
        auto* image = UI::Controls::CreateUIObject("VIPBackground", canvas)->AddComponent<UI::Image>();
        UI::RectTransform::Of(image->GetGameObject())->Stretch();
        image->SetColor(Color(0.18f, 0.08f, 0.3f, 1));
        image->SetRaycastTarget(false);
        _background = canvas;
    }
    _view->Initialize();
    if (GameObject* background = _background.Get()) background->SetActive(false);
    _viewFinished = _view->VIPSequenceFinishedEvent.Subscribe([this] { VIPSequenceFinishedEvent.Fire(); });
}

// A requester is listed once however often it asks, so a single HideSequence from it is enough to
// let go.
void VIPSequenceManager::ShowSequence(const void* requester) {
    if (requester && std::find(_shownFor.begin(), _shownFor.end(), requester) == _shownFor.end())
        _shownFor.push_back(requester);
    if (_interstitialAdsManager) _interstitialAdsManager->PushDisableInterstitialsRequest(this);
    if (VIPSequenceView* view = _view.Get()) view->GetGameObject()->SetActive(true);
}

// If the popup and a chest both show the scene, the popup's call leaves the chest in the list and
// returns early; the chest's call then empties it, lets the ads back and closes the scene.
void VIPSequenceManager::HideSequence(const void* requester) {
    _shownFor.erase(std::remove(_shownFor.begin(), _shownFor.end(), requester), _shownFor.end());
    if (!_shownFor.empty()) return;
    if (_interstitialAdsManager) _interstitialAdsManager->PopDisableInterstitialsRequest(this);
    if (VIPSequenceView* view = _view.Get()) {
        view->GetGameObject()->SetActive(false);
        // Switching the object off does not touch the music, so the view is told separately to
        // bring it back.
        view->OnViewClosed();
    }
}

bool VIPSequenceManager::IsShowingSequenceFor(const void* requester) const {
    return requester && std::find(_shownFor.begin(), _shownFor.end(), requester) != _shownFor.end();
}

void VIPSequenceManager::ShowBackground(const void* requester) {
    _backgroundFor = requester;
    if (GameObject* background = _background.Get()) background->SetActive(true);
}

// A late call from a former owner is ignored: after A shows and then B shows, A's hide changes
// nothing and B's hide switches the background off.
void VIPSequenceManager::HideBackground(const void* requester) {
    if (_backgroundFor != requester) return;
    _backgroundFor = nullptr;
    if (GameObject* background = _background.Get()) background->SetActive(false);
}

void VIPSequenceManager::ResetAnimation() {
    if (VIPSequenceView* view = _view.Get()) view->ResetAnimation();
}

void VIPSequenceManager::PlayAnimation() {
    if (VIPSequenceView* view = _view.Get()) view->PlayAnimation();
}

// With no live view the answer is true, so a caller does not wait for an end event that cannot
// come.
bool VIPSequenceManager::HasPlayedAnimation() const {
    const VIPSequenceView* view = _view.Get();
    return !view || view->HasPlayedAnimation();
}

void VIPSequenceManager::AddLayerToCullingMask(const char* layer) {
    if (VIPSequenceView* view = _view.Get()) view->AddLayerToCullingMask(layer);
}

void VIPSequenceManager::RemoveLayerFromCullingMask(const char* layer) {
    if (VIPSequenceView* view = _view.Get()) view->RemoveLayerFromCullingMask(layer);
}

// The view's subscription is dropped because its callback captures this manager.
void VIPSequenceManager::OnDestroy() {
    // The session's ads manager may already be gone with its session.
    _viewFinished.Reset();
    _interstitialAdsManager = nullptr;
    _shownFor.clear();
}

}  // namespace Korv
