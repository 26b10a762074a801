#pragma once
// Balancing data of a group of daily quests (objects of type "questGroup"):
// the identifiers of the daily quests a day of this group draws from.
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class QuestGroupProperties : public BaseProperties {
public:
    static constexpr const char* IdentifiersKey = "identifiers";

    QuestGroupProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const std::vector<std::string>& Identifiers() const { return _identifiers; }

private:
    std::vector<std::string> _identifiers;
};

}  // namespace Korv
