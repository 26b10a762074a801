/*
 * Reads the level, session length and delay once, at construction. Each falls back to 0, so a
 * missing entry sets no minimum or wait.
 */
#include "privacy/RatingRequesterProperties.h"

#include <utility>

namespace Korv {

RatingRequesterProperties::RatingRequesterProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _minimumLevel(GetProperty<int>(MinimumLevelKey, 0)),
      _minimumSessionLengthSeconds(GetProperty<int>(MinimumSessionLengthSecondsKey, 0)),
      _delayAfterRatingDays(GetProperty<int>(DelayAfterRatingDaysKey, 0)) {}

}  // namespace Korv
