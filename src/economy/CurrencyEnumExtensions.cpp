/*
 * Forwards currency name conversions to the functions of the enclosing namespace.
 */
#include "economy/CurrencyEnumExtensions.h"

namespace Korv::EnumExtensions {

std::string ToCurrencyString(CurrencyType type) { return Korv::ToCurrencyString(type); }

// The Korv qualifier matters: unqualified, this call would find itself and recurse.
CurrencyType ToCurrencyType(std::string_view currencyName) {
    return Korv::ToCurrencyType(currencyName);
}

}  // namespace Korv::EnumExtensions
