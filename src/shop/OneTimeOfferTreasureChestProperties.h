#pragma once
// Balancing data of the one-time chest offer (base key "oneTimeOfferTreasureChest").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "shop/OneTimeOfferBaseProperties.h"

namespace Korv {

class OneTimeOfferTreasureChestProperties : public OneTimeOfferBaseProperties {
public:
    OneTimeOfferTreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
