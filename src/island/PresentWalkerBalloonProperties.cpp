/*
 * Reads the smallest and largest number of presents a balloon grants through the base class's
 * property lookup, each defaulting to 1.
 */
#include "island/PresentWalkerBalloonProperties.h"

#include <utility>

namespace Korv {

PresentWalkerBalloonProperties::PresentWalkerBalloonProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : WalkerBalloonProperties(propsDict, std::move(baseKey)),
      _minAmount(GetProperty<int>(MinAmountKey, 1)),
      _maxAmount(GetProperty<int>(MaxAmountKey, 1)) {}

}  // namespace Korv
