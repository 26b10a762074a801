#pragma once
// Balancing data of the present balloon (type "walkerBalloon" under base key
// "presentBalloon"): how many presents a tap grants, both ends included.
#include <string>
#include <string_view>

#include "island/WalkerBalloonProperties.h"

namespace Korv {

class PresentWalkerBalloonProperties : public WalkerBalloonProperties {
public:
    static constexpr std::string_view MinAmountKey = "minAmount";
    static constexpr std::string_view MaxAmountKey = "maxAmount";

    PresentWalkerBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    int MinAmount() const { return _minAmount; }
    int MaxAmount() const { return _maxAmount; }

private:
    int _minAmount;
    int _maxAmount;
};

}  // namespace Korv
