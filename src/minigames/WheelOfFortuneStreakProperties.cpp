#include "minigames/WheelOfFortuneStreakProperties.h"

#include <utility>

namespace Korv {

WheelOfFortuneStreakProperties::WheelOfFortuneStreakProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _rewards(GetProperty<std::vector<CurrenciesPtr>>(RewardsKey, {})) {
    // A segment written as "[]" between separators reads as nothing; it is a losing segment.
    for (CurrenciesPtr& segment : _rewards)
        if (!segment) segment = std::make_shared<Currencies>();
}

}  // namespace Korv
