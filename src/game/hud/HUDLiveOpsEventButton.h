#pragma once
// One HUD button per live-ops event type that has a region: it shows while
// its region does, its type's query has an active event and that event's
// start asset holds a "HUD" picture; it counts down to the event's end and a
// tap shows the start announcement again.
#include <functional>
#include <vector>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/types/LiveOpsEventType.h"
#include "ui/popups/HUDRegionElement.h"
#include "ui/popups/HUDRegionType.h"

namespace Korv {

class DateTimeTimerView;
class HUDRegion;
class LiveOpsEventImage;
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;

class HUDLiveOpsEventButton : public HUDRegionElement {
public:
    static constexpr const char* ImageKey = "HUD";

    // Scene data.
    void SetLiveOpsEventType(Korv::LiveOpsEventType type) { _liveOpsEventType = type; }
    Korv::LiveOpsEventType LiveOpsEventType() const { return _liveOpsEventType; }
    void SetParts(LiveOpsEventImage* buttonImage, DateTimeTimerView* timer);

    void Initialize(LiveOpsEventQueryManager* liveOpsEventQueryManager);
    void UpdateVisibility(bool fastDisappear) override;
    void OnClicked();

    const LiveOpsEventPtr& ShownEvent() const { return _event; }

    // The buttons of every event type with a region, placed in the HUD's
    // event rows and added to their regions.
    static std::vector<HUDLiveOpsEventButton*> CreateAll(GameObject* hud,
                                                         const std::function<HUDRegion*(HUDRegionType)>& regionOf);

protected:
    void OnDestroy() override;

private:
    void SetEvent(const LiveOpsEventPtr& liveOpsEvent);

    Korv::LiveOpsEventType _liveOpsEventType = Korv::LiveOpsEventType::ExtraXP;
    LiveOpsEventImage* _buttonImage = nullptr;
    DateTimeTimerView* _timer = nullptr;
    LiveOpsEventQuery* _eventQuery = nullptr;
    LiveOpsEventPtr _event;
    Subscription _activeChanged;
    Subscription _timingChanged;
    Subscription _imageShowing;
};

}  // namespace Korv
