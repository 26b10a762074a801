/*
 * Plugs the weekly challenges into two registries: one row in the live-ops event type table and
 * three popup builders keyed by popup type. The row carries two ways to make the same event class,
 * one from a JSON entry with its timing, the other from a saved storage entry.
 */
#include "liveops/weekly/WeeklyChallengesRegistration.h"

#include "liveops/LiveOpsEventTypeTable.h"
#include "liveops/weekly/WeeklyChallengesLiveOpsEvent.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"

namespace Korv {

void RegisterWeeklyChallenges(FeatureRegistry& registry) {
    registry.Get<LiveOpsEventTypeTable>().Add(
        {LiveOpsEventType::WeeklyChallenges, "WeeklyChallengesEvent",
         [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
             // Without a week there is nothing to play: skipped without a word.
             const auto weeks = LiveOpsJson::Integer(entry, "weeks");
             if (!weeks || *weeks < 1) return LiveOpsEventTypeTable::Parsed{nullptr, true};
             // The cap is applied in 64 bits before the narrowing cast, so 5000000000 becomes 1000
             // instead of wrapping; 3 stays 3.
             return LiveOpsEventTypeTable::Parsed{std::make_shared<WeeklyChallengesLiveOpsEvent>(
                 timing, c.services, static_cast<std::int32_t>(std::min<std::int64_t>(*weeks, 1000)))};
         },
         [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
             // No timing or week count is passed on here: the event gets just its storage entry
             // and the services.
             return std::make_shared<WeeklyChallengesLiveOpsEvent>(std::move(storage), c.services);
         }});
    registry.popups.Add<WeeklyChallengesEventPopup>([](GameObject* p) { return WeeklyChallengesEventPopup::Create(p); });
    registry.popups.Add<WeeklyChallengesEventHelpPopup>(
        [](GameObject* p) { return WeeklyChallengesEventHelpPopup::Create(p); });
    registry.popups.Add<WeeklyChallengesEndOfEventPopup>(
        [](GameObject* p) { return WeeklyChallengesEndOfEventPopup::Create(p); });
}

}  // namespace Korv
