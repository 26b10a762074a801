/*
 * Passes dictionary and base key to BaseProperties and reads no value itself.
 */
#include "privacy/CrossPromoProperties.h"

#include <utility>

namespace Korv {

CrossPromoProperties::CrossPromoProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
