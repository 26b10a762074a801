#include "analytics/WatchVideoButton.h"

#include <utility>

#include "analytics/BaseVideoAdsManager.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "ui/KorvButton.h"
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
    _defaultIcon = defaultIcon;
    _spinnerIcon = spinnerIcon;
}

void WatchVideoButton::Show() {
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
    _videoAdsManager = nullptr;
    _onClicked = nullptr;
}

void WatchVideoButton::Unsubscribe() {
    _availability.Reset();
    _interactable.Reset();
}

void WatchVideoButton::OnDestroy() { Unsubscribe(); }

void WatchVideoButton::UpdateLook() {
    const bool ready = _videoAdsManager && _videoAdsManager->IsVideoReady(_source);
    if (GameObject* icon = _defaultIcon.Get()) icon->SetActive(ready);
    if (GameObject* spinner = _spinnerIcon.Get()) spinner->SetActive(!ready);
    // The button stays tappable while it waits, so a tap can explain the wait.
    if (KorvButton* button = _button.Get())
        button->ApplyStyle(ready && button->IsInteractable() ? button->InteractableStyleType()
                                                             : button->UninteractableStyleType());
}

void WatchVideoButton::OnClicked() {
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
