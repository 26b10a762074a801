/*
 * Adds the shop's classes to the registry's shared tables: balancing classes under their keys,
 * popup creators under their class, and the VIP trial event's row. Registration hands over
 * factories, not finished popups or events. Two constants do their registering as static
 * initialisers, outside RegisterShop, and exist only for that side effect.
 */
#include "shop/ShopRegistration.h"

#include "content/properties/Properties.h"
#include "economy/LevelUpPopupSequence.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "shop/CraneOfferCurrencyProperties.h"
#include "shop/CraneOfferIAPProperties.h"
#include "shop/CraneHireBuyPopup.h"
#include "shop/CraneOfferPopup.h"
#include "shop/FlyingStartDealPopup.h"
#include "shop/MoreCashGoldPopup.h"
#include "shop/OneTimeOfferPopup.h"
#include "shop/OneTimeOfferPopupRequest.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/TemporaryGoldSubscriptionPopups.h"
#include "shop/VIPPopup.h"
#include "shop/VIPTrialEventPopups.h"
#include "shop/VIPTrialLiveOpsEvent.h"
#include "liveops/LiveOpsEventTypeTable.h"
#include "shop/CraneOfferManagerProperties.h"

namespace Korv {

namespace {
// The one-time offer after a level-up waits its turn in the level-up sequence.
const bool oneTimeOfferQueued = LevelUpPopupSequence::AddQueuedKind<OneTimeOfferPopupRequest>();
// A spend short of cash or gold opens the shop's popup.
const bool moreCashGoldPopupSet = (MoreCashGoldPopupRequest::SetPopupType(typeid(MoreCashGoldPopup)), true);
}  // namespace

// The row has two ways to make the event: from a live-ops JSON entry with its timing, or from
// stored data. Both give an empty result when the context has no VIP game manager, because the
// event takes it by reference.
void RegisterVIPTrialEvent(LiveOpsEventTypeTable& types) {
    using Parsed = LiveOpsEventTypeTable::Parsed;
    types.Add({LiveOpsEventType::VIPTrial, "VIPTrialEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   // No trial length, no event.
                   const auto days = LiveOpsJson::Number(entry, "trial_duration_days");
                   // Both pointers are dereferenced below, so this check must come first.
                   if (!days || !c.vipGameManager) return Parsed{};
                   return Parsed{std::make_shared<VIPTrialLiveOpsEvent>(timing, c.services, *c.vipGameManager, *days)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   if (!c.vipGameManager) return nullptr;
                   // No timing or trial length is passed here, so the stored data is the only
                   // source this constructor is given for them.
                   return std::make_shared<VIPTrialLiveOpsEvent>(std::move(storage), c.services, *c.vipGameManager);
               }});
}

// The registry must already hold the live-ops type table, which the last step fetches to add the
// VIP trial.
void RegisterShop(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    // Make is passed as a function, not called. Key and class must be paired correctly by hand.
    b.Add(BalancingKeys::CraneOfferCurrencyPropertiesTypeKey, &BalancingFactory::Make<CraneOfferCurrencyProperties>);
    b.Add(BalancingKeys::CraneOfferIAPPropertiesTypeKey, &BalancingFactory::Make<CraneOfferIAPProperties>);
    registry.popups.Add<CraneHireBuyPopup>([](GameObject* p) { return CraneHireBuyPopup::Create(p); });
    registry.popups.Add<CraneOfferPopup>([](GameObject* p) { return CraneOfferPopup::Create(p); });
    registry.popups.Add<FlyingStartDealPopup>([](GameObject* p) { return FlyingStartDealPopup::Create(p); });
    // MoreCashGoldPopupRequest is given this same class above; changing one means changing both.
    registry.popups.Add<MoreCashGoldPopup>([](GameObject* p) { return MoreCashGoldPopup::Create(p); });
    registry.popups.Add<OneTimeOfferPopup>([](GameObject* p) { return OneTimeOfferPopup::Create(p); });
    registry.popups.Add<PaymentSheetPopup>([](GameObject* p) { return PaymentSheetPopup::Create(p); });
    registry.popups.Add<BuyTemporaryGoldSubscriptionPopup>(
        [](GameObject* p) { return BuyTemporaryGoldSubscriptionPopup::Create(p); });
    // TemporaryGoldSubscriptionCalendarPopupRequest names this class by typeid, so the two must
    // match.
    registry.popups.Add<TemporaryGoldSubscriptionCalendarPopup>(
        [](GameObject* p) { return TemporaryGoldSubscriptionCalendarPopup::Create(p); });
    registry.popups.Add<VIPPopup>([](GameObject* p) { return VIPPopup::Create(p); });
    registry.popups.Add<VIPTrialEventStartAnnouncementPopup>(
        [](GameObject* p) { return VIPTrialEventStartAnnouncementPopup::Create(p); });
    registry.popups.Add<VIPTrialEventEndAnnouncementPopup>(
        [](GameObject* p) { return VIPTrialEventEndAnnouncementPopup::Create(p); });
    RegisterVIPTrialEvent(registry.Get<LiveOpsEventTypeTable>());
}

}  // namespace Korv
