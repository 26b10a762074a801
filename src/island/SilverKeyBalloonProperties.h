#pragma once
// Balancing data of the silver-key balloon (type "walkerBalloon" under base key "silverKeyBalloon").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "island/WalkerBalloonProperties.h"

namespace Korv {

class SilverKeyBalloonProperties : public WalkerBalloonProperties {
public:
    SilverKeyBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
