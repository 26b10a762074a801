#pragma once
// Balancing data of the currency conversions (base key "currencyConversions"):
// the level that unlocks them, the master switch, and the two catalogues in
// the order the balancing data yields their base keys.

#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CurrencyConversionProperties;

class CurrencyConversionsProperties : public BaseProperties {
public:
    CurrencyConversionsProperties(
        const PropertiesDictionary& propsDict, std::string baseKey,
        std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>> currencyConversionProperties,
        std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>> currencyConversionAlternativeProperties);

    static constexpr std::string_view UnlockLevelKey = "unlockLevel";
    static constexpr std::string_view EnabledKey = "enabled";

    int UnlockLevel() const { return _unlockLevel; }
    bool Enabled() const { return _enabled; }

    const std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>>& CurrencyConversionProperties() const {
        return _currencyConversionProperties;
    }
    const std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>>& CurrencyConversionAlternativeProperties()
        const {
        return _currencyConversionAlternativeProperties;
    }

private:
    int _unlockLevel;
    bool _enabled;
    std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>> _currencyConversionProperties;
    std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>> _currencyConversionAlternativeProperties;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view CurrencyConversionsPropertiesBaseKey = "currencyConversions";
inline constexpr std::string_view CurrencyConversionPropertiesTypeKey = "currencyConversion";
inline constexpr std::string_view CurrencyConversionAlternativePropertiesTypeKey = "currencyConversionAlternative";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct CurrencyConversionsProperties : FixedSlot<Korv::CurrencyConversionsProperties> {};
}  // namespace Slots

}  // namespace Korv
