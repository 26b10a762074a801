#pragma once
// Base of the balancing classes of every quest definition: its identifier,
// its kind and, for a quest of one building, that building's name.
#include <string>

#include "content/properties/BaseProperties.h"
#include "quests/types/QuestType.h"

namespace Korv {

class QuestProperties : public BaseProperties {
public:
    static constexpr const char* IdentifierKey = "identifier";
    static constexpr const char* QuestTypeKey = "questType";
    static constexpr const char* BuildingNameKey = "buildingName";
    static constexpr const char* InvalidBuildingName = "Invalid";

    const std::string& Identifier() const { return _identifier; }
    Korv::QuestType QuestType() const { return _questType; }
    // The base key of the quest's building; "Invalid" for other kinds.
    const std::string& BuildingName() const { return _buildingName; }

protected:
    QuestProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    std::string _identifier;
    Korv::QuestType _questType;
    std::string _buildingName;
};

}  // namespace Korv
