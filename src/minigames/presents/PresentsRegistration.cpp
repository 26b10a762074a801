/*
 * Registers the Presents live-ops type and its two popups with the feature registry. The type
 * entry carries two factories, one building the event from a schedule entry's JSON and one from
 * saved storage; both take the services, game state and notification manager from the context they
 * are called with.
 */
#include "minigames/presents/PresentsRegistration.h"

#include "liveops/LiveOpsEventTypeTable.h"
#include "minigames/presents/PresentsEventAnnouncementPopup.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "minigames/presents/PresentsLiveOpsEvent.h"

namespace Korv {

void RegisterPresents(FeatureRegistry& registry) {
    registry.Get<LiveOpsEventTypeTable>().Add(
        {LiveOpsEventType::Presents, "PresentsEvent",
         [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
             const std::string* key = LiveOpsJson::String(entry, "content_asset_key");
             auto lines = LiveOpsJson::Strings(entry, "properties");
             // An entry lacking the content key or the property lines yields a null event with the
             // flag set, so no event is built from half an entry.
             if (!key || !lines) return LiveOpsEventTypeTable::Parsed{nullptr, true};
             return LiveOpsEventTypeTable::Parsed{std::make_shared<PresentsLiveOpsEvent>(
                 timing, c.services, c.gameState, c.localNotificationManager, *key, std::move(*lines))};
         },
         [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
             return std::make_shared<PresentsLiveOpsEvent>(std::move(storage), c.services, c.gameState,
                                                           c.localNotificationManager);
         }});
    registry.popups.Add<PresentsEventAnnouncementPopup>(
        [](GameObject* p) { return PresentsEventAnnouncementPopup::Create(p); });
    registry.popups.Add<PresentsEventPopup>([](GameObject* p) { return PresentsEventPopup::Create(p); });
}

}  // namespace Korv
