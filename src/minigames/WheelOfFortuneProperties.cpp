#include "minigames/WheelOfFortuneProperties.h"

#include <utility>

namespace Korv {

WheelOfFortuneProperties::WheelOfFortuneProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> streaks,
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> presentEventStreaks)
    : BaseProperties(propsDict, std::move(baseKey)),
      _streaks(std::move(streaks)),
      _presentEventStreaks(std::move(presentEventStreaks)) {}

}  // namespace Korv
