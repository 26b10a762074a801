#pragma once
// One deal of the currencies trader: what the player gives and what they get.
#include "economy/Currency.h"

namespace Korv {

struct CurrenciesTraderOffer {
    CurrenciesPtr FromCurrencies;
    CurrenciesPtr ToCurrencies;
};

}  // namespace Korv
