#pragma once
// One currency conversion of the catalogue (types "currencyConversion" and
// "currencyConversionAlternative"): what it costs, what it yields before the
// building's multiplier, how long it takes and the look of its button.

#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "economy/money/Currency.h"
#include "ui/ButtonStyleType.h"

namespace Korv {

class CurrencyConversionProperties : public BaseProperties {
public:
    static constexpr std::string_view FromCurrencyKey = "fromCurrency";
    static constexpr std::string_view ToCurrencyKey = "toCurrency";
    static constexpr std::string_view DurationKey = "timeInSeconds";
    static constexpr std::string_view ButtonStyleKey = "buttonStyle";

    CurrencyConversionProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const Currency& FromCurrency() const { return _fromCurrency; }
    const Currency& ToCurrency() const { return _toCurrency; }
    // Seconds.
    float Duration() const { return _duration; }
    ButtonStyleType ButtonStyle() const { return _buttonStyle; }

private:
    Currency _fromCurrency;
    Currency _toCurrency;
    float _duration;
    ButtonStyleType _buttonStyle;
};

}  // namespace Korv
