/*
 * Fills the type table with the sale events, giving each type two factories: one builds an event
 * from a schedule entry and its timing, the other from stored state. Enumeration fields go through
 * ServerEnum, and a required field that cannot be read yields a Parsed without an event. The
 * lambdas capture nothing and take their services from the context on each call, so registering
 * needs none of those services.
 */
#include "liveops/SaleEventRegistration.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/BuildingPackLiveOpsEvent.h"
#include "liveops/ExpansionSaleEvent.h"
#include "liveops/GoldProfitBuildingSaleEvent.h"
#include "liveops/LiveOpsEventTypeTable.h"
#include "liveops/SaleEvents.h"

namespace Korv {

namespace {

using Parsed = LiveOpsEventTypeTable::Parsed;

// A schedule enumeration member: a member name (exact case), a decimal
// integer, or names joined by "," whose values combine bit by bit.
template <typename E>
std::optional<E> ServerEnum(const JsonObject& entry, std::string_view key) {
    // No text and an empty text both give no value; the empty check also lets s[0] be read below.
    const std::string* text = LiveOpsJson::String(entry, key);
    if (!text || text->empty()) return std::nullopt;
    using U = std::underlying_type_t<E>;
    const std::string_view s = *text;
    // The first character decides the form for the whole text, so a mix such as "1,Name" fails:
    // number parsing stops at the comma, short of the end.
    if ((s[0] >= '0' && s[0] <= '9') || s[0] == '-') {
        U value{};
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // Overflow of the underlying type, a lone minus and trailing characters are all turned
        // down; so is a negative number when that type is unsigned.
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        // Numbers are not checked against the names: 7 becomes the value 7 even when no member has
        // it.
        return static_cast<E>(value);
    }
    U bits = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = s.find(',', start);
        // For "A, B" the first comma is at 1, so the piece is "A" and start becomes 2; the next
        // piece " B" is trimmed to "B", and npos ends the loop.
        std::string_view piece = s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        const std::optional<E> member = EnumNames<E>::Parse(piece, false);
        // One unknown name rejects the whole text, so no partly combined value gets out.
        if (!member) return std::nullopt;
        // Values 1 and 4 combine to 5, and a repeated name changes nothing. The cast is there
        // because | widens small types to int.
        bits = static_cast<U>(bits | static_cast<U>(*member));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return static_cast<E>(bits);
}

void AddSales(LiveOpsEventTypeTable& types) {
    types.Add({LiveOpsEventType::SingleIAP, "SingleIAPSaleEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   const std::string* suffix = LiveOpsJson::String(entry, "iap_suffix");
                   if (!suffix) return Parsed{};
                   return Parsed{std::make_shared<SingleIAPSaleEvent>(timing, c.services, c.iapStore, *suffix)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<SingleIAPSaleEvent>(c.iapStore, std::move(storage), c.services);
               }});
    types.Add({LiveOpsEventType::MultiCurrencyIAP, "MultiCurrencyIAPSaleEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   auto type = ServerEnum<MultiCurrencyIAPSaleEvent::IAPType>(entry, "iap_type");
                   if (!type) return Parsed{};
                   return Parsed{std::make_shared<MultiCurrencyIAPSaleEvent>(timing, c.services, *type)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<MultiCurrencyIAPSaleEvent>(std::move(storage), c.services);
               }});
    types.Add({LiveOpsEventType::Expansion, "ExpansionSaleEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   auto type = ServerEnum<ExpansionSaleEvent::DiscountType>(entry, "discount_type");
                   if (!type) return Parsed{};
                   return Parsed{std::make_shared<ExpansionSaleEvent>(timing, c.services, *type)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<ExpansionSaleEvent>(std::move(storage), c.services);
               }});
    types.Add({LiveOpsEventType::Island, "IslandSaleEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   auto type = ServerEnum<IslandSaleEvent::DiscountType>(entry, "discount_type");
                   auto multiplier = LiveOpsJson::DecimalNumber(entry, "discount_multiplier");
                   // This tests presence, not value: a multiplier of 0 that was read is passed on.
                   if (!type || !multiplier) return Parsed{};
                   return Parsed{
                       std::make_shared<IslandSaleEvent>(timing, c.services, c.gameStats, *type, *multiplier)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<IslandSaleEvent>(std::move(storage), c.services, c.gameStats);
               }});
    types.Add({LiveOpsEventType::Building, "BuildingSaleEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   auto cost = ServerEnum<BuildingSaleEvent::BuildingCostType>(entry, "building_cost_type");
                   auto building = ServerEnum<BuildingType>(entry, "building_type");
                   auto discount = ServerEnum<BuildingDiscountType>(entry, "discount_type");
                   auto multiplier = LiveOpsJson::DecimalNumber(entry, "discount_multiplier");
                   // All four fields are required. The constructor takes discount and multiplier
                   // first, then cost and building, which differs from the order of reading.
                   if (!cost || !building || !discount || !multiplier) return Parsed{};
                   return Parsed{std::make_shared<BuildingSaleEvent>(timing, c.services, *discount, *multiplier,
                                                                     *cost, *building)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<BuildingSaleEvent>(std::move(storage), c.services);
               }});
    types.Add({LiveOpsEventType::Upgrade, "UpgradeSaleEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   // The building type is looked up in UpgradeSaleEvent here, while the building
                   // sale above uses the one from the namespace.
                   auto building = ServerEnum<UpgradeSaleEvent::BuildingType>(entry, "building_type");
                   auto discount = ServerEnum<BuildingDiscountType>(entry, "discount_type");
                   auto multiplier = LiveOpsJson::DecimalNumber(entry, "discount_multiplier");
                   if (!building || !discount || !multiplier) return Parsed{};
                   return Parsed{
                       std::make_shared<UpgradeSaleEvent>(timing, c.services, *discount, *multiplier, *building)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<UpgradeSaleEvent>(std::move(storage), c.services);
               }});
}

void AddKeyToSuccess(LiveOpsEventTypeTable& types) {
    types.Add({LiveOpsEventType::KeyToSuccess, "KeyToSuccessEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   auto products = LiveOpsJson::Strings(entry, "bonus_diamond_key_store_products");
                   // The schedule list and both services are needed, and one missing gives the
                   // same result: no event, with the second member of Parsed set to true. The
                   // services are dereferenced below, so the test has to come first.
                   if (!products || !c.vipGameManager || !c.gameState) return Parsed{nullptr, true};
                   return Parsed{std::make_shared<KeyToSuccessLiveOpsEvent>(timing, c.services, *c.vipGameManager,
                                                                            *c.gameState, std::move(*products))};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   // Both services are dereferenced below, so a missing one gives a null event.
                   // The declared return type is what lets nullptr and the shared pointer be
                   // returned from one lambda.
                   if (!c.vipGameManager || !c.gameState) return nullptr;
                   return std::make_shared<KeyToSuccessLiveOpsEvent>(std::move(storage), c.services,
                                                                     *c.vipGameManager, *c.gameState);
               }});
}

void AddGoldProfitBuilding(LiveOpsEventTypeTable& types) {
    // The entry is left unnamed because no field is read from it; timing and context are enough,
    // so this parser has no failing return.
    types.Add({LiveOpsEventType::GoldProfitBuilding, "GoldProfitBuildingSaleEvent",
               [](const JsonObject&, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   return Parsed{std::make_shared<GoldProfitBuildingSaleEvent>(timing, c.services, c.iapStore,
                                                                               c.goldProfitBuildingIAPConsumer)};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   return std::make_shared<GoldProfitBuildingSaleEvent>(c.iapStore, c.goldProfitBuildingIAPConsumer,
                                                                        std::move(storage), c.services);
               }});
}

void AddBuildingPack(LiveOpsEventTypeTable& types) {
    types.Add({LiveOpsEventType::BuildingPack, "BuildingPackEvent",
               [](const JsonObject& entry, const LiveOpsEventTiming& timing, const LiveOpsEventContext& c) {
                   auto lines = LiveOpsJson::Strings(entry, "properties");
                   // Without a warehouse the event cannot be built even when the lines are there,
                   // so both cases end in the same result as for key to success.
                   if (!lines || !c.warehouse) return Parsed{nullptr, true};
                   return Parsed{std::make_shared<BuildingPackLiveOpsEvent>(timing, c.services, *c.warehouse,
                                                                            c.iapStore, std::move(*lines))};
               },
               [](StorageDictionary storage, const LiveOpsEventContext& c) -> LiveOpsEventPtr {
                   // The warehouse is the one dependency dereferenced here; callers must expect a
                   // null event when it is absent.
                   if (!c.warehouse) return nullptr;
                   return std::make_shared<BuildingPackLiveOpsEvent>(std::move(storage), c.services, *c.warehouse,
                                                                     c.iapStore);
               }});
}

}  // namespace

// The helpers are local to this file, so a type takes part only if its helper is called here; a
// new sale type needs an Add call in one of them.
void RegisterSaleEventTypes(LiveOpsEventTypeTable& types) {
    AddSales(types);
    AddGoldProfitBuilding(types);
    AddKeyToSuccess(types);
    AddBuildingPack(types);
}

}  // namespace Korv
