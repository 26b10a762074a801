#pragma once
// Balancing data of the one-time building offer (base key "oneTimeOfferBuilding"):
// the discount's start, steps and bounds, and how long a refused or bought
// building stays out of the offers.

#include <string>
#include <string_view>

#include "shop/OneTimeOfferBaseProperties.h"

namespace Korv {

class OneTimeOfferBuildingProperties : public OneTimeOfferBaseProperties {
public:
    static constexpr std::string_view InitialDiscountKey = "initialDiscount";
    static constexpr std::string_view DiscountIncrementKey = "discountIncrement";
    static constexpr std::string_view DiscountDecrementKey = "discountDecrement";
    static constexpr std::string_view MinimumDiscountKey = "minimumDiscount";
    static constexpr std::string_view MaximumDiscountKey = "maximumDiscount";
    static constexpr std::string_view ExpirationSecondsKey = "expirationSeconds";

    OneTimeOfferBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    float InitialDiscount() const { return _initialDiscount; }
    float DiscountIncrement() const { return _discountIncrement; }
    float DiscountDecrement() const { return _discountDecrement; }
    float MinimumDiscount() const { return _minimumDiscount; }
    float MaximumDiscount() const { return _maximumDiscount; }
    int ExpirationSeconds() const { return _expirationSeconds; }

private:
    float _initialDiscount;
    float _discountIncrement;
    float _discountDecrement;
    float _minimumDiscount;
    float _maximumDiscount;
    int _expirationSeconds;
};

}  // namespace Korv
