#pragma once
// A running conversion at a commercial building: what was paid and what will
// be collected, on the normal game clock. Its paid speed-up is spent with the
// reason Unknown.
#include <memory>
#include <string_view>

#include "economy/money/Currency.h"
#include "economy/UpspeedableProcessBase.h"

namespace Korv {

class CurrencyConversionProcess final : public NormalUpspeedableProcess {
public:
    static constexpr std::string_view FromCurrenciesKey = "FromCurrencies";
    static constexpr std::string_view ToCurrenciesKey = "ToCurrencies";

    CurrencyConversionProcess(const Timing& timing, const Multipliers& multipliers, GameState& gameState,
                              CurrenciesPtr fromCurrencies, CurrenciesPtr toCurrencies, double duration);
    // Absent currency sets read as empty ones.
    CurrencyConversionProcess(const StorageDictionary& storage, const Timing& timing, const Multipliers& multipliers,
                              GameState& gameState);

    StorageDictionary Serialize() const override;

    // What was paid.
    const CurrenciesPtr& FromCurrencies() const { return _fromCurrencies; }
    // What will be collected.
    const CurrenciesPtr& ToCurrencies() const { return _toCurrencies; }

private:
    static const StoredFields<CurrencyConversionProcess>& Fields();

    CurrenciesPtr _fromCurrencies;
    CurrenciesPtr _toCurrencies;
};

using CurrencyConversionProcessPtr = std::shared_ptr<CurrencyConversionProcess>;

}  // namespace Korv
