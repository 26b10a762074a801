#pragma once
// Balancing data of the crane offers (base key "craneOfferManager"): how many
// refusals start an offer, how many offers there are, how long one lasts and
// waits, and the order of their definitions.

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
    static constexpr std::string_view RequiredCloseHireCraneCountKey = "requiredCloseHireCraneCount";
    static constexpr std::string_view MaxShowCountKey = "maxShowCount";
    static constexpr std::string_view OfferDurationSecondsKey = "offerDurationSeconds";
    static constexpr std::string_view OfferDelaySecondsKey = "offerDelaySeconds";
    static constexpr std::string_view OfferOrderKey = "offerOrder";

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
    int RequiredCloseHireCraneCount() const { return _requiredCloseHireCraneCount; }
    int MaxShowCount() const { return _maxShowCount; }
    double OfferDurationSeconds() const { return _offerDurationSeconds; }
    double OfferDelaySeconds() const { return _offerDelaySeconds; }
    const std::vector<std::string>& OfferOrder() const { return _offerOrder; }

private:
    std::vector<std::shared_ptr<Korv::CraneOfferIAPProperties>> _offerIAPProperties;
    std::vector<std::shared_ptr<Korv::CraneOfferCurrencyProperties>> _offerCurrencyProperties;
    int _requiredCloseHireCraneCount;
    int _maxShowCount;
    double _offerDurationSeconds;
    double _offerDelaySeconds;
    std::vector<std::string> _offerOrder;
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
