/*
 * Keeps both offers' balancing objects together by sharing their ownership; the pointers are moved
 * in as given, so a null would stay null.
 */
#include "shop/OneTimeOfferProperties.h"

#include <utility>

namespace Korv {

OneTimeOfferProperties::OneTimeOfferProperties(
    std::shared_ptr<Korv::OneTimeOfferBuildingProperties> oneTimeOfferBuildingProperties,
    std::shared_ptr<Korv::OneTimeOfferTreasureChestProperties> oneTimeOfferTreasureChestProperties)
    : _oneTimeOfferBuildingProperties(std::move(oneTimeOfferBuildingProperties)),
      _oneTimeOfferTreasureChestProperties(std::move(oneTimeOfferTreasureChestProperties)) {}

}  // namespace Korv
