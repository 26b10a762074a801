#pragma once
// Balancing data of the shop style question (base key "gameTuneShop2IAPStyle").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "analytics/GameTuneBaseProperties.h"

namespace Korv {

class GameTuneShop2IAPStyleProperties : public GameTuneBaseProperties {
public:
    GameTuneShop2IAPStyleProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
