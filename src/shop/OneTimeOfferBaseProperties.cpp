#include "shop/OneTimeOfferBaseProperties.h"

#include <utility>

namespace Korv {

OneTimeOfferBaseProperties::OneTimeOfferBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
