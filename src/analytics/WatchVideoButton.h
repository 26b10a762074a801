#pragma once
// The one form of every button that plays a rewarded video: with no video
// ready it tells the player so in a message popup instead of acting.
#include <functional>

#include "analytics/types/VideoSource.h"
#include "engine/Component.h"

namespace Korv {

class BaseVideoAdsManager;
class PopupManager;

class WatchVideoButton : public Component {
public:
    static constexpr const char* NotAvailableScreenName = "video_not_available";

    // The source is what the readiness is asked for.
    void Initialize(BaseVideoAdsManager* videoAdsManager, PopupManager* popupManager,
                    std::function<void()> onClickedCallback, VideoSource source = VideoSource::Unknown);
    void OnClicked();

private:
    BaseVideoAdsManager* _videoAdsManager = nullptr;
    PopupManager* _popupManager = nullptr;
    std::function<void()> _onClicked;
    VideoSource _source = VideoSource::Unknown;
};

}  // namespace Korv
