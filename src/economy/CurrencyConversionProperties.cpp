/*
 * Reads one conversion from the balancing data, with a fallback for each value: invalid
 * currencies, zero seconds and a green button.
 */
#include "economy/CurrencyConversionProperties.h"

#include <utility>

namespace Korv {

// The base key is moved into the base class, so the lookups go through GetProperty and must not
// use the parameter.
CurrencyConversionProperties::CurrencyConversionProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _fromCurrency(GetProperty<Currency>(FromCurrencyKey, Currency::Invalid)),
      _toCurrency(GetProperty<Currency>(ToCurrencyKey, Currency::Invalid)),
      _duration(GetProperty<float>(DurationKey, 0.0f)),
      // A missing or unknown style name keeps the green button.
      _buttonStyle(EnumNames<ButtonStyleType>::Parse(GetProperty<std::string>(ButtonStyleKey, std::string(), true), true)
                       .value_or(ButtonStyleType::RectangleGreen)) {}

}  // namespace Korv
