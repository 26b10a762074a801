#pragma once
// Balancing data of a crane offer for currency (objects of type "craneOfferCurrency").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CraneOfferCurrencyProperties : public BaseProperties {
public:
    CraneOfferCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
