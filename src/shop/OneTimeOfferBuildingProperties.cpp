#include "shop/OneTimeOfferBuildingProperties.h"

#include <utility>

namespace Korv {

OneTimeOfferBuildingProperties::OneTimeOfferBuildingProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : OneTimeOfferBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
