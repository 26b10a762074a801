/*
 * Holds the XP multiplier of a timed event and carries it through saving, comparison and the start
 * announcement. A multiplier passed in with a timing is raised to a floor, while one read from
 * storage is taken as it is. The announcement request receives a copy of the number and needs no
 * link to the event.
 */
#include "liveops/ExtraXPEvent.h"

#include <algorithm>

#include "core/storage/StoredFields.h"
#include "liveops/LiveOpsEventPopups.h"

namespace Korv {

// Set during static initialisation, so static initialisers in other source files must not rely on
// it.
const Decimal ExtraXPEvent::MinimumMultiplier = Decimal::Parse("1.1");

const StoredFields<ExtraXPEvent>& ExtraXPEvent::Fields() {
    // The floor doubles as the default for a save without a multiplier.
    static const StoredFields<ExtraXPEvent> fields{Stored(MultiplierKey, &ExtraXPEvent::_multiplier, MinimumMultiplier)};
    return fields;
}

// 1.05 becomes 1.1, and 2 stays 2.
ExtraXPEvent::ExtraXPEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services, Decimal multiplier)
    : LiveOpsEvent(timing, services), _multiplier(std::max(MinimumMultiplier, multiplier)) {}

ExtraXPEvent::ExtraXPEvent(StorageDictionary storage, const LiveOpsEventServices& services)
    : LiveOpsEvent(storage, services) {
    Fields().Read(*this, Storage());
}

bool ExtraXPEvent::Equals(const LiveOpsEvent* other) const {
    if (!LiveOpsEvent::Equals(other)) return false;
    // Compares the exact decimals. The cast relies on the base comparison above having refused
    // null and other event types.
    return static_cast<const ExtraXPEvent*>(other)->_multiplier == _multiplier;
}

StorageDictionary ExtraXPEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

bool ExtraXPEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    // Only the popup gets the multiplier as a float; the event keeps the decimal for saving and
    // comparing.
    request = loaded ? std::make_shared<ExtraXPEventAnnouncementPopupRequest>(loaded, std::move(closeCallback),
                                                                             EndDateTime(),
                                                                             static_cast<float>(_multiplier.ToDouble()))
                     : nullptr;
    // Can be true while request is null, because the asset may exist without a loaded object to
    // show.
    return hasAsset;
}

ExtraXPEventAnnouncementPopupRequest::ExtraXPEventAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                                                                           CloseCallback closeCallback, DateTime endTime,
                                                                           float multiplier)
    : AnnouncementWithTimerPopupRequest(typeid(ExtraXPEventAnnouncementPopup), std::move(loadedAsset),
                                        std::move(closeCallback), endTime),
      _multiplier(multiplier) {}

}  // namespace Korv
