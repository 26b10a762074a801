#include "analytics/BaseVideoAdsManager.h"

#include <utility>

namespace Korv {

bool BaseVideoAdsManager::IsVideoReady(VideoSource source) const {
    (void)source;
    return _ready;
}

void BaseVideoAdsManager::ShowAd(ShowAdCallback callback, VideoSource source,
                                 const std::shared_ptr<PopupSequence>& popupSequence) {
    (void)popupSequence;
    _shown.push_back(source);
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

bool BaseVideoAdsManager::CompletePending(bool success, bool clicked) {
    if (_pending.empty()) return false;
    ShowAdCallback callback = std::move(_pending.front());
    _pending.erase(_pending.begin());
    if (callback) callback(success, clicked);
    return true;
}

}  // namespace Korv
