#include "island/IslandProperties.h"

#include <charconv>
#include <utility>

#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

IslandProperties::IslandProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _cashCost("Cash", GetProperty<std::int64_t>(CashCostKey, 0)),
      _goldCost("Gold", GetProperty<std::int64_t>(GoldCostKey, 0)) {
    // The id is written either as the island's name or as its number.
    const std::string text = GetProperty<std::string>(IslandKey, std::string("-1"));
    if (auto parsed = EnumNames<Korv::IslandId>::Parse(text, true)) {
        _islandId = *parsed;
        return;
    }
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) {
        _islandId = static_cast<Korv::IslandId>(value);
        return;
    }
    Log::Error(Fmt("Cannot parse '{0}.{1}' = '{2}' to IslandId", BaseKey(), IslandKey, text));
}

}  // namespace Korv
