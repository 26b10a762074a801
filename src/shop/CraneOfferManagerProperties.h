#pragma once
// Balancing data of the crane offers (base key "craneOfferManager").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CraneOfferCurrencyProperties;
class CraneOfferIAPProperties;

class CraneOfferManagerProperties : public BaseProperties {
public:
    CraneOfferManagerProperties(
        const PropertiesDictionary& propsDict, std::string baseKey,
        std::vector<std::shared_ptr<Korv::CraneOfferIAPProperties>> offerIAPProperties,
        std::vector<std::shared_ptr<Korv::CraneOfferCurrencyProperties>> offerCurrencyProperties);

    const std::vector<std::shared_ptr<Korv::CraneOfferIAPProperties>>& OfferIAPProperties() const {
        return _offerIAPProperties;
    }
    const std::vector<std::shared_ptr<Korv::CraneOfferCurrencyProperties>>& OfferCurrencyProperties() const {
        return _offerCurrencyProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::CraneOfferIAPProperties>> _offerIAPProperties;
    std::vector<std::shared_ptr<Korv::CraneOfferCurrencyProperties>> _offerCurrencyProperties;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view CraneOfferManagerPropertiesBaseKey = "craneOfferManager";
inline constexpr std::string_view CraneOfferCurrencyPropertiesTypeKey = "craneOfferCurrency";
inline constexpr std::string_view CraneOfferIAPPropertiesTypeKey = "craneOfferIAP";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct CraneManagerOfferProperties : FixedSlot<Korv::CraneOfferManagerProperties> {};
}  // namespace Slots

}  // namespace Korv
