#include "shop/FlyingStartDealProperties.h"

#include <utility>

namespace Korv {

FlyingStartDealProperties::FlyingStartDealProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
