#pragma once
// Balancing data of one kind of walker, car or boat (objects of type "walker").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class Properties;

class WalkerProperties : public BaseProperties {
public:
    WalkerProperties(const PropertiesDictionary& propsDict, Properties& properties, std::string baseKey);
};

}  // namespace Korv
