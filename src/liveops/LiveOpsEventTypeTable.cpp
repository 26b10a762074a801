/*
 * Holds the rows that tell how each event type is made and reads typed members out of the
 * schedule's JSON. Rows are searched in the order they were added. Lookups return null and the
 * readers return nothing on failure, so a caller handles a missing key and a wrong type with one
 * check.
 */
#include "liveops/LiveOpsEventTypeTable.h"

#include <cmath>

namespace Korv {

void LiveOpsEventTypeTable::Add(Row row) {
    if (ByType(row.type)) return;
    _rows.push_back(std::move(row));
}

// The pointer leads into the vector, and a later Add can move the rows, so don't keep it across an
// Add.
const LiveOpsEventTypeTable::Row* LiveOpsEventTypeTable::ByType(LiveOpsEventType type) const {
    for (const Row& row : _rows)
        if (row.type == type) return &row;
    return nullptr;
}

// Rows without a server name are skipped, so an empty name finds nothing instead of a device-only
// type.
const LiveOpsEventTypeTable::Row* LiveOpsEventTypeTable::ByServerName(std::string_view serverName) const {
    for (const Row& row : _rows)
        if (!row.serverName.empty() && row.serverName == serverName) return &row;
    return nullptr;
}

const std::vector<std::string_view>& LiveOpsEventTypeTable::KnownServerNames() {
    static const std::vector<std::string_view> names{
        "SingleIAPSaleEvent", "MultiCurrencyIAPSaleEvent", "ExpansionSaleEvent", "IslandSaleEvent",
        "BuildingSaleEvent",  "UpgradeSaleEvent",          "GoldProfitBuildingSaleEvent", "MultipliedXPEvent",
        "VIPTrialEvent",      "PresentsEvent",             "KeyToSuccessEvent", "WeeklyChallengesEvent",
        "BuildingPackEvent",  "Announcement"};
    return names;
}

namespace LiveOpsJson {

const std::string* String(const JsonObject& o, std::string_view key) {
    const JsonValue* v = o.Find(key);
    return v ? v->Get<std::string>() : nullptr;
}

std::optional<std::int64_t> Integer(const JsonObject& o, std::string_view key) {
    const JsonValue* v = o.Find(key);
    if (!v) return std::nullopt;
    // A value held as a double gives none; it is not rounded.
    if (const auto* i = v->Get<std::int64_t>()) return *i;
    return std::nullopt;
}

std::optional<std::vector<std::string>> Strings(const JsonObject& o, std::string_view key) {
    const JsonValue* v = o.Find(key);
    const JsonArray* array = v ? v->Get<JsonArray>() : nullptr;
    if (!array) return std::nullopt;
    std::vector<std::string> strings;
    for (const JsonValue& element : *array) {
        const std::string* s = element.Get<std::string>();
        // One wrong element rejects the whole array: ["a", 1] gives none, not ["a"].
        if (!s) return std::nullopt;
        strings.push_back(*s);
    }
    return strings;
}

std::optional<double> Number(const JsonObject& o, std::string_view key) {
    const JsonValue* v = o.Find(key);
    if (!v) return std::nullopt;
    // Integers beyond 2^53 can lose their last digits here: 9007199254740993 becomes
    // 9007199254740992.
    if (const auto* i = v->Get<std::int64_t>()) return static_cast<double>(*i);
    if (const auto* d = v->Get<double>()) return std::isfinite(*d) ? std::optional<double>(*d) : std::nullopt;
    return std::nullopt;
}

std::optional<Decimal> DecimalNumber(const JsonObject& o, std::string_view key) {
    auto n = Number(o, key);
    if (!n) return std::nullopt;
    // A conversion that throws counts as no number, so the exception does not reach the parse
    // function.
    try {
        return Decimal::FromDouble(*n);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace LiveOpsJson

}  // namespace Korv
