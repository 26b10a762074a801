/*
 * Reads the fishing event's two tuning numbers from the dictionary once, at construction, and
 * keeps them beside the shared minigame and quest balancing.
 */
#include "minigames/FishingEventProperties.h"

#include <utility>

namespace Korv {

// The base is built first, so the initialisers can already call GetProperty, with 4 and 300 as its
// fallback arguments.
FishingEventProperties::FishingEventProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                               std::shared_ptr<Korv::FishingMinigameProperties> minigameProperties,
                                               std::shared_ptr<Korv::TimedQuestProperties> questProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _startLocationsActive(GetProperty<int>(StartLocationsActiveKey, 4)),
      _locationsIntervalSeconds(GetProperty<float>(LocationsIntervalSecondsKey, 300.0f)),
      _minigameProperties(std::move(minigameProperties)),
      _questProperties(std::move(questProperties)) {}

}  // namespace Korv
