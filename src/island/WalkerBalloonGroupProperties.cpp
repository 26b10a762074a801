/*
 * Reads a group's kind and visibility limit once, at construction, handing Upgrade and 0 to the
 * property lookup as the defaults.
 */
#include "island/WalkerBalloonGroupProperties.h"

#include <utility>

namespace Korv {

WalkerBalloonGroupProperties::WalkerBalloonGroupProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _groupType(GetProperty<WalkerBalloonType>(GroupTypeKey, WalkerBalloonType::Upgrade)),
      _maxSimultaneousVisible(GetProperty<int>(MaxSimultaneousVisibleKey, 0)) {}

}  // namespace Korv
