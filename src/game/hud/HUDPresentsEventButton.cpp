/*
 * Shows the presents event's button and bar while the event is enabled and takes them away
 * afterwards. State and attention changes both run UpdateContent, which sets timer, mark and
 * picture and asks the region updater to show or hide. On an animated disappearance the button's
 * hide request waits for the tweener to finish, so the handler set up in SetParts completes what
 * UpdateContent began.
 */
#include "game/hud/HUDPresentsEventButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/PresentsEventManager.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

// The addresses of these two constants, not their values, identify the requests. The show call has
// to pass the same constant as the hide call it answers.
const int HUDPresentsEventButton::HideBarRequest = 1;
const int HUDPresentsEventButton::HideButtonRequest = 2;

void HUDPresentsEventButton::SetParts(UI::Image* buttonImage, DateTimeTimerView* timer, GameObject* achievedRoot,
                                      Tweening::Tweener* buttonTweener) {
    _buttonImage = buttonImage;
    _timer = timer;
    _achievedRoot = achievedRoot;
    _buttonTweener = buttonTweener;
    _disappeared.Reset();
    if (buttonTweener)
        _disappeared = buttonTweener->FinishedPlaying.Subscribe([this](Tweening::Tweener*) {
            // The event may have been enabled again by the time the tweener finishes; hiding then
            // would remove a button that should show.
            if (!Enabled() && _hudRegionUpdater)
                _hudRegionUpdater->RequestHide(&HideButtonRequest, HUDRegionType::PresentsEventButton, false);
        });
}

void HUDPresentsEventButton::Initialize(PresentsEventManager* presentsEventManager, PopupManager* popupManager,
                                        HUDRegionUpdater* hudRegionUpdater) {
    _presentsEventManager = presentsEventManager;
    _popupManager = popupManager;
    _hudRegionUpdater = hudRegionUpdater;
    _stateChanged.Reset();
    _attentionChanged.Reset();
    if (_presentsEventManager) {
        _stateChanged = _presentsEventManager->StateChangedEvent.Subscribe(
            [this](PresentsEvent::State, PresentsEvent::State) { UpdateContent(true); });
        _attentionChanged = _presentsEventManager->AttentionRequiredChangedEvent.Subscribe([this](bool) { UpdateContent(true); });
    }
    // The first update is not animated, so a button without an enabled event is hidden at once.
    UpdateContent(false);
}

bool HUDPresentsEventButton::Enabled() const {
    return _presentsEventManager && _presentsEventManager->CurrentPresentsEvent() &&
           _presentsEventManager->CurrentState() == PresentsEvent::State::Enabled;
}

void HUDPresentsEventButton::UpdateContent(bool animate) {
    Tweening::Tweener* tweener = _buttonTweener.Get();
    if (Enabled()) {
        const auto event = _presentsEventManager->CurrentPresentsEvent();
        // A disappearing animation may still be under way, so it is stopped and reset before the
        // button shows again.
        if (tweener) tweener->StopAndReset(false);
        if (_hudRegionUpdater) {
            _hudRegionUpdater->RequestShow(&HideBarRequest);
            _hudRegionUpdater->RequestShow(&HideButtonRequest);
        }
        if (_timer) {
            _timer->GetGameObject()->SetActive(true);
            _timer->StartTimer(event->EndTime(), true);
        }
        if (_achievedRoot) _achievedRoot->SetActive(_presentsEventManager->AttentionRequired());
        if (_buttonImage && event->Assets()) _buttonImage->SetSprite(event->Assets()->HUDImage());
        return;
    }
    if (_timer) {
        _timer->StopTimer();
        _timer->GetGameObject()->SetActive(false);
    }
    if (!_hudRegionUpdater) return;
    _hudRegionUpdater->RequestHide(&HideBarRequest, HUDRegionType::PresentsBar, false);
    // The bar goes at once, but the button stays until its animation ends. Without a tweener no
    // finish event would come, so the button is hidden directly.
    if (animate && tweener) {
        tweener->StopAndReset(false);
        tweener->Play();
    } else {
        _hudRegionUpdater->RequestHide(&HideButtonRequest, HUDRegionType::PresentsEventButton, false);
    }
}

void HUDPresentsEventButton::OnClicked() {
    // Enabled() also makes sure that the manager and its current event exist, which the lines
    // below rely on.
    if (!_popupManager || !Enabled()) return;
    const auto event = _presentsEventManager->CurrentPresentsEvent();
    // Repeated taps do not queue the same popup twice.
    if (!_popupManager->IsPopupRequested(event->GetPopupRequest())) _popupManager->RequestSinglePopup(event->GetPopupRequest());
}

UI::RectTransform* HUDPresentsEventButton::TutorialMaskArea() const { return UI::RectTransform::Of(GetGameObject()); }

void HUDPresentsEventButton::OnDestroy() {
    _stateChanged.Reset();
    _attentionChanged.Reset();
    _disappeared.Reset();
    _presentsEventManager = nullptr;
    Component::OnDestroy();
}

}  // namespace Korv
