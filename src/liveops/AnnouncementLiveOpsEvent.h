#pragma once
// An event with nothing but its announcements.
#include "liveops/LiveOpsEvent.h"

namespace Korv {

class AnnouncementLiveOpsEvent : public LiveOpsEvent {
public:
    using LiveOpsEvent::LiveOpsEvent;
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Announcement; }
};

}  // namespace Korv
