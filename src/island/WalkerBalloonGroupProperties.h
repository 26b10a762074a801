#pragma once
// Balancing data of a group of walker balloons (objects of type
// "walkerBalloonGroup"): how many of the group may show at once (0: any).
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "island/WalkerBalloonType.h"

namespace Korv {

class WalkerBalloonGroupProperties : public BaseProperties {
public:
    static constexpr std::string_view GroupTypeKey = "groupType";
    static constexpr std::string_view MaxSimultaneousVisibleKey = "maxSimultaneousVisible";

    WalkerBalloonGroupProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    WalkerBalloonType GroupType() const { return _groupType; }
    int MaxSimultaneousVisible() const { return _maxSimultaneousVisible; }

private:
    WalkerBalloonType _groupType;
    int _maxSimultaneousVisible;
};

}  // namespace Korv
