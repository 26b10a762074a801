/*
 * Reads the building offer's discount range and steps once, at construction.
 */
#include "shop/OneTimeOfferBuildingProperties.h"

#include <utility>

namespace Korv {

// Discounts are fractions: from the fallback start of 0.35, eight increments of 0.05 reach the
// maximum of 0.75; 259200 seconds are three days.
OneTimeOfferBuildingProperties::OneTimeOfferBuildingProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : OneTimeOfferBaseProperties(propsDict, std::move(baseKey)),
      _initialDiscount(GetProperty<float>(InitialDiscountKey, 0.35f)),
      _discountIncrement(GetProperty<float>(DiscountIncrementKey, 0.05f)),
      _discountDecrement(GetProperty<float>(DiscountDecrementKey, 0.05f)),
      _minimumDiscount(GetProperty<float>(MinimumDiscountKey, 0.25f)),
      _maximumDiscount(GetProperty<float>(MaximumDiscountKey, 0.75f)),
      _expirationSeconds(GetProperty<int>(ExpirationSecondsKey, 259200)) {}

}  // namespace Korv
