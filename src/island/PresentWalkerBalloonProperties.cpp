#include "island/PresentWalkerBalloonProperties.h"

#include <utility>

namespace Korv {

PresentWalkerBalloonProperties::PresentWalkerBalloonProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : WalkerBalloonProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
