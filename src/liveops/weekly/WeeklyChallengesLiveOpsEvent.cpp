/*
 * Adds a number of weeks and a finished mark to a live-ops event and stores both with the base's
 * data. The mark is set through EventFinished, which also brings up the end popup, and the
 * announcement hooks supply the popups that the base class asks for.
 */
#include "liveops/weekly/WeeklyChallengesLiveOpsEvent.h"

#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"

namespace Korv {

// One table drives both reading and writing, so a field added here is loaded and saved alike.
const StoredFields<WeeklyChallengesLiveOpsEvent>& WeeklyChallengesLiveOpsEvent::Fields() {
    static const StoredFields<WeeklyChallengesLiveOpsEvent> fields{
        Stored(WeeksKey, &WeeklyChallengesLiveOpsEvent::_weeks, 2),
        Stored(HasFinishedKey, &WeeklyChallengesLiveOpsEvent::_hasFinished, false),
    };
    return fields;
}

WeeklyChallengesLiveOpsEvent::WeeklyChallengesLiveOpsEvent(const LiveOpsEventTiming& timing,
                                                           const LiveOpsEventServices& services, std::int32_t weeks)
    : LiveOpsEvent(timing, services), _weeks(weeks) {}

WeeklyChallengesLiveOpsEvent::WeeklyChallengesLiveOpsEvent(StorageDictionary storage,
                                                           const LiveOpsEventServices& services)
    : LiveOpsEvent(storage, services) {
    // Runs in the body because the base has to hold the storage first and the members' initial
    // values would otherwise overwrite what was read.
    Fields().Read(*this, Storage());
}

// The number of weeks is not passed on, so the index is not limited by it here.
std::optional<std::int32_t> WeeklyChallengesLiveOpsEvent::CurrentWeekIndex() const {
    return WeeklyChallengesEvent::GetWeekIndex(StartDateTime(), AntiCheatDateTime::UtcNow());
}

// Does not look at the mark itself: a second call would ask for the popup again, so callers check
// HasFinished first.
void WeeklyChallengesLiveOpsEvent::EventFinished() {
    ShowEndAnnouncementPopup(true);
    _hasFinished = true;
}

StorageDictionary WeeklyChallengesLiveOpsEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

bool WeeklyChallengesLiveOpsEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback,
                                                                      PopupRequestPtr& request) {
    // No week is given; the help popup then takes the current week of the manager's event.
    request = std::make_shared<WeeklyChallengesHelpPopupRequest>(WeeklyChallengesEventHelpPopup::ContentType::Announcement,
                                                                 nullptr, std::move(closeCallback), true);
    return true;
}

bool WeeklyChallengesLiveOpsEvent::TryGetEndAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    request = std::make_shared<WeeklyChallengesEndOfEventPopupRequest>(std::move(closeCallback));
    return true;
}

}  // namespace Korv
