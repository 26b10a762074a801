#include "minigames/WheelOfFortuneStreakProperties.h"

#include <utility>

namespace Korv {

WheelOfFortuneStreakProperties::WheelOfFortuneStreakProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
