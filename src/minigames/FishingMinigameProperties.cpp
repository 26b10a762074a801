/*
 * Copies the minigame's tuning values out of the dictionary once, at construction, for the getters
 * to return.
 */
#include "minigames/FishingMinigameProperties.h"

#include <utility>

namespace Korv {

// Each GetProperty call names its fallback. At the fallback speed of 140 percent a second the
// marker crosses the bar in about 0.71 seconds, roughly 21 times in 15 seconds.
FishingMinigameProperties::FishingMinigameProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _durationSeconds(GetProperty<float>(DurationSecondsKey, 15.0f)),
      _markerPercentagePerSecond(GetProperty<float>(MarkerPercentagePerSecondKey, 140.0f)),
      _greenAreaStartSizePercentage(GetProperty<float>(GreenAreaStartSizePercentageKey, 30.0f)),
      _yellowAreaStartSizePercentage(GetProperty<float>(YellowAreaStartSizePercentageKey, 8.0f)),
      _areaPositionPaddingPercentage(GetProperty<float>(AreaPositionPaddingPercentageKey, 10.0f)),
      _areaScaleMultiplier(GetProperty<float>(AreaScaleMultiplierKey, 0.93f)) {}

}  // namespace Korv
