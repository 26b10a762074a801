#pragma once
// Balancing data of the present balloon (type "walkerBalloon" under base key "presentBalloon").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "island/WalkerBalloonProperties.h"

namespace Korv {

class PresentWalkerBalloonProperties : public WalkerBalloonProperties {
public:
    PresentWalkerBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
