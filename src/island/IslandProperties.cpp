/*
 * Reads one island's identity and its unlock prices from the balancing dictionary, with 0 as the
 * default price.
 */
#include "island/IslandProperties.h"

#include <charconv>
#include <utility>

#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

Korv::IslandId ParseIslandIdProperty(const std::string& text, std::string_view baseKey, std::string_view key) {
    if (auto parsed = EnumNames<Korv::IslandId>::Parse(text, true)) return *parsed;
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "2" passes, while "2x" stops at the x and ends in the
    // error below. A number is cast as it is, without a lookup among the members.
    if (error == std::errc() && end == text.data() + text.size()) return static_cast<Korv::IslandId>(value);
    Log::Error(Fmt("Cannot parse '{0}.{1}' = '{2}' to IslandId", baseKey, key, text));
    return Korv::IslandId::None;
}

IslandProperties::IslandProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _cashCost("Cash", GetProperty<std::int64_t>(CashCostKey, 0)),
      _goldCost("Gold", GetProperty<std::int64_t>(GoldCostKey, 0)) {
    // Asks BaseKey() because the baseKey argument has already been moved into the base class.
    _islandId = ParseIslandIdProperty(GetProperty<std::string>(IslandKey, std::string("-1")), BaseKey(), IslandKey);
}

}  // namespace Korv
