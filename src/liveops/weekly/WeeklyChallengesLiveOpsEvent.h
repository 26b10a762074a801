#pragma once
// The live-ops side of the weekly challenges: an event of a number of weeks
// whose start and end announcements are the feature's own help and end
// popups. While the query tracks it, the weekly challenges manager runs a
// WeeklyChallengesEvent for it.
#include <cstdint>
#include <optional>

#include "liveops/LiveOpsEvent.h"

namespace Korv {

class WeeklyChallengesLiveOpsEvent : public LiveOpsEvent {
public:
    static constexpr const char* WeeksKey = "Weeks";
    static constexpr const char* HasFinishedKey = "HasFinished";

    WeeklyChallengesLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                 std::int32_t weeks);
    WeeklyChallengesLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services);

    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::WeeklyChallenges; }
    std::int32_t Weeks() const { return _weeks; }
    bool HasFinished() const { return _hasFinished; }
    // The week of the trusted now, counted from the start.
    std::optional<std::int32_t> CurrentWeekIndex() const override;

    // Shows the end popup whatever the state and marks the event finished:
    // a finished event never yields a weekly challenges event again.
    void EventFinished();
    StorageDictionary Serialize() const override;

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;
    bool TryGetEndAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<WeeklyChallengesLiveOpsEvent>& Fields();
    std::int32_t _weeks = 2;
    bool _hasFinished = false;
};

}  // namespace Korv
