#pragma once
// Not a balancing object of its own: the two one-time offers, kept together.
// The registry builds it once.

#include <memory>
#include <vector>

namespace Korv {

class OneTimeOfferBuildingProperties;
class OneTimeOfferTreasureChestProperties;

class OneTimeOfferProperties {
public:
    OneTimeOfferProperties(
        std::shared_ptr<Korv::OneTimeOfferBuildingProperties> oneTimeOfferBuildingProperties,
        std::shared_ptr<Korv::OneTimeOfferTreasureChestProperties> oneTimeOfferTreasureChestProperties);

    const std::shared_ptr<Korv::OneTimeOfferBuildingProperties>& OneTimeOfferBuildingProperties() const {
        return _oneTimeOfferBuildingProperties;
    }
    const std::shared_ptr<Korv::OneTimeOfferTreasureChestProperties>& OneTimeOfferTreasureChestProperties() const {
        return _oneTimeOfferTreasureChestProperties;
    }

private:
    std::shared_ptr<Korv::OneTimeOfferBuildingProperties> _oneTimeOfferBuildingProperties;
    std::shared_ptr<Korv::OneTimeOfferTreasureChestProperties> _oneTimeOfferTreasureChestProperties;
};

}  // namespace Korv
