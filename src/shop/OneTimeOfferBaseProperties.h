#pragma once
// Base of the balancing classes of the two one-time offers.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class OneTimeOfferBaseProperties : public BaseProperties {
protected:
    OneTimeOfferBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
