#include "island/WalkerBalloonGroupProperties.h"

#include <utility>

namespace Korv {

WalkerBalloonGroupProperties::WalkerBalloonGroupProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
