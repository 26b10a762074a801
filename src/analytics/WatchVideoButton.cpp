#include "analytics/WatchVideoButton.h"

#include <utility>

#include "analytics/BaseVideoAdsManager.h"
#include "content/localization/Localization.h"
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
