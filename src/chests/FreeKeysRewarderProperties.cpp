/*
 * Copies the key ranges and the gold chance into members once, at construction; the base class is
 * built first because GetProperty reads through it, with zero as each default.
 */
#include "chests/FreeKeysRewarderProperties.h"

#include <utility>

namespace Korv {

FreeKeysRewarderProperties::FreeKeysRewarderProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _minSilverKeys(GetProperty<int>(MinSilverKeysKey, 0)),
      _maxSilverKeys(GetProperty<int>(MaxSilverKeysKey, 0)),
      _minGoldKeys(GetProperty<int>(MinGoldKeysKey, 0)),
      _maxGoldKeys(GetProperty<int>(MaxGoldKeysKey, 0)),
      _goldKeysChance(GetProperty<float>(GoldKeysChanceKey, 0.0f)) {}

}  // namespace Korv
