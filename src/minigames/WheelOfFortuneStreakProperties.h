#pragma once
// Balancing data of one wheel-of-fortune streak (types "wheelOfFortuneStreak" and "wheelOfFortunePresentEventStreak").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class WheelOfFortuneStreakProperties : public BaseProperties {
public:
    WheelOfFortuneStreakProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
