#pragma once
// The trader's two price generators and the candidate they lead to. The
// excess generator spends what the player holds beyond a threshold; the
// missing generator buys up to a threshold of what the player lacks. Every
// price is in a currency that has a next currency in the hierarchy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/money/Currency.h"

namespace Korv {

class CurrenciesTraderProperties;

// One candidate: the price parts in the order they were added, and the one
// currency bought.
struct CurrenciesTraderOfferCurrencies {
    CurrenciesTraderOfferCurrencies(CurrenciesPtr fromCurrencies, const Currency& toCurrency);
    CurrenciesTraderOfferCurrencies(CurrenciesPtr fromCurrencies, CurrenciesPtr toCurrencies);

    // "{from} -> {to}".
    std::string ToString() const;

    CurrenciesPtr FromCurrencies;
    CurrenciesPtr ToCurrencies;
};

class CurrenciesTraderOfferGenerator {
public:
    explicit CurrenciesTraderOfferGenerator(const CurrenciesTraderProperties& currenciesTraderProperties)
        : _currenciesTraderProperties(currenciesTraderProperties) {}
    virtual ~CurrenciesTraderOfferGenerator() = default;

    virtual std::vector<Currency> GenerateOfferPrices(const Currencies& balance, std::int32_t level) const = 0;

protected:
    const CurrenciesTraderProperties& _currenciesTraderProperties;
};

class CurrenciesTraderExcessCurrenciesOfferGenerator final : public CurrenciesTraderOfferGenerator {
public:
    using CurrenciesTraderOfferGenerator::CurrenciesTraderOfferGenerator;
    std::vector<Currency> GenerateOfferPrices(const Currencies& balance, std::int32_t level) const override;
};

class CurrenciesTraderMissingCurrenciesOfferGenerator final : public CurrenciesTraderOfferGenerator {
public:
    using CurrenciesTraderOfferGenerator::CurrenciesTraderOfferGenerator;
    std::vector<Currency> GenerateOfferPrices(const Currencies& balance, std::int32_t level) const override;
};

}  // namespace Korv
