/*
 * Reads a connection's values from its balancing entry; a missing island is parsed from "-1", a
 * missing duration is 0.
 */
#include "worldmap/IslandConnectionProperties.h"

#include <utility>

#include "island/IslandProperties.h"

namespace Korv {

// The base is built first, as GetProperty and BaseKey belong to it.
IslandConnectionProperties::IslandConnectionProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _from(ParseIslandIdProperty(GetProperty<std::string>(FromKey, std::string("-1")), BaseKey(), FromKey)),
      _to(ParseIslandIdProperty(GetProperty<std::string>(ToKey, std::string("-1")), BaseKey(), ToKey)),
      _duration(GetProperty<std::int32_t>(DurationKey, 0)) {}

}  // namespace Korv
