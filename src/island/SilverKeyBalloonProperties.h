#pragma once
// Balancing data of the silver-key balloon (type "walkerBalloon" under base
// key "silverKeyBalloon"): how many keys a tap grants, both ends included.
#include <string>
#include <string_view>

#include "island/WalkerBalloonProperties.h"

namespace Korv {

class SilverKeyBalloonProperties : public WalkerBalloonProperties {
public:
    static constexpr std::string_view MinSilverKeysKey = "minSilverKeys";
    static constexpr std::string_view MaxSilverKeysKey = "maxSilverKeys";

    SilverKeyBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    int MinSilverKeyAmount() const { return _minSilverKeyAmount; }
    int MaxSilverKeyAmount() const { return _maxSilverKeyAmount; }

private:
    int _minSilverKeyAmount;
    int _maxSilverKeyAmount;
};

}  // namespace Korv
