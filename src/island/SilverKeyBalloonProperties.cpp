/*
 * Reads the two ends of the key range, each with a fallback of 1, so an entry without them grants
 * one key.
 */
#include "island/SilverKeyBalloonProperties.h"

#include <utility>

namespace Korv {

SilverKeyBalloonProperties::SilverKeyBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : WalkerBalloonProperties(propsDict, std::move(baseKey)),
      _minSilverKeyAmount(GetProperty<int>(MinSilverKeysKey, 1)),
      _maxSilverKeyAmount(GetProperty<int>(MaxSilverKeysKey, 1)) {}

}  // namespace Korv
