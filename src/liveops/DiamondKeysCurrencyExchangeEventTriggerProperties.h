#pragma once
// Balancing data of the diamond-keys exchange trigger (base key "diamondKeysCurrencyExchangeEventTrigger").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class DiamondKeysCurrencyExchangeEventTriggerProperties : public BaseProperties {
public:
    DiamondKeysCurrencyExchangeEventTriggerProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
