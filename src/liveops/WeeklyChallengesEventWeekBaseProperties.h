#pragma once
// Base of the balancing classes of the three kinds of weekly-challenge week.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class WeeklyChallengesEventWeekBaseProperties : public BaseProperties {
protected:
    WeeklyChallengesEventWeekBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
