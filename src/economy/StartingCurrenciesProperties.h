#pragma once
// Balancing data of the currencies a new player starts with (base key "startingCurrencies").
// The cash of the gift, and the countries where each half of the gift can
// be doubled by a video; the gold comes from the local A/B test.

#include "content/properties/FixedSlot.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class StartingGoldAbTestProperties;

class StartingCurrenciesProperties : public BaseProperties {
public:
    static constexpr std::string_view CashValueKey = "cashValue";
    static constexpr std::string_view DoubleWithVideoActiveInCountriesKey = "doubleWithVideoActiveInCountries";

    StartingCurrenciesProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                 std::shared_ptr<Korv::StartingGoldAbTestProperties> startingGoldAbTestProperties);

    std::int64_t CashValue() const { return _cashValue; }
    const std::vector<std::string>& DoubleWithVideoActiveInCountries() const { return _doubleWithVideoActiveInCountries; }
    const std::shared_ptr<Korv::StartingGoldAbTestProperties>& StartingGoldAbTestProperties() const {
        return _startingGoldAbTestProperties;
    }

private:
    std::int64_t _cashValue;
    std::vector<std::string> _doubleWithVideoActiveInCountries;
    std::shared_ptr<Korv::StartingGoldAbTestProperties> _startingGoldAbTestProperties;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view StartingCurrenciesPropertiesBaseKey = "startingCurrencies";
inline constexpr std::string_view StartingGoldAbTestPropertiesBaseKey = "startingGoldAbTest";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct StartingCurrenciesProperties : FixedSlot<Korv::StartingCurrenciesProperties> {};
}  // namespace Slots

}  // namespace Korv
