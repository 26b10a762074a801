/*
 * Reads the kind and the interaction mask of a road from its balancing entry. A text that does not
 * parse is logged and becomes None, so construction goes on.
 */
#include "island/RoadProperties.h"

#include <utility>

#include "core/EnumExtensions.h"
#include "core/Log.h"

namespace Korv {

// The base is constructed first, which ReadRoadType relies on when it calls GetProperty.
RoadProperties::RoadProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)),
      _roadType(ReadRoadType(RoadTypeKey)),
      _interactionMask(ReadRoadType(InteractionMaskKey)) {}

Korv::RoadType RoadProperties::ReadRoadType(std::string_view key) const {
    const std::string text = GetProperty<std::string>(key, std::string());
    Korv::RoadType parsed = Korv::RoadType::None;
    if (!EnumExtensions::TryParseEnum(text, parsed)) {
        Log::Error("Cannot parse '" + text + "' to RoadType");
        return Korv::RoadType::None;
    }
    return parsed;
}

}  // namespace Korv
