#pragma once
// The presents event's pre-start and start announcements, with a countdown.
#include "liveops/AnnouncementPopups.h"

namespace Korv {

class PresentsEventAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "presents_event_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static PresentsEventAnnouncementPopup* Create(GameObject* parent);
};

}  // namespace Korv
