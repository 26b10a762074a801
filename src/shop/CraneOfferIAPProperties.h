#pragma once
// Balancing data of a crane offer for real money (objects of type "craneOfferIAP").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CraneOfferIAPProperties : public BaseProperties {
public:
    CraneOfferIAPProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
