/*
 * Reads a quest definition's identifier, kind and building name once, at construction.
 */
#include "quests/QuestProperties.h"

#include <utility>

namespace Korv {

// The building name is read only for BuildSpecificBuilding, so _questType must stay declared
// before _buildingName, whose initialiser tests it.
QuestProperties::QuestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _identifier(GetProperty<std::string>(IdentifierKey, BaseKey(), true)),
      _questType(GetProperty<Korv::QuestType>(QuestTypeKey, Korv::QuestType::Unknown)),
      _buildingName(_questType == Korv::QuestType::BuildSpecificBuilding
                        ? GetProperty<std::string>(BuildingNameKey, InvalidBuildingName)
                        : std::string(InvalidBuildingName)) {}

}  // namespace Korv
