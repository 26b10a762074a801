#pragma once
// Balancing data of the currencies a new player starts with (base key "startingCurrencies").
// The cash of the gift, and the countries where each half of the gift can
// be doubled by a video; the gold comes from the local A/B test.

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

}  // namespace Korv
