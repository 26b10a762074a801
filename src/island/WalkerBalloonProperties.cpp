#include "island/WalkerBalloonProperties.h"

#include <utility>

namespace Korv {

WalkerBalloonProperties::WalkerBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
