#pragma once
// Base of the balancing classes of the two chest-content tables.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class TreasureChestContentBaseProperties : public BaseProperties {
protected:
    TreasureChestContentBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
