/*
 * Answers video requests from settings held in memory. ShowAd either calls back at once or queues
 * the callback, and CompletePending later answers that queue from its oldest entry.
 * ShowAdWithConfirmation puts a popup in front and, once the player agrees, goes through the same
 * ShowAd.
 */
#include "analytics/BaseVideoAdsManager.h"

#include <utility>

#include "content/localization/Localization.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

bool BaseVideoAdsManager::IsVideoReady(VideoSource source) const {
    (void)source;
    return _ready;
}

void BaseVideoAdsManager::ShowAd(ShowAdCallback callback, VideoSource source,
                                 const std::shared_ptr<PopupSequence>& popupSequence) {
    (void)popupSequence;
    _shown.push_back(source);
    // Readiness is tested before the outcome, so an unready manager answers false, false at once
    // even when the outcome is Watched or Pending.
    if (!IsVideoReady(source)) {
        if (callback) callback(false, false);
        return;
    }
    if (_outcome == Outcome::Pending) {
        _pending.push_back(std::move(callback));
        return;
    }
    if (callback) callback(_outcome == Outcome::Watched, _clicked);
}

void BaseVideoAdsManager::ShowAdWithConfirmation(ShowAdCallback callback, VideoSource source,
                                                 const std::shared_ptr<PopupSequence>& popupSequence,
                                                 Translation::ILocalizedStringPtr bodyText, SpritePtr icon) {
    PopupManager* popupManager = Given<PopupManager>();
    if (!popupManager) {
        ShowAd(std::move(callback), source, popupSequence);
        return;
    }
    // Whichever way the popup ends, the caller hears once.
    auto pending = std::make_shared<ShowAdCallback>(std::move(callback));
    // The handlers each copy this lambda but share one callback. It is emptied before the call, so
    // a second answer finds nothing.
    auto answer = [pending](bool success, bool clicked) {
        ShowAdCallback cb = std::move(*pending);
        *pending = nullptr;
        if (cb) cb(success, clicked);
    };
    auto request = GenericPopupRequest::Create("watch_video_confirmation");
    request->SetTexts(Translation::Localization::Key("watch_video"), std::move(bodyText))
        .SetGreenButton(Translation::Localization::Key("watch_video"), nullptr,
                        [this, answer, source, popupSequence] { ShowAd(answer, source, popupSequence); })
        .SetRedCancelButton([answer] { answer(false, false); })
        .SetDismissable(true, [answer] { answer(false, false); });
    if (icon) request->SetIcon(std::move(icon));
    popupManager->RequestInSequence(popupSequence, request);
}

bool BaseVideoAdsManager::CompletePending(bool success, bool clicked) {
    if (_pending.empty()) return false;
    ShowAdCallback callback = std::move(_pending.front());
    // Removed before the call, because the callback may show another video and grow _pending: with
    // A and B waiting, answering A leaves B first, and a new C goes behind it.
    _pending.erase(_pending.begin());
    if (callback) callback(success, clicked);
    return true;
}

}  // namespace Korv
