#include "island/SilverKeyBalloonProperties.h"

#include <utility>

namespace Korv {

SilverKeyBalloonProperties::SilverKeyBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : WalkerBalloonProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
