#pragma once
// Balancing data of the one-time chest offer (base key "oneTimeOfferTreasureChest"):
// besides the base values, how long after any store purchase no chest is offered.

#include <string>
#include <string_view>

#include "shop/OneTimeOfferBaseProperties.h"

namespace Korv {

class OneTimeOfferTreasureChestProperties : public OneTimeOfferBaseProperties {
public:
    static constexpr std::string_view IapCooldownSecondsKey = "iapCooldownSeconds";

    OneTimeOfferTreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    int IapCooldownSeconds() const { return _iapCooldownSeconds; }

private:
    int _iapCooldownSeconds;
};

}  // namespace Korv
