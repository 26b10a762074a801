#pragma once
// Balancing data of the server sale trigger (base key "saleManager").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class QuillonServerIAPSaleEventTriggerProperties : public BaseProperties {
public:
    QuillonServerIAPSaleEventTriggerProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
