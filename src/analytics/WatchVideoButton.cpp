/*
 * Guards a button's action behind the readiness of a rewarded video and keeps the button's look in
 * step with it. Initialize supplies the manager, the action and the source, while SetParts
 * attaches the spinner look; between Show and Hide two subscriptions refresh that look. A click
 * asks for readiness afresh and either runs the action or requests the message popup.
 */
#include "analytics/WatchVideoButton.h"

#include <utility>

#include "analytics/BaseVideoAdsManager.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "ui/KorvButton.h"
#include "ui/SpinnerButton.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

void WatchVideoButton::Initialize(BaseVideoAdsManager* videoAdsManager, PopupManager* popupManager,
                                  std::function<void()> onClickedCallback, VideoSource source) {
    _videoAdsManager = videoAdsManager;
    _popupManager = popupManager;
    _onClicked = std::move(onClickedCallback);
    _source = source;
}

void WatchVideoButton::SetParts(KorvButton* button, GameObject* defaultIcon, GameObject* spinnerIcon) {
    _button = button;
    SpinnerButton* look = _look.Get();
    // The look component is added on the first call and reused later, so calling again only
    // changes its icons and button.
    if (!look) _look = look = GetGameObject()->AddComponent<SpinnerButton>();
    look->SetIcons(nullptr, defaultIcon, spinnerIcon);
    // The manager and source are read at each question, not copied, so SetParts may come before
    // Initialize. Without a manager the answer is not ready.
    look->WaitFor(button, [this] { return _videoAdsManager && _videoAdsManager->IsVideoReady(_source); });
}

GameObject* WatchVideoButton::DefaultIcon() const {
    SpinnerButton* look = _look.Get();
    return look ? look->DefaultIcon() : nullptr;
}

GameObject* WatchVideoButton::SpinnerIcon() const {
    SpinnerButton* look = _look.Get();
    return look ? look->SpinnerIcon() : nullptr;
}

void WatchVideoButton::Show() {
    // Old subscriptions go first: if the manager or button is now absent, nothing below would
    // replace them.
    Unsubscribe();
    if (_videoAdsManager)
        _availability = _videoAdsManager->VideoReadyChangedEvent.Subscribe([this](bool) { UpdateLook(); });
    if (KorvButton* button = _button.Get())
        _interactable = button->InteractableChangedEvent.Subscribe([this](bool) { UpdateLook(); });
    UpdateLook();
}

void WatchVideoButton::Hide() { Unsubscribe(); }

void WatchVideoButton::Deinitialize() {
    Unsubscribe();
    // From here on a click counts as having no video ready, so the dropped action is not reached.
    _videoAdsManager = nullptr;
    _onClicked = nullptr;
}

void WatchVideoButton::Unsubscribe() {
    _availability.Reset();
    _interactable.Reset();
}

void WatchVideoButton::OnDestroy() { Unsubscribe(); }

void WatchVideoButton::UpdateLook() {
    if (SpinnerButton* look = _look.Get()) look->UpdateLook();
}

void WatchVideoButton::OnClicked() {
    // Asked again at the click, since the button stays tappable while no video is ready.
    if (!_videoAdsManager || !_videoAdsManager->IsVideoReady(_source)) {
        if (_popupManager) {
            auto request = GenericPopupRequest::Create(NotAvailableScreenName);
            request->SetTexts(Localization::Key("please_wait"), Localization::Key("no_video_ad_available"))
                .SetGreenOkButton();
            _popupManager->RequestInActiveSequence(request);
        }
        return;
    }
    if (_onClicked) _onClicked();
}

}  // namespace Korv
