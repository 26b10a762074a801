#pragma once
// Not a balancing object of its own: the two one-time offers, kept together.
// The registry builds it once.

#include <string_view>
#include "content/properties/FixedSlot.h"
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

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view OneTimeOfferBuildingPropertiesBaseKey = "oneTimeOfferBuilding";
inline constexpr std::string_view OneTimeOfferTreasureChestPropertiesBaseKey = "oneTimeOfferTreasureChest";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct OneTimeOfferProperties : FixedSlot<Korv::OneTimeOfferProperties> {};
}  // namespace Slots

}  // namespace Korv
