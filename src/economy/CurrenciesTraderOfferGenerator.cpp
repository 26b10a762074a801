/*
 * Works out which amounts of which currencies could be asked for, given a balance and a level.
 * Both generators walk the hierarchy, measure the distance from a threshold, drop what does not
 * exceed a minimum and scale the rest by a multiplier. One prices the currency it looks at, the
 * other the currency before it.
 */
#include "economy/CurrenciesTraderOfferGenerator.h"

#include <utility>

#include "core/StringFormat.h"
#include "economy/CurrenciesTraderProperties.h"

namespace Korv {

namespace A = TraderArithmetic;

// A bought currency without a name is filed under InvalidCurrency.
CurrenciesTraderOfferCurrencies::CurrenciesTraderOfferCurrencies(CurrenciesPtr fromCurrencies,
                                                                 const Currency& toCurrency)
    : FromCurrencies(std::move(fromCurrencies)),
      ToCurrencies(std::make_shared<Currencies>(toCurrency.Name.value_or(Currency::InvalidCurrency), toCurrency.Value)) {}

CurrenciesTraderOfferCurrencies::CurrenciesTraderOfferCurrencies(CurrenciesPtr fromCurrencies,
                                                                 CurrenciesPtr toCurrencies)
    : FromCurrencies(std::move(fromCurrencies)), ToCurrencies(std::move(toCurrencies)) {}

std::string CurrenciesTraderOfferCurrencies::ToString() const {
    const auto text = [](const CurrenciesPtr& c) { return c ? c->ToString() : std::string("{}"); };
    return Fmt("{0} -> {1}", text(FromCurrencies), text(ToCurrencies));
}

// Balance 1500, threshold 1000, minimum 100 and multiplier 0.5 leave an excess of 500 and give a
// price of 250.
std::vector<Currency> CurrenciesTraderExcessCurrenciesOfferGenerator::GenerateOfferPrices(const Currencies& balance,
                                                                                          std::int32_t level) const {
    const CurrenciesTraderProperties& p = _currenciesTraderProperties;
    const std::vector<std::string>& hierarchy = p.CurrencyHierarchy();
    std::vector<Currency> prices;
    // Stops before the last currency, which has no next one to buy. Writing i + 1 also copes with
    // an empty hierarchy, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < hierarchy.size(); ++i) {
        const std::string& c = hierarchy[i];
        const Decimal excess = A::Subtract(Decimal(balance.GetValue(c)), p.GetExcessCurrencyThreshold(c, level), p);
        if (excess > p.GetExcessCurrencyMinimumAmount(c, level))
            prices.emplace_back(c, A::Truncate(A::Multiply(excess, p.ExcessCurrencyAmountMultiplier(), p), p));
    }
    return prices;
}

// Threshold 50, balance 20, minimum 10, multiplier 1 and a conversion multiplier of 0.1 mean 30
// missing and a price of 300 in the previous currency.
std::vector<Currency> CurrenciesTraderMissingCurrenciesOfferGenerator::GenerateOfferPrices(const Currencies& balance,
                                                                                           std::int32_t level) const {
    const CurrenciesTraderProperties& p = _currenciesTraderProperties;
    const std::vector<std::string>& hierarchy = p.CurrencyHierarchy();
    std::vector<Currency> prices;
    // Starts at 1 because the first currency has no previous one to pay with.
    for (std::size_t i = 1; i < hierarchy.size(); ++i) {
        const std::string& c = hierarchy[i];
        const Decimal missing = A::Subtract(p.GetMissingCurrencyThreshold(c, level), Decimal(balance.GetValue(c)), p);
        if (!(missing > p.GetMissingCurrencyMinimumAmount(c, level))) continue;
        const std::string previous = p.GetPreviousCurrencyInHierarchy(c);
        const Decimal m = p.GetConversionMultiplier(previous);
        // The multiplier is the divisor below, so zero or less gives no price.
        if (!(m > Decimal::Zero)) continue;
        const Decimal price = A::Divide(A::Multiply(missing, p.MissingCurrencyAmountMultiplier(), p), m, p);
        prices.emplace_back(previous, A::Truncate(price, p));
    }
    return prices;
}

}  // namespace Korv
