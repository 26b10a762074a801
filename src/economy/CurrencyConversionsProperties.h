#pragma once
// Balancing data of the currency conversions (base key "currencyConversions").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <memory>
#include <string>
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

    const std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>>& CurrencyConversionProperties() const {
        return _currencyConversionProperties;
    }
    const std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>>& CurrencyConversionAlternativeProperties()
        const {
        return _currencyConversionAlternativeProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>> _currencyConversionProperties;
    std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>> _currencyConversionAlternativeProperties;
};

}  // namespace Korv
