#pragma once
// Balancing data of the weekly challenges event (base key "weeklyChallengesEvent").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengesEventProperties : public BaseProperties {
public:
    WeeklyChallengesEventProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

}  // namespace Korv
