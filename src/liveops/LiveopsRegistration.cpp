/*
 * Tells the rest of the game how to make live-ops objects. Event types get a row in the type
 * table, with one function that parses a schedule entry and one that restores a saved event; the
 * web manager uses the first and the events manager the second. Announcement popups are registered
 * with their create functions, and weekly-challenge property classes with the balancing factory
 * under their type keys. A type left out here cannot be made by those lookups.
 */
#include "liveops/LiveopsRegistration.h"

#include "content/properties/Properties.h"
#include "liveops/AnnouncementLiveOpsEvent.h"
#include "liveops/AnnouncementPopups.h"
#include "liveops/BuildingPackEventPopup.h"
#include "liveops/CurrencyExchangeLiveOpsEvent.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/LiveOpsEventPopups.h"
#include "liveops/LiveOpsEventTypeTable.h"
#include "liveops/SaleAnnouncementPopups.h"
#include "liveops/SaleEventRegistration.h"
#include "liveops/WeeklyChallengeQuestProperties.h"
#include "liveops/WeeklyChallengesEventWeekBuildingProperties.h"
#include "liveops/WeeklyChallengesEventWeekCurrencyProperties.h"
#include "liveops/WeeklyChallengesEventWeekTreasureChestProperties.h"
#include "liveops/WeeklyChallengesEventProperties.h"

namespace Korv {

namespace {

using Parsed = LiveOpsEventTypeTable::Parsed;

// Each row pairs an enum value, used to restore from a save, with the server's name for the type,
// used to parse the schedule. The enum value is what a save is matched against, so changing it
// would break the link to stored events.
void RegisterEventTypes(LiveOpsEventTypeTable& types) {
    types.Add({LiveOpsEventType::Announcement, "Announcement",
               [](const JsonObject&, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   // Nothing is read from the entry itself: the timing already carries the dates
                   // and announcement keys that the web manager parsed.
                   return Parsed{std::make_shared<AnnouncementLiveOpsEvent>(timing, c.services)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<AnnouncementLiveOpsEvent>(std::move(storage), c.services);
               }});
    types.Add({LiveOpsEventType::ExtraXP, "MultipliedXPEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   auto multiplier = LiveOpsJson::DecimalNumber(entry, "multiplier");
                   // Without a multiplier no event is made, and the web manager skips the entry.
                   // No default is assumed, since the bonus would then differ from what the
                   // schedule intended.
                   if (!multiplier) return Parsed{};
                   return Parsed{std::make_shared<ExtraXPEvent>(timing, c.services, *multiplier)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<ExtraXPEvent>(std::move(storage), c.services);
               }});
    // Only the diamond-key trigger makes one; the schedule has no such type.
    types.Add({LiveOpsEventType::CurrencyExchange, "", nullptr,
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   // The context holds the game state as a pointer that may be null, for example
                   // when the manager is built with a reduced context. The event takes it by
                   // reference, so it must be checked before the dereference.
                   if (!c.gameState) return nullptr;
                   return std::make_shared<CurrencyExchangeLiveOpsEvent>(std::move(storage), c.services, *c.gameState);
               }});
    // Sale types go into the same table, so they are looked up by the same two managers in the
    // same way.
    RegisterSaleEventTypes(types);
}

}  // namespace

void RegisterLiveops(FeatureRegistry& registry) {
    // The rows must be in the table before an events manager is constructed on it, because that
    // constructor restores the save at once. A type still absent then would be set aside as
    // unknown and would not run in that session.
    RegisterEventTypes(registry.Get<LiveOpsEventTypeTable>());
    // Popups are registered by class, each with a function that forwards the given GameObject to
    // that class's Create. A new popup class needs its own line here.
    registry.popups.Add<BasicAnnouncementPopup>([](GameObject* p) { return BasicAnnouncementPopup::Create(p); });
    registry.popups.Add<AnnouncementWithTimerPopup>([](GameObject* p) { return AnnouncementWithTimerPopup::Create(p); });
    registry.popups.Add<ExtraXPEventAnnouncementPopup>(
        [](GameObject* p) { return ExtraXPEventAnnouncementPopup::Create(p); });
    registry.popups.Add<CurrencyExchangeAnnouncementPopup>(
        [](GameObject* p) { return CurrencyExchangeAnnouncementPopup::Create(p); });
    registry.popups.Add<RegularSaleEventAnnouncementPopup>(
        [](GameObject* p) { return RegularSaleEventAnnouncementPopup::Create(p); });
    registry.popups.Add<IAPSaleEventAnnouncementPopup>(
        [](GameObject* p) { return IAPSaleEventAnnouncementPopup::Create(p); });
    registry.popups.Add<GoldProfitBuildingSaleEventAnnouncementPopup>(
        [](GameObject* p) { return GoldProfitBuildingSaleEventAnnouncementPopup::Create(p); });
    registry.popups.Add<IslandSaleEventAnnouncementPopup>(
        [](GameObject* p) { return IslandSaleEventAnnouncementPopup::Create(p); });
    registry.popups.Add<BuildingSaleEventAnnouncementPopup>(
        [](GameObject* p) { return BuildingSaleEventAnnouncementPopup::Create(p); });
    registry.popups.Add<KeyToSuccessEventAnnouncementPopup>(
        [](GameObject* p) { return KeyToSuccessEventAnnouncementPopup::Create(p); });
    registry.popups.Add<BuildingPackEventPopup>([](GameObject* p) { return BuildingPackEventPopup::Create(p); });
    // These classes are added by function pointer: MakeWithRegistry is instantiated once per
    // class, and the key selects which instantiation runs. Key and class must therefore be changed
    // together, as a mismatched pair would still compile.
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::WeeklyChallengeQuestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengeQuestProperties>);
    b.Add(BalancingKeys::WeeklyChallengesEventWeekBuildingPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekBuildingProperties>);
    b.Add(BalancingKeys::WeeklyChallengesEventWeekCurrencyPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekCurrencyProperties>);
    b.Add(BalancingKeys::WeeklyChallengesEventWeekTreasureChestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekTreasureChestProperties>);
}

}  // namespace Korv
